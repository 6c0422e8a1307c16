#include "kernel/ArrayOfInteger.h"
#include "kernel/ArrayOfObject.h"
#include "kernel/ArrayOfString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Slots as text: the value of an occupied slot, "." for a free one, up to the capacity.
template <class A>
std::string Slots(const A& a) {
  std::string r;
  for (int32_t i = 0; i < a.NombreTotalElements(); ++i) {
    if (!r.empty()) r += ' ';
    r += a.EstLibre(i) ? std::string(".") : std::to_string(a.Element(i));
  }
  return r;
}

template <class A>
std::vector<int32_t> Rangs(const A& a) {
  std::vector<int32_t> r;
  for (int32_t k = 0; k < a.NombreElements(); ++k) r.push_back(a.ElementAuRang(k));
  return r;
}

// Puts values at given slots; -1 leaves a slot free.
void Remplir(TCustomArrayOf<TraitsInteger>& a, std::initializer_list<int32_t> slots) {
  int32_t i = 0;
  for (int32_t v : slots) {
    if (v >= 0) a.ModifierElement(v, i);
    ++i;
  }
}

TEST(CustomArray, EmptyArrayAndFirstAdd) {
  TArrayOfInteger a(8);
  EXPECT_EQ(a.NombreElements(), 0);
  EXPECT_EQ(a.NombreTotalElements(), 0);
  EXPECT_EQ(a.IndiceDuRang(0), -1);
  EXPECT_EQ(a.IndiceDuRang(5), -1);
  EXPECT_TRUE(a.EstLibre(0));
  EXPECT_EQ(a.PremierLibre(), 0);
  EXPECT_EQ(a.Ajouter(42), 0);
  EXPECT_EQ(a.NombreTotalElements(), 8);
  EXPECT_EQ(a.Element(0), 42);
  EXPECT_EQ(a.IndiceDuRang(1), 8);  // fewer elements: the capacity
  EXPECT_EQ(a.RangDeIndice(0), 0);
}

TEST(CustomArray, DuplicatesRefusedOrKept) {
  TArrayOfInteger a;
  a.Ajouter(5);
  a.SetAvecDoublons(false);
  EXPECT_FALSE(a.AvecDoublons());
  EXPECT_EQ(a.Ajouter(5), -1);
  EXPECT_EQ(a.NombreElements(), 1);
  a.SetAvecDoublons(true);
  EXPECT_EQ(a.Ajouter(5), 1);
  EXPECT_EQ(Rangs(a), (std::vector<int32_t>{5, 5}));
  a.SetAvecDoublons(false);  // two equal elements: the setting stays on
  EXPECT_TRUE(a.AvecDoublons());
  a.SetToujoursTrie(true);
  a.SetAvecDoublons(false);
  EXPECT_TRUE(a.AvecDoublons());
}

TEST(CustomArray, KeptSortedInBothDirections) {
  for (bool inverse : {false, true}) {
    TArrayOfInteger a;
    a.SetToujoursTrie(true);
    a.SetTriInverse(inverse);
    for (int32_t v : {3, 1, 2}) a.Ajouter(v);
    EXPECT_EQ(Rangs(a), inverse ? (std::vector<int32_t>{3, 2, 1}) : (std::vector<int32_t>{1, 2, 3}));
  }
  TArrayOfInteger a;
  a.SetToujoursTrie(true);
  for (int32_t v : {4, 9, 1, 7}) a.Ajouter(v);
  a.SetTriInverse(true);  // re-sorts at once
  EXPECT_EQ(Rangs(a), (std::vector<int32_t>{9, 7, 4, 1}));
  int32_t rang;
  EXPECT_TRUE(a.Chercher(7, rang));
  EXPECT_EQ(rang, 1);
  EXPECT_FALSE(a.Chercher(8, rang));
  EXPECT_EQ(rang, 1);
}

