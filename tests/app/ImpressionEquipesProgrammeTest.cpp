// The teaching-team prints of the diplomas and of the rooms in the program as main wires them: the
// rows of one list per class or one for all (titles, group labels past the teachers, continued
// headings, lists kept together), the fixed rows of the year and of the working weeks, the refusal
// of a page too short for a continued heading with the panel's stored settings left as they were,
// the PDF read back by poppler, and the window reached through the print command of the diplomas'
// teaching-team mode and of the rooms' teachers mode. Then the print of the components of groups:
// its title rows by the options, the group without component, the group sent to the next page,
// the components continued over a page, the eye crossed in red (pdftoppm), "all" leaving every
// extraction mark as it was with an order received during the walk kept, and the refusal of a
// page too short for its heading. Then the student lists of diplomas and groups: titles with the
// count, continued headings, an element without student, the options shared by both screens and
// stored by the close box, a long e-mail printed whole in a smaller font, the short page refused.
// Then the occupancy-rate prints: a period of exactly W weeks puts the total alone in a second
// block, a shorter one keeps one block, "all" prints the hidden rooms and leaves them hidden, an
// error included, and the rooms' occupancy mode prints through the print command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "commands/CommandesFichier.h"
#include "courses/Cours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Cp1252.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "reports/resources/EcrImpGroupeParties.h"
#include "reports/resources/EcrImpDiplomeEleve.h"
#include "reports/resources/EcrImpGroupeEleve.h"
#include "reports/resources/EcrImpSalleTauxOccupation.h"
#include "courses/PeriodeTravail.h"
#include <stdexcept>
#include "data/base/CommandesParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/JoursFeries.h"
#include "data/base/ParametresBase.h"
#include "screens/resources/TauxOccupation.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/VisibilitesRessources.h"
#include <QImage>
#include "reports/resources/EcrImpSalleIntervenant.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/SupEquipePedagogique.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::ressources {
namespace {

using test::OutilPresent;
using test::SortieCommande;

// Fills the print screens of teams, group components, student lists and occupancy rates from a
// small base, then checks the rows the fill produced and the PDF written by the fake printer.
// Derived screens copy the rows just after the fill, so a test can index them by page: row k times
// L is the top of page k, counted from 0. PreparerPages runs the fill alone, ClickButton(2) also
// prints, and the print command goes through a modal window driven by a timer posted before the
// call. The fixtures stack: classes, teachers, rooms and a course first, then groups, then
// students. Row texts are compared in CP1252, window titles and PDF words in UTF-8, hence the
// conversion here.
std::string Utf8(const std::string& cp1252) { return platform::Cp1252VersUtf8(cp1252); }

// A word of a page with the left and top edges of its box, enough to tell which words share a line
// and in what order they stand.
struct Mot {
  double x0, y0;
  std::string texte;
};
// Reads one page through pdftotext's box output. Words are cut at spaces, so a caller looks for
// "C01" or "%" and not for a whole phrase, and HTML entities stay as they are written.
std::vector<Mot> MotsPdf(const std::string& pdf, int page) {
  const std::string html =
      SortieCommande("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
  std::vector<Mot> mots;
  // Three groups are captured: the left edge, the top edge and the text. The right and bottom
  // edges are matched but dropped.
  const std::regex mot("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), mot); it != std::sregex_iterator(); ++it)
    mots.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  return mots;
}
// The pixels of a page near that colour, from the PDF rendered by pdftoppm.
int Pixels(const std::string& pdf, int page, platform::TColor couleur, int resolution = 40) {
  // Named after the PDF and the page, beside the PDF itself; a second count of the same page at
  // another resolution overwrites the picture.
  const std::string base = pdf + "-p" + std::to_string(page);
  SortieCommande("pdftoppm -r " + std::to_string(resolution) + " -png -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" + pdf +
                 "' '" + base + "'");
  // The -singlefile option keeps pdftoppm from adding a page number, so the name is exactly base
  // plus ".png". A picture that cannot be read has no rows and counts 0; the tests that expect 0
  // first check that pdftoppm is present.
  const QImage image(QString::fromStdString(base + ".png"));
  const QColor attendu = platform::VersQColor(couleur);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      // The three channel differences are summed and must stay below 12, which tolerates slight
      // rendering differences. For pure red, (250, 3, 3) gives 5 + 3 + 3 = 11 and counts; (251, 4,
      // 4) gives 12 and does not.
      n += std::abs(p.red() - attendu.red()) + std::abs(p.green() - attendu.green()) + std::abs(p.blue() - attendu.blue()) < 12;
    }
  return n;
}
// The whole word must be equal: "8h00" is found, although the row holds " 8h00", because the PDF
// words carry no spaces.
bool Contient(const std::vector<Mot>& mots, const std::string& texte) {
  return std::any_of(mots.begin(), mots.end(), [&](const Mot& m) { return m.texte == texte; });
}

// A printed row as the fill left it.
struct Ligne {
  // One of the kLigneEquipe kinds: title, blank, header or teacher row.
  uint8_t genre;
  std::string libelle, enseignant, duree;
  // 0 on a row that carries a class label but no teacher, which happens when one list for all has
  // more classes than teachers.
  uint8_t avecEnseignant;
};

// A screen whose fill keeps a copy of its rows and of its rows per page.
template <class Base>
class Essai : public Base {
 public:
  std::vector<Ligne> lignes;
  // Rows per page as the last completed fill left it. It is copied together with the rows, so the
  // two belong to the same run.
  uint32_t L = 0;
  void RemplirLignesImpression() override {
    // The base fill comes first: the rows and the rows per page copied below are its result.
    Base::RemplirLignesImpression();
    // Base is a template parameter, so its members are found only through this->.
    L = this->NombreLignesParPage;
    lignes.clear();
    void* t = this->TableLignes();
    // The table pointer is also the buffer of the current row: a step to the next row replaces its
    // content, which is why each row is copied before moving on.
    for (bool ok = XiPremier(t, 1); ok; ok = XiSuivant(t, 1)) {
      const auto* l = static_cast<const LigneImpressionEquipe*>(t);
      lignes.push_back({l->Genre, texte_court::Lire(l->Libelle, 30), texte_court::Lire(l->Enseignant, 60),
                        texte_court::Lire(l->Duree, 10), l->AvecEnseignant});
    }
  }
};
using EquipeEssai = Essai<TFicheImpEquipePedagogique>;

// The common fixture, from which the group, student and occupancy fixtures derive. Its numbers are
// built into many expected values: adding a class, a teacher or a week to the course changes row
// counts, durations and rates below.
class ImpressionEquipes : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    // Five days of ten slots make 50 slots a week, the base of the expected rates: the course's 4
    // slots give 8 %.
    GrilleCinqJoursDixCreneaux();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    // Twelve classes, ten teachers, two rooms; one course of two hours a week on weeks 1 to 4
    // with every teacher, the first twelve classes and the first room; the last class has none.
    for (int i = 0; i < 13; ++i) {
      // Two digits in each name, "C09" then "C10", so that the order by name is also the order of
      // creation the tests index by.
      const std::string nom = "C" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
      classes.push_back(Ressource(kGenreClasse, nom, 600 + i));
      LigneListe(classes.back(), classes.back());
    }
    for (int i = 0; i < 10; ++i) {
      // Ten teachers need one digit only, PROF0 to PROF9, and still sort in creation order.
      profs.push_back(Ressource(kGenreEnseignant, "PROF" + std::to_string(i), 700 + i));
      LigneListe(profs.back(), profs.back());
    }
    for (int i = 0; i < 2; ++i) {
      salles.push_back(Ressource(kGenreSalle, "SALLE" + std::to_string(i + 1), 800 + i));
      LigneListe(salles.back(), salles.back());
    }
    const uint32_t m = Matiere();
    const uint32_t c = Cours(900, kGenreCoursSimple, kEtatPlace, 4);
    // The course is made current before its subject is set: the assignment touches the buffer of
    // the current record, and XiModifier writes that buffer back.
    ASSERT_TRUE(XiAllerA(TableCours, c));
    TableCours->Matiere = m;
    ASSERT_TRUE(XiModifier(TableCours));
    // Stops before classes[12], so C13 has no course and its team is empty.
    std::vector<uint32_t> liees(classes.begin(), classes.begin() + 12);
    liees.insert(liees.end(), profs.begin(), profs.end());
    // The second room is left out on purpose: its occupancy is 0 % throughout, and the hiding test
    // uses it.
    liees.push_back(salles[0]);
    LierCours(c, liees);
  }
  void TearDown() override {
    ecrans::LibererEquipePedagogique();
    // Stored options would otherwise reach the next test, which expects the boxes in their
    // first-use state.
    listes::LibererTableParametresImpression();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    // The current kind and the page modes are globals read by the print command; left set, they
    // would steer the next test to the wrong screen.
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::DonneeClasse.ModeCourant = 0;
    ecrans::DonneeSalle.ModeSalleCourant = 0;
    BaseProgramme::TearDown();
  }
  // The relations of the resources' own rows.
  static std::vector<uint32_t> Relations(const std::vector<uint32_t>& ressources) {
    // Gives the record numbers of the resources' own rows, in the order asked. A resource without
    // such a row is left out of the result, and the relations table ends on the last row found.
    std::vector<uint32_t> r;
    for (uint32_t x : ressources)
      if (ChercherRelationPropre(x)) r.push_back(XiNumeroCourant(TableRelationsRessources));
    return r;
  }
  // Prepares a run of the selection of those resources with the options and the period.
  template <class F>
  void Preparer(F& f, const std::vector<uint32_t>& ressources, bool parElement, bool parPage, bool annee = true) {
    // The numbers are looked up once, now, and the copy is handed out at each run, so a later move
    // in the relations table does not change the selection.
    f.Selection = [r = Relations(ressources)] { return r; };
    f.Choix = [annee] {
      TChoixEquipe c;
      c.Annee = annee;
      // Weeks 1 to 4 are those the course runs on, so a period by weeks covers the same eight
      // hours as the year.
      c.Semaines.Inclure(1, 4);
      return c;
    };
    f.Montrer();
    // Set after Montrer, so that nothing the opening does to the options can replace those of the
    // test.
    f.UneListeParElement = parElement;
    f.UneListeParPage = parPage;
    f.Panneau().CliquerChoix(listes::kChoixSelection);
  }
  // The bottom margin moved until a page holds between `min` and `max` rows.
  template <class F>
  bool AjusterLignes(F& f, uint32_t min, uint32_t max) {
    // The larger the margin, the fewer rows fit, so the search goes from many rows to few and
    // stops at the first count within the range. The screen then keeps that margin, and its lignes
    // and L come from that very run: the caller checks them without another fill.
    for (double marge = 10; marge < 280; marge += 2) {
      f.Rapport.MargeBas = marge;
      // A page too short adds a refusal message; clearing at each step leaves those of the last
      // try alone.
      messages.clear();
      f.PreparerPages();
      if (f.L >= min && f.L <= max) return true;
    }
    return false;
  }
  std::vector<uint32_t> classes, profs, salles;
  QTemporaryDir dossier_;
};

