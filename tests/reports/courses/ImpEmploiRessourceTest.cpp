// The timetable list of a resource: the resources printed by the "courses to print" choices, the
// entries of a resource's courses (holidays, the period's days, runs of weeks or sessions, unplaced
// courses counted by sessions), the print rows with their headings kept on a page with their
// entry, the continued headings of a diploma with its parts, page n/N, the weighted duration of a
// group in 64 bits, and the visible columns.
#include "reports/courses/ImpEmploiRessource.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModePlacementCours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "shell/ModesAffichage.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::impcours {
namespace {

using test::InsererCoursEtLiens;
using test::InsererRessource;
using test::S;

// Slots of half an hour, ten a day, five days. Teachers Martin, Albert, Zoe; class 6A with its TD
// part "6A-TD" and option part "6A-OPT"; the group G of 6A; the room R1.
class ImpEmploiTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(5, 10, 5);
    Geometrie.CreneauxParHeure = 2;
    martin = InsererRessource(kGenreEnseignant, "Martin", 1, 560);
    albert = InsererRessource(kGenreEnseignant, "Albert", 2, 1120);
    zoe = InsererRessource(kGenreEnseignant, "Zoe", 3, 1680);
    classe = InsererRessource(kGenreClasse, "6A", 4, 2240);
    td = InsererRessource(kGenreTD, "6A-TD", 5, 2800);
    option = InsererRessource(kGenreOption, "6A-OPT", 6, 3360);
    for (uint32_t partie : {td, option}) {
      ASSERT_TRUE(CreerPartition(partie == td ? "TD" : "OPT", classe));
      const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
      ASSERT_TRUE(XiAllerA(TableRessources, partie));
      TableRessources->NumeroPartition = partition;
      ASSERT_TRUE(XiModifier(TableRessources));
    }
    groupe = InsererRessource(kGenreGroupe, "G", 7, 3920);
    salle = InsererRessource(kGenreSalle, "R1", 8, 4480, 1);
    ASSERT_TRUE(CreerRelationRessources(classe, td));
    ASSERT_TRUE(CreerRelationRessources(classe, option));
    ASSERT_TRUE(CreerRelationRessources(groupe, classe));
    maths = Matiere(41, "Maths");
    anglais = Matiere(42, "Anglais");
    ASSERT_NE(maths, 0u);
    ASSERT_NE(anglais, 0u);
    EtatImpressionEmploi = EtatImpEmploi{};
    EtatImpressionEmploi.Options = OptionsParDefautImpCDR();
    EtatImpressionEmploi.LignesParPage = 40;
    CreerTableLignesImpEmploi();
  }
  void TearDown() override {
    LibererTableLignesImpEmploi();
    AvecBasePlacement::TearDown();
  }
  static uint32_t Matiere(int32_t id, const std::string& nom) {
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = id;
    TableMatieres->NumeroSequence = static_cast<uint32_t>(id);
    TableMatieres->CleTri = id;
    TableMatieres->Libelle[0] = static_cast<uint8_t>(nom.size());
    std::copy(nom.begin(), nom.end(), TableMatieres->Libelle + 1);
    for (uint8_t* champ : {TableMatieres->Code, TableMatieres->NomComplet, TableMatieres->IdentifiantExterne}) {
      champ[0] = static_cast<uint8_t>(nom.size());
      std::copy(nom.begin(), nom.end(), champ + 1);
    }
    return XiInserer(TableMatieres) ? XiNumeroCourant(TableMatieres) : 0;
  }
  uint32_t Cours(uint32_t matiere, uint32_t duree, uint32_t place, const char* semaines, std::initializer_list<uint32_t> r,
                 uint8_t etat = kEtatPlace, uint8_t mobile = kModeFixe, uint32_t nombre = 0) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = etat;
    c.Duree = duree;
    c.Place = place;
    c.Matiere = matiere;
    c.DomaineSemaines = S(semaines);
    c.SemainesPlacees = EtatPlace(etat) ? c.DomaineSemaines : kDomaineVide;
    c.NombreSemaines = nombre;
    c.Mobile = mobile;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    return InsererCoursEtLiens(c, r, ident);
  }
  // A link of the course to a resource over some weeks only.
  void Lien(uint32_t cours, uint32_t ressource, const char* semaines) {
    test::InsererLienCours(cours, ressource, S(semaines), ident);
  }
  static TDateTime Jour(int32_t jour, int32_t semaine) {
    return TJourTS::DateDuJourDeSemaine(jour, semaine, ParametresDeLaBase().PremiereDate());
  }
  static void Ferie(TDateTime d) {
    static int32_t id = 0;
    *TableJoursFeries = TypeJourFerie{++id * 8, d, d};
    ASSERT_TRUE(XiInserer(TableJoursFeries));
  }
  std::vector<std::string> Periodes(const TListeCours& l) {
    std::vector<std::string> v;
    for (const TypeEntreeListeCours& e : l.Entrees()) v.push_back(TMethodesDomaine::EnTexte(e.Semaines));
    return v;
  }
  // The rows as "kind:text" (blank rows "0").
  static std::vector<std::string> Lignes() {
    std::vector<std::string> v;
    for (const TypeLigneImpEmploi& l : TableLignesImpEmploi)
      v.push_back(l.Genre == kLigneEmploiVide ? "0" : std::to_string(l.Genre) + ":" + (l.Genre == kLigneEmploiEntree || l.Genre == kLigneEmploiSuite ? l.TexteLigne : l.TexteEnTete));
    return v;
  }
  // Every field of a row.
  static std::string Texte(const TypeLigneImpEmploi& l) {
    return std::to_string(l.Numero) + "|" + std::to_string(l.NombreLignes) + "|" + std::to_string(l.PageDansRessource) + "/" +
           std::to_string(l.PagesRessource) + "|" + std::to_string(l.Ressource) + "|" + std::to_string(l.Genre) + "|" +
           std::to_string(l.Etat) + "|" + TMethodesDomaine::EnTexte(l.Semaines) + "|" + std::to_string(l.Jour) + "|" +
           std::to_string(l.JourSemaine) + "|" + std::to_string(l.Place) + "|" + std::to_string(l.Duree) + "|" +
           std::to_string(l.Placee) + std::to_string(l.ParSeances) + std::to_string(l.Continuation) + "|" + l.TexteHoraire +
           "|" + l.TexteMatiere + "|" + l.TexteLigne + "|" + l.TexteEnTete + "|" + l.TexteSalles + "|" + l.TexteSites + "|" +
           l.TextePonderation + "|" + l.TexteMemo + "|" + l.TexteTypologie + "|" + std::to_string(l.Eleve) + "|" +
           std::to_string(l.Enseignant);
  }
  // The rows read in order, then each again from the last to the first (a page laid out again
  // for a row of another page).
  static std::vector<std::string> LignesLues() {
    std::vector<std::string> v;
    for (uint32_t i = 1; i <= NombreLignesImpEmploi(); ++i) v.push_back(Texte(*LigneImpEmploi(i)));
    EXPECT_EQ(LigneImpEmploi(NombreLignesImpEmploi() + 1), nullptr);
    for (uint32_t i = NombreLignesImpEmploi(); i >= 1; --i) EXPECT_EQ(Texte(*LigneImpEmploi(i)), v[i - 1]) << "row " << i;
    return v;
  }

 public:
  uint32_t martin = 0, albert = 0, zoe = 0, classe = 0, td = 0, option = 0, groupe = 0, salle = 0, maths = 0, anglais = 0;
  int32_t ident = 0;
};

