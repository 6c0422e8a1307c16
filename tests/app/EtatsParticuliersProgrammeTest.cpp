// The special notices in the program as main wires it: the kind and options stored per print
// number and the reopening on the last kind, the checked bytes, the absent teachers and the period,
// the rows of both layouts (comment at each page foot, item blocks kept on a page, runs of weeks,
// the continuation of a teacher), the refusal of a comment that leaves no data row, the fake
// printer's PDF read back by poppler, and the screen reached through Fichier.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <regex>
#include <string>
#include <vector>

#include "commands/CommandesFichier.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "controls/ObjetDomaine.h"
#include "platform/core/CalendrierFrancais.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Cp1252.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/FicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/timetable/EcrImpEtatsParticuliers.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports {
namespace {

using test::OutilPresent;
using test::SortieCommande;

using listes::LireChamp;

// Fixture that runs the notices sheet against tables built by hand. It replaces three things the
// sheet depends on: the weeks considered, the printer driver and the hook that returns the
// selected courses. A test calls CoursPlace to add courses to choisis, then either reads the rows
// through Remplir or prints into a temporary folder. Whatever SetUp replaces is global to the
// process, so TearDown has to put it back before the next test.
class EtatsParticuliers : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // Saved before the overwrite, because TearDown restores from this copy. The courses of these
    // tests lie within weeks 1 to 20.
    considerees_ = SemainesConsiderees;
    SemainesConsiderees = TMethodesDomaine::DepuisTexte("[1..20]");
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    selection_ = ecrans::ServicesTris.ListeCoursSelectionnes;
    // The hook reads choisis when it is called, so courses added after SetUp are still seen. It
    // captures this, so it must not stay installed once the fixture is destroyed.
    ecrans::ServicesTris.ListeCoursSelectionnes = [this] { return choisis; };
    shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
    matiere_ = Matiere();
  }
  void TearDown() override {
    ecrans::ServicesTris.ListeCoursSelectionnes = selection_;
    listes::LibererTableParametresImpression();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    SemainesConsiderees = considerees_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  // A placed course on the weeks (at place 3), chosen in the course list.
  uint32_t CoursPlace(int32_t ident, const char* semaines, const std::vector<uint32_t>& ressources, int32_t lien) {
    const uint32_t c = Cours(ident, kGenreCoursSimple, kEtatPlace);
    XiAllerA(TableCours, c);
    // The fields belong to the table's current row: XiAllerA must come first to select the new
    // course, and XiModifier must follow to store the changes.
    TableCours->Matiere = matiere_;
    TableCours->DomaineSemaines = TableCours->SemainesPlacees = TMethodesDomaine::DepuisTexte(semaines);
    XiModifier(TableCours);
    // Callers that make several courses space out lien: 16 + 64 * i gives 16, 80, 144 and 208 for
    // i from 0 to 3, so no two courses pass the same value.
    LierCours(c, ressources, semaines, lien);
    choisis.push_back(c);
    return c;
  }
  std::vector<TypeLigneEtatParticulier> Remplir(TFicheImpEtatsParticuliers& f, uint32_t n) {
    // The page height is set by hand instead of being taken from a printer, so a test can choose 6
    // or 8 rows and force page breaks with very few courses. The result is the caller's own
    // vector.
    f.NombreLignesParPage = n;
    f.RemplirLignesImpression();
    return f.LignesRemplies();
  }
  std::vector<uint32_t> choisis;
  uint32_t matiere_ = 0;
  QTemporaryDir dossier_;

 private:
  TCrochet<std::vector<uint32_t>()> selection_ = ecrans::ServicesTris.ListeCoursSelectionnes;
  TypeDomaineHebdomadaire considerees_{};
};

