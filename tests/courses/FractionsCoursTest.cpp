// Course fractions: links and their stored form, navigation, walkers, counts and week unions, the
// server road, compaction and the visibility of a split course.

#include "courses/FractionsCours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/PeriodeTravail.h"
#include "data/base/NetXi.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/VisibilitesRessources.h"

namespace {

using velcor::test::InsererStocke;
using velcor::test::Octets;
using velcor::test::S;

std::string TexteFractions(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d); }

// A whole course (id 102, record 1) and three fractions (204, 306, 408: records 2 to 4), a simple
// course (510, record 5) and a fraction left without a link (612, record 6).
class Fractions : public velcor::test::LiensCours {
 protected:
  // The base SetUp runs first because the courses are created on what it prepares. Creation order
  // gives the record numbers listed above, and modifiee is reset last so that each test counts
  // just its own changes.
  void SetUp() override {
    LiensCours::SetUp();
    // The hooks must be saved before the next line clears them, since TearDown puts this copy
    // back. A test that needs a hook installs its own on the cleared structure.
    services_ = ServicesFractions;
    ServicesFractions = {};
    OptionDonneesVisibles = 0;
    entier = Cours(102, "[1..30]", false, kGenreCoursEntier);
    f1 = Cours(204, "[1..10]", false, kGenreFraction);
    f2 = Cours(306, "[11..20]", false, kGenreFraction);
    f3 = Cours(408, "[21..30]", false, kGenreFraction);
    simple = Cours(510, "[1..5]");
    orpheline = Cours(612, "[1..5]", false, kGenreFraction);
    for (uint32_t f : {f1, f2, f3}) ASSERT_TRUE(LierFractionAuCoursEntier(entier, f));
    modifiee = 0;
  }
  void TearDown() override {
    // The hooks as the program's wiring filled them, for the tests that use them after these.
    ServicesFractions = services_;
    OptionDonneesVisibles = 0;
    LiensCours::TearDown();
  }
  decltype(ServicesFractions) services_;
  // Writes the state, potential weeks and wanted number of weeks, then commits them with
  // XiModifier. It leaves the table on the changed course, so callers use Sur again before they
  // test another one. A failed ASSERT leaves this helper but not the calling test.
  void Changer(uint32_t cours, uint8_t etat, const char* potentielles, uint32_t seances, bool mobile = false) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    TableCours->Etat = etat;
    TableCours->DomaineSemaines = S(potentielles);
    TableCours->NombreSemaines = seances;
    TableCours->Mobile = mobile;
    XiModifier(TableCours);
  }
  void Sur(uint32_t cours) { ASSERT_TRUE(XiAllerA(TableCours, cours)); }
  uint32_t entier = 0, f1 = 0, f2 = 0, f3 = 0, simple = 0, orpheline = 0;
};

// Shared with Visiter, which has no other way to reach a test's list. Each test points visites at
// its own local vector before walking, and that pointer is stale once the test ends.
std::vector<uint32_t>* visites = nullptr;
uint32_t arret = 0;
// Returning true stops the walk and becomes the walker's own result. The course is recorded before
// the comparison, so the one that stops the walk is still in the list; arret = 0 matches no course
// and lets the walk run to its end.
bool Visiter(void*) {
  visites->push_back(XiNumeroCourant(TableCours));
  return XiNumeroCourant(TableCours) == arret;
}