TEST(CustomArray, SearchAnswersTheInsertionRank) {
  TArrayOfInteger a;
  a.SetToujoursTrie(true);
  for (int32_t v : {10, 20, 30}) a.Ajouter(v);
  const struct {
    int32_t valeur;
    bool trouve;
    int32_t rang;
  } cas[] = {{15, false, 1}, {5, false, 0}, {40, false, 3}, {20, true, 1}, {10, true, 0}, {30, true, 2}};
  for (const auto& c : cas) {
    int32_t rang = 99;
    EXPECT_EQ(a.Chercher(c.valeur, rang), c.trouve) << c.valeur;
    EXPECT_EQ(rang, c.rang) << c.valeur;
  }
  TArrayOfInteger vide;
  vide.SetToujoursTrie(true);
  int32_t rang = 99;
  EXPECT_FALSE(vide.Chercher(1, rang));
  EXPECT_EQ(rang, 0);
}

TEST(CustomArray, UnsortedSearchFromBothEndsSkipsFreeSlots) {
  TArrayOfInteger a;
  Remplir(a, {7, -1, 3, 7, -1, 5, 7});
  int32_t rang;
  EXPECT_TRUE(a.Chercher(7, rang));
  EXPECT_EQ(rang, 0);
  EXPECT_TRUE(a.Chercher(7, rang, 0));
  EXPECT_EQ(rang, 2);
  EXPECT_TRUE(a.ChercherDepuisLaFin(7, rang));
  EXPECT_EQ(rang, 4);
  EXPECT_TRUE(a.ChercherDepuisLaFin(7, rang, 4));
  EXPECT_EQ(rang, 2);
  EXPECT_FALSE(a.Chercher(3, rang, 1));
  EXPECT_EQ(rang, -1);
  EXPECT_TRUE(a.ChercherDepuisLaFin(3, rang));
  EXPECT_EQ(rang, 1);
}

TEST(CustomArray, FreeSlotsAndDynamicTrimming) {
  TArrayOfInteger a(4, false);
  for (int32_t v : {1, 2, 3}) a.Ajouter(v);
  a.Enlever(1, true);
  EXPECT_EQ(a.NombreElements(), 2);
  EXPECT_EQ(a.NombreTotalElements(), 4);
  EXPECT_EQ(a.PremierLibre(), 1);
  EXPECT_EQ(a.IndiceDuRang(1), 2);
  EXPECT_EQ(a.RangDeIndice(2), 1);
  EXPECT_EQ(a.Ajouter(9), 1);
  EXPECT_EQ(Slots(a), "1 9 3 .");

  TArrayOfInteger d(4, true);
  for (int32_t v = 0; v < 6; ++v) d.Ajouter(v);
  EXPECT_EQ(d.NombreTotalElements(), 8);
  d.Enlever(5, true);  // the last element: trimmed to slot 4 + 1, rounded to a page
  EXPECT_EQ(d.NombreTotalElements(), 8);
  d.Enlever(4, true);
  EXPECT_EQ(d.NombreTotalElements(), 4);
  for (int32_t i = 0; i < 4; ++i) d.Enlever(0, false);
  EXPECT_EQ(d.NombreTotalElements(), 0);
  EXPECT_EQ(d.NombreElements(), 0);
}

TEST(CustomArray, CompactingAndSortingKeepElements) {
  TArrayOfInteger a(8);
  Remplir(a, {30, -1, 10});
  a.SetToujoursTrie(true);
  EXPECT_EQ(Slots(a), "10 30 . . . . . .");

  TArrayOfInteger t(8);
  Remplir(t, {1, -1, 2, -1, 3});
  t.Tasser();
  EXPECT_EQ(Slots(t), "1 2 3 . . . . .");

  TArrayOfInteger s(8);
  s.SetToujoursTrie(true);
  for (int32_t v : {1, 2, 3}) s.Ajouter(v);
  s.ModifierElement(4, 10);  // leaves slots 3..9 free: no longer kept sorted
  EXPECT_FALSE(s.ToujoursTrie());
  EXPECT_EQ(s.NombreTotalElements(), 16);
  EXPECT_EQ(s.PremierLibre(), 3);
}

