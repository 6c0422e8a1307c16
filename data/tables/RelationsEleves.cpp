/*
 * Keeps the memberships that tie students to classes, TD parts and options, and lets callers add,
 * remove, count and walk them. The link table has a single current record whose fields also serve
 * as the search key, so finders fill the fields, search, and read the result from the same place.
 * Position is therefore shared state: helpers push it on a stack, move, and pop it, while lists
 * are gathered as record numbers before any routine or deletion runs. Insertions and deletions
 * also refresh the headcount of the resource and of the groups containing it, and adjust the links
 * between parts. When EstHorsModeExclusif answers 1, the commands are sent to the server instead
 * of being applied here.
 */
#include "data/tables/RelationsEleves.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeRelationRessourceEleve* TableRelationsEleves = nullptr;
uint8_t TamponRelationEleveStockee[kTailleRelationEleveStockee] = {};

namespace {

// Stack of saved link positions. It exists between the module's initialisation and finalisation;
// outside that span a save does nothing and a restore answers false.
std::unique_ptr<TPile> pileRelationsEleves;

bool ExisteRelationsEleves() { return TableRelationsEleves != nullptr; }
// Answers 0 both when the table does not exist and when it stands on no record, so callers test
// one value for the two cases.
uint32_t CourantRelationsEleves() { return ExisteRelationsEleves() ? XiNumeroCourant(TableRelationsEleves) : 0; }
TypeRelationRessourceEleve* RRelationsEleves() { return TableRelationsEleves; }
// Tests a range, not a list: it relies on the student-bearing kinds being numbered without a
// foreign kind between kGenreClasse and kGenreOption.
bool GenreEleve(int32_t genre) { return genre >= kGenreClasse && genre <= kGenreOption; }
// While a base is read, what the reading of the students' links asks of every link, drawn once for
// as long as the positions read stay (numeros_lus::Generation): the students by stored position and
// the resources by stored position with their kinds (RessourcesLues), each when read whole.
struct PositionsRelationsEleves {
  // Compared with numeros_lus::Generation for each record loaded; a difference means the positions
  // below are out of date and must be drawn again.
  uint64_t Generation = 0;
  bool ElevesLus = false;
  numeros_lus::Vue Eleves;
  // Null when the resources are not available by position; the reader then looks each resource up
  // by its id.
  const RessourcesParPosition* Ressources = nullptr;
};
PositionsRelationsEleves positionsRelationsEleves;

// Kept out of line because it runs once per generation while its caller runs for each record. The
// generation is noted even when a view cannot be drawn, so a failed draw is not tried again on the
// next record; the slower lookups serve instead.
[[gnu::noinline]] void TirerPositionsRelationsEleves() {
  PositionsRelationsEleves& p = positionsRelationsEleves;
  p.Generation = numeros_lus::Generation;
  p.ElevesLus = numeros_lus::TirerVue(NumerosTables[kEmplacementElevesTable], p.Eleves);
  p.Ressources = RessourcesLues();
}
uint32_t CourantResRelationsEleves() { return TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0; }

// The memberships of a resource (index 2) or of a student (index 3), in index order.
std::vector<uint32_t> RelationsDeRessource(uint8_t genre, uint32_t ressource) {
  std::vector<uint32_t> relations;
  if (!ExisteRelationsEleves()) return relations;
  SauverPositionRelationsEleves();
  // Clearing leaves Eleve at 0, the lowest key, so the search lands on the first membership of the
  // pair and not somewhere in its middle.
  ViderTamponRelationEleve();
  RRelationsEleves()->Genre = genre;
  RRelationsEleves()->Ressource = ressource;
  XiChercher(TableRelationsEleves, kIndexRelationEleveRessource);
  // The search may stop on a neighbouring record when nothing matches, hence the test of the
  // fields before the first record is taken. Since the index sorts by kind, resource and student,
  // the first record that differs ends the run.
  for (bool b = CourantRelationsEleves() != 0; b && RRelationsEleves()->Genre == genre && RRelationsEleves()->Ressource == ressource;
       b = XiSuivant(TableRelationsEleves, kIndexRelationEleveRessource))
    relations.push_back(CourantRelationsEleves());
  // Callers may be in the middle of their own walk of this table, so the position goes back where
  // it was.
  RestaurerPositionRelationsEleves();
  return relations;
}

// The memberships of a student of a kind (-1: every kind), in index 3 order.
std::vector<uint32_t> RelationsDEleve(uint32_t eleve, int32_t genre) {
  std::vector<uint32_t> relations;
  if (!ExisteRelationsEleves()) return relations;
  SauverPositionRelationsEleves();
  ViderTamponRelationEleve();
  RRelationsEleves()->Eleve = eleve;
  // With -1 the search starts at kind 0, ahead of the student's records of higher kinds, and the
  // loop then ignores the kind. With a given kind both the start and the end of the run depend on
  // it.
  RRelationsEleves()->Genre = genre < 0 ? 0 : static_cast<uint8_t>(genre);
  XiChercher(TableRelationsEleves, kIndexRelationEleveParEleve);
  for (bool b = CourantRelationsEleves() != 0; b && RRelationsEleves()->Eleve == eleve && (genre < 0 || RRelationsEleves()->Genre == genre);
       b = XiSuivant(TableRelationsEleves, kIndexRelationEleveParEleve))
    relations.push_back(CourantRelationsEleves());
  RestaurerPositionRelationsEleves();
  return relations;
}

// The resources (or students) of the memberships.
std::vector<uint32_t> Champs(const std::vector<uint32_t>& relations, uint32_t TypeRelationRessourceEleve::*champ) {
  std::vector<uint32_t> valeurs;
  SauverPositionRelationsEleves();
  // A number whose record can no longer be reached is skipped, so the result can be shorter than
  // the input and the two must not be matched by position.
  for (uint32_t n : relations)
    if (XiAllerA(TableRelationsEleves, n)) valeurs.push_back(RRelationsEleves()->*champ);
  RestaurerPositionRelationsEleves();
  return valeurs;
}

// A resource whose kind holds no students gives an empty list, which callers read as no students
// rather than as an error.
std::vector<uint32_t> ElevesDe(uint32_t ressource) {
  const int32_t genre = GenreDeLaRessource(ressource);
  if (!GenreEleve(genre)) return {};
  return Champs(RelationsDeRessource(static_cast<uint8_t>(genre), ressource), &TypeRelationRessourceEleve::Eleve);
}

// Visits the resources with the resource table on each (restored afterwards).
template <class Routine>
bool VisiterRessourcesRelationsEleves(const std::vector<uint32_t>& ressources, Routine routine) {
  if (TableRessources == nullptr) return false;
  bool resultat = false;
  SauverPositionRessources();
  for (uint32_t r : ressources) {
    // The numbers were collected beforehand and an earlier call of the routine may have deleted
    // this resource; it is passed over.
    if (!XiAllerA(TableRessources, r)) continue;
    resultat = routine();
    // Leaves the loop rather than the function so that the saved position is still popped; a
    // direct return would leave the stack one entry too deep.
    if (resultat) break;
  }
  RestaurerPositionRessources();
  return resultat;
}

// Same walk as for resources, on the student table: the routine finds its student as the current
// record, and its first true answer ends the walk and becomes the result.
bool VisiterEleves(const std::vector<uint32_t>& eleves, RoutineRelationEleve routine, void* donnees) {
  if (TableEleves == nullptr || routine == nullptr) return false;
  bool resultat = false;
  SauverPositionEleves();
  for (uint32_t e : eleves) {
    if (!XiAllerA(TableEleves, e)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionEleves();
  return resultat;
}

// Passing -1 as the kind gives the student's resources of all kinds, in kind order.
std::vector<uint32_t> RessourcesDEleve(uint32_t eleve, int32_t genre) {
  return Champs(RelationsDEleve(eleve, genre), &TypeRelationRessourceEleve::Ressource);
}

// The resource numbers are read before the first call, so the routine may add or remove
// memberships without disturbing the walk.
bool ParcourirGenre(uint32_t eleve, int32_t genre, RoutineRelationEleve routine, void* donnees) {
  if (routine == nullptr) return false;
  return VisiterRessourcesRelationsEleves(RessourcesDEleve(eleve, genre), [&] { return routine(donnees); });
}

uint32_t EleveCourant() { return TableEleves != nullptr ? XiNumeroCourant(TableEleves) : 0; }

// Writes the resource table's current record back and notifies it.
bool RecrireRessource() {
  // Both the answer and the status are checked; the notification goes out after a successful
  // write, never for one that failed.
  if (!XiModifier(TableRessources) || StatutXi != XiAucun) return false;
  NotifierModificationTable(kOperationModification, NumeroTableRessources(), TableRessources->Numero);
  return true;
}

// Every group containing the current resource recomputes its headcount.
void RecalculerGroupesDeLaRessourceCourante() {
  // The walk places the resource table on each group in turn, which is what the recalculation
  // works on. Answering false keeps the walk going to the last group.
  ParcourirGroupesDeLaRessourceCourante([](void*) {
    RecalculerEffectifGroupeCourant();
    return false;
  }, nullptr);
}

// Deletes the memberships of the current resource, as part of that resource's own deletion. The
// numbers are gathered first because each deletion alters the index that a live walk would follow.
void SupprimerRelationsDeLaRessourceCourante() {
  const uint32_t ressource = CourantResRelationsEleves();
  if (ressource == 0 || !GenreEleve(TableRessources->Genre)) return;
  for (uint32_t n : RelationsDeRessource(TableRessources->Genre, ressource)) {
    // The deletion works on the current membership, so the link table is placed on it each time.
    // The resource table is placed again as well, since the previous deletion wrote to it.
    if (!XiAllerA(TableRelationsEleves, n) || !XiAllerA(TableRessources, ressource)) continue;
    SupprimerRelationEleve(0, 0);
  }
  XiAllerA(TableRessources, ressource);
}

// Deletes all memberships of the current student, whatever their kind, and leaves both the
// resource and student tables where they were. The flag is handed on to each deletion.
void SupprimerRelationsDeLEleveCourant(uint8_t drapeau) {
  const uint32_t eleve = EleveCourant();
  if (eleve == 0 || TableRessources == nullptr) return;
  SauverPositionRessources();
  for (uint32_t n : RelationsDEleve(eleve, -1)) {
    // A class's deletion takes its parts' memberships with it.
    if (!XiAllerA(TableRelationsEleves, n)) continue;
    // A membership may carry resource 0, when its resource was not found on loading. It has no
    // resource to go to but must still be deleted, so only a nonzero resource that cannot be
    // reached causes a skip.
    if (RRelationsEleves()->Ressource != 0 && !XiAllerA(TableRessources, RRelationsEleves()->Ressource)) continue;
    SupprimerRelationEleve(drapeau, 0);
  }
  RestaurerPositionRessources();
  XiAllerA(TableEleves, eleve);
}

int32_t DefautsRelationsRelationsEleves() {
  CreerRelationsElevesParDefaut();
  return 0;
}

// Appends the four bytes of the integer as they lie in memory, the layout used for the command
// arguments built here.
void AjouterEntierRelationsEleves(std::vector<uint8_t>& v, int32_t e) {
  const auto* p = reinterpret_cast<const uint8_t*>(&e);
  v.insert(v.end(), p, p + 4);
}

}  // namespace

// Puts the record into a known state before a key is filled in. The kind becomes kGenreClasse and
// not 0, so callers wanting another kind must set it after this call.
void ViderTamponRelationEleve() {
  if (!ExisteRelationsEleves()) return;
  std::memset(TableRelationsEleves, 0, sizeof(TypeRelationRessourceEleve));
  RRelationsEleves()->Genre = kGenreClasse;
}

// Any earlier table is released first, so a second call starts empty and leaks nothing. The
// segments point at the fields of the current record, which is why writing those fields sets the
// key of the next search.
void CreerTableRelationsEleves() {
  LibererTableRelationsEleves();
  XiCreerTable(TableRelationsEleves, 0, static_cast<int32_t>(sizeof(TypeRelationRessourceEleve)), 4);
  TypeRelationRessourceEleve* t = TableRelationsEleves;
  XiDefinirIndex(t, kIndexRelationEleveIdent, 1, false);
  XiDefinirSegment(t, kIndexRelationEleveIdent, 1, &t->Ident, 4, ComparerEntierLong);
  // Order kind, resource, student: the members of one resource lie side by side, which both the
  // walk in RelationsDeRessource and the rank subtraction in NombreElevesRessource depend on.
  XiDefinirIndex(t, kIndexRelationEleveRessource, 3, true);
  XiDefinirSegment(t, kIndexRelationEleveRessource, 1, &t->Genre, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexRelationEleveRessource, 2, &t->Ressource, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexRelationEleveRessource, 3, &t->Eleve, 4, ComparerCardinal);
  // The same three fields led by the student, so that the memberships of one student are
  // contiguous and grouped by kind.
  XiDefinirIndex(t, kIndexRelationEleveParEleve, 3, false);
  XiDefinirSegment(t, kIndexRelationEleveParEleve, 1, &t->Eleve, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexRelationEleveParEleve, 2, &t->Genre, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexRelationEleveParEleve, 3, &t->Ressource, 4, ComparerCardinal);
  // The resource is left out of this key, so a search can ask whether a student has a membership
  // of a kind without knowing where.
  XiDefinirIndex(t, kIndexRelationEleveGenre, 2, false);
  XiDefinirSegment(t, kIndexRelationEleveGenre, 1, &t->Genre, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexRelationEleveGenre, 2, &t->Eleve, 4, ComparerCardinal);
}

// Resetting the pointer is what makes the other functions see that the table is gone; it also
// makes a second call harmless.
void LibererTableRelationsEleves() {
  if (!ExisteRelationsEleves()) return;
  XiDetruireTable(TableRelationsEleves);
  TableRelationsEleves = nullptr;
}

// The record number itself is stored in the pointer slot, so nothing is allocated or owned. Saves
// nest, and each needs its own restore in reverse order.
void SauverPositionRelationsEleves() {
  if (ExisteRelationsEleves() && pileRelationsEleves) pileRelationsEleves->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantRelationsEleves())));
}

