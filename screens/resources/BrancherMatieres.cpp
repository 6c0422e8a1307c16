#include "screens/resources/BrancherMatieres.h"

#include <QCursor>
#include <QRect>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/SaisieSurPlace.h"
#include "courses/Extraction.h"
#include "data/tables/TextesRessources.h"
#include "screens/courses/FicheExtractionMatiere.h"
#include "screens/courses/ListeCours.h"
#include "screens/courses/ListeCoursRegles.h"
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
  // The course list's subject cell chooses in the subjects' pop-up, beside the middle of the list.
  ServicesListeCours.ChoisirMatiere = [](uint32_t& matiere) {
    QWidget* liste = FicheListeCours();
    const QPoint coin = liste != nullptr ? liste->mapToGlobal(QPoint(liste->width() / 2, 50)) : QCursor::pos();
    std::vector<uint32_t> choisies;
    if (MontrerChoixMatiere({}, QRect(coin, QSize(200, 500)), choisies) != controls::mrOk || choisies.empty())
      return false;
    matiere = choisies.front();
    return true;
  };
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
