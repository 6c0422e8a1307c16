#pragma once
// In-memory tables of fixed-size records with a cursor. A table is known by the address of its record
// buffer: XiCreerTable stores that address in the caller's record pointer, through which the caller reads
// and writes the current record's fields, and every operation takes that same pointer; the header lies
// just before the buffer in the same allocation.
//
// Records are numbered from 1, numbers stay stable for a record's life and freed numbers are reused,
// smallest first. Index 0 lists the numbers in use in ascending order; further indexes are sorted by
// (key, record number), a key being a sequence of segments (field offset, length, comparator). Every
// operation that moves the cursor or changes records leaves its outcome in the thread-local StatutXi,
// which callers read right after the call (values below).
//
// Storage: record n lies in page (n-1) div (records per page), at slot (n-1) mod (records per page).
// Pages are added and released one at a time as the highest number in use moves. Each page keeps one
// bit per slot (the record is in use) and a prefix-count tree over the pages' counts gives index 0,
// the smallest free number and the conversions between ranks and numbers of index 0 in O(log n).
// Every further index is an order-statistic B+tree of record numbers (linked leaves; inner nodes
// carry the count of entries below each child and the first number of each child), with the leaf of
// each record number kept beside it: insertion, deletion, the rank of a record and the record at a
// rank cost O(log n), and a per-index cursor makes the next and previous ranks O(1).

#include "foundation/Comparai.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Stockage.h"

#include <emmintrin.h>

#include <cstdint>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>
#include <initializer_list>
#include <type_traits>

// StatutXi values.
inline constexpr int32_t XiAucun = 0;             // positioning: no record; XiSupprimer, XiModifier,
                                                  // XiCreerTable, XiCopierTable: done
inline constexpr int32_t XiTrouve = 1;            // record made current (key equal); inserted
inline constexpr int32_t XiTrouveDifferent = 2;   // record made current, its key differs (greater)
inline constexpr int32_t XiTablePleine = -1;      // XiInserer: count = maximum
inline constexpr int32_t XiDoublonInsertion = -2; // XiInserer: key in a unique index (XiIndexDoublon)
inline constexpr int32_t XiPasDeCourantSuppression = -3;  // XiSupprimer: no current record in use
inline constexpr int32_t XiPasDeCourantModification = -4; // XiModifier: no current record in use
inline constexpr int32_t XiDoublonModification = -5;      // XiModifier: key in a unique index
// XiCreerTable refused the table's shape: a record size outside 1..262144 bytes (a record must fit in
// one page) or a negative index count. No table is created and the caller's pointer is set to nil.
inline constexpr int32_t XiTailleInvalide = -6;

// Largest page, hence largest record, in bytes.
inline constexpr int32_t XiTaillePageMax = 0x40000;
// Maximum assumed for the page size of a table without maximum.
inline constexpr int32_t XiMaximumParDefaut = 1024;

struct SegmentCleXi {
  ComparateurCle Comparateur = nullptr;
  int32_t Decalage = 0;   // offset of the field from the start of a record
  int32_t Longueur = 0;   // handed to the comparator unchanged
};

// The record numbers of an index 1..k in index order (opaque; see Xi.cpp), and one of its leaves.
struct ArbreXi;
namespace xi_arbre {
struct FeuilleXi;
}

// The last place a positioning by rank reached in an index: the entry at rank Rang lies at Place in
// Unite (a leaf of the index's tree, or a page for index 0), good while Version is the table's.
struct CurseurXi {
  uint32_t Unite = 0;
  int32_t Place = 0;
  int32_t Rang = 0;
  uint32_t Version = 0;
};

// Per-thread state lives in the program itself (the engine is never in a library loaded by it), so
// in the program's code a read or write is one instruction at an offset of the thread's block fixed
// when the program is linked: no look-up of the block, and no register held for the offset in a
// loop (a walk's steps read and write two of these). Code built for a module the program loads (a
// test's plugin that acts through the program's own functions) reads the offset from the program.
#if defined(__PIC__) && !defined(__PIE__)
#define VELCOR_TLS_PROGRAMME __attribute__((tls_model("initial-exec")))
#else
#define VELCOR_TLS_PROGRAMME __attribute__((tls_model("local-exec")))
#endif

namespace xi_pas {
// Moves at every operation of the engine that may move or drop a walk of any table (an inline step
// of XiSuivant or XiPrecedent, a walk taken or dropped) or change the current table; XiPourChaque's
// own steps leave it. While it holds across a walk's body, the body left every walk and the current
// table as they were (a count come round to the same value within one body, 2^32 operations, would
// not be told apart).
extern thread_local constinit uint32_t Mouvements VELCOR_TLS_PROGRAMME;
}  // namespace xi_pas

// The walk that XiSuivant and XiPrecedent follow inline: the leaf of an index's cursor where the
// last step the engine made left it, whose entries carry their records' addresses. Index is -1
// unless the current record is the entry at Courante in that leaf and nothing but inline steps ran
// since. An inline step moves Courante only (besides the buffer and the statuses): every operation
// of the engine first writes the walk back, the current number and address, the index's cursor and
// the table's cached rank (RangBase + place), and drops it (Lacher); only a step of a walk in an
// index 1..k that the engine makes takes it up again.
struct MarcheXi {
  // The usual steps read these first: Index when the walk's Mode is kPasMasque, or kPasMarques (-1
  // otherwise), the entry of the current record among the leaf's addresses, the leaf's first and
  // last entries.
  int32_t IndexMasque = -1;
  int32_t IndexMarques = -1;
  int32_t Index = -1;
  uint8_t* const* Courante = nullptr;
  uint8_t* const* Premiere = nullptr;     // the leaf's addresses, from its first entry
  uint8_t* const* Derniere = nullptr;
  // kPasMasque: the key, one field of 4 bytes or 1 byte, is told equal by the 4 bytes at Fenetre
  // (within the record) under Masque.
  int32_t Fenetre = 0;
  uint32_t Masque = 0;
  // Records up to kMarge bytes: the bytes a step copies in pieces (PiecesDe).
  int32_t Pieces = 0;
  // The offset of the last byte a step reads from a record (CopierFiche).
  int32_t Fin = 0;
  // How a step tells the status and copies the record (ModeMarcheXi).
  int32_t Mode = 0;
  const uint32_t* Numeros = nullptr;      // the leaf's numbers
  uint64_t Egaux = 0;                     // the leaf's equal-key marks
  int32_t RangBase = 0;                   // rank of the leaf's first entry
  // The leaf after the walk's in the direction Sens it was taken for, as the step onto it reads it:
  // its place in the tree's pool (~0 at the index's end), its head and its records' addresses.
  int32_t Sens = 0;
  uint32_t Voisine = ~uint32_t{0};
  const xi_arbre::FeuilleXi* TeteVoisine = nullptr;
  uint8_t* const* AdressesVoisine = nullptr;
  int32_t NombreVoisine = 0;              // its entries when Avance (0 at the index's end, for steps back)
  // The table is larger than the caches (the walk's leaf last taken): XiPourChaque's steps fetch
  // records ahead of them only then; in a smaller table they are at hand.
  uint8_t Avance = 0;
  // The leaves whose records were last fetched (the walk's and the one ahead), in which index and at
  // which version of the table (~0: none): a walk taken up again at every step fetches them once.
  uint32_t Prelues[2] = {~uint32_t{0}, ~uint32_t{0}};
  uint32_t VersionPrelue = 0;
  int32_t IndexPrelu = -1;

