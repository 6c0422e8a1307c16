/*
 * Drives the name entry, the resource table and the course grids to create or rename a grouping.
 * Both commands work through shared state: the current records of the resource and course tables,
 * and the description of the selection. They therefore copy the numbers they need early and seek
 * the record again before a call that acts on the current one. Each exit path, whether it succeeds
 * or not, ends by showing the course sheet.
 */
#include "screens/courses/RegroupementsSelection.h"

#include <QApplication>
#include <utility>
#include <vector>

#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/ExtractionRessources.h"
#include "courses/PeriodeTravail.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/GrillesAffichees.h"
#include "kernel/Traduction.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSsGrp.h"
#include "screens/courses/SupAffCours.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

std::function<void()> BipRegroupement;

namespace {

void NomDejaPris() {
  if (BipRegroupement) BipRegroupement();
  else QApplication::beep();
  controls::OrzMessageDlg(true, TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"), std::string(),
                          controls::GM_Information, controls::mdbOk);
}

void MontrerFiche() {
  if (DescriptionSelection != nullptr) AfficherFicheCours(DescriptionSelection, true);
}

void RafraichirCoursEtGrilles() {
  shell::RafraichirAffichageCourant(true, true, true, false);
  RepeindreGrillesAffichees();
}

}  // namespace

bool CreerRegroupementSelection() {
  RafraichirGrillesAffichees();
  const std::string nom = SaisirNomGroupe();
  if (nom.empty()) {
    MontrerFiche();
    return false;
  }
  // A missing table and a refused creation take the same way out, with the message of a name
  // already taken.
  if (TableRessources == nullptr || !CreerRessource(kGenreGroupe, std::string(), nom, std::string(), 0, true)) {
    NomDejaPris();
    MontrerFiche();
    return false;
  }
  // The creation leaves the new grouping as the current record; its number is kept here because
  // the steps below work on other records.
  const uint32_t groupement = XiNumeroCourant(TableRessources);
  AjouterRessourceAExtraction(1);
  const TListeCours liste = ListeCoursSelectionnes();
  // The selection's classes and parts, taken before the composition changes the courses.
  std::vector<std::pair<uint8_t, uint32_t>> composantes;
  // Returning false lets the walk go on, so the matching nodes are all gathered. The search in
  // RenommerRegroupementSelection returns true instead, to stop at the first match.
  if (DescriptionSelection != nullptr)
    ParcourirRessourcesDescription(DescriptionSelection->PremierNoeud, [&](TNoeudRessource*& n) {
      if (n->Ressource != 0 && (n->Genre == kGenreNoeudClasse || n->Genre == kGenreNoeudTD ||
                                n->Genre == kGenreNoeudOption))
        composantes.emplace_back(n->Genre, n->Ressource);
      return false;
    });
  // The first selected course is taken, otherwise the current one, otherwise 0. With 0 the
  // grouping is still created and receives its components, but is added to no course.
  const uint32_t cours = !liste.Vide() ? liste[0] : TableCours != nullptr ? XiNumeroCourant(TableCours) : 0;
  controls::ExecuterAvecPatience(TraduireCle("SupConstTraitement_en_cours_...7"), [&] {
    // The classes and parts join the grouping on the active weeks.
    const TypeDomaineHebdomadaire actives = SemainesConsiderees;
    for (const auto& [genre, ressource] : composantes) AjouterComposanteAuGroupeSurSemaines(ressource, groupement, actives);
    if (cours != 0 && TableCours != nullptr && XiAllerA(TableCours, cours) && DescriptionSelection != nullptr)
      AjouterCoursCourantADescription(true, SemainesFiltreTravail(), true, true, DescriptionSelection);
  });
  // The course is sought again because the work above may have moved the current record, on which
  // the next call acts.
  if (cours != 0 && TableCours != nullptr && XiAllerA(TableCours, cours))
    AjouterRessourceCoursCourant(groupement, SemainesFiltreTravail(), 0, 0);
  // The selection noted at the start is put back before the grids are repainted.
  SelectionnerListeCours(liste, true);
  RafraichirCoursEtGrilles();
  MontrerFiche();
  return true;
}

bool RenommerRegroupementSelection() {
  RafraichirGrillesAffichees();
  TNoeudRessource* noeud = nullptr;
  if (DescriptionSelection != nullptr)
    noeud = ParcourirRessourcesDescription(DescriptionSelection->PremierNoeud, [](TNoeudRessource*& n) {
      return n->Genre == kGenreNoeudGroupe && n->Ressource != 0;
    });
  if (noeud == nullptr || TableRessources == nullptr || !XiAllerA(TableRessources, noeud->Ressource)) {
    MontrerFiche();
    return false;
  }
  const uint32_t groupement = noeud->Ressource;
  const std::string nom = SaisirNomGroupe();
  bool renomme = false;
  // The name is applied to the current record, so the grouping is sought again once the entry has
  // closed. An empty name changes nothing and shows no message.
  if (!nom.empty() && XiAllerA(TableRessources, groupement)) {
    if (ModifierNomRessource(nom)) {
      renomme = true;
      RafraichirCoursEtGrilles();
    } else if (!RefusModificationRessource) {
      // A refused right was told by the setter itself.
      NomDejaPris();
    }
  }
  MontrerFiche();
  return renomme;
}

}  // namespace velcor::ecrans
