/*
 * Keeps the directed relations between resources, each a pair (first, second), and answers who
 * lies above or below a resource. The table pointer serves as both current record and search key,
 * so a seek overwrites it, and code here either saves the position on a stack or seeks back by
 * number. Walks collect record numbers first and visit them afterwards, which lets a routine
 * delete relations on the way. Creating or deleting a relation also updates a computed headcount
 * in the resource table. When EstHorsModeExclusif() is 1, changes are sent as orders to the server
 * instead of being made locally.
 */
#include "data/tables/RelationsRessources.h"

#include <climits>
#include <cstring>
#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeRelationRessources* TableRelationsRessources = nullptr;
uint8_t TamponRelationStockee[kTailleRelationStockee] = {};

namespace {

// Each code serves twice: it opens the local CommandeEnCours, and it is the order sent to the
// server when the base is not held in exclusive mode.
constexpr uint32_t CM_CREER_RELATIONS_RESSOURCES_PAR_DEFAUT = 0x80140000;
constexpr uint32_t CM_CREER_RELATION_RESSOURCES = 0x80140100;
constexpr uint32_t CM_MODIFIER_NOM_RELATIONS_RESSOURCE = 0x80140201;
constexpr uint32_t CM_SUPPRIMER_RELATION_RESSOURCES = 0x80140300;
constexpr uint32_t CM_SUPPRIMER_RELATIONS_ENTRE_LES_RESSOURCES = 0x80140302;
constexpr uint32_t CM_SUPPRIMER_RELATIONS_RESSOURCES_DE_RESSOURCE = 0x80140303;

// Record numbers of the relations table, last saved first restored. The stack is shared by all
// functions here, so each save needs exactly one restore on every path out. While it does not
// exist, saving does nothing and restoring answers false.
std::unique_ptr<TPile> pileRelations;
// Layout registered for the base being read: 0 current, 1 the 8-byte one, 2 the oldest.
int32_t dispositionLueRelationsRessources = 0;

// Fields read after a move describe the record reached; fields written before a seek are the key,
// and spoil the view of the current record until the table is moved again.
TypeRelationRessources* RRelationsRessources() { return TableRelationsRessources; }
// Asked first by functions that need both tables, since a relation's kinds and names come from the
// resource table.
bool ExisteRelations() { return TableRelationsRessources != nullptr && TableRessources != nullptr; }
// 0 stands for no current relation, which is also how a seek past the last record is recognised.
uint32_t CourantR() { return XiNumeroCourant(TableRelationsRessources); }
uint32_t CourantResRelationsRessources() { return XiNumeroCourant(TableRessources); }

// Empties the buffer for a seek: sort keys at their lowest so that a prefix seek lands on the
// first record of the prefix.
void PreparerCleRelationsRessources() {
  // Zero is the lowest value for the unsigned fields, but the two sort keys are compared as signed
  // integers: a line whose CleGroupe is -5 would sort before a key of 0 and be missed by a prefix
  // seek, hence the INT32_MIN below.
  std::memset(RRelationsRessources(), 0, sizeof(TypeRelationRessources));
  RRelationsRessources()->CleGroupe = INT32_MIN;
  RRelationsRessources()->CleMembre = INT32_MIN;
}

// Seek on a key set in the buffer; false when no record lies at or after it.
bool ChercherRelationsRessources(int32_t index) {
  // Only the position is tested, not an exact match. The record reached may belong to another
  // prefix, so callers compare the prefix fields themselves; those needing an exact match read
  // StatutXi instead.
  XiChercher(TableRelationsRessources, index);
  return CourantR() != 0;
}

// Relation numbers of index 1 from a first resource, or of index 2 towards a second one.
std::vector<uint32_t> RelationsDescendantes(uint32_t ressource, int32_t genre) {
  // The numbers come out by kind of the second resource, then by its record number, as index 1
  // sorts them. The caller's position is put back, and the list stays usable while the caller
  // moves the table or changes records.
  std::vector<uint32_t> v;
  SauverPositionRelationsRessources();
  PreparerCleRelationsRessources();
  RRelationsRessources()->GenrePremiere = static_cast<uint8_t>(genre);
  RRelationsRessources()->Premiere = ressource;
  // Index 1 starts with the first resource's kind and number, so the wanted records are contiguous
  // and the first one that differs ends the walk. The kind must be the resource's real one, or
  // nothing is found.
  for (bool b = ChercherRelationsRessources(kIndexRelationDescendante); b && RRelationsRessources()->Premiere == ressource && RRelationsRessources()->GenrePremiere == genre;
       b = XiSuivant(TableRelationsRessources, kIndexRelationDescendante))
    v.push_back(CourantR());
  RestaurerPositionRelationsRessources();
  return v;
}

// Mirror of RelationsDescendantes on index 2: the records lie together by second resource, sorted
// by the kind and then the number of the first. A resource's relation to itself appears in both
// lists.
std::vector<uint32_t> RelationsMontantes(uint32_t ressource, int32_t genre) {
  std::vector<uint32_t> v;
  SauverPositionRelationsRessources();
  PreparerCleRelationsRessources();
  RRelationsRessources()->GenreSeconde = static_cast<uint8_t>(genre);
  RRelationsRessources()->Seconde = ressource;
  for (bool b = ChercherRelationsRessources(kIndexRelationMontante); b && RRelationsRessources()->Seconde == ressource && RRelationsRessources()->GenreSeconde == genre;
       b = XiSuivant(TableRelationsRessources, kIndexRelationMontante))
    v.push_back(CourantR());
  RestaurerPositionRelationsRessources();
  return v;
}

// Visits relation numbers with the relations table on each; `ressourceSur` also positions the
// resource table on the second (2) or first (1) resource, 0 leaves it.
template <class Test>
bool VisiterRelations(const std::vector<uint32_t>& relations, int32_t ressourceSur, RoutineRessource routine,
                      void* donnees, Test test) {
  // The result is the routine's last answer: true when it stopped the walk, false when the list
  // was empty or ran to its end.
  bool resultat = false;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  for (uint32_t n : relations) {
    // A relation deleted by an earlier call of the routine no longer resolves and is skipped. The
    // test runs at this moment, with the relation current, so it sees the record as it now stands.
    if (!XiAllerA(TableRelationsRessources, n) || !test()) continue;
    if (ressourceSur != 0) {
      const uint32_t cible = ressourceSur == 2 ? RRelationsRessources()->Seconde : RRelationsRessources()->Premiere;
      if (!XiAllerA(TableRessources, cible)) continue;
      // The relations table is set again after the resource table has moved, so that the routine
      // starts with both tables in place.
      XiAllerA(TableRelationsRessources, n);
    }
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  return resultat;
}

// Same contract as VisiterRelations, over resource numbers: true from the routine stops the walk,
// and a number that no longer resolves is skipped. A number listed twice is visited twice. Only
// the resource table's position is put back, so a routine that moves the relations table must
// restore it itself.
bool VisiterRessourcesRelationsRessources(const std::vector<uint32_t>& ressources, RoutineRessource routine, void* donnees) {
  bool resultat = false;
  SauverPositionRessources();
  for (uint32_t n : ressources) {
    if (!XiAllerA(TableRessources, n)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionRessources();
  return resultat;
}

// Fits the creation of the defaults to the callback form expected at registration; its answer is
// dropped and 0 is returned in every case.
int32_t DefautsRelationsRelationsRessources() {
  CreerRelationsRessourcesParDefaut();
  return 0;
}

// After a creation order: the new line's visible flag follows the visibility rules.
void ApresOrdreRelation(void*, void*, int32_t ident, uint8_t operation) {
  // The visibility rules live behind a hook in ServicesRessources. Without it the line keeps the
  // Visible value of 1 given by RelationStockeeVersMemoire.
  if (operation != kOperationInsertion || !ServicesRessources.AppliquerVisibiliteRelationCourante) return;
  SauverPositionRelationsRessources();
  // The hook works on the current relation, so the new line is first found by its id; the caller's
  // position is saved around this.
  if (AllerARelationParId(ident)) ServicesRessources.AppliquerVisibiliteRelationCourante();
  RestaurerPositionRelationsRessources();
}

// Writes the resource table's current record back and tells it as modified.
void RecrireRessourceCourante() {
  // The change is told only when the write succeeded, and it names the resource by its id
  // (Numero), not by its record number.
  if (XiModifier(TableRessources))
    NotifierModificationTable(kOperationModification, NumeroTableRessources(), TableRessources->Numero);
}

// The handle of a resource's name, by its record number: the handle last given for that record
// while its name is still the same, else the name's own. A base's relations name each resource
// many times, and this spares a look-up of its name among all the shared strings every time.
std::vector<uint32_t> nomsParRessource;

// The returned handle is what the relations hold and what the name indexes compare. The cache is
// indexed by record number, so a record reused for another resource is caught by the comparison of
// names below.
uint32_t NomPartageRessource(uint32_t numero, const TypeRessource& s) {
  // Growth at least doubles, so reading numbers in rising order does not resize each time: with
  // 100 entries, number 100 gives max(101, 200) = 200, and number 500 gives 501. The reference
  // below must be taken after this, as a resize can move the entries.
  if (numero >= nomsParRessource.size()) nomsParRessource.resize(std::max<std::size_t>(numero + 1, 2 * nomsParRessource.size()), 0);
  uint32_t& poignee = nomsParRessource[numero];
  const uint8_t* nom = ChainePartagee(poignee);
  // Names are short strings with their length in byte 0. Lengths are compared first, so memcmp
  // runs over exactly the characters of both; a renamed resource differs here and gets a new
  // handle.
  if (nom[0] != s.Nom[0] || std::memcmp(nom + 1, s.Nom + 1, s.Nom[0]) != 0) poignee = PartagerChaineCourte(s.Nom);
  return poignee;
}

// Number, kind and name are written together because the relation holds copies of the last two,
// used as index segments. They do not follow the resource by themselves: a rename has to go
// through MettreAJourNomRelationsRessource.
void CopierCoteLu(TypeRelationRessources& r, bool premier, uint32_t numero, const TypeRessource& s, uint32_t nom) {
  if (premier) {
    r.Premiere = numero;
    r.GenrePremiere = s.Genre;
    r.NomPremiere = nom;
  } else {
    r.Seconde = numero;
    r.GenreSeconde = s.Genre;
    r.NomSeconde = nom;
  }
}

// Takes the side from the resource table's current record, which the caller must have positioned
// and found.
void CopierCote(TypeRelationRessources& r, bool premier) {
  const uint32_t numero = CourantResRelationsRessources();
  CopierCoteLu(r, premier, numero, *TableRessources, NomPartageRessource(numero, *TableRessources));
}

// The two kinds treated as parts of a class, whose links are also held outside this table and
// asked through PartiesLiees and ParcourirRessourcesLiees.
bool EstPartieRelationsRessources(int32_t genre) { return genre == kGenreTD || genre == kGenreOption; }

// The resources by id while a base's relations are read. Each relation names its two resources by
// id, and finding them through the id index, moving the resource table there and back, was most of
// the reading of the relations. The ids of a read base are multiples of the stored record's size, so
// a dense table by id / step answers in one read, without moving the resource table; it is made
// again whenever the resource table changed. An id it cannot answer (none, shared by two resources,
// ids too sparse) goes through the index as before.
struct IdentsRessourcesLecture {
  const void* Table = nullptr;
  uint32_t Version = 0;
  // A count of -1 matches no real table, so the first call builds the dense table.
  int32_t Nombre = -1;
  uint32_t Pas = 0;               // 0: no dense table
  uint64_t Inverse = 0;           // 2^64 / Pas rounded up (0 for a step of 1): ids by multiplication
  std::vector<uint32_t> Numeros;  // by id / Pas: the record number, 0 for none
};
IdentsRessourcesLecture identsLectureRelations;

void PreparerIdentsLectureRelations() {
  IdentsRessourcesLecture& c = identsLectureRelations;
  // The dense table is tied to the table's address, version and count. The test also holds after a
  // refused build (Pas 0), so a base whose ids do not suit is not scanned again for each relation
  // read.
  if (c.Table == TableRessources && c.Version == XiVersion(TableRessources) && c.Nombre == XiNombre(TableRessources))
    return;
  c.Table = TableRessources;
  c.Version = XiVersion(TableRessources);
  c.Nombre = XiNombre(TableRessources);
  // Cleared before the scan, so that every early return below leaves the state "no dense table"
  // and lookups go through the index.
  c.Pas = 0;
  c.Numeros.clear();
  const uint32_t haut = XiPlusHautNumero(TableRessources);
  uint32_t pas = 0, plusGrand = 0;
  for (uint32_t n = 1; n <= haut; ++n) {
    const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n));
    if (r == nullptr || r->Numero <= 0) continue;  // an id below 1 is never looked up here
    const auto id = static_cast<uint32_t>(r->Numero);
    // The step is the greatest common divisor of the ids. For 228, 342 and 456 it goes gcd(0, 228)
    // = 228, then 114, then 114; the highest id being 456, the table needs 456 / 114 + 1 = 5
    // places, with place 0 unused.
    pas = std::gcd(pas, id);
    plusGrand = std::max(plusGrand, id);
  }
  // Bounds the memory to about four places per resource plus 64. Ten resources allow a highest
  // quotient of 104: ids that are multiples of 114 up to 1140 give 10 and pass, but replacing the
  // last by 1141 brings the step down to 1, and 1141 is refused. A step of 0 means no usable id
  // was met.
  if (pas == 0 || plusGrand / pas > 4 * static_cast<uint32_t>(c.Nombre) + 64) return;
  c.Numeros.assign(plusGrand / pas + 1, 0);
  for (uint32_t n = 1; n <= haut; ++n) {
    const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n));
    if (r == nullptr || r->Numero <= 0) continue;
    // This call also makes the cache long enough for the number, which CotesLusRelations relies on
    // when it indexes nomsParRessource directly.
    NomPartageRessource(n, *r);  // made good once here: the relations read the handle as it stands
    uint32_t& place = c.Numeros[static_cast<uint32_t>(r->Numero) / pas];
    // The step is still 0 at this point, so one doubled id gives up the dense table for all ids,
    // not just for that one.
    if (place != 0) {  // two resources with one id: the index says which one is found
      c.Numeros.clear();
      return;
    }
    place = n;
  }
  // Set only once the table is complete, as a step other than 0 is what tells
  // RessourceLueRelations that it may be used.
  c.Pas = pas;
  // For a step of 1 the sum wraps round to 0, which the lookup takes as "the id is its own index".
  // For a step of 4 it gives exactly 2^62.
  c.Inverse = ~uint64_t{0} / pas + 1;
}