TEST_F(ImpEmploiTest, TheResourcesPrintedFollowTheCoursesToPrintChoices) {
  struct Cas {
    const char* nom;
    uint32_t ImpEmploiTest::*ressource;
    std::vector<int> choix;  // the options set among 37-43 and 49
    std::vector<uint32_t ImpEmploiTest::*> attendu;
  } cas[] = {
      {"class, its courses", &ImpEmploiTest::classe, {37}, {&ImpEmploiTest::classe}},
      {"class, its TD and options", &ImpEmploiTest::classe, {37, 38, 39},
       {&ImpEmploiTest::classe, &ImpEmploiTest::td, &ImpEmploiTest::option}},
      {"class, only its parts", &ImpEmploiTest::classe, {38}, {&ImpEmploiTest::td}},
      {"class, nothing chosen", &ImpEmploiTest::classe, {}, {}},
      {"TD alone", &ImpEmploiTest::td, {}, {&ImpEmploiTest::td}},
      {"TD with its class", &ImpEmploiTest::td, {40}, {&ImpEmploiTest::td, &ImpEmploiTest::classe}},
      {"TD with the option's choice only", &ImpEmploiTest::td, {42}, {&ImpEmploiTest::td}},
      {"option with its class", &ImpEmploiTest::option, {42}, {&ImpEmploiTest::option, &ImpEmploiTest::classe}},
      {"grouping alone", &ImpEmploiTest::groupe, {37}, {&ImpEmploiTest::groupe}},
      {"grouping with its components", &ImpEmploiTest::groupe, {49}, {&ImpEmploiTest::groupe, &ImpEmploiTest::classe}},
      {"grouping, components and their TD", &ImpEmploiTest::groupe, {49, 38},
       {&ImpEmploiTest::groupe, &ImpEmploiTest::classe, &ImpEmploiTest::td}},
      {"teacher", &ImpEmploiTest::martin, {37, 38, 49}, {&ImpEmploiTest::martin}},
      {"room", &ImpEmploiTest::salle, {}, {&ImpEmploiTest::salle}},
  };
  for (const Cas& c : cas) {
    OptionsImpCoursDeRessource o{};
    for (int k : c.choix) o[static_cast<size_t>(k)] = 1;
    std::vector<uint32_t> attendu;
    for (auto m : c.attendu) attendu.push_back(this->*m);
    EXPECT_EQ(RessourcesAImprimer(this->*c.ressource, o), attendu) << c.nom;
  }
}

