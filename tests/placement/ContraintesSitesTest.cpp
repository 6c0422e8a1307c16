// Site rules of the evaluation: pauses, travel times, forbidden journeys, the maximum of site changes
// per day and the rooms of a course on two sites.

#include "placement/ContraintesSites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/Diagnostics.h"
#include "placement/ValPlaces.h"

namespace velcor::test {

// A grid of 5 days x 10 slots of one hour; sites A and B (and the default site), a teacher.
class EvaluationSites : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Geometrie.CreneauxParHeure = 1;
    SitesDeLaBase().ParametresParDefaut();
    ASSERT_TRUE(CreerSitesParDefaut());
    ASSERT_TRUE(SitesDeLaBase().CreerSite("A", 1));
    ASSERT_TRUE(SitesDeLaBase().CreerSite("B", 2));
    a = SiteNomme("A");
    b = SiteNomme("B");
    SitesDeLaBase().FixerGestionSitesActive(1, true);
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
  }
  void TearDown() override {
    SitesDeLaBase().ParametresParDefaut();
    EnvironnementPlacement = {};
    AvecBasePlacement::TearDown();
  }
  uint32_t SiteNomme(const std::string& nom) {
    TSites& s = SitesDeLaBase();
    for (int32_t i = 0; i < s.NombreSites(); ++i)
      if (s.NomSiteDIndice(i) == nom) return s.SiteDIndice(i);
    return 0;
  }
  void Trajet(uint32_t de, uint32_t vers, int32_t delai) {
    ASSERT_TRUE(SitesDeLaBase().ModifierDelaiTrajet(SitesDeLaBase().TrajetEntre(de, vers), delai) ||
                SitesDeLaBase().DelaiTrajet(SitesDeLaBase().TrajetEntre(de, vers)) == delai);
  }
  uint32_t Cours(uint32_t duree, uint8_t etat, uint32_t place, uint32_t site, std::initializer_list<uint32_t> ressources,
                 const char* semaines = "[1..4]") {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = etat;
    c.Duree = duree;
    c.Place = place;
    c.Site = site;
    c.SemainesPlacees = c.DomaineSemaines = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    return InsererCoursEtLiens(c, ressources, ident);
  }
  uint32_t Salle(const char* nom, uint32_t site) {
    ++ident;
    const uint32_t r = InsererRessource(kGenreSalle, nom, 10 + ident, 560 * (10 + ident), 1);
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    TableRessources->Salle.Site = site;
    EXPECT_TRUE(XiModifier(TableRessources));
    return r;
  }
  void Evaluer(uint32_t cours, const char* semaines = "[1..4]") {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    int32_t n = 0;
    ASSERT_TRUE(EvaluerPlacesCoursCourant(S(semaines), true, false, false, false, n));
  }
  // The places of a day refused in the week; with a code, those refused for that code.
  std::vector<int32_t> Refusees(int32_t jour, int semaine, int code = -1) {
    std::vector<int32_t> v;
    TypeDomaineHebdomadaire s{};
    s.Inclure(semaine);
    for (int32_t p = jour * 10; p < jour * 10 + 10; ++p) {
      if (!ValeursPlaces->SemainesRefusees(p).Contient(semaine)) continue;
      if (code < 0 || (Diagnostics->Motifs(p, s) & (1 << code)) != 0) v.push_back(p);
    }
    return v;
  }
  using V = std::vector<int32_t>;
  uint32_t a = 0, b = 0, prof = 0;
  int32_t ident = 0;
};