// The resource of an id read in place, with its record number; nil when the dense table cannot say.
const TypeRessource* RessourceLueRelations(int32_t ident, uint32_t& numero) {
  // PreparerIdentsLectureRelations must have run since the last change of the resource table.
  // `numero` may be set even when nil is returned, so it counts only with a result.
  const IdentsRessourcesLecture& c = identsLectureRelations;
  if (c.Pas == 0 || ident <= 0) return nullptr;
  uint64_t k = static_cast<uint32_t>(ident);
  if (c.Inverse != 0) {
    // The low 64 bits of the product stay below Inverse only for multiples of the step. With a
    // step of 4 (Inverse 2^62), id 12 gives 3 * 2^64, low part 0, and passes; id 13 leaves 2^62
    // and is refused.
    if (c.Inverse * k >= c.Inverse) return nullptr;  // not a multiple of the step
    // The high 64 bits of the full product are the quotient: 12 * 2^62 shifted right by 64 is 3,
    // the place of id 12. The product needs 128 bits, or that half would be lost.
    k = static_cast<uint64_t>((static_cast<unsigned __int128>(c.Inverse) * k) >> 64);
  }
  if (k >= c.Numeros.size() || c.Numeros[k] == 0) return nullptr;
  numero = c.Numeros[k];
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, numero));
  // The id is read again from the record itself, so a place that no longer matches gives nil
  // rather than the wrong resource.
  return r != nullptr && r->Numero == ident ? r : nullptr;
}

// Both sides of a relation being read, from the dense table; false when it cannot say for both.
bool CotesLusRelations(TypeRelationRessources& lue, int32_t a, int32_t b) {
  // Cheap when nothing changed, so it is called for each relation. The second id is sought only if
  // the first was found, and `lue` is written only when both were, so a false answer leaves it as
  // it was.
  PreparerIdentsLectureRelations();
  uint32_t na = 0, nb = 0;
  const TypeRessource* ra = RessourceLueRelations(a, na);
  const TypeRessource* rb = ra != nullptr ? RessourceLueRelations(b, nb) : nullptr;
  if (rb == nullptr) return false;
  // The cached handles are read without another check of the names: each number in the dense table
  // went through NomPartageRessource while it was built.
  CopierCoteLu(lue, true, na, *ra, nomsParRessource[na]);
  CopierCoteLu(lue, false, nb, *rb, nomsParRessource[nb]);
  return true;
}

}  // namespace