// The first sheet lives in an inner block so that it is destroyed before the stored bytes are read
// and a second sheet is opened. The print number is the kind plus one: kind 0 uses number 1 and
// kind 2 uses number 3.
TEST_F(EtatsParticuliers, KindAndOptionsAreKeptPerPrintNumberAndTheScreenReopensOnTheLastKind) {
  const uint32_t prof = Ressource(kGenreEnseignant, "Martin", 560);
  CoursPlace(100, "[1..4]", {prof}, 16);
  {
    TFicheImpEtatsParticuliers f;
    ASSERT_TRUE(f.Creer());
    f.Montrer();
    EXPECT_EQ(f.Options, OptionsEtatParticulier{}) << "first opening: absence, every option off";
    EXPECT_EQ(f.NumeroImpression(), 1u);
    ASSERT_EQ(f.ListeProf()->NombrePresents(), 1);
    f.ListeProf()->Positionner(0);
    EXPECT_TRUE(f.ListeProf()->EstCoche());
    // Set only in memory here. The change of kind on the next line has to store it under print
    // number 1, which the check of byte 1006 confirms further down.
    f.Options.Memo = true;
    f.ChangerGenre(2);
    EXPECT_EQ(f.NumeroImpression(), 3u);
    EXPECT_FALSE(f.Options.Memo) << "the room reservation has options of its own";
    f.Options.Type = f.Options.Commentaire = true;
    f.Options.TexteCommentaire = "Salle B";
    // No change of kind follows, so the room reservation's options need this explicit write to
    // reach the stored parameters.
    f.EcrireOptionsEcran();
  }
  // The golden bytes of print numbers 3 and 1.
  const auto trois = listes::ChercherParametresImpression(3);
  ASSERT_TRUE(trois.has_value());
  // The options start at offset 1004: the kind comes first, the comment's length is at index 5 and
  // its text starts at index 6. "Salle B" has 7 characters, so 6 + 7 = 13 bytes are compared.
  const std::vector<uint8_t> attendu{0x02, 0x00, 0x00, 0x01, 0x01, 0x07, 'S', 'a', 'l', 'l', 'e', ' ', 'B'};
  EXPECT_EQ(std::vector<uint8_t>(trois->begin() + 1004, trois->begin() + 1004 + 13), attendu);
  const auto un = listes::ChercherParametresImpression(1);
  ASSERT_TRUE(un.has_value());
  // Print number 1 belongs to kind 0, yet its first byte holds 2: that byte records the kind last
  // used, and the next sheet reopens on it.
  EXPECT_EQ((*un)[1004], 2) << "the last kind";
  EXPECT_EQ((*un)[1006], 1) << "the absence's memo option stays";
  // Creer alone restores the kind and its options; this sheet is never shown.
  TFicheImpEtatsParticuliers f;
  ASSERT_TRUE(f.Creer());
  EXPECT_EQ(f.Options.Genre, 2);
  EXPECT_TRUE(f.Options.Type);
  EXPECT_EQ(f.Options.TexteCommentaire, "Salle B");
  EXPECT_STREQ(f.CleTitrePage(), "EcrImpEtatsParticuliersRESERVATION");

  // A kind outside 0..4 and a length byte above 250 read back checked.
  uint8_t zone[1000] = {};
  // Kind 7 falls back to 0. The length byte claims 255 and 255 characters really are present, so
  // the 250 expected below comes from the limit and not from a shorter text.
  zone[0] = 7;
  zone[5] = 255;
  std::memset(zone + 6, 'x', 255);
  const OptionsEtatParticulier lu = LireOctetsEtatParticulier(zone);
  EXPECT_EQ(lu.Genre, 0);
  EXPECT_EQ(lu.TexteCommentaire.size(), 250u);
  // Twelve typed lines: the stored comment keeps 250 characters, line breaks included.
  const std::vector<std::string> douze(12, std::string(30, 'a'));
  // Twelve lines of 30 characters make 360, and the 11 breaks of two characters add 22: 382 in
  // all, cut to 250.
  EXPECT_EQ(CommentaireDesLignes(douze).size(), 250u);
  EXPECT_EQ(CommentaireDesLignes({"un", "deux"}), "un\r\ndeux");
}

