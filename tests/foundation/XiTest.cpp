#include "foundation/Xi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <string>
#include <vector>

namespace {

// A 40-byte record with three indexes: 1 = unique signed identifier, 2 = name without case,
// 3 = one-byte group (equal keys, ordered by record number).
struct Fiche {
  int32_t Id;
  char Nom[32];  // short string: length byte then characters
  uint8_t Groupe;
  uint8_t Reserve[3];
};
static_assert(sizeof(Fiche) == 40);

constexpr int kId = 1, kNom = 2, kGroupe = 3;

Fiche* CreerFiches(int32_t maximum = 0) {
  Fiche* t = nullptr;
  XiCreerTable(t, maximum, sizeof(Fiche), 3);
  XiDefinirIndex(t, kId, 1, true);
  XiDefinirSegment(t, kId, 1, &t->Id, 4, ComparerEntierLong);
  XiDefinirIndex(t, kNom, 1, false);
  XiDefinirSegment(t, kNom, 1, t->Nom, 31, ComparerChaineCourte);
  XiDefinirIndex(t, kGroupe, 1, false);
  XiDefinirSegment(t, kGroupe, 1, &t->Groupe, 1, ComparerOctet);
  return t;
}

void Remplir(Fiche* t, int32_t id, const std::string& nom = "", uint8_t groupe = 0) {
  std::memset(t, 0, sizeof(Fiche));
  t->Id = id;
  const std::string n = nom.empty() ? "N" + std::to_string(id) : nom;
  t->Nom[0] = static_cast<char>(n.size());
  std::memcpy(t->Nom + 1, n.data(), n.size());
  t->Groupe = groupe;
}

bool Inserer(Fiche* t, int32_t id, const std::string& nom = "", uint8_t groupe = 0) {
  Remplir(t, id, nom, groupe);
  return XiInserer(t);
}

std::string Nom(const Fiche* t) { return std::string(t->Nom + 1, static_cast<unsigned char>(t->Nom[0])); }

// Record numbers of an index in rank order, read through the public cursor.
std::vector<uint32_t> Ordre(Fiche* t, int index) {
  std::vector<uint32_t> numeros;
  for (XiPremier(t, index); StatutXi > 0; XiSuivant(t, index)) numeros.push_back(XiNumeroCourant(t));
  return numeros;
}

// Free numbers: those below the highest number in use whose slot is clear in its page.
std::vector<uint32_t> Libres(const void* t) {
  const TableXi* h = XiEntete(t);
  std::vector<uint32_t> libres;
  for (uint32_t n = 1; n < h->PlusHaut; ++n) {
    const uint32_t i = n - 1, s = i % static_cast<uint32_t>(h->EnregistrementsParPage);
    const PageXi* page = &h->Pages[i / static_cast<uint32_t>(h->EnregistrementsParPage)];
    if (!((page->Occupation[s / 64] >> (s % 64)) & 1u)) libres.push_back(n);
  }
  return libres;
}

bool ZeroFilled(const Fiche* t) {
  const auto* p = reinterpret_cast<const uint8_t*>(t);
  return std::all_of(p, p + sizeof(Fiche), [](uint8_t b) { return b == 0; });
}

class Xi : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserModuleXi();
    t = CreerFiches();
  }
  void TearDown() override {
    XiDetruireTable(t);
    FinaliserModuleXi();
  }
  void Sept() {
    for (int i = 1; i <= 7; ++i) ASSERT_TRUE(Inserer(t, 100 + i));
  }
  Fiche* t = nullptr;
};

}  // namespace

