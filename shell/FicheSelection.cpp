/*
 * Connects the selection pop-ups to the rest of the program through hooks in three modules: the
 * application, the network client and the controls. Removal clears the same hooks, so each one
 * added at installation needs its line in both functions.
 */
#include "shell/FicheSelection.h"

#include "controls/EcrSelec.h"
#include "controls/SrvFicheSelection.h"
#include "controls/TableSelection.h"
#include "session/FicheNetClient.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"

namespace velcor::shell {

void InstallerFicheSelection() {
  Crochets.Selection.Creer = &controls::CreerFicheSelection;
  Crochets.Selection.Liberer = &controls::LibererFicheSelection;
  Crochets.SrvSelection.Creer = &controls::CreerFicheSrvSelection;
  Crochets.SrvSelection.Liberer = &controls::LibererFicheSrvSelection;
  CrochetsPrincipal.MasquerListeSelection = &controls::MasquerFicheSelection;
  // A new base starts with every kind's filters at their defaults.
  reseau::CrochetsNet.ReinitialiserFiltresListes = &controls::ReinitialiserConfigurationsSelection;
  // The main window is looked up at each call, not at installation, so the hook may be set before
  // the window exists. Until then callers get a 1024 by 768 rectangle at the origin.
  controls::ServicesFicheSelection.RectanglePrincipal = [] {
    if (EcranPrincipal == nullptr) return QRect(0, 0, 1024, 768);
    return EcranPrincipal->frameGeometry();
  };
}

// Each hook goes back to null.
void RetirerFicheSelection() {
  Crochets.Selection.Creer = nullptr;
  Crochets.Selection.Liberer = nullptr;
  Crochets.SrvSelection.Creer = nullptr;
  Crochets.SrvSelection.Liberer = nullptr;
  CrochetsPrincipal.MasquerListeSelection = nullptr;
  reseau::CrochetsNet.ReinitialiserFiltresListes = nullptr;
  controls::ServicesFicheSelection.RectanglePrincipal = nullptr;
}

}  // namespace velcor::shell
