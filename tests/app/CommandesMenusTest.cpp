// The menu commands in the program as main wires it: the Données Tag decoding and a disabled item
// reached anyway, select all on the course list (twice) and on an empty grid, the check and repair
// of the base with scripted answers, the duplication of classes, erasing identifiers by kind and
// right, the contribution entry modes, the print without a printer, the placement criteria and
// the extraction of a day. The message box and the printers are the screen and the system, faked.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/AffichageMenus.h"
#include "commands/CommandesEditer.h"
#include "commands/CommandesFichier.h"
#include "commands/ExtractionJour.h"
#include "commands/FicheCoursDuJour.h"
#include "commands/FicheCriteresCalcul.h"
#include "controls/VclDialogue.h"
#include "platform/ui/Imprimante.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/FractionsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/VerificationBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/CommandesMenus.h"
#include "shell/EtatMenus.h"
#include "shell/FicheMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::commandes {
namespace {

// Fixture for the tests that need an open base. It fixes the week at 6 days of 20 slots, so places
// run from 0 to 119, place / 20 is the day counted from Monday as 0, and 120 stands for "no
// place". The place numbers in the tests below rely on this: 3 is a Monday, 25 a Tuesday, 45 a
// Wednesday, 65 a Thursday.
class CommandesMenus : public essai::BaseProgramme {
 protected:
  // The base is set up first, because the geometry written here must replace whatever it left and
  // the subject is created in its tables.
  void SetUp() override {
    BaseProgramme::SetUp();
    Geometrie.JoursParSemaine = 6;
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 120;
    // The answer message boxes get by default; a test that needs particular answers fills reponses
    // instead.
    reponseMessage = controls::mrYes;
    // The courses' subject, which the check takes as visible.
    matiere_ = Matiere();
  }
  // The page kind is a global of the shell, so it is put back to none before the base goes,
  // otherwise the next test would start on this one's page.
  void TearDown() override {
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  // A course of the kind and state at the place, on the weeks, visible, in the period and extracted.
  uint32_t Cours(int32_t ident, uint8_t genre, uint8_t etat, uint32_t place, const char* semaines) {
    // The qualifier is needed since this method hides the base's one of the same name. The call
    // leaves TableCours on the new record, which the lines below fill in and XiModifier then
    // writes back.
    const uint32_t c = BaseProgramme::Cours(ident, genre, etat);
    TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte(semaines);
    // A course whose state is not a placed one keeps its possible weeks but has no placed week,
    // whatever place the caller passed.
    TableCours->SemainesPlacees = EtatPlace(etat) ? TableCours->DomaineSemaines : kDomaineVide;
    TableCours->NombreSemaines = 0;
    // The count is derived from the domain so that the two cannot disagree: "[1..4]" gives 4,
    // "[2]" gives 1.
    for (int w = 1; w <= 52; ++w) TableCours->NombreSemaines += TableCours->DomaineSemaines.Contient(w) ? 1 : 0;
    TableCours->Matiere = matiere_;
    // 120 is one past the last place. Whole courses are created with a placed state and 120 on
    // purpose: their fractions hold the real places.
    TableCours->Place = EtatPlace(etat) ? place : 120;
    XiModifier(TableCours);
    return c;
  }
  // Two placed courses on weeks 1 to 4: a sound one and one whose duration is 0 (0 when it
  // cannot be broken).
  std::pair<uint32_t, uint32_t> CoursSainEtCasse() {
    const uint32_t sain = Cours(102, kGenreCoursSimple, kEtatPlace, 3, "[1..4]");
    const uint32_t casse = Cours(204, kGenreCoursSimple, kEtatPlace, 25, "[1..4]");
    // Creating a course moves the table's cursor, so the record is sought again before it is
    // changed. A caller must check the second number against 0 before using it.
    if (!XiAllerA(TableCours, casse)) return {sain, 0};
    // The zero duration is the only defect introduced; the tests recognise a repair by this field
    // becoming non-zero.
    TableCours->Duree = 0;
    XiModifier(TableCours);
    return {sain, casse};
  }
  // Moves the cursor of TableCours as a side effect, and also answers false when the course is not
  // found.
  bool Extrait(uint32_t cours) { return XiAllerA(TableCours, cours) && TableCours->DansExtraction != 0; }

  // Given to each course made by Cours, so that the check finds no fault with their subject.
  uint32_t matiere_ = 0;
};

// ---- Données ----------------------------------------------------------------------------------------

TEST(CommandesAffichage, TheTagGivesTabKindAndModeAndAKindlessTagShowsModeOneOfThePageShown) {
  struct Cas {
    int32_t tag, page;
    uint8_t onglet;
    shell::TypeGenreDonnees genre;
    uint8_t mode;
  };
  // A tag reads as tab, kind and mode: 1703 is tab 1, kind 7 (rooms), mode 03, and 1412 is kind 4
  // with the two-digit mode 12. With a kind the page is ignored, as in 1412 on page 5. With a 0 in
  // the hundreds the kind comes from the page and the last two digits are dropped: 1005 on page 6
  // gives the rooms in mode 1, not 5.
  const Cas cas[] = {
      {1703, 0, 1, shell::kGenreSalles, 3},  {1412, 5, 1, shell::kGenreDiplomes, 12},
      {1810, 2, 1, shell::kGenreCours, 10},  {1301, 7, 1, shell::kGenreEnseignants, 1},
      {1005, 6, 1, shell::kGenreSalles, 1},  {1000, 0, 1, shell::kGenreMatieres, 1},
      {1099, 3, 1, shell::kGenreDiplomes, 1},
  };
  for (const Cas& c : cas) {
    const AffichageDemande a = DecoderTagAffichage(c.tag, c.page);
    EXPECT_EQ(a.Onglet, c.onglet) << c.tag;
    EXPECT_EQ(a.Genre, c.genre) << c.tag;
    EXPECT_EQ(a.Mode, c.mode) << c.tag;
  }
}

TEST(CommandesAffichage, AHiddenOrDisabledItemReachedByItsShortcutSwitchesNothing) {
  ASSERT_NE(shell::FicheMenus, nullptr);
  QAction* item = shell::FicheMenus->Element("CmdOrzSalles");
  ASSERT_NE(item, nullptr);
  // The handler is fetched as the program installed it and called directly below, which is how a
  // shortcut could reach it without passing through the item.
  const shell::CommandeMenu commande = shell::CommandeMenuInstallee("CmdAfficherClick", 1703);
  ASSERT_TRUE(commande) << "the rooms' timetable is built, so its item is served";
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdAfficherClick", 1202)) << "the curricula have their page";
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdAfficherClick", 1201)) << "the modules too";
  // The menu window is shared by the whole program, so the item's two states are kept here and
  // restored at the end.
  const bool actif = item->isEnabled(), visible = item->isVisible();
  const uint8_t onglet = shell::ZoneDonnees.OngletCourant;
  const int32_t element = shell::ZoneDonnees.Onglets[1].Element;
  // The two states are tried one at a time: the first pass has the item disabled but visible, the
  // second enabled but hidden. Either one alone must stop the command.
  for (int etat = 0; etat < 2; ++etat) {
    item->setEnabled(etat != 0);
    item->setVisible(etat == 0);
    bool differee = false;
    // Leaves an action pending so that its removal can be seen. The lambda refers to a local of
    // this pass, so it must be dropped by the command, not run later.
    shell::LaisserActionDifferee([&differee] { differee = true; });
    commande(1703);
    EXPECT_FALSE(shell::ActionDiffereeLaissee()) << "the deferred action is cleared first";
    EXPECT_EQ(shell::ZoneDonnees.OngletCourant, onglet);
    EXPECT_EQ(shell::ZoneDonnees.Onglets[1].Element, element);
    // The pending action was discarded and not executed on the way out.
    EXPECT_FALSE(differee);
  }
  item->setEnabled(actif);
  item->setVisible(visible);
}

// ---- Select all -------------------------------------------------------------------------------------

TEST_F(CommandesMenus, SelectingAllTwiceOnTheCourseListSelectsTheSimpleCoursesAndTheFractions) {
  const uint32_t simple = Cours(102, kGenreCoursSimple, kEtatPlace, 3, "[1..4]");
  const uint32_t entier = Cours(204, kGenreCoursEntier, kEtatPlace, 120, "[1..4]");
  const uint32_t f1 = Cours(306, kGenreFraction, kEtatPlace, 45, "[1..2]");
  const uint32_t f2 = Cours(408, kGenreFraction, kEtatPlace, 65, "[3..4]");
  // The links make f1 and f2 the parts of the whole course; the second selection below finds them
  // through these.
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
  const uint32_t horsExtraction = Cours(510, kGenreCoursSimple, kEtatPlace, 7, "[1..4]");
  ASSERT_TRUE(XiAllerA(TableCours, horsExtraction));
  // A course outside the extraction is not shown in the list, so neither selection may contain it.
  TableCours->DansExtraction = 0;
  XiModifier(TableCours);
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  // Set to the opposite of what the command should leave, so that the check after the click proves
  // it was written.
  SelectionFaiteSurGrille = true;

  CmdSelectionnerToutClick(0);
  EXPECT_FALSE(SelectionFaiteSurGrille);
  // The first click takes whole courses and leaves their fractions out.
  EXPECT_EQ(ecrans::ListeCoursSelectionnes().Valeurs(), (std::vector<uint32_t>{simple, entier}));
  EXPECT_TRUE(ToutSelectionneCoursListe());
  // With the whole list already selected, the same command replaces each whole course by its
  // fractions: {simple, entier} becomes {simple, f1, f2}.
  CmdSelectionnerToutClick(0);
  EXPECT_EQ(ecrans::ListeCoursSelectionnes().Valeurs(), (std::vector<uint32_t>{simple, f1, f2}));
}

TEST_F(CommandesMenus, SelectingAllOnAnEmptyGridLeavesAnEmptySelectionAndNoCourseSheet) {
  const uint32_t cours = Cours(102, kGenreCoursSimple, kEtatPlace, 3, "[1..4]");
  // One course is selected beforehand, so that an empty selection afterwards is the command's work
  // and not the starting state.
  ecrans::SelectionnerListeCours(ecrans::TListeCours{cours}, true);
  ASSERT_EQ(DescriptionSelection->Cours.Nombre, 1);
  // Tag 1 addresses the grid where tag 0 addresses the list. The base does hold a course, but none
  // is displayed on the grid.
  CmdSelectionnerToutClick(1);
  EXPECT_TRUE(SelectionFaiteSurGrille);
  EXPECT_EQ(DescriptionSelection->Cours.Nombre, 0);
  // Either the sheet was never created or it is hidden; both count as no sheet.
  EXPECT_TRUE(ecrans::FicheCours() == nullptr || !ecrans::FicheCours()->isVisible());
}

// ---- Check and repair -----------------------------------------------------------------------------

TEST_F(CommandesMenus, CheckingASoundBaseOnlySaysSo) {
  CmdVerifierBaseClick();
  EXPECT_EQ(messages, (std::vector<std::string>{Traduire("EcrMenusAucunDefautsDetectes")}));
}

TEST_F(CommandesMenus, ADeclinedRepairChangesNothingAndAnAcceptedOneExtractsTheRepairedCourses) {
  const auto [sain, casse] = CoursSainEtCasse();
  ASSERT_NE(casse, 0u);
  // The period is narrowed to two weeks so that its widening to the full year after an accepted
  // repair can be observed.
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..2]"));