TEST_F(Xi, CreationEtFormeDeLaTable) {
  const TableXi* h = XiEntete(t);
  EXPECT_EQ(StatutXi, 0);
  EXPECT_EQ(XiTableCourante, h);
  EXPECT_EQ(h->Tampon, reinterpret_cast<uint8_t*>(t));
  EXPECT_EQ(h->Maximum, -1);
  EXPECT_EQ(h->TailleEnregistrement, 40);
  EXPECT_EQ(h->TaillePage, 1024 * 40);  // no maximum counts as 1024 records
  EXPECT_EQ(h->EnregistrementsParPage, 1024);
  EXPECT_EQ(h->NombreIndex, 4);
  EXPECT_EQ(h->NombrePages, 0);
  EXPECT_EQ(h->PlusHaut, 0u);

  struct Cas { int32_t maximum, taille; int32_t statut, tailleStockee, taillePage, parPage; };
  const Cas cas[] = {
      {10, 75, 0, 76, 760, 10},               // odd sizes round up to even
      {-1, 300, 0, 300, 0x40000, 873},        // page capped at 256 KiB
      {0, 0x40000, 0, 0x40000, 0x40000, 1},   // the largest record: one per page
      {0, 0x40001, XiTailleInvalide, 0, 0, 0},  // would round to 0x40002: no room in a page
      {0, 0x100000, XiTailleInvalide, 0, 0, 0},
      {0, 0, XiTailleInvalide, 0, 0, 0},
      {0, -4, XiTailleInvalide, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    void* autre = reinterpret_cast<void*>(1);
    XiCreerTable(autre, c.maximum, c.taille, 1);
    EXPECT_EQ(StatutXi, c.statut) << c.taille;
    if (c.statut != 0) {
      EXPECT_EQ(autre, nullptr);
      continue;
    }
    const TableXi* a = XiEntete(autre);
    EXPECT_EQ(a->TailleEnregistrement, c.tailleStockee);
    EXPECT_EQ(a->TaillePage, c.taillePage);
    EXPECT_EQ(a->EnregistrementsParPage, c.parPage);
    XiDefinirIndex(autre, 1, 1, false);
    XiDefinirSegment(autre, 1, 1, autre, 4, ComparerCardinal);
    EXPECT_TRUE(XiInserer(autre));
    EXPECT_TRUE(XiInserer(autre));
    EXPECT_EQ(XiNombre(autre), 2);
    XiDetruireTable(autre);
    EXPECT_EQ(XiTableCourante, nullptr);
  }
  XiDetruireTable(nullptr);
  EXPECT_EQ(XiNombre(nullptr), 0);
}

TEST_F(Xi, InsertionStatuts) {
  XiDetruireTable(t);
  t = CreerFiches(3);
  ASSERT_TRUE(Inserer(t, 10, "Alpha"));
  EXPECT_EQ(StatutXi, 1);
  EXPECT_EQ(XiNumeroCourant(t), 1u);
  ASSERT_TRUE(Inserer(t, 20, "Beta"));
  EXPECT_EQ(XiNumeroCourant(t), 2u);

  // Duplicate identifier in unique index 1: nothing changes, buffer included.
  XiIndexDoublon = 0;
  EXPECT_FALSE(Inserer(t, 10, "Gamma"));
  EXPECT_EQ(StatutXi, -2);
  EXPECT_EQ(XiIndexDoublon, 1);
  EXPECT_EQ(XiNumeroCourant(t), 2u);
  EXPECT_EQ(Nom(t), "Gamma");
  EXPECT_EQ(XiNombre(t), 2);
  // The refused key is found by a search on that index.
  EXPECT_EQ(XiChercher(t, kId), 1);
  EXPECT_EQ(StatutXi, 1);
  EXPECT_EQ(Nom(t), "Alpha");

  ASSERT_TRUE(Inserer(t, 30, "Gamma"));
  EXPECT_EQ(XiIndexDoublon, 0);
  // Full: -1, current record and buffer stay where they were; XiIndexDoublon is not touched.
  XiIndexDoublon = 7;
  EXPECT_FALSE(Inserer(t, 40, "Delta"));
  EXPECT_EQ(StatutXi, -1);
  EXPECT_EQ(XiIndexDoublon, 7);
  EXPECT_EQ(XiNumeroCourant(t), 3u);
  EXPECT_EQ(t->Id, 40);
  EXPECT_EQ(XiNombre(t), 3);
  EXPECT_EQ(Ordre(t, kNom), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(Xi, SuppressionEtModificationSansCourant) {
  struct Cas { const char* quand; void (*preparer)(Fiche*); };
  const Cas cas[] = {
      {"table neuve", [](Fiche*) {}},
      {"recherche vaine", [](Fiche* f) { Remplir(f, 999); XiChercher(f, kId); }},
      {"apres suppression", [](Fiche* f) { XiAllerA(f, 2); XiSupprimer(f); }},
      {"numero libre", [](Fiche* f) { XiAllerA(f, 2); XiSupprimer(f); XiEntete(f)->NumeroCourant = 2; }},
  };
  for (const Cas& c : cas) {
    Fiche* f = CreerFiches();
    if (std::string(c.quand) != "table neuve")
      for (int i = 1; i <= 3; ++i) Inserer(f, i);
    c.preparer(f);
    const std::vector<uint32_t> libres = Libres(f);
    const int32_t nombre = XiNombre(f);
    Remplir(f, 1234);
    EXPECT_FALSE(XiSupprimer(f)) << c.quand;
    EXPECT_EQ(StatutXi, -3) << c.quand;
    EXPECT_FALSE(XiModifier(f)) << c.quand;
    EXPECT_EQ(StatutXi, -4) << c.quand;
    EXPECT_EQ(Libres(f), libres);
    EXPECT_EQ(XiNombre(f), nombre);
    EXPECT_EQ(f->Id, 1234);
    XiDetruireTable(f);
  }
}

// A record read by its number, in pages of a power of two records and of other counts (found by
// multiplications, 873 as in a table of large records): the record under every number in use, none
// under a free number, 0 or one past the pages, whatever page and slot the number falls on.
TEST_F(Xi, EnregistrementParNumeroDansChaquePage) {
  for (int32_t parPage : {4, 3, 10, 873}) {
    XiDetruireTable(t);
    t = CreerFiches(parPage);
    XiEntete(t)->Maximum = -1;  // the small pages kept, the maximum lifted
    ASSERT_EQ(XiEntete(t)->EnregistrementsParPage, parPage);
    // Three pages at least, the last one partly filled.
    const auto fiches = static_cast<uint32_t>(std::max(25, 2 * parPage + 5));
    for (uint32_t id = 1; id <= fiches; ++id) ASSERT_TRUE(Inserer(t, static_cast<int32_t>(id) * 11));
    for (uint32_t n = 2; n <= fiches; n += 3) {
      ASSERT_TRUE(XiAllerA(t, n));
      ASSERT_TRUE(XiSupprimer(t));
    }
    const auto capacite = static_cast<uint32_t>(XiEntete(t)->Capacite);
    for (uint32_t n = 0; n <= capacite + 1; ++n) {
      const std::string cas = std::to_string(parPage) + " par page, numéro " + std::to_string(n);
      const bool enUsage = n >= 1 && n <= fiches && n % 3 != 2;
      const void* lu = XiEnregistrement(t, n);
      ASSERT_EQ(lu != nullptr, enUsage) << cas;
      if (!enUsage) continue;
      ASSERT_TRUE(XiAllerA(t, n)) << cas;
      EXPECT_EQ(static_cast<const Fiche*>(lu)->Id, static_cast<int32_t>(n) * 11) << cas;
      EXPECT_EQ(std::memcmp(lu, t, sizeof(Fiche)), 0) << cas;
    }
  }
}

// Asking for a record's lines ahead of a move reads nothing beyond the table's pages, whatever the
// number (in use, free, 0, past the pages or far past them), and moves nothing: the current record,
// its buffer as the caller left it and the status stay.
TEST_F(Xi, PrelectureSansEffet) {
  for (int32_t parPage : {4, 873}) {
    XiDetruireTable(t);
    t = CreerFiches(parPage);
    XiEntete(t)->Maximum = -1;
    const auto fiches = static_cast<uint32_t>(2 * parPage + 5);
    for (uint32_t id = 1; id <= fiches; ++id) ASSERT_TRUE(Inserer(t, static_cast<int32_t>(id)));
    for (uint32_t n = 2; n <= fiches; n += 3) {
      ASSERT_TRUE(XiAllerA(t, n));
      ASSERT_TRUE(XiSupprimer(t));
    }
    ASSERT_TRUE(XiAllerA(t, 4));
    t->Id = -7;
    const int32_t statut = StatutXi;
    const auto capacite = static_cast<uint32_t>(XiEntete(t)->Capacite);
    std::vector<uint32_t> numeros = {capacite + 1, capacite + 1000, 1u << 30, ~0u};
    for (uint32_t n = 0; n <= capacite; ++n) numeros.push_back(n);
    for (uint32_t n : numeros) {
      XiPrelireEnregistrement(t, n);
      ASSERT_EQ(XiNumeroCourant(t), 4u) << parPage << " par page, numéro " << n;
      ASSERT_EQ(t->Id, -7) << parPage << " par page, numéro " << n;
      ASSERT_EQ(StatutXi, statut) << parPage << " par page, numéro " << n;
    }
  }
  XiPrelireEnregistrement(nullptr, 1);
}

TEST_F(Xi, SuppressionEtReutilisationDuPlusPetitNumero) {
  Sept();
  ASSERT_TRUE(XiAllerA(t, 5));
  ASSERT_TRUE(XiSupprimer(t));
  EXPECT_EQ(StatutXi, 0);
  EXPECT_TRUE(ZeroFilled(t));
  EXPECT_EQ(XiNumeroCourant(t), 0u);
  EXPECT_EQ(Libres(t), (std::vector<uint32_t>{5}));
  EXPECT_FALSE(XiAllerA(t, 5));
  EXPECT_EQ(StatutXi, 0);

  ASSERT_TRUE(XiAllerA(t, 2));
  ASSERT_TRUE(XiSupprimer(t));
  EXPECT_EQ(Libres(t), (std::vector<uint32_t>{2, 5}));
  ASSERT_TRUE(Inserer(t, 500));
  EXPECT_EQ(XiNumeroCourant(t), 2u);  // smallest free number first
  EXPECT_EQ(XiRang(t, 0), 2);
  ASSERT_TRUE(Inserer(t, 501));
  EXPECT_EQ(XiNumeroCourant(t), 5u);
  EXPECT_EQ(XiRang(t, 0), 5);
  EXPECT_TRUE(Libres(t).empty());
  EXPECT_TRUE(Inserer(t, 502));
  EXPECT_EQ(XiNumeroCourant(t), 8u);
}

TEST_F(Xi, SuppressionDuPlusHautNumeroVideLesLibresAuDessus) {
  Sept();
  XiAllerA(t, 5);
  XiSupprimer(t);
  XiAllerA(t, 7);
  XiSupprimer(t);
  EXPECT_EQ(Libres(t), (std::vector<uint32_t>{5}));
  EXPECT_EQ(Ordre(t, 0), (std::vector<uint32_t>{1, 2, 3, 4, 6}));
  XiAllerA(t, 6);
  XiSupprimer(t);
  EXPECT_TRUE(Libres(t).empty());
  EXPECT_EQ(Ordre(t, 0), (std::vector<uint32_t>{1, 2, 3, 4}));
  ASSERT_TRUE(Inserer(t, 900));
  EXPECT_EQ(XiNumeroCourant(t), 5u);
  // Deleting the only record leaves an empty table with no free numbers.
  Fiche* u = CreerFiches();
  Inserer(u, 1);
  XiSupprimer(u);
  EXPECT_EQ(XiNombre(u), 0);
  EXPECT_TRUE(Libres(u).empty());
  EXPECT_EQ(XiEntete(u)->NombrePages, 0);
  XiDetruireTable(u);
}

TEST_F(Xi, PagesAjouteesEtLiberees) {
  XiDetruireTable(t);
  t = CreerFiches(4);  // four records a page
  XiEntete(t)->Maximum = -1;  // keep the small pages but lift the maximum
  const TableXi* h = XiEntete(t);
  ASSERT_EQ(h->EnregistrementsParPage, 4);
  for (int i = 1; i <= 9; ++i) ASSERT_TRUE(Inserer(t, i));
  EXPECT_EQ(h->NombrePages, 3);
  EXPECT_EQ(h->Capacite, 12);
  for (uint32_t n = 1; n <= 4; ++n) {  // a page in the middle that empties stays
    XiAllerA(t, n);
    XiSupprimer(t);
  }
  EXPECT_EQ(h->NombrePages, 3);
  EXPECT_EQ(Libres(t), (std::vector<uint32_t>{1, 2, 3, 4}));
  XiAllerA(t, 9);
  XiSupprimer(t);  // the last page empties: released
  EXPECT_EQ(h->NombrePages, 2);
  EXPECT_EQ(h->Capacite, 8);
  for (uint32_t n = 5; n <= 8; ++n) {
    XiAllerA(t, n);
    XiSupprimer(t);
  }
  EXPECT_EQ(h->NombrePages, 0);  // with the highest number gone, every trailing empty page goes
  EXPECT_EQ(h->Capacite, 0);
  EXPECT_TRUE(Libres(t).empty());
  EXPECT_FALSE(XiAllerA(t, 1));
  for (int i = 1; i <= 5; ++i) ASSERT_TRUE(Inserer(t, i));
  EXPECT_EQ(h->NombrePages, 2);
  EXPECT_EQ(Ordre(t, kId), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  // Numbers beyond the capacity are not records.
  EXPECT_FALSE(XiAllerA(t, 9));
  EXPECT_FALSE(XiAllerA(t, 0xFFFFFFFF));
  EXPECT_FALSE(XiAllerA(t, 0));
  EXPECT_EQ(StatutXi, 0);
}

TEST_F(Xi, ClesEgalesRangeesParNumero) {
  for (int i = 1; i <= 6; ++i) ASSERT_TRUE(Inserer(t, i, "", static_cast<uint8_t>(i % 2)));
  EXPECT_EQ(Ordre(t, kGroupe), (std::vector<uint32_t>{2, 4, 6, 1, 3, 5}));
  XiAllerA(t, 3);
  XiSupprimer(t);
  ASSERT_TRUE(Inserer(t, 7, "", 1));  // reuses number 3: comes before 5 again
  EXPECT_EQ(XiNumeroCourant(t), 3u);
  ASSERT_TRUE(Inserer(t, 8, "", 1));  // number 7: comes last
  EXPECT_EQ(Ordre(t, kGroupe), (std::vector<uint32_t>{2, 4, 6, 1, 3, 5, 7}));
  // Names compare without case, equal names by number.
  Inserer(t, 20, "dupont");
  Inserer(t, 21, "DUPONT");
  Remplir(t, 0, "Dupont");
  EXPECT_EQ(XiChercher(t, kNom), 1);  // "dupont" sorts before the "N…" names
  EXPECT_EQ(StatutXi, 1);
  EXPECT_EQ(XiNumeroCourant(t), 8u);
  EXPECT_TRUE(XiSuivant(t, kNom));
  EXPECT_EQ(XiNumeroCourant(t), 9u);
}

TEST_F(Xi, PositionnementStatuts) {
  // Empty table.
  Remplir(t, 5);
  EXPECT_FALSE(XiPremier(t, kId));
  EXPECT_EQ(StatutXi, 0);
  EXPECT_TRUE(ZeroFilled(t));
  Remplir(t, 5);
  EXPECT_FALSE(XiDernier(t, kId));
  EXPECT_EQ(StatutXi, 0);
  Remplir(t, 5);
  EXPECT_EQ(XiChercher(t, kId), 1);
  EXPECT_EQ(StatutXi, 0);
  EXPECT_TRUE(ZeroFilled(t));
  EXPECT_EQ(XiRang(t, kId), 0);

  for (int id : {30, 10, 20, 40}) Inserer(t, id, "", static_cast<uint8_t>(id == 40 ? 2 : 1));
  struct Cas { int32_t id; int32_t rang; int32_t statut; int32_t idTrouve; };
  const Cas cas[] = {{20, 2, 1, 20}, {15, 2, 2, 20}, {5, 1, 2, 10}, {40, 4, 1, 40}, {41, 5, 0, 0}};
  for (const Cas& c : cas) {
    Remplir(t, c.id);
    EXPECT_EQ(XiChercher(t, kId), c.rang) << c.id;
    EXPECT_EQ(StatutXi, c.statut) << c.id;
    EXPECT_EQ(t->Id, c.idTrouve) << c.id;
  }
  // XiPositionner: key equal to the previous buffer gives 1, else 2; index 0 always 1.
  XiPositionner(t, kId, 1);
  EXPECT_EQ(StatutXi, 1 + 1);  // buffer held nothing after the failed search
  XiPositionner(t, kGroupe, 1);
  EXPECT_EQ(StatutXi, 1);  // same group as the record before
  XiPositionner(t, 0, 4);
  EXPECT_EQ(StatutXi, 1);
  EXPECT_FALSE(XiPositionner(t, kId, 0));
  EXPECT_FALSE(XiPositionner(t, kId, 5));
  EXPECT_EQ(StatutXi, 0);

  // Walking equal keys: 1 while the group stays, then 2.
  Remplir(t, 0, "", 1);
  EXPECT_EQ(XiChercher(t, kGroupe), 1);
  EXPECT_EQ(StatutXi, 1);
  std::vector<int32_t> statuts;
  while (XiSuivant(t, kGroupe)) statuts.push_back(StatutXi);
  EXPECT_EQ(statuts, (std::vector<int32_t>{1, 1, 2}));
  EXPECT_EQ(StatutXi, 0);

  // Past the end there is no current record: the next XiSuivant starts again at rank 1,
  // XiPrecedent goes to the last one; XiPrecedent from rank 1 ends with nothing.
  EXPECT_TRUE(XiSuivant(t, kGroupe));
  EXPECT_EQ(XiRang(t, kGroupe), 1);
  EXPECT_FALSE(XiPrecedent(t, kGroupe));
  EXPECT_EQ(StatutXi, 0);
  EXPECT_TRUE(XiPrecedent(t, kGroupe));
  EXPECT_EQ(t->Id, 40);
  EXPECT_TRUE(XiDernier(t, kId));
  EXPECT_EQ(t->Id, 40);
  EXPECT_TRUE(XiPrecedent(t, kId));
  EXPECT_EQ(t->Id, 30);
  // XiAllerA: no rank cached, so status 1 whatever the buffer held.
  Remplir(t, 77);
  EXPECT_TRUE(XiAllerA(t, 2));
  EXPECT_EQ(StatutXi, 1);
  EXPECT_EQ(t->Id, 10);
}

TEST_F(Xi, CacheDeRangApresSuppression) {
  Sept();
  XiPremier(t, kId);
  XiSuivant(t, kId);
  XiSuivant(t, kId);  // rank 3: record 3
  ASSERT_EQ(XiNumeroCourant(t), 3u);
  ASSERT_TRUE(XiSupprimer(t));
  // The rank cache survives the deletion: the next step lands on former rank + 1 (record 5).
  EXPECT_EQ(XiRang(t, kId), 3);
  EXPECT_TRUE(XiSuivant(t, kId));
  EXPECT_EQ(XiNumeroCourant(t), 5u);
  // Modifying or inserting empties the cache: the rank is searched again.
  XiAllerA(t, 6);
  EXPECT_EQ(XiRang(t, kId), 5);
  EXPECT_EQ(XiRang(t, 0), 5);
  XiPremier(t, kId);
  EXPECT_EQ(XiRang(t, kId), 1);
  t->Id = 1000;
  ASSERT_TRUE(XiModifier(t));
  EXPECT_EQ(XiEntete(t)->IndexRangCache, -1);
  EXPECT_EQ(XiRang(t, kId), 6);
  EXPECT_EQ(Ordre(t, kId), (std::vector<uint32_t>{2, 4, 5, 6, 7, 1}));
}

TEST_F(Xi, ModificationStatutsEtIndex) {
  for (int i = 1; i <= 5; ++i) Inserer(t, i * 10, "", static_cast<uint8_t>(i));
  // A change of a unique key to another record's key: -5, nothing moves.
  XiAllerA(t, 2);
  t->Id = 40;
  XiIndexDoublon = 0;
  EXPECT_FALSE(XiModifier(t));
  EXPECT_EQ(StatutXi, -5);
  EXPECT_EQ(XiIndexDoublon, 1);
  EXPECT_EQ(t->Id, 40);
  XiAllerA(t, 2);
  EXPECT_EQ(t->Id, 20);

  // A change that keeps every key leaves every index alone.
  XiAllerA(t, 3);
  t->Reserve[0] = 9;
  EXPECT_TRUE(XiModifier(t));
  EXPECT_EQ(StatutXi, 0);
  EXPECT_EQ(XiIndexDoublon, 0);
  EXPECT_EQ(Ordre(t, kId), (std::vector<uint32_t>{1, 2, 3, 4, 5}));

  struct Cas { uint32_t numero; int32_t id; std::vector<uint32_t> ordre; };
  const Cas cas[] = {
      {1, 35, {2, 3, 1, 4, 5}},   // forwards inside the index
      {5, 5, {5, 2, 3, 1, 4}},    // to the front
      {5, 99, {2, 3, 1, 4, 5}},   // to the end
      {2, 21, {2, 3, 1, 4, 5}},   // stays in place
      {3, 1, {3, 2, 1, 4, 5}},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(t, c.numero));
    t->Id = c.id;
    ASSERT_TRUE(XiModifier(t));
    EXPECT_EQ(Ordre(t, kId), c.ordre) << c.id;
    EXPECT_EQ(Ordre(t, kGroupe), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  }
  // A record may keep its own unique key while other fields change.
  XiAllerA(t, 4);
  t->Groupe = 0;
  EXPECT_TRUE(XiModifier(t));
  EXPECT_EQ(Ordre(t, kGroupe), (std::vector<uint32_t>{4, 1, 2, 3, 5}));
}

TEST_F(Xi, PileDePositions) {
  Sept();
  XiAllerA(t, 2);
  XiSauverPosition(t);
  XiAllerA(t, 5);
  XiSauverPosition(t);
  XiPremier(t, kId);
  XiSuivant(t, kId);
  XiSuivant(t, kId);
  XiSupprimer(t);  // record 3 gone, nothing current
  XiSauverPosition(t);  // saves 0
  EXPECT_FALSE(XiRestaurerPosition(t));
  EXPECT_EQ(StatutXi, 0);
  t->Id = 555;  // unsaved change, lost by the restoration
  EXPECT_TRUE(XiRestaurerPosition(t));
  EXPECT_EQ(StatutXi, 1);
  EXPECT_EQ(XiNumeroCourant(t), 5u);
  EXPECT_EQ(t->Id, 105);
  EXPECT_EQ(XiEntete(t)->IndexRangCache, -1);

  XiAllerA(t, 2);
  XiSupprimer(t);  // the bottom saved record no longer exists
  XiAllerA(t, 4);
  EXPECT_FALSE(XiRestaurerPosition(t));
  EXPECT_EQ(StatutXi, 0);
  EXPECT_EQ(XiNumeroCourant(t), 0u);

  // Nothing saved: false and nothing changes, status included.
  XiAllerA(t, 6);
  t->Id = 42;
  StatutXi = 77;
  EXPECT_FALSE(XiRestaurerPosition(t));
  EXPECT_EQ(StatutXi, 77);
  EXPECT_EQ(XiNumeroCourant(t), 6u);
  EXPECT_EQ(t->Id, 42);
  EXPECT_FALSE(XiRestaurerPosition(nullptr));
  XiSauverPosition(nullptr);
}

TEST_F(Xi, RangsEtNumeros) {
  for (int id : {50, 10, 40, 20, 30}) Inserer(t, id);
  struct Cas { uint32_t numero; int32_t index; int32_t rang; };
  const Cas cas[] = {{1, kId, 5}, {2, kId, 1}, {5, kId, 3}, {4, 0, 4}, {9, kId, 0}, {0, kId, 0}, {1, 4, 0}};
  for (const Cas& c : cas) {
    EXPECT_EQ(XiRangDuNumero(t, c.numero, c.index), c.rang) << c.numero;
    if (c.rang != 0) {
      EXPECT_EQ(XiNumeroAuRang(t, c.rang, c.index), c.numero);
    }
  }
  EXPECT_EQ(XiNumeroAuRang(t, 0, kId), 0u);
  EXPECT_EQ(XiNumeroAuRang(t, 6, kId), 0u);
  EXPECT_EQ(XiNumeroAuRang(t, 1, 4), 0u);

  // Both come back with the stored current record in the buffer: unsaved changes are lost.
  XiAllerA(t, 3);
  t->Id = 999;
  EXPECT_EQ(XiRangDuNumero(t, 1, kId), 5);
  EXPECT_EQ(XiNumeroCourant(t), 3u);
  EXPECT_EQ(t->Id, 40);
  EXPECT_EQ(StatutXi, 1);
  t->Id = 999;
  EXPECT_EQ(XiNumeroAuRang(t, 1, kId), 2u);
  EXPECT_EQ(t->Id, 40);
  XiSupprimer(t);
  EXPECT_EQ(XiNumeroAuRang(t, 1, kId), 2u);
  EXPECT_EQ(StatutXi, 0);
  EXPECT_TRUE(ZeroFilled(t));
}

TEST_F(Xi, ConversionsDEnsembles) {
  for (int id : {50, 10, 40, 20, 30}) Inserer(t, id);  // ranks by id: 2, 4, 5, 3, 1
  EnsembleCardinaux e;
  EnsembleInitialiser(e);
  for (uint32_t n : {1u, 3u, 5u, 8u}) EnsembleAjouter(n, e);
  XiNumerosEnRangs(e, t, kId);
  EXPECT_EQ(std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre), (std::vector<uint32_t>{3, 4, 5}));
  EXPECT_EQ(XiNumeroCourant(t), 0u);  // last number (8) not in use
  XiRangsEnNumeros(e, t, kId);
  EXPECT_EQ(std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre), (std::vector<uint32_t>{1, 3, 5}));
  EXPECT_EQ(XiNumeroCourant(t), 1u);  // at the last rank (5)
  EnsembleVider(e);
  for (uint32_t r : {1u, 2u, 9u}) EnsembleAjouter(r, e);
  XiRangsEnNumeros(e, t, kId);
  EXPECT_EQ(std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(XiNumeroCourant(t), 0u);
  EnsembleVider(e);
  XiNumerosEnRangs(e, t, kId);  // empty set: nothing
  EXPECT_EQ(e.Nombre, 0);
  EnsembleLiberer(e);
}

namespace {

struct Contexte {
  Fiche* table;
  std::vector<int32_t> vus;
  int32_t arret = -1;
  uint8_t Action(void*) {
    vus.push_back(table->Id);
    return table->Id == arret ? 7 : 0;
  }
};

uint8_t SupprimerEtAjouter(void* argument) {
  auto* c = static_cast<Contexte*>(argument);
  c->vus.push_back(c->table->Id);
  const int32_t id = c->table->Id;
  XiSupprimer(c->table);
  if (id < 1000) Inserer(c->table, id + 1000);  // reuses the freed number; not walked
  return 0;
}

uint8_t Pair(void* argument) { return static_cast<Contexte*>(argument)->table->Id % 2 == 0; }

}  // namespace

TEST_F(Xi, ParcoursQuiSupprimeEtInsere) {
  for (int id : {5, 3, 4, 1, 2}) Inserer(t, id);
  XiAllerA(t, 2);
  Contexte c{t, {}};
  EXPECT_EQ(XiParcourir(t, kId, SupprimerEtAjouter, &c, nullptr, nullptr, true), 0);
  EXPECT_EQ(c.vus, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(XiNombre(t), 5);
  // Each deletion freed a number that the insertion took back at once: the saved number 2 now
  // holds the record that replaced it.
  EXPECT_EQ(XiNumeroCourant(t), 2u);
  EXPECT_EQ(t->Id, 1003);
  std::vector<int32_t> ids;
  for (XiPremier(t, kId); StatutXi > 0; XiSuivant(t, kId)) ids.push_back(t->Id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1001, 1002, 1003, 1004, 1005}));
  EXPECT_EQ(XiParcourir(nullptr, kId, SupprimerEtAjouter, &c, nullptr, nullptr, true), 0);
}

TEST_F(Xi, ParcoursFiltreArretEtPosition) {
  for (int id : {5, 3, 4, 1, 2, 6}) Inserer(t, id);
  XiAllerA(t, 3);
  Contexte c{t, {}};
  c.arret = 4;
  const MethodeParcours action = MethodeParcours::De<&Contexte::Action>(&c);
  EXPECT_EQ(XiParcourirObjet(t, kId, nullptr, action, {}, nullptr, true), 7);
  EXPECT_EQ(c.vus, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(XiNumeroCourant(t), 3u);  // position kept
  EXPECT_EQ(t->Id, 4);

  c.vus.clear();
  c.arret = -1;
  const MethodeParcours filtre{[](void*, void* a) { return Pair(a); }, nullptr};
  EXPECT_EQ(XiParcourirObjet(t, kId, nullptr, action, filtre, &c, false), 0);
  EXPECT_EQ(c.vus, (std::vector<int32_t>{2, 4, 6}));
  EXPECT_EQ(XiNumeroCourant(t), 6u);  // left on the last record acted on
}

// A walk goes on after the table changed under it, in the leaf it was walking: the step starts from
// where the change left the current record (the inserted or rewritten record, the deleted one's
// rank) in the index as it now stands, and its status compares with the buffer as it now is.
TEST_F(Xi, PasApresUnChangementDansLaFeuille) {
  const ComparateurCle comparateurs[4] = {nullptr, ComparerEntierLong, ComparerChaineCourte, ComparerOctet};
  auto cle = [](int index, const Fiche& f) -> const void* {
    return index == kId ? static_cast<const void*>(&f.Id) : index == kNom ? static_cast<const void*>(f.Nom) : &f.Groupe;
  };
  enum Changement { kInsertion, kSuppression, kModification, kModificationDifferee };
  for (int index : {kId, kNom, kGroupe})
    for (Changement changement : {kInsertion, kSuppression, kModification, kModificationDifferee})
      for (int sens : {1, -1}) {
        XiDetruireTable(t);
        t = CreerFiches();
        // Twenty records in one leaf; names and groups repeat.
        for (int i = 0; i < 20; ++i) Inserer(t, 10 * i, "n" + std::to_string(i % 7), static_cast<uint8_t>(i % 3));
        for (XiPremier(t, index); StatutXi > 0 && XiRang(t, index) < 9;) XiSuivant(t, index);
        ASSERT_EQ(XiRang(t, index), 9);
        if (changement == kInsertion) {
          ASSERT_TRUE(Inserer(t, 55, "n3", 1));
        } else if (changement == kSuppression) {
          ASSERT_TRUE(XiSupprimer(t));
        } else {
          Remplir(t, t->Id, "n0", 2);
          ASSERT_TRUE(changement == kModification ? XiModifier(t) : XiModifierDiffere(t));
        }
        const Fiche tampon = *t;
        const uint32_t courant = XiNumeroCourant(t);
        std::vector<uint32_t> ordre;
        XiNumerosDansOrdre(t, index, ordre);
        ASSERT_EQ(XiNumeroCourant(t), courant);
        // Where the step lands: next to the current record, or next to the deleted one's former rank
        // (9), which the deletion leaves cached.
        const auto ici = courant == 0 ? 8 : std::find(ordre.begin(), ordre.end(), courant) - ordre.begin();
        const auto attendu = ici + sens;
        const std::string cas = "index " + std::to_string(index) + " changement " + std::to_string(changement) +
                                " sens " + std::to_string(sens);
        ASSERT_TRUE(sens == 1 ? XiSuivant(t, index) : XiPrecedent(t, index)) << cas;
        ASSERT_EQ(XiNumeroCourant(t), ordre[static_cast<std::size_t>(attendu)]) << cas;
        ASSERT_EQ(XiRang(t, index), attendu + 1) << cas;
        const bool egal = comparateurs[index](cle(index, *t), cle(index, tampon), index == kNom ? 31 : 4) == 0;
        EXPECT_EQ(StatutXi, egal ? XiTrouve : XiTrouveDifferent) << cas;
        // And on through the leaf, each record once, the ranks following.
        for (long k = attendu + sens; k >= 0 && k < static_cast<long>(ordre.size()); k += sens) {
          ASSERT_TRUE(sens == 1 ? XiSuivant(t, index) : XiPrecedent(t, index)) << cas;
          ASSERT_EQ(XiNumeroCourant(t), ordre[static_cast<std::size_t>(k)]) << cas;
          ASSERT_EQ(XiRang(t, index), k + 1) << cas;
        }
        EXPECT_FALSE(sens == 1 ? XiSuivant(t, index) : XiPrecedent(t, index)) << cas;
      }
}

TEST_F(Xi, CopieIndependante) {
  Sept();
  XiAllerA(t, 3);
  XiSupprimer(t);
  XiAllerA(t, 2);
  XiSauverPosition(t);
  XiAllerA(t, 4);
  XiRang(t, kId);
  t->Id = 4444;  // unsaved change: the copy gets the stored record
  Fiche* copie = nullptr;
  XiCopierTable(t, copie);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(StatutXi, 0);
  EXPECT_EQ(XiTableCourante, XiEntete(copie));
  EXPECT_EQ(XiNumeroCourant(copie), 4u);
  EXPECT_EQ(copie->Id, 104);
  EXPECT_EQ(XiEntete(copie)->IndexRangCache, -1);
  EXPECT_EQ(Libres(copie), (std::vector<uint32_t>{3}));

  // Changes on either side stay on that side.
  Remplir(copie, 1);
  ASSERT_TRUE(XiInserer(copie));
  EXPECT_EQ(XiNumeroCourant(copie), 3u);
  XiAllerA(copie, 7);
  XiSupprimer(copie);
  XiAllerA(t, 6);
  t->Id = 0;
  XiModifier(t);
  std::vector<uint32_t> ordre = Ordre(copie, kId);
  EXPECT_EQ(ordre, (std::vector<uint32_t>{3, 1, 2, 4, 5, 6}));
  EXPECT_EQ(Ordre(t, kId), (std::vector<uint32_t>{6, 1, 2, 4, 5, 7}));
  // The saved positions were copied too.
  EXPECT_TRUE(XiRestaurerPosition(copie));
  EXPECT_EQ(XiNumeroCourant(copie), 2u);
  XiDetruireTable(copie);
  XiAllerA(t, 1);
  EXPECT_EQ(t->Id, 101);
  // The source kept its own, and a copy made when it holds none saves its own.
  EXPECT_TRUE(XiRestaurerPosition(t));
  EXPECT_EQ(XiNumeroCourant(t), 2u);
  Fiche* seconde = nullptr;
  XiCopierTable(t, seconde);
  XiAllerA(seconde, 5);
  XiSauverPosition(seconde);
  EXPECT_FALSE(XiRestaurerPosition(t));
  EXPECT_TRUE(XiRestaurerPosition(seconde));
  EXPECT_EQ(XiNumeroCourant(seconde), 5u);
  XiDetruireTable(seconde);

  Fiche* rien = nullptr;
  XiCopierTable(static_cast<const Fiche*>(nullptr), rien);
  EXPECT_EQ(rien, nullptr);
}

// What keeps answers by table and version (the record numbers met while a base is read, placement's
// subject relations) must never take a table for another: neither one made where a freed one lay
// after the same changes (a base closed and another opened), nor a copy.
TEST_F(Xi, AucuneTableNePartageLaVersionDUneAutre) {
  std::set<uint32_t> versions;
  for (int k = 0; k < 3; ++k) {
    Fiche* autre = CreerFiches();
    EXPECT_TRUE(versions.insert(XiVersion(autre)).second);
    for (int32_t id = 1; id <= 3; ++id) ASSERT_TRUE(Inserer(autre, id));
    EXPECT_TRUE(versions.insert(XiVersion(autre)).second) << k;
    Fiche* copie = nullptr;
    XiCopierTable(autre, copie);
    EXPECT_TRUE(versions.insert(XiVersion(copie)).second) << k;
    XiDetruireTable(copie);
    XiDetruireTable(autre);
  }
  EXPECT_EQ(XiVersion(nullptr), 0u);
}

// A reading destroys every table and makes it again where the last ones' blocks lay (heads, index
// and page lists, occupation words, pages): a table made after others of its shape, filled over
// several pages, copied and destroyed, is as a new one, in this thread and in another.
TEST_F(Xi, TableFaiteApresDAutresDetruitesCommeNeuve) {
  struct Cas { int32_t maximum, remplies; };
  const Cas cas[] = {{4, 11}, {0, 1500}, {0, 3}};
  const auto essayer = [&cas] {
    for (const Cas& c : cas) {
      for (int k = 0; k < 2; ++k) {
        Fiche* avant = CreerFiches(c.maximum);
        XiEntete(avant)->Maximum = -1;
        for (int32_t id = 1; id <= c.remplies; ++id) EXPECT_TRUE(Inserer(avant, id, "", 7));
        Fiche* copie = nullptr;
        XiCopierTable(avant, copie);
        Remplir(avant, 99, "reste", 9);
        XiDetruireTable(copie);
        XiDetruireTable(avant);
      }
      Fiche* neuve = CreerFiches(c.maximum);
      XiEntete(neuve)->Maximum = -1;
      const TableXi* h = XiEntete(neuve);
      EXPECT_TRUE(ZeroFilled(neuve)) << c.remplies;
      EXPECT_EQ(h->NombrePages, 0);
      EXPECT_EQ(h->PlusHaut, 0u);
      EXPECT_EQ(XiNombre(neuve), 0);
      for (int32_t id = 1; id <= 6; ++id) EXPECT_TRUE(Inserer(neuve, 10 - id));
      EXPECT_EQ(Ordre(neuve, kId), (std::vector<uint32_t>{6, 5, 4, 3, 2, 1})) << c.remplies;
      EXPECT_EQ(Ordre(neuve, kGroupe), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6})) << c.remplies;
      XiAllerA(neuve, 2);
      XiSupprimer(neuve);
      EXPECT_EQ(Libres(neuve), (std::vector<uint32_t>{2})) << c.remplies;
      EXPECT_TRUE(Inserer(neuve, 50));
      EXPECT_EQ(XiNumeroCourant(neuve), 2u);
      EXPECT_FALSE(XiAllerA(neuve, 7));
      EXPECT_EQ(XiNombre(neuve), 6);
      XiDetruireTable(neuve);
    }
  };
  essayer();
  std::thread([&] {
    InitialiserModuleXi();
    essayer();
  }).join();
}

TEST_F(Xi, VariablesParFil) {
  StatutXi = -4;
  XiIndexDoublon = 2;
  int32_t vusAilleurs[2] = {9, 9};
  std::thread([&] {
    vusAilleurs[0] = StatutXi;
    vusAilleurs[1] = XiIndexDoublon;
  }).join();
  EXPECT_EQ(vusAilleurs[0], 0);
  EXPECT_EQ(vusAilleurs[1], 0);
  EXPECT_EQ(StatutXi, -4);
  InitialiserModuleXi();
  EXPECT_EQ(StatutXi, 0);
  EXPECT_EQ(XiIndexDoublon, 0);
  EXPECT_EQ(XiTableCourante, nullptr);
}

// Random inserts, changes and deletions checked against a plain model after every step: the
// numbering invariant, index order by (key, number), pages and the cursor.
TEST_F(Xi, ModeleAleatoire) {
  std::mt19937 alea(12345);
  XiDetruireTable(t);
  XiCreerTable(t, 0, 3000, 3);  // 87 records a page: pages come and go
  XiDefinirIndex(t, kId, 1, true);
  XiDefinirSegment(t, kId, 1, &t->Id, 4, ComparerEntierLong);
  XiDefinirIndex(t, kNom, 1, false);
  XiDefinirSegment(t, kNom, 1, t->Nom, 31, ComparerChaineCourte);
  XiDefinirIndex(t, kGroupe, 2, false);
  XiDefinirSegment(t, kGroupe, 1, &t->Groupe, 1, ComparerOctetInverse);
  XiDefinirSegment(t, kGroupe, 2, t->Nom, 31, ComparerChaineCourte);
  const TableXi* h = XiEntete(t);
  std::map<uint32_t, Fiche> modele;

  auto verifier = [&](int etape) {
    ASSERT_EQ(XiNombre(t), static_cast<int32_t>(modele.size())) << etape;
    const uint32_t plusHaut = modele.empty() ? 0 : modele.rbegin()->first;
    std::vector<uint32_t> libres;
    for (uint32_t n = 1; n < plusHaut; ++n)
      if (!modele.count(n)) libres.push_back(n);
    ASSERT_EQ(Libres(t), libres) << etape;
    ASSERT_EQ(h->NombrePages, static_cast<int32_t>((plusHaut + 86) / 87)) << etape;
    std::vector<uint32_t> numeros;
    for (auto& [n, f] : modele) numeros.push_back(n);
    ASSERT_EQ(Ordre(t, 0), numeros);
    for (int i = 1; i <= 3; ++i) {
      std::vector<uint32_t> attendu = numeros;
      std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
        const Fiche &fa = modele[a], &fb = modele[b];
        int c = 0;
        if (i == kId) c = ComparerEntierLong(&fa.Id, &fb.Id, 4);
        if (i == kNom) c = ComparerChaineCourte(fa.Nom, fb.Nom, 31);
        if (i == kGroupe) {
          c = ComparerOctetInverse(&fa.Groupe, &fb.Groupe, 1);
          if (c == 0) c = ComparerChaineCourte(fa.Nom, fb.Nom, 31);
        }
        return c < 0;
      });
      ASSERT_EQ(Ordre(t, i), attendu)
          << "index " << i << " etape " << etape;
    }
  };

  std::set<int32_t> ids;
  for (int etape = 0; etape < 3000; ++etape) {
    const int choix = static_cast<int>(alea() % 10);
    if (choix < 5 || modele.empty()) {
      const int32_t id = static_cast<int32_t>(alea() % 600) - 300;
      Remplir(t, id, "n" + std::to_string(alea() % 40), static_cast<uint8_t>(alea() % 4));
      const Fiche tampon = *t;
      const bool attendu = !ids.count(id);
      ASSERT_EQ(XiInserer(t), attendu);
      if (attendu) {
        ASSERT_EQ(StatutXi, 1);
        modele[XiNumeroCourant(t)] = tampon;
        ids.insert(id);
      } else {
        ASSERT_EQ(StatutXi, -2);
        ASSERT_EQ(XiIndexDoublon, kId);
      }
    } else {
      auto it = modele.begin();
      std::advance(it, static_cast<long>(alea() % modele.size()));
      ASSERT_TRUE(XiAllerA(t, it->first));
      ASSERT_EQ(std::memcmp(t, &it->second, sizeof(Fiche)), 0);
      if (choix < 8) {
        ids.erase(it->second.Id);
        ASSERT_TRUE(XiSupprimer(t));
        modele.erase(it);
      } else {
        const int32_t id = choix == 8 ? it->second.Id : static_cast<int32_t>(alea() % 600) - 300;
        Remplir(t, id, "n" + std::to_string(alea() % 40), static_cast<uint8_t>(alea() % 4));
        const bool attendu = id == it->second.Id || !ids.count(id);
        ASSERT_EQ(XiModifier(t), attendu);
        if (attendu) {
          ids.erase(it->second.Id);
          ids.insert(id);
          it->second = *t;
        } else {
          ASSERT_EQ(StatutXi, -5);
        }
      }
    }
    // Every step while the table is small, then every 25th: the check sorts the model thrice.
    if (etape < 300 || etape % 25 == 0 || etape == 2999) verifier(etape);
    if (HasFatalFailure()) break;
  }
}

