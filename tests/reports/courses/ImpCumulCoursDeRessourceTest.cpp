// The cumulated print of the courses of a resource: print rows by level and style from the rows the
// display shows, pages kept (one resource per page, a block of component rows), the component rows
// of groupings, the alert of a diploma total, the visible columns and their scale, the fixed lines
// and the one-line period heading.
#include "reports/courses/ImpCumulCoursDeRessource.h"

#include <gtest/gtest.h>

#include "data/tables/ApportsMatieres.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "reports/courses/SelectionEtatsCours.h"
#include "shell/ModesAffichage.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::impcours {
namespace {

using test::InsererCoursEtLiens;
using test::InsererRessource;
using test::S;

// Two teachers; classes 6A and 6B, both components of the group "G"; teacher Martin has course A (2
// slots, Monday, weeks 1-2) with 6A and course B (1 slot, Tuesday, weeks 1-2) with the group;
// teacher Albert has course C (1 slot, Wednesday, week 1).
class ImpCumulTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(5, 10, 5);
    martin = InsererRessource(kGenreEnseignant, "Martin", 1, 560);
    albert = InsererRessource(kGenreEnseignant, "Albert", 2, 1120);
    classeA = InsererRessource(kGenreClasse, "6A", 3, 1680);
    classeB = InsererRessource(kGenreClasse, "6B", 4, 2240);
    groupe = InsererRessource(kGenreGroupe, "G", 5, 2800);
    ASSERT_TRUE(CreerRelationRessources(groupe, classeA));
    ASSERT_TRUE(CreerRelationRessources(groupe, classeB));
    Cours(2, 1, "[1..2]", {martin, classeA});
    Cours(1, 11, "[1..2]", {martin, groupe});
    Cours(1, 21, "[1]", {albert});
    EtatImpressionCumul = EtatImpCumul{};
    EtatImpressionCumul.GenreDonnees = shell::kGenreEnseignants;
    EtatImpressionCumul.LignesParPage = 40;
    CreerTableLignesImpCumul();
  }
  void TearDown() override {
    LibererTableLignesImpCumul();
    AvecBasePlacement::TearDown();
  }
  void Cours(uint32_t duree, uint32_t place, const char* semaines, std::initializer_list<uint32_t> ressources) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = kEtatPlace;
    c.Duree = duree;
    c.Place = place;
    c.SemainesPlacees = c.DomaineSemaines = S(semaines);
    c.NombreSemaines = 2;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    InsererCoursEtLiens(c, ressources, ident);
  }
  ecrans::TTableCoursDeRessource Lignes(std::vector<uint32_t> ressources, uint8_t ordre, int32_t niveau = 3) {
    ecrans::DemandeCoursDeRessource d;
    d.Ressources = std::move(ressources);
    d.Ordre = ordre;
    d.NiveauDeploiement = niveau;
    d.Semaines = S("[1..52]");
    d.Impression = true;
    ecrans::TTableCoursDeRessource t;
    t.Construire(d);
    EtatImpressionCumul.Ordre = ordre;
    return t;
  }
  // The print rows as "style:level" (blank rows "0").
  static std::vector<std::string> Styles() {
    std::vector<std::string> v;
    for (const TypeLigneImpCumul& l : TableLignesImpCumul)
      v.push_back(l.Style == kStyleCumulVide ? "0" : std::to_string(l.Style) + ":" + std::to_string(l.Niveau));
    return v;
  }
  uint32_t martin = 0, albert = 0, classeA = 0, classeB = 0, groupe = 0;
  int32_t ident = 0;
};