TEST(CustomArray, KeptSortedArrayWithAHoleStaysInOrder) {
  // Enlever by rank on a kept-sorted array that is not dynamic leaves a free slot; the next
  // sorted add must still land in order.
  TArrayOfInteger a(8, false);
  a.SetToujoursTrie(true);
  for (int32_t v : {10, 20, 30, 40}) a.Ajouter(v);
  a.Enlever(0, false);
  EXPECT_TRUE(a.ToujoursTrie());
  a.Ajouter(35);
  a.Ajouter(5);
  EXPECT_EQ(Rangs(a), (std::vector<int32_t>{5, 20, 30, 35, 40}));
  EXPECT_TRUE(a.Contient(35));
}

TEST(CustomArray, InsertRemoveMoveAndExchange) {
  TArrayOfInteger a(4);
  a.Inserer(5, 0, false);  // into an empty array: an add
  EXPECT_EQ(Slots(a), "5 . . .");
  for (int32_t v : {6, 7, 8}) a.Ajouter(v);
  a.Inserer(1, 0, true);  // last slot occupied: one more page first
  EXPECT_EQ(Slots(a), "1 5 6 7 8 . . .");
  a.Deplacer(0, 2, true);
  EXPECT_EQ(Slots(a), "5 1 6 7 8 . . .");
  a.Deplacer(4, 0, false);
  EXPECT_EQ(Slots(a), "8 5 1 6 7 . . .");
  a.Echanger(0, 4, false);
  EXPECT_EQ(Slots(a), "7 5 1 6 8 . . .");
  EXPECT_TRUE(a.Supprimer(1, true));  // a shift trims the capacity, dynamic or not
  EXPECT_EQ(Slots(a), "7 1 6 8");
  EXPECT_TRUE(a.Supprimer(3, false));  // by rank: the last element
  EXPECT_EQ(Rangs(a), (std::vector<int32_t>{7, 1, 6}));
  a.Echanger(0, 5, true);  // with a free slot: the element moves, slot 0 becomes free
  EXPECT_EQ(Slots(a), ". 1 6 . . 7 . .");
  EXPECT_FALSE(a.Supprimer(0, true));
  EXPECT_EQ(Slots(a), "1 6 . . 7 . . .");
  EXPECT_TRUE(a.Retirer(6));
  EXPECT_FALSE(a.Retirer(6));
  EXPECT_EQ(Rangs(a), (std::vector<int32_t>{1, 7}));
}

TEST(CustomArray, SortsLargeArraysWithHoles) {
  std::mt19937 alea(7);
  TArrayOfInteger a(64);
  std::vector<int32_t> attendu;
  for (int32_t i = 0; i < 3000; ++i) {
    const int32_t v = static_cast<int32_t>(alea() % 1000) - 500;
    a.ModifierElement(v, i);
    attendu.push_back(v);
  }
  for (int32_t i = 2999; i >= 0; i -= 7) {
    attendu.erase(attendu.begin() + i);
    a.Enlever(i, true);
  }
  // The free slots, with what each still holds: a sort leaves them alone.
  auto libres = [&] {
    std::vector<std::pair<int32_t, int32_t>> l;
    for (int32_t i = 0; i < a.NombreTotalElements(); ++i)
      if (a.EstLibre(i)) l.emplace_back(i, a.Element(i));
    return l;
  };
  const auto avant = libres();
  a.Trier();
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(Rangs(a), attendu);
  EXPECT_EQ(libres(), avant);  // the elements went back into the slots they held
  a.SetTriInverse(true);
  a.Trier();
  std::reverse(attendu.begin(), attendu.end());
  EXPECT_EQ(Rangs(a), attendu);
  EXPECT_EQ(libres(), avant);
}