TEST_F(ImpressionEquipes, TheListsFollowTheirOptionsThePageAndThePeriod) {
  struct Cas {
    const char* nom;
    int classes;
    bool parElement, parPage;
    // Both bounds at 0 skip the margin search. The ranges matter where they are given: the
    // expected breaks hold for any count inside them, not for a wider one.
    uint32_t min, max;  // the rows per page asked (0: as measured)
    std::function<void(const EquipeEssai&)> verifier;
  };
  const std::string suite = Traduire("EcrImpEquipePedagogiqueSuite");
  const auto enseignants = [](const EquipeEssai& f) {
    std::vector<Ligne> e;
    // Keeps the teacher rows in print order, so that a case can count or index them without the
    // titles, blanks and headers between pages.
    for (const Ligne& l : f.lignes)
      if (l.genre == kLigneEquipeEnseignant) e.push_back(l);
    return e;
  };
  for (const Cas& c : std::initializer_list<Cas>{
           {"an empty team prints no title", 1, true, true, 0, 0,
            [](const EquipeEssai& f) { EXPECT_TRUE(f.lignes.empty()); }},
           {"one list per class on its page", 3, true, true, 0, 0,
            [&](const EquipeEssai& f) {
              // With one list per page each class fills whole pages, so class k starts at row k *
              // L: 0, L and 2L for the three classes.
              ASSERT_GE(f.lignes.size(), 3 * static_cast<std::size_t>(f.L));
              for (int k = 0; k < 3; ++k) {
                const Ligne& t = f.lignes[static_cast<std::size_t>(k) * f.L];
                EXPECT_EQ(t.genre, kLigneEquipeTitre);
                EXPECT_EQ(t.libelle, "C0" + std::to_string(k + 1));
                // A list opens with its title, a blank row and the header, in that order.
                EXPECT_EQ(f.lignes[static_cast<std::size_t>(k) * f.L + 2].genre, kLigneEquipeEntete);
              }
              EXPECT_EQ(enseignants(f).size(), 30u);
              // Two hours a week over four weeks; the leading space pads the hours to two places.
              EXPECT_EQ(enseignants(f)[0].duree, " 8h00");
              EXPECT_EQ(enseignants(f)[0].enseignant, "PROF0");
            }},
           {"3 classes and 10 teachers for all", 3, false, false, 0, 0,
            [&](const EquipeEssai& f) {
              const std::vector<Ligne> e = enseignants(f);
              // Labels and teachers stand side by side, so the list is as long as the longer of
              // the two: 3 classes and 10 teachers give 10 rows, with labels on the first three.
              ASSERT_EQ(e.size(), 10u);
              EXPECT_EQ(f.lignes[0].genre, kLigneEquipeEntete) << "no title without one list per class";
              EXPECT_EQ(e[0].libelle, "C01");
              EXPECT_EQ(e[2].libelle, "C03");
              EXPECT_EQ(e[3].libelle, "");
              EXPECT_TRUE(std::all_of(e.begin(), e.end(), [](const Ligne& l) { return l.avecEnseignant == 1; }));
            }},
           {"12 classes and 10 teachers for all", 12, false, false, 0, 0,
            [&](const EquipeEssai& f) {
              const std::vector<Ligne> e = enseignants(f);
              // Here the classes are the longer side: 12 rows, the last two (indexes 10 and 11)
              // with a label and no teacher.
              ASSERT_EQ(e.size(), 12u);
              EXPECT_EQ(e[10].libelle, "C11");
              EXPECT_EQ(e[10].avecEnseignant, 0);
              EXPECT_EQ(e[11].avecEnseignant, 0);
              EXPECT_EQ(e[9].avecEnseignant, 1);
            }},
           {"a list over a page goes on under its continued heading", 1, true, false, 6, 10,
            [&](const EquipeEssai& f) {
              // The list takes 13 rows: title, blank, header and ten teachers. With 8 rows a page,
              // five teachers fit on the first page, and the second repeats three heading rows
              // before the other five.
              ASSERT_GT(f.lignes.size(), f.L + 3);
              const Ligne& t = f.lignes[f.L];
              EXPECT_EQ(t.genre, kLigneEquipeTitre);
              EXPECT_EQ(t.libelle, "C01 " + suite);
              EXPECT_EQ(f.lignes[f.L + 1].genre, kLigneEquipeBlanche);
              EXPECT_EQ(f.lignes[f.L + 2].genre, kLigneEquipeEntete);
              EXPECT_EQ(enseignants(f).size(), 10u);
            }},
           {"a list that fits a page but not its rest starts a new page", 2, true, false, 16, 24,
            [&](const EquipeEssai& f) {
              // 13 rows and a blank for the first; the second's 13 go to the next page.
              ASSERT_GE(f.lignes.size(), f.L + 13);
              // The first list and its blank take 14 rows, and the second needs 13. That makes 27,
              // more than the 24 rows allowed at most, so the rest of page one is filled with
              // blanks and C02 opens at row L.
              EXPECT_EQ(f.lignes[f.L].genre, kLigneEquipeTitre);
              EXPECT_EQ(f.lignes[f.L].libelle, "C02");
              EXPECT_EQ(f.lignes[14].genre, kLigneEquipeBlanche);
            }},
       }) {
    // A new screen for each case, so that neither the margin nor the options of one reach the
    // next.
    EquipeEssai f;
    std::vector<uint32_t> choisies(classes.begin(), classes.begin() + c.classes);
    // The empty case is recognised by its name: it takes C13, the class without a course, in place
    // of the first ones.
    if (std::string(c.nom).find("empty") != std::string::npos) choisies = {classes[12]};
    Preparer(f, choisies, c.parElement, c.parPage);
    if (c.max != 0) {
      ASSERT_TRUE(AjusterLignes(f, c.min, c.max)) << c.nom;
    } else {
      f.PreparerPages();
    }
    EXPECT_EQ(f.Rapport.LignesFixes, 1u) << c.nom;
    c.verifier(f);
    // HasFailure covers the whole test so far, so the cases after a failing one are named as well;
    // the first name listed is where to look.
    if (HasFailure()) ADD_FAILURE() << c.nom;
  }
  // The working weeks: five fixed rows.
  EquipeEssai f;
  Preparer(f, {classes[0]}, true, true, false);
  f.PreparerPages();
  EXPECT_EQ(f.Rapport.LignesFixes, 5u);
  // The 13 rows are completed with blanks up to exactly one page, since each list has its own.
  EXPECT_EQ(f.lignes.size(), f.L);
}