  // A refusal ends the command at its first question, hence a single answer and a single message.
  reponses = {controls::mrNo};
  CmdVerifierBaseClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Traduire("EcrMenusDefautsDetectes") + "\r\n" + Traduire("EcrMenusVoulezVousReparerBase"));
  ASSERT_TRUE(XiAllerA(TableCours, casse));
  EXPECT_EQ(TableCours->Duree, 0u) << "declined: nothing repaired";

  messages.clear();
  // One answer for each box in order: yes to the repair, OK to the report, yes to extracting the
  // repaired courses.
  reponses = {controls::mrYes, controls::mrOk, controls::mrYes};
  // The report tells the second it was made: the clock is held so that the report shown and the one
  // made here to compare cannot fall on two seconds of a loaded machine.
  struct HorlogeTenue {
    // The previous clock is kept by the object and put back by its destructor, so it is restored
    // even when an ASSERT leaves the test early.
    decltype(EnvironnementCours.Maintenant) avant = EnvironnementCours.Maintenant;
    // Day 46000 at half a second before noon. The report shown and the one rebuilt for comparison
    // both read this fixed time.
    HorlogeTenue() { EnvironnementCours.Maintenant = [] { return TDateTime(46000.0 + 43199.5 / 86400.0); }; }
    ~HorlogeTenue() { EnvironnementCours.Maintenant = avant; }
  } horloge;
  CmdVerifierBaseClick();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1], TexteRapportReparation()) << "the report of the check";
  EXPECT_EQ(messages[2], Traduire("EcrMenusReparationEffectuee") + "\r\n" + Traduire("EcrMenusExtraireCoursRepares"));
  ASSERT_TRUE(XiAllerA(TableCours, casse));
  EXPECT_NE(TableCours->Duree, 0u);
  // Extracting the repaired courses reopens the whole year, otherwise a course repaired on weeks 3
  // and 4 would stay out of view.
  EXPECT_EQ(SemainesPeriode, kDomaineComplet) << "every week worked on";
  EXPECT_TRUE(Extrait(casse));
  EXPECT_FALSE(Extrait(sain));
  EXPECT_TRUE(ecrans::ListeCoursSelectionnes().Contient(casse));
}

