#include "screens/students/students/BrancherEcransEleves.h"

#include "screens/students/students/EcrAffDonneeEleve.h"
#include "screens/students/students/EcrAffDonneeGroupe.h"
#include "screens/students/students/FicheListeEleves.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

void InstallerEcransEleves() {
  shell::CrochetsZone.CreerListeEleves = &OuvrirListeEleves;
  shell::CrochetsZone.Hotes[4] = &HoteEleves;
  // The groupings page shows its modes through the group window (after the resource lists, which
  // give it a host of their list alone).
  shell::CrochetsZone.Hotes[5] = &HoteGroupes;
}

void RetirerEcransEleves() {
  FermerDonneeEleve();
  FermerListeEleves();
  FermerDonneeGroupe();
  shell::CrochetsZone.CreerListeEleves = nullptr;
  shell::CrochetsZone.Hotes[4] = nullptr;
  shell::CrochetsZone.Hotes[5] = nullptr;
}

}  // namespace velcor::ecrans
