/*
 * Exercises sorted sets of unsigned 32-bit values kept in a resizable array, handled by free
 * functions that take the set as an argument. Positions are 1-based, while Valeurs is indexed from
 * 0. Union and difference write their result into the second operand and intersection into the
 * first, so a set still needed afterwards is copied before it is combined. Some functions append
 * or search without regard to order, and then sorting is up to the caller. Capacity is checked
 * along with content, because it follows its own rules for growing, shrinking and giving up
 * storage.
 */
#include "foundation/EnsembleCardinaux.h"

#include "foundation/Memoire.h"
#include "platform/core/Flux.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <random>
#include <set>
#include <vector>

namespace {

// A set that frees its storage at the end of the test.
struct Ensemble {
  EnsembleCardinaux e;
  Ensemble() { EnsembleInitialiser(e); }
  // EnsembleAjouterEnFin neither sorts nor refuses duplicates, so values must be listed in
  // ascending order for a set that is meant for the sorted functions. {7, 3, 7} is stored exactly
  // as written.
  Ensemble(std::initializer_list<uint32_t> valeurs) : Ensemble() {
    for (uint32_t v : valeurs) EnsembleAjouterEnFin(v, e);
  }
  ~Ensemble() { EnsembleLiberer(e); }
  std::vector<uint32_t> Valeurs() const { return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre); }
};

using V = std::vector<uint32_t>;

}  // namespace

TEST(EnsembleCardinaux, AjoutRechercheEtOrdreNonSigne) {
  Ensemble s;
  EXPECT_EQ(s.e.Capacite, 5);
  EXPECT_EQ(EnsemblePosition(3, s.e), 1);
  int32_t position = -1;
  EXPECT_FALSE(EnsembleChercher(3, s.e, position));
  // A failed search still sets the position, to the place where the value would be inserted: 1 in
  // an empty set.
  EXPECT_EQ(position, 1);
  for (uint32_t v : {9u, 0xFFFFFFFFu, 1u, 5u}) EXPECT_TRUE(EnsembleAjouter(v, s.e));
  EXPECT_EQ(s.Valeurs(), (V{1, 5, 9, 0xFFFFFFFF}));  // unsigned: the largest value last
  // A value already present is refused and the count stays at 4; EnsembleInsererTrie below accepts
  // the same value and fills the fifth slot.
  EXPECT_FALSE(EnsembleAjouter(5, s.e));
  EXPECT_EQ(s.e.Nombre, 4);
  EXPECT_EQ(s.e.Capacite, 5);
  EXPECT_TRUE(EnsembleInsererTrie(5, s.e));
  EXPECT_EQ(s.Valeurs(), (V{1, 5, 5, 9, 0xFFFFFFFF}));

  struct Cas { uint32_t valeur; bool present; int32_t position; };
  // The set is now {1, 5, 5, 9, 0xFFFFFFFF}. Searching for 5 gives the first of its two positions,
  // 2, and the missing 6 belongs after both, at 4. 0xFFFFFFFE belongs at 5; compared as signed it
  // would be -2 and go to the front.
  const Cas cas[] = {{0, false, 1}, {1, true, 1}, {5, true, 2}, {6, false, 4}, {0xFFFFFFFF, true, 5}, {0xFFFFFFFE, false, 5}};
  for (const Cas& c : cas) {
    EXPECT_EQ(EnsembleChercher(c.valeur, s.e, position), c.present) << c.valeur;
    EXPECT_EQ(position, c.position) << c.valeur;
    EXPECT_EQ(EnsemblePosition(c.valeur, s.e), c.position);
  }

  // Unsorted on purpose: the linear functions do not depend on order.
  Ensemble l{7, 3, 7};
  position = 99;
  EXPECT_FALSE(EnsembleChercherLineaire(4, l.e, position));
  // Unlike EnsembleChercher, the linear search leaves the position untouched when it finds
  // nothing.
  EXPECT_EQ(position, 99);
  EXPECT_TRUE(EnsembleChercherLineaire(7, l.e, position));
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(EnsembleRetirerLineaire(3, l.e));
  EXPECT_EQ(l.Valeurs(), (V{7, 7}));
  EXPECT_FALSE(EnsembleRetirer(8, s.e));
  // Takes out one of the two 5s; the other remains.
  EXPECT_TRUE(EnsembleRetirer(5, s.e));
  EXPECT_EQ(s.Valeurs(), (V{1, 5, 9, 0xFFFFFFFF}));
}

