#pragma once
// Slot words and slot sets: what every grid shows or edits slot by slot. A slot word is one 32-bit
// word per slot of the week carrying a number (a course's record number or id, a count, or 0) and
// four flags of unavailability and wish; a slot set is one bit per slot of the week. The unit also
// holds the week-by-slot occupation of a resource (53 arrays of slot words: all the weeks
// considered, then weeks 1 to 52), the six colours with which grids paint unavailabilities and
// wishes, and the painting state the slot-editing grids share.
//
// Slot word:
//   bits 0-25  value (mask 0x03FFFFFF); all 26 bits set means several different courses
//   bit 27     wish on all the weeks considered (only with bit 28)
//   bit 28     wish on some of the weeks considered
//   bit 29     unavailability on all the weeks considered (only with bit 30)
//   bit 30     unavailability on some of the weeks considered
//   bits 26, 31 always 0
// Example: course 12 on a slot unavailable on every week: 0x6000000C.
//
// The week's shape comes from the base's grid (`Geometrie`): a slot-word array holds
// `PlacesParSemaine` words, a slot set `PlacesParSemaine / 32 + 1` words, slot n being bit n mod 32
// of word n / 32. Arrays and sets are owned by whoever allocated them; the free routines also clear
// the caller's reference.

#include <cstdint>

#include "foundation/Domaine.h"

using TypeMotCreneau = uint32_t;
using TypeMotsCreneaux = uint32_t*;
using TypeEnsembleCreneaux = uint32_t*;

inline constexpr uint32_t kMasqueValeurMot = 0x03FFFFFF;
inline constexpr uint32_t kValeurPlusieursCours = 0x03FFFFFF;
inline constexpr uint32_t kBitVoeuToutesSemaines = 1u << 27;
inline constexpr uint32_t kBitVoeu = 1u << 28;
inline constexpr uint32_t kBitIndispoToutesSemaines = 1u << 29;
inline constexpr uint32_t kBitIndispo = 1u << 30;

// Whether the set holds none of the weeks 1 to 52, in one pass over its bytes (the walks call it for
// every link they read).
inline bool SemainesVides(const TypeDomaineHebdomadaire& semaines) {
  uint8_t ou = 0;
  for (int i = 0; i < kTailleDomaine; ++i) ou |= semaines.Octets[i] & kDomaineComplet.Octets[i];
  return ou == 0;
}

// ---- Slot word --------------------------------------------------------------------------------------

// An all-weeks flag without its base flag is ignored; the value keeps its low 26 bits.
void CoderMotCreneau(bool indisponible, bool indisponibleToutes, bool voeu, bool voeuToutes, int32_t valeur,
                     TypeMotCreneau& mot);
void DecoderMotCreneau(TypeMotCreneau mot, int32_t& valeur, bool& indisponible, bool& indisponibleToutes,
                       bool& voeu, bool& voeuToutes);

// ---- Slot-word arrays -------------------------------------------------------------------------------

int32_t CreneauxParSemaine();  // the grid's slots per week (at least 1)
int32_t DernierCreneau();      // slots per week - 1
TypeMotsCreneaux AllouerMotsCreneaux();
void LibererMotsCreneaux(TypeMotsCreneaux& mots);
void ViderMotsCreneaux(TypeMotsCreneaux mots);
void CopierMotsCreneaux(const TypeMotsCreneaux source, TypeMotsCreneaux destination);
// Flags kept, values cleared.
void EffacerValeursMotsCreneaux(TypeMotsCreneaux mots);
// Per slot: each base flag is the "or" of both words; each all-weeks flag is "both had it" or the
// forcing (which counts only where the base flag is set); the value becomes 0.
void FusionnerIndisponibilitesMotsCreneaux(const TypeMotsCreneaux source, TypeMotsCreneaux destination,
                                           bool forcerToutesSemaines);
// The first `nombre` slots (never past the last): flags or-ed; values merged as a course number
// (0 takes the other, equal stays, two different ones give several courses).
void FusionnerMotsCreneaux(const TypeMotsCreneaux source, TypeMotsCreneaux destination, int32_t nombre);
// The same value merge for one word.
uint32_t FusionnerValeurMot(uint32_t mot, uint32_t valeur);
// Arrays of an explicit number of words (a day's words).
TypeMotsCreneaux AllouerMotsCreneauxDeTaille(int32_t nombre);
void LibererMotsCreneauxDeTaille(TypeMotsCreneaux& mots, int32_t nombre);
void ViderMotsCreneauxDeTaille(TypeMotsCreneaux mots, int32_t nombre);