  int32_t Place() const { return static_cast<int32_t>(Courante - Premiere); }
  void Lacher() {
    Index = -1;
    IndexMasque = -1;
    IndexMarques = -1;
    ++xi_pas::Mouvements;
  }
};

// The ways of a walk's inline step. Records of at most xi_pas::kMarge bytes are copied in pieces
// of 16 and 8 bytes (CopierPieces); larger ones through the library's copy.
enum ModeMarcheXi : int32_t {
  kPasMasque = 0,    // records up to kMarge bytes, a key of one field of 4 bytes or 1 byte
  kPasMarques = 1,   // records up to kMarge bytes, an index marking equal keys (IndexXi::Marques):
                     // while the buffer holds the record the step before copied, the entry's mark
                     // tells the status
  kPasMoteur = 2,    // any other: the status through the engine (XiStatutPas)
  kPasMasqueLong = 3 // records over kMarge bytes, a key as for kPasMasque
};

// The comparators of one-segment keys that searches and walks compare inline rather than through
// the comparator's address (the same answers: -1, 0, 1).
enum GenreCleXi : uint8_t { kCleQuelconque = 0, kCleEntier, kCleCardinal, kCleOctet };

struct IndexXi {
  int32_t NombreSegments = 0;
  SegmentCleXi* Segments = nullptr;
  CurseurXi Curseur;
  ArbreXi* Arbre = nullptr;      // nil for index 0, whose order is the numbers' own
  uint8_t Unique = 0;
  uint8_t EnRetard = 0;          // the tree no longer follows the records: rebuilt before use
  uint8_t Genre = 0;             // a one-segment key of a comparator the engine knows (GenreCleXi)
  uint8_t Marques = 0;           // the tree marks each entry whose key equals the one before it
  uint8_t Partiel = 0;           // EnRetard by changed keys alone: the tree is in order but for the
                                 // records it lists (ArbreXi::NumerosChanges)
  uint8_t ChargeEnOrdre = 0;     // the loading's records came in this index's order (XiChargementEnOrdre)
};

struct PageXi {
  int32_t Nombre = 0;              // records in use in the page
  uint8_t* Octets = nullptr;       // page-size bytes
  uint64_t* Occupation = nullptr;  // bit s of word s div 64: slot s holds a record in use
};

struct alignas(16) TableXi {
  int32_t TaillePage = 0;
  int32_t Maximum = -1;            // -1 = unlimited
  int32_t Nombre = 0;              // records in use
  uint32_t NumeroCourant = 0;      // 0 = no current record
  int32_t TailleEnregistrement = 0;
  int32_t EnregistrementsParPage = 0;
  int32_t NombreIndex = 0;         // index 0 included
  int32_t RangCache = 0;
  int32_t IndexRangCache = -1;     // -1 = no rank cached
  uint8_t* Tampon = nullptr;       // the record buffer, right after this header
  uint8_t* AdresseCourante = nullptr;
  IndexXi* Index = nullptr;
  uint32_t PlusHaut = 0;           // highest number in use: the free numbers are those below it
                                   // whose slot is clear
  int32_t NombrePages = 0;
  int32_t Capacite = 0;            // pages x records per page
  PageXi* Pages = nullptr;         // NombrePages pages in use, PagesAllouees allocated
  TPile* Pile = nullptr;           // saved positions (nil until the first is saved)
  int32_t PagesAllouees = 0;       // entries allocated behind Pages (and behind Comptes, plus one)
  int32_t* Comptes = nullptr;      // prefix-count (Fenwick) tree of the pages' counts, from 1
  uint32_t Version = 1;            // moves at every change of records: cursors older than it are stale
  int32_t DecalagePage = -1;       // log2 of the records per page when a power of two, else -1
  uint64_t InverseParPage = 0;     // else 2^64 / the records per page, rounded up (see PlaceEnregistrement)
  uint8_t Chargement = 0;          // XiInserer appends without indexing (XiDebutChargement)
  uint8_t IndexEnRetard = 0;       // some index is EnRetard
  uint8_t VersionEnRetard = 0;     // a key of an index left behind changed (XiModifierDiffere): the
                                   // version moves before it is next read or the index is built
  uint8_t* Reserve = nullptr;      // room of pages 0..PagesReserve - 1 taken at once for a loading
  int32_t PagesReserve = 0;
  int32_t PagesReserveServies = 0; // pages of the room handed out so far (those above untouched)
  MarcheXi Marche;
};

// Per-thread state, set to 0 by InitialiserModuleXi.
extern thread_local constinit int32_t StatutXi VELCOR_TLS_PROGRAMME;
extern thread_local constinit int32_t XiIndexDoublon VELCOR_TLS_PROGRAMME;
extern thread_local constinit TableXi* XiTableCourante VELCOR_TLS_PROGRAMME;

void InitialiserModuleXi();
void FinaliserModuleXi();

// The header of a table given by its buffer address (nil for nil).
inline TableXi* XiEntete(const void* table) {
  if (!table) return nullptr;
  return reinterpret_cast<TableXi*>(const_cast<uint8_t*>(static_cast<const uint8_t*>(table)) - sizeof(TableXi));
}