// Small sets change capacity by 5 in both directions. The sixth value raises it from 5 to 10, and
// removing that value brings it back to 5 with the first five intact.
TEST(EnsembleCardinaux, CapaciteParPasDeCinq) {
  Ensemble s;
  for (uint32_t v = 1; v <= 6; ++v) EnsembleAjouter(v, s.e);
  EXPECT_EQ(s.e.Capacite, 10);
  EnsembleRetirer(6, s.e);
  EXPECT_EQ(s.e.Capacite, 5);
  EXPECT_EQ(s.e.Valeurs[4], 5u);
  EnsembleAjouter(6, s.e);
  EXPECT_EQ(s.e.Capacite, 10);
  EXPECT_EQ(s.e.Valeurs[6], 0u);  // slots beyond the count are clear
  for (uint32_t v = 1; v <= 6; ++v) EnsembleRetirer(v, s.e);
  EXPECT_EQ(s.e.Nombre, 0);
  EXPECT_EQ(s.e.Capacite, 0);  // emptied from capacity 5: no storage
  EXPECT_EQ(s.e.Valeurs, nullptr);
  // Adding to a set that gave up its storage allocates 5 slots again.
  EnsembleAjouterEnFin(4, s.e);
  EXPECT_EQ(s.e.Capacite, 5);
  // EnsembleVider keeps the storage, whereas removing the values one by one ended with a null
  // pointer.
  EnsembleVider(s.e);
  EXPECT_EQ(s.e.Capacite, 5);
  EXPECT_EQ(s.e.Nombre, 0);
}

// Fixed steps of 5 would need about 40000 reallocations to reach 200000 values. A bound of 60
// holds only if the step grows with the set, and the same bound applies on the way down.
TEST(EnsembleCardinaux, GrandsEnsemblesCroissentGeometriquement) {
  Ensemble s;
  int reallocations = 0;
  for (uint32_t v = 0; v < 200000; ++v) {
    const int32_t avant = s.e.Capacite;
    EnsembleAjouterEnFin(v, s.e);
    reallocations += s.e.Capacite != avant;
  }
  EXPECT_LT(reallocations, 60);
  EXPECT_GE(s.e.Capacite, 200000);
  reallocations = 0;
  while (s.e.Nombre > 0) {
    const int32_t avant = s.e.Capacite;
    // The count is also the 1-based position of the last value, so this removes from the end
    // without shifting anything.
    EnsembleSupprimerA(s.e.Nombre, s.e);
    reallocations += s.e.Capacite != avant;
    // Shrinking must leave room for the values that remain; the loop stops at the first breach.
    ASSERT_GE(s.e.Capacite, s.e.Nombre);
  }
  EXPECT_LT(reallocations, 60);
  EXPECT_EQ(s.e.Capacite, 0);
}