// The teacher has a course on site B at slot 4 (or 8); the evaluated course is on site A. Travel
// time 2 hours (3 hours late in the day): the starts that leave less than that are refused, the
// rest of a day that is too short included, never a start of the following day.
TEST_F(EvaluationSites, TravelTimeAndInactiveSites) {
  struct Cas {
    uint8_t gestion;
    int32_t heures;
    uint32_t placeD;
    V jour0, code20;
  } cas[] = {
      {0, 2, 4, {4}, {}},                   // sites inactive: only the occupation
      {1, 2, 4, {2, 3, 4, 5, 6}, {2, 3, 5, 6}},
      {1, 0, 4, {4}, {}},
      {1, 3, 8, {5, 6, 7, 8, 9}, {5, 6, 7, 9}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << int(k.gestion) << " " << k.heures << " " << k.placeD);
    SitesDeLaBase().FixerGestionSitesActive(k.gestion, true);
    Trajet(a, b, 60 * k.heures);
    Trajet(b, a, 60 * k.heures);
    const uint32_t d = Cours(1, kEtatPlace, k.placeD, b, {prof});
    const uint32_t c = Cours(1, kEtatAPlacer, 50, a, {prof});
    Evaluer(c);
    EXPECT_EQ(Refusees(0, 1), k.jour0);
    EXPECT_EQ(Refusees(0, 1, MD_SiteTempsTrajet), k.code20);
    EXPECT_EQ(Refusees(0, 1, MD_SitePause), V{});
    EXPECT_EQ(Refusees(1, 1), V{}) << "the next day is free";
    ASSERT_TRUE(XiAllerA(TableCours, d));
    TableCours->Etat = kEtatAPlacer;  // no longer occupies
    ASSERT_TRUE(XiModifier(TableCours));
  }
}

// Changes of site only at the pauses (pause 1 ends at slot 3): a course before D on another site
// must end before the pause; after D, with no pause later in the day, nothing is left. With the
// pauses off, code 19 never appears and the travel time alone counts.
TEST_F(EvaluationSites, ChangesOnlyAtThePauses) {
  Trajet(a, b, 0);
  Trajet(b, a, 0);
  SitesDeLaBase().FixerPositionPause(1, 3, true);
  SitesDeLaBase().FixerPauseActive(1, 1, true);
  SitesDeLaBase().FixerPauseActive(2, 0, true);
  SitesDeLaBase().FixerPauseActive(3, 0, true);
  Cours(1, kEtatPlace, 6, b, {prof});
  const uint32_t c = Cours(1, kEtatAPlacer, 50, a, {prof});
  const uint32_t c2 = Cours(2, kEtatAPlacer, 50, a, {prof});
  SitesDeLaBase().FixerGestionSitesActive(2, true);
  Evaluer(c);
  EXPECT_EQ(Refusees(0, 1, MD_SitePause), (V{3, 4, 5, 7, 8, 9}));
  Evaluer(c2);
  EXPECT_EQ(Refusees(0, 1, MD_SitePause), (V{2, 3, 4, 7, 8}));
  SitesDeLaBase().FixerGestionSitesActive(1, true);
  Evaluer(c);
  EXPECT_EQ(Refusees(0, 1), (V{6}));
  for (int32_t p = 0; p < 50; ++p) EXPECT_EQ(Diagnostics->Motifs(p, S("[1..4]")) & (1 << MD_SitePause), 0) << p;
}

// A journey from B to A forbidden before the next day: after D on D's day only.
TEST_F(EvaluationSites, JourneyForbiddenBeforeTheNextDay) {
  Trajet(b, a, -1);
  Cours(1, kEtatPlace, 14, b, {prof});
  const uint32_t c = Cours(1, kEtatAPlacer, 50, a, {prof});
  Evaluer(c);
  EXPECT_EQ(Refusees(1, 1, MD_SiteTrajetInterdit), (V{15, 16, 17, 18, 19}));
  EXPECT_EQ(Refusees(1, 1), (V{14, 15, 16, 17, 18, 19})) << "the starts before D are free";
  EXPECT_EQ(Refusees(2, 1), V{}) << "the next day is free";
  EXPECT_EQ(Refusees(0, 1), V{});
  // Attributed to the teacher.
  ASSERT_TRUE(XiAllerA(TableRelationsCours, 2));
  EXPECT_EQ(Diagnostics->SemainesMotifsRessource(16, 1 << MD_SiteTrajetInterdit, 2, prof, S("[1..4]")), S("[1..4]"));
}

