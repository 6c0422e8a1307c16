// What the placement windows decide without a window: the hour counters, the states in which the
// windows may close, the resolver clock and elapsed time, the stop button's answers and the
// placement-properties boxes.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "placement/CompteursHeures.h"
#include "placement/EtatFicheCalcul.h"
#include "placement/EtatFichePlacement.h"
#include "placement/EtatSolutioneur.h"
#include "placement/PoidsPlacement.h"

namespace velcor::test {

class Compteurs : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    visibles = OptionDonneesVisibles;
    OptionDonneesVisibles = 0;
    matiere = InsererMatiereVisible();
    ASSERT_NE(matiere, 0u);
  }
  void TearDown() override {
    ParametresDeLaBase().SetDomaineVerrouillage(kDomaineVide);
    OptionDonneesVisibles = visibles;
    AvecBasePlacement::TearDown();
  }
  struct Def {
    uint8_t etat;
    uint32_t duree;
    const char* domaine;
    const char* placees;
    bool extrait;
    bool mobile = false;
    uint8_t statut = 1;
    uint32_t voulues = 0;
    uint8_t genre = kGenreCoursSimple;
    bool visible = true;
  };
  uint32_t Cours(const Def& d) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = d.genre;
    c.Etat = d.etat;
    c.Duree = d.duree;
    c.Matiere = matiere;
    c.Place = 0;
    c.DomaineSemaines = S(d.domaine);
    c.SemainesPlacees = S(d.placees);
    c.NombreSemaines = d.voulues;
    c.StatutPlace = d.statut;
    c.Mobile = d.mobile ? 1 : 0;
    c.DansPeriode = 1;
    c.Visible = d.visible ? 1 : 0;
    c.DansExtraction = d.extrait ? 1 : 0;
    return InsererCoursEtLiens(c, {}, ident);
  }
  int32_t ident = 0;
  uint8_t visibles = 0;
  uint32_t matiere = 0;
};

// Hours by state, for the extracted courses and for all, over weeks 1..4 with week 4 locked: placed
// and non-mobile courses count their placed weeks, mobile ones their wanted weeks within reach, a
// cumulative course all its wanted weeks, a fixed course every unlocked week; not placeable, hidden,
// out-of-weeks courses and split parents count nothing. An update moves one course's hours; one that
// would make a counter negative recounts.
TEST_F(Compteurs, HoursByStateFollowPlacementsAndRecountWhenInconsistent) {
  const TypeDomaineHebdomadaire W = S("[1..4]");
  TEtatFicheCalcul fiche;
  fiche.Compteurs.Recompter(W);
  EXPECT_FALSE(fiche.LancerActif()) << "no extracted course: nothing to start";

  ParametresDeLaBase().SetDomaineVerrouillage(S("[4]"));
  Cours({kEtatPlace, 2, "[1..4]", "[1..4]", true});                                   // 3 weeks x 2
  Cours({kEtatAPlacer, 1, "[1..4]", "[1..4]", false});                                // 3
  Cours({kEtatEchec, 3, "[1..6]", "", true, true, 1, 2});                             // min(2, 3) x 3
  Cours({kEtatVerrouille, 1, "[3..4]", "[3..4]", true});                              // 1
  Cours({kEtatVerrouilleSouple, 1, "[1..2]", "[1..2]", false});                       // 2
  Cours({kEtatAPlacer, 2, "[1..8]", "", true, true, 2, 3});                           // cumulative: 3 x 2
  const uint32_t fixe = Cours({kEtatAPlacer, 1, "[1..6]", "[1..6]", true, false, 0});  // fixed: 5 unlocked weeks
  const uint32_t bloque = Cours({kEtatNonPlacable, 5, "[1..4]", "[1..4]", true});
  Cours({kEtatPlace, 7, "[1..4]", "[1..4]", true, false, 1, 0, kGenreCoursSimple, false});  // hidden
  Cours({kEtatPlace, 7, "[10..12]", "[10..12]", true});                                   // outside the weeks
  Cours({kEtatPlace, 7, "[1..4]", "[1..4]", true, false, 1, 0, kGenreCoursEntier});       // split parent

  fiche.Compteurs.Recompter(W);
  const TCompteursHeures& c = fiche.Compteurs;
  EXPECT_TRUE(fiche.LancerActif());
  const int64_t tous[4] = {6, 3, 6, 14}, extraits[4] = {6, 1, 6, 11};
  for (int i = 0; i < kNombreCategoriesHeures; ++i) {
    EXPECT_EQ(c.Heures(false, i), tous[i]) << "all, category " << i;
    EXPECT_EQ(c.Heures(true, i), extraits[i]) << "extracted, category " << i;
  }
  EXPECT_EQ(c.TotalExtraits(), 24);
  EXPECT_EQ(c.Progression(), 13);

  // On the working weeks only, the fixed course counts weeks 1..3.
  OptionsPlacementCalcul.TraiterFixesSurFiltre = true;
  fiche.Compteurs.Recompter(W);
  EXPECT_EQ(c.Heures(true, kHeuresAPlacer), 9);
  OptionsPlacementCalcul.TraiterFixesSurFiltre = false;
  fiche.Compteurs.Recompter(W);

  // The fixed course placed: its 5 hours move from "to place" to "placed".
  ASSERT_TRUE(XiAllerA(TableCours, fixe));
  TableCours->Etat = kEtatPlace;
  XiModifier(TableCours);
  const int32_t recomptes = c.NombreRecomptes();
  fiche.Compteurs.MettreAJour(kEtatAPlacer, S("[1..6]"), W);
  EXPECT_EQ(c.NombreRecomptes(), recomptes) << "moved, not recounted";
  EXPECT_EQ(c.Heures(true, kHeuresAPlacer), 6);
  EXPECT_EQ(c.Heures(true, kHeuresPlacees), 11);
  EXPECT_EQ(c.Heures(false, kHeuresAPlacer), 9);
  EXPECT_EQ(c.Heures(false, kHeuresPlacees), 11);

  // The course that could not be placed said to leave the failures: 15 hours, more than they hold.
  ASSERT_TRUE(XiAllerA(TableCours, bloque));
  TableCours->Etat = kEtatAPlacer;
  XiModifier(TableCours);
  fiche.Compteurs.MettreAJour(kEtatEchec, S("[1..4]"), W);
  EXPECT_EQ(c.NombreRecomptes(), recomptes + 1);
  EXPECT_EQ(c.Heures(true, kHeuresEchec), 6);
  EXPECT_EQ(c.Heures(true, kHeuresAPlacer), 6 + 15);
}

