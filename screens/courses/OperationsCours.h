#pragma once
// The changes a user makes from the course sheet to the selected courses: replacing the subject,
// adding a resource of a kind, replacing one resource by others, removing one. Before a change the
// access mode, the user's rights and the protections of the courses and resources concerned are
// checked; the question is built; the change runs over every course concerned (the fractions of a
// split course one by one); the courses really changed are counted and the user is told when some
// were left unchanged. `TraiterCours` is the generic driver of per-course changes.
//
// The driver holds the courses of its walk by id and seeks each one again before treating it: the
// message queue runs between courses, and a deletion broadcast meanwhile may free a course whose
// record number a later creation takes; a vanished course is skipped, never mistaken for another.
//
// The unit also answers the pop-up selection list what it asks of the course being edited (its
// origin, courses, site, headcount, subject count, a resource's availability for the selected courses
// by `ClasserCoursPourRessource`).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QRect>

#include "foundation/Crochet.h"
#include "screens/courses/SupAffCours.h"

class QWidget;
struct TDescriptionCours;
struct TNoeudRessource;

namespace velcor::ecrans {

// What the operations and the resource choice share for the whole run.
struct TEtatOperationsCours {
  // 0 the selection (course sheet), 1 the course creation window, 3 the extraction window.
  uint8_t ContexteEdition = 0;
  // Node kind of the description being edited (0 subject, 1..6 resource kinds 0..5) and its
  // resource kind.
  uint8_t NoeudEnEdition = 0;
  uint8_t GenreEnEdition = 0;
  // The row acted on is the empty first row of its kind: a resource is added, none replaced.
  bool ModeAjout = false;
  uint32_t RessourceRemplacee = 0;
  uint32_t AncienneValeur = 0;
  // The resources chosen in the pop-up, each as many times as its row asks; empty for a removal.
  std::vector<uint32_t> RessourcesChoisies;
  int32_t NombreAjouts = 0;
  uint8_t ConserverPlacement = 0;
};
extern TEtatOperationsCours EtatOperations;

// The per-course routine of the driver: true when it changed the current course.
using RoutineTraitementCours = std::function<bool(uint32_t argument)>;
using RoutineClotureTraitement = std::function<void(uint32_t argument)>;

// The options of the driver: check the protections first; that check accepts resources in limited
// access.
inline constexpr uint8_t kTraiterVerifierProtection = 1u << 1;
inline constexpr uint8_t kTraiterAccepterRessourcesLimitees = 1u << 3;

// True, after telling the user, when every course concerned is protected against the connected user.
bool TousLesCoursProteges(bool depuisSelection, bool coursListes, bool accepterRessourcesLimitees);

// What a run of the driver did.
struct TResultatTraitementCours {
  int32_t Demandes = 0;
  int32_t Modifies = 0;
  bool Refuse = false;  // every course protected: nothing was done
};

// Runs the routine on each course of the selection (`depuisSelection`), of the listed courses
// (`coursListes`) or of the whole table, then the closing routine, the report and the refresh.
TResultatTraitementCours TraiterCours(const RoutineTraitementCours& routine, uint32_t argument,
                                      const RoutineClotureTraitement& cloture, uint32_t argumentCloture,
                                      bool depuisSelection, bool coursListes, bool selectionnerModifies,
                                      bool avecCompteur, bool avecRapport, bool avecRafraichissement, uint8_t options);

// The course sheet's edit row of list 1 (the subject) to 7 (the resource kinds 0 to 5).
void EditerLigneFicheCours(int32_t liste);
// The course's curriculum part, when the selection's description holds one class with one (its
// class, part and option counts, each with its leading empty node, add up to 4): the description's
// one part, else its one option, else its one class; nullptr otherwise.
const TNoeudRessource* NoeudPartieCursus(const TDescriptionCours* description);
// Gives the subject current in the subject table to the selected courses.
bool ModifierMatiereSelection();
// The pop-up's validation for a resource choice on the selection; true once the question was reached.
bool ValiderChoixRessources();
// Replaces, adds or removes the resources on the selected courses (`EtatOperations` says which).
void AffecterRessourcesSelection(const std::vector<uint32_t>& ressources, uint8_t conserver);
// Removes the resource of the description's node at that position from the selected courses.
void EnleverRessourceSelection(int32_t position);
// Whether the current resource may be taken off the current course.
bool RessourceRetirableDuCours();

// The windows that add resources to a course through the resource pop-up.
inline constexpr uint8_t kChoixFicheCours = 0;
inline constexpr uint8_t kChoixCreation = 1;
inline constexpr uint8_t kChoixExtraction = 3;

// What a window asks of the resource pop-up: the resource kind, the window asking, the routine run
// when the user validates (none: the pop-up just closes on OK) and the anchor's screen rectangle.
struct TDemandeChoixRessources {
  uint8_t GenreRessource = 0;
  uint8_t Fenetre = kChoixFicheCours;
  std::function<bool()> Validation;
  QRect Ancre;
};

// The pop-up with names alone: each window's preparation, one name column, several rows at once
// from the course sheet and the extraction window. Answers the pop-up's modal result.
int MontrerChoixNomsSeuls(const TDemandeChoixRessources& demande);

struct ServicesChoixRessourcesType {
  // Prepares and shows the resource pop-up for a course with the columns of the kind (sites,
  // capacities, units, occupancy, hours); answers its modal result. Unset, the names alone.
  TCrochet<int(const TDemandeChoixRessources&)> MontrerChoixRessourcesCours{
      "ServicesChoixRessources.MontrerChoixRessourcesCours", "screens/resources/ChoixRessourcesCours",
      Repli([](const TDemandeChoixRessources& d) { return MontrerChoixNomsSeuls(d); })};
};
extern ServicesChoixRessourcesType ServicesChoixRessources;

// The resource pop-up of the course sheet for a resource kind, the rows validated by
// `ValiderChoixRessources`.
void ChoisirRessourceFicheCours(uint8_t genreRessource, QWidget* controle);

// Fills the course sheet's edit row and removal, and what the pop-up asks of the edited course.
void InstallerOperationsCours();
void RetirerOperationsCours();

}  // namespace velcor::ecrans