// The pointer is cleared after the table is destroyed, so a second call does nothing and
// ExisteRelations answers false.
void LibererTableRelationsRessources() {
  if (TableRelationsRessources == nullptr) return;
  XiDetruireTable(TableRelationsRessources);
  TableRelationsRessources = nullptr;
}

// An existing table is released first, with all its records, so this also serves to start again
// from an empty one.
void CreerTableRelationsRessources() {
  LibererTableRelationsRessources();
  XiCreerTable(TableRelationsRessources, 0, static_cast<int32_t>(sizeof(TypeRelationRessources)),
               kNombreIndexRelations);
  TypeRelationRessources* r = TableRelationsRessources;
  auto index = [&](int32_t i, bool unique, std::initializer_list<SegmentXi> segments) {
    XiDefinirIndexSegments(r, i, unique, segments);
  };
  // The segments are addresses of fields inside the table's own record buffer. They exist only
  // once XiCreerTable has set the pointer, and the sizes and comparers must follow the types of
  // the fields.
  const SegmentXi genre1{&r->GenrePremiere, 1, ComparerOctet}, res1{&r->Premiere, 4, ComparerCardinal},
      genre2{&r->GenreSeconde, 1, ComparerOctet}, res2{&r->Seconde, 4, ComparerCardinal},
      visible{&r->Visible, 1, ComparerOctet}, extraite{&r->Extraite, 1, ComparerOctet},
      groupe{&r->CleGroupe, 4, ComparerEntier}, membre{&r->CleMembre, 4, ComparerEntier},
      nom1{&r->NomPremiere, 4, ComparerChainePartagee}, nom2{&r->NomSeconde, 4, ComparerChainePartagee},
      ident{&r->Ident, 4, ComparerEntier};
  // The only unique index: one record per ordered pair, which is how a duplicate is refused on
  // insertion. (A, B) and (B, A) are different keys and can both be held.
  index(kIndexRelationDescendante, true, {genre1, res1, genre2, res2});
  // With the first resource's kind placed right after the second resource, one seek tells whether
  // a resource has a parent of a given kind, as EstComposanteDUnGroupe does.
  index(kIndexRelationMontante, false, {genre2, res2, genre1, res1});
  // Flags lead, then the kind, then the display order. The visible and extracted lines of a kind
  // are thus contiguous, and the n-th one is reached by rank without reading the others.
  index(kIndexRelationVisibleExtraite, false, {visible, extraite, genre1, groupe, membre, nom1, genre2, nom2});
  index(kIndexRelationNoms, false, {genre1, nom1, genre2, nom2});
  index(kIndexRelationIdent, false, {ident});
  index(kIndexRelationAffichage, false, {genre1, groupe, membre, nom1, genre2, nom2});
  index(kIndexRelationGenres, false, {genre1, genre2, visible, extraite});
  // Serves the relations whose two sides share one kind, ranked by sort keys alone; with both
  // kinds leading, those lines are contiguous. The last index below is the same with Visible in
  // front.
  index(kIndexRelationMemeGenre, false, {genre1, genre2, groupe, membre});
  index(kIndexRelationVisible, false, {visible, genre1, groupe, membre, nom1, genre2, nom2});
  index(kIndexRelationVisibleMemeGenre, false, {visible, genre1, genre2, groupe, membre});
}

// Returning false refuses the record, and the memory record is then left untouched. Only the two
// ids, and Reserve in the current layout, come from storage; kinds and names are taken from the
// resources, which must therefore be loaded first.
bool RelationStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion needs no conversion, and its resources may no longer resolve, so it is accepted
  // before anything is read.
  if (operation == kOperationSuppression) return true;
  if (TableRessources == nullptr) return false;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* r = static_cast<TypeRelationRessources*>(table);
  int32_t a = 0, b = 0;
  std::memcpy(&a, o, 4);
  std::memcpy(&b, o + 4, 4);
  // Kept aside because the whole memory record is overwritten below; a modification must not
  // change what the display has set on the line.
  const uint8_t extraite = r->Extraite, visible = r->Visible;
  TypeRelationRessources lue{};
  // The dense table is used only while the table is loading, when many relations are read in a
  // row; a single order goes straight to the id index.
  bool present = XiEnChargement(r) && CotesLusRelations(lue, a, b);
  if (!present) {
    lue = TypeRelationRessources{};
    // PositionnerRessource moves the resource table, so the position is saved and restored around
    // the pair of lookups, whichever of them fails.
    SauverPositionRessources();
    if (PositionnerRessource(a)) {
      CopierCote(lue, true);
      if (PositionnerRessource(b)) {
        CopierCote(lue, false);
        present = true;
      }
    }
    RestaurerPositionRessources();
  }
  if (!present) return false;
  lue.Ident = ident;
  // A new line starts visible and not extracted; a modified one keeps its two flags.
  lue.Extraite = operation == kOperationInsertion ? 0 : extraite;
  lue.Visible = operation == kOperationInsertion ? 1 : visible;
  // Reserve sits at offset 8, which lies past the end of the 8-byte layout, so it is read from the
  // current layout only and is 0 otherwise.
  lue.Reserve = dispositionLueRelationsRessources == 0 ? o[8] : 0;
  *r = lue;
  return true;
}

// Record numbers are turned back into ids: first at offset 0, second at offset 4, Reserve at
// offset 8. Flags, kinds, names and sort keys are not stored.
bool RelationMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationRessources*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Cleared first, so that any byte not written below goes out as 0 and not as what the buffer
  // held before.
  std::memset(o, 0, kTailleRelationStockee);
  const int32_t a = NumeroRessource(r->Premiere), b = NumeroRessource(r->Seconde);
  std::memcpy(o, &a, 4);
  std::memcpy(o + 4, &b, 4);
  o[8] = r->Reserve;
  // The id received is also put in the memory record, where the id index and later orders look for
  // it.
  r->Ident = ident;
  return true;
}

void InscrireTableRelationsRessources() {
  bool ancienne = false;
  // `ancienne` is filled by this call, so it must come before the two choices below that depend on
  // it.
  const int32_t taille = TailleStockeePourVersion(kEmplacementRelationsRessources, VersionBase, ancienne);
  // The choice steers RelationStockeeVersMemoire, so registration has to happen before the records
  // are read. A current base gives 0 whatever the size; an old one gives 1 for 8-byte records and
  // 2 for another size.
  dispositionLueRelationsRessources = !ancienne ? 0 : (taille == 8 ? 1 : 2);
  // The table is passed by the address of its pointer. With an old layout the hook run after
  // orders is left out, so lines read that way do not go through ApresOrdreRelation.
  NumerosTables[kEmplacementRelationsRessources] = EnregistrerTablePersistante(
      TamponRelationStockee, reinterpret_cast<void**>(&TableRelationsRessources), taille,
      kExtensionRelationsRessources, RelationStockeeVersMemoire, RelationMemoireVersStockee, DefautsRelationsRelationsRessources, 0,
      nullptr, ancienne ? nullptr : ApresOrdreRelation, nullptr, nullptr, nullptr, AllerARelationParId, 0);
}

int32_t NumeroTableRelationsRessources() { return NumerosTables[kEmplacementRelationsRessources]; }

// Only the record number is pushed, carried in the pointer value. Fields changed in the buffer and
// not yet written are not kept.
void SauverPositionRelationsRessources() {
  if (TableRelationsRessources == nullptr || !pileRelations) return;
  pileRelations->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantR())));
}

// One entry is taken off even if the move to it then fails, for instance when the record was
// deleted meanwhile; the answer tells whether the record was reached.
bool RestaurerPositionRelationsRessources() {
  if (TableRelationsRessources == nullptr || !pileRelations || !pileRelations->NonVide()) return false;
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelations->Depiler()));
  return XiAllerA(TableRelationsRessources, numero);
}