TEST_F(ImpEmploiTest, EntriesFollowHolidaysThePeriodsDaysAndTheDetailChosen) {
  // Monday 9:00, weeks 1-4; Thursday, weeks 1-4.
  Cours(maths, 2, 2, "[1..4]", {martin});
  Cours(anglais, 2, 32, "[1..4]", {martin});
  const TypeDomaineHebdomadaire semaines = S("[1..4]");
  OptionsImpCoursDeRessource o = OptionsParDefautImpCDR();
  struct Cas {
    const char* nom;
    bool feries, parSeance;
    TDateTime debut, fin;
    std::vector<std::string> periodes;  // by subject: English, then Maths
  } cas[] = {
      {"runs of weeks", false, false, Jour(1, 1), Jour(5, 4), {"[1..4]", "[1..4]"}},
      {"one entry a week", false, true, Jour(1, 1), Jour(5, 4), {"[1]", "[2]", "[3]", "[4]", "[1]", "[2]", "[3]", "[4]"}},
      // A Friday start drops the Thursday course's first week; the Monday course's too.
      {"Friday start", false, false, Jour(5, 1), Jour(5, 4), {"[2..4]", "[2..4]"}},
      // A Tuesday end keeps the Monday course's last week only.
      {"Tuesday end", false, false, Jour(1, 1), Jour(2, 4), {"[1..3]", "[1..4]"}},
  };
  for (const Cas& c : cas) {
    o[11] = c.parSeance ? 1 : 0;
    TListeCours l(shell::kGenreEnseignants, c.feries, o, c.fin, c.debut, semaines, martin);
    EXPECT_EQ(Periodes(l), c.periodes) << c.nom;
  }
  // A holiday on the Monday of week 2 splits the Monday course's run, unless holidays are counted.
  Ferie(Jour(1, 2));
  o[11] = 0;
  TListeCours sans(shell::kGenreEnseignants, false, o, Jour(5, 4), Jour(1, 1), semaines, martin);
  EXPECT_EQ(Periodes(sans), (std::vector<std::string>{"[1..4]", "[1]", "[3..4]"}));
  TListeCours avec(shell::kGenreEnseignants, true, o, Jour(5, 4), Jour(1, 1), semaines, martin);
  EXPECT_EQ(Periodes(avec), (std::vector<std::string>{"[1..4]", "[1..4]"}));
  // By place: dates first, the Monday course's weeks before the Thursday's.
  o[0] = 1;
  TListeCours parPlace(shell::kGenreEnseignants, false, o, Jour(5, 4), Jour(1, 1), semaines, martin);
  ASSERT_EQ(parPlace.Entrees().size(), 3u);
  EXPECT_EQ(parPlace.Entrees()[0].Matiere, maths);
  EXPECT_EQ(parPlace.Entrees()[1].Matiere, anglais);
  EXPECT_EQ(parPlace.Entrees()[2].Matiere, maths);
}

TEST_F(ImpEmploiTest, CoursesLeftOutByStateSubjectOrWeeks) {
  Cours(maths, 2, 2, "[1..4]", {martin}, kEtatAPlacer);
  const uint32_t nonImprimable = Matiere(43, "Cachee");
  ASSERT_TRUE(XiAllerA(TableMatieres, nonImprimable));
  TableMatieres->NonImprimable = 1;
  ASSERT_TRUE(XiModifier(TableMatieres));
  Cours(nonImprimable, 2, 12, "[1..4]", {martin});
  Cours(0, 2, 22, "[1..4]", {martin});
  // Counted by sessions over weeks 3-6: not inside print weeks 1-4, left out.
  Cours(anglais, 2, 0, "[3..6]", {martin}, kEtatAPlacer, kModeMobile, 2);
  OptionsImpCoursDeRessource o = OptionsParDefautImpCDR();
  const TypeDomaineHebdomadaire semaines = S("[1..4]");
  TListeCours l(shell::kGenreEnseignants, true, o, Jour(5, 4), Jour(1, 1), semaines, martin);
  EXPECT_TRUE(l.EstVide()) << "state 3 not chosen, a subject not printable, a subject not found, weeks outside";
  o[58] = static_cast<uint8_t>(o[58] | (1u << kEtatAPlacer));
  TListeCours aPlacer(shell::kGenreEnseignants, true, o, Jour(5, 4), Jour(1, 1), semaines, martin);
  ASSERT_EQ(aPlacer.Entrees().size(), 1u);
  EXPECT_EQ(aPlacer.Entrees()[0].Matiere, maths);
  EXPECT_FALSE(aPlacer.Entrees()[0].Placee);
}

