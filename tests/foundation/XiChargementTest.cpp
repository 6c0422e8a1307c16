// Loading a table at once and rewriting it with deferred indexes must leave exactly what the
// record-by-record operations leave: the same numbers, bytes, index orders and statuses. Each case
// fills twin tables, one with XiInserer/XiModifier alone and one through XiDebutChargement,
// XiModifierDiffere and XiFinChargement, and compares them whole.

#include "foundation/Xi.h"
#include "foundation/XiRattrapage.h"
#include "foundation/XiTri.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct Ligne {
  uint8_t A;
  uint8_t Memoire[12];
  char Nom[16];  // short string
  uint8_t Domaine[7];
  uint32_t B;
  int32_t C;
  uint32_t Mots[2];
  double Reel;
  uint32_t Large;   // drawn over the whole range: keys of more than 32 and of more than 64 bits
  int32_t Large2;
  uint8_t Zero;     // never set: a field of one value for every record
  uint32_t Rare;    // the record's own value but for one in twenty, which takes the one before's
};

// A comparator of the table's own, which the sort cannot turn into values.
int32_t ComparerParite(const void* a, const void* b, int32_t) {
  int32_t x = 0, y = 0;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  const int32_t px = x & 1, py = y & 1;
  return px != py ? (px < py ? -1 : 1) : (x < y ? -1 : (x > y ? 1 : 0));
}

constexpr int32_t kIndex = 19;

Ligne* CreerLignes() {
  Ligne* t = nullptr;
  XiCreerTable(t, 0, sizeof(Ligne), kIndex);
  XiDefinirIndexSegments(t, 1, true, {{&t->B, 4, ComparerCardinal}});
  XiDefinirIndexSegments(t, 2, false, {{&t->A, 1, ComparerOctet}, {t->Nom, 15, ComparerChaineCourte}});
  XiDefinirIndexSegments(t, 3, false, {{&t->A, 1, ComparerOctetInverse}, {&t->C, 4, ComparerEntier}, {t->Memoire, 3, ComparerMemoire}});
  XiDefinirIndexSegments(t, 4, false, {{t->Memoire, 12, ComparerMemoireInverse}, {&t->B, 4, ComparerCardinalInverse}});
  XiDefinirIndexSegments(t, 5, false, {{&t->Reel, 8, ComparerReel}});
  XiDefinirIndexSegments(t, 6, false, {{t->Mots, 8, ComparerMots}, {&t->C, 4, ComparerEntierLong}});
  XiDefinirIndexSegments(t, 7, false, {{t->Domaine, 7, ComparerDomaines}});
  XiDefinirIndexSegments(t, 8, true, {{t->Nom, 15, ComparerChaineCourte}, {&t->C, 4, ComparerParite}});
  // Index 9 left undefined: number order.
  XiDefinirIndexSegments(t, 10, false, {{&t->Large, 4, ComparerCardinal}, {&t->C, 4, ComparerEntier}});
  XiDefinirIndexSegments(t, 11, false,
                         {{&t->Large, 4, ComparerCardinal}, {&t->Large2, 4, ComparerEntierLong}, {&t->A, 1, ComparerOctet}});
  // Index 2's fields among fields of one value (sorted once for both), then the same fields the
  // other way round (an order of its own).
  XiDefinirIndexSegments(t, 12, false,
                         {{&t->Zero, 1, ComparerOctet}, {&t->A, 1, ComparerOctet}, {&t->Zero, 1, ComparerOctetInverse},
                          {t->Nom, 15, ComparerChaineCourte}});
  XiDefinirIndexSegments(t, 13, false, {{t->Nom, 15, ComparerChaineCourte}, {&t->Zero, 1, ComparerOctet}, {&t->A, 1, ComparerOctet}});
  // A key of one word that, at the larger sizes, leaves no room beside it for the record's place.
  XiDefinirIndexSegments(t, 14, false,
                         {{&t->Large, 4, ComparerCardinal}, {t->Memoire, 12, ComparerMemoire}, {&t->C, 4, ComparerEntier},
                          {t->Mots, 8, ComparerMots}, {&t->A, 1, ComparerOctet}});
  // Integer fields only (80 bits: bytes and words, signed, inverse), with equal keys.
  XiDefinirIndexSegments(t, 15, false,
                         {{&t->A, 1, ComparerOctetInverse}, {&t->C, 4, ComparerEntier},
                          {&t->Large, 4, ComparerCardinalInverse}, {&t->Zero, 1, ComparerOctet}});
  // Reals and names after a field that, in most cases, tells every record apart (then reals too
  // close to be ranked order nothing), else leaves equal keys that the reals and names order.
  XiDefinirIndexSegments(t, 16, false,
                         {{&t->B, 4, ComparerCardinal}, {&t->Reel, 8, ComparerReel}, {t->Nom, 15, ComparerChaineCourte}});
  // A last field that orders the few records a field before it leaves equal, compared in a way of
  // its own (an array of one real; a short string whose length, ignored, differs from index 2's),
  // so that no other index has its values made.
  XiDefinirIndexSegments(t, 17, false, {{&t->Rare, 4, ComparerCardinal}, {&t->Reel, 8, ComparerTableauReels}});
  XiDefinirIndexSegments(t, 18, false, {{&t->Rare, 4, ComparerCardinal}, {t->Nom, 14, ComparerChaineCourte}});
  // One integer field with many equal values: an index without marks, whose equal keys only a
  // reading of each tells apart.
  XiDefinirIndexSegments(t, 19, false, {{&t->C, 4, ComparerEntier}});
  return t;
}

struct Cas {
  const char* Nom;
  uint32_t ValeursB;     // B drawn in 0..ValeursB - 1: a small range gives duplicates in unique index 1
  bool ReelsProches;     // reals closer than the comparator's tolerance
  bool ChercherEnCours;  // a search in the middle of the loading
  int32_t Lignes = 0;    // records loaded (0: some hundreds a seed)
};