TEST_F(ImpressionEquipes, APageShorterThanAContinuedHeadingIsRefusedOnBothScreensAndTheSettingsStay) {
  const std::string refus = Traduire("SupImpressionEspaceImpressionInsuffisant");
  for (bool salle : {false, true}) {
    // The rooms' screen derives from the classes' one, so a single pointer and the same checks
    // serve both.
    std::unique_ptr<TFicheImpEquipePedagogique> f;
    if (salle)
      f = std::make_unique<TFicheImpSalleIntervenant>();
    else
      f = std::make_unique<TFicheImpEquipePedagogique>();
    Preparer(*f, salle ? std::vector<uint32_t>{salles[0]} : std::vector<uint32_t>{classes[0]}, true, false);
    f->Panneau().Cocher(listes::kCaseNoirEtBlanc, true);
    // Taken after the box is ticked, so the comparison at the end concerns what the refused run
    // writes and not the tick itself.
    const auto avant = listes::ChercherParametresImpression(f->NumeroImpression());
    ASSERT_TRUE(avant.has_value());
    // Three rows a page: the title, its blank and the header leave no room for a teacher.
    bool vu = false;
    // Steps of 1, finer than in AjusterLignes, because a single exact count is wanted here; the
    // loop stops as soon as it is met.
    for (double marge = 10; marge < 280 && !vu; marge += 1) {
      f->Rapport.MargeBas = marge;
      messages.clear();
      const uint32_t pages = f->PreparerPages();
      // Read from the screen itself, which knows its rows per page even when the run is refused.
      if (f->NombreLignesParPage == 3) {
        vu = true;
        EXPECT_EQ(pages, 0u) << salle;
        // Compared as a whole list: the refusal must be told once, with no other message.
        EXPECT_EQ(messages, std::vector<std::string>{refus}) << salle;
      }
    }
    EXPECT_TRUE(vu) << "no margin gave three rows a page";
    EXPECT_TRUE(f->Panneau().ImprimerNoirEtBlanc) << "the panel keeps the user's black and white";
    EXPECT_EQ(listes::ChercherParametresImpression(f->NumeroImpression()), avant) << "the stored record is unchanged";
    // One list for all needs the header and one row: three rows print.
    f->UneListeParElement = false;
    // The refusal is still in the list, and the margin is still the one that gives three rows;
    // only the option has changed.
    messages.clear();
    EXPECT_GT(f->PreparerPages(), 0u);
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(ImpressionEquipes, ThePagesReadBackShowTheTeamsThePeriodAndTheContinuedTitle) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  for (bool annee : {true, false}) {
    EquipeEssai f;
    Preparer(f, {classes[0], classes[1]}, true, true, annee);
    ASSERT_TRUE(f.ClickButton(2)) << "a print closes the screen";
    // The path is copied from the last document, the one this click has just produced.
    const std::string pdf = platform::DocumentsFactices().back().Pdf;
    const std::vector<Mot> p1 = MotsPdf(pdf, 1), p2 = MotsPdf(pdf, 2);
    EXPECT_TRUE(Contient(p1, "C01"));
    EXPECT_TRUE(Contient(p1, "PROF9"));
    EXPECT_TRUE(Contient(p1, "8h00"));
    EXPECT_TRUE(Contient(p2, "C02")) << "one list per page";
    if (annee) {
      EXPECT_TRUE(Contient(p1, Utf8("compl\xE8te")));
    } else {
      // The text is cut in two literals because the "e" that follows is a hexadecimal digit:
      // written in one piece it would be read as part of the escape.
      EXPECT_TRUE(Contient(p1, Utf8("concern\xE9") + "e(s)"));
      EXPECT_TRUE(Contient(p1, "52")) << "the week cells";
      // Either form is accepted, since the scale may print the month whole or shortened.
      EXPECT_TRUE(Contient(p1, "octobre") || Contient(p1, "oct.")) << "the month scale";
      EXPECT_GT(Pixels(pdf, 1, platform::clRed), 0) << "the filter's weeks in red";
    }
  }
  // In black and white the filter's weeks are grey, and the panel keeps the user's setting.
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  EquipeEssai f;
  Preparer(f, {classes[0]}, true, true, false);
  f.Panneau().Cocher(listes::kCaseNoirEtBlanc, true);
  ASSERT_TRUE(f.ClickButton(2));
  const std::string pdf = platform::DocumentsFactices().back().Pdf;
  EXPECT_EQ(Pixels(pdf, 1, platform::clRed), 0);
  // Checked with the line above: no red alone would also be true of a page where the weeks were
  // not drawn.
  EXPECT_GT(Pixels(pdf, 1, platform::clGray), 0);
  EXPECT_TRUE(f.Panneau().ImprimerNoirEtBlanc);
}

TEST_F(ImpressionEquipes, TheDiplomasAndRoomsPagesPrintTheirTeamsThroughThePrintCommand) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  struct Cas {
    shell::TypeGenreDonnees genre;
    // Sets the mode in the page's own global state, where the shell reads it; called again with 0
    // at the end of the case.
    std::function<void(uint8_t)> mode;
    uint8_t vue;
    const char* titre;
    const char* boite;
    std::string attendu;
  };
  for (const Cas& c : std::initializer_list<Cas>{
           {shell::kGenreDiplomes, [](uint8_t m) { shell::DonneeClasse.ModeCourant = m; }, 13,
            "EcrImpEquipePedagogiqueTitreFenetre", "UneListeParDiplome", "C01"},
           {shell::kGenreSalles, [](uint8_t m) { ecrans::DonneeSalle.ModeSalleCourant = m; }, 8,
            "EcrImpSalleIntervenantTitreFenetre", "UneListeParSalle", "SALLE1"}}) {
    shell::ZoneDonnees.GenreCourant = c.genre;
    c.mode(c.vue);
    ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << c.titre;
    bool vu = false;
    const std::size_t avant = platform::DocumentsFactices().size();
    QTimer::singleShot(0, [&] {
      // A failed ASSERT inside the lambda leaves the lambda only. The flag vu, still false in that
      // case, carries the failure to the test body.
      auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
      ASSERT_NE(fenetre, nullptr) << "the report screen is shown";
      vu = true;
      EXPECT_EQ(fenetre->windowTitle().toStdString(), Utf8(Traduire(c.titre)));
      auto* une = fenetre->findChild<QCheckBox*>(c.boite);
      auto* page = fenetre->findChild<QCheckBox*>("UneListeParPage");
      ASSERT_NE(une, nullptr);
      ASSERT_NE(page, nullptr);
      EXPECT_TRUE(une->isChecked()) << "on at first use";
      EXPECT_TRUE(page->isChecked());
      // The second option follows the first, and both are stored at each click.
      une->click();
      EXPECT_FALSE(page->isEnabled());
      const uint32_t numero = c.genre == shell::kGenreSalles ? kNumeroImpressionSalleIntervenant : kNumeroImpressionEquipePedagogique;
      const auto stocke = listes::ChercherParametresImpression(numero);
      ASSERT_TRUE(stocke.has_value());
      // The screen's options start at kDebutZoneEcran: first the list per class or room, then the
      // list per page. The second stays at 1 although its box is now disabled, so its value comes
      // back when the first is ticked again.
      EXPECT_EQ((*stocke)[listes::kDebutZoneEcran], 0);
      EXPECT_EQ((*stocke)[listes::kDebutZoneEcran + 1], 1);
      une->click();
      EXPECT_TRUE(page->isEnabled());
      fenetre->QRVCLImprimante1->Logique.CliquerChoix(listes::kChoixTout);
      // Captured before the print click, which closes the window.
      Capturer(*fenetre, c.genre == shell::kGenreSalles ? "impression_intervenants_salles" : "impression_equipes_diplomes");
      fenetre->QRVCLImprimante1->Imprimer->click();
    });
    // Returns once the window has closed, so the documents can be counted right after it.
    commandes::CmdImpressionContexteClick(0);
    EXPECT_TRUE(vu) << c.titre;
    ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << c.titre;
    EXPECT_TRUE(Contient(MotsPdf(platform::DocumentsFactices().back().Pdf, 1), c.attendu)) << c.titre;
    c.mode(0);
  }
}