TEST_F(CommandesMenus, CheckingTheSelectedCourseTellsASoundOneFromABrokenOne) {
  const auto [sain, casse] = CoursSainEtCasse();
  ASSERT_NE(casse, 0u);
  // The keys are Latin-1 bytes written as hex escapes. The second literal is cut before "Cours"
  // because C is itself a hex digit and would be absorbed into the escape; in the first key the
  // slash already ends it.
  for (const auto& [cours, cle] : {std::pair{sain, "EcrMenusAucunProbl\xE8med\xE9tect\xE9/Cours"},
                                   std::pair{casse, "EcrMenusProbl\xE8meInt\xE9grit\xE9" "Cours"}}) {
    // The messages accumulate from one command to the next, so they are emptied for the comparison
    // to cover this course alone.
    messages.clear();
    ecrans::SelectionnerListeCours(ecrans::TListeCours{cours}, true);
    CmdVerifierCoursSelectionnesClick();
    EXPECT_EQ(messages, (std::vector<std::string>{Traduire(cle)})) << cours;
  }
}

TEST(CommandesFichierTextes, TheCheckFiguresWriteDateAndTimeAsFormatC) {
  // The integer part is the day and the fraction the time: 46000.5 is noon of the same day, while
  // a fraction of zero drops the time altogether.
  EXPECT_EQ(DateHeureC(46000.0), "09/12/2025") << "midnight: the date alone";
  EXPECT_EQ(DateHeureC(46000.5), "09/12/2025 12:00:00");
  // The figures are a global of the program. They are copied here and restored as soon as the text
  // is built, before any expectation is checked.
  const BlocVerification avant = Globales.Verification;
  Globales.Verification.DerniereVerification = 46000.25;
  Globales.Verification.DerniereReparation = 46000.0;
  Globales.Verification.ErreursCours = 3;
  Globales.Verification.ErreursRessources = 1;
  const std::string texte = TexteStatistiquesVerification();
  Globales.Verification = avant;
  EXPECT_EQ(texte.substr(0, texte.find("\r\n")), "Derni\xE8re v\xE9rification : 09/12/2025 06:00:00");
  EXPECT_NE(texte.find("\r\nDerni\xE8re r\xE9paration   : 09/12/2025\r\n"), std::string::npos);
  // The search stops just before the last figure, which this test does not set.
  EXPECT_NE(texte.find("Nb erreurs cours      : 3\r\nNb erreurs ressources : 1\r\nNb erreurs autres     : "),
            std::string::npos);
}