namespace {

// A plain model of a table: the records by number and each index as a sorted vector of numbers.
struct Modele {
  std::map<uint32_t, Fiche> fiches;
  std::vector<uint32_t> ordres[4];

  static int32_t Comparer(int index, const Fiche& a, const Fiche& b) {
    int32_t c = 0;
    if (index == kId) c = ComparerEntierLong(&a.Id, &b.Id, 4);
    if (index == kNom) c = ComparerChaineCourte(a.Nom, b.Nom, 31);
    if (index == kGroupe) {
      c = ComparerOctetInverse(&a.Groupe, &b.Groupe, 1);
      if (c == 0) c = ComparerChaineCourte(a.Nom, b.Nom, 31);
    }
    return c;
  }
  // Index position (0-based) of the first entry not before (key of cle, n).
  std::size_t Place(int index, const Fiche& cle, uint32_t n) const {
    const std::vector<uint32_t>& o = ordres[index];
    return static_cast<std::size_t>(
        std::lower_bound(o.begin(), o.end(), n, [&](uint32_t e, uint32_t) {
          const int32_t c = index == 0 ? 0 : Comparer(index, fiches.at(e), cle);
          return c != 0 ? c < 0 : e < n;
        }) - o.begin());
  }
  void Ajouter(uint32_t n, const Fiche& f) {
    for (int i = 0; i < 4; ++i) ordres[i].insert(ordres[i].begin() + static_cast<long>(Place(i, f, n)), n);
    fiches[n] = f;
  }
  void Retirer(uint32_t n) {
    for (auto& o : ordres) o.erase(std::find(o.begin(), o.end(), n));
    fiches.erase(n);
  }
  uint32_t PremierLibre() const {
    uint32_t n = 1;
    for (const auto& [numero, f] : fiches) {
      if (numero != n) break;
      ++n;
    }
    return n;
  }
  bool IdPris(int32_t id, uint32_t sauf) const {
    for (const auto& [n, f] : fiches)
      if (f.Id == id && n != sauf) return true;
    return false;
  }
};

uint8_t SupprimerSiMultipleDeTrois(void* argument) {
  Fiche* t = static_cast<Fiche*>(argument);
  if (t->Id % 3 == 0) XiSupprimer(t);
  return 0;
}

}  // namespace

