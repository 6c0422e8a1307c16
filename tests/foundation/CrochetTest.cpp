/*
 * Runs hooks unset, set, copied and reset, and follows them through the catalogue that lists the
 * live ones. A hook is declared with a name, an owner and what to do while no function is set:
 * answer a value, do nothing, raise, or run a fallback. The catalogue is shared by the whole
 * program, so the tests keep their hooks in local structs that leave it at the end of the scope.
 */
#include "foundation/Crochet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct CrochetsEssai {
  TCrochet<bool(int)> Droit{"CrochetsEssai.Droit", "tests/Droits", false};
  TCrochet<int32_t(int32_t)> Compter{"CrochetsEssai.Compter", "tests/Comptes", NonBranche};
  TCrochet<void()> Rafraichir{"CrochetsEssai.Rafraichir", "tests/Ecran", SansEffet};
  TCrochet<std::string(const std::string&)> Traduire{"CrochetsEssai.Traduire", "tests/Langue",
                                                      Repli([](const std::string& cle) { return "[" + cle + "]"; })};
};

// Compares addresses without following them, so it can be asked about a hook that is already
// destroyed.
bool DansCatalogue(const TCrochetBase* crochet) {
  const auto tous = CatalogueCrochets();
  return std::find(tous.begin(), tous.end(), crochet) != tous.end();
}

TEST(Crochet, UnsetHookAnswersItsDeclaredBehaviourAndSetOneCallsItsFunction) {
  CrochetsEssai c;
  EXPECT_FALSE(c.Droit);
  EXPECT_FALSE(c.Droit(3));
  EXPECT_EQ(c.Traduire("cle"), "[cle]");
  c.Rafraichir();
  try {
    c.Compter(2);
    FAIL() << "an unset hook declared NonBranche must raise";
  } catch (const ECrochetNonBranche& e) {
    // The error has to carry both the hook's name and its owner.
    EXPECT_NE(std::string(e.what()).find("CrochetsEssai.Compter"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("tests/Comptes"), std::string::npos);
  }
  // Callers written for an empty std::function still catch it.
  EXPECT_THROW(c.Compter(2), std::bad_function_call);

  int appels = 0;
  c.Droit = [](int d) { return d == 3; };
  c.Compter = [](int32_t n) { return n * 2; };
  c.Rafraichir = [&] { ++appels; };
  c.Traduire = [](const std::string& cle) { return cle + "!"; };
  EXPECT_TRUE(c.Droit);
  EXPECT_TRUE(c.Droit(3));
  EXPECT_FALSE(c.Droit(4));
  EXPECT_EQ(c.Compter(21), 42);
  c.Rafraichir();
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(c.Traduire("cle"), "cle!");

  // Assigning nullptr brings back the declared answer: Droit(3) is false again, although the
  // function just removed answered true for 3.
  c.Droit = nullptr;
  EXPECT_TRUE(c.Droit == nullptr);
  EXPECT_FALSE(c.Droit(3));
}

TEST(Crochet, CatalogueHoldsDeclaredHooksOnlyWhileTheyLive) {
  // Kept outside the block so that the address can still be looked up after the hook is gone.
  const TCrochetBase* droit = nullptr;
  {
    CrochetsEssai c;
    droit = &c.Droit;
    EXPECT_TRUE(DansCatalogue(droit));
    EXPECT_EQ(TrouverCrochet("CrochetsEssai.Compter"), &c.Compter);
    EXPECT_STREQ(c.Compter.Proprietaire(), "tests/Comptes");
    EXPECT_EQ(c.Compter.Comportement(), ComportementNonBranche::Erreur);
    EXPECT_EQ(c.Droit.Comportement(), ComportementNonBranche::Valeur);
    const auto nonBranches = CrochetsNonBranches();
    EXPECT_NE(std::find(nonBranches.begin(), nonBranches.end(), droit), nonBranches.end());
    c.Droit = [](int) { return true; };
    // The list is a snapshot held by value, so it has to be asked for again after the hook is set.
    const auto apres = CrochetsNonBranches();
    EXPECT_EQ(std::find(apres.begin(), apres.end(), droit), apres.end());

    // A saved copy is no hook of the catalogue; putting it back restores the function only.
    const CrochetsEssai sauve = c;
    EXPECT_FALSE(DansCatalogue(&sauve.Droit));
    EXPECT_TRUE(sauve.Droit(1));
    // Emptied first, so that the assignment below has a function to bring back.
    c.Droit = nullptr;
    c = sauve;
    EXPECT_TRUE(c.Droit(1));
    EXPECT_TRUE(DansCatalogue(&c.Droit));
    EXPECT_STREQ(sauve.Droit.Nom(), "CrochetsEssai.Droit");
  }
  EXPECT_FALSE(DansCatalogue(droit));
  EXPECT_EQ(TrouverCrochet("CrochetsEssai.Droit"), nullptr);
}

TEST(Crochet, ResettingAHookStructEmptiesEveryHookButKeepsTheirDeclarations) {
  CrochetsEssai c;
  c.Droit = [](int) { return true; };
  c.Compter = [](int32_t n) { return n; };
  // The temporary declares the same names while it lives. Once it is gone, a lookup by name must
  // lead to the hooks of c, whose functions are now empty.
  c = CrochetsEssai{};
  EXPECT_FALSE(c.Droit);
  EXPECT_FALSE(c.Compter);
  EXPECT_FALSE(c.Droit(0));
  EXPECT_EQ(TrouverCrochet("CrochetsEssai.Droit"), &c.Droit);
}

}  // namespace