TEST_F(Fractions, LinksAreCheckedAndLeadBetweenFractionAndWholeCourse) {
  EXPECT_EQ(XiNombre(TableFractionsCours), 3);
  EXPECT_FALSE(LierFractionAuCoursEntier(simple, orpheline)) << "the whole course must be of kind 0";
  EXPECT_FALSE(LierFractionAuCoursEntier(entier, simple)) << "the fraction must be of kind 1";
  EXPECT_FALSE(LierFractionAuCoursEntier(entier, 99)) << "missing course";
  const uint32_t autre = Cours(714, "[1..5]", false, kGenreCoursEntier);
  EXPECT_FALSE(LierFractionAuCoursEntier(autre, f2)) << "a fraction has one whole course";
  // The four refusals must leave no trace: no change counted and still three links.
  EXPECT_EQ(modifiee, 0);
  EXPECT_EQ(XiNombre(TableFractionsCours), 3);

  struct Cas {
    uint32_t cours;
    uint32_t coursEntier;
    bool aller;
    uint32_t apres;
  };
  // Columns: starting course, answer of CoursEntier, whether AllerAuCoursEntier succeeds, and the
  // current course afterwards. A simple course answers itself yet has nowhere to go, while an
  // unlinked fraction answers 0 and stays where it is.
  const Cas cas[] = {
      {entier, entier, true, entier}, {f2, entier, true, entier}, {simple, simple, false, simple},
      {orpheline, 0, false, orpheline},
  };
  for (const Cas& c : cas) {
    Sur(c.cours);
    EXPECT_EQ(CoursEntier(), c.coursEntier) << c.cours;
    // Checked before the move below: CoursEntier only answers a number and must keep the current
    // course.
    EXPECT_EQ(XiNumeroCourant(TableCours), c.cours);
    EXPECT_EQ(AllerAuCoursEntier(), c.aller) << c.cours;
    EXPECT_EQ(XiNumeroCourant(TableCours), c.apres) << c.cours;
  }
  Sur(entier);
  ASSERT_TRUE(AllerALaPremiereFraction());
  EXPECT_EQ(XiNumeroCourant(TableCours), f1);
  EXPECT_FALSE(AllerALaPremiereFraction()) << "a fraction has no fractions";
  // The course unit reads the same links.
  EXPECT_EQ(CoursEntierDe(f3), entier);
  EXPECT_EQ(FractionsDuCours(entier), (std::vector<uint32_t>{f1, f2, f3}));
}

TEST_F(Fractions, StoredLinksByHand) {
  // Two 4-byte ids, low byte first: 0x66 is 102 and 0x0264 is 2 * 256 + 100 = 612. The link holds
  // course ids, not record numbers, so reading it has to find both courses.
  const std::string octets = Octets("66 00 00 00 64 02 00 00");  // whole 102, fraction 612
  ASSERT_TRUE(InsererStocke(kEmplacementFractions, octets, 32));
  Sur(orpheline);
  EXPECT_EQ(CoursEntier(), entier);
  ASSERT_TRUE(PositionnerFractionCours(32));
  uint8_t ecrit[kTailleFractionStockee] = {};
  // Writing the link back must give the same eight bytes, which shows that record numbers in
  // memory turn into ids again.
  ASSERT_TRUE(FractionMemoireVersStockee(TableFractionsCours, ecrit, 32, 0));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(ecrit), sizeof ecrit), octets);
  // 0x0999 is 2457, an id no course here has. Either end being unknown is enough to refuse the
  // link.
  EXPECT_FALSE(InsererStocke(kEmplacementFractions, Octets("66 00 00 00 99 09 00 00"), 40)) << "fraction unknown";
  EXPECT_FALSE(InsererStocke(kEmplacementFractions, Octets("99 09 00 00 64 02 00 00"), 40)) << "whole unknown";
}

TEST_F(Fractions, WalkersVisitTheFractionsAndComeBack) {
  std::vector<uint32_t> v;
  visites = &v;
  arret = 0;
  Sur(simple);
  // The last argument says whether the starting course is visited too. With true the whole course
  // comes before its fractions; with false, further down, only the fractions come.
  EXPECT_FALSE(ParcourirFractionsDuCours(Visiter, nullptr, true));
  EXPECT_EQ(v, (std::vector<uint32_t>{simple})) << "a simple course: itself only";
  v.clear();
  Sur(entier);
  EXPECT_FALSE(ParcourirFractionsDuCours(Visiter, nullptr, true));
  EXPECT_EQ(v, (std::vector<uint32_t>{entier, f1, f2, f3}));
  EXPECT_EQ(XiNumeroCourant(TableCours), entier);
  v.clear();
  arret = f2;
  EXPECT_TRUE(ParcourirFractionsDuCours(Visiter, nullptr, false));
  EXPECT_EQ(v, (std::vector<uint32_t>{f1, f2}));
  EXPECT_EQ(XiNumeroCourant(TableCours), entier);

  v.clear();
  arret = 0;
  Sur(f2);
  EXPECT_FALSE(ParcourirFractionsSoeurs(Visiter, nullptr, false));
  EXPECT_EQ(v, (std::vector<uint32_t>{f1, f3}));
  Sur(entier);
  EXPECT_FALSE(ParcourirFractionsSoeurs(Visiter, nullptr, true)) << "a whole course has no sisters";
  // A routine that unlinks the fraction it is given: the walk goes on to the next one.
  v.clear();
  Sur(f1);
  // SupprimerLienFraction returns true on success, so the negation lets the walk go on, and a
  // failed removal would stop it and fail the test. The walk cannot rely on the link of the course
  // just visited, as f1 loses its own first.
  EXPECT_FALSE(ParcourirFractionsSoeurs(
      [](void*) {
        visites->push_back(XiNumeroCourant(TableCours));
        return !SupprimerLienFraction();
      },
      nullptr, true));
  EXPECT_EQ(v, (std::vector<uint32_t>{f1, f2, f3}));
  EXPECT_EQ(XiNombre(TableFractionsCours), 0);
  EXPECT_EQ(XiNumeroCourant(TableCours), f1);
}