// Creates nothing locally: in exclusive mode it only answers true, otherwise the answer tells
// whether the order went through.
bool CreerRelationsRessourcesParDefaut() {
  CommandeEnCours commande(CM_CREER_RELATIONS_RESSOURCES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_RELATIONS_RESSOURCES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return true;
}

// Both parameters are record numbers of the resource table. On success the new relation is the
// current one, and the resource table is back where it was.
bool CreerRelationRessources(uint32_t premiere, uint32_t seconde) {
  if (!ExisteRelations()) return false;
  CommandeEnCours commande(CM_CREER_RELATION_RESSOURCES);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleRelationStockee] = {};
    // Record numbers are turned into ids before they are sent, in the places they have in a stored
    // relation; Reserve goes out as 0.
    const int32_t a = NumeroRessource(premiere), b = NumeroRessource(seconde);
    std::memcpy(payload, &a, 4);
    std::memcpy(payload + 4, &b, 4);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATION_RESSOURCES, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    // The server replies with the new relation's id. The answer is true only if that id is then
    // found in the local table.
    return AllerARelationParId(ident);
  }
  std::memset(RRelationsRessources(), 0, sizeof(TypeRelationRessources));
  RRelationsRessources()->Visible = 1;
  SauverPositionRessources();
  bool cree = false;
  // EstPartieDeDivision looks at the current resource, so it has to follow the move. A part of a
  // division is refused as first resource, except in its relation to itself.
  if (XiAllerA(TableRessources, premiere) && !(EstPartieDeDivision() && seconde != premiere)) {
    CopierCote(*RRelationsRessources(), true);
    if (XiAllerA(TableRessources, seconde)) {
      CopierCote(*RRelationsRessources(), false);
      TypeRelationRessources* r = RRelationsRessources();
      // Only a relation to itself starts extracted, and not for a part: (7, 7) for a class gives
      // 1, while (7, 9), or (7, 7) for a kGenreTD resource, gives 0.
      r->Extraite = premiere == seconde && !EstPartieRelationsRessources(r->GenrePremiere) ? 1 : 0;
      // A room placed under another room starts hidden, while the room's own line (S, S) is
      // visible, as are the relations of other kinds.
      r->Visible = r->GenrePremiere == kGenreSalle && premiere != seconde ? 0 : 1;
      // A pair already held is refused by the unique index; then no headcount is touched and
      // nothing is notified.
      cree = XiInserer(TableRelationsRessources) && StatutXi == XiTrouve;
      if (cree) {
        // Kept because the headcount work below may move the relations table; the new line is made
        // current again from this number.
        const uint32_t relation = CourantR();
        // Headcounts: a group counts its components; anything else counts its students.
        if (r->GenrePremiere == kGenreGroupe) {
          // The resource table is still on the second resource here, so this is the component's
          // headcount. It must be read before the move to the group: a group at 28 receiving a
          // component of 25 becomes 53.
          const int32_t effectif = EffectifRessource();
          if (XiAllerA(TableRessources, premiere)) {
            TableRessources->EffectifCalcule += effectif;
            RecrireRessourceCourante();
          }
        } else {
          // The second resource is still current and its count is computed afresh, not adjusted,
          // so repeating the operation does not add up.
          TableRessources->EffectifCalcule = NombreElevesDeRessource(seconde);
          RecrireRessourceCourante();
        }
        XiAllerA(TableRelationsRessources, relation);
        NotifierModificationTable(kOperationInsertion, NumeroTableRelationsRessources(), 0);
        MarquerBaseModifiee();
      }
    }
  }
  RestaurerPositionRessources();
  return cree;
}

// To be called after the resource's name has changed, with that resource current. It brings the
// name copies held by its relations up to date.
bool MettreAJourNomRelationsRessource() {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0) return false;
  CommandeEnCours commande(CM_MODIFIER_NOM_RELATIONS_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_NOM_RELATIONS_RESSOURCE, TableRessources->Numero, 0, nullptr, false,
                                  nullptr, 0) != 0;
  const uint32_t ressource = CourantResRelationsRessources();
  // A copy, so that its kind and name stay available whatever the tables do afterwards.
  const TypeRessource source = *TableRessources;
  const uint32_t nom = NomPartageRessource(ressource, source);
  std::vector<uint32_t> relations = RelationsDescendantes(ressource, source.Genre);
  const std::vector<uint32_t> montantes = RelationsMontantes(ressource, source.Genre);
  // The relation to itself is in both lists and is written twice, with the same values the second
  // time.
  relations.insert(relations.end(), montantes.begin(), montantes.end());
  SauverPositionRelationsRessources();
  for (uint32_t n : relations) {
    if (!XiAllerA(TableRelationsRessources, n)) continue;
    // Both tests are needed, not one or the other: in a relation to itself the two names change
    // together. The names are index segments, so the record must go through XiModifier for the
    // line to move to its new place in the display order.
    if (RRelationsRessources()->Premiere == ressource) RRelationsRessources()->NomPremiere = nom;
    if (RRelationsRessources()->Seconde == ressource) RRelationsRessources()->NomSeconde = nom;
    if (XiModifier(TableRelationsRessources))
      NotifierModificationTable(kOperationModification, NumeroTableRelationsRessources(), RRelationsRessources()->Ident);
  }
  RestaurerPositionRelationsRessources();
  return true;
}

// Deletes the current relation. The answer is false on every path, so it says nothing about
// success.
bool SupprimerRelationRessources() {
  if (!ExisteRelations() || CourantR() == 0) return false;
  CommandeEnCours commande(CM_SUPPRIMER_RELATION_RESSOURCES);
  // Here the order is only sent: the local record and the headcounts are not touched by this call.
  if (EstHorsModeExclusif() == 1) {
    EnvoyerCommandeServeur(CM_SUPPRIMER_RELATION_RESSOURCES, RRelationsRessources()->Ident, 0, nullptr, false, nullptr, 0);
    return false;
  }
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  // First resource and kind are read before the calls below, which may move the relations table.
  const uint32_t premiere = RRelationsRessources()->Premiere;
  const bool groupe = RRelationsRessources()->GenrePremiere == kGenreGroupe;
  if (XiAllerA(TableRessources, RRelationsRessources()->Seconde)) {
    if (groupe) {
      // Undoes what the creation added, reading the component's headcount as it is now, which may
      // differ from then.
      const int32_t n = EffectifRessource();
      if (XiAllerA(TableRessources, premiere)) {
        const int32_t avant = TableRessources->EffectifCalcule;
        // Held at 0: 28 less 25 leaves 3, but 20 less 25 gives 0, not a negative headcount.
        TableRessources->EffectifCalcule = n < avant ? avant - n : 0;
        RecrireRessourceCourante();
      }
    } else {
      TableRessources->EffectifCalcule = NombreElevesDeRessource(CourantResRelationsRessources());
      RecrireRessourceCourante();
    }
  }
  // This has to come before the deletion, since XiSupprimer acts on the current record and the
  // headcount work may have moved it.
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  // Told before the deletion, while the record's id can still be read from the buffer.
  NotifierModificationTable(kOperationSuppression, NumeroTableRelationsRessources(), RRelationsRessources()->Ident);
  XiSupprimer(TableRelationsRessources);
  MarquerBaseModifiee();
  return false;
}

// Deletes the pair in both directions. Locally the answer tells whether at least one was held; the
// relations table is left wherever the searches and deletions put it.
bool SupprimerRelationsEntreRessources(uint32_t a, uint32_t b) {
  if (!ExisteRelations()) return false;
  CommandeEnCours commande(CM_SUPPRIMER_RELATIONS_ENTRE_LES_RESSOURCES);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[12] = {};
    const int32_t ia = NumeroRessource(a), ib = NumeroRessource(b);
    std::memcpy(payload, &ia, 4);
    std::memcpy(payload + 4, &ib, 4);
    EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONS_ENTRE_LES_RESSOURCES, 0, sizeof payload, payload, false, nullptr, 0);
    // True means only that the order was issued; whether a relation existed is not known here.
    return true;
  }
  bool trouve = false;
  if (ChercherRelationRessources(a, b)) {
    trouve = true;
    SupprimerRelationRessources();
  }
  // When a and b are the same resource, the first pass has already removed the single record and
  // this search finds nothing.
  if (ChercherRelationRessources(b, a)) {
    trouve = true;
    SupprimerRelationRessources();
  }
  return trouve;
}

