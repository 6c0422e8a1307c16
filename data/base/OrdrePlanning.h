#pragma once
// The order of the course information lines in multi-resource plannings: for each kind of planning,
// which lines a course shows and in which order. A small record table of its own, not part of the
// database: filled from the user configuration or with the defaults, freed with all tables.
//
// Line record, 8 bytes, the same in memory and in the user configuration:
//   offset 0  1 byte   kind of planning: 0 teachers, 1 groupings, 2 diplomas, 5 rooms
//   offset 1  1 byte   line: 0 subject, 1 teacher, 2 diploma/group/option, 3 room, 4 weighting,
//                      5 memo, 6 typology, 7 site
//   offset 2  1 byte   shown, 0 or 1
//   offset 3  1 byte   0
//   offset 4  4 bytes  order of the line in its kind, from 1 (uint32)
// Block of the user configuration: int32 count, int32 record size (8; absent before 3.0.11), then the
// records in (kind, order) order. Example: one line, the teachers' subject shown first:
//   01 00 00 00 | 08 00 00 00 | 00 00 01 00 01 00 00 00

#include <cstdint>
#include <string>

#include "foundation/Version.h"

namespace velcor::platform {
class TStream;
}

inline constexpr uint8_t kPlanningEnseignants = 0;
inline constexpr uint8_t kPlanningRegroupements = 1;
inline constexpr uint8_t kPlanningDiplomes = 2;
inline constexpr uint8_t kPlanningSalles = 5;
inline constexpr uint8_t kLigneMatiere = 0;
inline constexpr uint8_t kLigneProfesseur = 1;
inline constexpr uint8_t kLigneDiplome = 2;
inline constexpr uint8_t kLigneSalle = 3;
inline constexpr uint8_t kLignePonderation = 4;
inline constexpr uint8_t kLigneMemo = 5;
inline constexpr uint8_t kLigneTypologie = 6;
inline constexpr uint8_t kLigneSite = 7;
inline constexpr int32_t kTailleLignePlanning = 8;

struct TypeLignePlanning {
  uint8_t Genre;
  uint8_t Ligne;
  uint8_t Affichee;
  uint8_t Zero;
  uint32_t Ordre;
};
static_assert(sizeof(TypeLignePlanning) == kTailleLignePlanning);

// The table (its record buffer; nil when there is none). Index 1: (kind, line), unique; index 2:
// (kind, order).
extern TypeLignePlanning* TableOrdrePlanning;
inline constexpr int32_t kIndexLigneGenre = 1;
inline constexpr int32_t kIndexOrdreGenre = 2;

// Frees an existing table first.
void CreerTableOrdrePlanning();
void DetruireTableOrdrePlanning();
// A new table with the default lines, all shown.
void OrdrePlanningParDefaut();
// Positions on the line of that kind and order.
bool ChercherOrdreGenre(uint8_t genre, uint32_t ordre);
// Positions on the first line at or after (kind, order 1) and past a hidden site line; false when
// there is none (a walk over a kind stops when the kind changes).
bool PremiereLigneGenre(uint8_t genre);
// The current line is the site line while site management is off.
bool EstLigneSiteMasquee();
// Past a hidden site line: to the next line of index 2 (forward) or the previous one.
void PasserLigneSiteMasquee(bool enAvant);
// The looked-up name of a kind of planning; of a line of a kind.
void NomGenrePlanning(uint8_t genre, std::string& texte);
std::string NomLignePlanning(uint8_t ligne, uint8_t genre);

// The block of the user configuration. Reading takes the file's version, converts older files and
// answers whether every record was read and inserted; a count of 0, or a record size other than 8
// (the stream then stays just after the header), gives the defaults.
bool LireOrdrePlanning(velcor::platform::TStream& flux, const velcor::TypeVersion& version);
bool EcrireOrdrePlanning(velcor::platform::TStream& flux);

void InitialiserModuleOrdrePlanning();
void FinaliserModuleOrdrePlanning();