// Pops the latest saved number and goes to it. False means that there was nothing to pop or that
// the record could not be reached, for instance because it has been deleted since.
bool RestaurerPositionRelationsEleves() {
  if (!ExisteRelationsEleves() || !pileRelationsEleves || !pileRelationsEleves->NonVide()) return false;
  return XiAllerA(TableRelationsEleves, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelationsEleves->Depiler())));
}

// Declares the table to the persistence layer: its buffer, its stored size, its file extension,
// the two converters, the default filler and the search by id. The number obtained is kept under
// the table's place for NumeroTableRelationsEleves.
void InscrireTableRelationsEleves() {
  NumerosTables[kEmplacementRelationsEleves] = EnregistrerTablePersistante(
      TamponRelationEleveStockee, reinterpret_cast<void**>(&TableRelationsEleves), kTailleRelationEleveStockee,
      kExtensionRelationsEleves, RelationEleveStockeeVersMemoire, RelationEleveMemoireVersStockee, DefautsRelationsRelationsEleves, 0,
      nullptr, nullptr, nullptr, nullptr, nullptr, AllerARelationEleveParId, 0);
}

int32_t NumeroTableRelationsEleves() { return NumerosTables[kEmplacementRelationsEleves]; }

// Stored form: kind at offset 0, resource id at offset 4, student id at offset 8. Resource id 52
// and student id 104 thus become the record numbers currently holding those ids. A kind without
// students or an unknown student refuses the record.
bool RelationEleveStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion needs none of the fields, and its student or resource may already be gone, so it is
  // accepted before anything is resolved.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* r = static_cast<TypeRelationRessourceEleve*>(table);
  if (!GenreEleve(o[0])) return false;
  int32_t ressource = 0, eleve = 0;
  std::memcpy(&ressource, o + 4, 4);
  std::memcpy(&eleve, o + 8, 4);
  // While a base is read, the student and the resource (with its kind) are answered by the
  // positions read, drawn once for all the records (NumeroEleve and RessourceParIdent otherwise).
  if (numeros_lus::Generation != positionsRelationsEleves.Generation) [[unlikely]]
    TirerPositionsRelationsEleves();
  const PositionsRelationsEleves& p = positionsRelationsEleves;
  uint32_t numeroEleve = 0;
  size_t position = 0;
  // Falls back on the ordinary lookup when the students were not read whole, when their table is
  // absent, or when the view cannot answer for this id.
  if (!p.ElevesLus || TableEleves == nullptr || !p.Eleves.Lire(eleve, numeroEleve, position)) [[unlikely]]
    numeroEleve = NumeroEleve(eleve);
  // The two ends are treated differently: without a student the link is refused, whereas an
  // unknown resource lets it through with resource 0, a value the rest of the code tests for.
  if (numeroEleve == 0) return false;
  uint32_t numeroRessource = 0;
  if (ressource > 0) {
    if (p.Ressources != nullptr && TableRessources != nullptr && p.Ressources->Vue.Lire(ressource, numeroRessource, position))
      [[likely]] {
      // The kind was copied into the link when it was stored; if the resource found now has
      // another kind, the link keeps its kind but loses the resource. Genres runs parallel to the
      // view, hence the shared position.
      if (numeroRessource != 0 && p.Ressources->Genres[position] != o[0]) numeroRessource = 0;
    } else {
      numeroRessource = RessourceParIdent(ressource);
      if (numeroRessource != 0 && GenreDeLaRessource(numeroRessource) != o[0]) numeroRessource = 0;
    }
  }
  // The record is filled in after the last test, so a refused link leaves the memory record
  // untouched.
  r->Ident = ident;
  r->Genre = o[0];
  r->Ressource = numeroRessource;
  r->Eleve = numeroEleve;
  return true;
}

