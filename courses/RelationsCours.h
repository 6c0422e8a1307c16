#pragma once
// The course-resource links: one record per pairing of a course with a resource, carrying the weeks
// in which the resource takes part in the course. A resource has at most one link to a course,
// except a room standing for several rooms, which has one link per room taken. A link made or
// changed here has weeks, within the course's placed weeks unless the course is mobile.
//
// Stored link (".RLC", 16 bytes, little-endian; record 0 of a file or block is all 0xFF):
//   0  4  id of the resource record (int32)
//   4  4  id of the course record (int32)
//   8  7  presence weeks
//   15 1  zero
// Example: resource id 560, course id 102, weeks 1 and 2: 30 02 00 00 | 66 00 00 00 |
// 06 00 00 00 00 00 00 | 00. The link read third in a block has the id 48.
//
// Commands (family 0x801A) are sent while another client may change the base, and applied here
// otherwise; their payloads are laid out at each command below. A link inserted here takes a
// provisional id (negative, unique in the table) until the table is next written.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kTailleRelationCoursStockee = 16;
inline constexpr const char* kExtensionRelationsCours = ".RLC";
inline constexpr int32_t kIndexRelationRessourceCours = 1;
inline constexpr int32_t kIndexRelationCoursGenre = 2;
inline constexpr int32_t kIndexRelationCoursIdent = 3;

inline constexpr uint32_t CM_DEFAUTS_RELATIONS_COURS = 0x801A0000;
inline constexpr uint32_t CM_AJOUTER_RESSOURCE_COURS = 0x801A0100;    // 24: course id, resource id, weeks
inline constexpr uint32_t CM_DUPLIQUER_RESSOURCES_COURS = 0x801A0102; // 16: source id, target id, weeks, restricted
inline constexpr uint32_t CM_MODIFIER_PRESENCE_RESSOURCE = 0x801A0200;  // 7: weeks; parameter the link's id
inline constexpr uint32_t CM_SUPPRIMER_RELATION = 0x801A0300;         // 1: with fractions; parameter the link's id
inline constexpr uint32_t CM_SUPPRIMER_RESSOURCES_COURS = 0x801A0302; // 1: with fractions; parameter the course's id
inline constexpr uint32_t CM_RETIRER_RESSOURCE_COURS = 0x801A0500;    // 24: course id, resource id, weeks, weeks considered

struct TypeRelationCours {
  int32_t Identifiant;
  uint32_t Ressource;
  uint32_t Cours;
  uint8_t Genre;
  TypeDomaineHebdomadaire Semaines;
};
static_assert(sizeof(TypeRelationCours) == 20);

extern TypeRelationCours* TableRelationsCours;

// A link table (the global one, or a walker's copy whose index 2 may be unique).
void CreerTableRelationsCours(TypeRelationCours*& table, bool index2Unique);
void CreerRelationsCours();
// A fresh provisional id for a link inserted here (negative, never given twice in the table).
int32_t IdentProvisoireRelation();
void LibererRelationsCours();
void EnregistrerTableRelationsCours();
int32_t NumeroTableRelationsCours();
void SauverPointeurRelations();
void RestaurerPointeurRelations();
bool LireRelationStockee(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool EcrireRelationStockee(void* table, void* stocke, int32_t ident, uint8_t mode);

// Commands.
bool EnvoyerDefautsRelationsCours();
bool AjouterRessourceAuCours(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
bool DupliquerRessourcesCours(uint32_t source, uint32_t cible, const TypeDomaineHebdomadaire& semaines,
                              bool restreint);
bool ModifierPresenceRessource(const TypeDomaineHebdomadaire& semaines);
bool SupprimerRelation(bool avecFractions);
bool SupprimerRessourcesCoursCourant(bool avecFractions);
bool RetirerRessourceDuCours(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
bool RetirerRessourceCouranteDuCoursCourant(const TypeDomaineHebdomadaire& semaines);

// Local operations without command.
bool SupprimerRelationCoursCourante();
bool SupprimerRelationParNumero(uint32_t relation, bool avecFractions);
void SupprimerRelationsEnsemble(const EnsembleCardinaux& relations, bool avecFractions);
bool AllerARelationParNumero(int32_t ident);
std::vector<uint32_t> ListerRelationsRessourceCours(uint32_t cours, uint32_t ressource);
bool AllerARelationRessourceCours(uint32_t cours, uint32_t ressource, int32_t n);
int32_t RangRelationCourante();
bool AllerARelationHomologue(uint32_t cours);
bool AllerARelationHomologueCoursCourant();
void RestreindrePresencesAuxSemainesDuCours();

// Walks ("routine" answers a byte; non-zero ends the walk and is its result).
using RoutineRelation = uint8_t (*)(void* donnee);
uint8_t ParcourirRelationsCours(uint32_t cours, RoutineRelation routine, void* donnee, bool sauver = true);
uint8_t ParcourirRelationsCoursCourant(RoutineRelation routine, void* donnee, bool sauver = true);
uint8_t ParcourirRelationsRessourceCours(uint32_t ressource, uint32_t cours, RoutineRelation routine, void* donnee,
                                         bool sauver = true);
uint8_t ParcourirRelationsRessource(uint32_t ressource, RoutineRelation routine, void* donnee, bool garderDoublons,
                                    bool toutesSemaines, bool accepterSansSemaines,
                                    const TypeDomaineHebdomadaire& semaines);

// Queries.
// The further resources whose links count for a resource's presence, sorted: for a group (with
// related resources) its components other than groups, a class component's named parts, another
// component's class or room group; for a class its named parts; for a part its class; with linked
// parts, the parts joined by a part link within the same class to the parts found (or to the part).
std::vector<uint32_t> RessourcesPourPresence(uint32_t ressource, bool liees, bool partiesLiees);
TypeDomaineHebdomadaire SemainesPresenceRessourceCours(uint32_t ressource, uint32_t cours, bool semainesPlacees,
                                                       bool avecLiees, bool avecPartiesLiees);
struct CoursEtSemaines {
  uint32_t Cours;
  TypeDomaineHebdomadaire Semaines;
};
bool RessourcePresenteDansCours(void* coursEtSemaines);  // the current resource
bool RessourceCouranteDansCoursCourant();
bool RessourceDansCoursPendant(uint32_t ressource, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                               bool sauver);
int32_t NombreClassesEtPartiesCours(uint32_t cours);
int32_t NombreRessourcesPresentesCoursCourant();
// Per week, how many of the current course's links take the room or a room of that room group.
void OccupationSalleCoursCourantParSemaine(uint32_t salle, int32_t (&occupation)[52]);
void RessourcesCoursCourant(EnsembleCardinaux& ressources);
void ClassesEtPartiesCoursCourant(EnsembleCardinaux& ressources);
// The current resource table's record (0 when none) and its positioning on a record number.
uint32_t RessourceCourante();
bool AllerARessource(uint32_t ressource);
void SauverPositionRessourceCourante();
void RestaurerPositionRessourceCourante();

void InitialiserModuleRelationsCours();
void FinaliserModuleRelationsCours();
