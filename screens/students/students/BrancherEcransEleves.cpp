#include "screens/students/students/BrancherEcransEleves.h"

#include "screens/resources/EcrAffInfosProfIdent.h"
#include "screens/students/students/EcrAffDonneeEleve.h"
#include "screens/students/students/EcrAffInfosEleve.h"
#include "screens/students/students/EcrLstEdition.h"
#include "screens/students/students/EcrAffDonneeGroupe.h"
#include "screens/students/students/FicheListeEleves.h"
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
}

void RetirerEcransEleves() {
  FermerDonneeEleve();
  FermerListeEleves();
  VueIdentiteEleve = nullptr;
  ServicesIdentiteEnseignant.ChoisirVille = nullptr;
  FermerDonneeGroupe();
  shell::CrochetsZone.CreerListeEleves = nullptr;
  shell::CrochetsZone.Hotes[4] = nullptr;
  shell::CrochetsZone.Hotes[5] = nullptr;
}

}  // namespace velcor::ecrans
