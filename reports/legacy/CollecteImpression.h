#pragma once
// What the older print path prints and which courses a printed day holds: the counts the print
// dialogs show beside their "Sélection", "Extraction" and "Tout" choices, the ordered list of
// resources (or students) to print, and the collection of a day's placements of the printed
// resource and of the resources related to it (a diploma's parts, a part's diploma, a grouping's
// members), clipped to the printed slots and grouped for the lane layout; a day on which nothing
// falls may get its holiday mark. The `Bornes…` routines narrow the printed slots, days and weeks to
// what the courses use.
//
// The main window's selection is read through `ExtractionRessources.LignesSelectionnees` (relation
// record numbers of the shown resource list, student record numbers when students are shown).

#include <cstdint>
#include <vector>

#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "reports/legacy/CouloirsImpression.h"

namespace velcor::rapports::ancien {

// Options of the print settings, set by the drivers for each print.
inline bool RegrouperParties = false;
inline bool SansCoursDiplome = false;
inline bool SansCoursTD = false;
inline bool SansCoursOptions = false;
inline bool SansCoursDiplomeTD = false;
inline bool SansCoursDiplomeOptions = false;
inline bool SansCoursLiesTD = false;
inline bool SansCoursLiesOptions = false;
inline bool SansRattachementTD = false;
inline bool SansRattachementOptions = false;
inline bool AvecMembresGroupement = true;
inline bool ComblerAlternances = false;
inline int32_t ChoixRessourcesImpression = 0;  // 0 the selection, 1 the extraction, 2 all

// The day being collected: its 0-based position among the working days.
inline int32_t JourCollecte = 0;
// The day's placements, in (start, course) order, each once; filled by `CollecterJour`.
inline std::vector<TPlacementJour> PlacementsJour;
// The week range common to the printed courses, narrowed by `BornesSemainesJour` from the range the
// driver sets; `SemainesTrouvees` tells that some course gave a run of weeks.
inline int32_t SemaineDebutCommune = 1;
inline int32_t SemaineFinCommune = 52;
inline bool SemainesTrouvees = false;

// The count shown for the mode (0 selection, 1 extraction, 2 all); 0 for a non-zero tag.
int32_t NombreRessourcesAImprimer(int32_t tag, int32_t mode);
// Appends the relation records of the resources to print, in the order of the relations' key
// `cle` (which it gives), without sorting; true when the list is not empty.
bool ListeRessourcesAImprimer(std::vector<uint32_t>& liste, uint8_t genre, int32_t& cle, bool tousGenres);
// The diplomas, parts and options of a student, in the resources' first key order, each once.
std::vector<uint32_t> RessourcesDeLEleve(uint32_t eleve);
// Appends the students to print (record numbers); true when one was appended.
bool ListeElevesAImprimer(std::vector<uint32_t>& liste);

// The courses of day `jour` (1..7) of the printed resource (or student), clipped to the printed
// slots and added to the day's groups (`TableGroupes`, which the driver creates for the day); the
// holiday mark (at `position` for a planning) when nothing falls on a day free in every printed
// week, unless `JoursCompactes`. Nothing for a day that is not a working day.
void CollecterJour(int32_t jour, int32_t position, int32_t valeur, bool drapeau);
// Adds the current course to `PlacementsJour` when it falls on the collected day and slots.
void AjouterPlacementJour();

// Narrow the first slot and widen the end slot, and the first and last days, to the day's
// placements (the resource's own and related courses); true from the days' routine when the day
// holds one.
void BornesCreneauxJour(int32_t& premierCreneau, int32_t& finCreneau, int32_t jour);
bool BornesJoursUtilises(int32_t& premierJour, int32_t& dernierJour, int32_t jour);
// Narrow `SemaineDebutCommune`..`SemaineFinCommune` by the weeks of the day's courses.
void BornesSemainesJour(int32_t jour);
void BornesSemainesJours();
void BornesSemainesSemaine();

// The current link (resource of the current course) meets the printed weeks within the course's
// placed weeks.
bool LienRencontreSemaines();
// The resource is one of the selected rows of the shown list.
bool RessourceDansSelection(uint32_t ressource);
// The resource of kind `genre` to which `ressource` is attached (0 when none); the relations
// table's current record does not change.
uint32_t PartieDeRattachement(uint8_t genre, uint8_t genreRelation, uint32_t ressource);
// One of the relations (record numbers) leads to the resource.
bool RattachementDansEnsemble(uint32_t ressource, const std::vector<uint32_t>& relations);
// A diploma's part: a tutorial group or an option.
inline bool EstPartieImprimee(int32_t genre) { return genre == kGenreTD || genre == kGenreOption; }

}  // namespace velcor::rapports::ancien
