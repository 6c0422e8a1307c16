#pragma once
// Where the menu state's record comes from: `LireEntreesMenus` fills one `EntreesMenus` per idle
// turn from the base document, the access mode and rights, the data area and its lists, the
// course selection's description and the views shown. What lives on a floor the shell cannot
// read (the connection module, the grids, the course screens, the reports) comes through the
// hooks below; each unset hook answers the fail-closed value (nothing shown, nothing allowed).
// The shell's own screens set the view flags of `VuesMenus` when they show and hide a view.

#include <cstdint>

#include "foundation/Crochet.h"
#include "shell/ReglesMenus.h"

namespace velcor::shell {

struct CrochetsEntreesMenus {
  // The connection module.
  TCrochet<bool()> BaseRecue{"EntreesMenus.BaseRecue", "app/Programme", false};
  TCrochet<bool()> ControleurPerdu{"EntreesMenus.ControleurPerdu", "app/Programme", true};
  TCrochet<bool()> ModeExclusifModifiable{"EntreesMenus.ModeExclusifModifiable", "app/Programme", false};
  // The grids: the zoom window shown, the selection made on it, its placement template on a place;
  // the planning and weekly planning displays shown.
  TCrochet<bool()> GrilleZoom{"EntreesMenus.GrilleZoom", "grid/FicheZoom", false};
  TCrochet<bool()> SelectionSurGrille{"EntreesMenus.SelectionSurGrille", "grid/FicheZoom", false};
  TCrochet<bool()> GabaritSurUnePlace{"EntreesMenus.GabaritSurUnePlace", "grid/FicheZoom", false};
  TCrochet<bool()> Planning{"EntreesMenus.Planning", "grid/Planning", false};
  TCrochet<bool()> PlanningHebdo{"EntreesMenus.PlanningHebdo", "grid/PlanningHebdomadaire", false};
  // The course screens: the sheet visible, the course list window made.
  TCrochet<bool()> FicheCoursVisible{"EntreesMenus.FicheCoursVisible", "screens/courses/FicheCours", false};
  TCrochet<bool()> ListeCoursExiste{"EntreesMenus.ListeCoursExiste", "screens/courses/ListeCours", false};
  // Every data row of the current kind's list selected.
  TCrochet<bool()> ToutSelectionne{"EntreesMenus.ToutSelectionne", "shell/ListeCourante", false};
  // The visibility of the current kind's elements: a selected one hidden, a selected one shown,
  // one hidden anywhere (asked again only after a change: RafraichissementsAffichage); and the
  // filtering option that shows only visible elements.
  TCrochet<bool(uint8_t genre)> SelectionContientNonVisible{"EntreesMenus.SelectionContientNonVisible",
                                                            "shell/VisibiliteDonnees", false};
  TCrochet<bool(uint8_t genre)> SelectionContientVisible{"EntreesMenus.SelectionContientVisible",
                                                         "shell/VisibiliteDonnees", false};
  TCrochet<bool(uint8_t genre)> ExisteElementNonVisible{"EntreesMenus.ExisteElementNonVisible",
                                                        "shell/VisibiliteDonnees", false};
  TCrochet<bool()> OptionVisiblesSeuls{"EntreesMenus.OptionVisiblesSeuls", "shell/FicheReductionListe", false};
  // Printing and mailing the current view (asked in test mode).
  TCrochet<bool()> ImpressionContexte{"EntreesMenus.ImpressionContexte", "reports/lists/ImpressionContexte", false};
  TCrochet<bool()> EnvoiMailContexte{"EntreesMenus.EnvoiMailContexte", "publication", false};
  // The establishment window's current page, -1 when it is not open.
  TCrochet<int32_t()> PageEtablissement{"EntreesMenus.PageEtablissement", "screens/establishment", -1};
  // The hour-count screens: rows selected in the services display and in the follow-up list.
  TCrochet<bool()> SelectionServices{"EntreesMenus.SelectionServices", "screens/services/Services", false};
  TCrochet<bool()> SelectionSuivi{"EntreesMenus.SelectionSuivi", "screens/services/ServicesCFA", false};

  // What the idle update runs after the items: the exclusive-use panel, the week bar, the
  // planning view's buttons, the course creation window's own update.
  TCrochet<void()> MettreAJourPanneauExclusif{"EntreesMenus.MettreAJourPanneauExclusif", "shell/BarreSemaines",
                                              SansEffet};
  TCrochet<void()> MettreAJourBarreSemaines{"EntreesMenus.MettreAJourBarreSemaines", "shell/BarreSemaines",
                                            SansEffet};
  TCrochet<void()> MettreAJourBoutonsPlanning{"EntreesMenus.MettreAJourBoutonsPlanning", "grid/Planning", SansEffet};
  TCrochet<void()> MettreAJourCreationCours{"EntreesMenus.MettreAJourCreationCours", "screens/courses/CreationCours",
                                            SansEffet};
};
extern CrochetsEntreesMenus EntreesMenusCrochets;

// The views a shell screen shows, set and cleared by its show and hide entries.
struct VuesAffichees {
  bool CoursRessource = false;
  bool Presence = false;
  bool Occupation = false;
  bool ListeOccupation = false;
  bool Statutaire = false;
  bool SuiviHebdo = false;
  bool EcartsT3 = false;
  bool RecapAnnuel = false;
};
extern VuesAffichees VuesMenus;
// The views shown: those the current kind's display mode is (the courses of a resource, the
// presence weeks, the occupancy rates, the four apprenticeship-centre displays of the teachers),
// with what the screens set in `VuesMenus`.
VuesAffichees VuesDuModeCourant();

// The record of this turn. Positions of the course and resource tables are kept as found.
void LireEntreesMenus(EntreesMenus& e);

// The connected user may change his own password (his record in the user base allows it).
bool PeutModifierMotDePasse();

}  // namespace velcor::shell
