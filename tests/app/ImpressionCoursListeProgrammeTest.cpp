// The course list print in the program as main wires it: its option bytes, the blocks of a course
// (teachers, groups, rooms with their counts, sessions), the page rules (a block kept on one page,
// a long one split with its main row repeated), split courses and their fractions, the state
// choice, the course list's order after a print, the fake printer's PDF read back by poppler (a
// cell's text shortened only when wider than its column, on both printers), and the window reached
// through the print command of the courses page in list mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "commands/CommandesFichier.h"
#include "controls/OrzSortedStringList.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Cp1252.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/courses/EcrImpCoursListe.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/FicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/lists/QRVCLListeParametrable.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/resources/TrisListes.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/MotsPdf.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::impcours {
namespace {

using test::OutilPresent;
using test::SortieCommande;

using listes::LireChamp;
using test::Mot;
using test::MotsPdf;
using test::ChercherMot;

// Counts the words equal to the whole text, so "Arnaud" does not match "Arnaud." or a longer name.
// Tests use it where ChercherMot is too weak, to show that a name is printed once and not
// repeated.
int Compter(const std::vector<Mot>& mots, const std::string& texte) {
  return static_cast<int>(std::count_if(mots.begin(), mots.end(), [&](const Mot& m) { return m.texte == texte; }));
}

// Fixture for the course list print. The print reads program-wide state (the weeks considered, the
// access mode, the column catalogue, the shared options, the printer driver), so SetUp keeps or
// replaces that state and TearDown puts it back. Helpers make courses, choose the printed columns,
// and run either a fill alone or a full print to PDF.
class ImpressionCoursListe : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // Kept before being replaced by the whole range: several tests narrow SemainesConsiderees, and
    // TearDown restores this copy whatever they left.
    considerees_ = SemainesConsiderees;
    SemainesConsiderees = TMethodesDomaine::DepuisTexte("[1..52]");
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    // The walk below moves the catalogue's current record, so the position is saved here and
    // restored after the loop.
    colonnes::SauverPositionColonnes();
    // Copies the flags and position of each catalogue row of the print kind. This has to happen
    // before the Imprimer call below, which overwrites both fields; a copy taken later would hold
    // the test's own choice.
    for (bool ok = XiPremier(TableCatalogueColonnes, 0); ok; ok = XiSuivant(TableCatalogueColonnes, 0))
      if (TableCatalogueColonnes->Genre == kGenreListeCoursImprimee)
        gardees_.push_back({XiNumeroCourant(TableCatalogueColonnes), TableCatalogueColonnes->Drapeaux,
                            TableCatalogueColonnes->Position});
    colonnes::RestaurerPositionColonnes();
    Imprimer({"ColCoursDuree", "ColCoursMatiere", "ColCoursProf", "ColCoursClasse", "ColCoursSalle", "ColCoursPeriode"});
    matiere_ = Matiere();
  }
  void TearDown() override {
    // Rows are found again by record number and not by position, since position is one of the two
    // fields the tests change. A row that can't be reached is skipped.
    for (const Gardee& g : gardees_)
      if (XiAllerA(TableCatalogueColonnes, g.numero)) {
        TableCatalogueColonnes->Drapeaux = g.drapeaux;
        TableCatalogueColonnes->Position = g.position;
        colonnes::EcrireColonneCourante();
      }
    listes::LibererTableParametresImpression();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    reseau::ModeAccesCourant = mode_;
    SemainesConsiderees = considerees_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    ecrans::DonneeCours.ModeCourant = 0;
    // The shared options outlive the form that changed them. Without this reset a test that prints
    // by session, or with all six states, would set the starting point of the next one.
    OptionsCoursListe = OptionsCoursListeParDefaut();
    BaseProgramme::TearDown();
  }
  // Exactly these columns of the print kind are printed, in this order.
  static void Imprimer(const std::vector<std::string>& ids) {
    // First hides all the static columns of the print kind, so that what an earlier call displayed
    // can't remain beside the new choice.
    for (const colonnes::LigneColonneStatique& l : colonnes::ColonnesStatiquesDuGenre(kGenreListeCoursImprimee))
      colonnes::ModifierDrapeauxColonne(kGenreListeCoursImprimee, l.Identifiant, false, colonnes::DrapeauColonneAffichee);
    uint32_t position = 1;
    for (const std::string& id : ids) {
      // A successful search leaves the column found as the catalogue's current record, and the
      // next lines edit that record. On an unknown identifier the assertion leaves this helper
      // only; the calling test goes on with a recorded failure.
      ASSERT_TRUE(colonnes::ChercherColonne(kGenreListeCoursImprimee, id)) << id;
      TableCatalogueColonnes->Drapeaux |= colonnes::DrapeauColonneAffichee | colonnes::DrapeauColonneAffichable;
      // Positions count from 1 in the order of the list: with {"ColCoursDuree", "ColCoursMatiere"}
      // the duration gets 1 and the subject 2.
      TableCatalogueColonnes->Position = position++;
      colonnes::EcrireColonneCourante();
    }
  }
  // Creates a course with the fixture's subject and the given weeks, and returns its record
  // number. It links no resource: the tests do that with LierCours, whose weeks are given
  // separately and may be narrower than the course's.
  uint32_t CoursDe(int32_t ident, uint8_t genre, uint8_t etat, const char* semaines = "[1..4]") {
    const uint32_t c = Cours(ident, genre, etat);
    XiAllerA(TableCours, c);
    TableCours->Matiere = matiere_;
    TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte(semaines);
    // Placed weeks follow the course's weeks only when the course already has some. A course still
    // to be placed keeps its empty set, so it does not turn into a placed one here.
    if (TableCours->SemainesPlacees != kDomaineVide) TableCours->SemainesPlacees = TableCours->DomaineSemaines;
    // The week count is stored beside the set and must agree with it: "[1..4]" gives 4, "[40..41]"
    // gives 2.
    TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(TableCours->DomaineSemaines));
    XiModifier(TableCours);
    return c;
  }
  // A fill of "all" on P rows a page, without a run: the rows it made.
  std::vector<TypeLigneImpCours> Remplir(TFicheImpCoursListe& f, uint32_t P) {
    f.Panneau().CliquerChoix(listes::kChoixTout);
    // The page height must be set before the fill, because the fill uses it to decide where blocks
    // break, where blank rows go and which main rows are repeated.
    f.NombreLignesParPage = P;
    f.RemplirLignesImpression();
    return f.LignesRemplies();
  }
  // Runs a complete print of all courses and returns the path of the PDF, or an empty string if
  // the fake printer holds no document. Options and check boxes have to be set on the form before
  // the call.
  std::string ImprimerPdf(TFicheImpCoursListe& f) {
    f.Montrer();
    f.Panneau().CliquerChoix(listes::kChoixTout);
    // The list of fake documents grows over the test, so a print is recognised by the count rising
    // by one, and its document is the last in the list.
    const std::size_t avant = platform::DocumentsFactices().size();
    EXPECT_TRUE(f.ClickButton(2));
    EXPECT_EQ(platform::DocumentsFactices().size(), avant + 1);
    return platform::DocumentsFactices().empty() ? std::string() : platform::DocumentsFactices().back().Pdf;
  }
  uint32_t matiere_ = 0;
  QTemporaryDir dossier_;

 private:
  // What a test may change in one catalogue row, with the record number needed to find the row
  // again.
  struct Gardee {
    uint32_t numero;
    uint8_t drapeaux;
    uint32_t position;
  };
  std::vector<Gardee> gardees_;
  TypeDomaineHebdomadaire considerees_{};
  uint8_t mode_ = 0;
};