Ligne Tirer(std::mt19937& alea, const Cas& cas, int k) {
  Ligne l{};
  l.A = static_cast<uint8_t>(alea() % 4);
  for (uint8_t& o : l.Memoire) o = static_cast<uint8_t>(alea() % 3);
  // Long names alike in their first eight letters and more, which only their ends order, and names
  // of ligatures alike in their first 16 letters (æ counts as a, e).
  const std::string noms[] = {"alpha", "Alpha", "b\xE9ta", "beta", "gamma", "Zeta", "", "Montmorenci", "montmorenc\xEF",
                              "\xC6\xC6\xC6\xC6\xC6\xC6\xC6\xC6", "\xE6\xE6\xE6\xE6\xE6\xE6\xE6\xE6"};
  const std::string nom = noms[alea() % 11] + std::to_string(alea() % 40);
  l.Nom[0] = static_cast<char>(nom.size());
  std::memcpy(l.Nom + 1, nom.data(), nom.size());
  for (uint8_t& o : l.Domaine) o = static_cast<uint8_t>(alea() % 4);
  l.B = static_cast<uint32_t>(cas.ValeursB == 0 ? k * 7 + 1 : alea() % cas.ValeursB);
  l.C = static_cast<int32_t>(alea() % 50) - 25;
  l.Mots[0] = alea() % 3;
  l.Mots[1] = alea() % 3;
  l.Reel = static_cast<double>(alea() % 20) - 10.0;
  if (cas.ReelsProches && alea() % 5 == 0) l.Reel += 1e-14;
  // A few repeated values, so that equal wide keys are ordered by number too.
  l.Large = alea() % 3 == 0 ? 0x80000000u + alea() % 4 : static_cast<uint32_t>(alea());
  l.Large2 = alea() % 3 == 0 ? -2 : static_cast<int32_t>(alea());
  l.Rare = static_cast<uint32_t>(k % 20 == 1 ? k - 1 : k);
  return l;
}

// Everything a user of the table can see: records by number, then each index's order.
std::vector<std::vector<uint8_t>> Etat(Ligne* t) {
  std::vector<std::vector<uint8_t>> etat;
  for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0)) {
    const auto* o = reinterpret_cast<const uint8_t*>(t);
    std::vector<uint8_t> ligne(o, o + sizeof(Ligne));
    const uint32_t n = XiNumeroCourant(t);
    ligne.insert(ligne.begin(), reinterpret_cast<const uint8_t*>(&n), reinterpret_cast<const uint8_t*>(&n) + 4);
    etat.push_back(ligne);
  }
  for (int32_t i = 1; i <= kIndex; ++i) {
    std::vector<uint8_t> ordre;
    for (bool encore = XiPremier(t, i); encore; encore = XiSuivant(t, i)) {
      const uint32_t n = XiNumeroCourant(t);
      ordre.insert(ordre.end(), reinterpret_cast<const uint8_t*>(&n), reinterpret_cast<const uint8_t*>(&n) + 4);
      ordre.push_back(static_cast<uint8_t>(StatutXi));
    }
    etat.push_back(ordre);
  }
  return etat;
}

class XiChargement : public ::testing::TestWithParam<Cas> {
 protected:
  void SetUp() override { InitialiserModuleXi(); }
  void TearDown() override { FinaliserModuleXi(); }
};

TEST_P(XiChargement, LaisseCeQueLaisseLInsertionUneAUne) {
  const Cas& cas = GetParam();
  for (int graine = 1; graine <= 4; ++graine) {
    std::mt19937 alea(static_cast<uint32_t>(graine));
    Ligne* un = CreerLignes();
    Ligne* bloc = CreerLignes();
    XiDebutChargement(bloc);
    const int n = cas.Lignes != 0 ? cas.Lignes : 300 * graine;
    for (int k = 0; k < n; ++k) {
      const Ligne l = Tirer(alea, cas, k);
      *un = l;
      const bool inseree = XiInserer(un);
      *bloc = l;
      if (cas.ChercherEnCours && k > n / 2) EXPECT_EQ(XiInserer(bloc), inseree);
      else EXPECT_TRUE(XiInserer(bloc));  // appended whatever its keys
      if (cas.ChercherEnCours && k == n / 2) {
        // A search needs the indexes: the loading ends there and goes on record by record.
        *un = l;
        const int32_t rang = XiChercher(un, 2), statut = StatutXi;
        *bloc = l;
        EXPECT_EQ(XiChercher(bloc, 2), rang);
        EXPECT_EQ(StatutXi, statut);
      }
    }
    XiFinChargement(bloc);
    ASSERT_EQ(XiNombre(bloc), XiNombre(un)) << cas.Nom << " graine " << graine;
    ASSERT_EQ(Etat(bloc), Etat(un)) << cas.Nom << " graine " << graine;

    // Rewriting every record in number order, some keys moved, a few unique keys taken.
    std::vector<int32_t> statuts[2];
    Ligne* tables[2] = {un, bloc};
    for (int c = 0; c < 2; ++c) {
      std::mt19937 tirage(99);
      Ligne* t = tables[c];
      for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0)) {
        const uint32_t r = tirage() % 10;
        if (r < 3) t->C = static_cast<int32_t>(tirage() % 50) - 25;
        if (r == 3) t->B = tirage() % 2000;
        if (r == 4) t->Reel += 1.0;
        if (r == 5) t->Nom[0] = 0;
        if (r == 6) t->Large = static_cast<uint32_t>(tirage());
        const bool fait = c == 0 ? XiModifier(t) : XiModifierDiffere(t);
        statuts[c].push_back(fait ? StatutXi : StatutXi * 100 - XiIndexDoublon);
      }
    }
    XiFinChargement(bloc);
    EXPECT_EQ(statuts[1], statuts[0]) << cas.Nom << " graine " << graine;
    EXPECT_EQ(Etat(bloc), Etat(un)) << cas.Nom << " graine " << graine;
    XiDetruireTable(un);
    XiDetruireTable(bloc);
  }
}

