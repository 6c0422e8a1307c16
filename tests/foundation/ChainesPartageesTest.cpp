// A record may hold a shared string's handle instead of a copy of the string: an index on the
// handle must order and find the records exactly as an index on the copy does, whether it is kept
// record by record or built at once at its first use after a loading.

#include "foundation/ChainesPartagees.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/Comparai.h"
#include "foundation/Xi.h"

namespace {

struct Ligne {
  uint8_t Genre;
  char Nom[32];  // short string
  uint32_t Poignee;
};

std::string Court(const std::string& texte) { return std::string(1, static_cast<char>(texte.size())) + texte; }

// Names the collation orders otherwise than their bytes: cases, accents, the empty name, long
// names alike in their first sixteen letters.
const std::vector<std::string> kNoms = {"beta",  "B\xC9TA", "alpha", "Alpha", "",
                                        "\xE9t\xE9", "ete",  "Zoe", "montmorencie-sur-loire-b", "Montmorencie-sur-Loire-a"};

Ligne* Creer() {
  Ligne* t = nullptr;
  XiCreerTable(t, 0, sizeof(Ligne), 2);
  XiDefinirIndexSegments(t, 1, false, {{&t->Genre, 1, ComparerOctet}, {t->Nom, 31, ComparerChaineCourte}});
  XiDefinirIndexSegments(t, 2, false, {{&t->Genre, 1, ComparerOctet}, {&t->Poignee, 4, ComparerChainePartagee}});
  return t;
}

void Remplir(Ligne& l, const std::string& nom) {
  const std::string c = Court(nom);
  std::memset(l.Nom, 0, sizeof l.Nom);
  std::memcpy(l.Nom, c.data(), c.size());
  l.Poignee = PartagerChaineCourte(reinterpret_cast<const uint8_t*>(c.data()));
}

std::vector<uint32_t> Ordre(Ligne* t, int32_t index) {
  std::vector<uint32_t> v;
  for (bool b = XiPremier(t, index); b; b = XiSuivant(t, index)) v.push_back(XiNumeroCourant(t));
  return v;
}

TEST(ChainesPartagees, UneChaineEgaleGardeSaPoigneeEtLeVideEstZero) {
  const std::string a = Court("Physique"), b = Court("Physique"), c = Court("physique"), vide = Court("");
  const uint32_t pa = PartagerChaineCourte(reinterpret_cast<const uint8_t*>(a.data()));
  EXPECT_EQ(PartagerChaineCourte(reinterpret_cast<const uint8_t*>(b.data())), pa);
  const uint32_t pc = PartagerChaineCourte(reinterpret_cast<const uint8_t*>(c.data()));
  EXPECT_NE(pc, pa);  // the bytes are kept as they are, case included
  EXPECT_EQ(PartagerChaineCourte(reinterpret_cast<const uint8_t*>(vide.data())), 0u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ChainePartagee(pa)), a.size()), a);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ChainePartagee(pc)), c.size()), c);
  EXPECT_EQ(ChainePartagee(0)[0], 0);
  EXPECT_EQ(ComparerChainePartagee(&pa, &pc, 4), 0);  // equal without case, as the copies are
}

// Twin tables, one kept record by record, one loaded at once (its index built at its first use):
// in both, the index on the handles has the order of the index on the copies, before and after
// names change.
TEST(ChainesPartagees, LIndexSurLesPoigneesSuitLIndexSurLesCopies) {
  InitialiserModuleXi();
  Ligne* un = Creer();
  Ligne* bloc = Creer();
  XiDebutChargement(bloc);
  for (int k = 0; k < 300; ++k) {
    Ligne l{};
    l.Genre = static_cast<uint8_t>(k % 3);
    Remplir(l, kNoms[(k * 7) % kNoms.size()] + (k % 4 == 0 ? "" : std::to_string(k % 5)));
    *un = l;
    ASSERT_TRUE(XiInserer(un));
    *bloc = l;
    ASSERT_TRUE(XiInserer(bloc));
  }
  XiFinChargement(bloc);
  for (Ligne* t : {un, bloc}) EXPECT_EQ(Ordre(t, 2), Ordre(t, 1));
  EXPECT_EQ(Ordre(bloc, 2), Ordre(un, 2));
  // Renamed records move in both indexes alike.
  for (uint32_t n = 1; n <= 300; n += 7)
    for (Ligne* t : {un, bloc}) {
      ASSERT_TRUE(XiAllerA(t, n));
      Remplir(*t, kNoms[n % kNoms.size()] + "x");
      ASSERT_TRUE(XiModifier(t));
    }
  for (Ligne* t : {un, bloc}) EXPECT_EQ(Ordre(t, 2), Ordre(t, 1));
  // A search by a name lands where the search by the copy lands.
  for (const std::string& nom : kNoms)
    for (Ligne* t : {un, bloc}) {
      std::memset(t, 0, sizeof(Ligne));
      t->Genre = 1;
      Remplir(*t, nom);
      XiChercher(t, 1);
      const uint32_t parCopie = XiNumeroCourant(t);
      std::memset(t, 0, sizeof(Ligne));
      t->Genre = 1;
      Remplir(*t, nom);
      XiChercher(t, 2);
      EXPECT_EQ(XiNumeroCourant(t), parCopie) << nom;
    }
  XiDetruireTable(un);
  XiDetruireTable(bloc);
  FinaliserModuleXi();
}

}  // namespace