// Reverse of the loading: record numbers become ids, since record numbers mean nothing outside
// this session's tables. The memset gives the bytes between the kind and the resource id a fixed
// value of zero.
bool RelationEleveMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationRessourceEleve*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memset(o, 0, kTailleRelationEleveStockee);
  o[0] = r->Genre;
  // A link without a resource is written with id 0, which the loading reads back as no resource.
  const int32_t ressource = r->Ressource != 0 ? NumeroRessource(r->Ressource) : 0;
  const int32_t eleve = IdEleve(r->Eleve);
  std::memcpy(o + 4, &ressource, 4);
  std::memcpy(o + 8, &eleve, 4);
  // The memory record takes the id it is stored under, so that AllerARelationEleveParId can find
  // it afterwards.
  r->Ident = ident;
  return true;
}

bool AllerARelationEleveParId(int32_t ident) {
  if (!ExisteRelationsEleves()) return false;
  // Must be read before the key is written, because writing the key alters the current record's
  // buffer and a failed search moves the cursor.
  const uint32_t courant = CourantRelationsEleves();
  RRelationsEleves()->Ident = ident;
  XiChercher(TableRelationsEleves, kIndexRelationEleveIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsEleves, courant);
  return false;
}

namespace {

// Accepts exact matches only. On failure it returns to the given record, which also reloads the
// fields that the key had overwritten.
bool ChercherExactRelationsEleves(int32_t index, uint32_t courant) {
  XiChercher(TableRelationsEleves, index);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsEleves, courant);
  return false;
}

// Keeps the cursor: answers whether the finder found.
template <class F>
bool Garder(F f) {
  if (!ExisteRelationsEleves()) return false;
  SauverPositionRelationsEleves();
  // The finder leaves the table on what it found; restoring afterwards turns it into a plain
  // question with no effect on the caller's position.
  const bool trouve = f();
  RestaurerPositionRelationsEleves();
  return trouve;
}

}  // namespace

// On success the table stays on the membership, ready to be read or deleted; on failure it is back
// where it was. Callers wanting a mere test go through Garder.
bool ChercherRelationEleve(uint8_t genre, uint32_t ressource, uint32_t eleve) {
  if (!ExisteRelationsEleves()) return false;
  const uint32_t courant = CourantRelationsEleves();
  RRelationsEleves()->Genre = genre;
  RRelationsEleves()->Ressource = ressource;
  RRelationsEleves()->Eleve = eleve;
  return ChercherExactRelationsEleves(kIndexRelationEleveRessource, courant);
}