// ---- Duplication of classes and identifiers ---------------------------------------------------------

TEST_F(CommandesMenus, DuplicatingPartsDuplicatesNothingAndAnInterruptionKeepsWhatWasDuplicated) {
  int32_t numero = 0;
  // Creates a resource with its relation to itself and returns the number of the relation, not of
  // the resource: the rows to duplicate are designated by relation. The record is zeroed first so
  // that nothing remains from the one read before.
  auto ressource = [&numero](uint8_t genre, const char* nom) {
    std::memset(TableRessources, 0, sizeof *TableRessources);
    // The shared counter gives each resource its own number and order: the first gets 560 * 1001 =
    // 560560 and order 1001.
    TableRessources->Numero = 560 * (1000 + ++numero);
    TableRessources->Ordre = static_cast<uint32_t>(1000 + numero);  // clear of the base's sequence
    TableRessources->Genre = genre;
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
    EXPECT_TRUE(XiInserer(TableRessources));
    const uint32_t r = XiNumeroCourant(TableRessources);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return XiNumeroCourant(TableRelationsRessources);
  };
  // The user the server logged in may create classes (the server's answer, faked).
  const auto droits = ServicesRessources.Droit;
  // Replaced for the duration of the test and given back at its end; without the right, a refusal
  // could be mistaken for an interruption.
  ServicesRessources.Droit = [](DroitRessource) { return true; };
  const uint32_t partie = ressource(kGenreTD, "1A G1"), option = ressource(kGenreOption, "1A Latin");
  const uint32_t classeA = ressource(kGenreClasse, "1A"), classeB = ressource(kGenreClasse, "1B");
  const int32_t avant = XiNombre(TableRessources);

  int appels = 0;
  // The comma expression counts the call, then answers false, which means carry on; answering true
  // asks for the interruption.
  const auto suivre = [&appels] { return ++appels, false; };
  EXPECT_TRUE(DupliquerClassesDesLignes({partie, option}, suivre).empty());
  EXPECT_EQ(appels, 2) << "the gauge advances on every row";
  EXPECT_EQ(XiNombre(TableRessources), avant);

  // Interrupted after the first row: the first class's copy stays, with its own relation.
  const std::vector<uint32_t> nouvelles = DupliquerClassesDesLignes({classeA, classeB}, [] { return true; });
  // The callback asks to stop from its first call, yet one copy exists: the request is honoured
  // after the row in progress, so no class is left half duplicated.
  ASSERT_EQ(nouvelles.size(), 1u);
  EXPECT_EQ(XiNombre(TableRessources), avant + 1);
  ASSERT_TRUE(XiAllerA(TableRelationsRessources, nouvelles[0]));
  // A relation whose two ends are equal stands for the class itself, as in the rows created above.
  EXPECT_EQ(TableRelationsRessources->Premiere, TableRelationsRessources->Seconde);
  EXPECT_EQ(GenreDeLaRessource(TableRelationsRessources->Premiere), kGenreClasse);
  ServicesRessources.Droit = droits;
}