TEST_F(ImpressionCoursListe, OptionBytesHaveTheirDefaultsAndAreStoredAtOnce) {
  uint8_t octets[kTailleOptionsCours] = {};
  EcrireOctetsOptionsCours(OptionsCoursListeParDefaut(), octets);
  // The expected bytes are written out by value, so a change in the order or the defaults of the
  // stored options fails here even if writing and reading still agree with each other.
  const std::vector<uint8_t> attendu{0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01};
  EXPECT_EQ(std::vector<uint8_t>(octets, octets + kTailleOptionsCours), attendu);
  // A contradictory input: the state set is empty and bytes 1 to 3 are all set. The reader has to
  // return a usable combination, with by session kept and by period dropped.
  const uint8_t vide[kTailleOptionsCours] = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0};
  const OptionsImpCoursListe lu = LireOctetsOptionsCours(vide);
  EXPECT_EQ(lu.Etats, kEtatsParDefaut) << "an empty state set reads as placed";
  EXPECT_TRUE(lu.ParSeance);
  EXPECT_FALSE(lu.ParPeriode) << "the two details exclude each other";
  EXPECT_FALSE(lu.SigneCapacite);
  {
    // The inner scope destroys this first form before the second is created, so what the second
    // shows comes from the stored settings and not from a form still open.
    TFicheImpCoursListe f;
    f.Montrer();
    EXPECT_EQ(f.Options, OptionsCoursListeParDefaut()) << "first use";
    EXPECT_EQ(f.TexteNombreEtats(), "3/6");
    // By period is ticked first so that the next call has something to untick; ticking by session
    // alone would not show that the two exclude each other.
    f.ChangerParPeriode(true);
    f.ChangerParSeance(true);
    EXPECT_FALSE(f.Options.ParPeriode) << "ticking by session unticks by period";
    // Read while the form is still open, which shows that the change itself stores the options,
    // without waiting for a print or for the window to close.
    const auto stocke = listes::ChercherParametresImpression(kNumeroImpressionCours);
    ASSERT_TRUE(stocke.has_value()) << "stored at once";
    EXPECT_EQ((*stocke)[1005], 1);
    EXPECT_EQ((*stocke)[1006], 0);
    // A mask with bit 3 alone. The second form must read it back as one state out of six, "1/6",
    // and as the list {3}.
    f.ChangerEtats(1u << 3);
  }
  TFicheImpCoursListe f;
  f.Montrer();
  EXPECT_TRUE(f.Options.ParSeance);
  EXPECT_EQ(f.Options.Etats, 1u << 3);
  EXPECT_EQ(f.TexteNombreEtats(), "1/6");
  EXPECT_EQ(f.EtatsChoisis(), std::vector<int32_t>{3});
}