// Finds the same triple as ChercherRelationEleve but through the student index, so a following
// XiSuivant on that index continues with the same student's memberships.
bool ChercherRelationEleveParEleve(uint32_t eleve, uint8_t genre, uint32_t ressource) {
  if (!ExisteRelationsEleves()) return false;
  const uint32_t courant = CourantRelationsEleves();
  RRelationsEleves()->Genre = genre;
  RRelationsEleves()->Ressource = ressource;
  RRelationsEleves()->Eleve = eleve;
  return ChercherExactRelationsEleves(kIndexRelationEleveParEleve, courant);
}

// Finds one membership of the student in this kind. If there are several, nothing in the key says
// which, so the resource read afterwards is just one of them.
bool ChercherRelationRessourceEleve(uint8_t genre, uint32_t eleve) {
  if (!ExisteRelationsEleves()) return false;
  const uint32_t courant = CourantRelationsEleves();
  RRelationsEleves()->Genre = genre;
  RRelationsEleves()->Eleve = eleve;
  return ChercherExactRelationsEleves(kIndexRelationEleveGenre, courant);
}

bool EstEleveDeLaClasse(uint32_t eleve, uint32_t classe) {
  return Garder([&] { return ChercherRelationEleve(kGenreClasse, classe, eleve); });
}

// The caller does not say which kind the part has, so the TD kind is tried first and the option
// kind next.
bool EstEleveDeLaPartie(uint32_t eleve, uint32_t partie) {
  return Garder([&] {
    return ChercherRelationEleve(kGenreTD, partie, eleve) || ChercherRelationEleve(kGenreOption, partie, eleve);
  });
}

bool EleveCourantAvecClasse() {
  return EleveCourant() != 0 && Garder([] { return ChercherRelationRessourceEleve(kGenreClasse, EleveCourant()); });
}

// Not the plain opposite of EleveCourantAvecClasse: with no current student both answer false. The
// same holds for the pair about groups below.
bool EleveCourantSansClasse() { return EleveCourant() != 0 && !EleveCourantAvecClasse(); }

// Answers true as soon as one of the student's resources is a component of a group; the student is
// never linked to a group directly.
bool EleveCourantDansUnGroupe() {
  const uint32_t eleve = EleveCourant();
  if (eleve == 0) return false;
  SauverPositionRelationsEleves();
  bool dans = false;
  for (uint32_t n : RelationsDEleve(eleve, -1))
    if (XiAllerA(TableRelationsEleves, n) && EstComposanteDUnGroupe(RRelationsEleves()->Genre, RRelationsEleves()->Ressource)) {
      dans = true;
      break;
    }
  RestaurerPositionRelationsEleves();
  return dans;
}

bool EleveCourantHorsGroupe() { return EleveCourant() != 0 && !EleveCourantDansUnGroupe(); }

// The search is made with the class kind, so a current resource that is a part does not count as a
// class.
bool EleveDansClasseCourante(uint32_t eleve) { return CourantResRelationsEleves() != 0 && EstEleveDeLaClasse(eleve, CourantResRelationsEleves()); }

// Counts without visiting the members, by subtracting two ranks in the index. For resource 7, if
// the key (kind, 7, 0) falls at rank 12 and (kind, 8, 0) at rank 40, there are 28 members.
int32_t NombreElevesRessource(uint32_t ressource) {
  const int32_t genre = GenreDeLaRessource(ressource);
  if (!ExisteRelationsEleves() || !GenreEleve(genre)) return 0;
  // The memberships (kind, resource, any student) lie between two ranks of the index.
  SauverPositionRelationsEleves();
  ViderTamponRelationEleve();
  RRelationsEleves()->Genre = static_cast<uint8_t>(genre);
  RRelationsEleves()->Ressource = ressource;
  const int32_t debut = XiChercher(TableRelationsEleves, kIndexRelationEleveRessource);
  // The first search has loaded a record into the buffer. Without this second clearing its student
  // number would remain in the key and shift the upper bound.
  ViderTamponRelationEleve();
  RRelationsEleves()->Genre = static_cast<uint8_t>(genre);
  RRelationsEleves()->Ressource = ressource + 1;
  const int32_t fin = XiChercher(TableRelationsEleves, kIndexRelationEleveRessource);
  RestaurerPositionRelationsEleves();
  return fin - debut;
}

// Student 0 stands for nobody, so excluding it excludes no one.
bool ElevesEnCommun(uint32_t a, uint32_t b) { return ElevesCommunsSaufUn(a, b, 0); }

// Tells whether the two resources share a student other than the given one. A deletion uses the
// exclusion to see the situation as it will be while the membership is still in the table.
bool ElevesCommunsSaufUn(uint32_t a, uint32_t b, uint32_t eleve) {
  const std::vector<uint32_t> elevesA = ElevesDe(a);
  if (elevesA.empty()) return false;
  // One side goes into a set so that the other needs a single pass instead of comparing each pair.
  // The set must be freed by hand, which is why the search below breaks instead of returning.
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  for (uint32_t e : elevesA)
    if (e != eleve) EnsembleAjouter(e, ensemble);
  int32_t position = 0;
  bool commun = false;
  for (uint32_t e : ElevesDe(b))
    if (EnsembleChercher(e, ensemble, position)) {
      commun = true;
      break;
    }
  EnsembleLiberer(ensemble);
  return commun;
}

namespace {

std::vector<uint32_t> GroupesDe(uint32_t ressource) {
  std::vector<uint32_t> groupes;
  const int32_t genre = GenreDeLaRessource(ressource);
  ParcourirGroupesDeLaRessource(genre, ressource, AjouterRessourceATableauIndex, &groupes);
  return groupes;
}

// The groups of the first resource are listed once and compared with those of the second; a
// resource in no group can share none.
bool GroupeCommun(uint32_t a, uint32_t b) {
  const std::vector<uint32_t> ga = GroupesDe(a);
  for (uint32_t g : GroupesDe(b))
    for (uint32_t h : ga)
      if (g == h) return true;
  return false;
}

// Reads the class's own setting with the resource table moved there and back. A class that cannot
// be reached leaves the answer at false.
bool LiensSelonElevesDe(uint32_t classe) {
  bool liens = false;
  VisiterRessourcesRelationsEleves({classe}, [&] {
    liens = TableRessources->Classe.LiensSelonEleves != 0;
    return true;
  });
  return liens;
}

}  // namespace

