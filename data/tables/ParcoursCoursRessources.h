#pragma once
// Walkers from a resource to its courses and from a course to its resources, with week filters and
// the merging of a room group's links, plus the counts of resources and list lines. The course table
// and the course-resource links belong to the course unit, a floor above this one: it describes
// them in `LiensCours` when it starts (tables, field offsets, indexes), and the walkers read them
// through the record-table engine.
//
// A course that uses a room group holds one link per room of the group it takes, so the same room
// group can stand on several consecutive links of one course: the walkers merge those links
// unless each link is asked. Week filters: two week sets meet when they share a week.

#include <cstdint>
#include <functional>
#include <vector>

#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"

// The course unit's description of its tables.
struct DescriptionLiensCours {
  void** TableLiens = nullptr;   // the variable holding the link table's record buffer
  int32_t DecalageRessource = 0; // uint32 resource record number
  int32_t DecalageCours = 0;     // uint32 course record number
  int32_t DecalageGenre = 0;     // byte, resource kind
  int32_t DecalageSemaines = 0;  // 7-byte presence weeks
  int32_t IndexRessourceCours = 1;  // segments: resource, course
  int32_t IndexCoursGenre = 2;      // segments: course, kind, resource
  void** TableCours = nullptr;
  int32_t DecalageSemainesCours = 0;  // 7-byte weeks of the course
};
extern DescriptionLiensCours LiensCours;

// While a routine runs: whether the resource concerned is a room group (restored afterwards).
extern uint8_t IndicateurGroupeDeSalles;

using MethodeCours = std::function<bool(void* donnees)>;

bool ParcourirCoursRessourceCourante(RoutineRessource routine, void* donnees, bool chaqueLien,
                                     const TypeDomaineHebdomadaire& semaines, bool tous);
// The same walk for a routine that never moves nor writes the resource table: the resource is not
// read again before each course.
bool ParcourirCoursRessourceCouranteIntacte(RoutineRessource routine, void* donnees, bool chaqueLien,
                                            const TypeDomaineHebdomadaire& semaines, bool tous);
bool ParcourirCoursRessourceCouranteParMethode(const MethodeCours& methode, void* donnees, bool chaqueLien,
                                               const TypeDomaineHebdomadaire& semaines, bool tous);
// Room-group links merged; the course's own weeks are not looked at.
bool ParcourirCoursRessourceCouranteSimple(void* donnees, bool tous, const TypeDomaineHebdomadaire& semaines,
                                           const MethodeCours& methode);
bool ParcourirCoursGroupeDeSalles(RoutineRessource routine, void* donnees, bool chaqueLien,
                                  const TypeDomaineHebdomadaire& semaines, bool tous);
bool ParcourirRessourcesCoursCourant(RoutineRessource routine, void* donnees, bool chaqueLien,
                                     const TypeDomaineHebdomadaire& semaines, bool tous);
bool ParcourirRessourcesDuGenreCoursCourant(TypeGenreRessource genre, RoutineRessource routine, void* donnees,
                                            const TypeDomaineHebdomadaire& semaines, bool tous);
bool ParcourirSallesDuGroupe(RoutineRessource routine, void* donnees);
// A link of the current course with what its resource tells of it.
struct LienRessourceCours {
  uint32_t Ressource = 0;
  uint8_t Genre = 0;
  bool GroupeDeSalles = false;
  TypeDomaineHebdomadaire Semaines;  // the link's
};
// Every link of the current course as ParcourirRessourcesCoursCourant visits them over all weeks
// with each link asked (the link index's order, the links of a resource gone left out), read where
// the records are stored: no table's position or buffer but the links' moves, and that one is
// restored. For a reader that wants them all at once (an export reads them for every course).
void LireLiensCoursCourant(std::vector<LienRessourceCours>& liens);
int32_t NombreRessourcesCoursCourant();
bool CoursAvecRessourceDuGenre(TypeGenreRessource genre, uint32_t cours);
bool AppelerPourClasseDeLaPartie(RoutineRessource routine, void* donnees);

// Counts over resources and list lines.
int32_t NombreRessourcesDuGenre(int32_t genre, int32_t mode);
int32_t NombreLignesGroupesExtraitesVisibles();
int32_t NombreRessourcesAvecComposantes(int32_t genre, int32_t mode, bool avecComposantes);
bool ParcourirRessourcesDuGenreParRelations(int32_t mode, int32_t genre, void* donnees, bool avecRattachees,
                                            RoutineRessource routine);
int32_t NombreRelationsDuGenreDansListe(int32_t genre, const EnsembleCardinaux& liste);
int32_t NombreEnregistrementsIndex1(const void* table);
// Walk routine: adds one to the int32 counter it is given.
bool CompterUnAppel(void* compteur);