// ---- The components of groups

struct LigneComposante {
  // One of the title, header, component, blank or "no component" kinds.
  uint8_t genre;
  std::string texte, effectif;
  uint8_t visible, affichee;
};

// Plays the same part as Essai, for the row layout of the components screen; the rows per page are
// copied with the rows here too.
class ComposantesEssai : public TFicheImpGroupeParties {
 public:
  std::vector<LigneComposante> lignes;
  uint32_t L = 0;
  void RemplirLignesImpression() override {
    TFicheImpGroupeParties::RemplirLignesImpression();
    L = NombreLignesParPage;
    lignes.clear();
    void* t = TableLignes();
    for (bool ok = XiPremier(t, 1); ok; ok = XiSuivant(t, 1)) {
      const auto* l = static_cast<const LigneImpressionComposante*>(t);
      lignes.push_back({l->Genre, texte_court::Lire(l->Texte, 86), texte_court::Lire(l->Effectif, 10), l->Visible,
                        l->VisibiliteAffichee});
    }
  }
};

class ImpressionComposantes : public ImpressionEquipes {
 protected:
  void SetUp() override {
    ImpressionEquipes::SetUp();
    // G1 of two classes, G2 of none (hidden), G3 of the thirteen classes.
    g1 = Groupe("G1", 901, {classes[0], classes[1]});
    g2 = Groupe("G2", 902, {});
    g3 = Groupe("G3", 903, classes);
    // G1 is recorded as visible and G2 as hidden, and both are read back at once: the eye test
    // would prove nothing if the two groups were in the same state.
    CreerVisibiliteRessource(g1, 1);
    CreerVisibiliteRessource(g2, 0);
    ASSERT_EQ(VisibiliteRessourceDe(g1), 1);
    ASSERT_EQ(VisibiliteRessourceDe(g2), 0);
  }
  // Gives the group its own row, then one row per component under it. With an empty list the group
  // still has its own row, so it is printed, with the line that says it has no component.
  uint32_t Groupe(const std::string& nom, int32_t ident, const std::vector<uint32_t>& composantes) {
    const uint32_t g = Ressource(kGenreGroupe, nom, ident);
    LigneListe(g, g);
    for (uint32_t c : composantes) LigneListe(g, c);
    return g;
  }
  // Hides the overload inherited from the team fixture, which needs the options and the period of
  // that screen.
  void Preparer(ComposantesEssai& f, const std::vector<uint32_t>& groupes) {
    f.Selection = [r = Relations(groupes)] { return r; };
    f.Montrer();
    f.Panneau().CliquerChoix(listes::kChoixSelection);
  }
  // The group rows' extraction marks, by record number.
  static std::vector<std::pair<uint32_t, uint8_t>> Marques() {
    std::vector<std::pair<uint32_t, uint8_t>> m;
    // The walk moves the relations table, so its position is saved and restored around it. The
    // filter is on the first resource of the relation: the rows of the components count as well as
    // the group's own.
    SauverPositionRelationsRessources();
    for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0))
      if (TableRelationsRessources->GenrePremiere == kGenreGroupe)
        m.push_back({XiNumeroCourant(TableRelationsRessources), TableRelationsRessources->Extraite});
    RestaurerPositionRelationsRessources();
    return m;
  }
  uint32_t g1 = 0, g2 = 0, g3 = 0;
};

TEST_F(ImpressionComposantes, TitlesComponentsAndPagesFollowTheOptions) {
  const std::string suite = Traduire("SupConstSuiteEntreParentheses");
  {
    // The three information options on: two title rows; G2 has the line of no component.
    ComposantesEssai f;
    Preparer(f, {g1, g2});
    f.PreparerPages();
    ASSERT_GE(f.lignes.size(), 8u);
    EXPECT_EQ(f.lignes[0].genre, kLigneComposanteTitre);
    // The start alone is compared, because the options add other information after the name.
    EXPECT_EQ(f.lignes[0].texte.rfind("G1", 0), 0u) << f.lignes[0].texte;
    EXPECT_EQ(f.lignes[1].genre, kLigneComposanteTitre);
    EXPECT_NE(f.lignes[1].texte.find(Traduire("SupConstEffectif1")), std::string::npos);
    EXPECT_EQ(f.lignes[2].genre, kLigneComposanteEntete);
    EXPECT_EQ(f.lignes[3].genre, kLigneComposante);
    EXPECT_EQ(f.lignes[3].texte, "C01");
    EXPECT_EQ(f.lignes[4].texte, "C02");
    // G1 takes rows 0 to 4 and its blank is row 5; G2's two titles are rows 6 and 7, which puts
    // its "no component" line at row 8 and no header before it.
    EXPECT_EQ(f.lignes[5].genre, kLigneComposanteBlanche);
    EXPECT_EQ(f.lignes[8].genre, kLigneAucuneComposante);
  }
  {
    // Options off: one title row per group.
    ComposantesEssai f;
    Preparer(f, {g1, g2});
    f.Occupation = f.Effectif = f.Filtre = f.Code = false;
    f.PreparerPages();
    // G1 has its title, header, two components and a blank, that is 5 rows; G2 has its title and
    // its line, 2 more.
    ASSERT_EQ(f.lignes.size(), 7u);
    EXPECT_EQ(f.lignes[0].texte, "G1");
    EXPECT_EQ(f.lignes[1].genre, kLigneComposanteEntete);
    EXPECT_EQ(f.lignes[5].genre, kLigneComposanteTitre);
    EXPECT_EQ(f.lignes[6].genre, kLigneAucuneComposante);
  }
  {
    // Eight rows a page: G1 takes six, the two left are too few for G2's title rows.
    ComposantesEssai f;
    Preparer(f, {g1, g2});
    // Exactly eight, since the row numbers below are worked out for that count alone.
    ASSERT_TRUE(AjusterLignes(f, 8, 8));
    ASSERT_GE(f.lignes.size(), 11u);
    // G2 needs three rows, two titles and its line, and two are left on the page: both become
    // blanks and G2 starts at row 8, the top of the next page.
    EXPECT_EQ(f.lignes[6].genre, kLigneComposanteBlanche);
    EXPECT_EQ(f.lignes[7].genre, kLigneComposanteBlanche);
    EXPECT_EQ(f.lignes[8].genre, kLigneComposanteTitre);
    // G3's thirteen components run over the page: its titles continued and the header again.
    ComposantesEssai g;
    Preparer(g, {g3});
    ASSERT_TRUE(AjusterLignes(g, 8, 8));
    ASSERT_GT(g.lignes.size(), 11u);
    EXPECT_EQ(g.lignes[8].genre, kLigneComposanteTitre);
    EXPECT_NE(g.lignes[8].texte.find(suite), std::string::npos) << g.lignes[8].texte;
    EXPECT_EQ(g.lignes[9].genre, kLigneComposanteTitre);
    EXPECT_EQ(g.lignes[10].genre, kLigneComposanteEntete);
    // Page one holds two titles, the header and five components, C01 to C05. Page two repeats the
    // three heading rows at 8 to 10, so row 11 carries C06.
    EXPECT_EQ(g.lignes[11].texte, "C06");
    // Three rows a page cannot hold the two title rows, the header and a component.
    bool vu = false;
    for (double marge = 10; marge < 280 && !vu; marge += 1) {
      g.Rapport.MargeBas = marge;
      messages.clear();
      const uint32_t pages = g.PreparerPages();
      if (g.NombreLignesParPage == 3) {
        vu = true;
        EXPECT_EQ(pages, 0u);
        EXPECT_EQ(messages, std::vector<std::string>{Traduire("SupImpressionEspaceImpressionInsuffisant")});
      }
    }
    EXPECT_TRUE(vu) << "no margin gave three rows a page";
  }
}

