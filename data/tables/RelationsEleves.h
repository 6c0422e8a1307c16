#pragma once
// Student memberships: which classes (kind 2), TD groups (kind 3) and options (kind 4) each student
// belongs to. Adding or removing a student keeps in step the computed headcount of the resource and
// of the groups that contain it, and the part links between resources that share students when
// the classes ask for it (their own setting, or the base setting across classes).
//
// A resource's number of students is read from the ranks of the (kind, resource, student) index:
// two seeks, whatever the number of students, so that adding many students to one class does not
// count the class's students again at each addition.
//
// Stored membership (table file ".RRE", every base version), 12 bytes:
//   0 kind byte   1..3 zero   4 int32 id of the resource (0 when gone)   8 int32 id of the student
// Example: student id 1072 in the TD group of id 1680: 03 00 00 00 | 90 06 00 00 | 30 04 00 00.
// A record whose student is missing, or whose kind is not 2, 3 or 4, is not loaded; a resource
// missing or of another kind is kept as none.

#include <cstdint>
#include <functional>

#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kEmplacementRelationsEleves = 36;
inline constexpr int32_t kTailleRelationEleveStockee = 12;
inline constexpr const char* kExtensionRelationsEleves = ".RRE";

inline constexpr uint32_t CM_CREER_RELATIONSRESSOURCEELEVE_PAR_DEFAUT = 0x802B0000;
inline constexpr uint32_t CM_CREER_RELATIONRESSOURCEELEVE_DU_TABLEAU_ELEVES = 0x802B0002;
inline constexpr uint32_t CM_MODIFIER_DIPLOME_DU_TABLEAU_ELEVES = 0x802B0200;
inline constexpr uint32_t CM_MODIFIER_RESSOURCE_ELEVE_TABLEAU = 0x802B0201;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONRESSOURCEELEVE = 0x802B0300;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONRESSOURCEELEVE_TABLEAU_ELEVE = 0x802B0302;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONS_TABELEVES_TABRESSOURCES = 0x802B0303;

inline constexpr int32_t kIndexRelationEleveIdent = 1;
inline constexpr int32_t kIndexRelationEleveRessource = 2;  // kind, resource, student; unique
inline constexpr int32_t kIndexRelationEleveParEleve = 3;   // student, kind, resource
inline constexpr int32_t kIndexRelationEleveGenre = 4;      // kind, student

struct TypeRelationRessourceEleve {
  int32_t Ident;
  uint8_t Genre;
  uint32_t Ressource;
  uint32_t Eleve;
};

extern TypeRelationRessourceEleve* TableRelationsEleves;
extern uint8_t TamponRelationEleveStockee[kTailleRelationEleveStockee];

void ViderTamponRelationEleve();  // kind 2, the rest 0
void CreerTableRelationsEleves();
void LibererTableRelationsEleves();
void SauverPositionRelationsEleves();
bool RestaurerPositionRelationsEleves();
void InscrireTableRelationsEleves();
int32_t NumeroTableRelationsEleves();
bool RelationEleveStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationEleveMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
bool AllerARelationEleveParId(int32_t ident);

// Finders (the old record stays when nothing is found).
bool ChercherRelationEleve(uint8_t genre, uint32_t ressource, uint32_t eleve);
bool ChercherRelationEleveParEleve(uint32_t eleve, uint8_t genre, uint32_t ressource);
bool ChercherRelationRessourceEleve(uint8_t genre, uint32_t eleve);
bool EstEleveDeLaClasse(uint32_t eleve, uint32_t classe);
bool EstEleveDeLaPartie(uint32_t eleve, uint32_t partie);
bool EleveCourantAvecClasse();
bool EleveCourantSansClasse();
bool EleveCourantDansUnGroupe();
bool EleveCourantHorsGroupe();
bool EleveDansClasseCourante(uint32_t eleve);