// The sort puts the elements back into the slots they occupied, and equal elements (texts that
// differ only by case) end where the middle-pivot quicksort puts them, not in a stable order.
TEST(CustomArray, SortingKeepsTheSlotsAndTheQuicksortOrderOfEqualElements) {
  TArrayOfString a(8);
  a.ModifierElement("b", 0);
  a.ModifierElement("A", 2);
  a.ModifierElement("a", 3);
  a.ModifierElement("B", 5);
  a.Trier();
  EXPECT_TRUE(a.EstLibre(1));
  EXPECT_TRUE(a.EstLibre(4));
  EXPECT_EQ(a.Element(0), "a");
  EXPECT_EQ(a.Element(2), "A");
  EXPECT_EQ(a.Element(3), "B");
  EXPECT_EQ(a.Element(5), "b");
}

TEST(CustomArray, FixedArray) {
  TFixedArrayOfInteger f(52);
  EXPECT_EQ(f.NombreElements(), 52);
  EXPECT_EQ(f.NombreTotalElements(), 52);
  EXPECT_EQ(f.NombreMaxElements(), 52);
  EXPECT_EQ(f.Element(51), 0);
  f.ModifierElement(3, 7);
  f.Vider();
  EXPECT_EQ(f.NombreElements(), 52);
  EXPECT_EQ(f.Element(7), 0);
  EXPECT_FALSE(f.EstLibre(51));
}

TEST(CustomArray, ComparingArrays) {
  auto de = [](std::initializer_list<int32_t> v, bool inverse = false) {
    auto a = std::make_unique<TArrayOfInteger>();
    for (int32_t x : v) a->Ajouter(x);
    a->SetTriInverse(inverse);
    return a;
  };
  EXPECT_EQ(de({1, 2})->Comparer(*de({1, 2, 3})), -1);
  EXPECT_EQ(de({1, 2})->Comparer(*de({1, 3})), -1);
  EXPECT_EQ(de({1, 2})->Comparer(*de({1, 2})), 0);
  EXPECT_EQ(de({1, 3})->Comparer(*de({1, 2})), 1);
  EXPECT_EQ(de({1, 2, 3})->Comparer(*de({1, 2})), 1);
  EXPECT_EQ(de({1, 2, 3}, true)->Comparer(*de({1, 2})), -1);
  EXPECT_EQ(de({1, 3})->Comparer(*de({1, 2}, true)), 1);
  TPagedArrayOfInteger autre;
  EXPECT_THROW(de({1})->Comparer(TArrayOfTObject()), std::bad_cast);
}

TEST(CustomArray, AssignCopiesSettingsAndSlots) {
  TArrayOfInteger a(4, true);
  Remplir(a, {1, -1, 3});
  a.SetCritereComparaison(2);
  a.SetNombreMaxElements(9);
  TArrayOfInteger b;
  b.Assigner(a);
  EXPECT_EQ(Slots(b), "1 . 3 .");
  EXPECT_EQ(b.ElementsParPage(), 4);
  EXPECT_TRUE(b.Dynamique());
  EXPECT_EQ(b.CritereComparaison(), 2);
  EXPECT_EQ(b.NombreMaxElements(), std::numeric_limits<int32_t>::max());
  // A paged array taking another page size re-pages what it holds.
  TPagedArrayOfInteger p(8);
  p.ModifierElement(42, 3);
  TPagedArrayOfInteger q(4);
  q.ModifierElement(5, 0);
  q.ModifierElement(6, 6);
  p.Assigner(q);
  EXPECT_EQ(p.ElementsParPage(), 4);
  EXPECT_EQ(Slots(p), "5 . . 42 . . 6 .");  // slot 3, which the other leaves free, keeps 42
  TArrayOfInteger c;
  c.AjouterTableau(a);
  c.AjouterTableau(c);
  EXPECT_EQ(Rangs(c), (std::vector<int32_t>{1, 3, 1, 3}));
  c.RetirerTableau(a);
  EXPECT_EQ(Rangs(c), (std::vector<int32_t>{1, 3}));
}

// An object that counts its destructions.
struct Compte : TObjetInterfacable {
  explicit Compte(int* n) : detruits(n) {}
  ~Compte() override { ++*detruits; }
  int* detruits;
};