// Creation and definition, in this order, before the first insertion.
void XiCreerTable(void*& variable, int32_t maximum, int32_t tailleEnregistrement, int32_t nombreIndex);
template <class T>
void XiCreerTable(T*& variable, int32_t maximum, int32_t tailleEnregistrement, int32_t nombreIndex) {
  void* p = nullptr;
  XiCreerTable(p, maximum, tailleEnregistrement, nombreIndex);
  variable = static_cast<T*>(p);
}
void XiDefinirIndex(const void* table, int32_t index, int32_t nombreSegments, bool unique);
void XiDefinirSegment(const void* table, int32_t index, int32_t segment, const void* champ, int32_t longueur,
                      ComparateurCle comparateur);
// One segment of a key, for defining an index in one call: a field of the table's buffer, its length
// and how it compares.
struct SegmentXi {
  const void* Champ;
  int32_t Longueur;
  ComparateurCle Comparateur;
};
// XiDefinirIndex followed by XiDefinirSegment for each segment, numbered from 1 in the order given.
void XiDefinirIndexSegments(const void* table, int32_t index, bool unique, std::initializer_list<SegmentXi> segments);
void XiDetruireTable(const void* table);
void XiCopierTable(const void* source, void*& copie);
template <class T>
void XiCopierTable(const T* source, T*& copie) {
  void* p = copie;
  XiCopierTable(static_cast<const void*>(source), p);
  copie = static_cast<T*>(p);
}

// Moving the current record.
bool XiAllerA(const void* table, uint32_t numero);
bool XiPositionner(const void* table, int32_t index, int32_t rang);
int32_t XiChercher(const void* table, int32_t index);
bool XiPremier(const void* table, int32_t index);
bool XiDernier(const void* table, int32_t index);
inline bool XiSuivant(const void* table, int32_t index);
inline bool XiPrecedent(const void* table, int32_t index);
void XiSauverPosition(const void* table);
bool XiRestaurerPosition(const void* table);

// Queries.
int32_t XiRang(const void* table, int32_t index);
int32_t XiRangDuNumero(const void* table, uint32_t numero, int32_t index);
uint32_t XiNumeroAuRang(const void* table, int32_t rang, int32_t index);
uint32_t XiNumeroCourant(const void* table);
int32_t XiNombre(const void* table);
// A record read in place, for a reader that must leave the cursor, the buffer and the statuses as
// they are: the stored bytes of record n while it is in use (nil otherwise), good until the table's
// next change. XiPlusHautNumero is the highest number in use (0 when empty), the end of a walk of
// the numbers with XiEnregistrement.
inline const void* XiEnregistrement(const void* table, uint32_t numero);
uint32_t XiPlusHautNumero(const void* table);
// Moves at every insertion, deletion and change of a record's key in some index (never at a move of
// the cursor): what a reader drew from the keys stays good while the version is the one it read.
// Inline, a version left behind drawn out of line (xi_pas::TirerVersion).
namespace xi_pas {
uint32_t TirerVersion(TableXi* t);
}  // namespace xi_pas
inline uint32_t XiVersion(const void* table) {
  TableXi* t = XiEntete(table);
  if (t == nullptr) return 0;
  if (t->VersionEnRetard) [[unlikely]]
    return xi_pas::TirerVersion(t);
  return t->Version;
}

// Moves at every change of any table of the process (a record inserted, deleted or rewritten, a
// table made, copied, destroyed or loaded), whatever the change: a result drawn from the records
// stays good while the count is the one read before it was drawn.
uint64_t XiCompteurModifications();

// Changing records; the buffer is the source.
bool XiInserer(const void* table);
// Right after an XiInserer that answered true, the number of the record it inserted (its current
// record, as XiNumeroCourant answers), read inline: an insertion leaves no walk under way, so there
// is nothing to write back first.
inline uint32_t XiNumeroInsere(const void* table) { return XiEntete(table)->NumeroCourant; }
bool XiSupprimer(const void* table);
bool XiModifier(const void* table);

// Filling or rewriting a whole table at once, for the reading and the saving of a base: the indexes
// are put in order once, at the end, from their sorted keys, rather than at every record.
// - XiDebutChargement on an empty table: until the loading ends, XiInserer appends the buffer as the
//   next number and answers true (status 1) without looking at the indexes; a table that is not
//   empty is left as it is. `attendus`, the records about to come when known, lets the table take
//   the room of their pages in one large block (freed with the table). The loading ends at XiFinChargement or at the first operation that
//   needs an index. Then each index is built from the records' sorted keys; when a unique index
//   finds two records with equal keys, the records are inserted again one by one in their order, so
//   that the table holds exactly what inserting them one by one with XiInserer would have kept.
// - XiModifierDiffere: XiModifier (same checks and statuses), except that a non-unique index whose
//   key changes is put back in order only at XiFinChargement or before its next use; a walk of
//   index 0 that rewrites every record thus costs a constant per record.
void XiDebutChargement(const void* table, int32_t attendus = 0);
bool XiModifierDiffere(const void* table);
void XiFinChargement(const void* table);
// Whether the table is being filled (between XiDebutChargement and the loading's end).
bool XiEnChargement(const void* table);

// The record numbers of an index in its order (index 0: ascending), read from the index itself:
// the cursor, the buffer, the position stack and the statuses stay as they are.
void XiNumerosDansOrdre(const void* table, int32_t index, std::vector<uint32_t>& numeros);

// Conversions between record numbers and ranks in an index.
void XiNumerosEnRangs(EnsembleCardinaux& ensemble, const void* table, int32_t index);
void XiRangsEnNumeros(EnsembleCardinaux& ensemble, const void* table, int32_t index);

// Walks: the records of an index are collected first (those the filter accepts), then the action runs
// on each one still in use and still accepted, so actions may insert, change and delete records of the
// table. A non-zero answer of the action stops the walk and is the walk's answer.
using RoutineParcours = uint8_t (*)(void* argument);
struct MethodeParcours {
  uint8_t (*Code)(void* objet, void* argument) = nullptr;
  void* Objet = nullptr;

  uint8_t operator()(void* argument) const { return Code(Objet, argument); }
  explicit operator bool() const { return Code != nullptr; }

  template <auto Membre, class C>
  static MethodeParcours De(C* objet) {
    return {[](void* o, void* a) -> uint8_t { return (static_cast<C*>(o)->*Membre)(a); }, objet};
  }
};
uint8_t XiParcourir(const void* table, int32_t index, RoutineParcours action, void* argumentAction,
                    RoutineParcours filtre, void* argumentFiltre, bool garderPosition);
uint8_t XiParcourirObjet(const void* table, int32_t index, void* argumentAction, MethodeParcours action,
                         MethodeParcours filtre, void* argumentFiltre, bool garderPosition);

