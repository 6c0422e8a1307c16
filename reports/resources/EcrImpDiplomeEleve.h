#pragma once
// The student lists of the diplomas (print number 31300): one row per student of each class, TD or
// option (name, birth date and the optional parts, options and e-mail columns), one list per
// element (its title with the count of students, continued at the top of the next page) or one
// list for all (with the classes column). The students come from the students display, filled for
// each element and sorted as it sorts, refreshed after the fill. Built on the report screen frame
// (reports/lists/FicheImpression.h); the groups' screen (EcrImpGroupeEleve.h) is this one with its
// differences and shares its print number, so both show the options either stored last.
//
// Options (bytes of the screen's area of its print-settings record, read when the screen is shown
// and written when it closes, not at each click): 1004 one list per element (1 without a record),
// 1005 one list per page (1), 1006 parts column (1), 1007 options column (1), 1008 e-mail column
// (0).
//
// Print row (in memory only):
//   row number (uint32, key) | resource kind | kind (0 blank, 1 title, 2 header, 3 student) |
//   name[100] | birth date[100] | groups[100] (the groups' screen) | classes[100] | parts[100] |
//   options[100] | e-mail[100]
// (short strings: a length byte and the characters, cut to the capacity).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/lists/FicheImpression.h"

class QCheckBox;

namespace velcor::listes {
class TFenetreFicheImpression;
}

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionListesEleves = 31300;

struct LigneImpressionEleve {
  uint32_t Numero;
  uint8_t GenreRessource;
  uint8_t Genre;
  uint8_t Nom[101];
  uint8_t Naissance[101];
  uint8_t Groupes[101];
  uint8_t Classes[101];
  uint8_t Parties[101];
  uint8_t Options[101];
  uint8_t Email[101];
};

inline constexpr uint8_t kLigneEleveBlanche = 0, kLigneEleveTitre = 1, kLigneEleveEntete = 2, kLigneEleve = 3;

class TFicheImpDiplomeEleve : public listes::TFicheImpression {
 public:
  TFicheImpDiplomeEleve();

  // ---- Options (1004 to 1008), stored when the screen closes
  bool UneListeParElement = true, UneListeParPage = true, ColonneTD = true, ColonneOption = true, ColonneEmail = false;
  void CheckBoxUneListeParDiplomeClick(bool coche);
  void FormClose();
  std::function<void()> OptionsLues;
  bool PremiereUtilisation = false;

  // The list's selected relations.
  std::function<std::vector<uint32_t>()> Selection;

  const char* CleTitreFenetre() const override { return "EcrImpDiplomeEleveTitreFenetre"; }
  int32_t Largeur() const override { return 500; }
  int32_t Hauteur() const override;
  const char* CleTitrePage() const override { return "EcrImpDiplomeEleveListeEleves"; }
  void FormCreate() override;
  void InitialiserLesParametres() override;
  void DonnerNombres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  void AvantCalcul() override;
  uint32_t LignesEnteteContinuee() const override { return UneListeParElement ? 3 : 0; }
  // The lists are filled directly, without the wait window.
  bool RemplirSousAttente() const override { return false; }
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  void PreparerFenetre(listes::TFenetreFicheImpression& f);
  // The elements of the run (relations of the list), in print order.
  virtual std::vector<uint32_t> ElementsAImprimer();
  // Whether the list shows its components (the class list its parts and options, the groups list
  // the components of its groups).
  virtual bool AvecComposantes() const;
  virtual bool Groupes() const { return false; }
  virtual std::string LegendeUneListe() const;
  // The detail texts of the three choices (empty without the components shown).
  virtual std::array<std::string, 3> TextesDetail() const;

 protected:
  explicit TFicheImpDiplomeEleve(bool groupes);
  void ViderLigneImpression(void* ligne) override;

 private:
  void EcrireListe(const std::string& titre, uint8_t genre);
  void Entete(const std::string& titre, uint8_t genre);
  QCheckBox* caseUneListe_ = nullptr;
  QCheckBox* casePage_ = nullptr;
  std::vector<QCheckBox*> cases_;
};

// The count texts of the detail line (the report frame's).
using listes::TexteDetailRessources;

// Opens a students screen through the launcher; the options are stored however it closes.
bool LancerFicheEleves(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpDiplomeEleve>()>& creer);
// Opens the diplomas' student lists.
bool ImprimerDiplomeEleve(bool requeteSeule);

}  // namespace velcor::ressources