TEST_F(ImpressionCoursListe, BlocksFollowTheCourseResourcesAndThePageRules) {
  const uint32_t p1 = Ressource(kGenreEnseignant, "Arnaud", 560);
  const uint32_t p2 = Ressource(kGenreEnseignant, "Bernard", 576);
  const uint32_t p3 = Ressource(kGenreEnseignant, "Claude", 592);
  const uint32_t classe = Ressource(kGenreClasse, "6A", 1120);
  const uint32_t salle = Ressource(kGenreSalle, "S1", 2000);
  const uint32_t salle2 = Ressource(kGenreSalle, "S2", 2016);
  const uint32_t p4 = Ressource(kGenreEnseignant, "Denis", 608);
  const uint32_t p5 = Ressource(kGenreEnseignant, "Emile", 624);
  // One scenario. On emptied course tables "preparer" creates the data, "options" (may be null)
  // adjusts the form already shown, the fill runs with P rows a page, and "verifier" checks the
  // rows. An ASSERT inside one of these functions leaves that function only.
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    std::function<void(TFicheImpCoursListe&)> options;
    uint32_t P;
    std::function<void(const std::vector<TypeLigneImpCours>&)> verifier;
  };
  const std::vector<Cas> cas{
      {"3 teachers, a group, a room twice: 3 lines, the room counted",
       [&] { LierCours(CoursDe(100, kGenreCoursSimple, kEtatPlace), {p1, p2, p3, classe, salle, salle}); }, nullptr, 40,
       [](const std::vector<TypeLigneImpCours>& l) {
         // The block is as tall as its longest column: three teachers against one group and one
         // room. The room linked twice takes one row with its count, not two rows.
         ASSERT_EQ(l.size(), 3u);
         EXPECT_EQ(l[0].Genre, kLignePrincipale);
         // The main row's Etendue is the number of rows its block covers on the page, itself
         // included; the following rows are of the kLigneSuite kind.
         EXPECT_EQ(l[0].Etendue, 3);
         EXPECT_EQ(l[0].Cotes, kCotesTous);
         EXPECT_EQ(l[1].Genre, kLigneSuite);
         EXPECT_EQ(LireChamp(l[0].Salle), "S1 (2)");
         EXPECT_EQ(LireChamp(l[1].Salle), "");
         EXPECT_EQ(LireChamp(l[2].Enseignant), "Claude");
         EXPECT_EQ(LireChamp(l[0].Groupe), "6A");
       }},
      {"a block of 5 lines with 3 rows left starts on the next page",
       [&] {
         // Five teachers against two rooms make a block of five rows, and there are two such
         // courses. The last argument starts the second call's links at 400, far from the first
         // call's 16.
         LierCours(CoursDe(100, kGenreCoursSimple, kEtatPlace), {p1, p2, p3, p4, p5, salle, salle2}, "[1..4]", 16);
         LierCours(CoursDe(101, kGenreCoursSimple, kEtatPlace), {p1, p2, p3, p4, p5, salle, salle2}, "[1..4]", 400);
       },
       nullptr, 8,
       [](const std::vector<TypeLigneImpCours>& l) {
         // 5 + 3 + 5 = 13. The first block takes rows 0 to 4 of a page of 8; three rows are left,
         // too few for the second block, so they become blanks 5 to 7 and the block starts at row
         // 8.
         ASSERT_EQ(l.size(), 13u);
         for (int i = 5; i < 8; ++i) EXPECT_EQ(l[i].Genre, kLigneBlanche) << i;
         // The page's closing line belongs to row 4, the last one with content, and not to the
         // blank row 7 at the foot of the page.
         EXPECT_EQ(l[4].FinDePage, 1) << "the previous block gets its bottom line";
         EXPECT_EQ(l[8].Genre, kLignePrincipale);
         EXPECT_EQ(l[8].Etendue, 5);
       }},
      {"12 sessions by session on pages of 8: the main row repeated at the top of page 2",
       [&] { LierCours(CoursDe(100, kGenreCoursSimple, kEtatPlace, "[1..12]"), {p1}, "[1..12]"); },
       [](TFicheImpCoursListe& f) { f.Options.ParSeance = true; }, 8,
       [](const std::vector<TypeLigneImpCours>& l) {
         // Twelve weeks give twelve rows, more than one page of 8 can hold, so the block is cut
         // instead of moved. Each part has its own main row: rows 0 to 7 with a span of 8, rows 8
         // to 11 with a span of 4.
         ASSERT_EQ(l.size(), 12u);
         EXPECT_EQ(l[0].Genre, kLignePrincipale);
         EXPECT_EQ(l[0].Etendue, 8);
         EXPECT_EQ(l[7].FinDePage, 1);
         EXPECT_EQ(l[8].Genre, kLignePrincipale);
         EXPECT_EQ(l[8].Etendue, 4);
         EXPECT_NE(LireChamp(l[1].Periode), LireChamp(l[2].Periode)) << "one session a line";
         EXPECT_FALSE(LireChamp(l[1].Periode).empty());
       }},
      {"a split course: its whole course in italics, then its fractions; a fraction outside the weeks in gray",
       [&] {
         // The fractions are created apart and joined to the whole course further down. The second
         // one lies in weeks 40 and 41, beyond the print weeks 1 to 30 set at the end of this
         // step.
         const uint32_t entier = CoursDe(300, kGenreCoursEntier, kEtatAPlacer);
         const uint32_t f1 = CoursDe(301, kGenreFraction, kEtatPlace);
         const uint32_t f2 = CoursDe(302, kGenreFraction, kEtatPlace, "[40..41]");
         // XiAllerA makes this course the current record, the assignment changes that record and
         // XiModifier writes it back. The write has to come before the move to another course.
         XiAllerA(TableCours, f2);
         TableCours->Duree = 2;
         XiModifier(TableCours);
         // The fractions' durations differ.
         XiAllerA(TableCours, entier);
         // The difference mark is set on the whole course by hand. It is what leaves the whole
         // course's duration cell empty, while each fraction shows its own duration.
         TableCours->DifferencesFractions = 0x04;
         XiModifier(TableCours);
         ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
         ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
         // Narrowed here, inside the case, because the loop puts the weeks back to 1 to 52 before
         // each preparation.
         SemainesConsiderees = TMethodesDomaine::DepuisTexte("[1..30]");
       },
       [](TFicheImpCoursListe& f) { f.Options.Etats = 0x3F; }, 40,
       [](const std::vector<TypeLigneImpCours>& l) {
         ASSERT_EQ(l.size(), 3u);
         EXPECT_EQ(l[0].MarqueFraction, kCoursEntierFractionne);
         // Bit 2 of the column's style is italic. The test masks it, so other style bits may be
         // set without failing the check.
         EXPECT_EQ(l[0].StyleColonne[12] & 2, 2) << "italic";
         EXPECT_EQ(LireChamp(l[0].Duree), "") << "the fractions' durations differ";
         EXPECT_FALSE(LireChamp(l[1].Duree).empty());
         EXPECT_EQ(l[1].MarqueFraction, kFractionCours);
         EXPECT_EQ(l[2].MarqueFraction, kDerniereFraction);
         EXPECT_EQ(l[2].CouleurTexteColonne[12], 0x808080) << "outside the print weeks";
         EXPECT_NE(l[1].CouleurTexteColonne[12], 0x808080);
       }},
      {"by period: the placed weeks of a link after the print weeks become a period, those before do not",
       [&] {
         // The first teacher holds weeks 1 to 12 and the second 1 to 4, while the print weeks are
         // 3 to 6. Cuts fall after week 4, where the second teacher stops, and after week 6, where
         // the print weeks end. Weeks 1 and 2 are dropped, weeks 7 to 12 stay.
         const uint32_t c = CoursDe(100, kGenreCoursSimple, kEtatPlace, "[1..12]");
         LierCours(c, {p1}, "[1..12]");
         LierCours(c, {p2}, "[1..4]", 400);
         SemainesConsiderees = TMethodesDomaine::DepuisTexte("[3..6]");
       },
       [](TFicheImpCoursListe& f) { f.Options.ParPeriode = true; }, 40,
       [](const std::vector<TypeLigneImpCours>& l) {
         ASSERT_EQ(l.size(), 4u) << "periods 3-4 (two teachers), 5-6 and 7-12";
         // The three periods share one frame: the first has the top side, the middle one the
         // vertical sides alone, the last the bottom. The first period takes two rows for its two
         // teachers, which gives 2 + 1 + 1 = 4.
         EXPECT_EQ(l[0].Cotes, kCotesHautEtBords);
         EXPECT_EQ(l[0].Etendue, 2);
         EXPECT_EQ(LireChamp(l[1].Enseignant), "Bernard");
         EXPECT_EQ(l[2].Cotes, kCotesBords);
         EXPECT_EQ(l[3].Cotes, kCotesBasEtBords);
         EXPECT_EQ(l[3].Genre, kLignePrincipale);
         EXPECT_EQ(LireChamp(l[3].Enseignant), "Arnaud");
         EXPECT_NE(LireChamp(l[2].Periode), LireChamp(l[3].Periode));
       }},
      {"only the not-placed state: no placed course",
       [&] {
         CoursDe(100, kGenreCoursSimple, kEtatPlace);
         CoursDe(101, kGenreCoursSimple, kEtatAPlacer);
       },
       [](TFicheImpCoursListe& f) { f.Options.Etats = 1u << kEtatAPlacer; }, 40,
       [](const std::vector<TypeLigneImpCours>& l) {
         ASSERT_EQ(l.size(), 1u);
         EXPECT_EQ(l[0].Etat, kEtatAPlacer);
       }},
      {"a fraction's state brings its whole course",
       [&] {
         // Three different states are used, and the mask below holds just the first fraction's.
         // The whole course must come although its own state is not chosen, and the second
         // fraction must stay out, hence two rows.
         const uint32_t entier = CoursDe(300, kGenreCoursEntier, kEtatAPlacer);
         const uint32_t f1 = CoursDe(301, kGenreFraction, kEtatVerrouille);
         const uint32_t f2 = CoursDe(302, kGenreFraction, kEtatPlace);
         ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
         ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
       },
       [](TFicheImpCoursListe& f) { f.Options.Etats = 1u << kEtatVerrouille; }, 40,
       [](const std::vector<TypeLigneImpCours>& l) {
         ASSERT_EQ(l.size(), 2u);
         EXPECT_EQ(l[0].MarqueFraction, kCoursEntierFractionne);
         EXPECT_EQ(l[1].Etat, kEtatVerrouille);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Deletes the first record until none is left, restarting at the front each time because the
    // deletion takes away the record a walk would continue from. Links and fractions are emptied
    // as well, so that none from an earlier case can attach to the new courses.
    for (bool ok = XiPremier(TableCours, 0); ok; ok = XiPremier(TableCours, 0)) XiSupprimer(TableCours);
    for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiPremier(TableRelationsCours, 0)) XiSupprimer(TableRelationsCours);
    for (bool ok = XiPremier(TableFractionsCours, 0); ok; ok = XiPremier(TableFractionsCours, 0)) XiSupprimer(TableFractionsCours);
    // Two of the cases narrow the print weeks, so the full range is restored before each
    // preparation.
    SemainesConsiderees = TMethodesDomaine::DepuisTexte("[1..52]");
    c.preparer();
    TFicheImpCoursListe f;
    f.Montrer();
    if (c.options) c.options(f);
    c.verifier(Remplir(f, c.P));
  }
}