TEST(CustomArray, OwningArrayFreesEachObjectOnce) {
  int detruits = 0;
  auto nouveau = [&] { return new Compte(&detruits); };
  {
    TArrayOfTObject a(32, false, true);
    TObject* x = nouveau();
    TObject* y = nouveau();
    TObject* z = nouveau();
    a.ModifierElement(x, 0);
    a.ModifierElement(x, 1);
    a.ModifierElement(y, 2);
    a.ModifierElement(z, 3);
    a.Echanger(0, 2, true);
    a.Deplacer(0, 3, true);
    a.Trier();
    a.Tasser();
    EXPECT_EQ(detruits, 0);  // moves never destroy

    int32_t rang;
    ASSERT_TRUE(a.Chercher(x, rang));
    a.Enlever(rang, false);  // x is still in another slot
    EXPECT_EQ(detruits, 0);
    ASSERT_TRUE(a.Chercher(x, rang));
    a.Enlever(rang, false);
    EXPECT_EQ(detruits, 1);

    a.ModifierElement(y, a.IndiceDuRang(0));  // the same object over itself
    EXPECT_EQ(detruits, 1);
    TObject* w = nouveau();
    ASSERT_TRUE(a.Chercher(y, rang));
    a.ModifierAuRang(rang, w);  // replaced: y goes
    EXPECT_EQ(detruits, 2);
    a.Ajouter(w);  // w twice
    ASSERT_TRUE(a.Chercher(z, rang));
    a.Supprimer(rang, false);  // shifted out of the middle: destroyed too
    EXPECT_EQ(detruits, 3);
    EXPECT_EQ(a.NombreElements(), 2);
  }
  EXPECT_EQ(detruits, 4);  // w once, though it sat in two slots

  TArrayOfTObject nonPossedant;
  Compte c(&detruits);
  nonPossedant.Ajouter(&c);
  nonPossedant.Vider();
  EXPECT_EQ(detruits, 4);
}

TEST(CustomArray, ObjectsCompareThroughIComparableElseByAddress) {
  struct Nombre : TCustomComparable {
    explicit Nombre(int v) : valeur(v) {}
    int8_t Comparer(TObject* autre, intptr_t critere) override {
      const int b = static_cast<Nombre*>(autre)->valeur;
      const int8_t r = valeur < b ? -1 : (valeur > b ? 1 : 0);
      return critere == 1 ? static_cast<int8_t>(-r) : r;
    }
    int valeur;
  };
  Nombre un(1), deux(2), autreUn(1);
  TObject simples[2];
  EXPECT_EQ(TCustomComparable::ComparerObjets(&un, &deux, 0), -1);
  EXPECT_EQ(TCustomComparable::ComparerObjets(&un, &deux, 1), 1);
  EXPECT_EQ(TCustomComparable::ComparerObjets(&un, &autreUn, 0), 0);
  EXPECT_EQ(TCustomComparable::ComparerObjets(&simples[0], &simples[0], 0), 0);
  EXPECT_EQ(TCustomComparable::ComparerObjets(&simples[0], &simples[1], 0), -1);
  EXPECT_EQ(TCustomComparable::ComparerObjets(&simples[1], &simples[0], 0), 1);
  TObject* bas = std::less<TObject*>()(&un, &simples[0]) ? static_cast<TObject*>(&un) : &simples[0];
  TObject* haut = bas == &un ? &simples[0] : static_cast<TObject*>(&un);
  EXPECT_EQ(TCustomComparable::ComparerObjets(bas, haut, 0), -1);  // only one comparable: addresses

  TArrayOfTObject a;
  a.SetCritereComparaison(1);
  a.SetToujoursTrie(true);
  a.Ajouter(&un);
  a.Ajouter(&deux);
  EXPECT_EQ(a.ElementAuRang(0), &deux);
}