// The usual step of a walk, inline at the caller: the current record is the one at the cursor of
// an index 1..k and the next or previous entry lies in the same leaf. Any other step, and any table
// whose cursor cannot vouch for the step, goes through the engine (XiPasHorsFeuille).
namespace xi_pas {

// The step the inline one cannot make: sens 1 for XiSuivant, -1 for XiPrecedent. `enMarche`: a
// step of XiPourChaque from its leaf's end, whose own steps fetch the records ahead of them.
bool XiPasHorsFeuille(const void* table, int32_t index, int32_t sens, bool enMarche = false);
// Status of a step onto `adresse` in an index whose key the engine does not compare inline: through
// the marks of equal keys when the buffer still holds the record left (`precedent`), else through
// the key's comparators.
int32_t XiStatutPas(const TableXi* t, int32_t index, const uint8_t* adresse, const uint8_t* precedent, bool egal);

// The page and slot of index i (record number - 1) among pages of `parPage` records, not a power of
// two, by two multiplications with `inverse` (2^64 / parPage rounded up) rather than a division,
// which costs several times more: the quotient is the high word of inverse * i, the remainder the
// high word of the low word times parPage, exact for every 32-bit i and parPage.
struct PageEtSlotXi {
  uint32_t Page;
  uint32_t Slot;
};
[[gnu::always_inline]] inline PageEtSlotXi DiviserParPage(uint32_t i, uint32_t parPage, uint64_t inverse) {
  const unsigned __int128 produit = static_cast<unsigned __int128>(inverse) * i;
  const auto fraction = static_cast<uint64_t>(produit);
  return {static_cast<uint32_t>(produit >> 64),
          static_cast<uint32_t>((static_cast<unsigned __int128>(fraction) * parPage) >> 64)};
}

// The page and slot of index i among pages of `parPage` records: a shift by `decalage` (log2 of
// parPage) for the usual page of 1024 records, else two multiplications (DiviserParPage). A table's
// fields, or copies of them a search keeps in registers (CleXi).
[[gnu::always_inline]] inline PageEtSlotXi PageEtSlot(uint32_t i, uint32_t parPage, int32_t decalage,
                                                       uint64_t inverse) {
  if (decalage >= 0) [[likely]]
    return {i >> decalage, i & (parPage - 1)};
  return DiviserParPage(i, parPage, inverse);
}

// Record n's (1..capacity) page and slot in it.
struct PlaceEnregistrementXi {
  const PageXi* Page;
  uint32_t Slot;
};
[[gnu::always_inline]] inline PlaceEnregistrementXi PlaceEnregistrement(const TableXi* t, uint32_t n) {
  const PageEtSlotXi e =
      PageEtSlot(n - 1, static_cast<uint32_t>(t->EnregistrementsParPage), t->DecalagePage, t->InverseParPage);
  return {&t->Pages[e.Page], e.Slot};
}
// Whether the slot holds a record, and the address of its bytes.
[[gnu::always_inline]] inline bool EnUsageA(const PlaceEnregistrementXi& e) {
  return ((e.Page->Occupation[e.Slot / 64] >> (e.Slot % 64)) & 1u) != 0;
}
[[gnu::always_inline]] inline uint8_t* AdresseA(const TableXi* t, const PlaceEnregistrementXi& e) {
  return e.Page->Octets + static_cast<std::size_t>(e.Slot) * static_cast<std::size_t>(t->TailleEnregistrement);
}

[[gnu::always_inline]] inline uint8_t* Adresse(const TableXi* t, uint32_t n) {
  return AdresseA(t, PlaceEnregistrement(t, n));
}

}  // namespace xi_pas

// Inline: a base's reading asks the record of every link's resource.
inline const void* XiEnregistrement(const void* table, uint32_t numero) {
  const TableXi* t = XiEntete(table);
  if (t == nullptr || numero == 0 || numero > static_cast<uint32_t>(t->Capacite)) return nullptr;
  // The test of the slot in use and the address in one, the record's page and slot found once.
  const xi_pas::PlaceEnregistrementXi e = xi_pas::PlaceEnregistrement(t, numero);
  return xi_pas::EnUsageA(e) ? xi_pas::AdresseA(t, e) : nullptr;
}

// Asks for the lines of record `numero`, to be read soon (a move onto it, while other work is done
// meanwhile): nothing else is read or changed, and nothing at all for a number beyond the pages.
inline void XiPrelireEnregistrement(const void* table, uint32_t numero) {
  const TableXi* t = XiEntete(table);
  if (t == nullptr || numero == 0 || numero > static_cast<uint32_t>(t->Capacite)) return;
  const auto debut = reinterpret_cast<uintptr_t>(xi_pas::AdresseA(t, xi_pas::PlaceEnregistrement(t, numero)));
  for (uintptr_t ligne = debut & ~uintptr_t{63}; ligne < debut + static_cast<uintptr_t>(t->TailleEnregistrement);
       ligne += 64) {
    const auto* p = reinterpret_cast<const void*>(ligne);
    __builtin_prefetch(p);
    asm volatile("" : : "r"(p));  // a loop that only asks for lines is kept
  }
}

namespace xi_pas {

// Room behind the table's buffer and behind each page's last record, so that a record is copied
// and compared in pieces of 8 and 16 bytes that may end past it (the bytes past its end are never
// read as a record's), and the size up to which records are copied in pieces rather than by the
// library.
inline constexpr int32_t kMarge = 64;

// A record of up to kMarge bytes is copied and compared as its size rounded up to 8 bytes
// (PiecesDe): pieces of 16 bytes from its start, then one of 8 when the rounded size asks for it.
// The pieces never overlap, so that a read of the buffer within one piece takes its bytes from the
// piece's own write, and they read no line of the page that the record does not lie on, but for
// the few bytes of rounding.
constexpr int32_t PiecesDe(int32_t taille) { return (taille + 7) & ~7; }

[[gnu::always_inline]] inline void Piece(uint8_t* vers, const uint8_t* de, int32_t o) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(vers + o), _mm_loadu_si128(reinterpret_cast<const __m128i*>(de + o)));
}

[[gnu::always_inline]] inline void DemiPiece(uint8_t* vers, const uint8_t* de, int32_t o) {
  uint64_t x;
  std::memcpy(&x, de + o, 8);
  std::memcpy(vers + o, &x, 8);
}