// The calculation window closes, starts and takes settings only when idle; the resolver window
// closes only when no search runs.
TEST(FenetresPlacement, ClosingIsRefusedWhileARunIsUnderWay) {
  TEtatFicheCalcul calcul;
  EXPECT_TRUE(calcul.FermetureAutorisee());
  calcul.BasculerEnCours(true);
  EXPECT_FALSE(calcul.FermetureAutorisee());
  EXPECT_FALSE(calcul.FermerActif());
  EXPECT_FALSE(calcul.LancerActif());
  EXPECT_FALSE(calcul.ReglagesModifiables());
  EXPECT_TRUE(calcul.ArreterActif());
  calcul.BasculerResolution(true, 5000);
  EXPECT_EQ(calcul.Etat(), kCalculResolution);
  EXPECT_FALSE(calcul.FermetureAutorisee());
  calcul.BasculerResolution(false, 6000);
  EXPECT_EQ(calcul.Etat(), kCalculPlacement);
  EXPECT_FALSE(calcul.FermetureAutorisee()) << "the run goes on after the resolver";
  calcul.BasculerEnCours(false);
  EXPECT_TRUE(calcul.FermetureAutorisee());
  EXPECT_FALSE(calcul.ArreterActif());

  TEtatSolutioneur solutioneur;
  EXPECT_TRUE(solutioneur.FermetureAutorisee());
  solutioneur.Lancer();
  EXPECT_FALSE(solutioneur.FermetureAutorisee());
  solutioneur.Terminer();
  EXPECT_TRUE(solutioneur.FermetureAutorisee());
}

TEST(FenetresPlacement, ElapsedTimeTextAndClockPictures) {
  struct Cas {
    uint32_t ticks;
    const char* texte;
  } cas[] = {{0, "0mn"},     {29, "0mn"},      {30, "1mn"},      {59, "1mn"},
             {1799, "59mn"}, {1800, "1h0mn"},  {1830, "1h1mn"},  {3600, "2h0mn"}};
  for (const Cas& c : cas) EXPECT_EQ(TexteTempsEcoule(c.ticks), c.texte) << c.ticks;
  EXPECT_EQ(ImageHorloge(0), 1);
  EXPECT_EQ(ImageHorloge(7), 8);
  EXPECT_EQ(ImageHorloge(8), 1);
  // The elapsed time changes every 30 ticks of the 2-second clock, from a fresh start.
  TEtatSolutioneur s;
  s.Lancer();
  int changements = 0;
  for (int i = 0; i < 90; ++i) changements += s.Tick() ? 1 : 0;
  EXPECT_EQ(changements, 3);
  s.Lancer();
  EXPECT_EQ(s.Ticks(), 0u);
  EXPECT_EQ(TextePasseCalcul(2, 5), "2/5");
}

// The resolver gauge runs five minutes from its start, shows after one second and is clipped at the
// tick counter's end, whose wrap-around does not end the five minutes.
TEST(FenetresPlacement, ResolverClockGauge) {
  TEtatFicheCalcul f;
  f.BasculerResolution(true, 1000);
  EXPECT_EQ(f.Horloge().Fin, 301000u);
  AffichageHorloge h = f.AvancerHorloge(false, 1999);
  EXPECT_FALSE(h.Visible);
  h = f.AvancerHorloge(false, 2000);
  EXPECT_TRUE(h.Visible);
  EXPECT_EQ(h.Progression, 2000u);
  EXPECT_FALSE(h.Ecoule);
  EXPECT_TRUE(f.AvancerHorloge(false, 301000).Ecoule);

  f.BasculerResolution(true, UINT32_MAX - 1000);
  EXPECT_EQ(f.Horloge().Fin, UINT32_MAX);
  h = f.AvancerHorloge(false, 500);  // the counter wrapped: 1501 ms later
  EXPECT_TRUE(h.Visible);
  EXPECT_FALSE(h.Ecoule);
  EXPECT_EQ(h.Progression, UINT32_MAX);
  h = f.AvancerHorloge(true, 600);
  EXPECT_EQ(h.Progression, UINT32_MAX);
  EXPECT_TRUE(h.Ecoule);
}