// Every operation checked against the model while the table grows past thousands of records (the
// trees get three levels, leaves split and pages come by the hundred), shrinks to a few records
// (leaves and nodes merge, the root gives way), and grows again.
TEST_F(Xi, ToutesLesOperationsContreUnModele) {
  std::mt19937 alea(2026);
  XiDetruireTable(t);
  XiCreerTable(t, 50, sizeof(Fiche), 3);  // 50 records a page...
  XiEntete(t)->Maximum = -1;              // ...without their maximum
  XiDefinirIndex(t, kId, 1, true);
  XiDefinirSegment(t, kId, 1, &t->Id, 4, ComparerEntierLong);
  XiDefinirIndex(t, kNom, 1, false);
  XiDefinirSegment(t, kNom, 1, t->Nom, 31, ComparerChaineCourte);
  XiDefinirIndex(t, kGroupe, 2, false);
  XiDefinirSegment(t, kGroupe, 1, &t->Groupe, 1, ComparerOctetInverse);
  XiDefinirSegment(t, kGroupe, 2, t->Nom, 31, ComparerChaineCourte);
  const TableXi* h = XiEntete(t);
  Modele m;
  std::set<int32_t> ids;
  int32_t idMontant = -50000;

  auto fiche = [&](int32_t id) {
    Fiche f;
    std::memset(&f, 0, sizeof f);
    f.Id = id;
    // Many equal names, some of them equal only without case.
    const std::string nom = (alea() % 2 ? "n" : "N") + std::to_string(alea() % 300);
    f.Nom[0] = static_cast<char>(nom.size());
    std::memcpy(f.Nom + 1, nom.data(), nom.size());
    f.Groupe = static_cast<uint8_t>(alea() % 5);
    return f;
  };
  auto numeroAuHasard = [&]() {
    auto it = m.fiches.begin();
    std::advance(it, static_cast<long>(alea() % m.fiches.size()));
    return it->first;
  };
  auto verifierTout = [&](int etape) {
    ASSERT_EQ(XiNombre(t), static_cast<int32_t>(m.fiches.size())) << etape;
    const uint32_t plusHaut = m.fiches.empty() ? 0 : m.fiches.rbegin()->first;
    ASSERT_EQ(h->PlusHaut, plusHaut) << etape;
    ASSERT_EQ(h->NombrePages, static_cast<int32_t>((plusHaut + 49) / 50)) << etape;
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(Ordre(t, i), m.ordres[i]) << "index " << i << " etape " << etape;
      // Read from the index itself, the cursor left where it was.
      const uint32_t courant = XiNumeroCourant(t);
      std::vector<uint32_t> lus;
      XiNumerosDansOrdre(t, i, lus);
      ASSERT_EQ(lus, m.ordres[i]) << "index " << i << " etape " << etape;
      ASSERT_EQ(XiNumeroCourant(t), courant);
      std::vector<uint32_t> envers;
      for (XiDernier(t, i); StatutXi > 0; XiPrecedent(t, i)) envers.push_back(XiNumeroCourant(t));
      std::reverse(envers.begin(), envers.end());
      ASSERT_EQ(envers, m.ordres[i]) << "index " << i << " etape " << etape;
      // Each step of a walk, either way, tells whether the record reached has the key of the one left.
      for (int sens : {1, -1}) {
        const auto& o = m.ordres[i];
        bool encore = sens == 1 ? XiPremier(t, i) : XiDernier(t, i);
        for (std::size_t k = 1; encore && k < o.size(); ++k) {
          const uint32_t quitte = XiNumeroCourant(t);
          encore = sens == 1 ? XiSuivant(t, i) : XiPrecedent(t, i);
          ASSERT_TRUE(encore);
          const int32_t egal = i == 0 || Modele::Comparer(i, m.fiches[XiNumeroCourant(t)], m.fiches[quitte]) == 0;
          ASSERT_EQ(StatutXi, egal ? 1 : 2) << "index " << i << " sens " << sens << " etape " << etape;
        }
      }
    }
  };

  constexpr int kEtapes = 30000;
  for (int etape = 0; etape < kEtapes; ++etape) {
    // Grow to about 10,000 records, shrink to none, then grow again.
    const bool retrait = etape >= 13000 && etape < 25000;
    const unsigned pourInserer = retrait ? 3 : 80;
    const unsigned pourSupprimer = retrait ? 85 : 6;
    const unsigned choix = alea() % 100;
    const int index = static_cast<int>(alea() % 4);
    if (m.fiches.empty() || choix < pourInserer) {
      // Mostly rising identifiers (leaves of the identifier index split half full), at times one
      // already there.
      int32_t id = ++idMontant;
      if (!m.fiches.empty() && alea() % 10 == 0) id = m.fiches[numeroAuHasard()].Id;
      *t = fiche(id);
      const Fiche tampon = *t;
      const uint32_t attendu = m.PremierLibre();
      if (ids.count(id)) {
        ASSERT_FALSE(XiInserer(t));
        ASSERT_EQ(StatutXi, XiDoublonInsertion);
        ASSERT_EQ(XiIndexDoublon, kId);
        ASSERT_EQ(std::memcmp(t, &tampon, sizeof tampon), 0);
        continue;
      }
      ASSERT_TRUE(XiInserer(t)) << etape;
      ASSERT_EQ(XiNumeroCourant(t), attendu) << etape;
      m.Ajouter(attendu, tampon);
      ids.insert(id);
      const auto& o = m.ordres[index];
      ASSERT_EQ(XiRang(t, index), std::find(o.begin(), o.end(), attendu) - o.begin() + 1) << etape;
    } else if (choix < pourInserer + pourSupprimer) {
      // Half the time the smallest identifier goes: the identifier index empties from its left.
      uint32_t n = numeroAuHasard();
      if (alea() % 2) n = m.ordres[kId].front();
      ASSERT_TRUE(XiAllerA(t, n));
      ASSERT_EQ(std::memcmp(t, &m.fiches[n], sizeof(Fiche)), 0);
      ids.erase(t->Id);
      ASSERT_TRUE(XiSupprimer(t)) << etape;
      m.Retirer(n);
      ASSERT_FALSE(XiAllerA(t, n));
    } else if (choix < pourInserer + pourSupprimer + 5) {
      const uint32_t n = numeroAuHasard();
      ASSERT_TRUE(XiAllerA(t, n));
      const int32_t ancien = t->Id;
      const int32_t id = alea() % 2 ? ancien : static_cast<int32_t>(alea() % 100000) - 50000;
      *t = fiche(id);
      const Fiche tampon = *t;
      if (m.IdPris(id, n)) {
        ASSERT_FALSE(XiModifier(t));
        ASSERT_EQ(StatutXi, XiDoublonModification);
        continue;
      }
      ASSERT_TRUE(XiModifier(t)) << etape;
      m.Retirer(n);
      m.Ajouter(n, tampon);
      ids.erase(ancien);
      ids.insert(id);
    } else if (choix < pourInserer + pourSupprimer + 9) {
      // A search: the first record whose key is not below the buffer's.
      Fiche cle = fiche(static_cast<int32_t>(alea() % 100000) - 50000);
      if (alea() % 2) cle = m.fiches[numeroAuHasard()];
      *t = cle;
      const std::size_t p = m.Place(index, cle, 0);
      ASSERT_EQ(XiChercher(t, index), static_cast<int32_t>(p + 1)) << etape;
      if (p == m.ordres[index].size()) {
        ASSERT_EQ(StatutXi, 0);
      } else {
        const uint32_t n = m.ordres[index][p];
        ASSERT_EQ(XiNumeroCourant(t), n);
        ASSERT_EQ(StatutXi, index == 0 || Modele::Comparer(index, m.fiches[n], cle) == 0 ? 1 : 2) << etape;
      }
    } else if (choix < pourInserer + pourSupprimer + 12) {
      // Ranks and numbers both ways, then a few steps on from a random rank.
      const auto& o = m.ordres[index];
      const int32_t rang = static_cast<int32_t>(alea() % (o.size() + 2));
      const uint32_t attendu = rang >= 1 && rang <= static_cast<int32_t>(o.size()) ? o[static_cast<size_t>(rang - 1)] : 0;
      ASSERT_EQ(XiNumeroAuRang(t, rang, index), attendu) << etape;
      if (attendu != 0) {
        ASSERT_EQ(XiRangDuNumero(t, attendu, index), rang);
      }
      if (rang >= 1 && rang <= static_cast<int32_t>(o.size())) {
        ASSERT_TRUE(XiPositionner(t, index, rang));
        int32_t r = rang;
        for (int pas = 0; pas < 5; ++pas) {
          const bool avance = alea() % 3 != 0;
          r += avance ? 1 : -1;
          // A step's status compares the record reached with the buffer, changed or not.
          if (alea() % 4 == 0) *t = fiche(static_cast<int32_t>(alea() % 100000) - 50000);
          const Fiche tampon = *t;
          ASSERT_EQ(avance ? XiSuivant(t, index) : XiPrecedent(t, index), r >= 1 && r <= static_cast<int32_t>(o.size()));
          if (r < 1 || r > static_cast<int32_t>(o.size())) break;
          ASSERT_EQ(XiNumeroCourant(t), o[static_cast<size_t>(r - 1)]) << etape;
          const Fiche& atteinte = m.fiches[o[static_cast<size_t>(r - 1)]];
          ASSERT_EQ(std::memcmp(t, &atteinte, sizeof(Fiche)), 0);
          ASSERT_EQ(StatutXi, index == 0 || Modele::Comparer(index, atteinte, tampon) == 0 ? 1 : 2) << etape;
        }
      }
    } else {
      // A copy answers like the table; changes to it stay in it.
      if (alea() % 20 != 0) continue;
      Fiche* copie = nullptr;
      XiCopierTable(t, copie);
      for (int i = 0; i < 4; ++i) ASSERT_EQ(Ordre(copie, i), m.ordres[i]);
      *copie = fiche(30000);
      ASSERT_TRUE(XiInserer(copie));
      ASSERT_EQ(XiNumeroCourant(copie), m.PremierLibre());
      XiDetruireTable(copie);
    }
    if (etape % 1000 == 0 || etape == 12999 || etape == 24999 || etape == kEtapes - 1) verifierTout(etape);
    if (HasFatalFailure()) return;
  }

  // A walk that deletes: every record whose identifier is a multiple of three goes.
  XiParcourir(t, kNom, SupprimerSiMultipleDeTrois, t, nullptr, nullptr, false);
  std::vector<uint32_t> partis;
  for (const auto& [n, f] : m.fiches)
    if (f.Id % 3 == 0) partis.push_back(n);
  for (uint32_t n : partis) m.Retirer(n);
  verifierTout(kEtapes);
}

