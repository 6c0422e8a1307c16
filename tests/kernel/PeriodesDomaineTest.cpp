#include "kernel/PeriodesDomaine.h"
#include "kernel/ParametreInteger.h"
#include "FixtureParametres.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using D = TypeDomaineHebdomadaire;

// A set from its bracket text, "[1..5,8]".
D S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

std::vector<std::string> Textes(const TCustomArrayOf<TraitsDomaine>& tableau) {
  std::vector<std::string> textes;
  for (int32_t r = 0; r < tableau.NombreElements(); ++r) textes.push_back(TMethodesDomaine::EnTexte(tableau.ElementAuRang(r)));
  return textes;
}

std::unique_ptr<TArrayOfDomaine> Liste(std::initializer_list<const char*> textes) {
  auto t = std::make_unique<TArrayOfDomaine>(32, true, false);
  for (const char* x : textes) t->Ajouter(S(x));
  return t;
}

using PeriodesDomaine = FixtureParametres;

}  // namespace

TEST_F(PeriodesDomaine, PeriodsOfASetAreItsRuns) {
  struct Cas {
    const char* semaines;
    std::vector<std::string> periodes;
  };
  const Cas cas[] = {
      {"[]", {}},
      {"[1..52]", {"[1..52]"}},
      {"[3,4,7]", {"[3..4]", "[7]"}},
      {"[1,3,5..6,52]", {"[1]", "[3]", "[5..6]", "[52]"}},
  };
  for (const Cas& c : cas) {
    TArrayOfDomaine periodes(32, true, false);
    AjouterPeriodesDuDomaine(periodes, S(c.semaines));
    EXPECT_EQ(Textes(periodes), c.periodes) << c.semaines;
  }
  // Through the array's own Ajouter: a run already there is refused without duplicates.
  auto sansDoublons = Liste({"[3..4]"});
  sansDoublons->SetAvecDoublons(false);
  AjouterPeriodesDuDomaine(*sansDoublons, S("[3,4,7]"));
  EXPECT_EQ(Textes(*sansDoublons), (std::vector<std::string>{"[3..4]", "[7]"}));
}

TEST_F(PeriodesDomaine, CompletedPeriods) {
  struct Cas {
    std::vector<const char*> periodes;
    const char* semaines;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      // Already covered: unchanged, in its own order.
      {{"[6..10]", "[1..5]"}, "[1..10]", {"[6..10]", "[1..5]"}},
      {{"[1..5]"}, "[]", {"[1..5]"}},
      // Nothing yet: the runs in week order.
      {{}, "[1..3,7,9,10]", {"[1..3]", "[7]", "[9..10]"}},
      {{"[10..12]", "[20..22]"}, "[1..30]", {"[1..9]", "[10..12]", "[13..19]", "[20..22]", "[23..30]"}},
      // One missing run at most before a period, the others at the end.
      {{"[20..22]"}, "[1..5,8..10,20..22]", {"[1..5]", "[20..22]", "[8..10]"}},
      // An empty period starts at week 0: nothing goes before it.
      {{"[]", "[10..12]"}, "[1..12]", {"[]", "[1..9]", "[10..12]"}},
      // Periods out of order keep theirs.
      {{"[20..22]", "[10..12]"}, "[1..30]", {"[1..9]", "[20..22]", "[10..12]", "[13..19]", "[23..30]"}},
  };
  for (const Cas& c : cas) {
    TArrayOfDomaine periodes(32, true, false);
    for (const char* p : c.periodes) periodes.Ajouter(S(p));
    CompleterPeriodesDuDomaine(periodes, S(c.semaines));
    EXPECT_EQ(Textes(periodes), c.attendu) << c.semaines;
  }
}

TEST_F(PeriodesDomaine, CompletionKeepsOrTakesTheSettings) {
  auto couvert = Liste({"[1..5]"});
  couvert->SetAvecDoublons(false);
  CompleterPeriodesDuDomaine(*couvert, S("[2..4]"));
  EXPECT_FALSE(couvert->AvecDoublons());

  TPagedArrayOfTypeDomaine pagine(8, false, false);
  pagine.Ajouter(S("[5]"));
  pagine.SetAvecDoublons(false);
  CompleterPeriodesDuDomaine(pagine, S("[1..5]"));
  EXPECT_EQ(Textes(pagine), (std::vector<std::string>{"[1..4]", "[5]"}));
  EXPECT_TRUE(pagine.AvecDoublons());
  EXPECT_TRUE(pagine.Dynamique());
  EXPECT_EQ(pagine.ElementsParPage(), 32);
}

TEST_F(PeriodesDomaine, CopyIsRestrictedByTheSetOfTheContext) {
  auto liste = Liste({"[1..3]", "[4..6]", "[9]"});
  TArrayOfDomaine& source = *liste;
  TParametreEnsemble ensemble("", false);
  ensemble.Ensemble = S("[2..4]");
  TArrayOfDomaine copie(32, true, false);
  copie.Assigner(source, &ensemble);
  EXPECT_EQ(Textes(copie), (std::vector<std::string>{"[2..3]", "[4]", "[]"}));
  EXPECT_EQ(ensemble.IndiceCourant(), 2);  // told each slot copied

  copie.Assigner(source, nullptr);
  EXPECT_EQ(Textes(copie), Textes(source));

  TParametreInteger autre("", false);
  EXPECT_THROW(copie.Assigner(source, &autre), std::bad_cast);
}