// After a loading, the non-unique indexes are built at their first use. Records inserted, changed
// (at once or deferred) and deleted before that first use must leave the table answering as a twin
// whose indexes were kept all along: same numbers, statuses, index orders and walk statuses. The
// index is built from the records as they stand, so none of those changes reaches it before.
TEST_P(XiChargement, UnIndexBatiASonPremierUsageRepondCommeUnIndexTenu) {
  const Cas& cas = GetParam();
  for (int graine = 1; graine <= 3; ++graine) {
    std::mt19937 alea(static_cast<uint32_t>(graine));
    Ligne* un = CreerLignes();
    Ligne* bloc = CreerLignes();
    XiDebutChargement(bloc);
    const int n = cas.Lignes != 0 ? cas.Lignes : 400 * graine;
    for (int k = 0; k < n; ++k) {
      Ligne l = Tirer(alea, cas, k);
      // Names of their own, so that unique index 8 keeps every record.
      const std::string nom = std::string(k % 3 == 0 ? "\xC9" : "e") + std::to_string(k);
      l.Nom[0] = static_cast<char>(nom.size());
      std::memcpy(l.Nom + 1, nom.data(), nom.size());
      *un = l;
      XiInserer(un);
      *bloc = l;
      XiInserer(bloc);
    }
    XiFinChargement(bloc);
    // The unique indexes are built, a non-unique one waits (unless a unique index refused records,
    // which inserts them all again one by one: duplicates in index 1).
    const bool attend = cas.ValeursB == 0;
    ASSERT_EQ(XiNombre(bloc) == n, attend);
    ASSERT_FALSE(XiEntete(bloc)->Index[1].EnRetard);
    ASSERT_EQ(XiEntete(bloc)->Index[2].EnRetard != 0, attend);

    std::vector<int32_t> statuts[2];
    Ligne* tables[2] = {un, bloc};
    for (int c = 0; c < 2; ++c) {
      std::mt19937 tirage(static_cast<uint32_t>(50 + graine));
      Ligne* t = tables[c];
      for (int pas = 0; pas < 300; ++pas) {
        const uint32_t quoi = tirage() % 3;
        const uint32_t numero = 1 + tirage() % static_cast<uint32_t>(n + 20);
        const Ligne nouvelle = Tirer(tirage, cas, n + pas);
        bool fait = false;
        if (quoi != 2 && !XiAllerA(t, numero)) {
          statuts[c].push_back(-999);  // a free number
          continue;
        }
        if (quoi == 2) {
          *t = nouvelle;
          fait = XiInserer(t);
        } else if (quoi == 0) {
          fait = XiSupprimer(t);
        } else {
          t->C = nouvelle.C;
          std::memcpy(t->Nom, nouvelle.Nom, sizeof t->Nom);
          if (tirage() % 4 == 0) t->B = nouvelle.B;
          fait = XiModifier(t);
        }
        statuts[c].push_back(fait ? StatutXi * 10000 + static_cast<int32_t>(XiNumeroCourant(t))
                                  : StatutXi * 100 - XiIndexDoublon);
      }
    }
    EXPECT_EQ(statuts[1], statuts[0]) << cas.Nom << " graine " << graine;
    if (attend) ASSERT_TRUE(XiEntete(bloc)->Index[2].EnRetard) << "no change builds the index";
    EXPECT_EQ(Etat(bloc), Etat(un)) << cas.Nom << " graine " << graine;

    // A deferred change of a key leaves its index behind, and moves the version when it is read;
    // building the index then changes no record, nor the version.
    for (uint32_t numero = 1; numero <= 3; ++numero) {
      for (Ligne* t : tables) {
        if (!XiAllerA(t, numero)) continue;
        t->C += 1;
        t->A ^= 1;
        ASSERT_TRUE(t == bloc ? XiModifierDiffere(t) : XiModifier(t));
      }
    }
    // A record that the steps above left in both (in a table of a few records, any given number may
    // have gone).
    ASSERT_TRUE(XiDernier(un, 0));
    const uint32_t retouche = XiNumeroCourant(un);
    const uint32_t avant = XiVersion(bloc);
    ASSERT_TRUE(XiAllerA(bloc, retouche));
    bloc->A ^= 1;
    ASSERT_TRUE(XiModifierDiffere(bloc));
    ASSERT_TRUE(XiAllerA(un, retouche));
    un->A ^= 1;
    ASSERT_TRUE(XiModifier(un));
    const uint32_t apres = XiVersion(bloc);
    EXPECT_NE(apres, avant);
    ASSERT_TRUE(XiEntete(bloc)->Index[2].EnRetard);
    ASSERT_TRUE(XiPremier(bloc, 2));
    EXPECT_EQ(XiVersion(bloc), apres);
    EXPECT_EQ(Etat(bloc), Etat(un)) << cas.Nom << " graine " << graine;
    XiDetruireTable(un);
    XiDetruireTable(bloc);
  }
}

// An index of integer fields left behind by a few deferred changes of keys is put back in order by
// merging the records changed, sorted, into the order of the others: it must answer as its twin's
// index, which followed every change at once (same orders, walk statuses and records). Each round
// first changes a key at once and inserts a record while the index is in order, then makes the
// case's deferred changes, then reads every index.
enum class Retouche { Quelques, AllerRetour, Extremes, Egaux, ModifierAussi, Insertion, Suppression };

class XiClesChangees : public ::testing::TestWithParam<Retouche> {
 protected:
  void SetUp() override { InitialiserModuleXi(); }
  void TearDown() override { FinaliserModuleXi(); }
};

