// The time text of half-slots by the grid's slots per hour, and the cardinal array.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/TableauCardinaux.h"
#include "data/tables/TextesHeures.h"

namespace {

// Checks how half-slots become a time text and how the cardinal array grows, searches and refuses
// bad arguments. The text functions read the slots per hour from the global Geometrie, so it is
// set before they are called and put back to its defaults at the end. The array is a local object,
// filled first and then used for the refusals.
TEST(TextesHeures, TheTimeOfHalfSlotsFollowsTheSlotsPerHour) {
  struct Cas {
    int32_t parHeure;
    int32_t valeur;
    const char* separateur;
    bool groupe;
    const char* texte;
  };
  // A half-slot lasts 60 / (2 x slots per hour) minutes: 5 with six slots, so 17 make 85 minutes,
  // 1h25; 7.5 with four, so 13 make 97.5, cut to 1h37.
  const Cas cas[] = {
      {6, 17, "h", false, " 1h25"},      // 17 half-slots of 10 minutes' slots
      {6, 0, "h", false, " 0h00"},
      {6, 144, ":", false, "12:00"},     // two digits: no blank in front
      {4, 13, "h", false, " 1h37"},      // quarter slots: 7, 15, 22, 30, 37 ...
      {2, 7, "h", false, " 1h45"},
      {1, 3, "h", false, " 1h30"},
      {3, 7, "h", false, "h"},           // a grid this text does not know
      {2, 4000, "h", false, "1000h00"},
      {2, 4000, "h", true, "1 000h00"},  // grouped from four digits
      {2, 400, "h", true, "100h00"},
      {2, -6, "h", false, "- 1h30"},
      {2, 5, "", false, " 1h15"},        // the separator of "SupConstH"
  };
  for (const Cas& c : cas) {
    Geometrie.CreneauxParHeure = c.parHeure;
    EXPECT_EQ(TexteHeureMinutes(c.valeur, c.separateur, c.groupe), c.texte) << c.parHeure << " " << c.valeur;
  }
  Geometrie.CreneauxParHeure = 2;
  EXPECT_EQ(TexteHeure(9, "h"), " 2h15");
  EXPECT_EQ(TexteHeureGroupee(4002, "h"), "1 000h30");
  GeometrieParDefaut();
}

TEST(TableauCardinaux, GrowsByStepsAndRefusesWhatIsOutOfRange) {
  TTableauCardinaux t;
  std::vector<int32_t> capacites;
  for (uint32_t v = 1; v <= 100; ++v) {
    t.Ajouter(v * 10);
    if (capacites.empty() || capacites.back() != t.Capacite()) capacites.push_back(t.Capacite());
  }
  // Steps are 4 up to 12, then 16 up to 76, then a quarter of the capacity rounded down: 76 + 19 =
  // 95, 95 + 23 = 118.
  EXPECT_EQ(capacites, (std::vector<int32_t>{4, 8, 12, 28, 44, 60, 76, 95, 118}));
  EXPECT_EQ(t.Element(1), 10u);
  EXPECT_EQ(t.IndiceDe(500), 50);
  EXPECT_EQ(t.IndiceDe(7), -1);
  t.DefinirElement(100, 7);
  EXPECT_EQ(t.IndiceDe(7), 100);
  t.DefinirNombre(102);
  EXPECT_EQ(t.Element(102), 0u);

  struct Cas {
    std::function<void()> appel;
    const char* message;
  };
  // With 102 elements, index 103 is one past the end and a capacity of 50 is below the count.
  const Cas cas[] = {
      {[&] { t.Element(0); }, "Indice de liste hors limites (0)"},
      {[&] { t.Element(103); }, "Indice de liste hors limites (103)"},
      {[&] { t.DefinirElement(-1, 1); }, "Indice de liste hors limites (-1)"},
      {[&] { t.DefinirCapacite(50); }, "Capacit\xE9 de liste hors limites (50)"},
      {[&] { t.DefinirCapacite(134217728); }, "Capacit\xE9 de liste hors limites (134217728)"},
      {[&] { t.DefinirNombre(-1); }, "Compte de liste hors limites (-1)"},
  };
  for (const Cas& c : cas) {
    try {
      c.appel();
      // Without this, a call that raises nothing would pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const ETableauCardinauxError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0);
  EXPECT_EQ(t.Capacite(), 0);
}

}  // namespace
