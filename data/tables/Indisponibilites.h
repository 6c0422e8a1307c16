#pragma once
// Unavailabilities and wishes of resources and of courses: intervals of places of the week (place =
// day x slots per day + slot) that hold on a set of weeks. Two tables with one record: the owner is a
// resource (slot 30) or a whole course (slot 31; every fraction of a split course shares its whole
// course's intervals). The record-level merge and split of intervals belong to the grid's interval
// editor, reached through a hook; the setters here cut a request into intervals, apply the room-group
// and limited-access rules and count the outcome.
//
// Stored interval (database stream, orders, table files ".IRS" and ".ICR"), 24 bytes:
//   offset 0   4 bytes  owner id
//   offset 4   1 byte   kind: 1 unavailability, 0 wish
//   offset 5   3 bytes  padding (0)
//   offset 8   4 bytes  first place
//   offset 12  4 bytes  last place, inclusive
//   offset 16  7 bytes  weeks
//   offset 23  1 byte   padding (0)
// Example: resource 560 unavailable from place 0 to 59 on week 1 is
//   30 02 00 00 | 01 | 00 00 00 | 00 00 00 00 | 3B 00 00 00 | 02 00 00 00 00 00 00 | 00
// Bases older than 3.0.0 stored 20 bytes (owner, first, last, weeks, one byte of padding), read as
// unavailabilities. An interval whose owner does not resolve is not loaded.
//
// In memory: id, kind, owner record number, first and last place, weeks. Index 1 = (owner, kind);
// index 2 = id.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_INDISPONIBILITES_RESSOURCES_PAR_DEFAUT = 0x801D0000;
inline constexpr uint32_t CM_AJOUTER_INDISPONIBILITE_RESSOURCE = 0x801D0001;
inline constexpr uint32_t CM_AJOUTER_INDISPONIBILITE_RESSOURCES = 0x801D0002;
inline constexpr uint32_t CM_RETIRER_INDISPONIBILITE_RESSOURCE = 0x801D0003;
inline constexpr uint32_t CM_RETIRER_INDISPONIBILITE_RESSOURCES = 0x801D0004;
inline constexpr uint32_t CM_CREER_INDISPONIBILITES_COURS_PAR_DEFAUT = 0x801E0000;
inline constexpr uint32_t CM_AJOUTER_INDISPONIBILITE_COURS = 0x801E0001;
inline constexpr uint32_t CM_AJOUTER_INDISPONIBILITE_COURS_SELECTION = 0x801E0002;
inline constexpr uint32_t CM_RETIRER_INDISPONIBILITE_COURS = 0x801E0003;
inline constexpr uint32_t CM_RETIRER_INDISPONIBILITE_COURS_SELECTION = 0x801E0004;
inline constexpr uint32_t CM_COPIER_INTERVALLES = 0x801F0101;
inline constexpr uint32_t CM_VIDER_INTERVALLES = 0x801F0301;

inline constexpr int32_t kEmplacementIndisponibilitesRessources = 30;
inline constexpr int32_t kEmplacementIndisponibilitesCours = 31;
inline constexpr int32_t kTailleIndisponibiliteStockee = 24;
inline constexpr int32_t kTailleIndisponibiliteAncienne = 20;  // before 3.0.0
inline constexpr int32_t kTaillePayloadIndisponibilite = 24;
inline constexpr int32_t kIndexIndisponibiliteProprietaire = 1;
inline constexpr int32_t kIndexIndisponibiliteIdent = 2;

inline constexpr uint8_t kGenreVoeu = 0;
inline constexpr uint8_t kGenreIndisponibilite = 1;

// Results of a single-owner setter.
inline constexpr uint8_t kIndispoFait = 0;
inline constexpr uint8_t kIndispoFaitEnPartie = 1;
inline constexpr uint8_t kIndispoAccesLimite = 2;
inline constexpr uint8_t kIndispoEchecEditeur = 3;

struct TypeIndisponibilite {
  int32_t Ident = 0;
  uint8_t Genre = 0;
  uint32_t Proprietaire = 0;
  uint32_t Premier = 0;
  uint32_t Dernier = 0;
  TypeDomaineHebdomadaire Semaines;
};

extern TypeIndisponibilite* TableIndisponibilitesRessources;
extern TypeIndisponibilite* TableIndisponibilitesCours;

// A request: kind, weeks, first and last day, first and last slot of the day.
struct DemandeIndisponibilite {
  uint8_t Genre = kGenreIndisponibilite;
  TypeDomaineHebdomadaire Semaines;
  int32_t PremierJour = 0;
  int32_t DernierJour = 0;
  int32_t PremierCreneau = 0;
  int32_t DernierCreneau = 0;
};

// Owners done, done in part, refused for limited access (a selection setter's outcome).
struct CompteursIndisponibilites {
  int32_t Faits = 0;
  int32_t EnPartie = 0;
  int32_t Refuses = 0;
};

// The course the course table stands on (0 when none).
uint32_t CoursCourantDeLaTable();