TEST_F(EtatsParticuliers, APeriodChangeHidesTeachersWithoutCourseAndItsLostWeeksStayLost) {
  const uint32_t prof = Ressource(kGenreEnseignant, "Martin", 560);
  const uint32_t autre = Ressource(kGenreEnseignant, "Bernard", 576);
  CoursPlace(100, "[1..4]", {prof}, 16);
  CoursPlace(101, "[6..8]", {autre}, 400);
  TFicheImpEtatsParticuliers f;
  ASSERT_TRUE(f.Creer());
  TListeProfAbsent& l = *f.ListeProf();
  // The sheet is not shown in this test, so the list is given its period directly before its
  // teachers are counted.
  l.ActualiserPeriode(f.Periode);
  ASSERT_EQ(l.NombrePresents(), 2);
  // Martin's only course is on weeks 1 to 4, outside the new period, so he leaves the list;
  // Bernard's, on weeks 6 to 8, keeps him in it.
  f.ChangerPeriode(TMethodesDomaine::DepuisTexte("[5..20]"));
  EXPECT_EQ(l.NombrePresents(), 1);
  l.Positionner(0);
  EXPECT_EQ(l.NomEnseignant().substr(0, 7), "Bernard");
  f.ChangerPeriode(TMethodesDomaine::DepuisTexte("[1..20]"));
  EXPECT_EQ(l.NombrePresents(), 2);
  // Each period change narrows the absence already held, and widening the period does not extend
  // it again: [1..20] cut by [5..20] stays [5..20]. This holds for Martin too, although he was
  // hidden in between.
  for (int r = 0; r < 2; ++r) {
    l.Positionner(r);
    EXPECT_EQ(l.Absence(), TMethodesDomaine::DepuisTexte("[5..20]")) << l.NomEnseignant() << ": weeks 1 to 4 stay out";
  }
}

