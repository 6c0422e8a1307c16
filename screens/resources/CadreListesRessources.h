#pragma once
// What every resource list (teachers, diplomas, groups, rooms) shares, without a window: which
// relations are its rows and how a typed name finds one, what a drag shows, the deletion of the
// current kind's selection with its one combined message, the check of a room's number of rooms
// and the per-week counts of a course's links to a room. The list windows plug these into their
// columns and events (ListeRessources.h); the sorting of the rows is TrisListes.h.
//
// A row is a record of the resource relations: a resource's relation with itself, or a group's or
// class's relation with one of its components when components are shown. The row's resource is
// the relation's second resource.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "platform/ui/Couleurs.h"

class QWidget;

namespace velcor::ecrans {

// What the deletion of a selection found: rooms of a room group (G), rooms the user may not touch
// (P), used resources (U), the relations to delete and, in the groups list, the component links to
// detach.
struct AnalyseSuppression {
  int32_t SallesDeGroupes = 0;
  int32_t Protegees = 0;
  int32_t Utilisees = 0;
  std::vector<uint32_t> ASupprimer;
  std::vector<uint32_t> ADetacher;
};
AnalyseSuppression AnalyserSuppression(const std::vector<uint32_t>& relations, bool listeGroupes);
// The one message of what is kept (empty when nothing is).
std::string TexteRefusSuppression(const AnalyseSuppression& analyse);

// Deletes a selection of rows (relations): the message of what is kept, the confirmation, the
// deletion (or, in the groups list, the detaching of components); answers the rows still there.
std::vector<uint32_t> SupprimerSelectionRelations(const std::vector<uint32_t>& relations, bool listeGroupes);
// The same on the current kind's selection (the open list's selected rows, else the slot's
// relations); the kind's sets then hold the rows left. True when anything was selected.
bool SupprimerSelectionCourante();

// The lists' font size in points by the work area's width class (1 to 7), larger with the system's
// large fonts, and their row height in pixels by its height class (1 to 7); classes outside are
// taken as the nearest.
int32_t TaillePoliceListe(int32_t classeLargeur, bool grandesPolices);
int32_t HauteurLigneListe(int32_t classeHauteur);

// The row a typed name selects in the list of a resource kind (1-based among the kind's rows in the
// list order); the number of resources (past the last row) when no resource of the kind has a name
// at or after the text.
int32_t RangLigneRessourceParNom(const std::string& texte, int32_t genreRessource);

// The colours of a dragged row's ghost: `operation` 4 while a row is dragged out; inside the list,
// over a zoom grid (only while the zoom window is open) or elsewhere (a deletion, or nothing in
// consultation mode).
struct CouleursGlisser {
  platform::TColor Fantome;
  platform::TColor Seconde;
};
CouleursGlisser CouleursGlisserRessource(uint8_t operation, bool dansLaListe, bool surGrilleZoom, bool zoomOuvert,
                                         bool consultation);

// What the frame asks of other screens; each has its unset behaviour.
struct ServicesCadreListes {
  // The zoom window: shows the current element of the kind in its grid under the cursor; true when a grid
  // took the drop (then nothing is deleted). Unset: no zoom window, the drop is not taken.
  TCrochet<bool()> DeposerSurGrilleZoom{"ServicesCadreListes.DeposerSurGrilleZoom", "grid/FicheZoom", false};
  // The zoom window under the pointer: 0 not shown, 1 shown elsewhere, 2 over one of its grids.
  // Unset: no zoom window (a row dragged out is drawn as a deletion).
  TCrochet<int32_t()> GrilleZoomSousPointeur{"ServicesCadreListes.GrilleZoomSousPointeur", "grid/FicheZoom", 0};
  // The selected rows of the open resource list (set by the list while it is open).
  std::function<std::vector<uint32_t>()> RelationsSelectionnees;
};
extern ServicesCadreListes ServicesCadre;

// The common colours of the ghost of a row dragged from a list (the widget whose rectangle is
// "inside"), the zoom window's state read from the hook at the pointer.
CouleursGlisser CouleursFantomeListe(const QWidget& liste, uint8_t operation, bool consultation);

// The room-count check's refusal text for its code (5, 7, 8, 9, 10; empty for the codes that allow
// the change and for the silent refusals); `maxUtilise` is the highest number of rooms in use at
// once, shown for code 7.
std::string TexteRefusNombreSalles(int32_t code, int32_t maxUtilise);
// The highest number of rooms of the current room (a room group) in use at once: the number of its
// rooms, the most links of one course to its rooms, the most courses in one of its slots.
int32_t NombreMaxSallesUtilisees();
// Sets the current room's number of rooms after the check; a refusal is told and changes nothing.
bool ModifierNombreSallesVerifie(int32_t nombre);

// Per-week counts of the current course's links to rooms.
// The highest, over the weeks of the set, of the current course's links to that room in one week.
int32_t NombreMaxLiensSalleCours(uint32_t salle, const TypeDomaineHebdomadaire& semaines);
// For the current course's links whose room is `salle` or one of its rooms: how many are present in
// each week of the set (`compte[s - 1]`), and the highest.
void CompterLiensSalleCours(uint32_t salle, const TypeDomaineHebdomadaire& semaines, int32_t (&compte)[52],
                            int32_t& maximum);
int32_t NombreLiensSalleCours(uint32_t salle);
// The most courses placed at once in one slot of one week of the set on the current resource (a room
// standing for several rooms counts those of its group), leaving out the slots of `exclus` (a slot
// set; null leaves out none).
int32_t MaxCoursParCreneau(const TypeDomaineHebdomadaire& semaines, const uint32_t* exclus);
int32_t MaxCoursParCreneauTout(const TypeDomaineHebdomadaire& semaines);

// The name of the current element of the current kind of data (empty when none).
std::string NomElementCourant();
// Positions the resources on the first resource of the current kind's selection (the relation of
// lowest rank); false when nothing is selected or the resource is gone.
bool AllerARessourceDeLaSelection();

}  // namespace velcor::ecrans
