// The cumulated print of the courses of a resource through the report frame onto the fake printer,
// read back by pdftotext -bbox: its period heading for one week, a run of weeks and a scattered set
// (months and week labels placed by week), its column titles and rows; and the rows of the open
// courses-of-a-resource display unchanged by a print.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <regex>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Cp1252.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/courses/ImpCumulCoursDeRessource.h"
#include "reports/lists/FicheImpression.h"
#include "screens/courses/CoursDeRessource.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::impcours {
namespace {

using test::OutilPresent;
using test::SortieCommande;

// One word of the page with its box, in the coordinates pdftotext prints: y grows downwards, so a
// smaller y0 is higher on the page. The position checks of the tests rest on this direction.
struct Mot {
  double x0, y0, x1, y1;
  std::string texte;
};
std::vector<Mot> MotsPdf(const std::string& pdf) {
  // Only page 1 is read, so a word that falls on a later page counts as absent. The closing dash
  // sends the result to standard output, where it is captured.
  const std::string html = SortieCommande("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
  std::vector<Mot> mots;
  // Groups 1 to 4 are the box and group 5 the text. Entities in the text are not decoded, so a
  // word holding an ampersand would not compare equal to its plain form.
  const std::regex mot("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), mot); it != std::sregex_iterator(); ++it)
    mots.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  return mots;
}
// Returns the first word equal to the text whose top edge lies strictly between ymin and ymax, or
// nullptr. The bounds let a test search the heading alone when the same text may also stand in the
// rows. The pointer aims into the vector, which must outlive it.
const Mot* Chercher(const std::vector<Mot>& mots, const std::string& texte, double ymax = 1e9, double ymin = -1) {
  for (const Mot& m : mots)
    if (m.texte == texte && m.y0 < ymax && m.y0 > ymin) return &m;
  return nullptr;
}
std::string Utf8(const std::string& cp1252) { return platform::Cp1252VersUtf8(cp1252); }

// A report screen of the cumulated mode alone: the rows of the teachers given, the run state set
// by the test.
class FicheCumulEssai : public listes::TFicheImpression {
 public:
  FicheCumulEssai() : TFicheImpression(30701, 4) {}
  std::vector<uint32_t> Ressources;
  const char* CleTitreFenetre() const override { return "SupConstCours1"; }
  const char* CleTitrePage() const override { return "SupConstCours1"; }
  void DonnerNombres() override {
    Panneau().DefinirNombreSelection(static_cast<int32_t>(Ressources.size()), true);
    Panneau().DefinirNombreExtraction(static_cast<int32_t>(Ressources.size()), true);
    Panneau().DefinirNombreTout(static_cast<int32_t>(Ressources.size()), true);
  }
  // The number of fixed lines follows from the weeks and the two display flags, so the run state
  // must be complete before the print starts.
  void AvantCalcul() override {
    const EtatImpCumul& e = EtatImpressionCumul;
    Rapport.LignesFixes = LignesFixesCumul(e.Semaines, e.AfficherDates, e.AfficherSemaines);
  }
  // Builds a table of its own for the print, apart from any display, then emits one report line
  // per entry of TableLignesImpCumul. The period dates are taken from the table, so they can be
  // set only after Construire.
  void RemplirLignesImpression() override {
    EtatImpressionCumul.LignesParPage = NombreLignesParPage;
    ecrans::DemandeCoursDeRessource d;
    d.Ressources = Ressources;
    d.Ordre = EtatImpressionCumul.Ordre;
    d.NiveauDeploiement = 3;
    d.Semaines = EtatImpressionCumul.Semaines;
    d.Impression = true;
    ecrans::TTableCoursDeRessource t;
    t.Construire(d);
    EtatImpressionCumul.DateDebut = t.DateDebut();
    EtatImpressionCumul.DateFin = t.DateFin();
    EtatImpressionCumul.TexteJourDebut = platform::FormaterDate("dd/mm/yyyy", t.DateDebut());
    EtatImpressionCumul.TexteJourFin = platform::FormaterDate("dd/mm/yyyy", t.DateFin());
    CreerTableLignesImpCumul();
    RemplirLignesImpCumul(t);
    for (size_t i = 0; i < TableLignesImpCumul.size(); ++i) {
      NouvelleLigne();
      InsererLigne();
    }
  }
  void DefinirColonnes(listes::TQRVCLBande& bande) override { DefinirColonnesCumul(Rapport, bande); }
};

class ImpressionCumul : public essai::BaseProgramme {
 protected:
  // If an ASSERT fails here, the test body is skipped but TearDown still runs. The course is
  // placed in weeks 1 to 10, which covers the week sets the tests print: 3, 3 to 7, and 1 to 3
  // with 6.
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    martin = Ressource(kGenreEnseignant, "Martin", 501);
    LigneListe(martin, martin);
    const uint32_t a = Cours(601, kGenreCoursSimple, kEtatPlace, 2);
    // The record is made current first, because the assignment and XiModifier below work on the
    // current record of TableCours.
    ASSERT_TRUE(XiAllerA(TableCours, a));
    TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..10]");
    ASSERT_TRUE(XiModifier(TableCours));
    LierCours(a, {martin}, "[1..10]");
    // The run state is global, so it is reset here to keep one test's settings out of the next.
    EtatImpressionCumul = EtatImpCumul{};
    EtatImpressionCumul.GenreDonnees = shell::kGenreEnseignants;
    EtatImpressionCumul.AfficherDates = EtatImpressionCumul.AfficherSemaines = true;
  }
  void TearDown() override {
    LibererTableLignesImpCumul();
    // The process driver is put back while dossier_ still exists; the folder is removed only when
    // the fixture is destroyed, after TearDown.
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    BaseProgramme::TearDown();
  }
  // Sets the weeks, runs one print and returns the words of its first page. The checks are EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  std::vector<Mot> Imprimer(const char* semaines) {
    EtatImpressionCumul.Semaines = TMethodesDomaine::DepuisTexte(semaines);
    FicheCumulEssai f;
    f.Ressources = {martin};
    f.Montrer();
    // The list of documents may already hold earlier prints, so the check is on growth by exactly
    // one, and the newest is read from the back.
    const size_t avant = platform::DocumentsFactices().size();
    EXPECT_TRUE(f.ClickButton(2));
    EXPECT_EQ(platform::DocumentsFactices().size(), avant + 1);
    return platform::DocumentsFactices().empty() ? std::vector<Mot>{} : MotsPdf(platform::DocumentsFactices().back().Pdf);
  }
  QTemporaryDir dossier_;
  uint32_t martin = 0;
};