TEST_F(Fractions, CountsAndWeekUnions) {
  DefinirSemainesPeriode(S("[1..40]"));
  Changer(f1, kEtatPlace, "[1..10]", 10);           // placed: 10 weeks
  Changer(f2, kEtatAPlacer, "[11..20]", 4);         // not placed: 10 potential weeks, 4 sessions
  Changer(f3, kEtatEchec, "[21..23]", 5, true);     // not placed, mobile: 3 potential weeks
  Sur(entier);
  EXPECT_EQ(NombreFractionsDuCours(), 3);
  EXPECT_EQ(NombreFractionsPlacees(), 1);
  EXPECT_EQ(NombreFractionsNonPlacees(), 2);
  // A placed fraction counts its placed weeks, an unplaced one the smaller of its potential weeks
  // and its wanted number: f1 gives 10, f2 min(10, 4) = 4, f3 min(3, 5) = 3, so 17.
  EXPECT_EQ(NombreSemainesDesFractions(), 10 + 4 + 3);
  EXPECT_EQ(TexteFractions(SemainesPlaceesDesFractions()), "[1..10]");
  EXPECT_TRUE(SemainesDesFractionsSoeurs().EstVide()) << "a whole course";
  DefinirSemainesPeriode(S("[1..5]"));
  // The period cuts the weeks before the minimum is taken: f1 keeps 5 of its weeks, while f2 and
  // f3 have none left and give 0 whatever they want.
  EXPECT_EQ(NombreSemainesDesFractions(), 5 + 0 + 0) << "only the working weeks count";
  DefinirSemainesPeriode(kDomaineComplet);

  Sur(f1);
  // Sisters of f1: f2 is not placed and not mobile (its weeks count), f3 is mobile (left out).
  EXPECT_EQ(TexteFractions(SemainesDesFractionsSoeurs()), "[11..20]");
  // Seen from f3, the placed weeks of f1 join the potential weeks of f2. The current course is
  // still f1, so the course asked about is the argument, and the position must survive the call.
  EXPECT_EQ(TexteFractions(SemainesDesFractionsSoeursDe(f3)), "[1..20]");
  EXPECT_EQ(XiNumeroCourant(TableCours), f1);
  // This sum takes the wanted numbers as they are: the mobile f3 is included, and its 5 is not cut
  // to its 3 potential weeks.
  EXPECT_EQ(NombreSeancesDesFractionsSoeurs(), 4 + 5);
  ServicesFractions.ModeFractionnement = [](uint32_t) -> uint8_t { return 2; };
  EXPECT_TRUE(SemainesDesFractionsSoeurs().EstVide()) << "splitting mode 2";
  ServicesFractions = {};
  Changer(entier, kEtatPlace, "[1..30]", 24);
  Sur(f3);
  EXPECT_EQ(TexteFractions(SemainesPlaceesDuCoursEntier()), "[1..30]");
  // 24 is the wanted number set above, not the 30 weeks of the domain.
  EXPECT_EQ(NombreSeancesDuCoursEntier(), 24);
  Sur(simple);
  EXPECT_TRUE(SemainesPotentiellesDuCoursEntier().EstVide());
  EXPECT_EQ(NombreSeancesDuCoursEntier(), 0);

  EnsembleCardinaux trouvees;
  EnsembleInitialiser(trouvees);
  Sur(entier);
  // The mask has one bit per state number. f2 matches through weeks 15 to 20 and f3 through week
  // 21, while f1 is placed and so outside the mask.
  EXPECT_TRUE(FractionsDuCoursDansEtats(trouvees, (1 << kEtatAPlacer) | (1 << kEtatEchec), S("[15..21]")));
  EXPECT_EQ(trouvees.Nombre, 2);
  EnsembleVider(trouvees);
  // Only f2 has this state, and its weeks 11 to 20 do not meet 1 to 10.
  EXPECT_FALSE(FractionsDuCoursDansEtats(trouvees, 1 << kEtatAPlacer, S("[1..10]")));
  Sur(f1);
  EXPECT_FALSE(FractionsDuCoursDansEtats(trouvees, 0xFF, kDomaineComplet)) << "not a whole course";
  EnsembleLiberer(trouvees);
}

