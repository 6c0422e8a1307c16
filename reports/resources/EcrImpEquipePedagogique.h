#pragma once
// The teaching-team print of the diplomas (print number 149): who teaches in each class (with its
// TD and options while the class list does not show them as rows), one row per teacher (or per
// teacher and subject when the teaching-team display shows durations by subject) with the time
// taught over the whole year or over the working weeks, as the display has chosen. One list per
// element (a title, a blank row and the column header; continued at the top of the next page) or
// one list for all (the elements' labels down a group column beside the teachers). Built on the
// report screen frame (reports/lists/FicheImpression.h); the room screen
// (EcrImpSalleIntervenant.h) is this one with its differences.
//
// Options (bytes of the screen's area of its print-settings record, written at each click, both 1
// without a record): 1004 one list per element, 1005 one list per page (offered only with the
// first).
//
// Print row (in memory only):
//   row number (uint32, key) | kind (0 title, 1 header, 2 teacher, 3 blank) | resource kind |
//   label[30] | civility[5] | teacher[60] | subject[30] | duration[10] | teacher flag
// (short strings: a length byte and the characters, cut to the capacity). A cleared row is a blank
// of the screen's resource kind (2 class, 5 room) with the teacher flag 1.
//
// With the working weeks, five fixed rows head each page: the number of weeks, the 52 week cells
// (the filter's red, or grey in black and white), the month scale and two empty rows; with the
// year, one row. A page too short for a continued heading and one teacher row is refused before
// the fill (a continued heading would otherwise open every page again).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "reports/lists/FicheImpression.h"

#include <QString>

class QCheckBox;
class QGroupBox;

namespace velcor::listes {
class TFenetreFicheImpression;
}

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionEquipePedagogique = 149;

struct LigneImpressionEquipe {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t GenreRessource;
  uint8_t Libelle[31];
  uint8_t Civilite[6];
  uint8_t Enseignant[61];
  uint8_t Matiere[31];
  uint8_t Duree[11];
  uint8_t AvecEnseignant;
};

inline constexpr uint8_t kLigneEquipeTitre = 0, kLigneEquipeEntete = 1, kLigneEquipeEnseignant = 2,
                         kLigneEquipeBlanche = 3;

// What the screen reads of the teaching-team display at each run.
struct TChoixEquipe {
  bool Annee = true;                 // the year, else the working weeks
  TypeDomaineHebdomadaire Semaines;  // the working weeks
  bool ParMatiere = false;           // rows per teacher and subject
};
// The display's choice (the year without a display), the working weeks of the week bar.
TChoixEquipe ChoixEquipeAffichage();

class TFicheImpEquipePedagogique : public listes::TFicheImpression {
 public:
  TFicheImpEquipePedagogique();

  // ---- Options
  bool UneListeParElement = true;
  bool UneListeParPage = true;
  void UneListeParDiplomeClick(bool coche);
  void UneListeParPageClick(bool coche);
  // Called once the stored options are read (the window's boxes follow them).
  std::function<void()> OptionsLues;
  // The panel found no record for the print number (its first-use defaults ran).
  bool PremiereUtilisation = false;

  // The display's choice, read at each run; the class (room) list's selected relations.
  std::function<TChoixEquipe()> Choix = &ChoixEquipeAffichage;
  std::function<std::vector<uint32_t>()> Selection;

  const char* CleTitreFenetre() const override { return "EcrImpEquipePedagogiqueTitreFenetre"; }
  int32_t Largeur() const override { return 494; }
  int32_t Hauteur() const override { return 465; }
  const char* CleTitrePage() const override { return "EcrAffEquipePedagogiqueListeIntervenants"; }
  void FormCreate() override;
  void InitialiserLesParametres() override;
  void DonnerNombres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  void AvantCalcul() override;
  uint32_t LignesEnteteContinuee() const override { return UneListeParElement ? 3 : 1; }
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The elements of the run (relations of the list), in print order.
  std::vector<uint32_t> ElementsAImprimer();
  // The caption of the first option (with the parts' mention when the class list shows them).
  virtual std::string LegendeUneListe() const;
  // The window's option boxes on the page-setup tab.
  void PreparerFenetre(listes::TFenetreFicheImpression& f);
  QCheckBox* CaseUneListe = nullptr;
  QCheckBox* CasePage = nullptr;

  // Values of the last fill (cells, tests).
  TChoixEquipe ChoixRun;
  std::array<double, 6> Largeurs{};  // tenths of mm: group, civility, teacher, subject, duration, filler
  std::array<std::size_t, 5> Longueurs{};

  // The screen's differences (the room screen overrides them).
  virtual bool Salle() const { return false; }
  // Whether the class list shows its parts and options as rows of their own (never for rooms).
  virtual bool AvecComposantes() const;

 protected:
  TFicheImpEquipePedagogique(uint32_t numero);
  void ViderLigneImpression(void* ligne) override;

 private:
  int32_t GenreRessourceListe() const;
  std::string LibelleElement(bool indenter) const;
  void EcrireListe(const std::vector<uint32_t>& elements, const std::string& titre, uint8_t genreTitre);
  bool GarderEnsemble(uint32_t n);
  void LigneTitre(const std::string& titre, uint8_t genre);
  void LigneEntete();
  void Mesurer(std::size_t colonne, const std::string& texte);
};

// The label of the current resource as the lists write it (the user's class and partition prefixes),
// with its code on request.
std::string LibelleRessourceListe(bool avecCode);
// The selected relations of the open list of that resource kind, else the remembered ones of the
// page of that kind of data.
std::vector<uint32_t> RelationsSelectionneesListe(int32_t genreRessource, uint8_t genreDonnees);
// Relations in the order of the lists (visible and extracted first, by the lists' keys).
std::vector<uint32_t> TrierRelationsListe(const std::vector<uint32_t>& relations);

// A screen's option box (its caption between blanks) whose boxes are added row by row over that
// many columns, and the row of such boxes put on the panel's page-setup tab as one group.
QGroupBox* BoiteOptions(const char* nom, const char* cleLegende);
QCheckBox* AjouterCaseOption(QGroupBox* boite, const QString& nom, const std::string& texte, int colonnes);
void AjouterBoitesOptions(listes::TFenetreFicheImpression& f, const std::vector<QGroupBox*>& boites);

// Opens a teaching-team screen through the launcher, its option boxes on the page-setup tab.
bool LancerFicheEquipe(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpEquipePedagogique>()>& creer);
// Opens the diplomas' teaching-team print.
bool ImprimerEquipePedagogique(bool requeteSeule);

}  // namespace velcor::ressources