TEST(CommandesEditerRegles, IdentifiersAreErasedByKindAndRight) {
  DroitsEffacementIdentifiants tous;
  tous.Matieres = tous.Enseignants = tous.Salles = tous.Diplomes = tous.TD = tous.Eleves = true;
  DroitsEffacementIdentifiants classesSeules;
  classesSeules.Diplomes = true;
  DroitsEffacementIdentifiants partiesSeules;
  partiesSeules.TD = true;
  // Starts from all the rights and takes one away, which shows that the rooms depend on their own
  // right only.
  DroitsEffacementIdentifiants sansSalles = tous;
  sansSalles.Salles = false;
  struct Cas {
    shell::TypeGenreDonnees genre;
    int32_t genreRessource;
    const DroitsEffacementIdentifiants* droits;
    bool efface;
  };
  // On the classes page the resource's kind chooses the right: classes need Diplomes, while parts
  // and options need TD, and neither right stands in for the other. Groups are refused even with
  // all the rights, as are the courses and modules pages.
  const Cas cas[] = {
      {shell::kGenreEnseignants, kGenreEnseignant, &tous, true},
      {shell::kGenreEnseignants, kGenreEnseignant, &classesSeules, false},
      {shell::kGenreSalles, kGenreSalle, &tous, true},
      {shell::kGenreSalles, kGenreSalle, &sansSalles, false},
      {shell::kGenreDiplomes, kGenreClasse, &classesSeules, true},
      {shell::kGenreDiplomes, kGenreTD, &classesSeules, false},
      {shell::kGenreDiplomes, kGenreOption, &partiesSeules, true},
      {shell::kGenreDiplomes, kGenreClasse, &partiesSeules, false},
      {shell::kGenreRegroupements, kGenreGroupe, &tous, false},
      {shell::kGenreCours, kGenreEnseignant, &tous, false},
      {shell::kGenreModules, kGenreEnseignant, &tous, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(IdentifiantEffacable(c.genre, c.genreRessource, *c.droits), c.efface)
        << "kind of data " << int{c.genre} << ", resource kind " << c.genreRessource;
}

TEST(CommandesEditerRegles, TheContributionItemsTagChoosesTheEntryMode) {
  // The tag is not the mode: 4, 5 and 6 give 5, 6 and 4, while 1 and the out-of-range 8 give -1.
  const std::pair<int32_t, int32_t> cas[] = {{0, 0}, {1, -1}, {2, 2}, {3, 3}, {4, 5}, {5, 6}, {6, 4}, {7, 7}, {8, -1}};
  for (const auto& [tag, mode] : cas) EXPECT_EQ(ModeSaisieApport(tag), mode) << tag;
}

// ---- Printing -------------------------------------------------------------------------------------------

// The program's printer with the printers a test gives it.
class PiloteNomme : public platform::PiloteImpression {
 public:
  explicit PiloteNomme(std::vector<std::string> noms) : noms_(std::move(noms)) {}
  std::vector<std::string> Noms() override { return noms_; }
  // The empty case is handled apart because front() on an empty vector is undefined.
  std::string NomParDefaut() override { return noms_.empty() ? std::string() : noms_.front(); }
  platform::ReglagesImprimante ReglagesDuPilote(const std::string&) override { return {}; }
  std::vector<platform::FormatPapier> Formats(const std::string&) override { return {}; }
  platform::GeometrieImpression Geometrie(const std::string&, const platform::ReglagesImprimante&) override {
    return {};
  }
  std::unique_ptr<platform::TravailImpression> Commencer(const std::string&, const platform::ReglagesImprimante&,
                                                         const std::string&) override {
    // No job can start with this driver, so a test that reached real printing would get an
    // exception instead of a sheet of paper.
    throw platform::EImprimante(platform::kImprimanteIncorrecte);
  }

 private:
  std::vector<std::string> noms_;
};

TEST_F(CommandesMenus, WithoutAPrinterTheOlderPrintPathSaysSoAndWithOneItPrints) {
  // The print in context is there; with nothing shown it declines, and the older path is taken.
  EXPECT_TRUE(ImpressionContextePresente());
  std::vector<int32_t> imprime;
  const auto ancien = CrochetsCommandesFichier.ImprimerPlanningContexte;
  // The hook stands in for the older print path and records the tag it receives. It refers to a
  // local, so the former hook must be back before the test returns.
  CrochetsCommandesFichier.ImprimerPlanningContexte = [&imprime](int32_t tag) { imprime.push_back(tag); };
  platform::Imprimante& imprimante = platform::ImprimanteDuProgramme();
  // The driver is handed over to the program's printer object, which owns it from then on; an
  // empty list of names means no printer is installed.
  imprimante.RemplacerPilote(std::make_unique<PiloteNomme>(std::vector<std::string>{}));
  CmdImpressionContexteClick(4);
  EXPECT_EQ(messages, (std::vector<std::string>{Traduire("EcrMenusAucuneImprimanteSelectionnee")}));
  EXPECT_TRUE(imprime.empty());
  imprimante.RemplacerPilote(std::make_unique<PiloteNomme>(std::vector<std::string>{"Bureau"}));
  CmdImpressionContexteClick(4);
  EXPECT_EQ(imprime, (std::vector<int32_t>{4}));
  // Still the message of the first attempt: the second one printed without saying anything.
  EXPECT_EQ(messages.size(), 1u);
  imprimante.RemplacerPilote(platform::PiloteDuProcessus());
  CrochetsCommandesFichier.ImprimerPlanningContexte = ancien;
}

// ---- Placement criteria -----------------------------------------------------------------------------

TEST_F(CommandesMenus, TheCriteriaBoxesSetTheManualPlacementStateAndTheProtectedStates) {
  const uint8_t etat = EtatCoursPlacesMain, proteges = EtatsCoursProteges;
  // The window reads both globals when it is built, so they are set to known values first; those
  // of the program were saved above.
  EtatCoursPlacesMain = kEtatCoursPlacesMainDefaut;
  EtatsCoursProteges = kEtatsCoursProtegesDefaut;
  {
    TFicheCriteresCalcul fiche;
    EXPECT_FALSE(fiche.CheckEtatPosition->isChecked());
    EXPECT_FALSE(fiche.CheckEtatPositionSouple->isChecked());
    EXPECT_FALSE(fiche.CheckVerrouillageSouple->isChecked());
    fiche.CheckEtatPosition->click();
    EXPECT_EQ(EtatCoursPlacesMain, 1);
    fiche.CheckEtatPositionSouple->click();
    EXPECT_EQ(EtatCoursPlacesMain, 5);
    EXPECT_FALSE(fiche.CheckEtatPosition->isChecked()) << "ticking one lock clears the other";
    fiche.CheckEtatPositionSouple->click();
    EXPECT_EQ(EtatCoursPlacesMain, kEtatCoursPlacesMainDefaut) << "both cleared: placed without lock";
    fiche.CheckVerrouillageSouple->click();
    // Ticking this box empties the set of protected states, and unticking it brings the default
    // set back.
    EXPECT_EQ(EtatsCoursProteges, 0);
    fiche.CheckVerrouillageSouple->click();
    EXPECT_EQ(EtatsCoursProteges, kEtatsCoursProtegesDefaut);
    // Leaves the state at 5 on purpose, for the check made after the window is gone.
    fiche.CheckEtatPositionSouple->click();
    fiche.show();
    QApplication::processEvents();
    Capturer(fiche, "commandes-criteres-calcul");
    fiche.reject();
  }
  // The boxes write to the globals at each click, so closing the window with reject() does not
  // undo them.
  EXPECT_EQ(EtatCoursPlacesMain, 5);
  EtatCoursPlacesMain = etat;
  EtatsCoursProteges = proteges;
}

// ---- Extraction of a day ----------------------------------------------------------------------------

TEST_F(CommandesMenus, TheCoursesOfADayAreExtractedAndAFractionBringsItsWholeCourse) {
  // The year begins on Monday 7 September 2026 (day 46272).
  const TDateTime lundi = 46272;
  // The day counts from 0 and the week from 1. A date 17 days after the first Monday is 2 weeks
  // and 3 days on, so Thursday of week 3.
  const JourScolaire premier = JourDeLaDate(lundi, lundi);
  EXPECT_EQ(premier.Jour, 0);
  EXPECT_EQ(premier.Semaine, 1);
  const uint32_t a = Cours(102, kGenreCoursSimple, kEtatPlace, 3, "[1..4]");           // Monday
  const uint32_t b = Cours(204, kGenreCoursSimple, kEtatVerrouille, 25, "[2]");        // Tuesday
  const uint32_t c = Cours(306, kGenreCoursSimple, kEtatAPlacer, 3, "[1..4]");         // not placed
  // The whole course has no place of its own and thus no day; only a fraction falling on the day
  // can bring it in.
  const uint32_t entier = Cours(408, kGenreCoursEntier, kEtatPlace, 120, "[1..4]");
  const uint32_t f1 = Cours(510, kGenreFraction, kEtatPlace, 45, "[1..2]");            // Wednesday
  const uint32_t f2 = Cours(612, kGenreFraction, kEtatVerrouilleSouple, 65, "[3..4]");  // Thursday
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
  struct Cas {
    int32_t jours;  // after the first Monday
    std::vector<uint32_t> extraits;
  };
  // A fraction found on the day pulls in its whole course and the sibling fraction too, even one
  // held on other weeks. Day 3 and day 17 are both Thursdays, but f2 is placed on weeks 3 and 4
  // only, so week 1 yields nothing.
  const Cas cas[] = {
      {0, {a}},                        // Monday, week 1
      {8, {b}},                        // Tuesday, week 2
      {2, {entier, f1, f2}},           // Wednesday, week 1: the fraction brings its whole course
      {3, {}},                         // Thursday, week 1: the second fraction is on weeks 3 and 4
      {17, {entier, f1, f2}},          // Thursday, week 3
      {28, {}},                        // Monday, week 5: nothing placed
  };
  for (const Cas& k : cas) {
    const JourScolaire jour = JourDeLaDate(lundi + k.jours, lundi);
    // The second argument is the number of slots in a day, by which a place is turned into a day:
    // 45 / 20 is 2, Wednesday. Each call replaces the previous extraction, which is why the
    // courses of the case before must be gone.
    ExtraireCoursDuJour(jour, 20);
    for (uint32_t cours : {a, b, c, entier, f1, f2}) {
      const bool attendu = std::find(k.extraits.begin(), k.extraits.end(), cours) != k.extraits.end();
      EXPECT_EQ(Extrait(cours), attendu) << "day " << k.jours << ", course " << cours;
    }
  }
}

TEST_F(CommandesMenus, TheDayWindowRefusesSundaysAndDatesOutsideTheYearAndAddsTheWeekWorkedOn) {
  const TDateTime lundi = 46272;
  // The first date, the tab and its page belong to the program and are restored at the end of the
  // test.
  const TDateTime premiereDate = ParametresDeLaBase().PremiereDate();
  const uint8_t onglet = shell::ZoneDonnees.OngletCourant;
  const int32_t page = shell::ZoneDonnees.Onglets[1].Element;
  ParametresDeLaBase().SetPremiereDate(lundi);
  AujourdhuiCoursDuJour = [] { return TDateTime{40000}; };  // outside the year: the first date is shown
  // The mode is a static member, to be chosen before the window is built.
  TFicheCoursDuJour::ModeExtraction = kExtraireCoursDuJour;
  // Place 23 is day 1, and week 3 lies outside the period set next, so the course can only appear
  // if the window adds its week.
  const uint32_t a = Cours(102, kGenreCoursSimple, kEtatPlace, 23, "[3]");  // Tuesday of week 3
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..2]"));
  {
    TFicheCoursDuJour fiche;
    EXPECT_EQ(fiche.Logique().DateChoisie(), lundi);
    const QString premier = fiche.SaisieDateDuJour->text();
    fiche.ChoisirDate(lundi + 6);  // a Sunday
    // 364 is 52 full weeks, the first Monday past the year, so it is refused for its range alone.
    // The day before the year is a Sunday but gets the same out-of-range message: the limits are
    // checked before the day of the week.
    fiche.ChoisirDate(lundi + 364);
    fiche.ChoisirDate(lundi - 1);
    EXPECT_EQ(messages, (std::vector<std::string>{Traduire("EcrCrsJrJourEstDimanche"), Traduire("EcrCrsJrDateHorsLimites"),
                                                  Traduire("EcrCrsJrDateHorsLimites")}));
    EXPECT_EQ(fiche.SaisieDateDuJour->text(), premier) << "the previous date stays";
    // 15 days on is 2 weeks and 1 day, Tuesday of week 3, the day of the course created above.
    fiche.ChoisirDate(lundi + 15);
    EXPECT_EQ(fiche.Logique().DateChoisie(), lundi + 15);
    EXPECT_NE(fiche.SaisieDateDuJour->text(), premier);
    fiche.show();
    QApplication::processEvents();
    Capturer(fiche, "commandes-cours-du-jour");
    fiche.BtnValiderClick();
  }
  EXPECT_TRUE(Extrait(a));
  EXPECT_TRUE(SemainesPeriode.Contient(3)) << "the day's week joins the weeks worked on";
  // The week is added to the period and does not replace it.
  EXPECT_TRUE(SemainesPeriode.Contient(1));
  EXPECT_EQ(shell::ZoneDonnees.OngletCourant, 1) << "the courses tab is shown";
  EXPECT_EQ(shell::ZoneDonnees.Onglets[1].Element, 7);
  AujourdhuiCoursDuJour = nullptr;
  ParametresDeLaBase().SetPremiereDate(premiereDate);
  // Validating switched the program to the course list, so the tab and page noted at the start are
  // shown again.
  shell::ActiverOngletPrincipal(onglet, page, true);
}

}  // namespace
}  // namespace velcor::commandes
