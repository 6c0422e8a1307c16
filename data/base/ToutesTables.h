#pragma once
// Operations on the 42 tables of a base at once: create and free them, register them in slot order,
// save and restore the current record of every table around a long walk, save every table file of a
// base opened without a server, read such a base back, and name the files taken out of a base archive.
//
// A base opened without a server is read as the mirror of its writing: the base file (".SMP") gives
// the general section, whose reader sets the base version; the tables are created and registered for
// that version; each table file then gives its records: record 0 (all 0xFF) is skipped, and record k
// (k >= 1, while a whole record remains) is handed to the table's stored-to-memory converter with the
// id k x R unless all its bytes are 0xFF (an empty place); a missing table file leaves its table empty.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"

namespace velcor::platform {
class TStream;
}

// What the floors above create with the tables and free with them, and their position saving. Each
// is optional. The first four are the
// user's visibility tables of students, subjects and new-data defaults: made empty with every base
// (the user configuration read after it fills them), and their current records saved and restored
// with every table's.
struct StructuresAnnexesTables {
  TCrochet<void()> Creer{"StructuresAnnexes.Creer", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<void()> Liberer{"StructuresAnnexes.Liberer", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<void()> SauverPositions{"StructuresAnnexes.SauverPositions", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<void()> RestaurerPositions{"StructuresAnnexes.RestaurerPositions", "shell/VisibiliteDonnees", SansEffet};
  // The hour accounting's working state (excluded places, sub-family accumulation), started empty
  // with every base and dropped with it, so nothing of a closed base is counted in the next one.
  TCrochet<void()> CreerComptesHeures{"StructuresAnnexes.CreerComptesHeures", "accounting/ModulesCalcul", SansEffet};
  TCrochet<void()> LibererComptesHeures{"StructuresAnnexes.LibererComptesHeures", "accounting/ModulesCalcul", SansEffet};
  // The lists' column catalogue, built anew once every table exists, with every column back at
  // position 0 (the received base and the user configuration then give the positions). Run last.
  TCrochet<void()> ConstruireCatalogueColonnes{"StructuresAnnexes.ConstruireCatalogueColonnes", "columns/CatalogueColonnes", SansEffet};
};
extern StructuresAnnexesTables StructuresAnnexes;

// The own unit of a table that a floor above data builds (the course tables): installed for its slot
// when that unit starts, it replaces the slot's pass-through unit in every operation on all tables
// (create, free, register, positions); removed when the unit ends. Every member is required.
struct UniteTableSuperieure {
  void (*Creer)() = nullptr;
  void (*Liberer)() = nullptr;
  void (*Inscrire)() = nullptr;  // registers the layout of VersionBase and sets NumerosTables[slot]
  void (*SauverPosition)() = nullptr;
  bool (*RestaurerPosition)() = nullptr;
};
void InstallerUniteTable(int32_t emplacement, const UniteTableSuperieure& unite);
void RetirerUniteTable(int32_t emplacement);
// Whether the slot is held by a unit of its own (a data unit or an installed one).
bool UniteTableInstallee(int32_t emplacement);

// Reads the general section of a base file (installed by the unit of the base globals). Until then
// the version is taken from the first three 16-bit words of a section of at least 64 bytes.
extern TCrochet<void(velcor::platform::TStream&)> LireSectionGeneraleBase;

void CreerToutesLesTables();
void LibererToutesLesTables();
// Empties the registry, then registers every table in slot order for the base version.
void InscrireToutesLesTables();
void SauverPositionsTables();
void RestaurerPositionsTables();
// Saves every registered table to its file with a backup, in slot order. When one fails, the
// tables already written get their previous files back and the answer is false.
bool SauverToutesLesTables();
// Saves a base opened without a server. The tables keep their in-memory ids. False when a save is
// already running, when the base file cannot be backed up, when a table could not be written (every
// table file is then as it was), or when a table read in an older layout has no unit to convert it.
// A base read in an older layout is written in the current layout with the current record sizes,
// and its base file's general section is written anew.
bool SauvegarderBase();
bool SauvegardeEnCours();
// Reads the base D/N.SMP and its table files into fresh tables; false when the base file is missing
// or unreadable.
bool LireBaseFichiers(const std::string& nom);
// Reads a general section through LireSectionGeneraleBase, or its default.
void LireSectionGenerale(velcor::platform::TStream& flux);
// The stored records of a registered table given end to end, record 0 first (a table file or a
// table block): inserted as the reading of a base does.
void LireEnregistrementsTable(int32_t numero, const uint8_t* octets, size_t taille);
// For the time of a base's reading (one object on the reader's stack), every table read keeps its
// record numbers by stored position: a reference read after it in the same base (a link's course
// and resource) finds its record without an index search. Records read have the id of their
// position, so the id gives the position.
class LectureBaseEnCours {
 public:
  LectureBaseEnCours();
  ~LectureBaseEnCours();
  LectureBaseEnCours(const LectureBaseEnCours&) = delete;
  LectureBaseEnCours& operator=(const LectureBaseEnCours&) = delete;
};
// The reading under way, a number of its own for each reading of a base; 0 when none is: what a
// reader draws once for all the records of a reading is good while it is the same. Inline: asked
// for records read.
namespace lecture_base {
extern uint64_t Courante;  // set by LectureBaseEnCours
}  // namespace lecture_base
inline uint64_t LectureBaseCourante() { return lecture_base::Courante; }
// The record of a registered table read with this id during the current reading of a base; 0 when
// no base is being read, the table was not read yet, or no record was read with that id.
uint32_t NumeroLuParIdent(int32_t numero, int32_t ident);
// While a base is read, the record numbers of the tables read so far by stored position (index:
// table number), filled by LireEnregistrementsTable and emptied with the reading; NumeroLu reads
// them inline, since it is asked for several references of every record read.
namespace numeros_lus {
struct Table {
  // 2^64 / the table's stored record size rounded up: an id's position and whether it falls on
  // one by two multiplications rather than two divisions (0 for a size of 1, every id a position).
  uint64_t Inverse = 0;
  bool Complet = false;           // the table's reading is over: an id not found is no record's
  std::vector<uint32_t> Numeros;  // by stored position; empty: the table must be searched
  // The table's variable and whether its descriptor positions it, as they were when its reading
  // began (the registry does not change during a reading): what a reference's lookup by slot
  // tests here rather than through the registry.
  void* const* Variable = nullptr;
  bool Positionnable = false;
};
extern std::vector<Table> Tables;
// Tables' size, 0 outside a base's reading: NumeroLu's one test of a table number.
extern std::size_t Lues;
// Moves whenever what NumeroLu answers may change: a reading begun or ended, a table's reading begun
// or ended. A reader that draws the positions of a table once for many records (Vue) draws them
// again when it moved.
extern uint64_t Generation;
// The stored position of an id above 0 for a table of this Inverse: false when the id lies
// between two positions.
[[gnu::always_inline]] inline bool Position(uint64_t inverse, int32_t ident, size_t& position) {
  const uint64_t positif = static_cast<uint32_t>(ident);
  position = static_cast<size_t>(positif);
  if (inverse == 0) return true;
  const uint64_t reste = inverse * positif;
  if (reste >= inverse) return false;  // not a multiple of the size
  position = static_cast<size_t>((static_cast<unsigned __int128>(inverse) * positif) >> 64);
  return true;
}
// A table read whole, its positions drawn once (TirerVue) for a reader that asks many of its ids
// while Generation stays: NumeroLu's answers without its lookup of the table.
struct Vue {
  const uint32_t* Numeros = nullptr;
  size_t Nombre = 0;
  uint64_t Inverse = 0;
  // NumeroLu's answer: false when the id lies between two positions; else true with the record read
  // with that id in `lu` (0 for none) and, for an id above 0, its position.
  [[gnu::always_inline]] bool Lire(int32_t ident, uint32_t& lu, size_t& position) const {
    lu = 0;
    position = 0;
    if (ident <= 0) return true;
    if (!Position(Inverse, ident, position)) return false;
    if (position < Nombre) lu = Numeros[position];
    return true;
  }
};
// The positions of the table of this number when its reading is over and answered every id (its
// positions kept, Complet): false otherwise, the view then empty.
bool TirerVue(int32_t numero, Vue& vue);
}  // namespace numeros_lus
// The same, telling apart a table whose ids are all known (true: `lu` is the record read with that
// id, 0 when the table has none, as a search by id would find) from one that must be searched
// (false: no base is being read, the table was not read yet, it held records of its own before, or
// the id lies between two positions). It tests as little as it can: a table number past those read
// (none outside a reading, negative ones included), then a table without positions.
inline bool NumeroLu(int32_t numero, int32_t ident, uint32_t& lu) {
  lu = 0;
  if (static_cast<uint32_t>(numero) >= numeros_lus::Lues) return false;
  const numeros_lus::Table& l = numeros_lus::Tables[static_cast<size_t>(numero)];
  const std::vector<uint32_t>& numeros = l.Numeros;
  if (numeros.empty()) return false;
  // Every record read has the id of its stored position, so none has an id of 0 or below. An id
  // between positions is left to the table's own positioning (some take a small one as a number).
  if (ident <= 0) return l.Complet;
  size_t position = 0;
  if (!numeros_lus::Position(l.Inverse, ident, position)) return false;
  lu = position < numeros.size() ? numeros[position] : 0;
  // While the table itself is read, a record further on may still come.
  return l.Complet || lu != 0;
}
// The record read with this id at its position (NumeroLu), else the table's own search `chercher`
// (the lookups of an id that a reading asks for its records, inline at their callers).
template <class Chercher>
inline uint32_t NumeroLuSinon(int32_t numero, int32_t ident, Chercher chercher) {
  uint32_t lu = 0;
  if (NumeroLu(numero, ident, lu)) return lu;
  return chercher(ident);
}
// NumeroLu for the table of a reference that is answered only while the table exists and its
// descriptor positions it (NumeroReference): false also when either fails, for the caller's checks.
inline bool NumeroLuPositionnable(int32_t numero, int32_t ident, uint32_t& lu) {
  lu = 0;
  if (static_cast<uint32_t>(numero) >= numeros_lus::Lues) return false;
  const numeros_lus::Table& l = numeros_lus::Tables[static_cast<size_t>(numero)];
  if (!l.Positionnable || *l.Variable == nullptr) return false;
  return NumeroLu(numero, ident, lu);
}
// The mirror: the all-0xFF record 0, then the table's records in record-number order, each given
// the id of its position (in memory too).
void EcrireEnregistrementsTable(int32_t numero, std::vector<uint8_t>& octets);
// The same block written to a stream as it is made, its 4-byte size first (the stream's block of a
// table): no copy of the whole block is held on the way.
void EcrireBlocTable(int32_t numero, velcor::platform::TStream& flux);
// The size of the block `EcrireEnregistrementsTable` makes of the table: one stored record per
// record, after the leading one.
size_t TailleEnregistrementsTable(int32_t numero);
// Closes the open base: display choices reset, tables freed, registry emptied.
void FermerBaseTables();

// The name under which a file taken out of a base archive is written: in the folder of the new base,
// the new base name with the entry's extension when it is short or one of the base's own (".SMP",
// the table extensions, ".SPR", given in capitals), otherwise the entry's own file name. The
// entry's folders are never followed; an entry that names no file gives an empty name.
std::string NomFichierBaseRenomme(const std::string& nomArchive, const std::string& nouveauNom);

// Run when a base is closed: the family each list shows goes back to the first family of its kind.
void ReinitialiserChoixAffichage();

void InitialiserModuleToutesTables();
void FinaliserModuleToutesTables();