// Adding and freeing in any order, by rank or by slot, keeps a kept-sorted array in order.
TEST(CustomArray, KeptSortedThroughAddsAndRemovals) {
  std::mt19937 alea(5);
  for (bool dynamique : {false, true}) {
    TArrayOfInteger a(4, dynamique);
    TPagedArrayOfInteger p(4, dynamique);
    a.SetToujoursTrie(true);
    p.SetToujoursTrie(true);
    for (int etape = 0; etape < 2000; ++etape) {
      const int32_t v = static_cast<int32_t>(alea() % 40);
      const unsigned op = alea() % 5;
      for (TCustomArrayOf<TraitsInteger>* t : {static_cast<TCustomArrayOf<TraitsInteger>*>(&a),
                                                static_cast<TCustomArrayOf<TraitsInteger>*>(&p)}) {
        const int32_t n = t->NombreElements();
        if (op < 2 || n == 0) t->Ajouter(v);
        else if (op == 2) t->Enlever(v % n, false);
        else if (op == 3) t->Enlever(t->IndiceDuRang(v % n), true);
        else t->Retirer(v);
        ASSERT_TRUE(t->ToujoursTrie());
        const auto rangs = Rangs(*t);
        ASSERT_TRUE(std::is_sorted(rangs.begin(), rangs.end())) << "step " << etape;
      }
      ASSERT_EQ(Rangs(a), Rangs(p));
    }
  }
}

// The paged form must hold the same elements in the same rank order as the plain form
// through any sequence of operations on a compact array.
TEST(CustomArray, PagedAndPlainFormsAgree) {
  std::mt19937 alea(11);
  for (bool dynamique : {false, true}) {
    TArrayOfInteger plain(4, dynamique);
    TPagedArrayOfInteger pagine(4, dynamique);
    for (int etape = 0; etape < 4000; ++etape) {
      const int32_t n = plain.NombreElements();
      const int32_t v = static_cast<int32_t>(alea() % 50);
      const int32_t r = n > 0 ? static_cast<int32_t>(alea() % static_cast<uint32_t>(n)) : 0;
      const int32_t r2 = n > 0 ? static_cast<int32_t>(alea() % static_cast<uint32_t>(n)) : 0;
      const unsigned op = alea() % 10;
      auto deux = [&](auto&& f) {
        f(plain);
        f(pagine);
      };
      switch (op) {
        case 0: case 1: case 2: deux([&](auto& a) { a.Ajouter(v); }); break;
        // Holes are closed at once: the two forms fill holes differently (the block form
        // shifts free slots along, the paged form fills the first one), by design.
        case 3: if (n) deux([&](auto& a) { a.Enlever(r, false); a.Tasser(); }); break;
        case 4: if (n) deux([&](auto& a) { a.Supprimer(r, false); }); break;
        case 5: if (n) deux([&](auto& a) { a.Inserer(v, r, false); }); break;
        case 6: if (n) deux([&](auto& a) { a.Deplacer(r, r2, false); }); break;
        case 7: if (n) deux([&](auto& a) { a.Echanger(r, r2, false); }); break;
        case 8: if (alea() % 8 == 0) deux([&](auto& a) { a.Tasser(); }); break;
        case 9: if (alea() % 8 == 0) deux([&](auto& a) { a.SetToujoursTrie(!a.ToujoursTrie()); }); break;
      }
      // Every step while the arrays are small, then every 20th: each check walks every rank.
      if (etape >= 300 && etape % 20 != 0) continue;
      ASSERT_EQ(Rangs(plain), Rangs(pagine)) << "step " << etape << " op " << op;
      ASSERT_EQ(plain.ToujoursTrie(), pagine.ToujoursTrie());
      for (int32_t k = 0; k < plain.NombreElements(); ++k)
        ASSERT_EQ(pagine.RangDeIndice(pagine.IndiceDuRang(k)), k);
    }
  }
}