// The number of students of a resource of kind 2 to 4 (its memberships of its own kind).
int32_t NombreElevesRessource(uint32_t ressource);
// Students in common: of a and b by their own kinds; and, counting their memberships, other than
// the given student.
bool ElevesEnCommun(uint32_t a, uint32_t b);
bool ElevesCommunsSaufUn(uint32_t a, uint32_t b, uint32_t eleve);

// Checks adding the student to the resource: the resources the student is already in that must
// then be linked to it go to `aLier`; false when one of them shares a group with the resource or
// has a course that collides with it.
bool PeutAjouterEleveARessource(uint32_t eleve, uint32_t ressource, EnsembleCardinaux& aLier);
// Local insertion of one membership with the headcounts; false when absent or already there.
bool AjouterEleveARessource(uint32_t ressource, uint32_t eleve);
// A group's computed headcount as the sum of its components' headcounts; rewritten and notified
// when it changed. The resource table stands on the group.
void RecalculerEffectifGroupeCourant();

// Setters.
bool CreerRelationsElevesParDefaut();
bool AjouterElevesARessource(EnsembleCardinaux& eleves, uint32_t ressource);
bool AjouterEleveARessourceUnique(uint32_t eleve, uint32_t ressource);
bool AjouterElevesARessourceParEleve(EnsembleCardinaux& eleves, uint32_t ressource);
bool ChangerClasseEleves(EnsembleCardinaux& eleves, uint32_t classe);
// The current membership; the resource table stands on its resource.
bool SupprimerRelationEleve(uint8_t premierDrapeau, uint8_t secondDrapeau);
bool RetirerEleveDeRessource(uint8_t genre, uint32_t ressource, uint32_t eleve, uint8_t drapeau);
bool RetirerElevesDeRessource(EnsembleCardinaux& eleves, uint32_t ressource, uint8_t genre, uint8_t drapeau);
bool RetirerElevesDeRessources(EnsembleCardinaux& eleves, EnsembleCardinaux& ressources, uint8_t drapeau);

// Walkers: the routine runs with the resource table (or the students table) on each; true stops;
// the positions of the tables named are restored.
using RoutineRelationEleve = bool (*)(void* donnees);
bool ParcourirClassesEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees);
bool ParcourirClassesEleveCourant(RoutineRelationEleve routine, void* donnees);
bool ParcourirPartiesEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees);
bool ParcourirPartiesEleveCourant(RoutineRelationEleve routine, void* donnees);
bool ParcourirOptionsEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees);
bool ParcourirOptionsEleveCourant(RoutineRelationEleve routine, void* donnees);
bool ParcourirPartiesEleveDeClasse(uint32_t classe, uint32_t eleve, RoutineRelationEleve routine, void* donnees);
bool ParcourirOptionsEleveDeClasse(uint32_t classe, uint32_t eleve, RoutineRelationEleve routine, void* donnees);
bool ParcourirRessourcesParGenreEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees);
bool ParcourirRessourcesParGenreEleveCourant(RoutineRelationEleve routine, void* donnees);
bool ParcourirRessourcesEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees);
bool ParcourirRessourcesEleveCourant(RoutineRelationEleve routine, void* donnees);
bool ParcourirRessourcesEleveCourantObjet(const std::function<bool()>& routine);
bool ParcourirElevesDeRessource(uint8_t genre, uint32_t ressource, RoutineRelationEleve routine, void* donnees);
bool ParcourirElevesRessourceCourante(uint8_t genre, RoutineRelationEleve routine, void* donnees);
bool ParcourirElevesDeClasse(uint32_t classe, RoutineRelationEleve routine, void* donnees);
bool ParcourirElevesClasseCourante(RoutineRelationEleve routine, void* donnees);
int32_t NombreClassesEleveCourant();
int32_t NombrePartiesEleveCourant();
int32_t NombreOptionsEleveCourant();
int32_t NombreElevesClasseCourante();
void AjouterGroupesDeLEleveAEnsemble(uint32_t eleve, EnsembleCardinaux& ensemble);

void InitialiserModuleRelationsEleves();
void FinaliserModuleRelationsEleves();