// A record of up to kMarge bytes copied in the pieces of `pieces` (PiecesDe).
[[gnu::always_inline]] inline void CopierPieces(uint8_t* vers, const uint8_t* de, int32_t pieces) {
  if (pieces >= 16) Piece(vers, de, 0);
  if (pieces >= 32) Piece(vers, de, 16);
  if (pieces >= 48) Piece(vers, de, 32);
  if (pieces >= 64) Piece(vers, de, 48);
  if (pieces & 8) DemiPiece(vers, de, pieces - 8);
}

[[gnu::always_inline]] inline __m128i PiecesEgales(const uint8_t* a, const uint8_t* b, int32_t o) {
  return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + o)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + o)));
}

// `taille` bytes copied and nothing past them, for the records of a loading: from 8 to 32 bytes in
// two pieces of 8 or 16 bytes that overlap as the size needs, without a call; the others by the
// library's copy.
[[gnu::always_inline]] inline void CopierExactement(uint8_t* vers, const uint8_t* de, std::size_t taille) {
  if (taille >= 16 && taille <= 32) {
    const __m128i debut = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de));
    const __m128i fin = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de + taille - 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(vers), debut);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(vers + taille - 16), fin);
  } else if (taille >= 8 && taille < 16) {
    uint64_t debut, fin;
    std::memcpy(&debut, de, 8);
    std::memcpy(&fin, de + taille - 8, 8);
    std::memcpy(vers, &debut, 8);
    std::memcpy(vers + taille - 8, &fin, 8);
  } else {
    std::memcpy(vers, de, taille);
  }
}

// Whether two records of up to kMarge bytes are the same, read in the pieces CopierPieces writes.
[[gnu::always_inline]] inline bool PiecesIdentiques(const uint8_t* a, const uint8_t* b, int32_t pieces) {
  __m128i e = _mm_set1_epi8(-1);
  if (pieces >= 16) e = PiecesEgales(a, b, 0);
  if (pieces >= 32) e = _mm_and_si128(e, PiecesEgales(a, b, 16));
  if (pieces >= 48) e = _mm_and_si128(e, PiecesEgales(a, b, 32));
  if (pieces >= 64) e = _mm_and_si128(e, PiecesEgales(a, b, 48));
  if (pieces & 8) {
    uint64_t x, y;
    std::memcpy(&x, a + pieces - 8, 8);
    std::memcpy(&y, b + pieces - 8, 8);
    if (x != y) return false;
  }
  return _mm_movemask_epi8(e) == 0xFFFF;
}

// A record copied into the buffer as a step copies it.
[[gnu::always_inline]] inline void CopierFiche(const TableXi* t, uint8_t* tampon, const uint8_t* adresse) {
  if (t->TailleEnregistrement <= kMarge)
    CopierPieces(tampon, adresse, PiecesDe(t->TailleEnregistrement));
  else
    std::memcpy(tampon, adresse, static_cast<std::size_t>(t->TailleEnregistrement));
}

// The status of a step onto `adresse` in kPasMasque and kPasMasqueLong.
[[gnu::always_inline]] inline int32_t StatutFenetre(const MarcheXi& m, const uint8_t* adresse, const uint8_t* tampon) {
  uint32_t x, y;
  std::memcpy(&x, adresse + m.Fenetre, 4);
  std::memcpy(&y, tampon + m.Fenetre, 4);
  return ((x ^ y) & m.Masque) == 0 ? XiTrouve : XiTrouveDifferent;
}

// Entries of an index's leaf (XiArbre.h).
inline constexpr int32_t kFeuilleXi = 64;

// One past an entry of the walk's leaf in a direction, or nil past the leaf's end (compared as
// addresses, never formed outside the leaf).
template <int kSens>
[[gnu::always_inline]] inline uint8_t* const* Voisine(const MarcheXi& m, uint8_t* const* courante) {
  if constexpr (kSens > 0) return courante != m.Derniere ? courante + 1 : nullptr;
  else return courante != m.Premiere ? courante - 1 : nullptr;
}

// How many entries ahead of its step a walk fetches the record it will read then: a record's lines
// come from the caches or memory while the steps before it run.
inline constexpr int32_t kAvancePas = 6;

// Fetches the record kAvancePas entries past `courante` in the walk's direction, or the leaf's last
// one in that direction when fewer are left: its first line and the line of the last byte a step
// reads from it (a record may lie across two lines).
template <int kSens>
[[gnu::always_inline]] inline void PrelireAvant(const MarcheXi& m, uint8_t* const* courante) {
  uint8_t* const* loin;
  if constexpr (kSens > 0) loin = courante + std::min<std::ptrdiff_t>(m.Derniere - courante, kAvancePas);
  else loin = courante - std::min<std::ptrdiff_t>(courante - m.Premiere, kAvancePas);
  const uint8_t* adresse = *loin;
  __builtin_prefetch(adresse);
  __builtin_prefetch(adresse + m.Fin);
}

// How many entries ahead XiPourChaque's steps fetch the record they will read then, in a table
// larger than the caches: further than a step of XiSuivant, whose leaf's records were fetched when
// it was taken, since these run on into the next leaf, which nothing fetched.
inline constexpr int32_t kAvanceMarche = 16;

// Fetches the record kAvanceMarche entries after `courante`, in the next leaf when fewer are left
// in the walk's (nothing past the index's end).
[[gnu::always_inline]] inline void PrelireLoin(const MarcheXi& m, uint8_t* const* courante) {
  const std::ptrdiff_t reste = m.Derniere - courante;
  const uint8_t* adresse;
  if (reste >= kAvanceMarche) [[likely]] {
    adresse = courante[kAvanceMarche];
  } else {
    const std::ptrdiff_t k = kAvanceMarche - 1 - reste;
    if (k >= m.NombreVoisine) return;
    adresse = m.AdressesVoisine[k];
  }
  __builtin_prefetch(adresse);
  __builtin_prefetch(adresse + m.Fin);
}

