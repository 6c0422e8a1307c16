#pragma once
// The course list's rules, apart from its window: which of the 25 columns exist, the fall-back of a
// sort criterion whose column is missing, the title counts, the failure reason of a course placement
// found no solution for, the three edit guards, what each cell of the current course shows, and the
// in-place edits that send a course command (grouping, headcount, subject of a split course). The
// window (screens/courses/ListeCours.h) only draws these cells and forwards the user's clicks.
//
// Criteria are the column numbers of the course columns' static table (columns/TablesColonnes.h):
// 1 the grouping, 12 the subject, 13 the teachers, 17 the headcount entered, 21 the owner.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "foundation/Crochet.h"
#include "platform/ui/Couleurs.h"
#include "screens/courses/SupAffCours.h"

namespace velcor::ecrans {

// One column of the course list: its identifier, width at creation, caption keys (the long one
// drawn when it fits, else the short) and hint key (nil: none).
struct ColonneListeCours {
  const char* Identifiant;
  int32_t Largeur;
  const char* Court;
  const char* Long;
  const char* Bulle;
};
// The 25 columns in their default order.
std::span<const ColonneListeCours> ColonnesListeCours();
// The columns the list offers: the teachers' only to a user who may consult teachers, the site's
// only while site management is on.
bool ColonneListeCoursPresente(const std::string& identifiant, bool consulterEnseignants, bool sitesActifs);

inline constexpr uint8_t kCritereRegroupement = 1;
inline constexpr uint8_t kCritereMatiere = 12;
inline constexpr uint8_t kCritereEnseignants = 13;
inline constexpr uint8_t kCritereEffectif = 17;
inline constexpr uint8_t kCritereProprietaire = 21;
// A criterion whose column the list lacks falls back to the subject, or to the teachers when the
// other criterion already is the subject.
uint8_t CritereListeCoursAvecRepli(uint8_t critere, uint8_t autre, const std::function<bool(uint8_t)>& colonnePresente);

// The title's counts: allowed by the data filter (T), of them in the working weeks (W), of these in
// the extraction (E).
struct ComptesListeCours {
  int32_t Tous = 0, DansSemaines = 0, Extraits = 0;
};
ComptesListeCours CompterCoursListe();
// "Cours : E / W   (T)".
std::string TexteTitreListeCours(const ComptesListeCours& c);
// What the title label shows beside the counter: the title when courses are extracted, else the
// sentence on none extracted out of T, or on none created; `court` when the sentence does not fit.
std::string TexteLabelTitreListeCours(const ComptesListeCours& c, bool court);
// The title line laid out in `place` pixels (the panel's width less its borders, the counter's text
// and the "Durée" label, less 40): when the title does not fit, the counter is hidden and the label
// shows the title as it is; otherwise the counter shows (`LargeurCompteur`: its text width plus 10,
// 40 under 30) and the label the title or the sentence, shortened when that does not fit.
struct TitreListeCoursDispose {
  bool CompteurVisible = true;
  int32_t LargeurCompteur = 40;
  std::string Texte;
};
TitreListeCoursDispose DisposerTitreListeCours(const ComptesListeCours& c, int32_t place, int32_t largeurTexteCompteur,
                                               const std::function<int32_t(const std::string&)>& largeurTexte);

// Why placement found no solution for the current course: empty unless it failed (state 0) with a
// reason; reasons 3 to 5 name the resource stored in the course (a teacher by his full name).
std::string RaisonAucuneSolution();
// Reason 1 (the failure resolution found nothing) shows its own picture in the state column.
uint8_t RaisonEchecCoursCourant();

// The guards of an in-place edit on the current course: true refuses, with its message when the edit
// comes from the user.
bool CoursProtegeListe(bool avecMessage);
bool CoursVerrouilleListe(bool avecMessage);
bool EstFractionListe(bool avecMessage);

// What a cell of the current course shows.
enum class ImageCelluleCours : uint8_t { Aucune, Fractionnement, Etat, InfoRouge, InfoVerte, Cadenas, CadenasOuvert };
struct CelluleCours {
  std::string Texte;
  platform::TColor CouleurTexte = 0;  // by the course's state
  platform::TColor Fond = -1;         // -1: the list's own
  bool Italique = false;              // a split course's whole course
  bool Gras = false;
  int32_t Decalage = 0;               // a fraction is drawn further in
  bool Droite = false;
  bool Inferieur = false;             // the rooms hold fewer places than the headcount ("<")
  uint32_t Site = 0;                  // the site whose colour square goes before the text, 0 none
  ImageCelluleCours Image = ImageCelluleCours::Aucune;
  uint8_t Etat = 0;                   // the picture's state, for the state column
  ImageCelluleCours ImageSecondaire = ImageCelluleCours::Aucune;
};
// Whether the current course shows a value its split course's fractions may not share: the whole
// course when they all share it, each fraction only when they differ, a simple course always.
bool ValeurCoursSurCetteLigne(bool (*identique)());
// Row colours by state: failed red, placed black, to place blue, not placeable grey.
platform::TColor CouleurEtatCours(uint8_t etat);
inline constexpr platform::TColor kFondFraction = 0xE1E1E1;
inline constexpr platform::TColor kCouleurRegroupementA = 0x8000FF;
inline constexpr platform::TColor kCouleurRegroupementB = 0xFF8000;
// The cell of a column for the current course; `triRegroupement`: the list is sorted first on the
// grouping (a named grouping is then drawn on its alternating colour).
CelluleCours CelluleListeCours(const std::string& identifiant, bool triRegroupement);

// ---- In-place edits on one course (the course table positioned on it) ----

// What the list and its edits ask of the screens and of the sorts, a floor above. An unset entry or
// pop-up enters nothing; unset sorts leave the order as it is.
struct ServicesListeCoursType {
  // The grouping entry, starting from `nom`: true with the name to apply.
  TCrochet<bool(std::string& nom, int32_t nombreSelectionnes)> SaisirRegroupement{
      "ServicesListeCours.SaisirRegroupement", "screens/courses/ListeCours", false};
  // The headcount entry over the cell: true with the headcount.
  TCrochet<bool(int32_t& effectif)> SaisirEffectif{"ServicesListeCours.SaisirEffectif", "screens/courses/ListeCours",
                                                   false};
  // The memo entry of the memo cell, starting from `texte`: true with the text entered.
  TCrochet<bool(std::string& texte)> SaisirMemo{"ServicesListeCours.SaisirMemo", "screens/courses/ListeCours", false};
  // The subject pop-up (the subjects' own, a floor above): true with the subject's record number.
  TCrochet<bool(uint32_t& matiere)> ChoisirMatiere{"ServicesListeCours.ChoisirMatiere", "screens/resources/EcrMatiere",
                                                   false};
  // The course list's stored criterion of a level (0 or 1); both stored and the levels whose bit is
  // set (bit 1 level 0, bit 2 level 1) sorted again, keeping the selection; the levels still to sort.
  TCrochet<uint8_t(int32_t niveau)> CritereTri{"ServicesListeCours.CritereTri", "screens/resources/TrisListes",
                                               uint8_t{0}};
  TCrochet<void(uint8_t critere1, uint8_t critere2, uint8_t niveaux)> TrierSurCriteres{
      "ServicesListeCours.TrierSurCriteres", "screens/resources/TrisListes", SansEffet};
  TCrochet<uint8_t()> TrisEnAttente{"ServicesListeCours.TrisEnAttente", "screens/resources/TrisListes", uint8_t{0}};
  // The list preferences window on the course list's columns; unset, the column button is disabled.
  TCrochet<void()> EditerColonnes{"ServicesListeCours.EditerColonnes", "screens/resources/ParametresListes", SansEffet};
};
extern ServicesListeCoursType ServicesListeCours;

// The grouping of the course from the entry: a new name (or any name with several courses) asks,
// then is found or made and set on the course; an empty one removes it. True when applied.
bool EditerRegroupementCoursListe(uint32_t cours, int32_t nombreSelectionnes);
// The headcount entered on the course. True when applied.
bool EditerEffectifCoursListe(uint32_t cours);
// The memo the memo cell's entry starts from: the course's own; for a fraction sharing its whole
// course's memo (its sisters differ in no property), the whole course's when `selection` holds the
// whole course, else none. The course table stays on `cours`.
std::string MemoDepartCoursListe(uint32_t cours, const TListeCours& selection);
// The memo cell: the entry from `MemoDepartCoursListe`, its trimmed text given to the selection
// (the course alone when nothing is selected) with split courses widened to their fractions in the
// working weeks. True when a course changed.
bool EditerMemoCoursListe(uint32_t cours);
// The subject of a split course's whole course (other rows: nothing). True when applied.
bool EditerMatiereCoursListe(uint32_t cours);

// After an edit: the list sorted again when one of its criteria is `critere`, the base marked
// modified and the current display refreshed (every step a hook of the program).
void ApresEditionListeCours(uint8_t critere);

}  // namespace velcor::ecrans
