#pragma once
// The extraction of resources. A resource is in the extraction when its own relation (the one
// whose first and second resource are itself) carries the extracted flag; a relation between a
// resource and a linked one (a class and its parts, a group and its components) carries the flag
// of that linked resource as the list of the parent's kind shows it, and the relation of a room
// standing for several rooms to one of its rooms always carries 0: the room's own relation holds
// the room's flag. Changes are made on the in-memory relations only and mark the base modified.
//
// Which list is current and whether each kind's list shows the linked resources under their parent
// belong to the resource list screens, which set the two variables below; what the lists must do
// afterwards (their selection, their sort) is `ExtractionRessources`.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "courses/Extraction.h"
#include "data/tables/Ressources.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

// The resource kind of the current list (-1: no resource list; `kListeExtractionEleves`: the
// students list, whose rows are students; a student is in the extraction when he is marked).
extern int32_t GenreListeExtraction;
inline constexpr int32_t kListeExtractionEleves = kNombreGenresRessource;
// Per kind, whether its list shows the linked resources under their parent (0 or 1).
extern uint8_t AffichageRessourcesLiees[kNombreGenresRessource];

struct ExtractionRessourcesHooks {
  // The relations of the selected rows of the current list, and the rows to select again
  // (`RestaurerSelectionListeCourante`).
  TCrochet<std::vector<uint32_t>()> LignesSelectionnees{"ExtractionRessources.LignesSelectionnees", "screens/resources", std::vector<uint32_t>{}};
  TCrochet<void(const std::vector<uint32_t>& relations)> SelectionnerLignes{"ExtractionRessources.SelectionnerLignes", "screens/resources", SansEffet};
  // The lists of teachers, classes, groups and rooms sorted again after a change of the extraction.
  TCrochet<void()> TrierListes{"ExtractionRessources.TrierListes", "screens/resources", SansEffet};
  // The hour accounting of the current teacher recomputed, and the weeks in which the first hour
  // category overflows its maximum, per week or per cycle.
  TCrochet<TypeDomaineHebdomadaire(bool parCycle)> DepassementT1EnseignantCourant{"ExtractionRessources.DepassementT1EnseignantCourant", "accounting", NonBranche};
};
extern ExtractionRessourcesHooks ExtractionRessources;

// ---- One relation, one resource -------------------------------------------------------------------

// The current relation of the resource-relations table (a walk routine's step): 0 takes it out (a
// room seen in a room group: the room's own relation too); 1 puts it in, except that a linked line
// the parent's list does not show is left as it is, and a room seen in a room group puts the room's
// own relation in while the line keeps 0. The relations table ends where it started.
void MarquerExtractionLigne(uint8_t valeur);
// The current resource's own flag := the value and, when the current list is not the rooms' and
// (it shows linked resources, or the value is 0), the lines of the resources below it likewise.
void ModifierExtractionRessourceCourante(uint8_t valeur);
// As above, a resource put in first moving to the resource it belongs to (the class of a part, the
// room group of a room). The list screens call it with 1 for each resource they create. The
// resource table ends where it started.
void AjouterRessourceAExtraction(uint8_t valeur);
// A row of a list (a relation): its own relation as `AjouterRessourceAExtraction`, a linked line as
// `MarquerExtractionLigne`.
void ModifierExtractionLigneListe(uint32_t relation, uint8_t valeur);

// ---- Whole lists ----------------------------------------------------------------------------------

// Every resource of the current list's kind, with the linked resources the list shows: its own flag
// := its id is in `idents` (sorted).
void DefinirExtractionRessources(const std::vector<int32_t>& idents);
// Each linked line of the kind takes the list's showing of linked resources, unless it already has
// it or its parent is out while the value is 1 (walk of the kind's relations in order, each own
// relation giving the reference of the lines that follow it).
void ReporterExtractionGenre(int32_t genre);
// For the lists of classes and groups: the lines brought in line with the list's showing of linked
// resources, under the wait window; the selected rows still extracted are selected again.
void ReappliquerExtractionRessources(int32_t genre);

// ---- "Extraire" menu on a resource list (`lignes`: relations of the selected rows) -----------------