// The step within the walk's leaf; `tampon` is the table's buffer.
template <int kSens>
[[gnu::always_inline]] inline bool DansLaFeuille(TableXi* t, uint8_t* tampon, int32_t index) {
  MarcheXi& m = t->Marche;
  if (m.IndexMasque == index) [[likely]] {
    uint8_t* const* courante = Voisine<kSens>(m, m.Courante);
    if (courante == nullptr) return false;
    const uint8_t* adresse = *courante;
    m.Courante = courante;
    ++Mouvements;
    PrelireAvant<kSens>(m, courante);
    StatutXi = StatutFenetre(m, adresse, tampon);
    CopierPieces(tampon, adresse, m.Pieces);
    return true;
  }
  const bool marques = m.IndexMarques == index;
  if (!marques && m.Index != index) return false;
  uint8_t* const* ancienne = m.Courante;
  uint8_t* const* courante = Voisine<kSens>(m, ancienne);
  if (courante == nullptr) return false;
  const uint8_t* adresse = *courante;
  const uint8_t* precedent = *ancienne;
  m.Courante = courante;
  ++Mouvements;
  PrelireAvant<kSens>(m, courante);
  // The mark between the two entries: the later one's.
  const uint32_t egal = static_cast<uint32_t>(m.Egaux >> (m.Place() + (kSens == 1 ? 0 : 1))) & 1u;
  if (marques) [[likely]] {
    StatutXi = PiecesIdentiques(tampon, precedent, m.Pieces) ? XiTrouveDifferent - static_cast<int32_t>(egal)
                                                              : XiStatutPas(t, index, adresse, precedent, egal != 0);
    CopierPieces(tampon, adresse, m.Pieces);
    return true;
  }
  StatutXi = m.Mode == kPasMasqueLong ? StatutFenetre(m, adresse, tampon) : XiStatutPas(t, index, adresse, precedent, egal != 0);
  CopierFiche(t, tampon, adresse);
  return true;
}

// A walk's body called: its answer, true for a body that answers nothing.
template <class F>
[[gnu::always_inline]] inline bool Appeler(F& corps) {
  if constexpr (std::is_void_v<decltype(corps())>) {
    corps();
    return true;
  } else {
    return static_cast<bool>(corps());
  }
}

}  // namespace xi_pas

namespace xi_pas {
// The current table is written only when it changes: a walk's steps then store nothing but the
// status, their place and the record.
[[gnu::always_inline]] inline void RendreCouranteInline(TableXi* t) {
  if (XiTableCourante != t) {
    XiTableCourante = t;
    ++Mouvements;
  }
}

// The walk dropped with the rank cached: what follows moves the current record.
inline void ViderCacheRang(TableXi* t) {
  t->Marche.Lacher();
  t->IndexRangCache = -1;
  t->RangCache = 0;
}

// A loading's insertion (XiInserer between XiDebutChargement and the loading's end) of the next
// `nombre` numbers from PlusHaut + 1, whose slots are written and already counted, the last at
// `dernier`: the last becomes the current record.
[[gnu::always_inline]] inline void PoserAjoutes(TableXi* t, uint8_t* dernier, uint32_t nombre) {
  t->PlusHaut += nombre;
  t->NumeroCourant = t->PlusHaut;
  t->AdresseCourante = dernier;
  t->Nombre += static_cast<int32_t>(nombre);
  // The version moves when it is next read (XiVersion, the loading's end): a loading's records are
  // appended behind those before it, so a cursor of index 0 stays good across them (as across
  // XiModifierDiffere), and every other index waits for the loading's end, which draws a version.
  t->VersionEnRetard = 1;
  ViderCacheRang(t);
  XiIndexDoublon = 0;
  StatutXi = XiTrouve;
}

// Slots s..s + nombre - 1 of the table's last page, where a loading's next records lie (its records
// fill 1..PlusHaut, and a table keeps no empty page at its end), marked in use and counted: their
// page's node is the prefix-count tree's last, which alone counts them. The first slot's address.
[[gnu::always_inline]] inline uint8_t* OccuperEnFin(TableXi* t, uint32_t s, uint32_t nombre) {
  PageXi& page = t->Pages[t->NombrePages - 1];
  // A word of the page's map at a time: a run of 64 records sets one or two words.
  for (uint32_t k = s, fin = s + nombre; k < fin;) {
    const uint32_t bit = k % 64, n = std::min<uint32_t>(64 - bit, fin - k);
    page.Occupation[k / 64] |= (n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1) << bit;
    k += n;
  }
  page.Nombre += static_cast<int32_t>(nombre);
  t->Comptes[t->NombrePages] += static_cast<int32_t>(nombre);
  return page.Octets + static_cast<std::size_t>(s) * static_cast<std::size_t>(t->TailleEnregistrement);
}

// The slot of the last page where a loading's next record goes in its common case: no walk under
// way, a record after the first, room left on the last page, no refusal possible yet. -1 for any
// other case. The room after it: `place` records at most (the page's, the table's maximum's).
[[gnu::always_inline]] inline int64_t PlaceEnFin(const TableXi* t, uint32_t& place) {
  const uint32_t plusHaut = t->PlusHaut;  // a loading table holds 1..PlusHaut
  if (!t->Chargement || t->Marche.Index >= 0 || plusHaut == 0 || t->Nombre == t->Maximum ||
      t->Nombre != static_cast<int32_t>(plusHaut) || plusHaut >= static_cast<uint32_t>(t->Capacite))
    return -1;
  const uint32_t avantDerniere = static_cast<uint32_t>(t->NombrePages - 1) * static_cast<uint32_t>(t->EnregistrementsParPage);
  if (plusHaut < avantDerniere) return -1;
  place = static_cast<uint32_t>(t->Capacite) - plusHaut;  // the last page's slots left
  if (t->Maximum >= 0) place = std::min(place, static_cast<uint32_t>(t->Maximum - t->Nombre));
  return plusHaut - avantDerniere;
}

// A loading's insertion in its common case (PlaceEnFin). False, with nothing done, for any other.
[[gnu::always_inline]] inline bool AjouterEnFin(TableXi* t) {
  uint32_t place = 0;
  const int64_t s = PlaceEnFin(t, place);
  if (s < 0) return false;
  uint8_t* adresse = OccuperEnFin(t, static_cast<uint32_t>(s), 1);
  CopierExactement(adresse, t->Tampon, static_cast<std::size_t>(t->TailleEnregistrement));
  PoserAjoutes(t, adresse, 1);
  return true;
}
}  // namespace xi_pas

// XiInserer, its loading's common case inline: for a reader that appends a table's records one
// after the other between XiDebutChargement and XiFinChargement.
inline bool XiInsererEnChargement(const void* table) {
  TableXi* t = XiEntete(table);
  xi_pas::RendreCouranteInline(t);
  return xi_pas::AjouterEnFin(t) || XiInserer(table);
}

