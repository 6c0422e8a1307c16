/*
 * Installs the Internet settings, then points the client screen's e-mail hook at the settings
 * window and hands EnvoyerCourrierHtml to the support-base sender as its mail function.
 */
#include "publication/BrancherMessagerie.h"

#include "exchange/EcrAffEnvoiBaseAssistance.h"
#include "publication/CourrierHTML.h"
#include "publication/FicheMessagerieElectronique.h"
#include "publication/FicheParametreInternet.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"

namespace velcor::publication {

void InstallerMessagerie() {
  InstallerParametresInternet();
  ecrans::OuvrirMessagerieElectronique = [] { MontrerMessagerieElectronique(ecrans::EcranClientNouveau); };
  echange::InstallerEnvoiBaseAssistance(EnvoyerCourrierHtml);
}

}  // namespace velcor::publication