TEST_F(ImpEmploiTest, AnUnplacedCourseOfFourCumulableSessionsSortedByPlace) {
  Cours(maths, 2, 0, "[1..3]", {martin}, kEtatAPlacer, kModeCumulatif, 4);
  EtatImpressionEmploi.Options[58] = static_cast<uint8_t>(EtatImpressionEmploi.Options[58] | (1u << kEtatAPlacer));
  EtatImpressionEmploi.Options[0] = 1;
  ImprimerEmploiRessource(shell::kGenreEnseignants, martin, S("[1..4]"), 0, 0, Jour(5, 4), Jour(1, 1));
  ASSERT_GE(TableLignesImpEmploi.size(), 3u);
  const TypeLigneImpEmploi& entete = TableLignesImpEmploi[0];
  EXPECT_EQ(entete.Genre, kLigneEmploiEnTeteRessource);
  EXPECT_NE(entete.TexteEnTete.find(" (3 " + Traduire("SupConstSemaines") + ")"), std::string::npos) << entete.TexteEnTete;
  EXPECT_NE(entete.TexteEnTete.find(" - " + Traduire("SupConstNon_plac\xE9" "3")), std::string::npos) << entete.TexteEnTete;
  const TypeLigneImpEmploi& entree = TableLignesImpEmploi[2];
  EXPECT_EQ(entree.Genre, kLigneEmploiEntree);
  EXPECT_EQ(entree.TexteHoraire, "4 " + Traduire("SupImpCoursDeRessourceSeancesCumulables") + " 1h00");
  EXPECT_EQ(TexteSeancesNonPlacees(1, false), "1 " + Traduire("SupImpCoursDeRessourceSeanceMobile"));
  // Sorted by subject: the weeks and the sessions on a continuation row.
  CreerTableLignesImpEmploi();
  EtatImpressionEmploi.Options[0] = 0;
  ImprimerEmploiRessource(shell::kGenreEnseignants, martin, S("[1..4]"), 0, 0, Jour(5, 4), Jour(1, 1));
  ASSERT_GE(TableLignesImpEmploi.size(), 4u);
  EXPECT_EQ(TableLignesImpEmploi[2].NombreLignes, 1);
  EXPECT_EQ(TableLignesImpEmploi[3].Genre, kLigneEmploiSuite);
  EXPECT_EQ(TableLignesImpEmploi[3].TexteEnTete, "3 " + Traduire("SupConstSemaines"));
}

TEST_F(ImpEmploiTest, AnEntryOfThreeTeachersTakesThreeLinesNeverSplitOverAPage) {
  // Two courses of the class: one teacher, then three teachers and one room.
  Cours(anglais, 2, 2, "[1..2]", {classe, albert});
  Cours(maths, 2, 12, "[1..2]", {classe, martin, albert, zoe, salle});
  EtatImpressionEmploi.GenreDonnees = shell::kGenreDiplomes;
  TListeCours l(shell::kGenreDiplomes, true, EtatImpressionEmploi.Options, Jour(5, 2), Jour(1, 1), S("[1..2]"), classe);
  ASSERT_EQ(l.Entrees().size(), 2u);
  EXPECT_EQ(l.Entrees()[1].RessourcesDetail.size(), 3u);
  EXPECT_EQ(l.Entrees()[1].Salles.size(), 1u);
  // Six rows a page: heading, blank and entry (3 rows), then the next heading, blank and three
  // lines do not fit the three rows left: a new page.
  EtatImpressionEmploi.LignesParPage = 6;
  ImprimerEmploiRessource(shell::kGenreDiplomes, classe, S("[1..2]"), 0, 0, Jour(5, 2), Jour(1, 1));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"1:Anglais", "0", "3:Albert", "0", "0", "0", "1:Maths", "0", "3:Martin",
                                                "4:Albert", "4:Zoe", "0"}));
  EXPECT_EQ(TableLignesImpEmploi[9].TexteSalles, "") << "the room on the first line only";
  EXPECT_EQ(TableLignesImpEmploi[8].TexteSalles, "R1");
  for (const TypeLigneImpEmploi& r : TableLignesImpEmploi) EXPECT_EQ(r.PagesRessource, 2);
  EXPECT_EQ(TableLignesImpEmploi[0].PageDansRessource, 1);
  EXPECT_EQ(TableLignesImpEmploi[11].PageDansRessource, 2);
}