TEST(FenetresPlacement, StopButtonWhilePlacingOrResolving) {
  EXPECT_EQ(DecisionAbandon(kCalculPlacement, 0), ActionAbandon::DemanderArret);
  EXPECT_EQ(DecisionAbandon(kCalculResolution, 6), ActionAbandon::InterrompreEtArreter);
  EXPECT_EQ(DecisionAbandon(kCalculResolution, 7), ActionAbandon::InterrompreResolution);
  EXPECT_EQ(DecisionAbandon(kCalculResolution, 2), ActionAbandon::Rien);
}

// The boxes of the placement properties: shown from the course, changed only towards an allowed
// mobility, remembered across a change of place kind.
TEST(FenetresPlacement, AllowedModesOfThePlacementProperties) {
  constexpr uint8_t k0 = 1, k1 = 2, k2 = 4;
  struct Cas {
    const char* nom;
    bool modifiable;
    uint8_t permises;
    bool variable;
    uint8_t mobilite;
    // Expected after showing: fixed box, mobile-variable box, cumulable box (ticked, enabled).
    CaseProprietes fixe, mobileVariable, cumulable;
    bool radios;
  } cas[] = {
      {"place kind locked, variable mobile", false, k0 | k1 | k2, true, 1, {false, false}, {true, true}, {false, true}, false},
      {"variable, only mobile allowed", true, k1, true, 1, {false, false}, {true, false}, {false, true}, true},
      {"variable cumulable, 0 and 2 allowed", true, k0 | k2, true, 2, {false, false}, {false, false}, {true, true}, true},
      {"fixed, only 0 allowed", true, k0, false, 0, {false, false}, {false, false}, {false, false}, true},
      {"fixed mobile, 0 and 1 allowed", true, k0 | k1, false, 1, {true, true}, {false, false}, {false, false}, true},
  };
  for (const Cas& c : cas) {
    TEtatFichePlacement e(c.modifiable, c.permises, c.variable, c.mobilite);
    e.Montrer();
    auto egal = [](const CaseProprietes& a, const CaseProprietes& b) { return a.Cochee == b.Cochee && a.Active == b.Active; };
    EXPECT_TRUE(egal(e.MobilesFixe, c.fixe)) << c.nom;
    EXPECT_TRUE(egal(e.MobilesVariable, c.mobileVariable)) << c.nom;
    EXPECT_TRUE(egal(e.Cumulables, c.cumulable)) << c.nom;
    EXPECT_EQ(e.PlaceFixe.Active, c.radios) << c.nom;
    EXPECT_EQ(e.PlaceVariableChoisie.Active, c.radios) << c.nom;
    EXPECT_EQ(e.PlaceVariableChoisie.Cochee, c.variable) << c.nom;
  }

  // Only 0 allowed and not mobile: no box can be ticked, on either place.
  TEtatFichePlacement seul0(true, k0, false, 0);
  seul0.Montrer();
  seul0.CliquerPlaceVariable();
  EXPECT_FALSE(seul0.MobilesVariable.Active);
  EXPECT_FALSE(seul0.Cumulables.Active);

  // To the fixed place and back: the variable box that was ticked comes back, ticking one unticks the other.
  for (uint8_t mobilite : {uint8_t{1}, uint8_t{2}}) {
    TEtatFichePlacement e(true, k0 | k1 | k2, true, mobilite);
    e.Montrer();
    e.CliquerPlaceFixe();
    EXPECT_TRUE(e.MobilesFixe.Cochee);
    EXPECT_TRUE(e.MobilesFixe.Active);
    EXPECT_FALSE(e.Cumulables.Active || e.MobilesVariable.Active);
    e.Valider();
    EXPECT_FALSE(e.PlaceVariable());
    EXPECT_EQ(e.Mobilite(), 1);
    e.CliquerPlaceVariable();
    EXPECT_EQ(e.Cumulables.Cochee, mobilite == 2);
    EXPECT_EQ(e.MobilesVariable.Cochee, mobilite == 1);
    EXPECT_FALSE(e.MobilesFixe.Cochee || e.MobilesFixe.Active);
    e.Valider();
    EXPECT_TRUE(e.PlaceVariable());
    EXPECT_EQ(e.Mobilite(), mobilite);
  }
  TEtatFichePlacement e(true, k0 | k1 | k2, true, 1);
  e.Montrer();
  e.CliquerCumulables(true);
  EXPECT_FALSE(e.MobilesVariable.Cochee);
  e.Valider();
  EXPECT_EQ(e.Mobilite(), 2);
}

}  // namespace velcor::test
