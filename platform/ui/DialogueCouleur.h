#pragma once
// The colour dialog of the program: Qt's colour dialog, opened on a colour, with the sixteen custom
// colours of the program's colour table copied into it before it shows and copied back when it
// closes, whatever button closed it (the user may have changed a custom colour and cancelled).
// A custom colour of -1 (none) is shown white and comes back as it went when left unchanged.

#include <QWidget>
#include <array>
#include <functional>

#include "platform/ui/Couleurs.h"

namespace velcor::platform {

using CouleursPersonnalisees = std::array<TColor, 16>;

// True with the chosen colour; false (colour unchanged) when cancelled.
bool ChoisirCouleur(QWidget* parent, TColor& couleur, CouleursPersonnalisees& personnalisees);

// Runs once the dialog is shown, before the user acts: tests drive the dialog through it.
extern std::function<void(QWidget* dialogue)> SurDialogueCouleurAffiche;

}  // namespace velcor::platform