// The answer is true only when an order was sent and accepted; a local deletion answers false even
// when relations were removed. With garderClasses, relations to a class are kept, and those of a
// class are all kept.
bool SupprimerRelationsDeRessource(uint32_t ressource, bool garderClasses) {
  if (!ExisteRelations()) return false;
  SauverPositionRessources();
  const bool present = XiAllerA(TableRessources, ressource);
  bool envoye = false;
  if (present) {
    CommandeEnCours commande(CM_SUPPRIMER_RELATIONS_RESSOURCES_DE_RESSOURCE);
    if (EstHorsModeExclusif() == 1) {
      const uint8_t drapeau = garderClasses ? 1 : 0;
      envoye = EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONS_RESSOURCES_DE_RESSOURCE, TableRessources->Numero, 1,
                                      &drapeau, false, nullptr, 0) != 0;
    } else {
      // The walk starts from the current resource, hence the move above. It has collected its
      // relations beforehand, so each can be deleted as it is visited; the false returned keeps
      // the walk going.
      ParcourirRelationsDeLaRessource([](void*) { SupprimerRelationRessources(); return false; }, nullptr,
                                      garderClasses);
    }
  }
  RestaurerPositionRessources();
  return envoye;
}

// Starts from the current resource and deletes the relations of each kGenreTD resource below it.
// The flag travels as a pointer to the parameter, which outlives the walk.
void SupprimerRelationsDesPartiesDeLaClasse(bool garderClasses) {
  ParcourirRelationsDuGenre(kGenreTD, 0, [](void* d) {
    SupprimerRelationsDeRessource(CourantResRelationsRessources(), *static_cast<bool*>(d));
    return false;
  }, &garderClasses);
}

// On success the relation is left current. On failure the former record is made current again,
// which also reloads the buffer whose Ident was overwritten for the seek.
bool AllerARelationParId(int32_t ident) {
  if (TableRelationsRessources == nullptr) return false;
  const uint32_t courant = CourantR();
  RRelationsRessources()->Ident = ident;
  XiChercher(TableRelationsRessources, kIndexRelationIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsRessources, courant);
  return false;
}

bool ChercherRelationRessources(uint32_t premiere, uint32_t seconde) {
  if (!ExisteRelations()) return false;
  // The kinds lead the index, so they must be known to form the key; a resource whose kind is
  // answered as negative ends the search before the table has moved.
  const int32_t g1 = GenreDeLaRessource(premiere), g2 = GenreDeLaRessource(seconde);
  if (g1 < 0 || g2 < 0) return false;
  const uint32_t courant = CourantR();
  PreparerCleRelationsRessources();
  RRelationsRessources()->GenrePremiere = static_cast<uint8_t>(g1);
  RRelationsRessources()->Premiere = premiere;
  RRelationsRessources()->GenreSeconde = static_cast<uint8_t>(g2);
  RRelationsRessources()->Seconde = seconde;
  // All four segments are filled, so the match must be exact. On success the relation stays
  // current; otherwise the former one is taken back.
  XiChercher(TableRelationsRessources, kIndexRelationDescendante);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsRessources, courant);
  return false;
}

bool ChercherRelationPropre(uint32_t ressource) { return ChercherRelationRessources(ressource, ressource); }

// A negative kind means "look it up", which spares the lookup for callers that already know it.
// The search is exact, on index 2, and leaves the relation current when found.
bool ChercherRelationGroupe(uint32_t composante, int32_t genre, uint32_t groupe) {
  if (!ExisteRelations()) return false;
  if (genre < 0) genre = GenreDeLaRessource(composante);
  if (genre < 0) return false;
  const uint32_t courant = CourantR();
  PreparerCleRelationsRessources();
  RRelationsRessources()->GenreSeconde = static_cast<uint8_t>(genre);
  RRelationsRessources()->Seconde = composante;
  RRelationsRessources()->GenrePremiere = kGenreGroupe;
  RRelationsRessources()->Premiere = groupe;
  XiChercher(TableRelationsRessources, kIndexRelationMontante);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsRessources, courant);
  return false;
}

// Of the two tables only the resource table ends up moved, on the relation's second resource; the
// relations table is put back in every case.
bool AllerARelationEtRessource(uint32_t relation) {
  if (!ExisteRelations()) return false;
  SauverPositionRelationsRessources();
  const bool trouve = XiAllerA(TableRelationsRessources, relation) && XiAllerA(TableRessources, RRelationsRessources()->Seconde);
  RestaurerPositionRelationsRessources();
  return trouve;
}

namespace {

// Rank, in an index, of the first line of a prefix set by `preparer`; 0 when none lies at or after it.
template <class Preparer>
int32_t RangPremier(int32_t index, Preparer preparer) {
  // Moves the relations table, so callers note the current record beforehand. `preparer` runs
  // after the buffer is emptied, as it sets only the leading fields of the index.
  PreparerCleRelationsRessources();
  preparer(*RRelationsRessources());
  if (!ChercherRelationsRessources(index)) return 0;
  return XiRang(TableRelationsRessources, index);
}

}  // namespace

// The mode picks the lines counted: 0 all those of the kind, 1 the visible ones, 2 the visible and
// extracted ones. `rang` starts at 1. On failure the former relation is taken back.
bool AllerARelationDeRang(int32_t genre, int32_t mode, int32_t rang) {
  if (TableRelationsRessources == nullptr || rang < 1) return false;
  const auto g = static_cast<uint8_t>(genre);
  int32_t index = 0, premier = 0;
  const uint32_t courant = CourantR();
  switch (mode) {
    case 0:
      index = kIndexRelationAffichage;
      premier = RangPremier(index, [&](TypeRelationRessources& r) { r.GenrePremiere = g; });
      break;
    case 1:
      index = kIndexRelationVisible;
      premier = RangPremier(index, [&](TypeRelationRessources& r) { r.Visible = 1; r.GenrePremiere = g; });
      break;
    case 2:
      index = kIndexRelationVisibleExtraite;
      premier = RangPremier(index, [&](TypeRelationRessources& r) {
        r.Visible = 1;
        r.Extraite = 1;
        r.GenrePremiere = g;
      });
      break;
    default:
      return false;
  }
  // Lines of a prefix have consecutive ranks: with the first at rank 41, `rang` 3 is the line of
  // rank 43.
  if (premier != 0 && XiPositionner(TableRelationsRessources, index, premier + rang - 1)) return true;
  XiAllerA(TableRelationsRessources, courant);
  return false;
}

// Same method as AllerARelationDeRang, restricted to relations whose two resources are both of the
// kind; other modes than 0 and 1 are refused.
bool AllerARelationMemeGenreDeRang(int32_t genre, int32_t mode, int32_t rang) {
  if (TableRelationsRessources == nullptr || rang < 1) return false;
  const auto g = static_cast<uint8_t>(genre);
  int32_t index = 0, premier = 0;
  const uint32_t courant = CourantR();
  if (mode == 0) {
    index = kIndexRelationMemeGenre;
    premier = RangPremier(index, [&](TypeRelationRessources& r) { r.GenrePremiere = g; r.GenreSeconde = g; });
  } else if (mode == 1) {
    index = kIndexRelationVisibleMemeGenre;
    premier = RangPremier(index, [&](TypeRelationRessources& r) {
      r.Visible = 1;
      r.GenrePremiere = g;
      r.GenreSeconde = g;
    });
  } else {
    return false;
  }
  if (premier != 0 && XiPositionner(TableRelationsRessources, index, premier + rang - 1)) return true;
  XiAllerA(TableRelationsRessources, courant);
  return false;
}

// Gives the place of the current relation among the visible lines of the kind with the same
// Extraite flag, counting itself, not a total. With the first line at rank 41 and the current one
// at rank 45, the answer is 5.
int32_t NombreRelationsDuGenre(int32_t genre) {
  if (TableRelationsRessources == nullptr || CourantR() == 0) return 0;
  const uint32_t courant = CourantR();
  // Read before RangPremier, which overwrites the buffer with its key.
  const bool extraite = RRelationsRessources()->Extraite != 0;
  const int32_t rangCourant = XiRangDuNumero(TableRelationsRessources, courant, kIndexRelationVisibleExtraite);
  const int32_t premier = RangPremier(kIndexRelationVisibleExtraite, [&](TypeRelationRessources& r) {
    r.Visible = 1;
    r.Extraite = extraite ? 1 : 0;
    r.GenrePremiere = static_cast<uint8_t>(genre);
  });
  XiAllerA(TableRelationsRessources, courant);
  // 0 when the current line sorts before the first of the kind, as one of a lower kind does.
  if (premier == 0 || rangCourant < premier) return 0;
  return rangCourant - premier + 1;
}