TEST_F(ImpCumulTest, EachShownRowIsOnePrintRowByLevelAndTheLastOfAPageOrOfTheListIsStyleThree) {
  struct Cas {
    uint8_t ordre;
    int32_t niveau;
    uint32_t parPage;
    std::vector<std::string> styles;
  } cas[] = {
      // By course, down to the sessions: each teacher's total, grouping, subject, then sessions.
      {ecrans::kOrdreParCours, 3, 40,
       {"1:0", "1:1", "1:2", "1:3", "1:3", "1:3", "1:3", "1:0", "1:1", "1:2", "3:3"}},
      // The same four rows a page: every fourth row ends its page.
      {ecrans::kOrdreParCours, 3, 4,
       {"1:0", "1:1", "1:2", "3:3", "1:3", "1:3", "1:3", "3:0", "1:1", "1:2", "3:3"}},
      // Only the resource totals.
      {ecrans::kOrdreParCours, 0, 40, {"1:0", "3:0"}},
      // Chronologically: each total and its sessions by date.
      {ecrans::kOrdreChronologique, 0, 40, {"1:0", "1:3", "1:3", "1:3", "1:3", "1:0", "3:3"}},
  };
  for (const Cas& c : cas) {
    const ecrans::TTableCoursDeRessource t = Lignes({martin, albert}, c.ordre, c.niveau);
    EtatImpressionCumul.LignesParPage = c.parPage;
    CreerTableLignesImpCumul();
    RemplirLignesImpCumul(t);
    EXPECT_EQ(Styles(), c.styles) << int(c.ordre) << " " << c.niveau << " " << c.parPage;
    for (size_t i = 0; i < TableLignesImpCumul.size(); ++i) EXPECT_EQ(TableLignesImpCumul[i].Numero, i + 1);
  }
  // Texts of a session and of a total: the session's place and duration, the total's sums.
  const ecrans::TTableCoursDeRessource t = Lignes({martin}, ecrans::kOrdreParCours);
  CreerTableLignesImpCumul();
  RemplirLignesImpCumul(t);
  const TypeLigneImpCumul& total = TableLignesImpCumul.front();
  EXPECT_EQ(total.TexteRessource.find("Martin") != std::string::npos, true) << total.TexteRessource;
  EXPECT_TRUE(total.TextePlace.empty());
  EXPECT_TRUE(total.TexteCategorie.empty()) << "no category on a resource total";
  const TypeLigneImpCumul& seance = TableLignesImpCumul[3];
  EXPECT_EQ(seance.Niveau, 3);
  EXPECT_FALSE(seance.TextePlace.empty());
  EXPECT_EQ(seance.TexteCategorie, Traduire("SupConstAucun1")) << "a course without typology";
  EXPECT_FALSE(seance.TexteDuree.empty());
  EXPECT_TRUE(seance.TexteEtat.empty()) << "state names only in black and white";
  EtatImpressionCumul.NoirEtBlanc = true;
  CreerTableLignesImpCumul();
  RemplirLignesImpCumul(t);
  EXPECT_EQ(TableLignesImpCumul[3].TexteEtat, LibelleEtatCours(kEtatPlace));
}

TEST_F(ImpCumulTest, OneResourcePerPageEndsEachResourceOnAPageBoundary) {
  EtatImpressionCumul.UneRessourceParPage = true;
  EtatImpressionCumul.LignesParPage = 6;
  const ecrans::TTableCoursDeRessource t = Lignes({martin, albert}, ecrans::kOrdreChronologique);
  RemplirLignesImpCumul(t);
  EXPECT_EQ(Styles(), (std::vector<std::string>{"1:0", "1:3", "1:3", "1:3", "3:3", "0", "1:0", "3:3"}));
}

TEST_F(ImpCumulTest, TheGroupingsOfATeachersRowsAreListedAfterTheLastRowAndKeptOnOnePage) {
  EtatImpressionCumul.ComposantesEnDetail = true;
  struct Cas {
    uint32_t parPage;
    std::vector<std::string> styles;
  } cas[] = {
      // Room enough: the last row, a blank row, the grouping's row.
      {40, {"1:0", "1:1", "1:2", "1:3", "1:3", "1:3", "1:3", "1:0", "1:1", "1:2", "3:3", "0", "2:0"}},
      // Twelve a page: the block (blank and one grouping, plus the last) does not fit after row 11,
      // the last row ends the page and the block starts the next one.
      {12, {"1:0", "1:1", "1:2", "1:3", "1:3", "1:3", "1:3", "1:0", "1:1", "1:2", "3:3", "0", "0", "2:0"}},
  };
  for (const Cas& c : cas) {
    EtatImpressionCumul.LignesParPage = c.parPage;
    const ecrans::TTableCoursDeRessource t = Lignes({martin, albert}, ecrans::kOrdreParCours);
    CreerTableLignesImpCumul();
    RemplirLignesImpCumul(t);
    EXPECT_EQ(Styles(), c.styles) << c.parPage;
    EXPECT_EQ(TableLignesImpCumul.back().TexteComposantesEnseignant, "G : 6A, 6B");
  }
}