// Decides whether the student may join and fills aLier with the resources that must then be linked
// to the new one. On a refusal the set may hold part of the list, so it is to be used only after a
// true answer.
bool PeutAjouterEleveARessource(uint32_t eleve, uint32_t ressource, EnsembleCardinaux& aLier) {
  EnsembleVider(aLier);
  const int32_t genre = GenreDeLaRessource(ressource);
  // Options and other kinds are accepted without examination and with nothing to link.
  if (genre != kGenreClasse && genre != kGenreTD) return true;
  const uint32_t rattachement = RessourceDeRattachementDe(ressource);
  // What counts against the new membership is the student's classes and TD parts; options are not
  // considered.
  std::vector<uint32_t> deja = RessourcesDEleve(eleve, kGenreClasse);
  const std::vector<uint32_t> tds = RessourcesDEleve(eleve, kGenreTD);
  deja.insert(deja.end(), tds.begin(), tds.end());
  const bool autresClasses =
      CascadesRessources.LiensAutresClassesSelonEleves();
  for (uint32_t r : deja) {
    if (r == ressource) continue;
    bool lier = false;
    // Within one attachment, links concern two parts and need the class setting. With parts 11 and
    // 12 both attached to class 10 and the setting on, a student of 11 who joins 12 has 11 put in
    // aLier and checked. Resources attached elsewhere follow the general setting read above.
    if (RessourceDeRattachementDe(r) == rattachement) {
      lier = LiensSelonElevesDe(rattachement) && GenreDeLaRessource(r) != kGenreClasse && genre != kGenreClasse;
    } else {
      lier = autresClasses;
    }
    if (!lier) continue;
    EnsembleAjouter(r, aLier);
    // Two resources that must be linked may neither belong to a common group nor have conflicting
    // lessons; the first pair that fails refuses the student.
    if (GroupeCommun(r, ressource) || !SansConflitDeCours(r, ressource))
      return false;
  }
  return true;
}

// The group's headcount is the plain sum of its components' headcounts, so a student present in
// two components counts twice.
void RecalculerEffectifGroupeCourant() {
  if (CourantResRelationsEleves() == 0 || TableRessources->Genre != kGenreGroupe) return;
  const uint32_t groupe = CourantResRelationsEleves();
  int32_t somme = 0;
  ParcourirComposantesDuGroupe(groupe, [](void* d) {
    *static_cast<int32_t*>(d) += EffectifRessource();
    return false;
  }, &somme);
  // The walk uses the resource table itself; the group has to be current again before its record
  // is compared and written.
  XiAllerA(TableRessources, groupe);
  // Stopping when the sum is unchanged avoids a useless write and notification, as this runs for
  // each group after each membership change.
  if (TableRessources->EffectifCalcule == somme) return;
  TableRessources->EffectifCalcule = somme;
  if (!RecrireRessource()) XiAllerA(TableRessources, groupe);
}

namespace {

// The resource's computed headcount becomes its number of students plus `ecart`; the groups that
// contain it follow. The resource table is left where it was.
void MettreAJourEffectif(uint32_t ressource, int32_t ecart) {
  if (TableRessources == nullptr) return;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressource)) {
    // The offset allows for a membership about to disappear: with 25 links still in the table and
    // an offset of -1, the headcount written is 24. The result is held at 0 or above.
    const int32_t effectif = NombreElevesRessource(ressource) + ecart;
    TableRessources->EffectifCalcule = effectif < 0 ? 0 : effectif;
    if (!RecrireRessource()) XiAllerA(TableRessources, ressource);
    // Comes after the write because the groups add up the headcounts stored in their components.
    RecalculerGroupesDeLaRessourceCourante();
  }
  RestaurerPositionRessources();
}

}  // namespace

// Inserts without consulting PeutAjouterEleveARessource and without creating links between parts;
// AjouterElevesARessource does both around it. On success the table stands on the new membership.
bool AjouterEleveARessource(uint32_t ressource, uint32_t eleve) {
  if (!ExisteRelationsEleves() || !RessourceExiste(ressource) || !EleveExiste(eleve)) return false;
  const int32_t genre = GenreDeLaRessource(ressource);
  if (!GenreEleve(genre)) return false;
  ViderTamponRelationEleve();
  RRelationsEleves()->Genre = static_cast<uint8_t>(genre);
  RRelationsEleves()->Ressource = ressource;
  RRelationsEleves()->Eleve = eleve;
  XiInserer(TableRelationsEleves);
  // A successful insertion leaves the status at XiTrouve; anything else means no record was added,
  // and neither headcount nor notification follows.
  if (StatutXi != XiTrouve) return false;
  const uint32_t relation = CourantRelationsEleves();
  // The link is already in the table, so the count includes the student and the offset is 0.
  MettreAJourEffectif(ressource, 0);
  XiAllerA(TableRelationsEleves, relation);
  NotifierModificationTable(kOperationInsertion, NumeroTableRelationsEleves(), 0);
  MarquerBaseModifiee();
  return true;
}

// There are no default memberships to create: applied locally it succeeds at once, and otherwise
// the request is passed to the server.
bool CreerRelationsElevesParDefaut() {
  CommandeEnCours enCours(CM_CREER_RELATIONSRESSOURCEELEVE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_RELATIONSRESSOURCEELEVE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return true;
}

namespace {

// Runs `parEleve` on each student of the selection; the selection then holds those for which it
// answered true. Answers the last answer.
template <class ParEleve>
bool SurEleves(EnsembleCardinaux& eleves, ParEleve parEleve) {
  // The numbers are copied out first because the selection is emptied and refilled with the
  // accepted students during the run.
  const std::vector<uint32_t> numeros = VecteurSelection(eleves);
  EnsembleVider(eleves);
  bool resultat = false;
  PatienterSurSelection(static_cast<int32_t>(numeros.size()), [&](int32_t i) {
    const uint32_t e = numeros[static_cast<size_t>(i)];
    resultat = parEleve(e);
    if (resultat) EnsembleAjouterEnFin(e, eleves);
    return false;
  });
  return resultat;
}

}  // namespace

// The result is the answer for the last student, so with several it does not tell whether all were
// accepted; the selection left in `eleves` does. An empty selection succeeds before anything is
// checked.
bool AjouterElevesARessource(EnsembleCardinaux& eleves, uint32_t ressource) {
  if (eleves.Nombre == 0) return true;
  if (!ExisteRelationsEleves() || !RessourceExiste(ressource)) return false;
  CommandeEnCours enCours(CM_CREER_RELATIONRESSOURCEELEVE_DU_TABLEAU_ELEVES);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> arguments;
    // The server receives the resource's id and not its record number, which is local to this
    // program's table.
    AjouterEntierRelationsEleves(arguments, NumeroRessource(ressource));
    AjouterEntierRelationsEleves(arguments, 0);
    return EnvoyerCommandeSelection(CM_CREER_RELATIONRESSOURCEELEVE_DU_TABLEAU_ELEVES, arguments, kEmplacementElevesTable,
                                    eleves);
  }
  EnsembleCardinaux aLier;
  EnsembleInitialiser(aLier);
  const bool resultat = SurEleves(eleves, [&](uint32_t eleve) {
    if (!PeutAjouterEleveARessource(eleve, ressource, aLier)) return false;
    if (!AjouterEleveARessource(ressource, eleve)) return false;
    // The links follow the insertion, so a student refused at either earlier step leaves no link
    // behind.
    for (int32_t i = 0; i < aLier.Nombre; ++i) CreerLienParties(ressource, aLier.Valeurs[i], true);
    return true;
  });
  EnsembleLiberer(aLier);
  return resultat;
}