// A class answers itself, a part of a division the class of its partition, anything else 0. The
// partitions table is moved for this and put back.
uint32_t ClasseDeLaRessource() {
  if (TableRessources == nullptr || CourantResRelationsRessources() == 0) return 0;
  if (TableRessources->Genre == kGenreClasse) return CourantResRelationsRessources();
  if (!EstPartieDeDivision()) return 0;
  SauverPositionPartitions();
  const uint32_t classe =
      AllerAPartition(static_cast<int32_t>(TableRessources->NumeroPartition)) ? TablePartitions->Classe : 0;
  RestaurerPositionPartitions();
  return classe;
}

uint32_t ClasseDeLaRessourceDe(uint32_t ressource) {
  if (TableRessources == nullptr) return 0;
  SauverPositionRessources();
  const uint32_t classe = XiAllerA(TableRessources, ressource) ? ClasseDeLaRessource() : 0;
  RestaurerPositionRessources();
  return classe;
}

// Looks upwards for a relation whose first resource is another room; the room's own line (S, S) is
// passed over. The first match in index order, the lowest record number, is answered, and 0 when
// the room is in no group.
uint32_t GroupeDeSallesCourant() {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0 || TableRessources->Genre != kGenreSalle) return 0;
  const uint32_t salle = CourantResRelationsRessources();
  for (uint32_t n : RelationsMontantes(salle, kGenreSalle)) {
    // Each record is read into locals between a save and a restore, so that the return inside the
    // loop leaves the position stack balanced.
    SauverPositionRelationsRessources();
    const bool lue = XiAllerA(TableRelationsRessources, n);
    const uint32_t premiere = lue ? RRelationsRessources()->Premiere : 0;
    const uint8_t genre = lue ? RRelationsRessources()->GenrePremiere : 0;
    RestaurerPositionRelationsRessources();
    if (genre == kGenreSalle && premiere != salle) return premiere;
  }
  return 0;
}

uint32_t GroupeDeSallesDe(uint32_t salle) {
  if (TableRessources == nullptr) return 0;
  SauverPositionRessources();
  const uint32_t groupe = XiAllerA(TableRessources, salle) ? GroupeDeSallesCourant() : 0;
  RestaurerPositionRessources();
  return groupe;
}

// The resource that stands for the current one: the class for a part, the group for a room that
// has one, otherwise the resource itself. A part whose partition is not found gives 0, which
// callers must test.
uint32_t RessourceDeRattachement() {
  if (TableRessources == nullptr || CourantResRelationsRessources() == 0) return 0;
  if (EstPartieDeDivision()) return ClasseDeLaRessource();
  if (TableRessources->Genre == kGenreSalle) {
    const uint32_t groupe = GroupeDeSallesCourant();
    if (groupe != 0) return groupe;
  }
  return CourantResRelationsRessources();
}

// Does the same for any resource number, and puts the resource table back.
uint32_t RessourceDeRattachementDe(uint32_t ressource) {
  if (TableRessources == nullptr) return 0;
  SauverPositionRessources();
  const uint32_t r = XiAllerA(TableRessources, ressource) ? RessourceDeRattachement() : 0;
  RestaurerPositionRessources();
  return r;
}

bool AllerARessourceDeRattachement() {
  const uint32_t r = RessourceDeRattachement();
  return r != 0 && XiAllerA(TableRessources, r);
}

// Moves the resource table only if an attachment exists and is reached; otherwise the former
// resource is current again.
bool AllerARessourceDeRattachementDe(uint32_t ressource) {
  const uint32_t r = RessourceDeRattachementDe(ressource);
  if (r == 0) return false;
  const uint32_t courant = CourantResRelationsRessources();
  if (XiAllerA(TableRessources, r)) return true;
  XiAllerA(TableRessources, courant);
  return false;
}

// The relation is sought in both directions, so the order of the arguments does not matter there.
// Failing that, two parts can still be linked outside this table, which PartiesLiees answers.
bool RessourcesLiees(uint32_t a, uint32_t b) {
  if (!ExisteRelations()) return false;
  SauverPositionRelationsRessources();
  const bool liees = ChercherRelationRessources(a, b) || ChercherRelationRessources(b, a);
  RestaurerPositionRelationsRessources();
  if (liees) return true;
  const int32_t ga = GenreDeLaRessource(a), gb = GenreDeLaRessource(b);
  return EstPartieRelationsRessources(ga) && EstPartieRelationsRessources(gb) && PartiesLiees(a, b);
}

// Being linked is not enough: one must be what the other is attached to, as a class is for its
// part. Two parts of different classes may be linked and still give false here.
bool RessourcesRattachees(uint32_t a, uint32_t b) {
  return RessourcesLiees(a, b) && (RessourceDeRattachementDe(a) == b || RessourceDeRattachementDe(b) == a);
}

bool RessourceAvecLiensActifs(bool ligneClasse) {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0) return false;
  uint32_t premiere = CourantResRelationsRessources(), seconde = CourantResRelationsRessources();
  // For a part the line looked at lies under its class: (class, part), or (class, class) when
  // ligneClasse is set. Any other resource is judged on its own line (R, R).
  if (EstPartieDeDivision()) {
    const uint32_t classe = ClasseDeLaRessource();
    if (classe == 0) return false;
    premiere = classe;
    seconde = ligneClasse ? classe : CourantResRelationsRessources();
  }
  SauverPositionRelationsRessources();
  // The flags are read only after a successful search; a failed one goes back to the former
  // relation, whose flags would answer for the wrong line.
  const bool actifs = ChercherRelationRessources(premiere, seconde) && RRelationsRessources()->Extraite != 0 && RRelationsRessources()->Visible != 0;
  RestaurerPositionRelationsRessources();
  return actifs;
}

bool ClasseExtraiteDeLaRessource(uint32_t ressource, int32_t premierGenre, int32_t genre) {
  if (!ExisteRelations()) return false;
  bool extraite = false;
  SauverPositionRelationsRessources();
  PreparerCleRelationsRessources();
  RRelationsRessources()->GenreSeconde = static_cast<uint8_t>(genre);
  RRelationsRessources()->Seconde = ressource;
  RRelationsRessources()->GenrePremiere = static_cast<uint8_t>(premierGenre);
  // Premiere is left at 0 in the key, so the seek lands on the first parent whose kind is
  // premierGenre or above. The three fields are then checked, because that record may belong to
  // another resource or not be a class.
  if (ChercherRelationsRessources(kIndexRelationMontante) && RRelationsRessources()->Seconde == ressource && RRelationsRessources()->GenreSeconde == genre &&
      RRelationsRessources()->GenrePremiere == kGenreClasse) {
    // Kept in a local because the next key overwrites the buffer. The second search is for the
    // class's own line, which carries its Extraite flag.
    const uint32_t classe = RRelationsRessources()->Premiere;
    PreparerCleRelationsRessources();
    RRelationsRessources()->GenrePremiere = static_cast<uint8_t>(premierGenre);
    RRelationsRessources()->Premiere = classe;
    RRelationsRessources()->GenreSeconde = kGenreClasse;
    RRelationsRessources()->Seconde = classe;
    XiChercher(TableRelationsRessources, kIndexRelationDescendante);
    extraite = StatutXi == XiTrouve && RRelationsRessources()->Extraite != 0;
  }
  RestaurerPositionRelationsRessources();
  return extraite;
}

// One seek is enough: groups above a given resource are contiguous in index 2, so either the first
// record reached is one of them or there is none.
bool EstComposanteDUnGroupe(int32_t genre, uint32_t ressource) {
  if (!ExisteRelations()) return false;
  SauverPositionRelationsRessources();
  PreparerCleRelationsRessources();
  RRelationsRessources()->GenreSeconde = static_cast<uint8_t>(genre);
  RRelationsRessources()->Seconde = ressource;
  RRelationsRessources()->GenrePremiere = kGenreGroupe;
  const bool composante = ChercherRelationsRessources(kIndexRelationMontante) && RRelationsRessources()->Seconde == ressource &&
                          RRelationsRessources()->GenreSeconde == genre && RRelationsRessources()->GenrePremiere == kGenreGroupe;
  RestaurerPositionRelationsRessources();
  return composante;
}