TEST_P(XiClesChangees, PeuDeClesChangeesRemisesEnOrdreCommeLeJumeau) {
  const Retouche cas = GetParam();
  std::mt19937 alea(5);
  const Cas sans{"", 0, false, false};
  Ligne* un = CreerLignes();
  Ligne* bloc = CreerLignes();
  Ligne* tables[2] = {un, bloc};
  // Names of their own, so that unique index 8 keeps every record.
  auto tirer = [&](int k) {
    Ligne l = Tirer(alea, sans, k);
    const std::string nom = "e" + std::to_string(k);
    l.Nom[0] = static_cast<char>(nom.size());
    std::memcpy(l.Nom + 1, nom.data(), nom.size());
    return l;
  };
  int k = 0;
  for (; k < 600; ++k) {
    const Ligne l = tirer(k);
    for (Ligne* t : tables) {
      *t = l;
      ASSERT_TRUE(XiInserer(t));
    }
  }
  ASSERT_EQ(Etat(bloc), Etat(un));
  for (int tour = 0; tour < 12; ++tour) {
    SCOPED_TRACE(tour);
    const uint32_t plusHaut = XiPlusHautNumero(un);
    auto numero = [&] {
      for (;;)
        if (const uint32_t n = 1 + alea() % plusHaut; XiAllerA(un, n)) return n;
    };
    // `differe`: deferred in the twin under test, at once in the other.
    auto changer = [&](uint32_t n, bool differe, auto&& changement) {
      for (Ligne* t : tables) {
        ASSERT_TRUE(XiAllerA(t, n));
        changement(*t);
        ASSERT_TRUE(t == bloc && differe ? XiModifierDiffere(t) : XiModifier(t));
      }
    };
    const int32_t c = static_cast<int32_t>(alea() % 50) - 25;
    changer(numero(), false, [c](Ligne& l) { l.C = c; });
    const Ligne nouvelle = tirer(k++);
    for (Ligne* t : tables) {
      *t = nouvelle;
      ASSERT_TRUE(XiInserer(t));
    }
    const uint32_t a = numero(), b = numero();
    const auto octet = static_cast<uint8_t>(alea() % 4);
    const int32_t entier = static_cast<int32_t>(alea() % 50) - 25;
    changer(a, true, [&](Ligne& l) { l.A = octet, l.C = entier; });
    switch (cas) {
      case Retouche::Quelques:
        changer(b, true, [](Ligne& l) { l.C = -l.C - 1; });
        changer(numero(), true, [](Ligne& l) { l.Large ^= 0x80000001u; });
        break;
      case Retouche::AllerRetour:
        changer(b, true, [](Ligne& l) { l.C += 7; });
        changer(b, true, [](Ligne& l) { l.C -= 7; });
        break;
      case Retouche::Extremes:
        changer(b, true, [](Ligne& l) { l.A = 255, l.C = INT32_MAX, l.Large = 0; });
        changer(numero(), true, [](Ligne& l) { l.A = 0, l.C = INT32_MIN, l.Large = ~0u; });
        break;
      case Retouche::Egaux: {
        // Keys made equal to one another's and to a record's left as it is: ordered by number.
        ASSERT_TRUE(XiAllerA(un, numero()));
        const Ligne modele = *un;
        for (uint32_t n : {b, numero()})
          changer(n, true, [&](Ligne& l) { l.A = modele.A, l.C = modele.C, l.Large = modele.Large; });
        break;
      }
      case Retouche::ModifierAussi:
        changer(b, false, [](Ligne& l) { l.C += 3; });
        changer(a, false, [](Ligne& l) { l.Large += 1; });
        break;
      case Retouche::Insertion: {
        const Ligne venue = tirer(k++);
        for (Ligne* t : tables) {
          *t = venue;
          ASSERT_TRUE(XiInserer(t));
        }
        changer(b, true, [](Ligne& l) { l.C += 1; });
        break;
      }
      case Retouche::Suppression:
        for (Ligne* t : tables) ASSERT_TRUE(XiAllerA(t, b) && XiSupprimer(t));
        break;
    }
    // Only an insertion or a deletion behind the index leaves it to be built whole (index 19 is left
    // behind only when a change drew another C).
    for (int32_t i : {15, 19}) {
      const IndexXi& ix = XiEntete(bloc)->Index[i];
      ASSERT_TRUE(ix.EnRetard || i == 19);
      if (ix.EnRetard) EXPECT_EQ(ix.Partiel != 0, cas != Retouche::Insertion && cas != Retouche::Suppression) << i;
    }
    ASSERT_EQ(Etat(bloc), Etat(un));
  }
  XiDetruireTable(un);
  XiDetruireTable(bloc);
}

INSTANTIATE_TEST_SUITE_P(Cas, XiClesChangees,
                         ::testing::Values(Retouche::Quelques, Retouche::AllerRetour, Retouche::Extremes,
                                           Retouche::Egaux, Retouche::ModifierAussi, Retouche::Insertion,
                                           Retouche::Suppression),
                         [](const auto& info) { return std::to_string(info.index); });