namespace {

// Whether two records' keys are equal in an index of the 40-byte records.
bool ClesEgales(int index, const Fiche& a, const Fiche& b) {
  if (index == kId) return ComparerEntierLong(&a.Id, &b.Id, 4) == 0;
  if (index == kNom) return ComparerChaineCourte(a.Nom, b.Nom, 31) == 0;
  return ComparerOctet(&a.Groupe, &b.Groupe, 1) == 0;
}

}  // namespace

// A table larger than the caches (its walks find a leaf's records ahead of the steps), walked in
// each index both ways while the caller meddles: keys written into the buffer, ranks asked,
// positions saved and restored, records rewritten, and records ahead deleted and inserted. Every
// step must land on the next entry of the index as it then stands, with the stored record in the
// buffer and the status of its key against the buffer's.
TEST_F(Xi, GrandeTableParcourueDansLesDeuxSens) {
  std::mt19937 alea(67);
  constexpr int32_t kNombre = 30000;  // 1.2 MB of records
  for (int32_t i = 0; i < kNombre; ++i)
    ASSERT_TRUE(Inserer(t, static_cast<int32_t>((i * 7919) % kNombre), "n" + std::to_string(alea() % 5000),
                        static_cast<uint8_t>(alea() % 16)));
  int32_t prochainId = kNombre;
  for (int index : {kId, kNom, kGroupe})
    for (int sens : {1, -1}) {
      const std::string cas = "index " + std::to_string(index) + " sens " + std::to_string(sens);
      std::vector<uint32_t> ordre;
      XiNumerosDansOrdre(t, index, ordre);
      long pos = sens == 1 ? 0 : static_cast<long>(ordre.size()) - 1;
      ASSERT_TRUE(sens == 1 ? XiPremier(t, index) : XiDernier(t, index));
      for (int pas = 0;; ++pas) {
        ASSERT_EQ(XiNumeroCourant(t), ordre[static_cast<std::size_t>(pos)]) << cas << " pas " << pas;
        ASSERT_EQ(std::memcmp(t, XiEnregistrement(t, XiNumeroCourant(t)), sizeof(Fiche)), 0) << cas << " pas " << pas;
        const uint32_t courant = XiNumeroCourant(t);
        switch (alea() % 64) {
          case 0: t->Id = static_cast<int32_t>(alea() % kNombre); break;  // a key written into the buffer
          case 1: Remplir(t, t->Id, "n" + std::to_string(alea() % 5000), static_cast<uint8_t>(alea() % 16)); break;
          case 2: ASSERT_EQ(XiRang(t, index), pos + 1) << cas; break;
          case 3:
            XiSauverPosition(t);
            ASSERT_TRUE(XiRestaurerPosition(t));
            break;
          case 4: {  // the current record rewritten, its keys kept
            t->Reserve[0] = static_cast<uint8_t>(alea());
            ASSERT_TRUE(XiModifier(t)) << cas;
            break;
          }
          case 5: {  // a record some way ahead deleted, or a new one inserted
            XiSauverPosition(t);
            const long loin = pos + sens * static_cast<long>(1 + alea() % 100);
            if (alea() % 2 == 0 && loin >= 0 && loin < static_cast<long>(ordre.size())) {
              ASSERT_TRUE(XiAllerA(t, ordre[static_cast<std::size_t>(loin)]));
              ASSERT_TRUE(XiSupprimer(t));
            } else {
              ASSERT_TRUE(Inserer(t, prochainId++, "n" + std::to_string(alea() % 5000), static_cast<uint8_t>(alea() % 16)));
            }
            ASSERT_TRUE(XiRestaurerPosition(t));
            XiNumerosDansOrdre(t, index, ordre);
            pos = std::find(ordre.begin(), ordre.end(), courant) - ordre.begin();
            break;
          }
          default: break;
        }
        const Fiche tampon = *t;
        pos += sens;
        const bool pasFait = sens == 1 ? XiSuivant(t, index) : XiPrecedent(t, index);
        if (pos < 0 || pos >= static_cast<long>(ordre.size())) {
          ASSERT_FALSE(pasFait) << cas;
          ASSERT_EQ(StatutXi, XiAucun) << cas;
          break;
        }
        ASSERT_TRUE(pasFait) << cas << " pas " << pas;
        ASSERT_EQ(StatutXi, ClesEgales(index, *t, tampon) ? XiTrouve : XiTrouveDifferent) << cas << " pas " << pas;
      }
    }
}