// `nombre` records lying one after the other at `enregistrements` (each of the table's record
// size) inserted in their order, as XiInsererEnChargement of each in the buffer would, a refused
// one left out: a reader that gathers its records a few at a time appends each run of them to the
// last page at once. The buffer is left as it was; the last record inserted is current (the status
// that of the last record). Answers how many were inserted.
int32_t XiInsererLotEnChargement(const void* table, const void* enregistrements, int32_t nombre);
// A loading's reader that knows its records came in strictly increasing order of index `index`'s
// key (no two equal) says so before the loading ends: that index is then built from the records'
// numbers as they lie, without its keys being compared (an index that must be built in order
// anyway, the records appended in that order). Said of a table not being loaded, or of a loading
// whose records were not all appended behind each other, it is ignored; said wrongly, the index is
// out of order (checked where assertions are on).
void XiChargementEnOrdre(const void* table, int32_t index);

inline bool XiSuivant(const void* table, int32_t index) {
  TableXi* t = XiEntete(table);
  xi_pas::RendreCouranteInline(t);
  if (t != nullptr && xi_pas::DansLaFeuille<1>(t, static_cast<uint8_t*>(const_cast<void*>(table)), index))
    return true;  // a record is current: status 1 or 2
  return xi_pas::XiPasHorsFeuille(table, index, 1);
}

inline bool XiPrecedent(const void* table, int32_t index) {
  TableXi* t = XiEntete(table);
  xi_pas::RendreCouranteInline(t);
  if (t != nullptr && xi_pas::DansLaFeuille<-1>(t, static_cast<uint8_t*>(const_cast<void*>(table)), index))
    return true;
  return xi_pas::XiPasHorsFeuille(table, index, -1);
}

namespace xi_pas {

// A record of kPieces pieces (PiecesDe) held as a step read it: the step copies it into the buffer
// from here, and the next step tells from it whether the body left the buffer as it was, instead of
// reading the record again.
template <int kPieces>
struct PiecesTenues {
  __m128i P0, P1, P2, P3;
  uint64_t D;

  [[gnu::always_inline]] void Lire(const uint8_t* de) {
    if constexpr (kPieces >= 16) P0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de));
    if constexpr (kPieces >= 32) P1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de + 16));
    if constexpr (kPieces >= 48) P2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de + 32));
    if constexpr (kPieces >= 64) P3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de + 48));
    if constexpr ((kPieces & 8) != 0) std::memcpy(&D, de + kPieces - 8, 8);
  }
  [[gnu::always_inline]] void Ecrire(uint8_t* vers) const {
    if constexpr (kPieces >= 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(vers), P0);
    if constexpr (kPieces >= 32) _mm_storeu_si128(reinterpret_cast<__m128i*>(vers + 16), P1);
    if constexpr (kPieces >= 48) _mm_storeu_si128(reinterpret_cast<__m128i*>(vers + 32), P2);
    if constexpr (kPieces >= 64) _mm_storeu_si128(reinterpret_cast<__m128i*>(vers + 48), P3);
    if constexpr ((kPieces & 8) != 0) std::memcpy(vers + kPieces - 8, &D, 8);
  }
  // Whether `a` holds the same bytes, read in the pieces Ecrire writes.
  [[gnu::always_inline]] bool Identiques(const uint8_t* a) const {
    auto egales = [a](int32_t o, __m128i p) {
      return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + o)), p);
    };
    __m128i e = _mm_set1_epi8(-1);
    if constexpr (kPieces >= 16) e = egales(0, P0);
    if constexpr (kPieces >= 32) e = _mm_and_si128(e, egales(16, P1));
    if constexpr (kPieces >= 48) e = _mm_and_si128(e, egales(32, P2));
    if constexpr (kPieces >= 64) e = _mm_and_si128(e, egales(48, P3));
    if constexpr ((kPieces & 8) != 0) {
      uint64_t x;
      std::memcpy(&x, a + kPieces - 8, 8);
      if (x != D) return false;
    }
    return _mm_movemask_epi8(e) == 0xFFFF;
  }
};

// XiPourChaque's steps through a leaf of a kPasMasque walk from the entry `courante`, the current
// one, for records of kPieces pieces (PiecesDe), while the engine's count of movements holds at
// `mouvements` (Mouvements): the body left the walk, its leaf and the current table alone, so that
// the leaf's end is the one read here and the table stays current. False when the body stopped the
// walk, true at the leaf's end or when the body moved anything.
template <int kPieces, bool kAvance, class F>
[[gnu::always_inline]] inline bool PasMasqueDansLaFeuille(TableXi* t, uint8_t* tampon, F& corps,
                                                          uint8_t* const* courante, uint32_t mouvements) {
  MarcheXi& m = t->Marche;
  uint8_t* const* const derniere = m.Derniere;
  const int32_t fenetre = m.Fenetre;
  const uint32_t masque = m.Masque;
  while (courante != derniere) {
    ++courante;
    const uint8_t* adresse = *courante;
    m.Courante = courante;
    if constexpr (kAvance) PrelireLoin(m, courante);
    uint32_t x, y;
    std::memcpy(&x, adresse + fenetre, 4);
    std::memcpy(&y, tampon + fenetre, 4);
    StatutXi = ((x ^ y) & masque) == 0 ? XiTrouve : XiTrouveDifferent;
    CopierPieces(tampon, adresse, kPieces);
    if (!Appeler(corps)) return false;
    if (Mouvements != mouvements) break;
  }
  return true;
}