// Records appended in runs (XiInsererLotEnChargement) leave what appending each in the buffer
// (XiInsererEnChargement) leaves: runs of one record, of a few, of a page and more (a page holds
// 1,024 of these records; the first record and each new page go their own way), the buffer kept,
// the same current record, the same table once loaded (numbers, bytes, index orders, duplicates
// dropped).
TEST_P(XiChargement, DesLotsLaissentCeQueLaissentLesAjoutsUnAUn) {
  const Cas& cas = GetParam();
  for (const int32_t parLot : {1, 3, 64, 2000}) {
    std::mt19937 alea(static_cast<uint32_t>(parLot));
    const int n = cas.Lignes != 0 ? cas.Lignes : 2500;
    std::vector<Ligne> lignes;
    for (int k = 0; k < n; ++k) lignes.push_back(Tirer(alea, cas, k));
    Ligne* un = CreerLignes();
    Ligne* lot = CreerLignes();
    XiDebutChargement(un);
    XiDebutChargement(lot);
    for (const Ligne& l : lignes) {
      *un = l;
      XiInsererEnChargement(un);
    }
    Ligne tampon{};
    tampon.B = 0xDEADBEEF;
    for (int k = 0; k < n; k += parLot) {
      const int32_t m = std::min(parLot, n - k);
      *lot = tampon;
      EXPECT_EQ(XiInsererLotEnChargement(lot, &lignes[static_cast<std::size_t>(k)], m), m);
      EXPECT_EQ(std::memcmp(lot, &tampon, sizeof(Ligne)), 0) << "the buffer is left as it was";
      EXPECT_EQ(XiNumeroCourant(lot), static_cast<uint32_t>(k + m));
    }
    EXPECT_EQ(XiNumeroCourant(lot), XiNumeroCourant(un));
    XiFinChargement(un);
    XiFinChargement(lot);
    ASSERT_EQ(XiNombre(lot), XiNombre(un)) << cas.Nom << " " << parLot;
    EXPECT_EQ(Etat(lot), Etat(un)) << cas.Nom << " " << parLot;
    XiDetruireTable(un);
    XiDetruireTable(lot);
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, XiChargement,
                         ::testing::Values(Cas{"cles uniques distinctes", 0, false, false},
                                           Cas{"doublons dans un index unique", 400, false, false},
                                           Cas{"reels dans la tolerance", 0, true, false},
                                           Cas{"recherche pendant le chargement", 0, false, true},
                                           Cas{"quelques lignes", 0, true, false, 20},
                                           Cas{"quelques lignes et des doublons", 8, false, false, 20}),
                         [](const auto& info) { return std::to_string(info.index); });

// Records loaded already in an index's order are taken as they stand, without a sort: the table
// must answer as its twin does, and a pair of equal keys or one pair out of order anywhere falls
// back to the sort (the unique index 1, and indexes 17 and 18 whose first field orders them).
TEST(XiChargementTable, DesClesDejaEnOrdreCommeLeJumeau) {
  InitialiserModuleXi();
  enum Variante { EnOrdre, EgalesALaFin, InverseesAuMilieu, InverseesAuDebut };
  for (Variante v : {EnOrdre, EgalesALaFin, InverseesAuMilieu, InverseesAuDebut}) {
    std::mt19937 alea(7);
    constexpr int n = 500;
    std::vector<Ligne> lignes;
    for (int k = 0; k < n; ++k) {
      Ligne l = Tirer(alea, Cas{"", 0, false, false}, k);
      l.B = static_cast<uint32_t>(k) * 7 + 1;
      l.Rare = static_cast<uint32_t>(k);
      lignes.push_back(l);
    }
    if (v == EgalesALaFin) {
      lignes[n - 1].B = lignes[n - 2].B;
      lignes[n - 1].Rare = lignes[n - 2].Rare;
    }
    const int echange = v == InverseesAuMilieu ? n / 2 : 0;
    if (v == InverseesAuMilieu || v == InverseesAuDebut) {
      std::swap(lignes[echange].B, lignes[echange + 1].B);
      std::swap(lignes[echange].Rare, lignes[echange + 1].Rare);
    }
    Ligne* un = CreerLignes();
    Ligne* bloc = CreerLignes();
    XiDebutChargement(bloc, n);
    for (const Ligne& l : lignes) {
      *un = l;
      XiInserer(un);
      *bloc = l;
      EXPECT_TRUE(XiInserer(bloc));
    }
    XiFinChargement(bloc);
    EXPECT_EQ(XiNombre(bloc), XiNombre(un)) << v;
    EXPECT_EQ(Etat(bloc), Etat(un)) << v;
    XiDetruireTable(un);
    XiDetruireTable(bloc);
  }
  FinaliserModuleXi();
}

// A unique key of two cardinals (a line, then a column) loaded in its order is checked inline: in
// order; a last pair equal; a pair out of order by its second field alone; one by its first field
// (values past 2^31 included, unsigned) - the table answers as its twin built one insert at a time.
TEST(XiChargementTable, UneCleDeDeuxCardinauxDejaEnOrdreCommeLeJumeau) {
  InitialiserModuleXi();
  struct Cellule {
    uint32_t Ligne, Colonne, Valeur;
  };
  enum Variante { EnOrdre, EgalesALaFin, ColonnesInversees, LignesInversees };
  for (Variante v : {EnOrdre, EgalesALaFin, ColonnesInversees, LignesInversees}) {
    std::vector<Cellule> cellules;
    for (uint32_t ligne = 1; ligne <= 40; ++ligne)
      for (uint32_t colonne = 1; colonne <= 3; ++colonne)
        cellules.push_back({ligne == 40 ? 0x80000000u : ligne, colonne, ligne * 10 + colonne});
    const size_t n = cellules.size();
    if (v == EgalesALaFin) cellules[n - 1].Colonne = cellules[n - 2].Colonne;
    if (v == ColonnesInversees) std::swap(cellules[30].Colonne, cellules[31].Colonne);
    if (v == LignesInversees) std::swap(cellules[n - 4], cellules[n - 1]);
    Cellule* tables[2] = {};
    for (Cellule*& t : tables) {
      XiCreerTable(t, 0, sizeof(Cellule), 1);
      XiDefinirIndexSegments(t, 1, true, {{&t->Ligne, 4, ComparerCardinal}, {&t->Colonne, 4, ComparerCardinal}});
    }
    XiDebutChargement(tables[1], static_cast<int32_t>(n));
    for (const Cellule& c : cellules)
      for (Cellule* t : tables) {
        *t = c;
        XiInserer(t);
      }
    XiFinChargement(tables[1]);
    std::vector<uint32_t> ordres[2];
    for (int k = 0; k < 2; ++k)
      for (bool b = XiPremier(tables[k], 1); b; b = XiSuivant(tables[k], 1))
        ordres[k].push_back(tables[k]->Valeur * 1000 + XiNumeroCourant(tables[k]));
    EXPECT_EQ(ordres[1], ordres[0]) << v;
    EXPECT_EQ(ordres[0].size(), v == EgalesALaFin ? n - 1 : n) << v;
    for (Cellule* t : tables) XiDetruireTable(t);
  }
  FinaliserModuleXi();
}

// A run appended to a table that fills up, or to a table not being loaded, leaves out the records
// refused and inserts the others, as inserting each would: the count it answers, the statuses, the
// table's order.
TEST(XiChargementTable, UnLotDansUneTablePleineOuHorsChargement) {
  InitialiserModuleXi();
  struct Cas {
    int32_t Maximum;
    bool Chargement;
    std::vector<uint32_t> Cles;
    int32_t Inseres;
  };
  for (const Cas& c : {Cas{3, true, {5, 3, 5, 9, 7}, 4}, Cas{0, false, {5, 3, 5, 9, 3, 7}, 4}, Cas{2, false, {1, 2, 3}, 2}}) {
    Ligne* tables[2] = {};
    for (Ligne*& t : tables) {
      XiCreerTable(t, c.Maximum, sizeof(Ligne), 1);
      XiDefinirIndexSegments(t, 1, true, {{&t->B, 4, ComparerCardinal}});
      if (c.Chargement) XiDebutChargement(t);
    }
    std::vector<Ligne> lignes;
    for (uint32_t b : c.Cles) {
      lignes.push_back(Ligne{});
      lignes.back().B = b;
    }
    int32_t statut = 0;
    for (const Ligne& l : lignes) {
      *tables[0] = l;
      XiInsererEnChargement(tables[0]);
      statut = StatutXi;
    }
    EXPECT_EQ(XiInsererLotEnChargement(tables[1], lignes.data(), static_cast<int32_t>(lignes.size())), c.Inseres);
    EXPECT_EQ(StatutXi, statut) << "the status of the last record";
    std::vector<uint32_t> ordres[2];
    for (int k = 0; k < 2; ++k) {
      XiFinChargement(tables[k]);
      for (bool b = XiPremier(tables[k], 1); b; b = XiSuivant(tables[k], 1))
        ordres[k].push_back(tables[k]->B * 10 + XiNumeroCourant(tables[k]));
    }
    EXPECT_EQ(ordres[1], ordres[0]);
    EXPECT_EQ(XiNombre(tables[1]), XiNombre(tables[0]));
    for (Ligne* t : tables) XiDetruireTable(t);
  }
  FinaliserModuleXi();
}

// A loading's reader that tells the order of its unique index has it built from its records as
// they lie: large and small tables, keys past 2^31, answer as their twin built one insert at a
// time. Told of a table not being loaded, of an index not told alone (another unique index to
// build beside it), or of a loading that lost a record, the index is built as usual and answers
// the same.
TEST(XiChargementTable, UnOrdreDitParLeLecteurBatitLIndexCommeLeJumeau) {
  InitialiserModuleXi();
  struct Cellule {
    uint32_t Ligne, Colonne, Valeur;
  };
  enum Variante { Grande, Petite, HorsChargement, DeuxIndex, Supprime };
  for (Variante v : {Grande, Petite, HorsChargement, DeuxIndex, Supprime}) {
    std::vector<Cellule> cellules;
    const uint32_t lignes = v == Petite ? 4 : 3000;
    for (uint32_t ligne = 1; ligne <= lignes; ++ligne)
      for (uint32_t colonne = 1; colonne <= 3; ++colonne)
        cellules.push_back({ligne == lignes ? 0x80000000u : ligne, colonne, (lignes - ligne) * 10 + colonne});
    Cellule* tables[2] = {};
    for (Cellule*& t : tables) {
      XiCreerTable(t, 0, sizeof(Cellule), 2);
      XiDefinirIndexSegments(t, 1, true, {{&t->Ligne, 4, ComparerCardinal}, {&t->Colonne, 4, ComparerCardinal}});
      if (v == DeuxIndex) XiDefinirIndexSegments(t, 2, true, {{&t->Valeur, 4, ComparerCardinal}});
      else XiDefinirIndexSegments(t, 2, false, {{&t->Valeur, 4, ComparerCardinal}});
    }
    if (v != HorsChargement) XiDebutChargement(tables[1], static_cast<int32_t>(cellules.size()));
    for (const Cellule& c : cellules)
      for (Cellule* t : tables) {
        *t = c;
        XiInserer(t);
      }
    if (v == Supprime)
      for (Cellule* t : tables) {
        XiAllerA(t, 5);
        XiSupprimer(t);
      }
    XiChargementEnOrdre(tables[1], 1);
    XiFinChargement(tables[1]);
    for (int32_t index : {1, 2}) {
      std::vector<uint32_t> ordres[2];
      for (int k = 0; k < 2; ++k)
        for (bool b = XiPremier(tables[k], index); b; b = XiSuivant(tables[k], index))
          ordres[k].push_back(tables[k]->Valeur * 100000 + XiNumeroCourant(tables[k]));
      EXPECT_EQ(ordres[1], ordres[0]) << v << " index " << index;
      EXPECT_EQ(ordres[0].size(), cellules.size() - (v == Supprime ? 1 : 0)) << v;
    }
    for (Cellule* t : tables) XiDetruireTable(t);
  }
  FinaliserModuleXi();
}

TEST(XiChargementTable, TablePleineEtTableNonVide) {
  InitialiserModuleXi();
  Ligne* tables[2] = {};
  for (Ligne*& t : tables) {
    XiCreerTable(t, 3, sizeof(Ligne), 1);
    XiDefinirIndexSegments(t, 1, true, {{&t->B, 4, ComparerCardinal}});
  }
  XiDebutChargement(tables[1]);
  // 5 twice: the second is refused at once one by one, at the end of the loading in a block. The
  // loading ends when the table looks full, so that 9 still finds its place; 7 no longer does.
  std::vector<int32_t> statuts[2];
  for (int c = 0; c < 2; ++c)
    for (uint32_t b : {5u, 3u, 5u, 9u, 7u}) {
      *tables[c] = Ligne{};
      tables[c]->B = b;
      XiInserer(tables[c]);
      statuts[c].push_back(StatutXi);
    }
  EXPECT_EQ(statuts[0], (std::vector<int32_t>{XiTrouve, XiTrouve, XiDoublonInsertion, XiTrouve, XiTablePleine}));
  EXPECT_EQ(statuts[1], (std::vector<int32_t>{XiTrouve, XiTrouve, XiTrouve, XiTrouve, XiTablePleine}));
  XiFinChargement(tables[1]);
  EXPECT_EQ(XiNumeroCourant(tables[1]), XiNumeroCourant(tables[0]));
  EXPECT_EQ(tables[1]->B, 7u);
  for (Ligne* t : tables) {
    std::vector<uint32_t> ordre;
    for (bool encore = XiPremier(t, 1); encore; encore = XiSuivant(t, 1)) ordre.push_back(t->B * 10 + XiNumeroCourant(t));
    EXPECT_EQ(ordre, (std::vector<uint32_t>{32, 51, 93}));
  }
  // A table that holds records is loaded one by one: a duplicate is refused at once.
  XiAllerA(tables[1], 3);
  EXPECT_TRUE(XiSupprimer(tables[1]));
  XiDebutChargement(tables[1]);
  tables[1]->B = 3;
  EXPECT_FALSE(XiInserer(tables[1]));
  EXPECT_EQ(StatutXi, XiDoublonInsertion);
  XiFinChargement(tables[1]);
  for (Ligne* t : tables) XiDetruireTable(t);
  FinaliserModuleXi();
}

// A loading's records are copied into their slots exactly: every size from 1 to 48 bytes (the short
// ones in two overlapping pieces) arrives whole, and nothing past its end is written.
TEST(XiChargementTable, UnEnregistrementEstCopieSansRienEcrireAuDela) {
  for (std::size_t taille = 1; taille <= 48; ++taille) {
    std::vector<uint8_t> de(taille), vers(taille + 32, 0xA5);
    for (std::size_t i = 0; i < taille; ++i) de[i] = static_cast<uint8_t>(i + 1);
    xi_pas::CopierExactement(vers.data(), de.data(), taille);
    EXPECT_TRUE(std::equal(de.begin(), de.end(), vers.begin())) << taille;
    EXPECT_TRUE(std::all_of(vers.begin() + static_cast<std::ptrdiff_t>(taille), vers.end(),
                            [](uint8_t o) { return o == 0xA5; }))
        << "written past " << taille;
  }
}

// A loading draws no version per record, yet what keeps answers by version must see each record
// appended: a version read during a loading differs from every one read before it (at every record,
// past the first pages, and at the loading's end), and the cursor of index 0, kept by positionings
// during the loading across the records appended behind it, still finds every rank's record (from
// the cursor's rank, the next one and the one before).
TEST(XiChargementTable, LaVersionLueBougeAChaqueEnregistrementAjoute) {
  InitialiserModuleXi();
  Ligne* t = nullptr;
  XiCreerTable(t, 0, sizeof(Ligne), 2);
  XiDefinirIndexSegments(t, 1, true, {{&t->B, 4, ComparerCardinal}});
  XiDefinirIndexSegments(t, 2, false, {{&t->C, 4, ComparerEntier}});
  std::set<uint32_t> versions{XiVersion(t)};
  XiDebutChargement(t);
  constexpr int32_t kNombre = 700;
  int32_t vus = 0;  // ranks positioned on so far
  for (int32_t k = 1; k <= kNombre; ++k) {
    *t = Ligne{};
    t->B = static_cast<uint32_t>(k);
    ASSERT_TRUE(XiInserer(t));
    ASSERT_TRUE(versions.insert(XiVersion(t)).second) << k;
    if (k % 3 != 0) continue;
    for (int32_t rang : {vus, vus + 1, vus - 1, vus + 1}) {
      if (rang < 1) continue;
      ASSERT_TRUE(XiPositionner(t, 0, rang)) << rang;
      ASSERT_EQ(XiNumeroCourant(t), static_cast<uint32_t>(rang));
      ASSERT_EQ(t->B, static_cast<uint32_t>(rang));
      ASSERT_EQ(XiNumeroAuRang(t, rang + 1, 0), static_cast<uint32_t>(rang + 1));
    }
    for (++vus; vus < k; ++vus) ASSERT_EQ(XiNumeroAuRang(t, vus + 1, 0), static_cast<uint32_t>(vus + 1));
    ASSERT_TRUE(XiEnChargement(t)) << "index 0 ends no loading";
  }
  XiFinChargement(t);
  EXPECT_TRUE(versions.insert(XiVersion(t)).second);
  EXPECT_EQ(XiNombre(t), kNombre);
  EXPECT_EQ(XiNumeroAuRang(t, kNombre, 1), static_cast<uint32_t>(kNombre));
  XiDetruireTable(t);
  FinaliserModuleXi();
}

// A loading's deferred indexes cover the records' numbers only once they are built: a duplicate in a
// unique index found at the loading's end inserts every record again, past the first page, into
// every index, as the twin loaded one by one holds them.
TEST(XiChargementTable, UnDoublonALaFinRejoueAuDelaDeLaPremierePage) {
  InitialiserModuleXi();
  Ligne* un = CreerLignes();
  Ligne* bloc = CreerLignes();
  XiDebutChargement(bloc);
  std::mt19937 alea(7);
  const Cas cas{"", 0, false, false};
  for (int k = 0; k < 3000; ++k) {
    Ligne l = Tirer(alea, cas, k);
    if (k == 2500) l.B = 1;  // the first record's key
    const std::string nom = "e" + std::to_string(k);
    l.Nom[0] = static_cast<char>(nom.size());
    std::memcpy(l.Nom + 1, nom.data(), nom.size());
    *un = l;
    XiInserer(un);
    *bloc = l;
    ASSERT_TRUE(XiInserer(bloc));
  }
  XiFinChargement(bloc);
  ASSERT_EQ(XiNombre(bloc), 2999);
  EXPECT_EQ(Etat(bloc), Etat(un));
  XiDetruireTable(un);
  XiDetruireTable(bloc);
  FinaliserModuleXi();
}

// A loading told how many records come takes their pages' room in one large block: the records,
// their numbers and an index must be what a table of pages of its own holds, through deletions
// that release pages, insertions that take them again, and a copy that outlives the original.
TEST(XiChargementTable, LaPlaceReserveeTientCommeDesPagesAElle) {
  InitialiserModuleXi();
  struct Gros {
    uint32_t Cle;
    uint8_t Octets[4092];  // 64 records a page: 2,000 records fill 32 pages, 8 MB
  };
  Gros* tables[2] = {};
  for (Gros*& t : tables) {
    XiCreerTable(t, 0, sizeof(Gros), 1);
    XiDefinirIndexSegments(t, 1, false, {{&t->Cle, 4, ComparerCardinal}});
  }
  XiDebutChargement(tables[0]);
  XiDebutChargement(tables[1], 2000);
  auto remplir = [](Gros* t, uint32_t cle) {
    std::memset(static_cast<void*>(t), 0, sizeof(Gros));
    t->Cle = cle;
    std::memset(t->Octets, static_cast<int>(cle % 251), sizeof t->Octets);
  };
  for (uint32_t k = 0; k < 2000; ++k)
    for (Gros* t : tables) {
      remplir(t, (k * 7919u) % 2003u);
      ASSERT_TRUE(XiInserer(t));
    }
  for (Gros* t : tables) XiFinChargement(t);
  // The last thousand records deleted (their pages released), then 500 records taking them again.
  for (uint32_t n = 2000; n > 1000; --n)
    for (Gros* t : tables) ASSERT_TRUE(XiAllerA(t, n) && XiSupprimer(t));
  for (uint32_t k = 0; k < 500; ++k)
    for (Gros* t : tables) {
      remplir(t, 5000 + k);
      ASSERT_TRUE(XiInserer(t));
    }
  Gros* copie = nullptr;
  XiCopierTable(tables[1], copie);
  XiDetruireTable(tables[1]);
  auto etat = [](Gros* t) {
    std::vector<uint8_t> e;
    for (int32_t i = 0; i <= 1; ++i)
      for (bool encore = XiPremier(t, i); encore; encore = XiSuivant(t, i)) {
        const uint32_t n = XiNumeroCourant(t);
        const auto* o = reinterpret_cast<const uint8_t*>(t);
        e.insert(e.end(), reinterpret_cast<const uint8_t*>(&n), reinterpret_cast<const uint8_t*>(&n) + 4);
        e.insert(e.end(), o, o + sizeof(Gros));
      }
    return e;
  };
  EXPECT_EQ(XiNombre(copie), 1500);
  EXPECT_TRUE(etat(copie) == etat(tables[0]));
  XiDetruireTable(copie);
  XiDetruireTable(tables[0]);
  FinaliserModuleXi();
}

// An index tree's storage starts as small as its table (a new table holds few records or none)
// and grows, its first block moving, as records come. Tables of every size, each copied and then
// grown further apart from its copy (by records loaded, then inserted one by one), keep every
// record in both indexes' orders, the copy as the source.
TEST(XiChargementTable, LesArbresCroissentDepuisUnPetitPremierBloc) {
  InitialiserModuleXi();
  struct Petit {
    uint32_t Cle;
    uint32_t Groupe;
  };
  for (uint32_t taille : {0u, 1u, 2u, 40u, 65u, 130u, 300u, 700u, 2100u, 9000u}) {
    SCOPED_TRACE(taille);
    Petit* source = nullptr;
    XiCreerTable(source, 0, sizeof(Petit), 2);
    XiDefinirIndexSegments(source, 1, true, {{&source->Cle, 4, ComparerCardinal}});
    XiDefinirIndexSegments(source, 2, false, {{&source->Groupe, 4, ComparerCardinal}});
    auto ligne = [](uint32_t k) { return Petit{(k * 7919u) % 100003u, k % 7}; };
    auto inserer = [&](Petit* t, uint32_t k) {
      *t = ligne(k);
      return XiInserer(t);
    };
    XiDebutChargement(source);
    for (uint32_t k = 0; k < taille / 2; ++k) ASSERT_TRUE(inserer(source, k));
    XiFinChargement(source);
    for (uint32_t k = taille / 2; k < taille; ++k) ASSERT_TRUE(inserer(source, k));
    Petit* copie = nullptr;
    XiCopierTable(source, copie);
    const uint32_t total = taille + 150 + taille / 3;
    for (uint32_t k = taille; k < total; ++k) {
      ASSERT_TRUE(inserer(source, k));
      ASSERT_TRUE(inserer(copie, k));
    }
    // Index 1 by key; index 2 by group, then by number (the order of insertion).
    std::vector<Petit> attendu;
    for (uint32_t k = 0; k < total; ++k) attendu.push_back(ligne(k));
    std::vector<Petit> parCle = attendu, parGroupe = attendu;
    std::sort(parCle.begin(), parCle.end(), [](const Petit& a, const Petit& b) { return a.Cle < b.Cle; });
    std::stable_sort(parGroupe.begin(), parGroupe.end(), [](const Petit& a, const Petit& b) { return a.Groupe < b.Groupe; });
    for (Petit* t : {source, copie}) {
      for (int32_t i = 1; i <= 2; ++i) {
        std::vector<uint32_t> lues, attendues;
        for (bool encore = XiPremier(t, i); encore; encore = XiSuivant(t, i)) lues.push_back(t->Cle);
        for (const Petit& p : i == 1 ? parCle : parGroupe) attendues.push_back(p.Cle);
        EXPECT_EQ(lues, attendues) << "index " << i << (t == copie ? " of the copy" : " of the source");
      }
    }
    XiDetruireTable(source);
    XiDetruireTable(copie);
  }
  FinaliserModuleXi();
}

// The sort a table's catch-up makes last frees its values and buffers on the way and hands its order
// over (DernierTri): it must give every index the order, duplicates and marks of the same sort made
// plainly, whatever the sorts made before it left kept (values of shared fields, orders of the same
// varying fields) and whatever the key's width (one word with the record's place, several words).
TEST(XiChargementTable, LeDernierTriDonneCeQueDonneLeTriOrdinaire) {
  InitialiserModuleXi();
  for (const int lignes : {40, 3000}) {
    std::mt19937 alea(7);
    const Cas cas{"petites valeurs de B", 500, false, false};
    Ligne* t = CreerLignes();
    for (int k = 0; k < lignes; ++k) {
      *t = Tirer(alea, cas, k);
      XiInserer(t);
    }
    const TableXi* entete = XiEntete(t);
    std::vector<uint32_t> numeros;
    std::vector<const uint8_t*> adresses;
    xi_rattrapage::RecordsEnUsage(entete, numeros, adresses);
    struct Resultat {
      bool Trie = false, Doublons = false;
      std::vector<uint32_t> Ordre;
      std::vector<uint8_t> Egaux;
      bool operator==(const Resultat&) const = default;
    };
    auto trier = [&](TriCleXi& tri, int32_t i) {
      Resultat r;
      const IndexXi& ix = entete->Index[i];
      r.Trie = tri.Trier(ix.Segments, ix.NombreSegments, r.Ordre, r.Doublons, &r.Egaux);
      return r;
    };
    std::vector<int32_t> triables;
    std::vector<std::pair<const SegmentCleXi*, int32_t>> cles;
    for (int32_t i = 1; i <= kIndex; ++i)
      if (TriCleXi::Triable(entete->Index[i].Segments, entete->Index[i].NombreSegments)) {
        triables.push_back(i);
        cles.emplace_back(entete->Index[i].Segments, entete->Index[i].NombreSegments);
      }
    ASSERT_GE(triables.size(), 12u);
    // Every index sorted plainly by one sorter, in order, as the catch-up sorts them.
    std::vector<Resultat> ordinaires;
    {
      TriCleXi tri(numeros, adresses);
      tri.Preparer(cles);
      for (const int32_t i : triables) ordinaires.push_back(trier(tri, i));
    }
    // Each index as the last sort of a sorter that sorted the ones before it.
    for (std::size_t d = 0; d < triables.size(); ++d) {
      TriCleXi tri(numeros, adresses);
      tri.Preparer(cles);
      for (std::size_t k = 0; k < d; ++k) trier(tri, triables[k]);
      tri.DernierTri();
      EXPECT_TRUE(trier(tri, triables[d]) == ordinaires[d]) << lignes << " records, index " << triables[d];
      tri.Liberer();
    }
    // And as the only sort of its sorter, nothing made before it.
    for (std::size_t d = 0; d < triables.size(); ++d) {
      TriCleXi tri(numeros, adresses);
      tri.DernierTri();
      EXPECT_TRUE(trier(tri, triables[d]) == ordinaires[d]) << lignes << " records, index " << triables[d] << " alone";
    }
    XiDetruireTable(t);
  }
  FinaliserModuleXi();
}

}  // namespace