// Wraps a single student in a selection so that the same checks, links and command apply. With one
// student, the last answer is also the complete answer.
bool AjouterEleveARessourceUnique(uint32_t eleve, uint32_t ressource) {
  EnsembleCardinaux eleves;
  EnsembleInitialiser(eleves);
  EnsembleAjouter(eleve, eleves);
  const bool resultat = AjouterElevesARessource(eleves, ressource);
  EnsembleLiberer(eleves);
  return resultat;
}

// Applies the single-student addition to each student under a command of its own, so the checks
// see the memberships added for the students before.
bool AjouterElevesARessourceParEleve(EnsembleCardinaux& eleves, uint32_t ressource) {
  if (eleves.Nombre == 0) return true;
  if (!ExisteRelationsEleves() || !RessourceExiste(ressource)) return false;
  CommandeEnCours enCours(CM_MODIFIER_RESSOURCE_ELEVE_TABLEAU);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> arguments;
    AjouterEntierRelationsEleves(arguments, NumeroRessource(ressource));
    return EnvoyerCommandeSelection(CM_MODIFIER_RESSOURCE_ELEVE_TABLEAU, arguments, kEmplacementElevesTable, eleves);
  }
  return SurEleves(eleves, [&](uint32_t eleve) { return AjouterEleveARessourceUnique(eleve, ressource); });
}

// Class 0 is a valid request and means taking the students out of their classes; any other number
// must be a resource of the class kind.
bool ChangerClasseEleves(EnsembleCardinaux& eleves, uint32_t classe) {
  if (eleves.Nombre == 0) return true;
  if (!ExisteRelationsEleves() || (classe != 0 && GenreDeLaRessource(classe) != kGenreClasse)) return false;
  CommandeEnCours enCours(CM_MODIFIER_DIPLOME_DU_TABLEAU_ELEVES);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> arguments;
    AjouterEntierRelationsEleves(arguments, classe != 0 ? NumeroRessource(classe) : 0);
    return EnvoyerCommandeSelection(CM_MODIFIER_DIPLOME_DU_TABLEAU_ELEVES, arguments, kEmplacementElevesTable, eleves);
  }
  if (classe != 0) {
    // The answer is true even if some students are refused; the selection then holds those who
    // were accepted.
    SurEleves(eleves, [&](uint32_t eleve) { return AjouterEleveARessourceUnique(eleve, classe); });
    return true;
  }
  MarquerBaseModifiee();
  const uint8_t gestion = GestionParEleves() ? 1 : 0;
  SurEleves(eleves, [&](uint32_t eleve) {
    const std::vector<uint32_t> classes = RelationsDEleve(eleve, kGenreClasse);
    bool change = false;
    SauverPositionRessources();
    for (uint32_t n : classes) {
      // SupprimerRelationEleve works on the current membership, and the previous round moved both
      // tables, so they are placed again each time.
      if (!XiAllerA(TableRelationsEleves, n) || !XiAllerA(TableRessources, RRelationsEleves()->Ressource)) continue;
      // The deletion stands on the left of the `||` on purpose: the other way round, the first
      // success would keep the remaining classes from being deleted.
      change = SupprimerRelationEleve(gestion, 0) || change;
    }
    RestaurerPositionRessources();
    return change;
  });
  return true;
}

// Deletes the current membership and what depends on it: the student's parts when it is a class,
// the links that no longer join students, and the headcounts. The membership itself goes last,
// because the steps before still read it. The caller must have placed the link table on it.
bool SupprimerRelationEleve(uint8_t premierDrapeau, uint8_t secondDrapeau) {
  if (CourantRelationsEleves() == 0) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATIONRESSOURCEELEVE);
  if (EstHorsModeExclusif() == 1) {
    const uint8_t payload[2] = {premierDrapeau, secondDrapeau};
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONRESSOURCEELEVE, RRelationsEleves()->Ident, 2, payload, false, nullptr, 0) != 0;
  }
  const uint32_t relation = CourantRelationsEleves();
  // A copy is needed because the searches and nested deletions below overwrite the current record.
  const TypeRelationRessourceEleve r = *RRelationsEleves();
  SauverPositionRessources();
  // A class's membership takes the student's parts of that class with it.
  if (r.Genre == kGenreClasse) {
    std::vector<uint32_t> parties = RelationsDEleve(r.Eleve, kGenreTD);
    const std::vector<uint32_t> options = RelationsDEleve(r.Eleve, kGenreOption);
    parties.insert(parties.end(), options.begin(), options.end());
    for (uint32_t n : parties) {
      if (!XiAllerA(TableRelationsEleves, n)) continue;
      const uint32_t partie = RRelationsEleves()->Ressource;
      // Parts attached to another class stay. If the student has parts 11 of class 10 and 21 of
      // class 20, leaving class 10 removes only the membership of 11.
      if (partie == 0 || RessourceDeRattachementDe(partie) != r.Ressource) continue;
      // The nested call handles a TD or an option, not a class, so the recursion goes no deeper
      // than one level.
      if (XiAllerA(TableRessources, partie)) SupprimerRelationEleve(premierDrapeau, secondDrapeau);
    }
  }
  if (r.Ressource != 0) {
    std::vector<uint32_t> liees;
    // The part's links that no longer join students once this one is left out.
    if (r.Genre != kGenreClasse) {
      ParcourirRessourcesLiees(r.Ressource, AjouterRessourceATableauIndex, &liees, false, false);
      for (uint32_t b : liees) {
        if (ElevesCommunsSaufUn(r.Ressource, b, r.Eleve)) continue;
        uint8_t obligatoire = 0;
        // The second flag chooses the treatment: at zero the link is kept and its mandatory mark
        // is set to false, otherwise a link marked mandatory is deleted.
        if (secondDrapeau == 0) {
          ModifierObligatoireLienParties(r.Ressource, b, false);
        } else if (PartiesLieesObligatoire(r.Ressource, b, obligatoire) && obligatoire != 0) {
          SupprimerLienParties(r.Ressource, b, true);
        }
      }
    }
    // Links to resources of other classes go when they join no student any more.
    liees.clear();
    ParcourirRessourcesLiees(r.Ressource, AjouterRessourceATableauIndex, &liees, false, true);
    for (uint32_t b : liees)
      if (!ElevesCommunsSaufUn(r.Ressource, b, r.Eleve)) SupprimerLienParties(r.Ressource, b, true);
    // The membership still counts.
    MettreAJourEffectif(r.Ressource, -1);
  }
  RestaurerPositionRessources();
  // The cascade has moved the table, so it returns to the membership by number; if the record
  // cannot be reached, nothing is deleted or notified.
  if (!XiAllerA(TableRelationsEleves, relation)) return false;
  // Must precede the deletion, since the id is read from the record that is about to disappear.
  NotifierModificationTable(kOperationSuppression, NumeroTableRelationsEleves(), RRelationsEleves()->Ident);
  XiSupprimer(TableRelationsEleves);
  if (StatutXi != XiAucun) return false;
  MarquerBaseModifiee();
  return true;
}