TEST_F(EtatsParticuliers, RowsFollowTheLayoutsAndThePagingRules) {
  const uint32_t p1 = Ressource(kGenreEnseignant, "Arnaud", 560);
  const uint32_t p2 = Ressource(kGenreEnseignant, "Bernard", 576);
  const uint32_t p3 = Ressource(kGenreEnseignant, "Claude", 592);
  const uint32_t salle = Ressource(kGenreSalle, "S1", 2000);
  // One layout rule per entry: preparer creates the courses, options adjusts an open sheet, n is
  // the number of rows per page and verifier reads the filled rows. A null options leaves the
  // sheet as it opened.
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    std::function<void(TFicheImpEtatsParticuliers&)> options;
    uint32_t n;
    std::function<void(const TFicheImpEtatsParticuliers&, const std::vector<TypeLigneEtatParticulier>&)> verifier;
  };
  const std::vector<Cas> cas{
      {"table with a 3-line comment: every page ends with a blank row and the comment",
       [&] {
         for (int i = 0; i < 4; ++i) CoursPlace(100 + i, "[1..2]", {p1, salle}, 16 + 64 * i);
       },
       [](TFicheImpEtatsParticuliers& f) {
         f.Options.Genre = 2;
         f.Options.Commentaire = true;
         f.Options.TexteCommentaire = "un\r\ndeux\r\ntrois";
       },
       8,
       [](const TFicheImpEtatsParticuliers&, const std::vector<TypeLigneEtatParticulier>& l) {
         // The checks below count back from each page end, which only works if every page is full.
         ASSERT_EQ(l.size() % 8, 0u);
         ASSERT_GE(l.size(), 16u);
         for (std::size_t page = 0; page < l.size() / 8; ++page) {
           // With 8 rows and a 3-line comment, the first page ends at fin = 8: rows 5 to 7 hold
           // the comment, row 4 is blank and row 3 is the last one above it, carrying the frame
           // mark. That leaves four rows per page for the table.
           const std::size_t fin = page * 8 + 8;
           EXPECT_EQ(l[fin - 4].Genre, kLigneEtatVide) << page;
           EXPECT_EQ(l[fin - 3].Genre, kLigneEtatCommentaire) << page;
           EXPECT_EQ(LireChamp(l[fin - 1].Valeur), "trois") << page;
           EXPECT_EQ(l[fin - 5].Cadre, 1) << page << ": the frame mark above the comment";
         }
       }},
      {"type on, memo off: 7 columns, the type last",
       [&] { CoursPlace(100, "[1..2]", {p1}, 16); }, [](TFicheImpEtatsParticuliers& f) {
         f.Options.Genre = 1;
         f.Options.Type = true;
       },
       40,
       [](const TFicheImpEtatsParticuliers& f, const std::vector<TypeLigneEtatParticulier>&) {
         // Of the values 0 to 7 only 6 is left out, with the memo off, and 7 comes last. The order
         // matters as much as the content.
         EXPECT_EQ(f.ColonneElement(), (std::vector<int>{1, 2, 0, 3, 4, 5, 7}));
       }},
      {"a 3-line item that would reach a page end moves to the next page",
       [&] { CoursPlace(100, "[1..2]", {p1, p2, p3}, 16); }, [](TFicheImpEtatsParticuliers& f) {
         f.Options.Genre = 1;
         f.Options.UnCoursParPage = true;
       },
       6,
       [](const TFicheImpEtatsParticuliers&, const std::vector<TypeLigneEtatParticulier>& l) {
         ASSERT_GE(l.size(), 9u);
         EXPECT_EQ(LireChamp(l[0].Libelle), Traduire("SupConstDiplome7") + " :");
         // Pages have 6 rows, so rows 4 and 5 are the end of the first one, left blank because the
         // three teachers would not fit there. The item starts whole on row 6, with its label, and
         // the third teacher is on row 6 + 2 = 8.
         EXPECT_EQ(l[4].Genre, kLigneEtatVide);
         EXPECT_EQ(l[5].Genre, kLigneEtatVide);
         EXPECT_EQ(LireChamp(l[6].Libelle), Traduire("SupConstEnseignant10") + " :");
         EXPECT_EQ(LireChamp(l[8].Valeur).find("Claude") != std::string::npos, true);
       }},
      {"3 teachers over weeks 3-5 and 8: two runs of 3 rows, the period on each run's first",
       [&] { CoursPlace(100, "[3..5,8]", {p1, p2, p3, salle}, 16); }, [](TFicheImpEtatsParticuliers& f) { f.Options.Genre = 2; },
       40,
       [](const TFicheImpEtatsParticuliers&, const std::vector<TypeLigneEtatParticulier>& l) {
         ASSERT_GE(l.size(), 8u);
         // Weeks 3 to 5 fill rows 0 to 2, row 3 separates, and week 8 starts at row 4. Column 3
         // holds the period, written on a run's first row only, so it is empty on row 1 and
         // differs between rows 0 and 4.
         EXPECT_FALSE(LireChamp(l[0].Colonnes[3]).empty());
         EXPECT_TRUE(LireChamp(l[1].Colonnes[3]).empty());
         EXPECT_EQ(l[3].Genre, kLigneEtatVide);
         EXPECT_FALSE(LireChamp(l[4].Colonnes[3]).empty());
         EXPECT_NE(LireChamp(l[0].Colonnes[3]), LireChamp(l[4].Colonnes[3]));
         EXPECT_EQ(l.size() % 40, 0u) << "the last page filled";
       }},
      {"absence table: a teacher continued on a new page shows (suite)",
       [&] {
         for (int i = 0; i < 3; ++i) CoursPlace(100 + i, "[1..2]", {p1, salle, salle, salle}, 16 + 64 * i);
       },
       nullptr, 6,
       [](const TFicheImpEtatsParticuliers&, const std::vector<TypeLigneEtatParticulier>& l) {
         ASSERT_GE(l.size(), 7u);
         EXPECT_EQ(LireChamp(l[0].Colonnes[0]).find("Arnaud") != std::string::npos, true);
         // Row 6 is the first of the second page when a page has 6 rows. The teacher's column is
         // written again there, with the continuation mark.
         EXPECT_NE(LireChamp(l[6].Colonnes[0]).find(Traduire("SupConstSuiteEntreParentheses")), std::string::npos);
       }},
      {"an unplaced course is never printed",
       [&] {
         // Built without CoursPlace, which would place it. It is still added to the selection, so
         // what excludes it is its state and not its absence from the list.
         const uint32_t c = Cours(100, kGenreCoursSimple, kEtatAPlacer);
         choisis.push_back(c);
       },
       [](TFicheImpEtatsParticuliers& f) { f.Options.Genre = 1; }, 40,
       [](const TFicheImpEtatsParticuliers& f, const std::vector<TypeLigneEtatParticulier>& l) {
         EXPECT_TRUE(f.ListerCoursEtats().empty());
         EXPECT_TRUE(l.empty()) << "no data row, no closing page";
       }},
      {"absence with no teacher ticked: no row",
       [&] { CoursPlace(100, "[1..2]", {p1}, 16); },
       [](TFicheImpEtatsParticuliers& f) {
         // The only teacher is unticked. FixerCoche acts on the row chosen by Positionner, so the
         // list must already be filled when the options run.
         f.ListeProf()->Positionner(0);
         f.ListeProf()->FixerCoche(false);
       },
       40, [](const TFicheImpEtatsParticuliers&, const std::vector<TypeLigneEtatParticulier>& l) { EXPECT_TRUE(l.empty()); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Deleting removes the current row, so each turn asks for the first row again until none is
    // left. Courses and their relations are both emptied, or one case's rows would show up in the
    // next; the teachers and the room are shared by all cases.
    for (bool ok = XiPremier(TableCours, 0); ok; ok = XiPremier(TableCours, 0)) XiSupprimer(TableCours);
    for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiPremier(TableRelationsCours, 0)) XiSupprimer(TableRelationsCours);
    choisis.clear();
    c.preparer();
    TFicheImpEtatsParticuliers f;
    ASSERT_TRUE(f.Creer());
    f.Montrer();
    f.ListeProf()->ActualiserPeriode(f.Periode);
    // Options are applied after the sheet is shown and its list filled, because one case unticks a
    // teacher. They must precede Remplir, which builds the rows from them.
    if (c.options) c.options(f);
    c.verifier(f, Remplir(f, c.n));
  }
}