// Rows made when their page draws them print as rows made at the fill: the pages word by word with
// their places, without detail, by period and by session (blocks kept on a page and split over
// pages, periods cut by a teacher's weeks, a split course with a fraction outside the print weeks);
// each row made alone, in any order, is the fill's row; a row whose course is gone by then is blank.
TEST_F(ImpressionCoursListe, RowsMadeWhenDrawnPrintAsRowsMadeAtTheFill) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  Imprimer({"ColCoursDuree", "ColCoursMatiere", "ColCoursProf", "ColCoursClasse", "ColCoursSalle", "ColCoursPeriode",
            "ColCoursEtat", "ColCoursMobile"});
  const uint32_t p1 = Ressource(kGenreEnseignant, "Arnaud", 560);
  const uint32_t p2 = Ressource(kGenreEnseignant, "Bernard", 576);
  const uint32_t p3 = Ressource(kGenreEnseignant, "Claude", 592);
  const uint32_t classe = Ressource(kGenreClasse, "6A", 1120);
  const uint32_t salle = Ressource(kGenreSalle, "S1", 2000);
  int32_t ident = 16;
  // Links resources and moves the next start number on by 16 for each one, so successive calls
  // don't overlap: four resources starting at 16 leave the next call at 80.
  const auto lier = [&ident](uint32_t c, const std::vector<uint32_t>& r, const char* semaines) {
    LierCours(c, r, semaines, ident);
    ident += 16 * static_cast<int32_t>(r.size());
  };
  std::vector<uint32_t> cours;
  // Mixes the shapes a block can take. One course in four is not placed, one in three has a second
  // teacher on weeks 1 to 4, one in five a third on weeks 3 to 8. Course 0 has all three, so its
  // teachers change after weeks 2, 4 and 8 and it makes four periods.
  for (int i = 0; i < 24; ++i) {
    const uint32_t c = CoursDe(100 + i, kGenreCoursSimple, i % 4 == 3 ? kEtatAPlacer : kEtatPlace, "[1..12]");
    cours.push_back(c);
    lier(c, {p1, classe, salle, salle}, "[1..12]");
    if (i % 3 == 0) lier(c, {p2}, "[1..4]");
    if (i % 5 == 0) lier(c, {p3}, "[3..8]");
  }
  const uint32_t entier = CoursDe(300, kGenreCoursEntier, kEtatAPlacer);
  const uint32_t f1 = CoursDe(301, kGenreFraction, kEtatPlace);
  const uint32_t f2 = CoursDe(302, kGenreFraction, kEtatPlace, "[40..41]");
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
  lier(f1, {p2, salle}, "[1..4]");
  SemainesConsiderees = TMethodesDomaine::DepuisTexte("[1..30]");
  // Sets one of the three levels of detail (0 none, 1 by period, 2 by session) with all six
  // states, on the form and on the shared options, so that both agree. Both ways of making rows go
  // through it and so differ in nothing else.
  const auto options = [](TFicheImpCoursListe& f, int detail) {
    f.Options.ParPeriode = detail == 1;
    f.Options.ParSeance = detail == 2;
    f.Options.Etats = 0x3F;
    OptionsCoursListe = f.Options;
  };
  for (int detail : {0, 1, 2}) {
    SCOPED_TRACE(detail == 0 ? "no detail" : detail == 1 ? "by period" : "by session");
    std::vector<std::string> pages[2];
    int nombrePages = 0;
    // The flag is also the index into "pages": 0 holds the words of rows made at the fill, 1 those
    // of rows made when drawn.
    for (bool differees : {false, true}) {
      TFicheImpCoursListe f;
      f.LignesDifferees = differees;
      f.Montrer();
      options(f, detail);
      f.Panneau().CliquerChoix(listes::kChoixTout);
      const std::size_t avant = platform::DocumentsFactices().size();
      EXPECT_TRUE(f.ClickButton(2));
      ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
      const std::string pdf = platform::DocumentsFactices().back().Pdf;
      nombrePages = 0;
      // Reads pages until one has no words; the bound of 40 just keeps the loop finite. The page
      // count is reset for each print, so the check after the loop sees the second one's.
      for (int page = 1; page < 40; ++page) {
        const std::vector<std::string> mots = test::MotsSansHeure(pdf, page);
        if (mots.empty()) break;
        ++nombrePages;
        // A marker before each page's words makes a row that slipped to the next page show as a
        // difference, even when the sequence of words is the same.
        pages[differees].push_back("page " + std::to_string(page));
        pages[differees].insert(pages[differees].end(), mots.begin(), mots.end());
      }
    }
    EXPECT_EQ(pages[1], pages[0]);
    if (detail == 2) EXPECT_GE(nombrePages, 2) << "sessions over several pages";
    // Row by row, read backwards, on pages of 40.
    TFicheImpCoursListe plain;
    // This form gives the reference rows: they are all built by the fill and then copied out by
    // Remplir.
    plain.LignesDifferees = false;
    plain.Montrer();
    options(plain, detail);
    const std::vector<TypeLigneImpCours> attendues = Remplir(plain, 40);
    TFicheImpCoursListe f;
    f.Montrer();
    options(f, detail);
    f.Panneau().CliquerChoix(listes::kChoixTout);
    f.NombreLignesParPage = 40;
    // The same steps as Remplir, without asking for the filled rows at the end: here the number of
    // rows is compared first, then each row is requested by itself.
    f.RemplirLignesImpression();
    ASSERT_EQ(f.NombreLignesRun(), attendues.size());
    int blanches = 0;
    // Reading from the last row to the first shows that a row does not depend on the one read
    // before it. Rows are numbered from 1, so row n is compared with element n - 1, and the loop
    // ends when n reaches 0.
    for (uint32_t n = f.NombreLignesRun(); n >= 1; --n) {
      f.LireLigne(n);
      TypeLigneImpCours l = *f.LigneImprimee();
      EXPECT_EQ(l.Numero, n);
      // A row read alone carries its number, a row of the reference does not, so the field is
      // cleared on the copy before the comparison.
      l.Numero = 0;
      // Compares the raw bytes, which covers every field at once. It also takes in padding and the
      // unused end of text fields, so both ways of making a row must leave those bytes the same.
      EXPECT_EQ(std::memcmp(&l, &attendues[n - 1], sizeof l), 0) << "row " << n;
      // These are the blank rows that fill up pages. They are counted so that the check after the
      // deletion can tell them from rows blank because their course is gone.
      blanches += l.Genre == kLigneBlanche;
    }
    if (detail == 2) {
      // The first course gone after the fill: its rows print blank.
      ASSERT_TRUE(XiAllerA(TableCours, cours[0]));
      // The record is copied before the deletion, while it is still the current one, so that the
      // course can be inserted again afterwards.
      const TypeCours garde = *TableCours;
      ASSERT_TRUE(XiSupprimer(TableCours));
      int apres = 0;
      // The form is not filled again: it still has the row count and layout of the time when the
      // course existed, and the missing course is met as its rows are read.
      for (uint32_t n = 1; n <= f.NombreLignesRun(); ++n) {
        f.LireLigne(n);
        apres += f.LigneImprimee()->Genre == kLigneBlanche;
      }
      EXPECT_GT(apres, blanches);
      *TableCours = garde;
      ASSERT_TRUE(XiInserer(TableCours));
    }
  }
}