// The paged form's running counts follow single stores and releases, and are rebuilt after
// pages come and go: rank and slot conversions right after each change, against a model.
TEST(CustomArray, PagedRanksFollowEveryChange) {
  std::mt19937 alea(31);
  constexpr int32_t kPage = 8;
  TPagedArrayOfInteger a(kPage, false);
  std::vector<bool> occupe;  // one per slot of the array's pages
  auto hasard = [&](int32_t n) { return static_cast<int32_t>(alea() % static_cast<uint32_t>(n)); };
  for (int etape = 0; etape < 20000; ++etape) {
    const int32_t choix = hasard(100);
    if (choix < 40) {
      const int32_t i = hasard(260);
      a.ModifierElement(i, i);
      if (i >= static_cast<int32_t>(occupe.size())) occupe.resize(static_cast<size_t>((i / kPage + 1) * kPage), false);
      occupe[static_cast<size_t>(i)] = true;
    } else if (choix < 75) {
      const int32_t i = hasard(260);
      a.LibererIndice(i);
      if (i < static_cast<int32_t>(occupe.size())) occupe[static_cast<size_t>(i)] = false;
    } else if (choix < 77) {
      const int32_t n = hasard(260);
      a.SetNombreTotalElements(n);
      occupe.resize(static_cast<size_t>((n + kPage - 1) / kPage * kPage), false);
    } else {
      std::vector<int32_t> slots;
      for (size_t i = 0; i < occupe.size(); ++i)
        if (occupe[i]) slots.push_back(static_cast<int32_t>(i));
      const auto n = static_cast<int32_t>(slots.size());
      ASSERT_EQ(a.NombreTotalElements(), static_cast<int32_t>(occupe.size())) << etape;
      ASSERT_EQ(a.NombreElements(), n) << etape;
      const int32_t k = hasard(n + 2) - 1;
      ASSERT_EQ(a.IndiceDuRang(k), k >= 0 && k < n ? slots[static_cast<size_t>(k)] : -1) << etape << ' ' << k;
      const int32_t i = hasard(280);
      const auto avant = std::count_if(slots.begin(), slots.end(), [&](int32_t s) { return s <= i; });
      ASSERT_EQ(a.RangDeIndice(i), static_cast<int32_t>(avant) - 1) << etape << ' ' << i;
    }
  }
}

}  // namespace

namespace {

TEST(CustomArray, Traces) {
  TCustomTraceur traceur;
  TArrayOfTObject objets(32, false, true);
  EXPECT_EQ(objets.TracerProprietes(&traceur),
            "LibererElements = True\r\nDynamique = False\r\nAvecDoublons = True\r\nToujoursTrie = False\r\n"
            "TriInverse = False\r\nElementsParPage = 32\r\nNombreTotalElements = 0\r\nNombreElements = 0\r\n");

  TArrayOfInteger a(4);
  a.Ajouter(-3);
  a.Ajouter(12);
  a.Enlever(0, true);
  a.Ajouter(5);  // back into slot 0
  TCustomTraceur t2;
  const std::string attendu =
      "TArrayOfInteger\r\n  LibererElements = False\r\n  Dynamique = False\r\n  AvecDoublons = True\r\n"
      "  ToujoursTrie = False\r\n  TriInverse = False\r\n  ElementsParPage = 4\r\n  NombreTotalElements = 4\r\n"
      "  NombreElements = 2\r\n  INTEGER\r\n    Valeur = 5\r\n  INTEGER\r\n    Valeur = 12\r\n";
  EXPECT_EQ(a.Tracer(false, &t2), attendu);
  EXPECT_EQ(t2.Contenu(), attendu);
  EXPECT_EQ(a.TexteCourt(false), "");
  // Through the interface: the same block, and no short text.
  ITracable* tracable = Supports<ITracable>(&a);
  ASSERT_NE(tracable, nullptr);
  TCustomTraceur t3;
  EXPECT_EQ(tracable->Tracer(false, &t3), attendu);
  EXPECT_EQ(tracable->TexteCourt(), "");
  tracable->SetTraceActive(false);
  EXPECT_EQ(a.Tracer(true, &t3), "");
  EXPECT_EQ(a.TracerProprietes(&t3), "");

  TPagedArrayOfInteger p;
  EXPECT_EQ(p.Tracer(false, &t3).substr(0, 20), "TPagedArrayOfInteger");
}

}  // namespace