// Finds the membership, deletes it with its cascade, and puts both tables back. False covers a
// wrong kind, a student who is not a member and a deletion that failed.
bool RetirerEleveDeRessource(uint8_t genre, uint32_t ressource, uint32_t eleve, uint8_t drapeau) {
  if (!GenreEleve(genre) || !ExisteRelationsEleves() || TableRessources == nullptr) return false;
  SauverPositionRelationsEleves();
  SauverPositionRessources();
  bool retire = false;
  if (ChercherRelationEleve(genre, ressource, eleve) && XiAllerA(TableRessources, ressource))
    retire = SupprimerRelationEleve(drapeau, 0);
  RestaurerPositionRessources();
  RestaurerPositionRelationsEleves();
  return retire;
}

// Succeeds as soon as the students have been gone through, even if none was a member; the
// selection is reduced to those actually removed.
bool RetirerElevesDeRessource(EnsembleCardinaux& eleves, uint32_t ressource, uint8_t genre, uint8_t drapeau) {
  if (eleves.Nombre == 0) return true;
  if (!ExisteRelationsEleves()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATIONRESSOURCEELEVE_TABLEAU_ELEVE);
  if (EstHorsModeExclusif() == 1) {
    // Three zero bytes follow the flag so that the resource id starts at offset 4. A resource that
    // does not exist is sent as id 0.
    std::vector<uint8_t> arguments = {drapeau, 0, 0, 0};
    AjouterEntierRelationsEleves(arguments, RessourceExiste(ressource) ? NumeroRessource(ressource) : 0);
    return EnvoyerCommandeSelection(CM_SUPPRIMER_RELATIONRESSOURCEELEVE_TABLEAU_ELEVE, arguments,
                                    kEmplacementElevesTable, eleves);
  }
  SurEleves(eleves, [&](uint32_t eleve) { return RetirerEleveDeRessource(genre, ressource, eleve, drapeau); });
  return true;
}

namespace {

// The list is first written to a buffer of its own because its length has to precede it. A list of
// 12 bytes adds 16 to the payload.
void AjouterListe(std::vector<uint8_t>& payload, const EnsembleCardinaux& selection, int32_t emplacement) {
  std::vector<uint8_t> liste;
  TKvStream::EcrireSelectionDansBuffer(selection, TableDeLEmplacement(emplacement), liste);
  AjouterEntierRelationsEleves(payload, static_cast<int32_t>(liste.size()));
  payload.insert(payload.end(), liste.begin(), liste.end());
}

// Reads one length-prefixed id list of the reply; nil when it does not fit.
const uint8_t* LireListe(const uint8_t* p, const uint8_t* fin, int32_t emplacement, EnsembleCardinaux& selection) {
  // A null start is accepted as a failure already met, so that a second list can be read from the
  // result of the first without a test between them.
  if (p == nullptr || fin - p < 4) return nullptr;
  int32_t longueur = 0;
  std::memcpy(&longueur, p, 4);
  p += 4;
  // Checked before reading so that a wrong length cannot lead past the reply; a list that ends
  // exactly at the end is accepted.
  if (longueur < 0 || longueur > fin - p) return nullptr;
  TKvStream::LireSelectionDepuisBuffer(p, longueur, TableDeLEmplacement(emplacement), emplacement, selection);
  return p + longueur;
}

}  // namespace

// Removes each student from each resource, then narrows both selections to the students removed at
// least once and the resources that lost at least one.
bool RetirerElevesDeRessources(EnsembleCardinaux& eleves, EnsembleCardinaux& ressources, uint8_t drapeau) {
  if (eleves.Nombre == 0 || ressources.Nombre == 0) return true;
  if (!ExisteRelationsEleves() || TableRessources == nullptr) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATIONS_TABELEVES_TABRESSOURCES);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload = {drapeau};
    AjouterListe(payload, eleves, kEmplacementElevesTable);
    AjouterListe(payload, ressources, kEmplacementRessources);
    // The reply has the layout of the request, a flag byte and two lists, and is given the same
    // room.
    std::vector<uint8_t> reponse(payload.size(), 0);
    const bool envoye = EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONS_TABELEVES_TABRESSOURCES, 0,
                                               static_cast<int32_t>(payload.size()), payload.data(), true,
                                               reponse.data(), static_cast<int32_t>(reponse.size())) != 0;
    // Emptied before the reply is read, so after a failed sending both selections are empty rather
    // than still showing what was asked.
    EnsembleVider(eleves);
    EnsembleVider(ressources);
    if (envoye) {
      const uint8_t* fin = reponse.data() + reponse.size();
      // Skips the flag byte; the position after the students' list is where the resources' list
      // begins.
      const uint8_t* p = LireListe(reponse.data() + 1, fin, kEmplacementElevesTable, eleves);
      LireListe(p, fin, kEmplacementRessources, ressources);
    }
    return envoye;
  }
  // A fixed copy is gone through for each resource, while the students removed are gathered in a
  // separate set; the selection itself is replaced only at the end.
  const std::vector<uint32_t> liste = VecteurSelection(eleves);
  EnsembleCardinaux retires, touchees;
  EnsembleInitialiser(retires);
  EnsembleInitialiser(touchees);
  for (uint32_t ressource : VecteurSelection(ressources)) {
    const int32_t genre = GenreDeLaRessource(ressource);
    bool une = false;
    for (uint32_t eleve : liste)
      if (GenreEleve(genre) && RetirerEleveDeRessource(static_cast<uint8_t>(genre), ressource, eleve, drapeau)) {
        EnsembleAjouter(eleve, retires);
        une = true;
      }
    if (une) EnsembleAjouterEnFin(ressource, touchees);
  }
  // The old contents are released before the copy takes their place, and the two working sets are
  // released after both copies.
  EnsembleLiberer(eleves);
  EnsembleCopier(retires, eleves);
  EnsembleLiberer(ressources);
  EnsembleCopier(touchees, ressources);
  EnsembleLiberer(retires);
  EnsembleLiberer(touchees);
  return true;
}

