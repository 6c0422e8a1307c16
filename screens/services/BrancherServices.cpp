/*
 * Installs the hooks through which page hosts, menus and the column editor reach the
 * teaching-services window. InstallerServices stores function pointers and lambdas; control comes
 * back through them later, and they read AffichageServicesOuvert, VueServices and ReglagesServices
 * at that moment, not at installation. A new family choice first drops the former family columns,
 * is then stored, and refreshes the window if it is open.
 */
#include "screens/services/BrancherServices.h"

#include "columns/CatalogueColonnes.h"
#include "screens/courses/DefinirExtraction.h"
#include "screens/resources/EcrAffDonneeMatiere.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EditeurColonnes.h"
#include "screens/services/FicheAffichageServices.h"
#include "screens/services/FicheExtractionService.h"
#include "screens/services/ServicesAffichage.h"
#include "accounting/TableServices.h"
#include "shell/CommandesMenus.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::services {

namespace {

shell::TModeAffichage ModeServices() {
  shell::TModeAffichage m;
  m.Afficher = [](QWidget* parent, int32_t) { AfficherServices(parent); };
  m.Masquer = &MasquerServices;
  m.Rafraichir = [](bool) { ActualiserAffichageServices(); };
  m.Dimensionner = &TailleParDefautServices;
  return m;
}

}  // namespace

void InstallerServices() {
  ecrans::VuesEnseignants[ecrans::kModeEnseignantServices - 2] = &ModeServices;
  // A slot is the mode number less the table's own offset: mode 8 lands in slot 6 here, the rooms'
  // mode 7 in slot 5, and the subjects' mode 3, counted from 3, in slot 0.
  shell::VuesDiplomes[8 - 2] = &ModeServices;
  ecrans::VuesSalles[7 - 2] = &ModeServices;
  ecrans::VuesMatieres[3 - 3] = &ModeServices;  // the subjects' hour accounts
  shell::CrochetsZone.ServicesAffiches = [] { return AffichageServicesOuvert; };
  shell::CrochetsZone.GenreRessourceServices = [] { return GenreRessourceDeLaVue(VueServices); };
  // Both tests are needed: a selection still held while the window is closed must not count.
  shell::EntreesMenusCrochets.SelectionServices = [] { return AffichageServicesOuvert && !LignesServicesSelectionnees.empty(); };
  colonnes::ServicesCatalogueColonnes.FamillesDeClassesEnColonnes = [] {
    return AffichageServicesOuvert && VueServices == kVueServicesEnseignants && ReglagesServices.DureesParFamille == 2;
  };
  // The column editor's family duration boxes: the choice, and the services on screen computed
  // again with their new columns.
  ecrans::ServicesEditeurColonnes.DureesParFamille = [] { return ReglagesServices.DureesParFamille; };
  ecrans::ServicesEditeurColonnes.FixerDureesParFamille = [](uint8_t choix) {
    // Another kind of families: the records of the former ones go.
    colonnes::SupprimerColonnesFamilles();
    ReglagesServices.DureesParFamille = choix;
    // With the window closed the choice is just stored, and nothing is computed here.
    if (AffichageServicesOuvert) ActualiserAffichageServices();
  };
  ecrans::ServicesEditeurColonnes.RedisposerServices = [] {
    if (!AffichageServicesOuvert) return;
    ConstruireColonnesServices();
    ReafficherServices(2, true);
  };
  // While the services are shown, "define an extraction" opens their own dialog.
  shell::InstallerCommandeMenu("CmdDefinirExtractionClick", [](int32_t) {
    if (AffichageServicesOuvert) DefinirExtractionServices();
    else ecrans::DefinirExtraction();
  });
}

}  // namespace velcor::services