TEST_F(ImpCumulTest, PagesArePaddedToTheirEndAndABlockThatDoesNotFitMovesToTheNext) {
  struct Cas {
    size_t avant;
    uint32_t parPage;
    int32_t bloc;
    size_t apres;
  } cas[] = {
      {0, 5, 3, 0},    // an empty page takes the block
      {3, 5, 2, 3},    // it fits exactly
      {3, 5, 3, 5},    // it does not: padded to the page's end
      {5, 5, 3, 5},    // at a page's start nothing to pad
      {3, 5, 6, 3},    // longer than a page: left as it is
      {1, 1, 1, 1},    // one row a page
  };
  for (const Cas& c : cas) {
    EtatImpressionCumul.LignesParPage = c.parPage;
    CreerTableLignesImpCumul();
    AjouterLignesVidesCumul(static_cast<int32_t>(c.avant));
    GarderBlocSurPage(c.bloc);
    EXPECT_EQ(TableLignesImpCumul.size(), c.apres) << c.avant << " " << c.parPage << " " << c.bloc;
  }
  for (size_t avant : {0u, 1u, 4u, 5u, 6u}) {
    CreerTableLignesImpCumul();
    AjouterLignesVidesCumul(static_cast<int32_t>(avant));
    EtatImpressionCumul.LignesParPage = 5;
    CompleterPageCumul();
    EXPECT_EQ(TableLignesImpCumul.size() % 5, 0u) << avant;
    EXPECT_LT(TableLignesImpCumul.size() - avant, 5u) << avant;
  }
}

TEST_F(ImpCumulTest, ADiplomaTotalOutOfItsCurriculumShowsTheAlertOrAMarkInBlackAndWhite) {
  EtatImpressionCumul.GenreDonnees = shell::kGenreDiplomes;
  const ecrans::TTableCoursDeRessource t = Lignes({classeA}, ecrans::kOrdreParCours, 0);
  for (bool noirEtBlanc : {false, true}) {
    EtatImpressionCumul.NoirEtBlanc = noirEtBlanc;
    CreerTableLignesImpCumul();
    RemplirLignesImpCumul(t);
    ASSERT_EQ(TableLignesImpCumul.size(), 1u);
    const TypeLigneImpCumul& l = TableLignesImpCumul[0];
    EXPECT_EQ(l.Alerte, noirEtBlanc ? 0 : 1);
    EXPECT_EQ(l.TexteEcart, noirEtBlanc ? "!" : "");
    EXPECT_TRUE(l.TextePrevu.empty());
  }
}

TEST(ColonnesCumulTest, TheVisibleColumnsFollowTheOptionsAndTheModeAndShareTheWidth) {
  struct Cas {
    uint8_t genre, ordre;
    bool salle, ponderation, total, apport;
    std::vector<int32_t> colonnes;
  } cas[] = {
      {shell::kGenreEnseignants, ecrans::kOrdreParCours, false, false, false, false, {0, 2, 3, 1, 5, 6, 7}},
      {shell::kGenreEnseignants, ecrans::kOrdreParCours, true, true, true, true, {0, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11}},
      {shell::kGenreDiplomes, ecrans::kOrdreParCours, false, false, false, true, {0, 2, 3, 1, 5, 6, 7, 10, 11}},
      {shell::kGenreEleves, ecrans::kOrdreParCours, false, false, false, true, {0, 2, 3, 1, 5, 6, 7}},
      // Chronologically no planned columns.
      {shell::kGenreEnseignants, ecrans::kOrdreChronologique, true, true, true, true, {0, 6, 5, 7, 8, 9, 2, 3, 1, 4}},
      {shell::kGenreRegroupements, ecrans::kOrdreChronologique, false, false, false, false, {0, 6, 5, 7, 2, 3, 1}},
  };
  for (const Cas& c : cas) {
    EtatImpCumul e;
    e.GenreDonnees = c.genre;
    e.Ordre = c.ordre;
    e.ColonneSalle = c.salle;
    e.ColonnePonderation = c.ponderation;
    e.ColonneTotal = c.total;
    e.ColonneApport = c.apport;
    const std::vector<ColonneCumul> v = ColonnesCumul(e, 190);
    std::vector<int32_t> colonnes;
    double somme = 0;
    for (const ColonneCumul& k : v) {
      colonnes.push_back(k.Colonne);
      somme += k.Largeur;
    }
    EXPECT_EQ(colonnes, c.colonnes) << int(c.genre) << " " << int(c.ordre);
    EXPECT_NEAR(somme, 1900, 1e-6) << "the columns fill the zone (tenths of a millimetre)";
    EXPECT_NEAR(v[0].Largeur / v[1].Largeur, 200.0 / (c.ordre == ecrans::kOrdreParCours ? 75 : 120), 1e-9);
  }
}