TEST_F(ImpressionComposantes, AllLeavesTheMarksAsTheyWereAndKeepsAnOrderReceivedMeanwhile) {
  // G2's rows not extracted; G1's taken out of the extraction by an order during the walk.
  ASSERT_TRUE(ChercherRelationPropre(g2));
  TableRelationsRessources->Extraite = 0;
  // Written to the table so that the print finds the mark off, as it would be for a group outside
  // the extraction.
  ASSERT_TRUE(XiModifier(TableRelationsRessources));
  ASSERT_TRUE(ChercherRelationPropre(g1));
  const uint32_t ligneG1 = XiNumeroCourant(TableRelationsRessources);
  // The marks expected at the end are those of now, with G1's own row alone turned off by the
  // order below. Comparing the full list also shows a mark wrongly changed on any other group row.
  std::vector<std::pair<uint32_t, uint8_t>> attendu = Marques();
  for (auto& [numero, marque] : attendu)
    if (numero == ligneG1) marque = 0;
  ComposantesEssai f;
  f.Montrer();
  f.Panneau().CliquerChoix(listes::kChoixTout);
  bool recu = false;
  f.ApresElement = [&](uint32_t) {
    // The order is given once, after the first element; repeated, it would also cover up a mark
    // restored wrongly in between.
    if (recu) return;
    recu = true;
    // Moves the relations table to another row in the middle of the print's walk, as an order
    // received then would; the walk must still reach the remaining groups.
    ASSERT_TRUE(XiAllerA(TableRelationsRessources, ligneG1));
    TableRelationsRessources->Extraite = 0;
    ASSERT_TRUE(XiModifier(TableRelationsRessources));
  };
  f.PreparerPages();
  EXPECT_TRUE(recu);
  // Each group has two title rows with the default options. Leaving out the one that holds the
  // size label counts a group once per page it appears on, hence "at least 3" below.
  const auto titres = std::count_if(f.lignes.begin(), f.lignes.end(), [](const LigneComposante& l) {
    return l.genre == kLigneComposanteTitre && l.texte.find(Traduire("SupConstEffectif1")) == std::string::npos;
  });
  EXPECT_GE(titres, 3) << "every group printed, G2 too";
  EXPECT_EQ(Marques(), attendu);
}

TEST_F(ImpressionComposantes, TheHiddenGroupShowsTheEyeCrossedInRedOrTheWordsInBlackAndWhite) {
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // The red pixels of the visible group in colour serve as the reference. The loops must keep G1
  // before G2 and colour before black and white, or the comparison would be made against 0.
  int rougeVisible = 0;
  for (uint32_t groupe : {g1, g2}) {
    for (bool nb : {false, true}) {
      ComposantesEssai f;
      Preparer(f, {groupe});
      f.Filtre = true;
      f.Panneau().Cocher(listes::kCaseNoirEtBlanc, nb);
      ASSERT_TRUE(f.ClickButton(2));
      const std::string pdf = platform::DocumentsFactices().back().Pdf;
      // The eye is a small drawing: 200 dots per inch, against 40 by default, gives its cross
      // enough pixels to be counted.
      const int rouge = Pixels(pdf, 1, platform::clRed, 200);
      const std::vector<Mot> mots = MotsPdf(pdf, 1);
      if (nb) {
        EXPECT_EQ(rouge, 0);
        EXPECT_TRUE(Contient(mots, Utf8(Traduire(groupe == g2 ? "EcrImpGroupePartiesInvisible" : "EcrImpGroupePartiesVisible"))));
      } else if (groupe == g1) {
        rougeVisible = rouge;
      } else {
        EXPECT_GT(rouge, rougeVisible) << "the hidden group's eye is crossed in red";
        EXPECT_FALSE(Contient(mots, Utf8(Traduire("EcrImpGroupePartiesInvisible"))));
        const std::string aucune = Utf8(Traduire("EcrImpGroupePartiesAucuneComposante"));
        // The PDF is read word by word, so only the first word of the sentence is looked for.
        EXPECT_TRUE(Contient(mots, aucune.substr(0, aucune.find(' '))));
      }
    }
  }
}

TEST_F(ImpressionComposantes, TheGroupingsPagePrintsItsComponentsThroughThePrintCommand) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  shell::ZoneDonnees.GenreCourant = shell::kGenreRegroupements;
  ecrans::DonneeGroupe.ModeCourant = 5;
  ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte());
  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  QTimer::singleShot(0, [&] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr);
    vu = true;
    EXPECT_EQ(fenetre->windowTitle().toStdString(), Utf8(Traduire("EcrImpGroupePartiesTitreFenetre")));
    auto* code = fenetre->findChild<QCheckBox*>("CheckBoxRegroupCode");
    auto* filtre = fenetre->findChild<QCheckBox*>("CheckBoxRegroupFiltre");
    ASSERT_NE(code, nullptr);
    ASSERT_NE(filtre, nullptr);
    EXPECT_TRUE(code->isChecked());
    EXPECT_FALSE(filtre->isChecked());
    filtre->click();
    const auto stocke = listes::ChercherParametresImpression(kNumeroImpressionGroupeParties);
    ASSERT_TRUE(stocke.has_value());
    // The group filter is the fourth option of the screen's zone, counted from 0 at its start.
    EXPECT_EQ((*stocke)[listes::kDebutZoneEcran + 3], 1) << "stored at the click";
    fenetre->QRVCLImprimante1->Logique.CliquerChoix(listes::kChoixTout);
    Capturer(*fenetre, "impression_composantes_groupes");
    fenetre->QRVCLImprimante1->Imprimer->click();
  });
  commandes::CmdImpressionContexteClick(0);
  EXPECT_TRUE(vu);
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  // C13 belongs to G3 alone, the last group: finding it shows that the walk went through all
  // three.
  EXPECT_TRUE(Contient(MotsPdf(platform::DocumentsFactices().back().Pdf, 1), "C13"));
  ecrans::DonneeGroupe.ModeCourant = 0;
}

// ---- The student lists

struct LigneEleve {
  // One of the title, blank, header or student kinds; nom holds the title's text on a title row
  // and the student's name on a student row.
  uint8_t genre;
  std::string nom, email;
};