// The same for a kPasMarques walk: the entry's mark tells the status while the buffer still holds
// the record left, which the step before holds (the first step reads it from its place). Whether
// it does is read right after the body: nothing else writes the buffer before the next step, and
// after a body that writes no memory the compiler could take for the buffer's, the pieces read
// back are those just written, so that the comparison folds away.
template <int kPieces, bool kAvance, class F>
[[gnu::always_inline]] inline bool PasMarquesDansLaFeuille(TableXi* t, uint8_t* tampon, int32_t index, F& corps,
                                                           uint8_t* const* courante, uint32_t mouvements) {
  MarcheXi& m = t->Marche;
  uint8_t* const* const derniere = m.Derniere;
  // The marks of the entries after the current one, the next one's in bit 0.
  uint64_t marques = (m.Egaux >> (courante - m.Premiere)) >> 1;
  PiecesTenues<kPieces> tenues;
  tenues.Lire(*courante);
  // One step, its status told by the mark while the buffer holds the record left (`intact`): 0 the
  // body stopped the walk, 1 the leaf's end or the body moved anything, 2 go on.
  auto pas = [&](bool intact) __attribute__((always_inline)) -> int {
    ++courante;
    const uint8_t* adresse = *courante;
    m.Courante = courante;
    if constexpr (kAvance) PrelireLoin(m, courante);
    const auto egal = static_cast<int32_t>(marques & 1u);
    marques >>= 1;
    StatutXi = intact ? XiTrouveDifferent - egal : XiStatutPas(t, index, adresse, courante[-1], egal != 0);
    tenues.Lire(adresse);
    tenues.Ecrire(tampon);
    if (!Appeler(corps)) return 0;
    return Mouvements != mouvements || courante == derniere ? 1 : 2;
  };
  if (courante == derniere) return true;
  bool intact = tenues.Identiques(tampon);
  for (;;) {
    int suite = pas(intact);
    if (suite != 2) return suite != 0;
    // The steps after a body that left the buffer as its step wrote it: the test of the buffer
    // folds away after a body that writes no memory the compiler could take for the buffer's, and
    // the loop keeps no flag of it.
    while (tenues.Identiques(tampon)) {
      suite = pas(true);
      if (suite != 2) return suite != 0;
    }
    intact = false;
  }
}

// The steps of either kind of walk for records of kPieces pieces, the size and whether to fetch
// ahead chosen once per leaf: the steps of a table the caches hold carry no code for the fetching.
template <int kPieces, class F>
[[gnu::always_inline]] inline bool PasDansLaFeuille(TableXi* t, uint8_t* tampon, int32_t index, F& corps,
                                                    uint8_t* const* courante, bool marques, uint32_t mouvements) {
  if (t->Marche.Avance)
    return marques ? PasMarquesDansLaFeuille<kPieces, true>(t, tampon, index, corps, courante, mouvements)
                   : PasMasqueDansLaFeuille<kPieces, true>(t, tampon, corps, courante, mouvements);
  return marques ? PasMarquesDansLaFeuille<kPieces, false>(t, tampon, index, corps, courante, mouvements)
                 : PasMasqueDansLaFeuille<kPieces, false>(t, tampon, corps, courante, mouvements);
}

}  // namespace xi_pas

namespace xi_pas {

// The walk of XiPourChaque and XiPourChaqueDepuis: `encore` tells whether a record is current at
// its start.
template <class F>
[[gnu::always_inline]] inline void Marcher(const void* table, int32_t index, bool encore, F& corps) {
  TableXi* t = XiEntete(table);
  auto* tampon = static_cast<uint8_t*>(const_cast<void*>(table));
  // A leaf's end reached with the walk as the steps left it: the step onto the next leaf is taken
  // as the walk's own, without fetching its records, which the steps ahead already ask for.
  bool bout = false;
  for (; encore; encore = bout ? xi_pas::XiPasHorsFeuille(table, index, 1, true) : XiSuivant(table, index)) {
    bout = false;
    const uint32_t mouvements = xi_pas::Mouvements;
    if (!xi_pas::Appeler(corps)) return;
    MarcheXi& m = t->Marche;
    uint8_t* const* courante = m.Courante;
    if (xi_pas::Mouvements != mouvements) continue;  // the step through XiSuivant
    xi_pas::RendreCouranteInline(t);  // a walk from the current record starts with any table current
    const uint32_t depuis = xi_pas::Mouvements;
    if (m.IndexMasque == index || m.IndexMarques == index) {
      const bool marques = m.IndexMasque != index;
      bool suite;
      switch (m.Pieces) {
        case 8: suite = xi_pas::PasDansLaFeuille<8>(t, tampon, index, corps, courante, marques, depuis); break;
        case 16: suite = xi_pas::PasDansLaFeuille<16>(t, tampon, index, corps, courante, marques, depuis); break;
        case 24: suite = xi_pas::PasDansLaFeuille<24>(t, tampon, index, corps, courante, marques, depuis); break;
        case 32: suite = xi_pas::PasDansLaFeuille<32>(t, tampon, index, corps, courante, marques, depuis); break;
        case 40: suite = xi_pas::PasDansLaFeuille<40>(t, tampon, index, corps, courante, marques, depuis); break;
        case 48: suite = xi_pas::PasDansLaFeuille<48>(t, tampon, index, corps, courante, marques, depuis); break;
        case 56: suite = xi_pas::PasDansLaFeuille<56>(t, tampon, index, corps, courante, marques, depuis); break;
        default: suite = xi_pas::PasDansLaFeuille<64>(t, tampon, index, corps, courante, marques, depuis); break;
      }
      if (!suite) return;
      bout = xi_pas::Mouvements == depuis;
      continue;
    }
    // Any other walk: XiSuivant's own steps, until the leaf's end or the walk dropped.
    for (;;) {
      xi_pas::RendreCouranteInline(t);
      if (!xi_pas::DansLaFeuille<1>(t, tampon, index)) break;
      if (!xi_pas::Appeler(corps)) return;
    }
  }
}

}  // namespace xi_pas

// The records of an index 1..k in its order, `corps` called with each one current:
//   for (XiPremier(table, index); StatutXi > 0; XiSuivant(table, index)) corps();
// with the same buffer, statuses, current table, record and cursor at each call and after the walk,
// whatever corps does to the table; a body answering a bool stops the walk at its first false.
// For records up to kMarge bytes in an index whose steps tell the status by the key's window or by
// the marks of equal keys (kPasMasque, kPasMarques), the walk holds its place within a leaf here,
// and what the index alone decides (the key's window, the record's size in pieces, chosen once per
// leaf rather than tested at every step), instead of reading them back from the table at every
// step; a walk by the key's window fetches records ahead only in a table larger than the caches.
// A body that moved or dropped the walk sends the next step through XiSuivant; the walks of other
// indexes step as XiSuivant does.
template <class F>
[[gnu::always_inline]] inline void XiPourChaque(const void* table, int32_t index, F corps) {
  xi_pas::Marcher(table, index, XiPremier(table, index), corps);
}

// The same walk from the current record on (where XiChercher, XiAllerA or a walk left it), as
//   for (bool b = XiNumeroCourant(table) != 0; b; b = XiSuivant(table, index)) if (!corps()) break;
// the body first called with the status the table has; nothing is called without a current record.
template <class F>
[[gnu::always_inline]] inline void XiPourChaqueDepuis(const void* table, int32_t index, F corps) {
  xi_pas::Marcher(table, index, XiNumeroCourant(table) != 0, corps);
}
