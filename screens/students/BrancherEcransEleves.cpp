#include "screens/students/BrancherEcransEleves.h"

#include "screens/resources/EcrAffComposante.h"
#include "screens/resources/EcrAffInfosProfIdent.h"
#include "screens/resources/EcrProprio.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "screens/students/EcrAffInfosEleve.h"
#include "screens/students/EcrLstEdition.h"
#include "screens/students/EcrAffEleves.h"
#include "screens/students/EcrLstSelectionEleves.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "screens/students/FicheListeEleves.h"
#include "screens/resources/ListeRessources.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

void InstallerEcransEleves() {
  shell::CrochetsZone.CreerListeEleves = &OuvrirListeEleves;
  // The identity and schooling sheets are mode 2 of the students page; the towns' reference list
  // serves the teacher identity sheet too.
  VueIdentiteEleve = &ModeInfosEleve;
  ServicesIdentiteEnseignant.ChoisirVille = &ChoisirVilleListeEdition;
  shell::CrochetsZone.Hotes[4] = &HoteEleves;
  // The groupings page shows its modes through the group window (after the resource lists, which
  // give it a host of their list alone).
  shell::CrochetsZone.Hotes[5] = &HoteGroupes;
  // The students of the selected classes or parts (diplomas, mode 14) and groups (groupings, mode 6).
  shell::VuesDiplomes[14 - 2] = [] { return ModeElevesAffiches(2); };
  VueElevesDeGroupe = [] { return ModeElevesAffiches(1); };
  // The components of the selected group (groupings, mode 5).
  VueComposantesGroupes = &ModeComposantes;
  // Students sorted by owner follow an owner change made from the menu.
  ServicesProprio.RetrierEleves = &RetrierListeElevesAffiches;
  // The students of the rows selected in the groups' and classes' lists, under those lists.
  CrochetsPanneauEleves.Ouvrir = &OuvrirPanneauEleves;
  CrochetsPanneauEleves.Fermer = &FermerPanneauEleves;
  CrochetsPanneauEleves.Remplir = &RemplirPanneauEleves;
}

void RetirerEcransEleves() {
  FermerDonneeEleve();
  FermerListeEleves();
  VueIdentiteEleve = nullptr;
  ServicesIdentiteEnseignant.ChoisirVille = nullptr;
  FermerDonneeGroupe();
  MasquerElevesAffiches();
  shell::VuesDiplomes[14 - 2] = nullptr;
  VueElevesDeGroupe = nullptr;
  MasquerComposantes();
  VueComposantesGroupes = nullptr;
  ServicesProprio.RetrierEleves = nullptr;
  FermerPanneauEleves();
  CrochetsPanneauEleves.Ouvrir = nullptr;
  CrochetsPanneauEleves.Fermer = nullptr;
  CrochetsPanneauEleves.Remplir = nullptr;
  shell::CrochetsZone.CreerListeEleves = nullptr;
  shell::CrochetsZone.Hotes[4] = nullptr;
  shell::CrochetsZone.Hotes[5] = nullptr;
}

}  // namespace velcor::ecrans