// Tag 0: every resource of the kind enters; the lists are sorted again. On the students list every
// student is marked.
void ExtraireToutesLesRessources();
// Tag 1: every resource of the kind leaves, then the selected rows enter; the lists sorted again.
// On the students list, the selected students alone are marked.
void ExtraireSelectionRessources(const std::vector<uint32_t>& lignes);
// Tag 2: the selected rows leave (on the students list, the selected students are unmarked).
void EnleverSelectionRessources(const std::vector<uint32_t>& lignes);
// Tag 4 ("Extraire les ressources présentes", "Extraire les salles occupées"): every resource of
// the kind leaves, then each resource and what hangs below it (not a group's components) enters
// when it has a placed course other than a whole course whose placed weeks and link weeks meet the
// weeks considered. Nothing on the students list.
void ExtraireRessourcesPresentes();
// "Extraire les enseignants ayant un dépassement de T1", by week (Tag 0) or by cycle (Tag 1): every
// teacher's flag := the overflow weeks of the hour accounting are not empty. False without the hour
// accounting (nothing changes).
bool ExtraireEnseignantsDepassementT1(uint8_t tag);

// "Extraire / Ajouter / Enlever les cours de la sélection" from a resource list (mode = Tag 0, 1, 2;
// `lignes`: relations of the selected rows, or students' record numbers on the students list),
// under the wait window: in mode 0 every course leaves first; then every course linked to a row's
// resource on any week enters (modes 0 and 1) or leaves (mode 2). A class whose list does not show
// its parts brings its linked resources; a student brings each class, part and option he belongs
// to. The selection is rebuilt and the courses tab shown.
void ExtraireCoursDesRessources(uint8_t mode, const std::vector<uint32_t>& lignes);

// "Extraire les ressources de la sélection" from the courses view: every resource and every line
// leaves, every student is unmarked; each resource of the courses (record numbers) linked on the
// weeks considered enters, with its class for a part or an option and its room group for a room,
// the students of the classes, parts and options entered being marked; every subject leaves but
// those of the courses, the first subject in label order keeping its flag.
void ExtraireRessourcesDeLaSelection(const std::vector<uint32_t>& cours);
// "Extraire les ressources de la sélection" from the grid or a planning (its selected blocks,
// `Extraction.CoursDesBlocsSelectionnes`): each relation whose second resource is linked to one of
// the blocks' courses is put in as a list row would be (an own relation; a line when the parent's
// list shows linked resources; a room seen in its room group through the room's own relation),
// every other relation leaves. False when no grid gives blocks.
bool ExtraireRessourcesDesBlocsSelectionnes();

// ---- By criteria (the "Extraire les ressources" window) -----------------------------------------

struct TCriteresRessources {
  std::string Proprietaire;  // 3 characters; empty: any
  std::string Utilisateur;   // the resource must be open to that user; empty: any
  // Places of the week grid: the resource must have a placed course on one of `CellulesOccupees`,
  // and neither a course nor an unavailability on any of `CellulesLibres`.
  std::vector<uint32_t> CellulesOccupees;
  std::vector<uint32_t> CellulesLibres;
  // The weeks the occupation is looked at (the window's working weeks); empty: every week.
  TypeDomaineHebdomadaire Semaines;
  // The family (record number; 0 none), its chosen sub-families and the choice without sub-family;
  // the family filters when a sub-family or the choice without one is made.
  uint32_t Famille = 0;
  std::vector<uint32_t> SousFamilles;
  bool SansSousFamille = false;
  TSitesExtraction Sites;  // rooms only: the room's site, or the default site; empty: any
  bool AvecRessourcesLiees = false;  // a resource also passes through one of the resources below it
};

// The current resource against the criteria; the tables end where they started.
bool RessourceSatisfaitCriteres(const TCriteresRessources& criteres);
// Every resource of the current list's kind by the mode rules of the courses (mode 0 skips the
// resources out of the extraction with `limite`), through `ModifierExtractionRessourceCourante`;
// the list's selection is restored afterwards.
void AppliquerCriteresRessources(const TCriteresRessources& criteres, uint8_t mode, bool limite);

void InitialiserModuleExtractionRessources();
void FinaliserModuleExtractionRessources();