TEST(EnsembleCardinaux, UnionDifferenceIntersection) {
  // Operands first, then the expected union, a without b, and the values in both. The rows include
  // empty operands, equal sets, interleaved ranges and values above 0x7FFFFFFF, which a signed
  // comparison would misplace.
  struct Cas { V a, b, unionAB, aMoinsB, aInterB; };
  const std::vector<Cas> cas = {
      {{1, 3, 5}, {2, 3, 6}, {1, 2, 3, 5, 6}, {1, 5}, {3}},
      {{}, {4, 8}, {4, 8}, {}, {}},
      {{4, 8}, {}, {4, 8}, {4, 8}, {}},
      {{1, 2}, {1, 2}, {1, 2}, {}, {1, 2}},
      {{10, 20}, {1, 2, 30}, {1, 2, 10, 20, 30}, {10, 20}, {}},
      {{1, 0xFFFFFFFF}, {0x80000000}, {1, 0x80000000, 0xFFFFFFFF}, {1, 0xFFFFFFFF}, {}},
  };
  for (const Cas& c : cas) {
    Ensemble a, b;
    for (uint32_t v : c.a) EnsembleAjouter(v, a.e);
    for (uint32_t v : c.b) EnsembleAjouter(v, b.e);
    // Not initialised by hand: EnsembleCopier fills it, and EnsembleLiberer releases that copy
    // before the next one is made.
    EnsembleCardinaux u;
    EnsembleCopier(a.e, u);
    EnsembleUnion(b.e, u);
    EXPECT_EQ(V(u.Valeurs, u.Valeurs + u.Nombre), c.unionAB);
    EnsembleLiberer(u);
    if (c.aInterB.empty()) {  // disjoint: the union without its counting pass
      EnsembleCopier(a.e, u);
      EnsembleUnionDisjointe(b.e, u);
      EXPECT_EQ(V(u.Valeurs, u.Valeurs + u.Nombre), c.unionAB);
      EnsembleLiberer(u);
    }
    EnsembleCopier(a.e, u);
    EnsembleDifference(b.e, u);
    EXPECT_EQ(V(u.Valeurs, u.Valeurs + u.Nombre), c.aMoinsB);
    EnsembleLiberer(u);
    EnsembleCopier(a.e, u);
    // The return value tells whether the two sets had a value in common.
    EXPECT_EQ(EnsembleIntersection(u, b.e), !c.aInterB.empty());
    EXPECT_EQ(V(u.Valeurs, u.Valeurs + u.Nombre), c.aInterB);
    EnsembleLiberer(u);
    // Changes both operands in place, so it has to come after the copies taken from a and b.
    EnsembleRetirerCommuns(a.e, b.e);
    for (uint32_t v : c.aInterB) {
      int32_t p;
      EXPECT_FALSE(EnsembleChercher(v, a.e, p));
      EXPECT_FALSE(EnsembleChercher(v, b.e, p));
    }
    // A common value leaves both sets and therefore counts twice: {1, 3, 5} and {2, 3, 6} keep 3 +
    // 3 - 2 = 4 values.
    EXPECT_EQ(a.e.Nombre + b.e.Nombre, static_cast<int32_t>(c.a.size() + c.b.size() - 2 * c.aInterB.size()));
  }
  // Union into a set of capacity 5 grows in steps of 5 until the result fits.
  Ensemble a{1, 2, 3}, b{4, 5, 6, 7, 8, 9, 10, 11};
  EnsembleUnion(b.e, a.e);
  EXPECT_EQ(a.e.Capacite, 15);
  EXPECT_EQ(a.e.Nombre, 11);
  // Destinations without storage.
  EnsembleCardinaux vide;
  EnsembleUnion(b.e, vide);
  EXPECT_EQ(V(vide.Valeurs, vide.Valeurs + vide.Nombre), b.Valeurs());
  EnsembleLiberer(vide);
  // Taking values from a set without storage yields an empty set with 5 slots, not a null one.
  EnsembleDifference(b.e, vide);
  EXPECT_EQ(vide.Capacite, 5);
  EXPECT_EQ(vide.Nombre, 0);
  EnsembleLiberer(vide);
  EnsembleConcatener(a.e, vide);
  EXPECT_EQ(vide.Nombre, 11);
  // Appends 8 values to 11, which makes 19 in 20 slots. Index 11 holds the first value of b, 4,
  // right after an 11, and values 4 to 11 now occur twice.
  EnsembleConcatener(b.e, vide);
  EXPECT_EQ(vide.Nombre, 19);
  EXPECT_EQ(vide.Valeurs[11], 4u);  // appended unsorted
  EXPECT_EQ(vide.Capacite, 20);
  EnsembleLiberer(vide);
}

TEST(EnsembleCardinaux, OperationsEnsemblistesContreUnModele) {
  // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
  std::mt19937 alea(7);
  for (int tour = 0; tour < 200; ++tour) {
    Ensemble a, b;
    std::set<uint32_t> ma, mb;
    // Either size can be 0, and up to 299 draws from 500 values produce duplicates within a set as
    // well as overlaps between the two.
    const int na = static_cast<int>(alea() % 300), nb = static_cast<int>(alea() % 300);
    for (int i = 0; i < na; ++i) {
      const uint32_t v = alea() % 500;
      EXPECT_EQ(EnsembleAjouter(v, a.e), ma.insert(v).second);
    }
    for (int i = 0; i < nb; ++i) {
      const uint32_t v = alea() % 500;
      EnsembleAjouter(v, b.e);
      mb.insert(v);
    }
    EnsembleCardinaux u;
    EnsembleCopier(a.e, u);
    EnsembleUnion(b.e, u);
    std::set<uint32_t> mu = ma;
    mu.insert(mb.begin(), mb.end());
    EXPECT_EQ(V(u.Valeurs, u.Valeurs + u.Nombre), V(mu.begin(), mu.end()));
    EXPECT_GE(u.Capacite, u.Nombre);
    // u holds the union at this point, so removing a leaves the values found in b alone.
    EnsembleDifference(a.e, u);
    std::set<uint32_t> md;
    for (uint32_t v : mb)
      if (!ma.count(v)) md.insert(v);
    EXPECT_EQ(V(u.Valeurs, u.Valeurs + u.Nombre), V(md.begin(), md.end()));
    EnsembleLiberer(u);
    // Overwrites a, which the union and difference above still needed; hence its place at the end.
    EnsembleIntersection(a.e, b.e);
    std::set<uint32_t> mi;
    for (uint32_t v : ma)
      if (mb.count(v)) mi.insert(v);
    EXPECT_EQ(a.Valeurs(), V(mi.begin(), mi.end()));
  }
}