TEST_F(Fractions, CompactionRemovesEveryLinkOfTheCourse) {
  Sur(f2);
  // From a fraction, only the link to its whole course goes; the links of f1 and f3 remain, as the
  // walk below shows.
  EXPECT_TRUE(SupprimerFractionsDuCours()) << "its own link as a fraction";
  EXPECT_EQ(XiNombre(TableFractionsCours), 2);
  EXPECT_EQ(modifiee, 1);
  std::vector<uint32_t> v;
  visites = &v;
  arret = 0;
  Sur(entier);
  // This walker moves along the links, so the routine reads the fraction from TableFractionsCours
  // instead of the current course.
  EXPECT_FALSE(ParcourirLiensFractionsDuCours(
      [](void*) {
        visites->push_back(TableFractionsCours->Fraction);
        return false;
      },
      nullptr));
  EXPECT_EQ(v, (std::vector<uint32_t>{f1, f3}));
  EXPECT_TRUE(SupprimerFractionsDuCoursNumero(entier));
  EXPECT_EQ(XiNombre(TableFractionsCours), 0);
  EXPECT_FALSE(SupprimerFractionsDuCoursNumero(99));
}

TEST_F(Fractions, CommandsGoToTheServerWhileOthersMayChangeTheBase) {
  struct Envoi {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
  };
  std::vector<Envoi> envois;
  // A nonzero answer sends the operations below to the server instead of changing the local
  // tables.
  Liaison.EstHorsModeExclusif = [] { return 1; };
  // Stands in for the server: it copies each payload, and only the link command writes an answer,
  // a 4-byte id, into the result buffer.
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t n, const void* d, bool, void* r, int32_t) {
    envois.push_back({c, p, std::string(static_cast<const char*>(d), static_cast<size_t>(n))});
    if (c == CM_LIER_FRACTION_AU_COURS_ENTIER) {
      const int32_t ident = 16;  // the id of the second link: already there
      std::memcpy(r, &ident, 4);
    }
    return uint8_t{1};
  };
  // The links made locally have no ids yet: give them theirs, as a written base would.
  int32_t ident = 0;
  for (bool b = XiPremier(TableFractionsCours, kIndexFractionCoursEntier); b;
       b = XiSuivant(TableFractionsCours, kIndexFractionCoursEntier)) {
    // The assignment runs from right to left, giving 8, 16 and 24 in index order. The link of f2
    // thus gets 16, the id the fake server answers.
    TableFractionsCours->Ident = ident += 8;
    XiModifier(TableFractionsCours);
  }
  EXPECT_TRUE(CreerFractionsCoursParDefaut());
  EXPECT_TRUE(LierFractionAuCoursEntier(entier, orpheline));
  // The request named orpheline, so finding f2 proves that the position comes from the answered
  // id. The removal that follows then sends that same 16.
  EXPECT_EQ(TableFractionsCours->Fraction, f2) << "positioned on the id answered";
  EXPECT_TRUE(SupprimerLienFraction());
  Sur(entier);
  EXPECT_TRUE(SupprimerFractionsDuCours());
  ASSERT_EQ(envois.size(), 4u);
  EXPECT_EQ(envois[0].commande, CM_CREER_FRACTIONS_COURS_PAR_DEFAUT);
  EXPECT_EQ(envois[1].commande, CM_LIER_FRACTION_AU_COURS_ENTIER);
  EXPECT_EQ(envois[1].parametre, 0);
  EXPECT_EQ(envois[1].payload, Octets("66 00 00 00 64 02 00 00"));
  EXPECT_EQ(envois[2].commande, CM_SUPPRIMER_LIEN_FRACTION);
  EXPECT_EQ(envois[2].parametre, 16);
  EXPECT_EQ(envois[3].commande, CM_SUPPRIMER_FRACTIONS_DU_COURS);
  // The server is given the course id 102, not the local record number 1.
  EXPECT_EQ(envois[3].parametre, 102);
  EXPECT_EQ(XiNombre(TableFractionsCours), 3) << "nothing changes here until the orders come back";
  EXPECT_EQ(modifiee, 0);
}

