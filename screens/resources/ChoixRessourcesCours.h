#pragma once
// The resource pop-up as the windows that add resources to a course show it (the course sheet, the
// course creation window, the course extraction window): the pop-up of the kind, titled with the
// kind, closed by "Fermer", with the columns that tell at once whether a resource suits the course:
// rooms show their site, capacity or group size, the units wanted out of the units still free, and
// their occupancy; teachers their hour volume; classes and their parts the hours of the course's
// subject. A room standing for several rooms takes its number of units in its own cell.
//
// The pop-up's candidates, filters and validation stay the pop-up's (`controls/EcrSelec.h`); this
// unit configures and paints. What the units cell decides is `OccurrencesSalle`'s.

#include <cstdint>
#include <functional>
#include <string>

#include "screens/courses/OperationsCours.h"

namespace velcor::controls {
class TFicheSelection;
class TOrzStringList;
}  // namespace velcor::controls

namespace velcor::ecrans {

// Prepares and shows the pop-up for the demand; answers its modal result.
int MontrerChoixRessourcesCours(const TDemandeChoixRessources& demande);

// The plannings' reduced pop-up: no course behind it, the names (and a room's capacity or group)
// alone, over the whole main window; several rows at once when asked.
int MontrerChoixRessources(uint8_t genreRessource, std::function<bool()> validation, bool multiple);

// What the teachers' columns show for a teacher: his hours (the year's or the period's, as they are
// counted), red above the service he owes when the year is counted; his year's T1 hours, red above
// his T1 quota; and, for the sheet's one course when it is not split, that course's hours in the
// weeks where he is free at its place, red when they would take him over (beside the T1 hours only
// for a subject of the "CFA" family's "T1" heading).
struct THeuresEnseignantChoix {
  std::string Volume;
  bool VolumeDepasse = false;
  std::string T1;
  bool T1Depasse = false;
  bool AvecCours = false;
  std::string Ajout;
  bool AjoutDepasse = false;
  bool AvecCoursT1 = false;
  bool AjoutT1Depasse = false;
};
THeuresEnseignantChoix HeuresEnseignantChoix(uint32_t enseignant);

// The set-up alone, on a prepared pop-up: title, close caption, columns and selection mode.
void ConfigurerChoixRessourcesCours(controls::TFicheSelection& fiche, uint8_t genreRessource, uint8_t fenetre);

// The window the pop-up shown works for (the course sheet outside a display).
uint8_t FenetreChoixRessources();

// The titles of the columns: rooms by column number (0 the name); volumes and occupancy for the
// other kinds.
std::string TitreColonneSalles(int32_t colonne);

// The units entry of a row of the shown pop-up (the cell's editor): the messages of a refusal go
// to the message box; true when the row took a new number.
// The rooms' group-or-capacity cell: a room's capacity (" - " for none), a room group's "Gr. (n)",
// or its capacity too while the rooms' pop-up is sorted by capacity.
std::string TexteGroupeCapacite(uint32_t salle);
bool SaisirNombreOccurrences(controls::TOrzStringList* liste, int col, int row);

// Fills the course screens' hook with this pop-up.
void InstallerChoixRessourcesCours();

}  // namespace velcor::ecrans