bool EstComposanteDUnGroupeCourante() {
  return TableRessources != nullptr && CourantResRelationsRessources() != 0 &&
         EstComposanteDUnGroupe(TableRessources->Genre, CourantResRelationsRessources());
}

// Walks the relations in which the current resource is first or second. Their numbers are
// collected beforehand, so the routine may delete the relation it is given.
bool ParcourirRelationsDeLaRessource(RoutineRessource routine, void* donnees, bool garderClasses) {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0) return false;
  const uint32_t ressource = CourantResRelationsRessources();
  const uint8_t genre = TableRessources->Genre;
  // A class with garderClasses has nothing to visit, so SupprimerRelationsDeRessource leaves all
  // of its relations in place.
  if (garderClasses && genre == kGenreClasse) return false;
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  // The relation to itself comes out of both lists; gathering them in a set keeps it from being
  // visited twice.
  for (uint32_t n : RelationsDescendantes(ressource, genre)) EnsembleAjouter(n, ensemble);
  for (uint32_t n : RelationsMontantes(ressource, genre)) EnsembleAjouter(n, ensemble);
  std::vector<uint32_t> relations(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre);
  EnsembleLiberer(ensemble);
  return VisiterRelations(relations, 0, routine, donnees, [&] {
    if (!garderClasses) return true;
    // The kind of the side that is not the current resource, read from the relation at the time of
    // the visit.
    const uint8_t autre = RRelationsRessources()->Premiere == ressource ? RRelationsRessources()->GenreSeconde : RRelationsRessources()->GenrePremiere;
    return autre != kGenreClasse;
  });
}

namespace {

// The resources below the current one, in visiting order.
std::vector<uint32_t> RessourcesFilles(bool toutesClasses, std::vector<uint32_t>* autresClasses) {
  std::vector<uint32_t> filles;
  const uint32_t ressource = CourantResRelationsRessources();
  const uint8_t genre = TableRessources->Genre;
  // Teachers have nothing below them, so the list is empty.
  if (genre == kGenreEnseignant) return filles;
  if (EstPartieRelationsRessources(genre)) {
    // A part comes first in its own list, followed by the resources linked to it; these come from
    // the links of parts, not from this table.
    filles.push_back(ressource);
    ParcourirRessourcesLiees(ressource, [](void* d) {
      static_cast<std::vector<uint32_t>*>(d)->push_back(CourantResRelationsRessources());
      return false;
    }, &filles, !toutesClasses, false);
    return filles;
  }
  SauverPositionRelationsRessources();
  for (uint32_t n : RelationsDescendantes(ressource, genre)) {
    if (!XiAllerA(TableRelationsRessources, n)) continue;
    // "Below" means a higher kind value, which drops the resource's own line. Rooms are the
    // exception: a group of rooms and its members share one kind, so the numbers must differ
    // instead.
    const bool plusHaut = RRelationsRessources()->GenreSeconde > genre || (genre == kGenreSalle && RRelationsRessources()->GenreSeconde == kGenreSalle &&
                                                        RRelationsRessources()->Seconde != ressource);
    if (plusHaut) filles.push_back(RRelationsRessources()->Seconde);
  }
  RestaurerPositionRelationsRessources();
  // Kept in a separate list so that the caller visits these after the children. A null pointer
  // means the caller does not want them.
  if (genre == kGenreClasse && toutesClasses && autresClasses != nullptr)
    ParcourirRessourcesLiees(ressource, [](void* d) {
      static_cast<std::vector<uint32_t>*>(d)->push_back(CourantResRelationsRessources());
      return false;
    }, autresClasses, false, true);
  return filles;
}

}  // namespace

// Children first, then the resources of the other list; a true answer in the first pass prevents
// the second. Both lists are complete before the routine is first called.
bool ParcourirRessourcesFilles(bool toutesClasses, RoutineRessource routine, void* donnees) {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0) return false;
  std::vector<uint32_t> autres;
  const std::vector<uint32_t> filles = RessourcesFilles(toutesClasses, &autres);
  if (VisiterRessourcesRelationsRessources(filles, routine, donnees)) return true;
  return !autres.empty() && VisiterRessourcesRelationsRessources(autres, routine, donnees);
}

int32_t NombreRessourcesFilles() {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0) return 0;
  return static_cast<int32_t>(RessourcesFilles(false, nullptr).size());
}

bool ParcourirRelationsDuGenre(TypeGenreRessource genre, uint32_t partitionExclue, RoutineRessource routine,
                               void* donnees) {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0) return false;
  const uint32_t ressource = CourantResRelationsRessources();
  // For a part asked about its own kind, the visit covers the part itself and then those linked to
  // it that belong to a division. partitionExclue plays no role in this branch.
  if (EstPartieRelationsRessources(TableRessources->Genre) && TableRessources->Genre == genre) {
    std::vector<uint32_t> parties{ressource};
    ParcourirRessourcesLiees(ressource, [](void* d) {
      if (EstPartieDeDivision()) static_cast<std::vector<uint32_t>*>(d)->push_back(CourantResRelationsRessources());
      return false;
    }, &parties, false, false);
    return VisiterRessourcesRelationsRessources(parties, routine, donnees);
  }
  // Filtered by kind before any visit, so the routine may change relations without disturbing the
  // search.
  std::vector<uint32_t> relations;
  SauverPositionRelationsRessources();
  for (uint32_t n : RelationsDescendantes(ressource, TableRessources->Genre))
    if (XiAllerA(TableRelationsRessources, n) && RRelationsRessources()->GenreSeconde == genre) relations.push_back(n);
  RestaurerPositionRelationsRessources();
  bool resultat = false;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  SauverPositionPartitions();
  for (uint32_t n : relations) {
    // When the routine runs, the relation and its second resource are both current. A number that
    // no longer resolves on either side is skipped.
    if (!XiAllerA(TableRelationsRessources, n) || !XiAllerA(TableRessources, RRelationsRessources()->Seconde)) continue;
    // partitionExclue is a record number of the partitions table, and 0 excludes nothing. A
    // resource without a partition keeps 0 here, so it is always visited.
    uint32_t partition = 0;
    if (TableRessources->NumeroPartition != 0 &&
        AllerAPartition(static_cast<int32_t>(TableRessources->NumeroPartition)))
      partition = XiNumeroCourant(TablePartitions);
    if (partitionExclue != 0 && partition == partitionExclue) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionPartitions();
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  return resultat;
}

// Goes upwards to first resources of one kind. The current resource is left out, or its own line
// would make it its own parent when the kinds agree.
bool ParcourirRessourcesMeres(TypeGenreRessource genre, RoutineRessource routine, void* donnees) {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0) return false;
  const uint32_t ressource = CourantResRelationsRessources();
  std::vector<uint32_t> meres;
  SauverPositionRelationsRessources();
  for (uint32_t n : RelationsMontantes(ressource, TableRessources->Genre))
    if (XiAllerA(TableRelationsRessources, n) && RRelationsRessources()->GenrePremiere == genre && RRelationsRessources()->Premiere != ressource)
      meres.push_back(RRelationsRessources()->Premiere);
  RestaurerPositionRelationsRessources();
  return VisiterRessourcesRelationsRessources(meres, routine, donnees);
}

// Only kinds from kGenreClasse to kGenreOption are accepted, compared by value, so a change in the
// order of the kinds would alter what passes. The kind must be that of the resource, as it is part
// of the key.
bool ParcourirGroupesDeLaRessource(int32_t genre, uint32_t ressource, RoutineRessource routine, void* donnees) {
  if (!ExisteRelations() || genre < kGenreClasse || genre > kGenreOption) return false;
  std::vector<uint32_t> groupes;
  SauverPositionRelationsRessources();
  for (uint32_t n : RelationsMontantes(ressource, genre))
    if (XiAllerA(TableRelationsRessources, n) && RRelationsRessources()->GenrePremiere == kGenreGroupe) groupes.push_back(RRelationsRessources()->Premiere);
  RestaurerPositionRelationsRessources();
  return VisiterRessourcesRelationsRessources(groupes, routine, donnees);
}

bool ParcourirGroupesDeLaRessourceCourante(RoutineRessource routine, void* donnees) {
  if (TableRessources == nullptr || CourantResRelationsRessources() == 0) return false;
  return ParcourirGroupesDeLaRessource(TableRessources->Genre, CourantResRelationsRessources(), routine, donnees);
}

