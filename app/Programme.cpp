#include "app/Programme.h"

#include "grid/GrilleZoom.h"
#include "grid/VueEmploiDuTemps.h"
#include "network/module/FicheNetClient.h"

#include "platform/ui/Canevas.h"
#include "publication/BrancherMessagerie.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranMotDePasse.h"
#include "screens/courses/ActionsSelectionCours.h"
#include "screens/courses/BrancherActionsCours.h"
#include "screens/courses/BrancherAffichageCours.h"
#include "screens/courses/BrancherCours.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/ModulesEcransCours.h"
#include "screens/placement/BrancherPlacement.h"
#include "screens/placement/FichePlacement.h"
#include "screens/placement/ServicesFichesPlacement.h"
#include "screens/resources/BrancherListesRessources.h"
#include "screens/resources/TrisListes.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EditionListes.h"
#include "screens/students/establishment/FicheParametresPrincipale.h"
#include "screens/students/ListeClasses.h"
#include "shell/BrancherZoneDonnees.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/CommandesMenus.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/FicheReductionListe.h"
#include "shell/VisibiliteDonnees.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/FicheMenus.h"
#include "shell/ModulesShell.h"

namespace velcor::programme {

ChaineDemarrage DemarrageProgramme() { return ecrans::DemarrageEcransCours(); }

void BrancherProgramme() {
  ecrans::InstallerFichesConnexion();
  ecrans::InstallerMotDePasse();
  ecrans::InstallerFichesPlacement();
  ecrans::InstallerServicesCours();
  shell::InstallerZoneDonnees();
  ecrans::InstallerAffichageCours();
  ecrans::InstallerListeClasses();
  ecrans::InstallerParametresEtablissement();
  ecrans::InstallerListesRessources();
  publication::InstallerMessagerie();
  ecrans::InstallerActionsCours();
  // The course actions sort the course list again and open the placement-properties window; the
  // sorts and the placement windows keep or set the selection of courses through the actions' frame.
  ecrans::ServicesActionsCours.CritereTriListeCours = [](int32_t niveau) {
    return ecrans::CritereTriCourant(ecrans::GenreTri::Cours, niveau);
  };
  ecrans::ServicesActionsCours.TrierListeCours = [](uint8_t niveaux) {
    ecrans::TrierCours(niveaux, 2, true, true, true);
  };
  ecrans::ServicesActionsSelection.ChoisirProprietesPlacement = &ecrans::ChoisirProprietesPlacement;
  auto selectionCours = [] { return ecrans::ListeCoursSelectionnes().Valeurs(); };
  auto selectionnerCours = [](bool reconstruire) {
    return [reconstruire](const std::vector<uint32_t>& cours) {
      ecrans::TListeCours liste;
      for (uint32_t c : cours) liste.Ajouter(c);
      ecrans::SelectionnerListeCours(liste, reconstruire);
    };
  };
  ecrans::ServicesTris.ListeCoursSelectionnes = selectionCours;
  ecrans::ServicesTris.SelectionnerListeCours = selectionnerCours(false);
  ecrans::ServicesFichesPlacement.ListeCoursSelectionnes = selectionCours;
  ecrans::ServicesFichesPlacement.SelectionnerListeCours = selectionnerCours(true);
  // The timetable mode of the courses and diplomas pages shows the grid of the current resource.
  auto vueEmploiDuTemps = [](bool classes) {
    shell::TModeAffichage mode;
    mode.Afficher = [classes](QWidget* parent, int32_t) { AfficherVueEmploiDuTemps(parent, RessourceVueEmploiDuTemps(classes)); };
    mode.Masquer = &MasquerVueEmploiDuTemps;
    mode.Rafraichir = [classes](bool) { RafraichirVueEmploiDuTemps(RessourceVueEmploiDuTemps(classes)); };
    mode.Dimensionner = &DimensionnerVueEmploiDuTemps;
    return mode;
  };
  ecrans::VuesCours[1] = [vueEmploiDuTemps] { return vueEmploiDuTemps(false); };
  shell::VuesDiplomes[1] = [vueEmploiDuTemps] { return vueEmploiDuTemps(true); };
  // The rooms page's timetable shows the current room's grid.
  ecrans::VuesSalles[1] = [] {
    shell::TModeAffichage mode;
    const auto salle = [] { return shell::ZoneDonnees.Emplacements[shell::kGenreSalles].ElementCourant; };
    mode.Afficher = [salle](QWidget* parent, int32_t) { AfficherVueEmploiDuTemps(parent, salle()); };
    mode.Masquer = &MasquerVueEmploiDuTemps;
    mode.Rafraichir = [salle](bool) { RafraichirVueEmploiDuTemps(salle()); };
    mode.Dimensionner = &DimensionnerVueEmploiDuTemps;
    return mode;
  };
  // The menus form, the commands built so far and what the connection module tells its state.
  shell::InstallerFicheMenus();
  // The general preferences, the data filtering and the visibility items.
  shell::InstallerPreferencesGenerales();
  shell::InstallerReductionListe();
  shell::InstallerVisibiliteMenus();
  shell::CrochetsEntreesMenus& menus = shell::EntreesMenusCrochets;
  menus.BaseRecue = [] {
    const reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module != nullptr && module->BaseDejaRecue;
  };
  menus.ControleurPerdu = [] {
    const reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module == nullptr || !module->ClientLicences.TcpActif();
  };
  menus.ModeExclusifModifiable = [] {
    const reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module != nullptr && module->DemandeModeExclusifPossible();
  };
  shell::InstallerCommandeMenu(
      "CmdMessagerieElectroniqueClick", [](int32_t) { ecrans::OuvrirMessagerieElectronique(); },
      [](int32_t) { return static_cast<bool>(ecrans::OuvrirMessagerieElectronique); });
  shell::InstallerCommandeMenu(
      "CmdMessagerieElectroniqueDebutClick", [](int32_t) { ecrans::OuvrirMessagerieElectronique(); },
      [](int32_t) { return static_cast<bool>(ecrans::OuvrirMessagerieElectronique); });
  shell::InstallerCommandeMenu(
      "CmdEnvoiBaseAssistanceClick", [](int32_t) { ecrans::OuvrirEnvoiBaseAssistance(); },
      [](int32_t) { return static_cast<bool>(ecrans::OuvrirEnvoiBaseAssistance); });
  // The course actions (state changes and bulk actions), by handler and Tag.
  for (const ecrans::CommandeActionCours& c : ecrans::CommandesActionsCours()) {
    const std::string gestionnaire = c.Gestionnaire;
    shell::InstallerCommandeMenu(
        gestionnaire, [gestionnaire](int32_t tag) { ecrans::ExecuterCommandeActionCours(gestionnaire, tag); },
        [gestionnaire](int32_t tag) { return ecrans::CommandeActionCoursDe(gestionnaire, tag) != nullptr; });
  }
  // The resource lists' selection commands (families, civilities, maxima, rooms, sites, ...).
  for (const ecrans::CommandeMenuListe& c : ecrans::CommandesMenusListes())
    shell::InstallerCommandeMenu(c.Gestionnaire, c.Executer, c.Presente);
  CrochetsGrille.PrendreUsageExclusif = [] {
    reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module != nullptr && module->ChangerModeUsageExclusif(false, 0, true);
  };
}

void DemarrerProgramme() {
  platform::InstallerPolices();
  InitialiserModules(DemarrageProgramme());
  BrancherProgramme();
}

void ArreterProgramme() { FinaliserModules(); }

}  // namespace velcor::programme