TEST_F(EtatsParticuliers, ACommentLeavingNoDataRowIsRefusedBeforeTheFill) {
  TFicheImpEtatsParticuliers f;
  ASSERT_TRUE(f.Creer());
  f.Options.Commentaire = true;
  f.Options.TexteCommentaire = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10";
  // The comment takes 10 rows plus a blank one, 11 in all. On 11 rows nothing is left for data, so
  // it is refused; on 12 one data row remains.
  EXPECT_TRUE(f.EspaceInsuffisant(11)) << "10 lines and its blank row on 11 rows";
  EXPECT_FALSE(f.EspaceInsuffisant(12));
  f.Options.UnCoursParPage = true;
  EXPECT_FALSE(f.EspaceInsuffisant(11)) << "the comment is an item there";
  // On 12 rows the fill ends: one data row, its blank and the comment per page.
  const uint32_t prof = Ressource(kGenreEnseignant, "Martin", 560);
  CoursPlace(100, "[1..2]", {prof}, 16);
  TFicheImpEtatsParticuliers g;
  ASSERT_TRUE(g.Creer());
  g.ListeProf()->ActualiserPeriode(g.Periode);
  g.Options.Genre = 1;
  g.Options.Commentaire = true;
  g.Options.TexteCommentaire = f.Options.TexteCommentaire;
  const auto l = Remplir(g, 12);
  // One page exactly: the data on row 0, the blank on row 1 and the comment on rows 2 to 11. Row 0
  // is therefore also the row just above the comment, which carries the frame mark.
  EXPECT_EQ(l.size(), 12u);
  EXPECT_EQ(l[0].Cadre, 1);
}