TEST_F(ImpressionCumul, OneWeekAndARunOfWeeksHaveAOneLineHeadingAboveTheColumnTitles) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  struct Cas {
    const char* semaines;
    // pdftotext splits at spaces, so the brackets stay attached to their neighbours: the opening
    // one to the week word, the closing one to the numbers. A run prints as its two ends, 3-7.
    std::string motSemaine, numeros;
  } cas[] = {{"[3]", Utf8(Traduire("SupConstSemaine1")), "3)"}, {"[3..7]", Utf8(Traduire("SupConstSemaines1")), "3-7)"}};
  for (const Cas& c : cas) {
    const std::vector<Mot> mots = Imprimer(c.semaines);
    const Mot* titre = Chercher(mots, Utf8(Traduire("SupConstEnseignant1")));
    ASSERT_NE(titre, nullptr) << c.semaines;
    const Mot* semaine = Chercher(mots, "(" + c.motSemaine);
    const Mot* numeros = Chercher(mots, c.numeros);
    ASSERT_NE(semaine, nullptr) << c.semaines;
    ASSERT_NE(numeros, nullptr) << c.semaines;
    EXPECT_LT(semaine->y1, titre->y0 + 1) << "the heading above the titles";
    EXPECT_NEAR(semaine->y0, numeros->y0, 1.0) << "one line";
    EXPECT_LT(semaine->x1, numeros->x0);
    // The dates of the period on the same line.
    const std::string debut = platform::FormaterDate("dd/mm/yyyy", ecrans::PremierJourOuvreSemaine(3));
    // Both cases begin in week 3, so the same first working day is expected for each.
    const Mot* date = Chercher(mots, debut);
    ASSERT_NE(date, nullptr) << debut;
    EXPECT_NEAR(date->y0, semaine->y0, 1.0);
    EXPECT_EQ(Chercher(mots, "Martin") != nullptr, true);
  }
}