// What the floors above tell, installed by them. The grid's interval editor (merge and split;
// false only when the owner cannot be found; empty: every interval fails); the conversion of a
// stored interval to the current slot grid (false: the record keeps owner 0; empty: kept as is); the
// whole course of the current course (empty: the current course itself) and its limited access
// (empty: open).
struct ServicesIndisponibilitesType {
  TCrochet<bool(uint32_t proprietaire, int32_t emplacement, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                     uint32_t premier, uint32_t dernier)>
      AjouterIntervalle{"ServicesIndisponibilites.AjouterIntervalle", "grid", NonBranche};
  TCrochet<bool(uint32_t proprietaire, int32_t emplacement, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                     uint32_t premier, uint32_t dernier)>
      RetirerIntervalle{"ServicesIndisponibilites.RetirerIntervalle", "grid", NonBranche};
  TCrochet<bool(uint32_t& premier, uint32_t& dernier)> ConvertirIntervalle{"ServicesIndisponibilites.ConvertirIntervalle", "grid", true};
  TCrochet<uint32_t()> CoursEntierCourant{"ServicesIndisponibilites.CoursEntierCourant", "courses/ModulesCours", Repli(&CoursCourantDeLaTable)};
  TCrochet<bool()> CoursEnAccesLimite{"ServicesIndisponibilites.CoursEnAccesLimite", "courses/ModulesCours", false};
};
extern ServicesIndisponibilitesType ServicesIndisponibilites;

// The intervals of a request: one interval when it holds on one day or covers whole days, else one
// per day. Places use the grid's slots per day.
struct IntervalleIndisponibilite {
  uint32_t Premier;
  uint32_t Dernier;
};
std::vector<IntervalleIndisponibilite> DecouperDemande(const DemandeIndisponibilite& demande);

void CreerTableIndisponibilitesRessources();
void LibererTableIndisponibilitesRessources();
void CreerTableIndisponibilitesCours();
void LibererTableIndisponibilitesCours();
void InscrireTableIndisponibilitesRessources();
void InscrireTableIndisponibilitesCours();
void SauverPositionIndisponibilitesRessources();
bool RestaurerPositionIndisponibilitesRessources();
void SauverPositionIndisponibilitesCours();
bool RestaurerPositionIndisponibilitesCours();
bool PositionnerIndisponibiliteRessource(int32_t ident);
bool PositionnerIndisponibiliteCours(int32_t ident);

// Setters. The owner is the current resource, or the whole course of the current course.
bool CreerIndisponibilitesRessourcesParDefaut();
bool CreerIndisponibilitesCoursParDefaut();
uint8_t AjouterIndisponibiliteRessource(const DemandeIndisponibilite& demande);
uint8_t RetirerIndisponibiliteRessource(const DemandeIndisponibilite& demande);
CompteursIndisponibilites AjouterIndisponibiliteRessources(const DemandeIndisponibilite& demande,
                                                           const EnsembleCardinaux& ressources);
CompteursIndisponibilites RetirerIndisponibiliteRessources(const DemandeIndisponibilite& demande,
                                                           const EnsembleCardinaux& ressources);
uint8_t AjouterIndisponibiliteCours(const DemandeIndisponibilite& demande);
uint8_t RetirerIndisponibiliteCours(const DemandeIndisponibilite& demande);
CompteursIndisponibilites AjouterIndisponibiliteCoursSelection(const DemandeIndisponibilite& demande,
                                                               const EnsembleCardinaux& cours);
CompteursIndisponibilites RetirerIndisponibiliteCoursSelection(const DemandeIndisponibilite& demande,
                                                               const EnsembleCardinaux& cours);

// Copying and clearing every interval of an owner, both kinds (the grid's interval commands; the
// merge and split of single intervals stay the grid's). `table` is the owners' slot: 30 resources,
// 31 courses; owners are record numbers (a course's intervals are those of its whole course).
// Connected and not in exclusive use, the command is only sent and the server's result byte comes
// back; otherwise the change is made here, each record created or deleted notified, the base marked
// modified, and the result is 1. 0, nothing sent, when an owner does not exist (or, for the copy,
// when an id is not positive). The owners' table keeps its current record.
//   copy  0x801F0101, 12 bytes: +0 table byte, +1..+3 zero, +4 int32 source owner id,
//                               +8 int32 destination owner id
//   clear 0x801F0301,  8 bytes: +0 int32 owner id, +4 table byte, +5..+7 zero
// Example: clearing the resource of id 560 sends 30 02 00 00 | 1E | 00 00 00.
uint8_t CopierIntervalles(int32_t table, uint32_t source, uint32_t destination);
uint8_t ViderIntervalles(uint32_t proprietaire, int32_t table);

// Walkers: the intervals of the kind of the current resource (whole course of the current course)
// whose weeks meet the given ones, or all of them; stop at the first true answer.
bool ParcourirIndisponibilitesRessource(const std::function<bool(void*)>& routine, void* donnees, uint8_t genre,
                                        const TypeDomaineHebdomadaire& semaines, bool tous);
bool ParcourirIndisponibilitesCours(const std::function<bool(void*)>& routine, void* donnees, uint8_t genre,
                                    const TypeDomaineHebdomadaire& semaines, bool tous);
// The weeks of the first unavailability of the current resource that holds the place (empty when
// none), also left with the place in the two variables the grid's display reads.
TypeDomaineHebdomadaire SemainesIndisponiblesAuCreneau(uint32_t place);
extern TypeDomaineHebdomadaire SemainesIndisponiblesAffichees;
extern uint32_t CreneauIndisponibleAffiche;

void InitialiserModuleIndisponibilites();
void FinaliserModuleIndisponibilites();