TEST_F(EtatsParticuliers, ThePdfHoldsTheTableAndTheCommentAtThePageFoot) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  const uint32_t prof = Ressource(kGenreEnseignant, "Martin", 560);
  const uint32_t salle = Ressource(kGenreSalle, "S1", 2000);
  CoursPlace(100, "[1..2]", {prof, salle}, 16);
  TFicheImpEtatsParticuliers f;
  ASSERT_TRUE(f.Creer());
  f.Montrer();
  // The kind is changed before the comment is set, because each kind brings its own options and
  // the change would replace what was typed before it.
  f.ChangerGenre(2);
  f.Options.Commentaire = true;
  f.Options.TexteCommentaire = "Fermeture\r\nexceptionnelle";
  // The list of fake documents may already hold earlier prints, so the test compares with the
  // count before the click and then reads the last entry.
  const std::size_t avant = platform::DocumentsFactices().size();
  EXPECT_TRUE(f.ClickButton(2));
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  const std::string pdf = platform::DocumentsFactices().back().Pdf;
  const std::string html = SortieCommande("pdftotext -bbox '" + pdf + "' -");
  // With -bbox, pdftotext gives one element per word with its position. Group 1 is the top of the
  // word and group 2 its text; y grows downwards, so a larger value is lower on the page.
  const std::regex mot("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
  // -1 means the word was not found, which the two ASSERT_GT checks turn into a failure before the
  // positions are used.
  double ySalle = -1, yFermeture = -1;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), mot); it != std::sregex_iterator(); ++it) {
    if ((*it)[2] == "S1") ySalle = std::stod((*it)[1]);
    if ((*it)[2] == "Fermeture") yFermeture = std::stod((*it)[1]);
  }
  ASSERT_GT(ySalle, 0) << "the room of the course";
  ASSERT_GT(yFermeture, 0) << "the comment";
  EXPECT_GT(yFermeture, 600) << "at the foot of the page";
  // Each word has its own element, so a title of several words could not be found in one piece;
  // its first five characters are enough. The text is converted because pdftotext writes UTF-8.
  EXPECT_NE(html.find(platform::Cp1252VersUtf8(Traduire("EcrImpEtatsParticuliersRESERVATION")).substr(0, 5)), std::string::npos);

  // Absence with no teacher ticked: the report's no-data message, the screen stays open.
  TFicheImpEtatsParticuliers g;
  ASSERT_TRUE(g.Creer());
  g.Montrer();
  // The kind is set explicitly because a new sheet reopens on the last one used, and the print
  // above used kind 2.
  g.ChangerGenre(0);
  g.ListeProf()->ActualiserPeriode(g.Periode);
  g.ListeProf()->Positionner(0);
  g.ListeProf()->FixerCoche(false);
  // Cleared so that the comparison below sees only what this click reports: exactly one message.
  messages.clear();
  EXPECT_FALSE(g.ClickButton(2));
  EXPECT_EQ(messages, std::vector<std::string>{Traduire("VclQrReportAucuneDonneeAImprimer")});
}

