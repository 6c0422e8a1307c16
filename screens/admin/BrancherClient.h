#pragma once
// Puts the connection's forms into the client program: the network data module, the start
// window with its state machine, the data server's identification window and the connection
// wait window are created and freed through the application's form hooks, and the module's
// hooks, the main window's idle machine and the state machine's environment are tied to the
// real windows and channels; the network's and the data floor's message boxes are the control
// library's. Called once by the program before its application object runs.

#include <functional>

#include "foundation/Crochet.h"

namespace velcor::reseau {
class TFicheNetClient;
}

namespace velcor::ecrans {

void InstallerFichesConnexion();

class TEcranClientNouveau;
// Ties the start window's state machine and administrator log-in to the windows and channels.
void BrancherEcranClient(TEcranClientNouveau& ecran, reseau::TFicheNetClient& module);

// What later floors give the start window's menu: the e-mail settings window and the sending of
// a base to the support service.
inline TCrochet<void()> OuvrirMessagerieElectronique{"OuvrirMessagerieElectronique", "publication/BrancherMessagerie", SansEffet};
inline TCrochet<void()> OuvrirEnvoiBaseAssistance{"OuvrirEnvoiBaseAssistance", "exchange/EcrAffEnvoiBaseAssistance", SansEffet};

// The module of the run, nullptr outside it.
reseau::TFicheNetClient* ModuleConnexion();

}  // namespace velcor::ecrans
