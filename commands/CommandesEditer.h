#pragma once
// The Editer menu's commands that decide something themselves: select all (on the current list, or
// the courses of the zoom grid's blocks), the duplication of the selected classes under a progress
// window the user may interrupt, erasing the log-in identifiers of the selected elements by the
// modify right of each kind, and the entry mode of the contribution window by the item's Tag.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Crochet.h"
#include "shell/ModesAffichage.h"

namespace velcor::commandes {

// Whether the current course selection was made on the zoom grid (select all on the grid sets it,
// select all on a list clears it).
inline bool SelectionFaiteSurGrille = false;

// Tag 1: the courses of the zoom grid; Tag 0: the current list.
void CmdSelectionnerToutClick(int32_t tag);
bool SelectionnerToutPresent(int32_t tag);
// The course list: every listed course; when every row was already selected, each split course
// gives way to its fractions within the working weeks (simple courses and fractions).
void ToutSelectionnerCoursListes(bool dejaTout);
// Whether every listed course is selected (and at least one is listed).
bool ToutSelectionneCoursListe();

// The duplication of the classes of the diplomas list's rows (relations, taken before the first
// duplication: the new classes enter the list while the progress window lets messages run). Parts
// are skipped. `avancer` is called after each row and answers true when the user interrupted; the
// relations of the new classes are answered, those made before an interruption included.
std::vector<uint32_t> DupliquerClassesDesLignes(const std::vector<uint32_t>& relations,
                                                const std::function<bool()>& avancer);
void CmdDupliquerSelectionRessourceClick();

// The modify rights that erasing identifiers asks, kind by kind.
struct DroitsEffacementIdentifiants {
  bool Matieres = false, Enseignants = false, Salles = false, Diplomes = false, TD = false, Eleves = false;
};
DroitsEffacementIdentifiants DroitsEffacementConnecte();
// Whether a resource of that kind (`GenreDeLaRessource`) on a row of the kind of data's list has its
// identifier erased: teachers, rooms and diplomas need their kind's right; on the diplomas list a
// class needs the diplomas' right and a part the parts' right.
bool IdentifiantEffacable(shell::TypeGenreDonnees genre, int32_t genreRessource, const DroitsEffacementIdentifiants& d);
// The resources erased for the rows (relations) of the kind's list; none for another kind.
std::vector<uint32_t> RessourcesAEffacer(shell::TypeGenreDonnees genre, const std::vector<uint32_t>& relations,
                                         const DroitsEffacementIdentifiants& d);
void CmdEffacerlesidentifiantsClick();

// The contribution window's entry mode for an item's Tag (teachers only): 0→0, 2→2, 3→3, 4→5, 5→6,
// 6→4, 7→7; -1 keeps the window's default (Tag 1 belongs to the weekly follow-up).
int32_t ModeSaisieApport(int32_t tag);
struct CrochetsCommandesEditerType {
  // The weekly follow-up view is shown, and its weekly contribution entry (hour accounting).
  TCrochet<bool()> SuiviHebdomadaireAffiche{"CommandesEditer.SuiviHebdomadaireAffiche", "screens/services/ServicesCFA", false};
  TCrochet<void()> SaisirApportHebdomadaire{"CommandesEditer.SaisirApportHebdomadaire", "screens/services/ServicesCFA", NonBranche};
  // The contribution window shown modally in an entry mode (-1: its default).
  TCrochet<void(int32_t mode)> SaisirApport{"CommandesEditer.SaisirApport", "screens/common/EcrAppor", NonBranche};
};
extern CrochetsCommandesEditerType CrochetsCommandesEditer;
void CmdAffecterUnApportClick(int32_t tag);

}  // namespace velcor::commandes