// A fill that ends by an error leaves the course list as it was: its order, its keys, its current
// criteria, both ways (the plain path sorts the courses back on its way out).
TEST_F(ImpressionCoursListe, AFillEndedByAnErrorLeavesTheListsOrderAndKeys) {
  const uint32_t p1 = Ressource(kGenreEnseignant, "Arnaud", 560);
  const uint32_t p2 = Ressource(kGenreEnseignant, "Bernard", 576);
  // Teachers alternate between courses, so that the print's order by teacher can differ from the
  // list's. Without such a difference, an order left unrestored could pass unnoticed.
  for (int i = 0; i < 6; ++i) LierCours(CoursDe(100 + i, kGenreCoursSimple, kEtatPlace), {i % 2 ? p1 : p2}, "[1..4]", 16 + 32 * i);
  // The list by subject then teacher; the print by day and hour then teacher.
  ecrans::FixerCritereTriEcran(ecrans::GenreTri::Cours, 12, 0);
  uint8_t tous = 3;
  ecrans::TrierCours(tous, 0, false, false, false);
  // Reads the list in its displayed order, with each course's number, sort keys and grouping
  // colour. Comparing two readings therefore detects changed keys even where the order happens to
  // be the same.
  const auto lire = [] {
    std::vector<std::vector<int32_t>> e;
    for (bool ok = XiPremier(TableCours, kIndexCoursListe); ok; ok = XiSuivant(TableCours, kIndexCoursListe))
      e.push_back({static_cast<int32_t>(XiNumeroCourant(TableCours)), TableCours->ClesTri[0], TableCours->ClesTri[1],
                   TableCours->ClesTri[3], TableCours->ClesTri[4], TableCours->CouleurRegroupement});
    return e;
  };
  const auto avant = lire();
  for (bool differees : {false, true}) {
    SCOPED_TRACE(differees ? "the print's way" : "the plain path");
    TFicheImpCoursListe f;
    f.LignesDifferees = differees;
    // The count reads the selection, the fill finds it gone.
    bool perdue = false;
    // Throws on demand: it answers normally with the first course of the list while the form is
    // shown and the choice is made, then fails once "perdue" is set, so that the error arises
    // inside the fill.
    f.Selection = [&perdue]() -> std::vector<uint32_t> {
      if (perdue) throw std::runtime_error("selection lost");
      return {XiNumeroAuRang(TableCours, 1, kIndexCoursListe)};
    };
    f.Montrer();
    f.Panneau().CliquerChoix(listes::kChoixSelection);
    // Checks that the selection is really the current choice. With another choice the fill might
    // not ask for the selection at all, and the expected error would not occur.
    ASSERT_EQ(f.ChoixCourant(), listes::kChoixSelection);
    perdue = true;
    EXPECT_THROW(f.RemplirLignesImpression(), std::runtime_error);
    EXPECT_EQ(lire(), avant);
    EXPECT_EQ(ecrans::CritereTriCourant(ecrans::GenreTri::Cours, 0), 12);
  }
}