TEST(EnTetePeriodeTest, ARunOfWeeksIsOneLineAndOtherSetsTheCalendarHeadingWithTheirFixedLines) {
  struct Cas {
    const char* semaines;
    bool dates, numeros;
    uint32_t lignes;
    bool suite;
  } cas[] = {
      {"[3..7]", false, false, 2, true}, {"[3..7]", true, false, 3, true}, {"[3..7]", true, true, 3, true},
      {"[5]", false, true, 3, true},     {"[1..3,6]", false, false, 2, false}, {"[1..3,6]", true, false, 5, false},
      {"[1..3,6]", false, true, 4, false}, {"[1..3,6]", true, true, 6, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(SemainesEnUneSuite(S(c.semaines)), c.suite) << c.semaines;
    EXPECT_EQ(LignesFixesCumul(S(c.semaines), c.dates, c.numeros), c.lignes) << c.semaines << c.dates << c.numeros;
  }
  EXPECT_FALSE(SemainesEnUneSuite(S("[]")));
  EtatImpressionCumul.SemainesCalendaires = false;
  const std::string du = Traduire("SupConstDu1"), au = Traduire("SupConstAu");
  EXPECT_EQ(TexteEnTetePeriodeSuite(S("[3..7]"), "lundi 14/09", "vendredi 16/10", true, false),
            du + " lundi 14/09 " + au + " vendredi 16/10");
  EXPECT_EQ(TexteEnTetePeriodeSuite(S("[3..7]"), "a", "b", true, true),
            du + " a " + au + " b (" + Traduire("SupConstSemaines1") + " 3-7)");
  EXPECT_EQ(TexteEnTetePeriodeSuite(S("[5]"), "a", "b", false, true), "(" + Traduire("SupConstSemaine1") + " 5)");
}

}  // namespace
}  // namespace velcor::impcours

namespace velcor::impcours {
namespace {

TEST_F(ImpCumulTest, TheCellTextsOfATeachersRowsByLevel) {
  ASSERT_TRUE(XiAllerA(TableRessources, martin));
  TableRessources->Enseignant.QuotiteService = 1000;  // 10 hours planned
  ASSERT_TRUE(XiModifier(TableRessources));
  EtatImpressionCumul.ColonneApport = true;
  auto net = [](std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return s;
  };
  // The difference is written only once the teacher owns subject contributions.
  for (bool propre : {false, true}) {
    if (propre) {
      ASSERT_NE(TableApportsMatieres, nullptr);
      *TableApportsMatieres = TypeApportMatiere{};
      TableApportsMatieres->Ident = 1;
      TableApportsMatieres->Heures = 100;
      TableApportsMatieres->GenreElement = kGenreApportRessource;
      TableApportsMatieres->Element = martin;
      ASSERT_TRUE(XiInserer(TableApportsMatieres));
    }
    const ecrans::TTableCoursDeRessource t = Lignes({martin}, ecrans::kOrdreParCours);
    CreerTableLignesImpCumul();
    RemplirLignesImpCumul(t);
    ASSERT_EQ(TableLignesImpCumul.size(), 7u);
    struct Cas {
      size_t rang;
      std::string duree, ponderation, total, prevu, ecart;
    } cas[] = {
        // 2 x 2 slots and 2 x 1 slot of half an hour: 3 hours, 7 less than planned.
        {0, "3h00", "", "3h00", "10h00", propre ? "-7h00" : ""},
        {1, "3h00", "", "3h00", "", ""},
        {2, "3h00", "", "3h00", "", ""},
        {3, "1h00", "", "1h00", "", ""},
    };
    for (const Cas& c : cas) {
      const TypeLigneImpCumul& l = TableLignesImpCumul[c.rang];
      EXPECT_EQ(net(l.TexteDuree), c.duree) << c.rang;
      EXPECT_EQ(net(l.TextePonderation), c.ponderation) << c.rang;
      EXPECT_EQ(net(l.TexteTotal), c.total) << c.rang;
      EXPECT_EQ(net(l.TextePrevu), c.prevu) << c.rang;
      EXPECT_EQ(net(l.TexteEcart), c.ecart) << c.rang << (propre ? " own contributions" : " none");
      EXPECT_EQ(l.Alerte, 0) << "teachers have no curriculum alert";
    }
  }
}

}  // namespace
}  // namespace velcor::impcours