bool ParcourirGroupesContenant(int32_t genre, uint32_t ressource, RoutineRessource routine, void* donnees) {
  return ParcourirGroupesDeLaRessource(genre, ressource, routine, donnees);
}

bool ParcourirGroupesContenantRessourceCourante(RoutineRessource routine, void* donnees) {
  return ParcourirGroupesDeLaRessourceCourante(routine, donnees);
}

namespace {

// Seconds that are groups are left out, which drops the group's own line. The rest follow index 1:
// by kind, then by record number.
std::vector<uint32_t> Composantes(uint32_t groupe) {
  std::vector<uint32_t> composantes;
  SauverPositionRelationsRessources();
  for (uint32_t n : RelationsDescendantes(groupe, kGenreGroupe))
    if (XiAllerA(TableRelationsRessources, n) && RRelationsRessources()->GenreSeconde != kGenreGroupe)
      composantes.push_back(RRelationsRessources()->Seconde);
  RestaurerPositionRelationsRessources();
  return composantes;
}

}  // namespace

bool ParcourirComposantesDuGroupe(uint32_t groupe, RoutineRessource routine, void* donnees) {
  if (!ExisteRelations()) return false;
  return VisiterRessourcesRelationsRessources(Composantes(groupe), routine, donnees);
}

bool ParcourirComposantesDuGroupeCourant(RoutineRessource routine, void* donnees) {
  return TableRessources != nullptr && ParcourirComposantesDuGroupe(CourantResRelationsRessources(), routine, donnees);
}

int32_t NombreComposantesDuGroupe(uint32_t groupe) {
  return ExisteRelations() ? static_cast<int32_t>(Composantes(groupe).size()) : 0;
}

// Finds a group made of exactly these resources. The values of `composition` must be in ascending
// order, as they are compared one by one with a sorted list. `groupe` is 0 whenever the answer is
// false.
bool ChercherGroupeDeComposition(const EnsembleCardinaux& composition, uint32_t exclu, uint32_t& groupe) {
  groupe = 0;
  if (!ExisteRelations() || composition.Nombre == 0) return false;
  // Any group that matches must contain the first member, so looking above that one alone gives
  // every candidate.
  const uint32_t premier = composition.Valeurs[0];
  const int32_t genre = GenreDeLaRessource(premier);
  if (genre < 0) return false;
  std::vector<uint32_t> candidats;
  SauverPositionRelationsRessources();
  for (uint32_t n : RelationsMontantes(premier, genre))
    if (XiAllerA(TableRelationsRessources, n) && RRelationsRessources()->GenrePremiere == kGenreGroupe &&
        RRelationsRessources()->Premiere != exclu)
      candidats.push_back(RRelationsRessources()->Premiere);
  RestaurerPositionRelationsRessources();
  // Sorted so that, among several matching groups, the lowest record number is answered.
  std::sort(candidats.begin(), candidats.end());
  const std::vector<uint32_t> voulues(composition.Valeurs, composition.Valeurs + composition.Nombre);
  for (uint32_t g : candidats) {
    std::vector<uint32_t> composantes = Composantes(g);
    std::sort(composantes.begin(), composantes.end());
    // Equal in size and content: for a composition of 12 and 30, a group holding 30 and 12 matches
    // once sorted, while one holding 12, 30 and 45 does not.
    if (composantes == voulues) {
      groupe = g;
      return true;
    }
  }
  return false;
}

std::string TexteComposantesDuGroupeCourant(const std::string& separateur) {
  if (!ExisteRelations() || CourantResRelationsRessources() == 0 || TableRessources->Genre != kGenreGroupe) return std::string();
  // The walk hands its routine a single pointer, so the text being built and the separator travel
  // together.
  struct Texte {
    std::string Valeur;
    const std::string* Separateur;
  } texte{std::string(), &separateur};
  ParcourirComposantesDuGroupeCourant([](void* d) {
    auto& t = *static_cast<Texte*>(d);
    // The separator goes in front of each name but the first: "3A" and "3B" with ", " give "3A,
    // 3B".
    if (!t.Valeur.empty()) t.Valeur += *t.Separateur;
    t.Valeur += NomRessourceCourante();
    return false;
  }, &texte);
  return texte.Valeur;
}

namespace {

// Lines whose first resource has the kind, by mode (0 all, 1 visible, 2 visible and extracted), in
// the mode's display order.
std::vector<uint32_t> LignesDuGenreRelationsRessources(uint8_t genre, int32_t mode) {
  std::vector<uint32_t> lignes;
  int32_t index = 0;
  SauverPositionRelationsRessources();
  // The key is emptied before the mode sets its flags, which would otherwise be wiped.
  PreparerCleRelationsRessources();
  RRelationsRessources()->GenrePremiere = genre;
  switch (mode) {
    case 0: index = kIndexRelationAffichage; break;
    case 1: index = kIndexRelationVisible; RRelationsRessources()->Visible = 1; break;
    case 2: index = kIndexRelationVisibleExtraite; RRelationsRessources()->Visible = 1; RRelationsRessources()->Extraite = 1; break;
    // An unknown mode gives an empty list, but the saved position must still come off the stack.
    default: RestaurerPositionRelationsRessources(); return lignes;
  }
  for (bool b = ChercherRelationsRessources(index); b; b = XiSuivant(TableRelationsRessources, index)) {
    // The fields tested are the leading ones of the chosen index, so the first mismatch ends the
    // run of lines. Flags that the mode does not fix are ignored.
    if (RRelationsRessources()->GenrePremiere != genre || (mode >= 1 && RRelationsRessources()->Visible != 1) || (mode == 2 && RRelationsRessources()->Extraite != 1)) break;
    lignes.push_back(CourantR());
  }
  RestaurerPositionRelationsRessources();
  return lignes;
}

}  // namespace

// The routine gets each group line as current relation; the resource table is not moved to match,
// so a routine that needs the resource goes there itself.
bool ParcourirLignesDeGroupes(int32_t mode, RoutineRessource routine, void* donnees) {
  if (!ExisteRelations()) return false;
  return VisiterRelations(LignesDuGenreRelationsRessources(kGenreGroupe, mode), 0, routine, donnees, [] { return true; });
}

// Counts lines, not distinct resources: a class present in two groups counts for two.
int32_t NombreComposantesDuGenre(int32_t genre, int32_t mode) {
  if (!ExisteRelations()) return 0;
  int32_t n = 0;
  SauverPositionRelationsRessources();
  for (uint32_t l : LignesDuGenreRelationsRessources(kGenreGroupe, mode))
    if (XiAllerA(TableRelationsRessources, l) && RRelationsRessources()->GenreSeconde == genre) ++n;
  RestaurerPositionRelationsRessources();
  return n;
}

// Adds to the set given without emptying it, so results can be gathered over several calls; the
// caller initialises and frees it. Relations that no longer resolve are skipped.
void RessourcesDesRelations(const EnsembleCardinaux& relations, EnsembleCardinaux& ressources) {
  if (TableRelationsRessources == nullptr) return;
  SauverPositionRelationsRessources();
  for (int32_t i = 0; i < relations.Nombre; ++i)
    if (XiAllerA(TableRelationsRessources, relations.Valeurs[i])) EnsembleAjouter(RRelationsRessources()->Seconde, ressources);
  RestaurerPositionRelationsRessources();
}

// Meant to be passed to a walk of relations, with the set as its data; false lets the walk
// continue.
bool AjouterRelationCouranteAEnsemble(void* ensemble) {
  EnsembleAjouter(CourantR(), *static_cast<EnsembleCardinaux*>(ensemble));
  return false;
}

// Also a walk routine, but over resources: for each one visited it starts a second walk over its
// groups. The inner answer is ignored so that the outer walk is not stopped.
bool AjouterGroupesDeRessourceCouranteAEnsemble(void* ensemble) {
  ParcourirGroupesDeLaRessourceCourante(AjouterRessourceAEnsemble, ensemble);
  return false;
}

// Must run before any walk or search that saves its position; without the stack those positions
// are silently not kept.
void InitialiserModuleRelationsRessources() { pileRelations = std::make_unique<TPile>(); }

void FinaliserModuleRelationsRessources() {
  LibererTableRelationsRessources();
  pileRelations.reset();
}