// A non-zero result from the callback stops the walk and is returned, with the 1-based position
// reached. Without a stop the result is 0 and the position is the count, as with 99 among four
// values. The void pointer carries the value to stop at.
TEST(EnsembleCardinaux, PourChaque) {
  Ensemble s{2, 4, 6, 8};
  struct Cas { uint32_t arret; uint8_t resultat; int32_t position; };
  const Cas cas[] = {{6, 1, 3}, {2, 1, 1}, {99, 0, 4}};
  for (const Cas& c : cas) {
    uint32_t arret = c.arret;
    int32_t position = -1;
    const uint8_t r = EnsemblePourChaque(
        s.e, [](uint32_t v, void* d) -> uint8_t { return v == *static_cast<uint32_t*>(d); }, &arret, position);
    EXPECT_EQ(r, c.resultat);
    EXPECT_EQ(position, c.position);
  }
  Ensemble vide;
  int32_t position = -1;
  // This callback would stop at once, so a result of 0 shows that it was not called.
  EXPECT_EQ(EnsemblePourChaque(vide.e, [](uint32_t, void*) -> uint8_t { return 1; }, nullptr, position), 0);
  EXPECT_EQ(position, 0);
}

TEST(EnsembleCardinaux, Comparer) {
  struct Cas { V a, b; int32_t attendu; };
  const std::vector<Cas> cas = {
      {{1, 2}, {1, 2, 3}, -1}, {{5, 6, 7}, {1, 2}, 1}, {{1, 3}, {1, 2}, 1},
      {{1, 2}, {1, 0xFFFFFFFF}, -1}, {{}, {}, 0}, {{4, 9}, {4, 9}, 0},
  };
  for (const Cas& c : cas) {
    Ensemble a, b;
    for (uint32_t v : c.a) EnsembleAjouter(v, a.e);
    for (uint32_t v : c.b) EnsembleAjouter(v, b.e);
    EXPECT_EQ(EnsembleComparer(&a.e, &b.e, 0), c.attendu);
  }
}

TEST(EnsembleCardinaux, FormeBloc) {
  Ensemble s{7, 9};
  int32_t taille = 0;
  void* bloc = nullptr;
  // The block is a 4-byte count followed by 4 bytes per value, lowest byte first: 4 + 2 * 4 = 12.
  // It belongs to the caller, who frees it with LibererBloc.
  EnsembleVersBloc(s.e, taille, bloc);
  ASSERT_EQ(taille, 12);
  const uint8_t attendu[] = {2, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bloc, attendu, 12), 0);
  LibererBloc(bloc);

  const uint8_t octets[] = {3, 0, 0, 0, 1, 0, 0, 0, 0x00, 0x01, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA};
  EnsembleCardinaux lu;
  // Returns the address just after the bytes used, 4 + 3 * 4 = 16, so that a caller can go on
  // reading; the trailing 0xAA is not consumed.
  EXPECT_EQ(EnsembleDepuisBloc(octets, sizeof octets, lu), octets + 16);
  EXPECT_EQ(V(lu.Valeurs, lu.Valeurs + lu.Nombre), (V{1, 256, 0xFFFFFFFF}));
  EXPECT_EQ(lu.Capacite, 5);
  EnsembleLiberer(lu);

  Ensemble vide;
  EnsembleVersBloc(vide.e, taille, bloc);
  EXPECT_EQ(taille, 4);
  EXPECT_EQ(EnsembleDepuisBloc(bloc, 4, lu), static_cast<uint8_t*>(bloc) + 4);
  EXPECT_EQ(lu.Nombre, 0);
  EnsembleLiberer(lu);
  LibererBloc(bloc);
}

TEST(EnsembleCardinauxBloc, ABlockShorterThanItsCountIsAReadError) {
  // The count must be checked against the bytes at hand before it is used. For the largest one,
  // 0x7FFFFFFF, four bytes per value no longer fit in 32 bits, so the check must not wrap round.
  const struct {
    const char* cas;
    std::vector<uint8_t> octets;
  } cas[] = {
      {"no count", {2, 0, 0}},
      {"1000 values announced in 4 bytes", {0xE8, 0x03, 0, 0, 1, 0, 0, 0}},
      {"one value cut short", {1, 0, 0, 0, 7, 0, 0}},
      {"largest count", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}},
      {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& c : cas) {
    EnsembleCardinaux lu{};
    EXPECT_THROW(EnsembleDepuisBloc(c.octets.data(), c.octets.size(), lu), velcor::platform::EReadError) << c.cas;
    // The error leaves no storage behind, so there is nothing to free here.
    EXPECT_EQ(lu.Valeurs, nullptr) << c.cas;
  }
}