// Forbidden before the next day but two (N = 3) and before the next month, D on Tuesday of week 5:
// the days after D in its week, then for the month the three following weeks, D's own slot excepted.
TEST_F(EvaluationSites, JourneyForbiddenForDaysAndForAMonth) {
  Trajet(b, a, -3);
  Cours(1, kEtatPlace, 34, b, {prof}, "[5]");  // Thursday, slot 4
  const uint32_t c = Cours(1, kEtatAPlacer, 50, a, {prof}, "[1..12]");
  Evaluer(c, "[1..12]");
  EXPECT_EQ(Refusees(3, 5, MD_SiteTrajetInterdit), (V{35, 36, 37, 38, 39}));
  EXPECT_EQ(Refusees(4, 5).size(), 10u) << "Friday";
  EXPECT_EQ(Refusees(0, 6), V{}) << "the third day falls on Saturday, outside the grid";
  EXPECT_EQ(Refusees(2, 5), V{});

  Trajet(b, a, kMoisProchain);
  Evaluer(c, "[1..12]");
  EXPECT_EQ(Refusees(3, 5, MD_SiteTrajetInterdit), (V{35, 36, 37, 38, 39}));
  EXPECT_EQ(Refusees(4, 5).size(), 10u);
  EXPECT_EQ(Refusees(2, 5), V{}) << "before D's day";
  for (int semaine : {6, 7, 8}) {
    SCOPED_TRACE(semaine);
    for (int32_t jour = 0; jour < 5; ++jour)
      EXPECT_EQ(Refusees(jour, semaine).size(), jour == 3 ? 9u : 10u);
    EXPECT_EQ(Refusees(3, semaine, MD_SiteTrajetInterdit).size(), 9u);
    EXPECT_TRUE(!ValeursPlaces->SemainesRefusees(34).Contient(semaine)) << "D's own slot";
  }
  for (int32_t jour = 0; jour < 5; ++jour) EXPECT_EQ(Refusees(jour, 9), V{}) << "week 9 is free";
  EXPECT_EQ(Refusees(3, 4), V{}) << "nothing before D";
}

// The teacher's maximum of site changes per day: with 0, any start of the day on another site than
// the teacher's other course is refused; with 1, a start between two courses on B is.
TEST_F(EvaluationSites, MaximumSiteChangesPerDay) {
  SitesDeLaBase().FixerMaxChangementsSite(0, 0, true);
  const uint32_t d = Cours(1, kEtatPlace, 4, b, {prof});
  const uint32_t c = Cours(1, kEtatAPlacer, 50, a, {prof});
  const uint32_t surB = Cours(1, kEtatAPlacer, 50, b, {prof});
  Evaluer(c);
  EXPECT_EQ(Refusees(0, 1, MD_SiteMaxChangements), (V{0, 1, 2, 3, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Refusees(1, 1), V{});
  Evaluer(surB);
  EXPECT_EQ(Refusees(0, 1), V{4});

  SitesDeLaBase().FixerMaxChangementsSite(0, 1, true);
  ASSERT_TRUE(XiAllerA(TableCours, d));
  TableCours->Place = 2;
  ASSERT_TRUE(XiModifier(TableCours));
  Cours(1, kEtatPlace, 6, b, {prof});
  Evaluer(c);
  EXPECT_EQ(Refusees(0, 1, MD_SiteMaxChangements), (V{3, 4, 5}));
}

// A course whose rooms lie on two sites on common weeks is refused everywhere on those weeks,
// against each room and the teacher.
TEST_F(EvaluationSites, RoomsOnTwoSites) {
  const uint32_t ra = Salle("RA", a), rb = Salle("RB", b);
  const uint32_t c = Cours(1, kEtatAPlacer, 50, 0, {prof, ra});
  // Room RB only on weeks 3 and 4.
  TypeRelationCours l{};
  l.Identifiant = 999 * 16;
  l.Cours = c;
  l.Ressource = rb;
  l.Genre = kGenreSalle;
  l.Semaines = S("[3..4]");
  *TableRelationsCours = l;
  ASSERT_TRUE(XiInserer(TableRelationsCours));
  const uint32_t lienB = XiNumeroCourant(TableRelationsCours);
  Evaluer(c);
  for (int32_t p = 0; p < 50; ++p) {
    EXPECT_EQ(ValeursPlaces->SemainesRefusees(p) & S("[1..4]"), S("[3..4]")) << p;
    EXPECT_NE(Diagnostics->Motifs(p, S("[3]")) & (1 << MD_SitesSalles), 0) << p;
  }
  EXPECT_EQ(Diagnostics->SemainesMotifsRessource(7, 1 << MD_SitesSalles, lienB, rb, S("[1..4]")), S("[3..4]"));
  EXPECT_EQ(Diagnostics->SemainesMotifsRessource(7, 1 << MD_SitesSalles, 1, prof, S("[1..4]")), S("[3..4]"));
}

}  // namespace velcor::test
