#include "screens/resources/BrancherMatieres.h"

#include "controls/SaisieSurPlace.h"
#include "courses/Extraction.h"
#include "data/tables/TextesRessources.h"
#include "screens/courses/FicheExtractionMatiere.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/EcrAffDonneeMatiere.h"
#include "screens/resources/EcrMatiere.h"
#include "screens/resources/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/TrisListes.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

void InstallerMatieres() {
  shell::CrochetsZone.Hotes[0] = &HoteMatieres;
  shell::CrochetsZone.CreerListeMatieres = &OuvrirListeMatieres;
  ServicesTextes.LibelleMatiere = &LibelleMatiereSelonForme;
  ServicesEdition.ChoisirMatieresEnseignants = &ChoisirMatieresEnseignants;
  shell::CrochetsListeCourante.SupprimerSelectionMatieres = &SupprimerMatieresSelectionnees;
  // After an extraction of subjects the list is sorted again and its selection emptied.
  Extraction.TrierListeMatieres = [] {
    TrierMatieres(0, true, false);
    if (TFicheListeMatieres* l = ListeMatieresOuverte()) {
      l->ListeMatieres->ViderSelection();
      l->RafraichirListeMatieres(true);
    }
  };
  // An entry still open in the subject list is ended first: the extraction window stays for
  // that click.
  ServicesExtractionMatieres.ListeCouranteRetientFermeture = [] {
    return ListeMatieresOuverte() != nullptr && controls::TerminerSaisieSurPlace(true);
  };
}

}  // namespace velcor::ecrans