// This walker and those that follow differ by the kind they pass and by where the student comes
// from. The `Courant` variants read the current student once, at the call, so a routine that moves
// the student table does not change whose memberships are walked.
bool ParcourirClassesEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees) {
  return ParcourirGenre(eleve, kGenreClasse, routine, donnees);
}
bool ParcourirClassesEleveCourant(RoutineRelationEleve routine, void* donnees) {
  return ParcourirClassesEleve(EleveCourant(), routine, donnees);
}
bool ParcourirPartiesEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees) {
  return ParcourirGenre(eleve, kGenreTD, routine, donnees);
}
bool ParcourirPartiesEleveCourant(RoutineRelationEleve routine, void* donnees) {
  return ParcourirPartiesEleve(EleveCourant(), routine, donnees);
}
bool ParcourirOptionsEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees) {
  return ParcourirGenre(eleve, kGenreOption, routine, donnees);
}
bool ParcourirOptionsEleveCourant(RoutineRelationEleve routine, void* donnees) {
  return ParcourirOptionsEleve(EleveCourant(), routine, donnees);
}

namespace {

bool ParcourirGenreDeClasse(uint32_t classe, uint32_t eleve, uint8_t genre, RoutineRelationEleve routine,
                            void* donnees) {
  if (routine == nullptr) return false;
  std::vector<uint32_t> parties;
  // The filtering is finished before the first visit, so the routine is not called for parts of
  // other classes and may move the tables freely.
  for (uint32_t p : RessourcesDEleve(eleve, genre))
    if (RessourceDeRattachementDe(p) == classe) parties.push_back(p);
  return VisiterRessourcesRelationsEleves(parties, [&] { return routine(donnees); });
}

}  // namespace

bool ParcourirPartiesEleveDeClasse(uint32_t classe, uint32_t eleve, RoutineRelationEleve routine, void* donnees) {
  return ParcourirGenreDeClasse(classe, eleve, kGenreTD, routine, donnees);
}
bool ParcourirOptionsEleveDeClasse(uint32_t classe, uint32_t eleve, RoutineRelationEleve routine, void* donnees) {
  return ParcourirGenreDeClasse(classe, eleve, kGenreOption, routine, donnees);
}

// Goes through classes, then TD parts, then options, with one collection per kind: a membership
// changed by the routine during the classes is seen when the parts are read. A true answer ends
// the whole walk, not just the kind in progress.
bool ParcourirRessourcesParGenreEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees) {
  for (uint8_t genre : {kGenreClasse, kGenreTD, kGenreOption})
    if (ParcourirGenre(eleve, genre, routine, donnees)) return true;
  return false;
}
bool ParcourirRessourcesParGenreEleveCourant(RoutineRelationEleve routine, void* donnees) {
  return ParcourirRessourcesParGenreEleve(EleveCourant(), routine, donnees);
}
bool ParcourirRessourcesEleve(uint32_t eleve, RoutineRelationEleve routine, void* donnees) {
  return ParcourirGenre(eleve, -1, routine, donnees);
}
bool ParcourirRessourcesEleveCourant(RoutineRelationEleve routine, void* donnees) {
  return ParcourirRessourcesEleve(EleveCourant(), routine, donnees);
}
// An empty function object answers false without reading any membership.
bool ParcourirRessourcesEleveCourantObjet(const std::function<bool()>& routine) {
  return routine && VisiterRessourcesRelationsEleves(RessourcesDEleve(EleveCourant(), -1), routine);
}

// The kind must be the one recorded in the memberships; a kind that does not match the resource
// finds nobody.
bool ParcourirElevesDeRessource(uint8_t genre, uint32_t ressource, RoutineRelationEleve routine, void* donnees) {
  if (!GenreEleve(genre)) return false;
  return VisiterEleves(Champs(RelationsDeRessource(genre, ressource), &TypeRelationRessourceEleve::Eleve), routine,
                       donnees);
}
bool ParcourirElevesRessourceCourante(uint8_t genre, RoutineRelationEleve routine, void* donnees) {
  return ParcourirElevesDeRessource(genre, CourantResRelationsEleves(), routine, donnees);
}
bool ParcourirElevesDeClasse(uint32_t classe, RoutineRelationEleve routine, void* donnees) {
  return ParcourirElevesDeRessource(kGenreClasse, classe, routine, donnees);
}
bool ParcourirElevesClasseCourante(RoutineRelationEleve routine, void* donnees) {
  return ParcourirElevesDeClasse(CourantResRelationsEleves(), routine, donnees);
}

int32_t NombreClassesEleveCourant() { return static_cast<int32_t>(RelationsDEleve(EleveCourant(), kGenreClasse).size()); }
int32_t NombrePartiesEleveCourant() { return static_cast<int32_t>(RelationsDEleve(EleveCourant(), kGenreTD).size()); }
int32_t NombreOptionsEleveCourant() {
  return static_cast<int32_t>(RelationsDEleve(EleveCourant(), kGenreOption).size());
}
int32_t NombreElevesClasseCourante() {
  // The current resource is tested before its record is read, which also covers an absent resource
  // table; a part or a group gives 0.
  return CourantResRelationsEleves() != 0 && TableRessources->Genre == kGenreClasse ? NombreElevesRessource(CourantResRelationsEleves()) : 0;
}

// A student can reach the same group through several resources, so the groups are gathered into a
// set and not a list.
void AjouterGroupesDeLEleveAEnsemble(uint32_t eleve, EnsembleCardinaux& ensemble) {
  for (uint32_t r : RessourcesDEleve(eleve, -1))
    ParcourirGroupesDeLaRessource(GenreDeLaRessource(r), r, AjouterRessourceAEnsemble, &ensemble);
}

// Creates the position stack and fills the hooks through which other modules reach the
// memberships. The table itself is created separately, so the functions hooked here have to cope
// with its absence.
void InitialiserModuleRelationsEleves() {
  pileRelationsEleves = std::make_unique<TPile>();
  ServicesRessources.NombreElevesDeRessource = NombreElevesRessource;
  CascadesRessources.SupprimerRelationsEleves = SupprimerRelationsDeLaRessourceCourante;
  CascadesRessources.ElevesEnCommun = ElevesEnCommun;
  CascadesRessources.RecalculerEffectifGroupe = RecalculerEffectifGroupeCourant;
  RecalculerEffectifsGroupes = [] {
    // The walk makes each group current in turn, as RecalculerEffectifGroupeCourant requires, and
    // false takes it through to the last one.
    ParcourirRessourcesDuGenre(kGenreGroupe, [](void*) {
      RecalculerEffectifGroupeCourant();
      return false;
    }, nullptr);
  };
  SupprimerRelationsEleveCourant = SupprimerRelationsDeLEleveCourant;
}

// The hooks are withdrawn first so that nothing can call back into the table or the stack once
// they are released.
void FinaliserModuleRelationsEleves() {
  ServicesRessources.NombreElevesDeRessource = nullptr;
  CascadesRessources.SupprimerRelationsEleves = nullptr;
  CascadesRessources.ElevesEnCommun = nullptr;
  CascadesRessources.RecalculerEffectifGroupe = nullptr;
  RecalculerEffectifsGroupes = nullptr;
  SupprimerRelationsEleveCourant = nullptr;
  LibererTableRelationsEleves();
  pileRelationsEleves.reset();
}