// Keys of one byte at the end of a record, and records too short for a word: the step's status
// against the buffer, in both directions, as the comparator tells it.
TEST_F(Xi, ClesDUnOctetEnFinDeFicheEtFichesCourtes) {
  struct Six {
    uint8_t A[4];
    uint8_t B;
    uint8_t G;
  };
  struct Deux {
    uint8_t G;
    uint8_t B;
  };
  static_assert(sizeof(Six) == 6 && sizeof(Deux) == 2);
  auto essayer = [](auto* f, std::size_t taille, auto remplir, auto cle) {
    using F = std::remove_pointer_t<decltype(f)>;
    XiCreerTable(f, 0, static_cast<int32_t>(taille), 1);
    XiDefinirIndexSegments(f, 1, false, {{&f->G, 1, ComparerOctet}});
    std::mt19937 alea(5);
    for (int i = 0; i < 500; ++i) {
      remplir(*f, alea());
      ASSERT_TRUE(XiInserer(f));
    }
    for (int sens : {1, -1}) {
      bool ok = sens == 1 ? XiPremier(f, 1) : XiDernier(f, 1);
      int vus = 0;
      while (ok) {
        ++vus;
        if (alea() % 5 == 0) f->G = static_cast<uint8_t>(alea() % 4);  // the buffer's key changed
        if (alea() % 7 == 0) f->B = static_cast<uint8_t>(alea());      // a byte beside the key
        const F avant = *f;
        ok = sens == 1 ? XiSuivant(f, 1) : XiPrecedent(f, 1);
        if (ok) ASSERT_EQ(StatutXi, cle(*f) == cle(avant) ? XiTrouve : XiTrouveDifferent) << taille << " " << sens;
      }
      EXPECT_EQ(vus, 500);
    }
    XiDetruireTable(f);
  };
  Six* six = nullptr;
  essayer(six, 6, [](Six& s, uint32_t v) {
    std::memcpy(s.A, &v, 4);
    s.B = static_cast<uint8_t>(v >> 8);
    s.G = static_cast<uint8_t>(v % 4);
  },
          [](const Six& s) { return s.G; });
  Deux* deux = nullptr;
  essayer(deux, 2, [](Deux& s, uint32_t v) { s = Deux{static_cast<uint8_t>(v % 4), static_cast<uint8_t>(v >> 8)}; },
          [](const Deux& s) { return s.G; });
}

