#pragma once
// The print of the components of groups (print number 145): for each chosen group its title (with
// its code, its occupation, its headcount and its visibility on request) and the classes, parts
// and options that make it up with their headcounts, continued under its title at the top of the
// next page. Built on the report screen frame (reports/lists/FicheImpression.h) over the group
// composition (data/tables/CompositionGroupe.h).
//
// Options (bytes of the screen's area of its print-settings record, written at each click, at the
// close and when the screen goes): 1004 code in the title (1 without a record), 1005 occupation
// (1), 1006 headcount (1), 1007 visibility (0), 1008 one group per page (0).
//
// Print row (in memory only):
//   row number (uint32, key) | kind (0 title, 1 header, 2 component, 3 no component, 4 blank) |
//   text[86] | headcount[10] | visible flag | visibility shown
// (short strings: a length byte and the characters, cut to the capacity).
//
// "All" marks every group row of the groups list extracted for the walk; afterwards only the marks
// it set are taken back, on rows still there (found by record number and identifier), so that an
// order received meanwhile is not undone.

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

inline constexpr uint32_t kNumeroImpressionGroupeParties = 145;

struct LigneImpressionComposante {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Texte[87];
  uint8_t Effectif[11];
  uint8_t Visible;
  uint8_t VisibiliteAffichee;
};

inline constexpr uint8_t kLigneComposanteTitre = 0, kLigneComposanteEntete = 1, kLigneComposante = 2,
                         kLigneAucuneComposante = 3, kLigneComposanteBlanche = 4;

class TFicheImpGroupeParties : public listes::TFicheImpression {
 public:
  TFicheImpGroupeParties();
  ~TFicheImpGroupeParties() override;

  // ---- Options (1004 to 1008)
  bool Code = true, Occupation = true, Effectif = true, Filtre = false, UnParPage = false;
  void CheckBoxRegroupCodeClick(bool coche);
  void CheckBoxRegroupOccClick(bool coche);
  void CheckBoxRegroupEffClick(bool coche);
  void CheckBoxRegroupFiltreClick(bool coche);
  void CheckBoxUnRegroupParPageClick(bool coche);
  // Closing the window (its close box too) stores the options.
  void FormClose();
  std::function<void()> OptionsLues;
  // The panel found no record for the print number (its first-use defaults ran).
  bool PremiereUtilisation = false;

  // The groups list's selected relations.
  std::function<std::vector<uint32_t>()> Selection;
  // Called after each element of the walk (the orders a fill lets in while it pumps).
  std::function<void(uint32_t relation)> ApresElement;

  const char* CleTitreFenetre() const override { return "EcrImpGroupePartiesTitreFenetre"; }
  int32_t Largeur() const override { return 494; }
  int32_t Hauteur() const override { return 500; }
  const char* CleTitrePage() const override { return "EcrImpGroupePartiesTitrePage"; }
  void FormCreate() override;
  void InitialiserLesParametres() override;
  void DonnerNombres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  void AvantCalcul() override;
  uint32_t LignesEnteteContinuee() const override { return LignesTitre() + 1; }
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The window's option boxes on the page-setup tab.
  void PreparerFenetre(listes::TFenetreFicheImpression& f);
  // The elements of the run (relations of the groups list), in print order.
  std::vector<uint32_t> ElementsAImprimer();

  double LargeurTexteColonne = 0, LargeurEffectif = 0;  // tenths of mm, the last fill's

 protected:
  void ViderLigneImpression(void* ligne) override;

 private:
  uint32_t LignesTitre() const { return Occupation || Effectif || Filtre ? 2 : 1; }
  void EcrireTitres(bool suite);
  void Ligne(uint8_t genre, const std::string& texte, const std::string& effectif = std::string());
  void MesurerTexte(const std::string& texte);
  void MesurerEffectif(const std::string& texte);
  std::size_t longueurTexte_ = 0, longueurEffectif_ = 0;
  std::vector<QCheckBox*> cases_;
};

// Opens the components print through the launcher.
bool ImprimerGroupeParties(bool requeteSeule);

}  // namespace velcor::ressources