TEST_F(Fractions, ASplitCourseIsVisibleWhenOneOfItsFractionsIs) {
  ASSERT_TRUE(InsererStocke(kEmplacementMatieres, std::string(228, '\0'), 228));
  const uint32_t matiere = NumeroParIdent(kEmplacementMatieres, 228);
  ASSERT_NE(matiere, 0u);
  // Everything starts visible, so a 0 read later can only come from the update.
  for (uint32_t c : {entier, f1, f2, f3, simple}) {
    Sur(c);
    TableCours->Matiere = matiere;
    TableCours->Visible = 1;
    XiModifier(TableCours);
  }
  // The filter is on and hides the subject: what is left is the resources in the working weeks.
  OptionDonneesVisibles = 1;
  ServicesFractions.MatiereVisible = [](uint32_t) { return false; };
  ASSERT_TRUE(CreerVisibiliteRessource(1, 1));  // the teacher shows
  ASSERT_TRUE(CreerVisibiliteRessource(5, 0));  // the room does not
  // This visible teacher must not count: once a course is split, its fractions decide for it.
  ASSERT_TRUE(AjouterRessourceAuCours(entier, 1, S("[1..30]")));  // the whole course's own teacher
  ASSERT_TRUE(AjouterRessourceAuCours(f2, 5, S("[11..20]")));
  // Reads the flags as digits in the order entier, f1, f2, f3. It moves the current course, so the
  // position left by an update has to be checked before calling it.
  auto visibles = [&] {
    std::string v;
    for (uint32_t c : {entier, f1, f2, f3}) {
      Sur(c);
      v += static_cast<char>('0' + TableCours->Visible);
    }
    return v;
  };
  Sur(f1);
  MettreAJourVisibiliteCours();
  EXPECT_EQ(XiNumeroCourant(TableCours), f1);
  EXPECT_EQ(visibles(), "0000") << "none of its fractions shows, whatever its own teacher";
  // One fraction with a visible resource is enough: the whole course and its other fractions turn
  // visible with f3, even though the update starts from f2.
  ASSERT_TRUE(AjouterRessourceAuCours(f3, 1, S("[21..30]")));
  Sur(f2);
  MettreAJourVisibiliteCours();
  EXPECT_EQ(XiNumeroCourant(TableCours), f2);
  EXPECT_EQ(visibles(), "1111");
  // The teacher is on f3 for weeks 21 to 30 only, so a period ending at week 20 leaves nothing to
  // show.
  DefinirSemainesPeriode(S("[1..20]"));
  Sur(entier);
  MettreAJourVisibiliteCours();
  EXPECT_EQ(visibles(), "0000") << "the teacher of f3 is not present in the working weeks";
  OptionDonneesVisibles = 0;
  Sur(simple);
  // Cleared first so that the 1 expected below must come from the update.
  TableCours->Visible = 0;
  XiModifier(TableCours);
  MettreAJourVisibiliteCours();
  EXPECT_EQ(TableCours->Visible, 1) << "no filter: a course with its subject shows";
  // Under the filter, an unwired subject visibility is an error, never "visible".
  OptionDonneesVisibles = 1;
  ServicesFractions.MatiereVisible = nullptr;
  Sur(simple);
  EXPECT_THROW(MettreAJourVisibiliteCours(), ECrochetNonBranche);
}

}  // namespace
