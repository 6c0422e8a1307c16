#pragma once
// The 42 tables of a base by slot: extension of the table file, entity byte of the table's command
// numbers, stored record size of the current layout and the older layouts that a base below the
// current version registers instead. The slot order is the order of the tables in the database
// stream and in every walk over all tables; once every table has registered, a table's number is
// its slot + 1. Also holds the version of the base being read, which the registrations consult.

#include <cstdint>

#include "foundation/Version.h"

inline constexpr int32_t kNombreEmplacements = 42;
// The registration number of each slot, written by the tables' registrations.
extern int32_t NumerosTables[kNombreEmplacements];

inline constexpr int32_t kEmplacementCivilites = 0;
inline constexpr int32_t kEmplacementCalendriers = 2;
inline constexpr int32_t kEmplacementJoursFeries = 3;
inline constexpr int32_t kEmplacementModalites = 4;
inline constexpr int32_t kEmplacementPays = 5;
inline constexpr int32_t kEmplacementLieux = 6;
inline constexpr int32_t kEmplacementMatieres = 11;
inline constexpr int32_t kEmplacementCursus = 13;
inline constexpr int32_t kEmplacementModules = 14;
inline constexpr int32_t kEmplacementStatuts = 15;
inline constexpr int32_t kEmplacementSites = 16;
inline constexpr int32_t kEmplacementTrajets = 17;
inline constexpr int32_t kEmplacementEleves = 7;
inline constexpr int32_t kEmplacementRessources = 18;
inline constexpr int32_t kEmplacementPartitions = 19;
inline constexpr int32_t kEmplacementCours = 27;
inline constexpr int32_t kEmplacementPublication = 38;

// An older stored layout, taken for bases below the given version.
struct DispositionAncienne {
  int32_t Majeure, Mineure, Release;
  int32_t Taille;
};

struct DescriptionEmplacement {
  const char* Extension;
  int32_t Entite;  // -1: the table has no commands
  const char* Nom;
  int32_t TailleStockee;
  const DispositionAncienne* Anciennes;  // lowest version first
  int32_t NombreAnciennes;
};

const DescriptionEmplacement& Emplacement(int32_t emplacement);
// The stored size a table of the slot registers for the base version; `ancienne` tells whether an
// older layout applies (its size may equal the current one with another converter).
int32_t TailleStockeePourVersion(int32_t emplacement, const velcor::TypeVersion& version, bool& ancienne);
// The largest stored size a slot has had.
int32_t TailleStockeeMaximum(int32_t emplacement);
// The slot of a table extension (".CRS"; compared without case), or -1.
int32_t EmplacementDeExtension(const char* extension);

// The version of the open base (or of the base being read); 5.0.6 until a base says otherwise.
extern velcor::TypeVersion VersionBase;
inline constexpr int32_t kVersionCourante[3] = {5, 0, 6};
void VersionBaseCourante();
bool BaseDeVersionAncienne();
