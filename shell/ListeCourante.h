#pragma once
// What the menus and the resource table do to the list of the current kind of data: select the
// current resource in it, re-select what it had selected, select everything, delete the
// selection of the current page, and the two questions asked about the current resource's
// courses (do two of them overlap, how many links one course holds to it in one week at most).
//
// The slot sets of this program hold resource record numbers, the values the kinds' lists name
// their rows by; each element is looked up through its relation in the resource relations (the
// list shows a resource through its relation, and only an active relation has a row).
// What the screens not built yet do (the course sheet, the components of the class list, each
// page's deletion) are the hooks below.

#include <cstdint>

#include "foundation/Crochet.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {

struct CrochetsListeCouranteZone {
  // The class list shows the components of the selected class, and its show-components button
  // follows; unset, the list stays as it is.
  TCrochet<void()> BasculerAffichageComposantes{"CrochetsListeCourante.BasculerAffichageComposantes",
                                                "screens/resources", SansEffet};
  TCrochet<void()> AfficherBoutonDeploiement{"CrochetsListeCourante.AfficherBoutonDeploiement", "screens/resources",
                                             SansEffet};
  // Whether a course view is shown, and selecting the courses of the current resource and of its
  // linked resources on the course sheet; unset, no course view is shown.
  TCrochet<bool()> VueCoursAffichee{"CrochetsListeCourante.VueCoursAffichee", "screens/courses/EcrFicheCours", false};
  TCrochet<void()> SelectionnerCoursRessourceEtLiees{"CrochetsListeCourante.SelectionnerCoursRessourceEtLiees",
                                                     "screens/courses/EcrFicheCours", NonBranche};
  // Each page's deletion of its selected elements (it asks its own confirmation and refuses what
  // may not be deleted); true when something was deleted. Unset, nothing is deleted.
  TCrochet<bool()> SupprimerSelectionMatieres{"CrochetsListeCourante.SupprimerSelectionMatieres", "screens/resources",
                                              false};
  TCrochet<bool(TypeGenreDonnees genre)> SupprimerSelectionModulesCursus{
      "CrochetsListeCourante.SupprimerSelectionModulesCursus", "screens/curricula", false};
  TCrochet<bool()> SupprimerSelectionEleves{"CrochetsListeCourante.SupprimerSelectionEleves", "screens/students",
                                            false};
  TCrochet<bool()> SupprimerCoursListe{"CrochetsListeCourante.SupprimerCoursListe", "screens/courses/ListeCours",
                                       false};
  TCrochet<bool(TypeGenreDonnees genre)> SupprimerSelectionRessources{
      "CrochetsListeCourante.SupprimerSelectionRessources", "screens/resources", false};
};
extern CrochetsListeCouranteZone CrochetsListeCourante;

// Selects the current resource (the resource table's current record) in its kind's list; with
// `vider`, both sets of the kind's slot are emptied first.
void SelectionnerRessourceCouranteDansListe(bool vider);
// The same after choosing the list's resource kind from the current resource.
void ChoisirListeRessourceCourante(bool vider);
// Selects again in the current kind's list the slot's selection to restore.
void RestaurerSelectionListeCourante();
void ToutSelectionnerListeCourante();
// The current kind's list exists and every one of its data rows is selected.
bool ToutSelectionneDansListeCourante();
// False when nothing was deleted (no page shown, or the page's deletion refused or missing).
bool SupprimerSelectionPageCourante();

// Whether two placed courses of the current resource share a slot in a week.
bool ExisteChevauchementRessourceCourante();
// The largest number of links between one course of the current resource and that resource in
// any one week; 0 without course.
int32_t NombreMaxLiensRessourceCourante();

}  // namespace velcor::shell