// ---- Slot sets --------------------------------------------------------------------------------------

int32_t MotsEnsembleCreneaux();  // slots per week / 32 + 1
TypeEnsembleCreneaux AllouerEnsembleCreneaux();
void LibererEnsembleCreneaux(TypeEnsembleCreneaux& ensemble);
void ViderEnsembleCreneaux(TypeEnsembleCreneaux ensemble);
void CopierEnsembleCreneaux(const TypeEnsembleCreneaux source, TypeEnsembleCreneaux destination);
// Bits up to 16383 (the kernel's bound); nothing outside the set's words.
void InclureCreneau(int32_t creneau, TypeEnsembleCreneaux ensemble);
void ExclureCreneau(int32_t creneau, TypeEnsembleCreneaux ensemble);
bool ContientCreneau(int32_t creneau, const TypeEnsembleCreneaux ensemble);
// Slots first..last (never past the last slot of the week).
void InclureCreneaux(int32_t premier, int32_t dernier, TypeEnsembleCreneaux ensemble);
bool EnsembleCreneauxVide(const TypeEnsembleCreneaux ensemble);

// ---- Occupation of a resource -----------------------------------------------------------------------

struct TypeOccupationRessource {
  TypeDomaineHebdomadaire Semaines;
  TypeMotsCreneaux Mots[53] = {};  // 0: all the weeks considered; 1..52: each week
};
// The one occupation, nil until first computed.
extern TypeOccupationRessource* OccupationRessource;

using RoutineCoursOccupation = void (*)(void* donnees);
// For the current resource over the weeks: its unavailabilities and wishes (when asked) per week,
// then the courses placed on it (or the routine given, which fills the arrays itself). A room
// standing for several rooms counts the courses of its group per slot (word [0] holding the largest
// count of the weeks); another resource writes the course's id.
void CalculerOccupationRessource(bool avecIndisponibilites, const TypeDomaineHebdomadaire& semaines,
                                 RoutineCoursOccupation routine = nullptr, void* donnees = nullptr);
// The same occupation as week sets (bit w for week w, 1 to 52), for a resource that is not a room of
// several units, in one walk and without the 53 arrays: per slot of the week, the weeks in which the
// words of CalculerOccupationRessource(true, semaines) hold a value (`pris`) and in which they carry
// the unavailability flag (`indisponibles`); each array holds CreneauxParSemaine() entries. False,
// with both emptied, for a room of several units, whose words count courses.
bool CalculerSemainesOccupationRessource(const TypeDomaineHebdomadaire& semaines, uint64_t* pris,
                                         uint64_t* indisponibles);
void LibererOccupationRessource();
void CopierOccupationRessource(const TypeOccupationRessource& source, TypeOccupationRessource& destination);

// ---- Slot words of a resource -----------------------------------------------------------------------

// The unavailabilities, then the wishes, of the current resource (a class part's class) whose weeks
// meet the weeks, added to the words; an all-weeks flag set exactly when the interval holds on every
// week given.
void AjouterIndisponibilitesRessourceAuxMots(TypeMotsCreneaux mots, const TypeDomaineHebdomadaire& semaines);
// The unavailabilities and wishes of the current resource (and, unless a class, of the resources
// linked to it), then, when asked and unless a teacher or a room, the courses of the resource and
// of its linked resources.
void CalculerMotsCreneauxRessource(bool avecCours, const TypeDomaineHebdomadaire& semaines, TypeMotsCreneaux mots);

// ---- Colours and painting state ---------------------------------------------------------------------

// Colours as 0x00BBGGRR.
extern uint32_t CouleurIndisponibleToutesSemaines;
extern uint32_t CouleurIndisponibleCertainesSemaines;
extern uint32_t CouleurVoeuToutesSemaines;
extern uint32_t CouleurVoeuCertainesSemaines;
extern uint32_t CouleurCreneauGrise;
extern uint32_t CouleurCreneauBlanc;
// The colour a word is painted with: unavailability wins over wish; false when neither flag is set.
bool CouleurMotCreneau(TypeMotCreneau mot, uint32_t& couleur);

// The kind painted (1 unavailability, 0 wish), kept from one window to the next, and whether the
// drag in progress adds (true) or removes the painted flags.
extern uint8_t ModePeintureDefaut;
extern bool PeintureAjoute;

void InitialiserModuleMotsCreneaux();
void FinaliserModuleMotsCreneaux();