// The diploma and group screens share this row layout, so one template copies the rows of both.
template <class Base>
class ElevesEssai : public Base {
 public:
  std::vector<LigneEleve> lignes;
  uint32_t L = 0;
  void RemplirLignesImpression() override {
    Base::RemplirLignesImpression();
    L = this->NombreLignesParPage;
    lignes.clear();
    void* t = this->TableLignes();
    for (bool ok = XiPremier(t, 1); ok; ok = XiSuivant(t, 1)) {
      const auto* l = static_cast<const LigneImpressionEleve*>(t);
      lignes.push_back({l->Genre, texte_court::Lire(l->Nom, 100), texte_court::Lire(l->Email, 100)});
    }
  }
};

class ImpressionEleves : public ImpressionComposantes {
 protected:
  void SetUp() override {
    ImpressionComposantes::SetUp();
    // A setting of the whole program: kept here and put back in TearDown.
    gestion_ = Reglages.GestionParEleves;
    Reglages.GestionParEleves = 1;
    // Thirty students in C01, two in C02 (one with a long e-mail), none in C03.
    for (int i = 0; i < 32; ++i) {
      // Padded to two digits, ELEVE00 to ELEVE31, so that the printed order by name is the order
      // of creation.
      const std::string nom = "ELEVE" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      // The student just created is the current record of the table, which is how its number is
      // obtained.
      ASSERT_TRUE(AjouterEleveARessource(i < 30 ? classes[0] : classes[1], XiNumeroCourant(TableEleves)));
      if (i == 31) {
        // Changes the current student, so it has to come before another one is created. ELEVE31 in
        // C02 gets the address.
        ASSERT_TRUE(ModifierEmailEleve(kEmailLong));
      }
    }
  }
  void TearDown() override {
    // Put back before the base class takes the program's data down.
    Reglages.GestionParEleves = gestion_;
    ImpressionComposantes::TearDown();
  }
  template <class F>
  void Preparer(F& f, const std::vector<uint32_t>& ressources) {
    f.Selection = [r = Relations(ressources)] { return r; };
    f.Montrer();
    f.Panneau().CliquerChoix(listes::kChoixSelection);
  }
  static constexpr const char* kEmailLong = "prenom.nom-du-representant.legal@etablissement-scolaire.fr";
  uint8_t gestion_ = 0;
};

TEST_F(ImpressionEleves, ListsTitlesContinuedHeadingsAndEmptyElementsOnBothScreens) {
  const std::string suite = Traduire("SupImpressionSuite");
  ElevesEssai<TFicheImpDiplomeEleve> f;
  Preparer(f, {classes[0], classes[1], classes[2]});
  f.UneListeParPage = false;
  // Any count from 8 to 12 will do: a page then holds 5 to 9 students under its three heading
  // rows, so the 30 of C01 cover at least four pages.
  ASSERT_TRUE(AjusterLignes(f, 8, 12));
  ASSERT_GT(f.lignes.size(), 2 * static_cast<std::size_t>(f.L));
  EXPECT_EQ(f.lignes[0].genre, kLigneEleveTitre);
  // The number in brackets is the count of the whole list, and the continued title repeats it
  // instead of counting what is left.
  EXPECT_EQ(f.lignes[0].nom, "C01  (30)");
  EXPECT_EQ(f.lignes[2].genre, kLigneEleveEntete);
  // The first name was created as "x" and is printed with a capital.
  EXPECT_EQ(f.lignes[3].nom, "ELEVE00 X");
  // The next page opens with the title continued, its blank row and the header.
  EXPECT_EQ(f.lignes[f.L].nom, "C01  (30) - " + suite);
  EXPECT_EQ(f.lignes[f.L + 1].genre, kLigneEleveBlanche);
  EXPECT_EQ(f.lignes[f.L + 2].genre, kLigneEleveEntete);
  // C02's five rows are kept together and C03 adds nothing: the last row is C02's last student.
  ASSERT_GE(f.lignes.size(), 2u);
  // C02 has a title, a blank, a header and two students; the blank that follows separates it from
  // C03, which prints nothing, so ELEVE31 is the last but one.
  EXPECT_EQ(f.lignes[f.lignes.size() - 2].nom, "ELEVE31 X");
  EXPECT_EQ(f.lignes.back().genre, kLigneEleveBlanche) << "C02 was not the last element";
  const auto titres = [](const std::vector<LigneEleve>& l) {
    return std::count_if(l.begin(), l.end(), [](const LigneEleve& x) { return x.genre == kLigneEleveTitre; });
  };
  // The group screen over G1 (C01 and C02 as its components) and G2 (none): G2 adds one blank row.
  ElevesEssai<TFicheImpGroupeEleve> g;
  Preparer(g, {g1, g2});
  g.UneListeParPage = false;
  g.PreparerPages();
  ASSERT_FALSE(g.lignes.empty());
  // The students of a group are those of its components: 30 from C01 and 2 from C02.
  EXPECT_EQ(g.lignes[0].nom, "G1  (32)");
  EXPECT_EQ(titres(g.lignes), 1);
  EXPECT_EQ(g.lignes.back().genre, kLigneEleveBlanche);
  EXPECT_EQ(g.lignes[g.lignes.size() - 2].genre, kLigneEleveBlanche) << "G1's blank, then G2's";
  // One list for all: no title, one header, every student once.
  ElevesEssai<TFicheImpDiplomeEleve> t;
  Preparer(t, {classes[0], classes[1]});
  t.UneListeParElement = false;
  t.PreparerPages();
  EXPECT_EQ(titres(t.lignes), 0);
  EXPECT_EQ(t.lignes[0].genre, kLigneEleveEntete);
  // One header and 32 students, with the margin still wide enough for them to share a page and so
  // no header repeated.
  EXPECT_EQ(t.lignes.size(), 33u);
  // Three rows a page cannot hold a continued heading and a student, on either screen.
  for (listes::TFicheImpression* e : {static_cast<listes::TFicheImpression*>(&f), static_cast<listes::TFicheImpression*>(&g)}) {
    bool vu = false;
    for (double marge = 10; marge < 280 && !vu; marge += 1) {
      e->Rapport.MargeBas = marge;
      messages.clear();
      const uint32_t pages = e->PreparerPages();
      if (e->NombreLignesParPage == 3) {
        vu = true;
        EXPECT_EQ(pages, 0u);
        EXPECT_EQ(messages, std::vector<std::string>{Traduire("SupImpressionEspaceImpressionInsuffisant")});
      }
    }
    EXPECT_TRUE(vu) << "no margin gave three rows a page";
  }
}

TEST_F(ImpressionEleves, TheLongEmailIsPrintedWholeInASmallerFont) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // The plain screen is enough here, since only the PDF is looked at.
  TFicheImpDiplomeEleve f;
  Preparer(f, {classes[1]});
  f.ColonneEmail = true;
  ASSERT_TRUE(f.ClickButton(2));
  const std::string html = SortieCommande("pdftotext -bbox '" + platform::DocumentsFactices().back().Pdf + "' -");
  // Unlike MotsPdf, captures the top and bottom edges, whose difference is the height of the
  // word's box and follows the font size.
  const std::regex mot("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  double hauteurEmail = 0, hauteurNom = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), mot); it != std::sregex_iterator(); ++it) {
    const double h = std::stod((*it)[2]) - std::stod((*it)[1]);
    // The address has no space, so it comes back as a single word; cut or split over two lines it
    // would not be equal and the height would stay 0.
    if ((*it)[3] == kEmailLong) hauteurEmail = h;
    if ((*it)[3] == "ELEVE31") hauteurNom = h;
  }
  ASSERT_GT(hauteurEmail, 0) << "the e-mail printed whole";
  ASSERT_GT(hauteurNom, 0);
  // Asks for a clear difference, one fifth at least, so that a rounding of the boxes cannot pass
  // for a smaller font.
  EXPECT_LT(hauteurEmail, hauteurNom * 0.8) << "in a smaller font";
}