namespace {

// Every index of a table walked both ways: each step lands on the number the index holds there, with
// the record stored under that number in the buffer and the status the comparator tells.
void ParcourirEtVerifier(Fiche* f, const std::string& cas) {
  for (int index : {kId, kNom, kGroupe})
    for (int sens : {1, -1}) {
      std::vector<uint32_t> ordre;
      XiNumerosDansOrdre(f, index, ordre);
      std::vector<uint32_t> vus;
      Fiche avant{};
      for (bool ok = sens == 1 ? XiPremier(f, index) : XiDernier(f, index); ok;
           ok = sens == 1 ? XiSuivant(f, index) : XiPrecedent(f, index)) {
        if (!vus.empty())
          ASSERT_EQ(StatutXi, ClesEgales(index, *f, avant) ? XiTrouve : XiTrouveDifferent) << cas << " index " << index;
        vus.push_back(XiNumeroCourant(f));
        ASSERT_EQ(std::memcmp(f, XiEnregistrement(f, vus.back()), sizeof(Fiche)), 0) << cas << " index " << index;
        avant = *f;
      }
      if (sens == -1) std::reverse(vus.begin(), vus.end());
      EXPECT_EQ(vus, ordre) << cas << " index " << index << " sens " << sens;
    }
}

}  // namespace

// A walk reads each record where its index's leaf says it lies: a copy's leaves must name the copy's
// own records (the source rewritten then destroyed), and a record in the last slot of a page is read
// within the page's bytes (a table whose maximum makes pages of ten records).
TEST_F(Xi, ParcoursDUneCopieEtDesFinsDePage) {
  Fiche* source = CreerFiches();
  std::mt19937 alea(11);
  for (int32_t id = 0; id < 2000; ++id)
    ASSERT_TRUE(Inserer(source, (id * 7) % 2000, "n" + std::to_string(alea() % 300), static_cast<uint8_t>(alea() % 5)));
  for (uint32_t n = 1; n <= 2000; n += 3) {  // some deleted, so that leaves merged and numbers are free
    ASSERT_TRUE(XiAllerA(source, n));
    ASSERT_TRUE(XiSupprimer(source));
  }
  Fiche* copie = nullptr;
  XiCopierTable(source, copie);
  for (bool ok = XiPremier(source, 0); ok; ok = XiSuivant(source, 0)) {
    source->Reserve[0] = 0xEE;
    ASSERT_TRUE(XiModifier(source));
  }
  XiDetruireTable(source);
  ParcourirEtVerifier(copie, "copie");
  for (int32_t id = 5000; id < 5300; ++id) ASSERT_TRUE(Inserer(copie, id, "m" + std::to_string(id % 7), 2));
  ParcourirEtVerifier(copie, "copie complétée");
  XiDetruireTable(copie);

  Fiche* petite = CreerFiches(10);
  for (int32_t id = 0; id < 10; ++id) ASSERT_TRUE(Inserer(petite, 9 - id, "p" + std::to_string(id % 3), static_cast<uint8_t>(id % 2)));
  ParcourirEtVerifier(petite, "pages de dix");
  XiDetruireTable(petite);
}

// Records of several sizes whose key, a text without case filling its field, ends the record: a
// step compares and copies a record in pieces, so the buffer's last bytes, changed between steps,
// must count in the status as much as its first ones, and every byte of the record must reach the
// buffer, in both directions.
TEST_F(Xi, CleTexteEnFinDeFicheDeChaqueTaille) {
  for (int32_t taille : {9, 16, 20, 37, 40, 57, 64}) {
    const int32_t longueur = std::min(taille - 1, 31);
    const int32_t decalage = taille - longueur;
    uint8_t* f = nullptr;
    XiCreerTable(f, 0, taille, 1);
    XiDefinirIndexSegments(f, 1, false, {{f + decalage, longueur, ComparerChaineCourte}});
    std::mt19937 alea(static_cast<uint32_t>(taille));
    // Texts of the field's whole length told apart by their last two letters only: many equal keys.
    auto texte = [&](uint8_t* cle) {
      cle[0] = static_cast<uint8_t>(longueur - 1);
      std::memset(cle + 1, 'a', static_cast<std::size_t>(longueur - 1));
      cle[longueur - 1] = static_cast<uint8_t>("aB"[alea() % 2]);
      if (longueur > 2) cle[longueur - 2] = static_cast<uint8_t>("ab"[alea() % 2]);
    };
    for (int i = 0; i < 300; ++i) {
      for (int32_t o = 0; o < decalage; ++o) f[o] = static_cast<uint8_t>(alea());
      texte(f + decalage);
      ASSERT_TRUE(XiInserer(f));
    }
    for (int sens : {1, -1}) {
      const std::string cas = "taille " + std::to_string(taille) + " sens " + std::to_string(sens);
      int vus = 0;
      for (bool ok = sens == 1 ? XiPremier(f, 1) : XiDernier(f, 1); ok;) {
        ++vus;
        ASSERT_EQ(std::memcmp(f, XiEnregistrement(f, XiNumeroCourant(f)), static_cast<std::size_t>(taille)), 0) << cas;
        switch (alea() % 4) {
          case 0: f[taille - 1] ^= 'a' ^ 'B'; break;  // the key's last letter
          case 1: f[0] ^= 1; break;                    // the record's first byte
          default: break;
        }
        const std::vector<uint8_t> avant(f, f + taille);
        ok = sens == 1 ? XiSuivant(f, 1) : XiPrecedent(f, 1);
        if (ok) {
          const bool egal = ComparerChaineCourte(f + decalage, avant.data() + decalage, longueur) == 0;
          ASSERT_EQ(StatutXi, egal ? XiTrouve : XiTrouveDifferent) << cas << " pas " << vus;
        }
      }
      EXPECT_EQ(vus, 300) << cas;
    }
    XiDetruireTable(f);
  }
}

namespace {

// What a walk's body saw at one call: the status, the buffer's bytes and the current table.
struct VuXi {
  int32_t Statut;
  std::vector<uint8_t> Tampon;
  bool Courante;
  bool operator==(const VuXi&) const = default;
};

// What a body does at its k-th call of a walk (the same in both walks compared).
enum CorpsXi {
  kRegarder,        // reads the buffer only
  kEcrireLaCle,     // rewrites the key's bytes in the buffer now and then (the next status)
  kDemanderLeRang,  // asks the current number and rank (the walk written back, kept)
  kChanger,         // deletes, inserts and rewrites records of the table
  kPasDuCorps,      // makes steps itself
  kRevenir,         // deletes the record after the current one and steps back onto the current one:
                    // the walk taken again at the same place of a leaf one entry shorter
  kAutreTable,      // works on another table, which becomes current
  kArreter          // stops the walk by answering false
};

// A table of records of `taille` bytes: index 1 on the 4 bytes at 0 (signed), index 2 on the last
// byte, index 3 on a short string at 4 when the record holds one; keys repeat.
uint8_t* TableBrute(int32_t taille, int32_t nombre, uint32_t graine) {
  uint8_t* t = nullptr;
  const bool texte = taille >= 16;
  XiCreerTable(t, 0, taille, texte ? 3 : 2);
  XiDefinirIndexSegments(t, 1, false, {{t, 4, ComparerEntierLong}});
  XiDefinirIndexSegments(t, 2, false, {{t + taille - 1, 1, ComparerOctet}});
  if (texte) XiDefinirIndexSegments(t, 3, false, {{t + 4, 9, ComparerChaineCourte}});
  std::mt19937 alea(graine);
  for (int32_t i = 0; i < nombre; ++i) {
    for (int32_t o = 0; o < taille; ++o) t[o] = static_cast<uint8_t>(alea());
    const int32_t cle = static_cast<int32_t>(alea() % static_cast<uint32_t>(nombre / 3 + 1));
    std::memcpy(t, &cle, 4);
    t[taille - 1] = static_cast<uint8_t>(alea() % 5);
    if (texte) {
      t[4] = 3;
      t[5] = 'a';
      t[6] = static_cast<char>('a' + alea() % 4);
      t[7] = static_cast<char>('a' + alea() % 4);
    }
    XiInserer(t);
  }
  return t;
}

// Where a walk starts: at the index's first record (XiPourChaque), or from the current record
// (XiPourChaqueDepuis) that a search, a move to a number or nothing left, or that a step left
// before another table became current.
enum DepartXi { kDuPremier, kDuCherche, kDuNumero, kSansCourant, kAutreCourante };

// A walk through XiPourChaque or XiPourChaqueDepuis (or the plain loop) of a table made afresh, with
// its body's sights.
std::vector<VuXi> Marcher(bool pourChaque, int32_t taille, int32_t index, CorpsXi corps, std::vector<uint32_t>& fin,
                          DepartXi depart = kDuPremier, int32_t nombre = 400) {
  uint8_t* t = TableBrute(taille, nombre, 11);
  uint8_t* autre = TableBrute(taille, 30, 12);
  std::vector<VuXi> vus;
  int32_t k = 0;
  auto appel = [&]() -> bool {
    vus.push_back({StatutXi, std::vector<uint8_t>(t, t + taille), XiTableCourante == XiEntete(t)});
    ++k;
    switch (corps) {
      case kRegarder: break;
      case kEcrireLaCle:
        if (k % 3 == 0) t[0] ^= 1;
        if (k % 5 == 0) t[taille - 1] ^= 1;
        if (k % 7 == 0 && taille >= 16) t[6] ^= 1;
        break;
      case kDemanderLeRang:
        vus.back().Tampon.push_back(static_cast<uint8_t>(XiNumeroCourant(t)));
        vus.back().Tampon.push_back(static_cast<uint8_t>(XiRang(t, index)));
        break;
      case kChanger:
        if (k % 50 == 7) XiSupprimer(t);
        if (k % 50 == 21) {
          t[0] ^= 0x10;
          XiInserer(t);
        }
        if (k % 50 == 33) {
          t[taille - 1] ^= 2;
          XiModifier(t);
        }
        break;
      case kPasDuCorps:
        if (k % 40 == 9) XiSuivant(t, index);
        if (k % 40 == 19) XiPrecedent(t, index);
        if (k % 40 == 29) {
          XiSuivant(t, index);
          XiPrecedent(t, index);
        }
        break;
      case kRevenir:
        if (k % 30 == 11) {
          const uint32_t n = XiNumeroCourant(t);
          if (XiSuivant(t, index)) {
            XiSupprimer(t);
            XiAllerA(t, n);
            XiSuivant(t, index);
            XiPrecedent(t, index);
          }
        }
        break;
      case kAutreTable:
        if (k % 10 == 4) XiPremier(autre, 1);
        if (k % 10 == 8) XiSuivant(autre, 1);
        break;
      case kArreter: return k < 150;
    }
    return true;
  };
  if (depart == kDuPremier) {
    if (pourChaque) {
      XiPourChaque(t, index, appel);
    } else {
      for (XiPremier(t, index); StatutXi > 0; XiSuivant(t, index))
        if (!appel()) break;
    }
  } else {
    if (depart == kDuCherche) {
      XiPositionner(t, index, 60);  // its key in the buffer: the first record of that key is found
      t[0] ^= 1;
      XiChercher(t, index);
    } else if (depart == kAutreCourante) {  // the walk taken by a step, kept while another table is used
      XiAllerA(t, XiNumeroAuRang(t, 59, index));
      XiSuivant(t, index);
      XiPremier(autre, 1);
    } else {
      XiAllerA(t, depart == kDuNumero ? XiNumeroAuRang(t, 60, index) : 0);
    }
    if (pourChaque) {
      XiPourChaqueDepuis(t, index, appel);
    } else {
      for (bool b = XiNumeroCourant(t) != 0; b; b = XiSuivant(t, index))
        if (!appel()) break;
    }
  }
  fin = {static_cast<uint32_t>(StatutXi), XiNumeroCourant(t), static_cast<uint32_t>(XiRang(t, index)),
         static_cast<uint32_t>(XiNombre(t)), XiTableCourante == XiEntete(t) ? 1u : 0u};
  for (int32_t o = 0; o < taille; ++o) fin.push_back(t[o]);
  XiDetruireTable(t);
  XiDetruireTable(autre);
  return vus;
}

}  // namespace

