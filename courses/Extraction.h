#pragma once
// The extraction: the user's working subset of courses and subjects, held as a flag in the records
// themselves (`DansExtraction`), so that lists show it first through their indexes and the placement
// treats only extracted courses. A whole course and its fractions always carry one value: putting a
// fraction in or out moves its whole course and every sibling. A change of the extraction is made on
// the in-memory records only (no command is sent) and marks the base modified.
//
// Marks: bits of the course's `Marques`, counted from 1 (mark N is bit N-1): marks 1 to 4 are the
// four named extractions the user stores and recalls, mark 5 the moved flag the placing keeps.
// Recalling mark 0 means every course.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "foundation/Crochet.h"

// Modes of the extraction windows and commands.
inline constexpr uint8_t kModeExtraire = 0;   // the matching records replace the extraction
inline constexpr uint8_t kModeAjouter = 1;    // they join it
inline constexpr uint8_t kModeEnlever = 2;    // they leave it
inline constexpr uint8_t kMarqueCoursDepositionnes = 5;

// Shared with the extraction windows: the mode and the limit to already extracted records (in mode 0
// only the records already in the extraction are reconsidered).
extern uint8_t ModeExtraction;
extern bool LimiterAuxExtraits;
// Which extraction window is open (0: none; 3: the subject extraction window).
extern uint8_t ContexteFenetreExtraction;

// What the extraction needs of the windows above: a window or a message missing shows nothing, a
// confirmation missing is refused.
struct ExtractionHooks {
  // The wait window with the text of the key, and its end.
  TCrochet<void(const char* cle)> MontrerPatience{"Extraction.MontrerPatience", "screens/courses/BrancherCours", SansEffet};
  TCrochet<void()> CacherPatience{"Extraction.CacherPatience", "screens/courses/BrancherCours", SansEffet};
  // A confirmation with {Yes, Cancel}: true for Yes.
  TCrochet<bool(const std::string& texte)> Confirmer{"Extraction.Confirmer", "screens/courses/BrancherCours", false};
  // An information with {OK}.
  TCrochet<void(const std::string& texte)> Informer{"Extraction.Informer", "screens/courses/BrancherCours", SansEffet};
  // The selection of courses becomes these courses (record numbers).
  TCrochet<void(const std::vector<uint32_t>& cours)> SelectionnerCours{"Extraction.SelectionnerCours",
                                                                      "screens/courses/ListeCours", SansEffet};
  // The selection of courses is rebuilt and the course list refreshed after a change.
  TCrochet<void()> RafraichirCours{"Extraction.RafraichirCours", "screens/courses/ListeCours", SansEffet};
  // The main window shows its courses tab.
  TCrochet<void()> MontrerOngletCours{"Extraction.MontrerOngletCours", "screens/courses/BrancherAffichageCours", SansEffet};
  // After the period's weeks change: whether a weekly planning or the zoomed grid is shown (the
  // selection is then kept whole), the courses of the selection's description, and what the
  // screens refresh afterwards (the filter's date range, the description and its place values,
  // the lists of teachers and classes when shown, the view).
  TCrochet<bool()> PlanningOuZoomAffiche{"Extraction.PlanningOuZoomAffiche", "grid", false};
  TCrochet<std::vector<uint32_t>()> CoursDeLaSelection{"Extraction.CoursDeLaSelection", "grid/ModulesGrille",
                                                      std::vector<uint32_t>{}};
  TCrochet<void()> ApresFiltreSemaines{"Extraction.ApresFiltreSemaines", "screens/courses", SansEffet};
  // The grid or planning shown: the courses of its selected blocks (record numbers).
  std::function<std::vector<uint32_t>()> CoursDesBlocsSelectionnes;
  // The small "Patientez 2" window with the text of the key while the routine runs.
  TCrochet<void(const char* cle, const std::function<void()>& routine)> ExecuterAvecPatience{
      "Extraction.ExecuterAvecPatience", "screens/courses/BrancherCours", SansEffet};
  // The subjects list sorted again, and the selection of the current list emptied.
  TCrochet<void()> TrierListeMatieres{"Extraction.TrierListeMatieres", "screens/resources", SansEffet};
  std::function<void()> ViderSelectionListe;
};
extern ExtractionHooks Extraction;

struct TCriteresCours;
struct TCriteresRessources;
// The criteria the extraction windows share and keep from one opening to the next: the "Extraire
// les cours" and "Extraire les ressources" windows fill them before applying them
// (courses/CriteresCours.h, courses/ExtractionRessources.h).
extern TCriteresCours CriteresExtractionCours;
extern TCriteresRessources CriteresExtractionRessources;
// What the subject extraction window clears when it shows: the family filter (the chosen
// sub-families and the choice without one; the chosen family stays) and the minimums of teachers
// and of classes.
void EffacerFiltreFamilleEtMinimums();

// The selected sites of the extraction windows: site record numbers kept sorted, and a Boolean.
class TSitesExtraction {
 public:
  void Vider() { sites_.clear(); }
  bool Ajouter(uint32_t site);
  bool Retirer(uint32_t site);
  bool Contient(uint32_t site) const;
  int32_t Nombre() const { return static_cast<int32_t>(sites_.size()); }
  const std::vector<uint32_t>& Sites() const { return sites_; }
  void DefinirDrapeau(bool valeur) { drapeau_ = valeur; }
  bool Drapeau() const { return drapeau_; }