TEST_F(ImpressionEleves, BothScreensShareTheirOptionsStoredByTheCloseBox) {
  struct Cas {
    shell::TypeGenreDonnees genre;
    std::function<void(uint8_t)> mode;
    uint8_t vue;
    const char* boite;
  };
  // The value this turn must leave in the store. First turn: the box opens off, is clicked on, and
  // 1 is stored. Second turn, on the other screen: it opens on, is clicked off, and 0 is stored.
  bool email = true;
  for (const Cas& c : std::initializer_list<Cas>{
           {shell::kGenreDiplomes, [](uint8_t m) { shell::DonneeClasse.ModeCourant = m; }, 14, "CheckBoxUneListeParDiplome"},
           {shell::kGenreRegroupements, [](uint8_t m) { ecrans::DonneeGroupe.ModeCourant = m; }, 6, "CheckBoxUneListeParGroupe"}}) {
    shell::ZoneDonnees.GenreCourant = c.genre;
    c.mode(c.vue);
    ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte());
    bool vu = false;
    QTimer::singleShot(0, [&] {
      auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
      ASSERT_NE(fenetre, nullptr);
      vu = true;
      EXPECT_EQ(fenetre->windowTitle().toStdString(), Utf8(Traduire("EcrImpDiplomeEleveTitreFenetre")));
      auto* une = fenetre->findChild<QCheckBox*>(c.boite);
      auto* courriel = fenetre->findChild<QCheckBox*>("CheckBoxColEmail");
      ASSERT_NE(une, nullptr);
      ASSERT_NE(courriel, nullptr);
      EXPECT_TRUE(une->isChecked());
      // The second screen shows what the first stored at its close.
      EXPECT_EQ(courriel->isChecked(), !email);
      courriel->click();
      Capturer(*fenetre, c.genre == shell::kGenreDiplomes ? "impression_eleves_diplomes" : "impression_eleves_groupes");
      // Not stored at the click.
      const auto avant = listes::ChercherParametresImpression(kNumeroImpressionListesEleves);
      ASSERT_TRUE(avant.has_value());
      // Still the old value after the click, 0 in the first turn and 1 in the second. The e-mail
      // column is the fifth option of the zone.
      EXPECT_EQ((*avant)[listes::kDebutZoneEcran + 4], email ? 0 : 1);
      // Closes without printing: the options must be kept even when the user gives up the print.
      fenetre->close();
    });
    commandes::CmdImpressionContexteClick(0);
    EXPECT_TRUE(vu);
    const auto stocke = listes::ChercherParametresImpression(kNumeroImpressionListesEleves);
    ASSERT_TRUE(stocke.has_value());
    EXPECT_EQ((*stocke)[listes::kDebutZoneEcran + 4], email ? 1 : 0) << "stored by the close box";
    email = !email;
    c.mode(0);
  }
}

// ---- The occupancy-rate prints

class ImpressionTaux : public ImpressionEquipes {
 protected:
  void SetUp() override {
    ImpressionEquipes::SetUp();
    // The period is shared by the whole program; it is kept here and put back before the base
    // class is torn down.
    periode_ = SemainesPeriode;
  }
  void TearDown() override {
    DefinirSemainesPeriode(periode_);
    ImpressionEquipes::TearDown();
  }
  static TypeDomaineHebdomadaire Semaines(int n) {
    TypeDomaineHebdomadaire d;
    d.Inclure(1, n);
    return d;
  }
  // The blocks of the rows of the last run, and its resource rows' names.
  static std::vector<int32_t> Blocs(const TFicheImpSalleTauxOccupation& f) {
    // Lists the block numbers in the order met, a run of equal ones counted once: resource rows in
    // blocks 1, 1, 2, 2 give {1, 2}. A block that came back later would show twice.
    std::vector<int32_t> b;
    for (const listes::TLigneTauxOccupation& l : f.Lignes.Lignes)
      if (l.TypeLigne == listes::kLigneRessource && (b.empty() || b.back() != l.Bloc)) b.push_back(l.Bloc);
    return b;
  }
  // A room has a row in each block, so the first block alone gives its name once.
  static std::vector<std::string> Noms(const TFicheImpSalleTauxOccupation& f) {
    std::vector<std::string> n;
    for (const listes::TLigneTauxOccupation& l : f.Lignes.Lignes)
      if (l.TypeLigne == listes::kLigneRessource && l.Bloc == 1) n.push_back(l.Nom);
    return n;
  }
  TypeDomaineHebdomadaire periode_;
};

TEST_F(ImpressionTaux, TheWeeksGoInBlocksOfWWithTheTotalAfterTheLastWeek) {
  TFicheImpSalleTauxOccupation f;
  f.Montrer();
  f.Panneau().CliquerChoix(listes::kChoixExtraction);
  // The longest period used here comes first, to obtain W, the number of weeks a page can hold;
  // the cases below are built from it.
  DefinirSemainesPeriode(Semaines(52));
  ASSERT_GT(f.PreparerPages(), 0u);
  const int32_t W = f.NombreSemainesParPage;
  ASSERT_GT(W, 2);
  // A week's cell is as wide as the measured text plus one unit.
  EXPECT_EQ(f.LargeurCelluleSemaine, static_cast<int32_t>(f.Rapport.LargeurTexteMesure) + 1);
  struct Cas {
    int semaines;
    // The total takes one column after the last week, so n weeks need n + 1 columns. W - 1 weeks
    // and the total fill one block exactly, W weeks push the total into a second, and 2W weeks
    // need a third.
    std::vector<int32_t> blocs;
  } cas[] = {{W, {1, 2}}, {W - 1, {1}}, {2 * W - 1, {1, 2}}, {2 * W, {1, 2, 3}}};
  for (const Cas& c : cas) {
    DefinirSemainesPeriode(Semaines(c.semaines));
    ASSERT_GT(f.PreparerPages(), 0u) << c.semaines;
    EXPECT_EQ(Blocs(f), c.blocs) << c.semaines << " weeks, W " << W;
    // Each block starts on a page of its own, with its two header rows.
    for (std::size_t i = 0; i < f.Lignes.Lignes.size(); ++i)
      if (i % f.NombreLignesParPage == 0 && f.Lignes.Lignes[i].TypeLigne != listes::kLigneVide) {
        // Row i is at the top of a page when i is a multiple of the rows per page; unless it is
        // blank filling, it must be the first header row.
        EXPECT_EQ(f.Lignes.Lignes[i].TypeLigne, listes::kLigneEnTete1) << c.semaines << " row " << i;
      }
  }
  // Exactly W weeks: the second block's rows carry the total and no week.
  DefinirSemainesPeriode(Semaines(W));
  f.PreparerPages();
  EXPECT_EQ(f.Lignes.NombreSemaines(), W);
  EXPECT_EQ(Noms(f), (std::vector<std::string>{"SALLE1", "SALLE2"}));
}

TEST_F(ImpressionTaux, AllPrintsTheHiddenRoomsAndLeavesThemHiddenEvenAfterAnError) {
  ASSERT_TRUE(ChercherRelationPropre(salles[1]));
  // Hidden in the relations row itself, the mark that the extraction reads and that "all" must go
  // past.
  TableRelationsRessources->Visible = 0;
  ASSERT_TRUE(XiModifier(TableRelationsRessources));
  DefinirSemainesPeriode(Semaines(10));
  // Reads the two marks of both rooms again from the table at each call, so a mark changed and not
  // put back shows in the comparison.
  const auto etat = [this] {
    std::vector<std::pair<uint8_t, uint8_t>> v;
    for (uint32_t s : salles) {
      EXPECT_TRUE(ChercherRelationPropre(s));
      v.push_back({TableRelationsRessources->Visible, TableRelationsRessources->Extraite});
    }
    return v;
  };
  const auto avant = etat();
  TFicheImpSalleTauxOccupation f;
  f.Montrer();
  f.Panneau().CliquerChoix(listes::kChoixExtraction);
  f.PreparerPages();
  EXPECT_EQ(Noms(f), std::vector<std::string>{"SALLE1"}) << "the extraction: the visible rooms";
  f.Panneau().CliquerChoix(listes::kChoixTout);
  f.PreparerPages();
  EXPECT_EQ(Noms(f), (std::vector<std::string>{"SALLE1", "SALLE2"})) << "all: every room";
  EXPECT_EQ(etat(), avant);
  // Thrown from the middle of the fill, after a row has been made: the marks have to be put back
  // while the exception goes up, not only at the normal end.
  f.ApresLigne = [] { throw std::runtime_error("interrupted"); };
  EXPECT_THROW(f.PreparerPages(), std::runtime_error);
  EXPECT_EQ(etat(), avant) << "put back after the error";
  // The pointer to the running print must be cleared on this path too, or the program would still
  // believe that a print is in progress.
  EXPECT_EQ(listes::TFicheImpression::EnImpression, nullptr);
}