TEST_F(ImpressionCumul, AScatteredSetHasTheCalendarHeadingWithMonthsAndWeekLabelsByWeek) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  EtatImpressionCumul.AfficherDates = false;
  // Weeks 4 and 5 are left out, which makes the set neither a single week nor a run.
  const std::vector<Mot> mots = Imprimer("[1..3,6]");
  const Mot* titre = Chercher(mots, Utf8(Traduire("SupConstEnseignant1")));
  ASSERT_NE(titre, nullptr);
  // The years on the left of the first heading line, the months of the year after them, left to
  // right (the first date's month, of a few days, may have no room for its name).
  const TDateTime premiere = ParametresDeLaBase().PremiereDate();
  const Mot* annee = Chercher(mots, platform::FormaterDate("yyyy", premiere), titre->y0);
  ASSERT_NE(annee, nullptr);
  // One week after the first date steps past a first month of only a few days. The modulo below
  // wraps the year: month 12 gives 12 % 12 + 1 = 1.
  const platform::DateCivile d = platform::DecoderDate(premiere + 7);
  // Tries the long month name, then the short one, above the titles only; the result is null if
  // neither was printed.
  auto mois = [&](int m) {
    const Mot* x = Chercher(mots, Utf8(std::string(platform::NomMoisLong(m))), titre->y0);
    return x != nullptr ? x : Chercher(mots, Utf8(std::string(platform::NomMoisCourt(m))), titre->y0);
  };
  const Mot* mois1 = mois(d.Mois);
  const Mot* mois2 = mois(d.Mois % 12 + 1);
  ASSERT_NE(mois1, nullptr);
  ASSERT_NE(mois2, nullptr);
  EXPECT_LT(annee->x1, mois1->x0);
  EXPECT_LT(mois1->x1, mois2->x0);
  EXPECT_NEAR(mois1->y0, annee->y0, 1.0);
  // The week labels on the next line, above the titles, each in its week's column of 53.
  std::vector<const Mot*> semaines;
  for (const char* w : {"1", "2", "3", "6"}) {
    // The search is held between the bottom of the year and the top of the titles, as a bare digit
    // could also appear elsewhere on the page.
    semaines.push_back(Chercher(mots, w, titre->y0, annee->y1 - 1));
    ASSERT_NE(semaines.back(), nullptr) << w;
  }
  // The distance between the centres of labels 1 and 2, which does not depend on label width. With
  // boxes 100 to 104 and 110 to 114 it is (224 - 204) / 2 = 10.
  const double colonne = (semaines[1]->x0 + semaines[1]->x1 - semaines[0]->x0 - semaines[0]->x1) / 2;
  EXPECT_GT(colonne, 0);
  const double centre3 = (semaines[2]->x0 + semaines[2]->x1) / 2, centre6 = (semaines[3]->x0 + semaines[3]->x1) / 2;
  // Labels 3 and 6 must be three columns apart, so the missing weeks keep their room; labels
  // packed side by side would be one column apart.
  EXPECT_NEAR(centre6 - centre3, 3 * colonne, 1.5);
  for (const Mot* m : semaines) EXPECT_NEAR(m->y0, semaines[0]->y0, 1.0);
  EXPECT_GT(semaines[0]->y0, annee->y1 - 1);
  // 53 columns after the left cell of 11 %: the columns span the heading's width.
  const double largeur = 53 * colonne;
  EXPECT_GT(largeur, 0.8 * (mois2->x1 - annee->x0));
}

// Takes level and date of each row, numbered from 1, before and after a print of other weeks, and
// expects the two lists to match.
TEST_F(ImpressionCumul, ThePrintLeavesTheRowsOfTheDisplayAsTheyWere) {
  ecrans::DemandeCoursDeRessource d;
  d.Ressources = {martin};
  d.Ordre = ecrans::kOrdreParCours;
  d.NiveauDeploiement = 3;
  d.Semaines = TMethodesDomaine::DepuisTexte("[1..10]");
  ecrans::TTableCoursDeRessource affichage;
  affichage.Construire(d);
  std::vector<std::string> avant;
  for (int32_t i = 1; i <= affichage.Nombre(d.Ordre); ++i)
    avant.push_back(std::to_string(affichage.Ligne(d.Ordre, i)->Niveau) + ":" +
                    std::to_string(affichage.Ligne(d.Ordre, i)->Date));
  // Requires a print that produced words; without one, the comparison below would prove nothing.
  ASSERT_FALSE(Imprimer("[1..3,6]").empty());
  std::vector<std::string> apres;
  for (int32_t i = 1; i <= affichage.Nombre(d.Ordre); ++i)
    apres.push_back(std::to_string(affichage.Ligne(d.Ordre, i)->Niveau) + ":" +
                    std::to_string(affichage.Ligne(d.Ordre, i)->Date));
  EXPECT_EQ(apres, avant);
  ReconstruireLignesAffichage(static_cast<int32_t>(avant.size()));  // no display open: nothing to do
}

}  // namespace
}  // namespace velcor::impcours