TEST_F(ImpressionCoursListe, BlackAndWhiteWritesTheTranslatedStateNamesAndLetters) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  Imprimer({"ColCoursDuree", "ColCoursMatiere", "ColCoursProf", "ColCoursEtat", "ColCoursFractionnement"});
  CoursDe(100, kGenreCoursSimple, kEtatPlace);
  TFicheImpCoursListe f;
  f.Montrer();
  f.Panneau().Cocher(listes::kCaseNoirEtBlanc, true);
  const std::string pdf = ImprimerPdf(f);
  const std::vector<Mot> mots = MotsPdf(pdf, 1);
  // The label is held in code page 1252 and the words read from the PDF are UTF-8, so it is
  // converted first; an accented label would not match otherwise.
  EXPECT_NE(ChercherMot(mots, platform::Cp1252VersUtf8(LibelleEtatCours(kEtatPlace))), nullptr);
  EXPECT_NE(ChercherMot(mots, "F"), nullptr);
}

TEST_F(ImpressionCoursListe, ThePdfShowsTheBlocksAndTheSplitBandAndTheListKeepsItsOrder) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  const uint32_t p1 = Ressource(kGenreEnseignant, "Arnaud", 560);
  const uint32_t p2 = Ressource(kGenreEnseignant, "Bernard", 576);
  const uint32_t salle = Ressource(kGenreSalle, "S1", 2000);
  LierCours(CoursDe(100, kGenreCoursSimple, kEtatPlace), {p1, p2, salle, salle});
  const uint32_t entier = CoursDe(300, kGenreCoursEntier, kEtatAPlacer);
  const uint32_t f1 = CoursDe(301, kGenreFraction, kEtatPlace);
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
  // The list by subject then teacher; the print by day and hour then teacher.
  ecrans::FixerCritereTriEcran(ecrans::GenreTri::Cours, 12, 0);
  uint8_t tous = 3;
  ecrans::TrierCours(tous, 0, false, false, false);
  std::vector<uint32_t> ordre;
  // Three ranks for the three courses made above: the simple one, the whole course and its
  // fraction.
  for (int32_t r = 1; r <= 3; ++r) ordre.push_back(XiNumeroAuRang(TableCours, r, kIndexCoursListe));
  TFicheImpCoursListe f;
  const std::string pdf = ImprimerPdf(f);
  const std::vector<Mot> mots = MotsPdf(pdf, 1);
  EXPECT_EQ(Compter(mots, "Arnaud"), 1);
  EXPECT_EQ(Compter(mots, "Bernard"), 1);
  // The room's cell reads "S1 (2)", and pdftotext splits it at the space, so the count is looked
  // for as a word of its own.
  EXPECT_NE(ChercherMot(mots, "(2)"), nullptr);
  EXPECT_EQ(ecrans::CritereTriCourant(ecrans::GenreTri::Cours, 0), ecrans::CritereTriEcran(ecrans::GenreTri::Cours, 0))
      << "the list's sort is back";
  std::vector<uint32_t> apres;
  for (int32_t r = 1; r <= 3; ++r) apres.push_back(XiNumeroAuRang(TableCours, r, kIndexCoursListe));
  EXPECT_EQ(apres, ordre);
  // The whole course's duration cell shows the split band (83, 183, 232) around its text.
  const std::string racine = dossier_.path().toStdString() + "/sonde";
  // At 72 dots an inch one pixel is one PDF point. The file name read below ends in "-1" without a
  // leading zero, which holds while the document has fewer than ten pages.
  SortieCommande("pdftoppm -r 72 -png -f 1 -l 1 '" + pdf + "' '" + racine + "'");
  QImage image(QString::fromStdString(racine + "-1.png"));
  ASSERT_FALSE(image.isNull()) << "pdftoppm gave no image";
  bool bande = false;
  for (int y = 0; y < image.height() && !bande; ++y)
    for (int x = 0; x < image.width() / 4 && !bande; ++x) {
      // The search covers the left quarter of the page, since the duration is the first printed
      // column. A difference under 12 on each channel is accepted, which absorbs the smoothing at
      // the edges of text and lines.
      const QColor c = image.pixelColor(x, y);
      bande = std::abs(c.red() - 83) < 12 && std::abs(c.green() - 183) < 12 && std::abs(c.blue() - 232) < 12;
    }
  EXPECT_TRUE(bande) << "the split-course colour in the duration column";
}

