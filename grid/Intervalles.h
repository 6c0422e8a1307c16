#pragma once
// The interval commands on unavailabilities and wishes (tables 30, resources, and 31, whole
// courses) and the rules by which a local change keeps an owner's intervals apart: for one owner
// and kind, no two intervals share a slot on a common week, and two intervals with the same weeks
// never overlap or touch. While no client holds the exclusive use each command is only sent and the
// server's result byte comes back; otherwise it is applied here, every record change notified, the
// base marked modified, and the result is 1 (0 when the owner does not exist or the table is full).
//
// Payloads, little-endian:
//   add 0x801F0100, remove 0x801F0300, 24 bytes:
//     +0 int32 owner id | +4 owner table byte (30, 31) | +5..+7 zero | +8 int32 first place |
//     +12 int32 last place | +16 weeks (7 bytes) | +23 kind (1 unavailability, 0 wish)
//   clear one kind 0x801F0302, 8 bytes: +0 int32 owner id | +4 table byte | +5 kind | +6..+7 zero
//   clear resources 0x801F0303: int32 count, then count int32 resource ids; answered as a list
// Example: resource 560 unavailable on places 10..12, weeks 1 to 52, is added by
//   30 02 00 00 | 1E 00 00 00 | 0A 00 00 00 | 0C 00 00 00 | FE FF FF FF FF FF 1F | 01
//
// A local change is worked out on the owner's intervals in memory first and written after, the new
// records before the old ones go: a full table refuses the whole change and leaves the records as
// they were, rather than losing an interval between its deletion and its union.

#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "grid/MotsCreneaux.h"

inline constexpr uint32_t CM_AJOUTER_INTERVALLE = 0x801F0100;
inline constexpr uint32_t CM_RETIRER_INTERVALLE = 0x801F0300;
inline constexpr uint32_t CM_VIDER_INTERVALLES_GENRE = 0x801F0302;
inline constexpr uint32_t CM_VIDER_INTERVALLES_RESSOURCES = 0x801F0303;
inline constexpr int32_t kTaillePayloadIntervalle = 24;

// The three pieces of two overlapping spans, the new [a, b] and the existing [c, d]; a missing
// piece has Premier = -1. The left and right pieces say whether they belong to the new span.
struct PiecesIntervalles {
  int32_t GauchePremier = -1, GaucheDernier = -1;
  int32_t CommunPremier = -1, CommunDernier = -1;
  int32_t DroitePremier = -1, DroiteDernier = -1;
  bool GaucheDuNouveau = false;
  bool DroiteDuNouveau = false;
};
PiecesIntervalles DecouperIntervalles(int32_t a, int32_t b, int32_t c, int32_t d);

// One interval as the walks read it.
struct IntervalleLu {
  uint8_t Genre;
  uint32_t Premier;
  uint32_t Dernier;
  TypeDomaineHebdomadaire Semaines;
  friend bool operator==(const IntervalleLu&, const IntervalleLu&) = default;
};
// The intervals of an owner (table 30 or 31) of both kinds, wishes first, each kind in table order.
std::vector<IntervalleLu> IntervallesDe(uint32_t proprietaire, int32_t table);

// The commands. Owners are record numbers of the resource table (30) or of the course table (31).
uint8_t AjouterIntervalle(uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                          const TypeDomaineHebdomadaire& semaines, uint8_t genre);
uint8_t RetirerIntervalle(uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                          const TypeDomaineHebdomadaire& semaines, uint8_t genre);
uint8_t ViderIntervallesGenre(uint32_t proprietaire, int32_t table, uint8_t genre);
uint8_t ViderIntervallesRessources(const EnsembleCardinaux& ressources);

// The local application alone (what the rectangle setters of the data floor call when the change is
// theirs to make): false when the owner does not exist or the table has no room for the change,
// which is then not made at all.
bool AjouterIntervalleLocal(uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                            const TypeDomaineHebdomadaire& semaines, uint8_t genre);
bool RetirerIntervalleLocal(uint32_t proprietaire, int32_t table, uint32_t premier, uint32_t dernier,
                            const TypeDomaineHebdomadaire& semaines, uint8_t genre);

// ---- Conversions ------------------------------------------------------------------------------------

// The runs of one kind in slot words (unavailability: bit 30, wish: bit 28), as first..last pairs.
struct RunCreneaux {
  uint32_t Premier;
  uint32_t Dernier;
};
std::vector<RunCreneaux> RunsDesMots(const TypeMotsCreneaux mots, uint8_t genre);

// Writes the words back as the current resource's intervals over weeks 1 to 52: its intervals are
// cleared, then each run of unavailable slots and each run of wished slots is added by one command,
// stopping at the first refusal. True when every command passed; else `refusee` (when given) holds the
// refused command's code.
bool EcrireIndisponibilitesRessource(const TypeMotsCreneaux mots, uint32_t* refusee = nullptr);

// A resource just made takes the intervals of its kind's reference record (cursor kept).
uint8_t CopierIntervallesStandard();

// The slots of the kind of the current course's whole course, over weeks 1 to 52.
void ChargerCreneauxCoursCourant(TypeEnsembleCreneaux ensemble, uint8_t genre);
// The set written as the current course's intervals of the kind on the weeks (cleared first on
// those weeks); false at the first refusal.
bool EcrireCreneauxCoursCourant(const TypeEnsembleCreneaux ensemble, uint8_t genre, const TypeDomaineHebdomadaire& semaines);

// The conversion from an older slot grid, set while a base made on that grid is being read: its
// slots per day and the ratio stored with it. Inactive, stored places are kept as they are.
struct ConversionGrilleAncienne {
  bool Active = false;
  int32_t CreneauxParJourAnciens = 0;
  int32_t Ratio = 1;
  int32_t CellulesParLigne = 2;
};
extern ConversionGrilleAncienne ConversionCreneaux;
// A run counted in the older grid made slots of the week; false when it falls on no working day or
// comes out empty.
bool ConvertirCreneauxAnciens(int32_t& premier, int32_t& dernier);

void InitialiserModuleIntervalles();
void FinaliserModuleIntervalles();
