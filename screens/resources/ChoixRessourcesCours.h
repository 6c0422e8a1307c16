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
#include <string>

#include "screens/courses/OperationsCours.h"

namespace velcor::controls {
class TFicheSelection;
class TOrzStringList;
}  // namespace velcor::controls

namespace velcor::ecrans {

// Prepares and shows the pop-up for the demand; answers its modal result.
int MontrerChoixRessourcesCours(const TDemandeChoixRessources& demande);

// The set-up alone, on a prepared pop-up: title, close caption, columns and selection mode.
void ConfigurerChoixRessourcesCours(controls::TFicheSelection& fiche, uint8_t genreRessource, uint8_t fenetre);

// The window the pop-up shown works for (the course sheet outside a display).
uint8_t FenetreChoixRessources();

// The titles of the columns: rooms by column number (0 the name); volumes and occupancy for the
// other kinds.
std::string TitreColonneSalles(int32_t colonne);

// The units entry of a row of the shown pop-up (the cell's editor): the messages of a refusal go
// to the message box; true when the row took a new number.
bool SaisirNombreOccurrences(controls::TOrzStringList* liste, int col, int row);

// Fills the course screens' hook with this pop-up.
void InstallerChoixRessourcesCours();

}  // namespace velcor::ecrans