TEST_F(ImpressionCoursListe, TheCourseListPrintsThroughThePrintCommandAndItsWindow) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  const uint32_t p1 = Ressource(kGenreEnseignant, "Arnaud", 560);
  LierCours(CoursDe(100, kGenreCoursSimple, kEtatPlace), {p1});
  // The teacher column is printed for a user who may see the teachers.
  ConnecterSuperviseur();
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  ecrans::DonneeCours.ModeCourant = ecrans::ModeCoursDeCode(shell::kCodeListe);
  EXPECT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the list mode has its print";
  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  // The print's two sort criteria are kept because the window below changes the first one, and
  // that change outlives the window.
  const uint8_t criteres[2] = {ecrans::CritereTriImpression(ecrans::GenreTri::Cours, 0),
                               ecrans::CritereTriImpression(ecrans::GenreTri::Cours, 1)};
  // Queued before the command is called, because the command stays in the window's modal loop
  // until the window closes; the timer fires inside that loop. Assertions that fail here leave
  // this function only, so "vu" tells the test whether the window was reached.
  QTimer::singleShot(0, [&vu, &criteres] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr) << "the report screen is shown";
    vu = true;
    EXPECT_EQ(fenetre->windowTitle().toStdString(), platform::Cp1252VersUtf8(Traduire("EcrImpCoursListeTitreFenetre")));
    listes::TQRVCLImprimante& panneau = *fenetre->QRVCLImprimante1;
    for (int i = 0; i < panneau.Onglets->count(); ++i) {
      // Hidden tabs are passed over: they are not part of what this report offers, and a capture
      // would show nothing useful.
      if (!panneau.Onglets->isTabVisible(i)) continue;
      panneau.Onglets->setCurrentIndex(i);
      Capturer(*fenetre, "impression_cours_liste_" + std::to_string(i));
    }
    // The column chooser under the panel, its two cursors on the print's criteria: cursor 1 dropped
    // on the subject column makes the subject the print's first criterion, the second stays.
    ASSERT_NE(fenetre->QRVCLListeParametrable1, nullptr) << "the column chooser";
    controls::TOrzSortedStringList& choix = *fenetre->QRVCLListeParametrable1->Liste;
    EXPECT_EQ(choix.NombreTris(), 2);
    // The column under the second cursor is noted before the first one moves, to show later that
    // moving one cursor leaves the other in place.
    const int deuxieme = choix.Etat().Colonne(2);
    // A drop is imitated in two steps: the cursor is put on the column, then the handler is called
    // for level 1, as it would be for the user's gesture.
    choix.SetColonneTriee(1, "ColCoursMatiere");
    fenetre->QRVCLListeParametrable1->SurTrierColonnes(controls::NiveauTri(1));
    EXPECT_EQ(ecrans::CritereTriImpression(ecrans::GenreTri::Cours, 0), colonnes::IndiceColonneCours("ColCoursMatiere"));
    EXPECT_EQ(choix.Etat().Colonne(2), deuxieme);
    EXPECT_EQ(ecrans::CritereTriImpression(ecrans::GenreTri::Cours, 1), criteres[1]);
    panneau.Imprimer->click();
  });
  commandes::CmdImpressionContexteClick(0);
  // Just the first criterion needs putting back; the window's checks have established that the
  // second did not change.
  ecrans::FixerCritereTriImpression(ecrans::GenreTri::Cours, criteres[0], 0);
  EXPECT_TRUE(vu);
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "the print made one document";
  EXPECT_NE(ChercherMot(MotsPdf(platform::DocumentsFactices().back().Pdf, 1), "Arnaud"), nullptr);
  DeconnecterSuperviseur();
}