 private:
  std::vector<uint32_t> sites_;
  bool drapeau_ = false;
};

// The value a record takes by the mode rules: mode 0 its answer (a record out of the extraction
// left alone when `limite`), mode 1 a record out that passes comes in, mode 2 a record in that
// passes goes out. False when the record is not reconsidered; `satisfait` is asked only when needed.
template <class Test>
bool ValeurSelonMode(uint8_t mode, bool limite, bool dedans, Test satisfait, bool& valeur) {
  switch (mode) {
    case kModeExtraire:
      if (limite && !dedans) return false;
      valeur = satisfait();
      return true;
    case kModeAjouter:
      if (dedans || !satisfait()) return false;
      valeur = true;
      return true;
    case kModeEnlever:
      if (!dedans || !satisfait()) return false;
      valeur = false;
      return true;
    default: return false;
  }
}

// ---- One course -----------------------------------------------------------------------------------

// Nothing when the current course already has the value and `forcer` is false. Otherwise a fraction
// moves to its whole course, which takes the value with every fraction; the base is marked modified.
// The course table ends where it started.
void ModifierExtractionCoursCourant(bool valeur, bool forcer);
// For a fraction that has just arrived or changed: its whole course and every fraction get
// (whole course visible and extracted).
void PropagerExtractionFractionCourante();

// ---- Commands on courses (record numbers unless said) ---------------------------------------------

// Every course leaves, then each listed course (by id) that still exists enters.
void DefinirExtractionCours(const std::vector<int32_t>& idents);
// "Tout extraire".
void ExtraireTousLesCours();
// "Extraire la sélection".
void ExtraireSelectionCours(const std::vector<uint32_t>& selection);
// "Ajouter la sélection" and "Extraire les ressources présentes" on courses.
void AjouterSelectionCours(const std::vector<uint32_t>& selection);

// "Enlever la sélection": a selected course that is not a fraction leaves; a selected fraction is
// treated only when every sibling is selected too (its whole course then leaves with all of them),
// since a fraction cannot leave alone. Answers the courses not treated, in selection order.
struct ResultatEnlevement {
  int32_t Traites = 0;
  std::vector<uint32_t> NonTraites;
};
ResultatEnlevement EnleverCoursDeLExtraction(const std::vector<uint32_t>& selection);
// The message of the courses not treated: "<n> " and the one/several text, or the text of none
// treated when nothing was; empty when every course was treated.
std::string TexteCoursNonTraites(const ResultatEnlevement& resultat);
// The command: removes, shows the message as an information and makes the untreated courses the
// selection.
ResultatEnlevement EnleverSelectionCours(const std::vector<uint32_t>& selection);

// ---- From the grid or a planning (the courses of the selected blocks) ------------------------------

// "Extraire les cours de la sélection": after confirmation, under the wait window, the courses of
// the selected blocks, each fraction with its whole course, become the extraction; the courses
// tab is shown. False when not confirmed or no grid gives blocks.
bool ExtraireCoursDesBlocsSelectionnes();
// "Enlever les cours de la sélection": after confirmation, under the small wait window, the
// courses of the selected blocks leave, a fraction taking its whole course and siblings out with
// it; the courses tab is shown. False when not confirmed or no grid gives blocks.
bool EnleverCoursDesBlocsSelectionnes();

// ---- Named extractions ----------------------------------------------------------------------------

// The confirmation of "Nommer l'extraction", family n.
std::string TexteConfirmationNommerExtraction(uint8_t n);
// After confirmation: every course gets mark n when it is visible, in the period and extracted, and
// loses it otherwise. False when not confirmed or n is not 1 to 4.
bool NommerExtraction(uint8_t n);
// Every course leaves, then every course with mark n enters (n = 0: every course); marks 1 to 5.
void ChoisirExtraction(uint8_t n);

// Under the wait window, every course leaves and then the courses asked for enter; the selection
// is rebuilt and the courses tab shown.
// "Extraire les cours sans ressource": each course other than a whole course with no present
// non-group link over its placed weeks.
void ExtraireCoursSansRessource();
// "Extraire les cours sur un jour ferié": each placed course other than a whole course whose day
// is a public holiday in one of its placed weeks within the weeks considered.
void ExtraireCoursSurFeries();
// "Extraire les cours ayant un problème de capacité": each course other than a whole course whose
// headcount exceeds its rooms' capacity on one of the weeks considered.
void ExtraireCoursProblemeCapacite();
// "Extraire les cours complexes": each course with two links to resources of one kind group
// present on one week.
void ExtraireCoursComplexes();

// When a base is loaded and the period's weeks change: every course's in-period flag recomputed;
// unless a weekly planning or the zoomed grid is shown, the selection keeps only its courses still
// in the period and visible; then the screens refresh.
void ReappliquerFiltreSemaines();

void InitialiserModuleExtraction();
void FinaliserModuleExtraction();
