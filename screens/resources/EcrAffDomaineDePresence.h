#pragma once
// The presence-weeks display: a display mode of the teachers page (mode 10) and of the diplomas page
// (mode 12) that shows the page's list in its presence mode (a few columns and, for each row, the
// strip of the weeks in which the teacher or class has placed courses) over the whole work area.
//
// While it shows, the presence weeks of the shown kind are held in a cache attached for the lists'
// cells (courses/DomainesPresence.h), rebuilt when the display shows and at each of its refreshes;
// the teachers' list reads its mode from `ModePresenceEnseignants`, the classes' list from the
// diplomas page's current mode.

#include <QWidget>
#include <cstdint>

#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

class TFicheAffichageDomaineDePresence : public QWidget {
 public:
  TFicheAffichageDomaineDePresence();
  QWidget* PanelAffichageDomaineDePresence;
};

// The display of a resource kind (teachers 0, classes 2).
shell::TModeAffichage ModeDomaineDePresence(int32_t genreRessource);
// Whether the display shows, and for which kind (-1 none).
bool DomaineDePresenceAffiche();
int32_t GenreDomaineDePresence();

// Gives the teachers' and diplomas' hosts their mode and the presence cache its kind; and back.
void InstallerDomaineDePresence();
void RetirerDomaineDePresence();

}  // namespace velcor::ecrans