// A cell's text is shortened with "." only when it is wider than its column less an "i" on each
// side, on both printers' resolutions: the names are printed in the teacher column and again whole
// in the wider group column, and the PDF's words give their widths, the column's and the "i"'s.
TEST_F(ImpressionCoursListe, CellTextsAreShortenedOnlyWhenWiderThanTheirColumn) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  Imprimer({"ColCoursDuree", "ColCoursMatiere", "ColCoursProf", "ColCoursClasse"});
  const std::string debut = "Abcdefghij";
  // Endings that widen the name in small steps, from nothing to "aaa", so that the column's limit
  // falls somewhere among them and both whole and shortened names are obtained.
  const std::vector<std::string> suffixes{"", "i", "ii", "rr", "ai", "ar", "as", "aa", "aai", "aaa"};
  std::vector<std::string> noms;
  for (std::size_t k = 0; k < suffixes.size(); ++k) {
    const std::string nom = debut + suffixes[k];
    noms.push_back(nom);
    // Each course links two resources, so the start number moves by 32. Added to 560 and 1120, it
    // also gives each teacher and each group a number of its own.
    const int32_t ident = 16 + 32 * static_cast<int32_t>(k);
    LierCours(CoursDe(100 + static_cast<int32_t>(k), kGenreCoursSimple, kEtatPlace),
              {Ressource(kGenreEnseignant, nom, 560 + ident), Ressource(kGenreClasse, nom, 1120 + ident)}, "[1..4]", ident);
  }
  std::sort(noms.begin(), noms.end());
  for (const char* imprimante : {platform::kImprimanteFactice300, platform::kImprimanteFactice600}) {
    SCOPED_TRACE(imprimante);
    // The printer is selected by its index, so the index is found from the name in the list of
    // installed printers.
    const std::vector<std::string>& liste = platform::ImprimanteDuProgramme().Imprimantes();
    const auto trouvee = std::find(liste.begin(), liste.end(), imprimante);
    ASSERT_NE(trouvee, liste.end());
    platform::ImprimanteDuProgramme().DefinirIndiceImprimante(static_cast<int>(trouvee - liste.begin()));
    TFicheImpCoursListe f;
    // Each line: the teacher cell's word, then the group cell's.
    std::map<long, std::vector<Mot>> lignes;
    // Keeps the words that begin with the common stem, which leaves out headings, and groups them
    // by height rounded to a tenth of a point, so that tiny differences between two cells don't
    // split a line. A name cut inside the stem would be missing, and the check for two words a
    // line would report it.
    for (const Mot& m : MotsPdf(ImprimerPdf(f), 1))
      if (m.texte.rfind(debut, 0) == 0) lignes[std::lround(m.y0 * 10)].push_back(m);
    ASSERT_EQ(lignes.size(), noms.size());
    std::vector<std::string> entiers;
    std::map<std::string, double> largeurs;
    for (auto& [y, mots] : lignes) {
      ASSERT_EQ(mots.size(), 2u) << y;
      // The PDF's word order is not relied on: sorted from left to right, the first word is the
      // teacher cell's and the second the group cell's.
      std::sort(mots.begin(), mots.end(), [](const Mot& a, const Mot& b) { return a.x0 < b.x0; });
      entiers.push_back(mots[1].texte);
      largeurs[mots[1].texte] = mots[1].x1 - mots[1].x0;
    }
    std::sort(entiers.begin(), entiers.end());
    ASSERT_EQ(entiers, noms) << "the group column holds every name whole";
    // The width of an "i" is measured from the print itself, as the difference between two whole
    // names that differ by that letter. Both names are known to be in the map, since the list of
    // whole names was just checked.
    const double i = largeurs[debut + "i"] - largeurs[debut];
    int entieres = 0, raccourcies = 0;
    for (const auto& [y, mots] : lignes) {
      const Mot& cellule = mots[0];
      const Mot& entier = mots[1];
      SCOPED_TRACE(entier.texte);
      // Both texts start an "i" past their column's left side.
      const double place = entier.x0 - cellule.x0 - 2 * i;
      // The starts of the two texts are one teacher column apart, and the room is that distance
      // less two "i". With starts 60 points apart and an "i" of 2, a name may be 56 wide. Its true
      // width is taken from the group column, where it is whole.
      const double largeur = entier.x1 - entier.x0;
      if (cellule.texte == entier.texte) {
        ++entieres;
        // The half point of tolerance, here and in the other branch, covers rounding of the
        // coordinates. A name that close to the limit may be printed either way.
        EXPECT_LT(largeur, place + 0.5) << "whole, though wider than the room of " << place;
      } else {
        ++raccourcies;
        EXPECT_GT(largeur, place - 0.5) << "shortened, though it fits the room of " << place;
        // Stops before back(), which is undefined on an empty string.
        ASSERT_FALSE(cellule.texte.empty());
        EXPECT_EQ(cellule.texte.back(), '.');
        // Without its final ".", the shortened text must be the beginning of the whole name:
        // letters may be dropped from the end but not changed.
        EXPECT_EQ(entier.texte.rfind(cellule.texte.substr(0, cellule.texte.size() - 1), 0), 0u);
        EXPECT_LT(cellule.x1 - cellule.x0, place);
      }
    }
    // At least three names on each side of the limit are required for each printer; otherwise one
    // of the two branches above could pass without having checked anything.
    EXPECT_GT(entieres, 2);
    EXPECT_GT(raccourcies, 2);
  }
}

}  // namespace
}  // namespace velcor::impcours