// The rows keep the rates and make their week texts when drawn: the texts are those of the rates
// computed apart, and a holiday week added between two fills shows in the second.
TEST_F(ImpressionTaux, TheWeekTextsAreThoseOfTheRatesAndTheHolidaysAreReadAtEachFill) {
  DefinirSemainesPeriode(Semaines(6));
  TFicheImpSalleTauxOccupation f;
  f.Montrer();
  f.Panneau().CliquerChoix(listes::kChoixTout);
  // Makes a new fill, computes the rates a second time without the screen, compares them cell by
  // cell, and returns the texts as "room:text" for the checks before and after the holiday.
  const auto textes = [&f] {
    EXPECT_GT(f.PreparerPages(), 0u);
    ecrans::ParametresOccupation p;
    p.Genre = ecrans::GenreOccupation::Salles;
    // The same period as the one the screen reads, so the two computations cover the same weeks.
    p.Periode = SemainesPeriode;
    p.Mode = 0;
    ecrans::TTableAffichageOccupation table;
    EXPECT_TRUE(ecrans::CalculerOccupation(table, p));
    std::vector<std::string> vus;
    const std::vector<int32_t>& semaines = f.Lignes.SemainesPeriode();
    for (const listes::TLigneTauxOccupation& l : f.Lignes.Lignes) {
      if (l.TypeLigne != listes::kLigneRessource || l.Bloc != 1) continue;
      const ecrans::TAffichageOccupation* o = table.DeRessource(l.Occupation);
      EXPECT_NE(o, nullptr) << l.Nom;
      // The lambda returns a value, so a fatal ASSERT cannot be used in it; this test keeps a null
      // pointer from being read below.
      if (o == nullptr) continue;
      EXPECT_TRUE(l.Semaines.empty()) << "no text is kept before drawing";
      std::string texte;
      bool rouge = false;
      for (std::size_t i = 0; i < semaines.size(); ++i) {
        // The second argument is a position in the period counted from 0, while semaines[i] is the
        // week's number.
        EXPECT_TRUE(f.Lignes.TexteSemaine(l, i, texte, rouge));
        const ecrans::TexteCelluleOccupation attendu = ecrans::TexteOccupationSemaine(o, semaines[i], p.Genre);
        EXPECT_EQ(texte, attendu.Texte) << l.Nom << " week " << semaines[i];
        // A holiday week, shown as "F", is drawn in red even when the computed cell is not flagged
        // so.
        EXPECT_EQ(rouge, attendu.Rouge || attendu.Texte == "F") << l.Nom << " week " << semaines[i];
        vus.push_back(l.Nom + ":" + texte);
      }
      // The first position past the end: the function must answer false instead of reading beyond
      // the list.
      EXPECT_FALSE(f.Lignes.TexteSemaine(l, semaines.size(), texte, rouge)) << "beyond the period";
    }
    return vus;
  };
  const std::vector<std::string> avant = textes();
  ASSERT_EQ(avant.size(), 12u) << "two rooms over six weeks";
  // 4 slots out of the week's 50 make 8 %, padded to three places before the sign.
  EXPECT_EQ(avant[0], "SALLE1:  8 %");
  EXPECT_EQ(avant[2], "SALLE1:  8 %");
  EXPECT_EQ(avant[5], "SALLE1:  0 %") << "week 6: no course";
  const double premiere = ParametresDeLaBase().PremiereDate();
  // Week 1 starts at the first date, so week 3 starts 14 days later and its seventh day is at +
  // 20; both ends are included.
  ASSERT_TRUE(AjouterJoursFeries(premiere + 14, premiere + 20));  // the seven days of week 3
  const std::vector<std::string> apres = textes();
  ASSERT_EQ(apres.size(), 12u);
  EXPECT_EQ(apres[2], "SALLE1:F");
  // The six texts of SALLE1 come first, so week 3 of SALLE2 is at 6 + 2 = 8. The holiday shows
  // there too, although this room has no course.
  EXPECT_EQ(apres[8], "SALLE2:F");
  EXPECT_EQ(apres[0], avant[0]);
  ASSERT_TRUE(SupprimerJoursFeries(premiere + 14, premiere + 20));
}

TEST_F(ImpressionTaux, TheRoomsOccupancyModePrintsThroughThePrintCommand) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // Six weeks and the total fit in one block, so each room has a single line to read back.
  DefinirSemainesPeriode(Semaines(6));
  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  ecrans::DonneeSalle.ModeSalleCourant = 6;
  ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte());
  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  QTimer::singleShot(0, [&] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr);
    vu = true;
    EXPECT_EQ(fenetre->windowTitle().toStdString(), Utf8(Traduire("EcrImpSalleTauxOccupationTitreFenetre")));
    fenetre->QRVCLImprimante1->Logique.CliquerChoix(listes::kChoixTout);
    Capturer(*fenetre, "impression_taux_salles");
    fenetre->QRVCLImprimante1->Imprimer->click();
  });
  commandes::CmdImpressionContexteClick(0);
  EXPECT_TRUE(vu);
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  const std::vector<Mot> mots = MotsPdf(platform::DocumentsFactices().back().Pdf, 1);
  EXPECT_TRUE(Contient(mots, "SALLE1"));
  EXPECT_TRUE(Contient(mots, "SALLE2"));
  // The week cells drawn on each room's line: SALLE1 8 % on weeks 1 to 4, 0 % on 5 and 6, 5 % in
  // all; SALLE2 without course.
  const auto ligne = [&mots](const std::string& nom) {
    // Rebuilds the line of a room from the positions: words less than 2 units away in height and
    // to the right of the name, then sorted from left to right because the order in the PDF need
    // not be that of the columns.
    std::vector<Mot> apres;
    const auto m = std::find_if(mots.begin(), mots.end(), [&](const Mot& x) { return x.texte == nom; });
    // A name not found gives an empty list, and the comparison then shows the expected cells
    // against nothing.
    if (m == mots.end()) return std::vector<std::string>{};
    for (const Mot& x : mots)
      if (std::abs(x.y0 - m->y0) < 2 && x.x0 > m->x0) apres.push_back(x);
    std::sort(apres.begin(), apres.end(), [](const Mot& a, const Mot& b) { return a.x0 < b.x0; });
    std::vector<std::string> l;
    for (const Mot& x : apres) l.push_back(x.texte);
    return l;
  };
  // Each cell comes back as two words, the number and the sign: six weeks and the total make 14.
  // The total is 4 weeks of 4 slots out of 6 weeks of 50, 16 / 300 = 5.3, printed as 5.
  EXPECT_EQ(ligne("SALLE1"), (std::vector<std::string>{"8", "%", "8", "%", "8", "%", "8", "%", "0", "%", "0", "%", "5", "%"}));
  EXPECT_EQ(ligne("SALLE2"), (std::vector<std::string>{"0", "%", "0", "%", "0", "%", "0", "%", "0", "%", "0", "%", "0", "%"}));
  ecrans::DonneeSalle.ModeSalleCourant = 0;
}

}  // namespace
}  // namespace velcor::ressources