// XiPourChaque calls its body with what the plain walk (XiPremier, XiSuivant while a record is
// current) gives at each step, the statuses, the buffer and the current table, and leaves the same
// table behind, whatever the body does: for records of every size of piece and beyond, every kind
// of key the steps tell apart (a window of 4 bytes, of one byte, the marks of a text). So does
// XiPourChaqueDepuis, from the record a search or a move to a number left current (also with
// another table current), or from none.
TEST_F(Xi, PourChaqueCommeLaMarche) {
  const CorpsXi corps[] = {kRegarder, kEcrireLaCle, kDemanderLeRang, kChanger, kPasDuCorps, kRevenir, kAutreTable, kArreter};
  for (DepartXi depart : {kDuPremier, kDuCherche, kDuNumero, kSansCourant, kAutreCourante})
    for (int32_t taille : {4, 6, 12, 16, 20, 28, 36, 40, 44, 52, 60, 64, 66, 100})
      for (int32_t index = 1; index <= (taille >= 16 ? 3 : 2); ++index)
        for (CorpsXi c : corps) {
          const std::string cas = "taille " + std::to_string(taille) + " index " + std::to_string(index) + " corps " +
                                  std::to_string(c) + " depart " + std::to_string(depart);
          std::vector<uint32_t> finMarche, finPourChaque;
          const std::vector<VuXi> marche = Marcher(false, taille, index, c, finMarche, depart);
          const std::vector<VuXi> pourChaque = Marcher(true, taille, index, c, finPourChaque, depart);
          // A walk from the middle that deletes its current record ends at the deletion's next step.
          if (depart == kSansCourant) ASSERT_TRUE(marche.empty()) << cas;
          else ASSERT_GE(marche.size(), depart == kDuPremier || c != kChanger ? 140u : 7u) << cas;
          ASSERT_EQ(pourChaque.size(), marche.size()) << cas;
          for (std::size_t k = 0; k < marche.size(); ++k) ASSERT_EQ(pourChaque[k], marche[k]) << cas << " appel " << k;
          EXPECT_EQ(finPourChaque, finMarche) << cas;
        }
}

// The same in tables larger than the caches, whose walks fetch records ahead of their steps, on
// into the next leaf, and take the step onto it themselves.
TEST_F(Xi, PourChaqueCommeLaMarcheDansUneGrandeTable) {
  constexpr int32_t kTaille = 40;
  constexpr int32_t kNombre = (1 << 20) / kTaille + 2000;  // just over 1 MB of records
  for (int32_t index = 1; index <= 3; ++index)
    for (CorpsXi c : {kRegarder, kEcrireLaCle, kChanger, kPasDuCorps}) {
      const std::string cas = "index " + std::to_string(index) + " corps " + std::to_string(c);
      std::vector<uint32_t> finMarche, finPourChaque;
      const std::vector<VuXi> marche = Marcher(false, kTaille, index, c, finMarche, kDuPremier, kNombre);
      const std::vector<VuXi> pourChaque = Marcher(true, kTaille, index, c, finPourChaque, kDuPremier, kNombre);
      ASSERT_GE(marche.size(), static_cast<std::size_t>(kNombre) / 2) << cas;
      ASSERT_EQ(pourChaque.size(), marche.size()) << cas;
      for (std::size_t k = 0; k < marche.size(); ++k) ASSERT_EQ(pourChaque[k], marche[k]) << cas << " appel " << k;
      EXPECT_EQ(finPourChaque, finMarche) << cas;
    }
}

namespace {

// A record whose three indexes are keys of one integer field each: signed, unsigned and one byte.
struct FicheEntiers {
  int32_t Signe;
  uint32_t Cardinal;
  uint8_t Octet;
  uint8_t Reste[31];
};
static_assert(sizeof(FicheEntiers) == 40);

}  // namespace

// A search by a key of one integer field finds the first entry whose key is not below the buffer's
// (equal keys ordered by record number), its rank, its record and the status, in a table the caches
// hold and in a larger one, which the engine searches each its own way; so do the insertions, which
// put equal keys by number. Each key, the values next to it (absent: the keys are multiples of 3)
// and the type's ends are looked up, against the sorted keys; the unsigned keys lie on both sides
// of 2^31, the signed ones of 0.
TEST_F(Xi, ChercherUnChampEntierContreLesClesTriees) {
  struct Cas {
    int32_t nombre;  // records (40 bytes each): 80,000 B and 1.6 MB
    int32_t valeurs; // distinct values of the signed and unsigned keys, about a third of the records
  };
  for (const Cas cas : {Cas{2000, 700}, Cas{40000, 13000}}) {
    std::mt19937 alea(static_cast<uint32_t>(cas.nombre));
    FicheEntiers* e = nullptr;
    XiCreerTable(e, 0, sizeof(FicheEntiers), 3);
    XiDefinirIndex(e, 1, 1, false);
    XiDefinirSegment(e, 1, 1, &e->Signe, 4, ComparerEntierLong);
    XiDefinirIndex(e, 2, 1, false);
    XiDefinirSegment(e, 2, 1, &e->Cardinal, 4, ComparerCardinal);
    XiDefinirIndex(e, 3, 1, false);
    XiDefinirSegment(e, 3, 1, &e->Octet, 1, ComparerOctet);
    std::vector<FicheEntiers> fiches(static_cast<std::size_t>(cas.nombre) + 1);
    for (int32_t n = 1; n <= cas.nombre; ++n) {
      FicheEntiers& f = fiches[static_cast<std::size_t>(n)];
      std::memset(&f, 0, sizeof f);
      const auto v = static_cast<int32_t>(alea() % static_cast<uint32_t>(cas.valeurs)) - cas.valeurs / 2;
      f.Signe = 3 * v;
      f.Cardinal = 0x80000000u + static_cast<uint32_t>(3 * v);
      if (n % 500 == 0) f.Cardinal = n % 1000 == 0 ? 0xFFFFFFFFu : 0;
      f.Octet = static_cast<uint8_t>(3 * (alea() % 80) + 10);
      f.Reste[0] = static_cast<uint8_t>(n);
      *e = f;
      ASSERT_TRUE(XiInserer(e));
      ASSERT_EQ(XiNumeroCourant(e), static_cast<uint32_t>(n));
    }
    for (int32_t index = 1; index <= 3; ++index) {
      auto cle = [index](const FicheEntiers& f) -> int64_t {
        return index == 1 ? f.Signe : (index == 2 ? int64_t{f.Cardinal} : int64_t{f.Octet});
      };
      std::vector<uint32_t> ordre(static_cast<std::size_t>(cas.nombre));
      for (int32_t n = 1; n <= cas.nombre; ++n) ordre[static_cast<std::size_t>(n - 1)] = static_cast<uint32_t>(n);
      std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) { return cle(fiches[a]) < cle(fiches[b]); });
      std::vector<uint32_t> lus;
      XiNumerosDansOrdre(e, index, lus);
      ASSERT_EQ(lus, ordre) << cas.nombre << " index " << index;
      std::vector<int64_t> cles;
      for (uint32_t n : ordre) cles.push_back(cle(fiches[n]));
      const int64_t bas = index == 1 ? INT32_MIN : 0, haut = index == 1 ? INT32_MAX : (index == 2 ? 0xFFFFFFFFll : 255);
      std::set<int64_t> cherchees = {bas, haut};
      for (int64_t c : cles)
        for (int64_t v : {c - 1, c, c + 1})
          if (v >= bas && v <= haut) cherchees.insert(v);
      for (int64_t v : cherchees) {
        std::memset(e, 0, sizeof(FicheEntiers));
        if (index == 1) e->Signe = static_cast<int32_t>(v);
        if (index == 2) e->Cardinal = static_cast<uint32_t>(v);
        if (index == 3) e->Octet = static_cast<uint8_t>(v);
        const auto p = static_cast<std::size_t>(std::lower_bound(cles.begin(), cles.end(), v) - cles.begin());
        const std::string ou = std::to_string(cas.nombre) + " index " + std::to_string(index) + " cle " + std::to_string(v);
        ASSERT_EQ(XiChercher(e, index), static_cast<int32_t>(p + 1)) << ou;
        if (p == cles.size()) {
          ASSERT_EQ(StatutXi, XiAucun) << ou;
          ASSERT_EQ(XiNumeroCourant(e), 0u) << ou;
          continue;
        }
        const uint32_t n = ordre[p];
        ASSERT_EQ(XiNumeroCourant(e), n) << ou;
        ASSERT_EQ(StatutXi, cles[p] == v ? XiTrouve : XiTrouveDifferent) << ou;
        ASSERT_EQ(std::memcmp(e, &fiches[n], sizeof(FicheEntiers)), 0) << ou;
        ASSERT_EQ(XiRang(e, index), static_cast<int32_t>(p + 1)) << ou;
        // The walk goes on from the entry found.
        if (p + 1 < cles.size()) {
          ASSERT_TRUE(XiSuivant(e, index)) << ou;
          ASSERT_EQ(XiNumeroCourant(e), ordre[p + 1]) << ou;
          ASSERT_EQ(StatutXi, cles[p + 1] == cles[p] ? XiTrouve : XiTrouveDifferent) << ou;
        }
      }
    }
    XiDetruireTable(e);
  }
}
