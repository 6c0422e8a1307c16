#pragma once
// The export of the whole base to the sibling product as 19 dBASE III tables written into a folder.
// The courses go out one week at a time: before writing, every exported placed course that spans
// several weeks is split until each fraction holds one week, and a course taught to several classes
// or to class parts is given a group standing for that audience (found by its composition, or made
// under the first free name "_GR_00001", "_GR_00002" ...). Afterwards the group links added are
// removed and the split courses compacted again; the groups made stay in the base. The export runs
// while this client holds the exclusive use of the base, so that these changes are applied here.
//
// Values written. A record's "IDENT" is its 1-based rank in the first index of its table (students:
// second index), a reference the referenced record's rank in the first index of its own table (0
// when there is none). Durations and places are in minutes:
//   DureeEnMinutes(slots) = slots x (60 div slots per hour); -1 gives 0
//   PlaceEnMinutes(place) = (place mod slots per day) x (60 div slots per hour)
//                           + (working day of the place - 1) x 1440 + the first hour label in minutes;
//                           a place not below the places of a week gives -1, written 4294967295.
// Example: 2 slots an hour, 20 a day, Monday and Tuesday worked, first label 08h00: place 3 is 570,
// place 23 (Tuesday) 2010, a duration of 2 slots 60.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/EnsembleCardinaux.h"

namespace velcor::echange {

// The destination folder and whether every table was written.
struct TypeParametreEcritureDBase {
  std::string Repertoire;
  bool Succes = true;
};

// A group made by the preparation: its name and its members (classes and parts, record numbers).
struct TGroupeEtComposition {
  std::string Nom;
  std::vector<uint32_t> Composantes;
};

// The export date after clamping to the school year, the first hour label in minutes (from the
// start of the table writing), the courses exported and the group links added for the export.
extern TDateTime DateExportMarquel;
extern int32_t DebutExportMarquel;
extern EnsembleCardinaux EnsembleCoursExportes;
extern EnsembleCardinaux EnsembleRelationsTemporaires;

// The tables in writing order, by their file names ("ORZ_MATIERE.DBF" ... "ORZ_ELEVE.DBF").
inline constexpr int kNombreTablesMarquel = 19;
extern const char* const kTablesMarquel[kNombreTablesMarquel];

int64_t DureeEnMinutes(int32_t creneaux);
int64_t PlaceEnMinutes(int64_t place);
const char* TexteGenreMarquel(uint8_t genre);
// Empty for a state outside 0..5 (the field stays blank).
const char* TexteEtatCoursMarquel(uint8_t etat);
int32_t CalculerDebutJournee();
// The date clamped to the year beginning at the first date (first date .. first date + 364 days,
// by whole days): outside it, the first date.
TDateTime BornerDateMarquel(TDateTime date, TDateTime premiereDate);

// The current course may be exported: not the parent of a split course, placed (states 1, 2, 5),
// and the export day not after the last working day of its last placed week.
bool EstCoursExportableMarquel();

// Splits and groups as above; the groups made are added to `groupes`. False when a group could not
// be made (a right, a full table): the preparation stops there and `GroupeRefuse` names it.
bool PreparerExportMarquel(std::vector<TGroupeEtComposition>& groupes);
extern std::string GroupeRefuse;
// Writes the tables in order; the first that fails (EDBError) clears the success flag and ends the
// writing. Any other exception passes through.
void EcrireTablesMarquel(TypeParametreEcritureDBase& parametres);
// Removes the group links added (as any local removal, notified), resumes and runs the compaction
// of the courses exported.
void RestaurerApresExportMarquel();

// The whole export under its three wait windows; the restoration runs in every case, an exception
// included (passed on afterwards). A failed table or a refused group is told by a message.
void ExporterVersMarquel(const std::string& dossier, std::vector<TGroupeEtComposition>& groupes, TDateTime date);

// Called before each table is written with its position (0..18); the tests inject a fault there.
inline std::function<void(int table)> AvantTableMarquel;

// The export of the menu command: the groups made are forgotten once it is done.
void ExporterVersMarquelChoisi(const std::string& dossier, TDateTime date);

}  // namespace velcor::echange