// A run reads each label once; the next run reads them again: a room renamed between two runs
// is printed under its new name, and so is a teacher's.
TEST_F(ImpEmploiTest, ARunsLabelsAreReadAgainByTheNextRun) {
  Cours(maths, 2, 12, "[1..2]", {classe, martin, salle});
  EtatImpressionEmploi.GenreDonnees = shell::kGenreDiplomes;
  auto imprimer = [&] {
    CreerTableLignesImpEmploi();
    ImprimerEmploiRessource(shell::kGenreDiplomes, classe, S("[1..2]"), 0, 0, Jour(5, 2), Jour(1, 1));
    ImprimerEmploiRessource(shell::kGenreDiplomes, classe, S("[1..2]"), 0, 0, Jour(5, 2), Jour(1, 1));
    TerminerRemplissageEmploi();
    std::vector<std::string> v;
    for (const TypeLigneImpEmploi& l : TableLignesImpEmploi)
      if (l.Genre == kLigneEmploiEntree) v.push_back(l.TexteLigne + "/" + l.TexteSalles);
    return v;
  };
  EXPECT_EQ(imprimer(), (std::vector<std::string>{"Martin/R1", "Martin/R1"}));
  for (auto [r, nom] : {std::pair<uint32_t, const char*>{salle, "R2"}, {martin, "Dupont"}}) {
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    texte_court::Ecrire(TableRessources->Nom, kLongueurNom, nom);
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  EXPECT_EQ(imprimer(), (std::vector<std::string>{"Dupont/R2", "Dupont/R2"}));
}

// Past 64 courses a run reads every course's links at once and its holiday weeks once: its rows are
// those made outside a run, where each course's links and holidays are read for it, in both orders,
// by period and by session; a change of the links drops those read (a course added amid the run
// prints with its teacher).
TEST_F(ImpEmploiTest, ARunOfManyCoursesMakesTheRowsOfCoursesReadOneByOne) {
  Ferie(Jour(1, 2));
  for (uint32_t i = 0; i < 80; ++i) {
    const uint32_t place = (i % 5) * 10 + (i / 5) % 8;
    const char* semaines = i % 3 == 0 ? "[1,3..4]" : "[1..4]";
    if (i % 2 == 0) Cours(maths, 2, place, semaines, {classe, martin, salle});
    else if (i % 7 == 0) Cours(anglais, 1, place, semaines, {classe, albert, zoe, td});
    else Cours(anglais, 2, place, semaines, {classe, groupe, albert});
  }
  Cours(maths, 2, 0, "[1..4]", {classe}, kEtatAPlacer, kModeCumulatif, 3);
  EtatImpressionEmploi.GenreDonnees = shell::kGenreDiplomes;
  auto lignes = [&] {
    std::vector<std::string> v;
    for (const TypeLigneImpEmploi& l : TableLignesImpEmploi)
      v.push_back(std::to_string(l.Genre) + "|" + l.TexteEnTete + "|" + l.TexteHoraire + "|" + l.TexteMatiere + "|" +
                  l.TexteLigne + "|" + l.TexteSalles + "|" + TMethodesDomaine::EnTexte(l.Semaines) + "|" +
                  std::to_string(l.PageDansRessource) + "/" + std::to_string(l.PagesRessource));
    return v;
  };
  auto imprimer = [&] {
    ImprimerEmploiRessource(shell::kGenreDiplomes, classe, S("[1..4]"), 0, 0, Jour(5, 4), Jour(1, 1));
    ImprimerEmploiRessource(shell::kGenreDiplomes, td, S("[1..4]"), 0, 0, Jour(5, 4), Jour(1, 1));
  };
  for (const auto& [parPlace, parSeance] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    EtatImpressionEmploi.Options[0] = static_cast<uint8_t>(parPlace);
    EtatImpressionEmploi.Options[11] = static_cast<uint8_t>(parSeance);
    CreerTableLignesImpEmploi();
    imprimer();
    TerminerRemplissageEmploi();
    const std::vector<std::string> enRun = lignes();
    TableLignesImpEmploi.clear();
    imprimer();
    EXPECT_EQ(lignes(), enRun) << parPlace << parSeance;
    EXPECT_GT(enRun.size(), 120u);
  }
  EtatImpressionEmploi.Options[0] = EtatImpressionEmploi.Options[11] = 0;
  CreerTableLignesImpEmploi();
  imprimer();
  Cours(maths, 2, 48, "[1..4]", {classe, zoe});
  TableLignesImpEmploi.clear();
  imprimer();
  int32_t zoeLe48 = 0;
  for (const TypeLigneImpEmploi& l : TableLignesImpEmploi)
    if (l.Genre == kLigneEmploiEntree && l.Place == 48 && l.TexteLigne == "Zoe") ++zoeLe48;
  EXPECT_EQ(zoeLe48, 1);
}

// Rows kept small and made as they are drawn are the rows made whole at the fill, on the same data:
// by subject and by place, by period and by session (whose entries are put in order week by week
// rather than sorted), for a teacher, a diploma with its parts and a grouping, with every optional
// column, read in order and backwards, at 7 rows a page and at 4 (an entry then running over a
// page); a holiday, courses counted by sessions, an unplaced course, a course of three teachers, a
// course of two parts; a course added in the middle of a run prints with its teacher.
TEST_F(ImpEmploiTest, RowsMadeWhenDrawnAreTheRowsMadeAtTheFill) {
  Ferie(Jour(1, 2));
  const uint32_t francais = Matiere(44, "francais");
  for (uint32_t i = 0; i < 90; ++i) {
    const uint32_t place = (i % 5) * 10 + (i / 5) % 8;
    const char* semaines = i % 3 == 0 ? "[1,3..4]" : i % 4 == 0 ? "[2..3]" : "[1..4]";
    if (i % 2 == 0) Cours(i % 6 == 0 ? francais : maths, 2 + i % 3, place, semaines, {classe, martin, salle});
    else if (i % 7 == 0) Cours(anglais, 1, place, semaines, {classe, albert, zoe, td, martin});
    else if (i % 5 == 0) Cours(maths, 2, place, semaines, {td, option, martin});
    else Cours(anglais, 2, place, semaines, {classe, groupe, albert, martin});
  }
  Cours(maths, 2, 0, "[1..4]", {classe, martin}, kEtatAPlacer, kModeCumulatif, 3);
  Cours(anglais, 3, 0, "[2..3]", {td, martin}, kEtatAPlacer, kModeMobile, 1);
  Cours(maths, 2, 0, "[1..4]", {classe, martin, salle}, kEtatAPlacer, kModeFixe);
  struct Genre {
    uint8_t genre;
    std::vector<uint32_t> ressources;
  };
  const Genre genres[] = {{shell::kGenreEnseignants, {martin, albert}},
                          {shell::kGenreDiplomes, {classe, td}},
                          {shell::kGenreRegroupements, {groupe}}};
  OptionsImpCoursDeRessource& o = EtatImpressionEmploi.Options;
  o[58] = static_cast<uint8_t>(o[58] | (1u << kEtatAPlacer));
  o[37] = o[38] = o[39] = 1;
  // At 4 rows a page an entry of three teachers under its headings runs over the next page.
  for (const Genre& g : genres)
    for (int cas = 0; cas < 16; ++cas) {
      o[0] = static_cast<uint8_t>(cas & 1);
      o[11] = static_cast<uint8_t>((cas >> 1) & 1);
      for (int k : {29, 33, 44, 45, 46, 47, 48}) o[static_cast<size_t>(k)] = static_cast<uint8_t>((cas >> 2) & 1);
      EtatImpressionEmploi.GenreDonnees = g.genre;
      EtatImpressionEmploi.LignesParPage = cas < 8 ? 7 : 4;
      auto remplir = [&](bool differees) {
        EtatImpressionEmploi.LignesDifferees = differees;
        CreerTableLignesImpEmploi();
        for (uint32_t r : g.ressources) ImprimerEmploiRessource(g.genre, r, S("[1..4]"), 0, r, Jour(5, 4), Jour(2, 1));
        TerminerRemplissageEmploi();
        EXPECT_EQ(TableLignesImpEmploi.empty(), differees);
        return LignesLues();
      };
      const std::vector<std::string> faites = remplir(false);
      EXPECT_GT(faites.size(), 100u);
      EXPECT_EQ(remplir(true), faites) << int(g.genre) << " " << cas;
    }
  // A course added between two resources of a run: the second one's rows show it.
  o[0] = o[11] = 0;
  EtatImpressionEmploi.GenreDonnees = shell::kGenreDiplomes;
  EtatImpressionEmploi.LignesDifferees = true;
  CreerTableLignesImpEmploi();
  ImprimerEmploiRessource(shell::kGenreDiplomes, classe, S("[1..4]"), 0, 0, Jour(5, 4), Jour(1, 1));
  const uint32_t premiers = NombreLignesImpEmploi();
  Cours(maths, 2, 48, "[1..4]", {classe, zoe});
  ImprimerEmploiRessource(shell::kGenreDiplomes, classe, S("[1..4]"), 0, 0, Jour(5, 4), Jour(1, 1));
  TerminerRemplissageEmploi();
  int32_t zoeLe48[2] = {0, 0};
  for (uint32_t i = 1; i <= NombreLignesImpEmploi(); ++i) {
    const TypeLigneImpEmploi& l = *LigneImpEmploi(i);
    if (l.Genre == kLigneEmploiEntree && l.Place == 48 && l.TexteLigne == "Zoe") ++zoeLe48[i > premiers ? 1 : 0];
  }
  EXPECT_EQ(zoeLe48[0], 0);
  EXPECT_EQ(zoeLe48[1], 1);
}

// Sessions week by week over weeks in which the same courses meet are kept as those courses: their
// entries and rows are those of the entries sorted and the rows made at the fill, with a course
// counted by sessions falling among them or before them, a room met in some weeks only, and
// courses of other first and last weeks.
TEST_F(ImpEmploiTest, SessionsOfTheSameCoursesEveryWeekAreTheSortedSessions) {
  // Martin: three Maths courses of two lines (a class and its part) and an English one over weeks
  // 1-6, from Tuesday on (at 5 rows a page, a page of Maths then ends with a blank row), and a
  // cumulable English course counted by sessions over those weeks (its key, from Monday of week 1,
  // before all of theirs). Albert: two Maths courses on Monday and Thursday, a mobile one counted by
  // sessions over weeks 3-4 (after their Monday of week 3, before their Thursday), an English
  // course whose room is met in weeks 1-3 only. Zoe: weeks 1-3 and 2-6.
  for (uint32_t place : {12u, 23u, 34u}) Cours(maths, 2, place, "[1..6]", {classe, td, martin, salle});
  Cours(anglais, 2, 15, "[1..6]", {classe, martin});
  Cours(anglais, 2, 0, "[1..6]", {martin}, kEtatAPlacer, kModeCumulatif, 3);
  for (uint32_t place : {3u, 33u}) Cours(maths, 2, place, "[1..6]", {td, albert});
  Cours(maths, 2, 0, "[3..4]", {albert}, kEtatAPlacer, kModeMobile, 2);
  const uint32_t salleEnPartie = Cours(anglais, 2, 42, "[1..6]", {classe, albert});
  Lien(salleEnPartie, salle, "[1..3]");
  Cours(anglais, 2, 12, "[1..3]", {classe, zoe});
  Cours(anglais, 2, 22, "[2..6]", {classe, zoe, salle});
  OptionsImpCoursDeRessource& o = EtatImpressionEmploi.Options;
  o[58] = static_cast<uint8_t>(o[58] | (1u << kEtatAPlacer));
  o[11] = 1;
  const TypeDomaineHebdomadaire semaines = S("[1..6]");
  auto entrees = [&](const TListeCours& l) {
    std::vector<std::string> v;
    for (const TypeEntreeListeCours& e : l.Entrees())
      v.push_back(std::to_string(e.Cours) + ":" + TMethodesDomaine::EnTexte(e.Semaines) + ":" +
                  std::to_string(e.RessourcesDetail.size()) + std::to_string(e.Salles.size()));
    return v;
  };
  struct Cas {
    uint32_t ImpEmploiTest::*ressource;
    size_t grilles[2];  // by subject, by place
  } cas[] = {{&ImpEmploiTest::martin, {2, 1}}, {&ImpEmploiTest::albert, {0, 0}}, {&ImpEmploiTest::zoe, {2, 2}}};
  for (const Cas& c : cas)
    for (int parPlace : {0, 1}) {
      o[0] = static_cast<uint8_t>(parPlace);
      TListeCours enGrilles(shell::kGenreEnseignants, true, o, Jour(5, 6), Jour(1, 1), semaines, this->*c.ressource);
      TListeCours triees(shell::kGenreEnseignants, true, o, Jour(5, 6), Jour(1, 1), semaines, this->*c.ressource, false);
      EXPECT_EQ(enGrilles.Stock().Grilles.size(), c.grilles[parPlace]) << this->*c.ressource << " " << parPlace;
      EXPECT_TRUE(triees.Stock().Grilles.empty());
      EXPECT_EQ(entrees(enGrilles), entrees(triees)) << this->*c.ressource << " " << parPlace;
    }
  // The teachers, then the class with its part (a component's heading on every page).
  o[37] = o[38] = 1;
  struct Genre {
    uint8_t genre;
    std::vector<uint32_t> ressources;
  };
  const Genre genres[] = {{shell::kGenreEnseignants, {martin, albert, zoe}}, {shell::kGenreDiplomes, {classe}}};
  for (const Genre& g : genres)
    for (int cas = 0; cas < 4; ++cas) {
      o[0] = static_cast<uint8_t>(cas & 1);
      EtatImpressionEmploi.GenreDonnees = g.genre;
      EtatImpressionEmploi.LignesParPage = cas < 2 ? 5 : 40;
      auto remplir = [&](bool differees) {
        EtatImpressionEmploi.LignesDifferees = differees;
        CreerTableLignesImpEmploi();
        for (uint32_t r : g.ressources) ImprimerEmploiRessource(g.genre, r, semaines, 0, r, Jour(5, 6), Jour(1, 1));
        TerminerRemplissageEmploi();
        return LignesLues();
      };
      const std::vector<std::string> faites = remplir(false);
      EXPECT_GT(faites.size(), 40u);
      EXPECT_EQ(remplir(true), faites) << int(g.genre) << " " << cas;
    }
}

TEST_F(ImpEmploiTest, ADiplomaWithItsPartsHasComponentHeadingsContinuedOnTheNextPage) {
  for (int w = 0; w < 4; ++w) Cours(maths, 2, static_cast<uint32_t>(2 + 10 * w), "[1]", {classe});
  Cours(anglais, 2, 4, "[1]", {td});
  OptionsImpCoursDeRessource& o = EtatImpressionEmploi.Options;
  o[37] = o[38] = 1;
  o[11] = 1;
  EtatImpressionEmploi.GenreDonnees = shell::kGenreDiplomes;
  EtatImpressionEmploi.LignesParPage = 6;
  ImprimerEmploiRessource(shell::kGenreDiplomes, classe, S("[1]"), 0, 0, Jour(5, 1), Jour(1, 1));
  const std::string suite = " - (" + Traduire("SupImpressionSuite") + ")";
  const std::vector<std::string> v = Lignes();
  // Page 1: component 6A, group Maths, blank, three entries; page 2: 6A and Maths continued, the
  // fourth entry; page 3: the TD part.
  ASSERT_GE(v.size(), 12u);
  EXPECT_EQ(v[0], "1:6A");
  EXPECT_EQ(TableLignesImpEmploi[1].Genre, kLigneEmploiEnTeteGroupe);
  EXPECT_EQ(v[1], "2:Maths");
  EXPECT_NE(TableLignesImpEmploi[1].TexteHoraire.find("4h00"), std::string::npos) << "the group's duration";
  EXPECT_EQ(v[6], "1:6A" + suite);
  EXPECT_EQ(v[7], "2:Maths" + suite);
  EXPECT_TRUE(TableLignesImpEmploi[7].TexteHoraire.empty()) << "no duration on a continued heading";
  // The TD part's courses under its own heading.
  ASSERT_EQ(v.size(), 18u);
  EXPECT_NE(v[12].find("6A-TD"), std::string::npos) << v[12];
  EXPECT_EQ(v[13], "2:Anglais");
  EXPECT_EQ(TableLignesImpEmploi.size() % 6, 0u) << "the last page completed";
}

TEST_F(ImpEmploiTest, TheWeightedDurationOfAGroupIsSummedIn64Bits) {
  *TablePonderations = TypePonderation{8, 108000};  // 300 %
  ASSERT_TRUE(XiInserer(TablePonderations));
  const uint32_t ponderation = XiNumeroCourant(TablePonderations);
  // Ten hours a session over 52 weeks.
  const uint32_t c = Cours(maths, 20, 0, "[1..52]", {martin});
  XiAllerA(TableCours, c);
  TableCours->Ponderation = ponderation;
  XiModifier(TableCours);
  OptionsImpCoursDeRessource o = OptionsParDefautImpCDR();
  o[46] = 1;
  o[11] = 1;
  TListeCours l(shell::kGenreEnseignants, true, o, Jour(5, 52), Jour(1, 1), S("[1..52]"), martin);
  l.AvantPremier();
  ASSERT_TRUE(l.Suivant());
  // 52 x 600 minutes, weighted x 3: + 62400 minutes.
  EXPECT_EQ(l.TexteDureeGroupe(), " (" + Traduire("SupConstDur\xE9" "e2") + " : 520h00 - " + Traduire("SupConstPond\xE9ration2") +
                                      " : +1040h00)");
}

TEST(ColonnesEmploiTest, TheVisibleColumnsFollowTheSortAndTheInformationChosen) {
  struct Cas {
    uint8_t genre;
    std::vector<int> options;
    std::vector<int32_t> colonnes;
  } cas[] = {
      // Defaults, by subject: period, time, teachers, rooms.
      {shell::kGenreDiplomes, {}, {0, 1, 2, 6, 7}},
      // A teacher's detail is its groups (the diplomas entry).
      {shell::kGenreEnseignants, {}, {0, 1, 2, 6, 7}},
      // By place: the subject column, no period.
      {shell::kGenreDiplomes, {0}, {0, 2, 5, 6, 7}},
      {shell::kGenreEleves, {45, 46, 47, 48}, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
  };
  for (const Cas& c : cas) {
    OptionsImpCoursDeRessource o = OptionsParDefautImpCDR();
    for (int k : c.options) o[static_cast<size_t>(k)] = 1;
    const std::vector<ColonneEmploi> v = ColonnesEmploi(c.genre, o, 190);
    std::vector<int32_t> colonnes;
    double somme = 0;
    for (const ColonneEmploi& k : v) {
      colonnes.push_back(k.Colonne);
      somme += k.Largeur;
    }
    EXPECT_EQ(colonnes, c.colonnes);
    EXPECT_DOUBLE_EQ(v[0].Largeur, 50) << "the heading column is not scaled";
    EXPECT_NEAR(somme, 1900, 1e-6);
  }
  EXPECT_EQ(LignesFixesEmploi(S("[1..4]"), false, false), 3u);
  EXPECT_EQ(LignesFixesEmploi(S("[1..4]"), true, false), 4u);
  EXPECT_EQ(LignesFixesEmploi(S("[1,3]"), true, true), 7u);
  EXPECT_EQ(LignesFixesEmploi(S("[1,3]"), false, false), 4u);
}

TEST_F(ImpEmploiTest, WhoGetsAMailOrAPrintedCopyByAddressAndWhomToPrintFor) {
  ASSERT_TRUE(XiAllerA(TableRessources, martin));
  texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, " martin@lycee.example ");
  ASSERT_TRUE(XiModifier(TableRessources));
  ASSERT_TRUE(XiAllerA(TableRessources, zoe));
  texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, "zoe@x.example, autre@y.example");
  ASSERT_TRUE(XiModifier(TableRessources));
  TFicheImpCoursDeRessource fiche(shell::kGenreEnseignants);
  struct Cas {
    uint32_t ImpEmploiTest::*enseignant;
    uint8_t pour;
    std::array<bool, 3> parRun;  // the print, the copies, the mails
  } cas[] = {
      {&ImpEmploiTest::martin, 0, {true, false, true}},  {&ImpEmploiTest::martin, 1, {true, false, true}},
      {&ImpEmploiTest::martin, 2, {true, true, true}},   {&ImpEmploiTest::albert, 0, {true, false, false}},
      {&ImpEmploiTest::albert, 1, {true, true, false}},  {&ImpEmploiTest::albert, 2, {true, true, false}},
      // Two addresses in one field: no address.
      {&ImpEmploiTest::zoe, 1, {true, true, false}},
  };
  for (const Cas& c : cas) {
    fiche.Options[51] = c.pour;
    for (uint8_t run = 0; run < 3; ++run)
      EXPECT_EQ(fiche.DestinataireConcerne(this->*c.enseignant, true, run), c.parRun[run])
          << NomRessource(this->*c.enseignant) << " whom " << int(c.pour) << " run " << int(run);
  }
  EXPECT_EQ(AdresseEmailEnseignant(martin), "martin@lycee.example");
  EXPECT_EQ(TexteCourrierClasse(classe), Traduire("SupEmailEmploiLabelTexteCourrierVeuillez") + " " + Traduire("SupConstDu") +
                                             " " + Traduire("SupConstDiplome1") + " 6A.");
}

TEST(AdresseEmailTest, OneAddressPerRecipientIsAccepted) {
  struct Cas {
    const char* adresse;
    bool valide;
  } cas[] = {
      {"martin@lycee.example", true},   {"  martin@lycee.example \r\n", true},  // trimmed
      {"", false},                      {"martin", false},
      {"@lycee.example", false},        {"martin@", false},
      {"a@b@c.example", false},         {"a@x.example, b@y.example", false},
      {"a@x.example;b@y.example", false}, {"Martin <a@x.example>", false},
      {"a@x.example\r\nRCPT TO:<b@y.example>", false}, {"a b@x.example", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(AdresseEmailValide(c.adresse), c.valide) << c.adresse;
}

}  // namespace
}  // namespace velcor::impcours