TEST_F(EtatsParticuliers, TheScreenOpensFromFichierWithItsAbsentTeachers) {
  const uint32_t prof = Ressource(kGenreEnseignant, "Martin", 560);
  const uint32_t autre = Ressource(kGenreEnseignant, "Bernard", 576);
  CoursPlace(100, "[1..4]", {prof, autre}, 16);
  const TDateTime premiereDate = ParametresDeLaBase().PremiereDate();
  // A known first day makes the period editor's date predictable. The value is global to the base
  // parameters, so the previous one is kept and put back at the end.
  ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2025, 9, 1));
  ASSERT_TRUE(CreerCalendriersParDefaut());
  // A second calendar, so the editor's list must show more than the default and its count can be
  // checked against at least 2.
  ASSERT_TRUE(CreerCalendrier("Second", 0));
  bool vu = false;
  // The command opens a modal window and does not return until it closes. The checks are queued
  // beforehand with a zero timer, so they run inside that window's own event loop.
  QTimer::singleShot(0, [&vu] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr) << "the notices screen is shown";
    vu = true;
    EXPECT_EQ(fenetre->windowTitle().toStdString(), platform::Cp1252VersUtf8(Traduire("EcrImpEtatsParticuliersTitreFenetre")));
    listes::TQRVCLImprimante& panneau = *fenetre->QRVCLImprimante1;
    Capturer(*fenetre, "etats_particuliers_mise_en_page");
    // Every tab is shown once and its events processed, so each page is really built and painted
    // before the content tab is examined.
    for (int i = 0; i < panneau.Onglets->count(); ++i) {
      panneau.Onglets->setCurrentIndex(i);
      QApplication::processEvents();
    }
    // The content tab with the absent teachers.
    TFicheImpEtatsParticuliers* ouverte = FicheEtatsParticuliersOuverte;
    ASSERT_NE(ouverte, nullptr);
    // The period editor: the year's first day, one list item a calendar, weeks counted as the user wants.
    ASSERT_NE(ouverte->DomaineImp, nullptr);
    EXPECT_EQ(ouverte->DomaineImp->PremierJour(), platform::DateCourte(platform::EncoderDate(2025, 9, 1)));
    EXPECT_EQ(ouverte->DomaineImp->NombreCalendriers(), NombreCalendriers());
    EXPECT_GE(ouverte->DomaineImp->NombreCalendriers(), 2);
    EXPECT_EQ(ouverte->DomaineImp->SemainesCalendaires(), SemainesCalendairesUtilisateur());
    // The content tab is found by looking for the page that contains the absence group box, so its
    // position among the tabs may change without breaking the test.
    int contenu = -1;
    for (int i = 0; i < panneau.Onglets->count(); ++i)
      if (panneau.Onglets->widget(i)->isAncestorOf(ouverte->GroupBoxDefinitionAbsence)) contenu = i;
    ASSERT_GE(contenu, 0);
    EXPECT_EQ(panneau.Onglets->tabText(contenu).toStdString(), platform::Cp1252VersUtf8(Traduire("SupConstContenu1")));
    panneau.Onglets->setCurrentIndex(contenu);
    QApplication::processEvents();
    Capturer(*fenetre, "etats_particuliers_absents");
    // The list's widget is recognised by its minimum width of 620 alone. Changing that width, or
    // giving it to another widget of the window, would make the clicks below miss their target.
    QWidget* liste = nullptr;
    for (QWidget* w : fenetre->findChildren<QWidget*>())
      if (w->minimumWidth() == 620) liste = w;
    ASSERT_NE(liste, nullptr);
    TFicheImpEtatsParticuliers* fiche = FicheEtatsParticuliersOuverte;
    ASSERT_NE(fiche, nullptr);
    ASSERT_EQ(fiche->ListeProf()->NombrePresents(), 2);
    // Counts the ticked teachers by moving the list's current row, which is left on the second
    // teacher afterwards.
    const auto coches = [fiche] {
      int n = 0;
      for (int r = 0; r < 2; ++r) {
        fiche->ListeProf()->Positionner(r);
        n += fiche->ListeProf()->EstCoche() ? 1 : 0;
      }
      return n;
    };
    EXPECT_EQ(coches(), 2) << "every teacher ticked at the opening";
    // A click in the title rows or on the weeks toggles nothing; one on the name does.
    QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(60, 5));
    QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(300, 40));
    EXPECT_EQ(coches(), 2);
    QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(coches(), 1);
    Capturer(*fenetre, "etats_particuliers_absents_decoche");
    // Closing the window ends its event loop and lets the command below return; without this click
    // the test would wait forever.
    panneau.Fermer->click();
  });
  commandes::CmdImprimerSpClick();
  ParametresDeLaBase().SetPremiereDate(premiereDate);
  // Proves that the queued checks reached the window. If it had never opened, none of them would
  // have run.
  EXPECT_TRUE(vu);
}

}  // namespace
}  // namespace velcor::rapports
