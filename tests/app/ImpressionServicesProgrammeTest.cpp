// The services prints in the program as main wires it: the teacher print's blocks, groups, flags
// and totals on a services fixture, its family columns, the diploma, room and subject members, the
// pages read back from the fake printer's PDF (pdftotext, pdftoppm), and each print opened from
// the services window through the print command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "accounting/TableServices.h"
#include "columns/CatalogueColonnes.h"
#include "commands/CommandesFichier.h"
#include "controls/OrzSelection.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/Ressources.h"
#include "data/tables/Familles.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/resources/EcrImpServiceDiplome.h"
#include "reports/resources/EcrImpServiceEnseignant.h"
#include "reports/resources/EcrImpServiceMatiere.h"
#include "reports/resources/EcrImpServiceSalle.h"
#include "screens/services/FicheAffichageServices.h"
#include "screens/services/ServicesAffichage.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/MotsPdf.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::ressources {
namespace {

using test::Mot;
using test::MotsPdf;
using test::OutilPresent;
using test::SortieCommande;

// Counts exact matches only: case, accents and attached punctuation must agree, so the expected
// text has to be a single word as pdftotext cuts it, in the same encoding.
int Compte(const std::vector<Mot>& mots, const std::string& texte) {
  return static_cast<int>(std::count_if(mots.begin(), mots.end(), [&](const Mot& m) { return m.texte == texte; }));
}
// Reads the number after the six characters of "Pages:"; std::stoi skips the padding spaces, so
// "Pages:   4" gives 4. With no such line in the tool's output the result is -1.
int PagesPdf(const std::string& pdf) {
  const std::string info = SortieCommande("pdfinfo '" + pdf + "'");
  const std::size_t p = info.find("Pages:");
  return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

// Fixture that puts its own printer, working period and services settings in place of process-wide
// ones. SetUp and TearDown must therefore stay paired: whatever one replaces, the other has to put
// back, or the next test inherits it.
class ImpressionServices : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // Printed documents go to the fixture's temporary directory, so each PDF has to be read before
    // the fixture object is destroyed.
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    // The period is saved before it is overwritten, because TearDown restores it from this copy.
    // The new period, weeks 1 to 6, contains the weeks 1 to 4 on which every course below is
    // linked.
    periode_ = SemainesPeriode;
    DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..6]"));
    ::colonnes::ConstruireCatalogueColonnes(false);
    page_ = new QWidget;
    page_->resize(1200, 600);
    matiere_ = Matiere();
    // Eight teachers, each with a course of two classes and one room: a total row per teacher
    // and detail rows below it.
    for (int i = 0; i < 3; ++i) classes_.push_back(Ressource(kGenreClasse, "CL" + std::to_string(i + 1), 600 + i));
    salle_ = Ressource(kGenreSalle, "S101", 800);
    int32_t lien = 16;
    for (int i = 0; i < 8; ++i) {
      profs_.push_back(Ressource(kGenreEnseignant, "PROF" + std::to_string(i + 1), 700 + i));
      // Two courses per teacher, each linked to that teacher, one class and the shared room. The
      // class index (i + k) % 3 gives a teacher two different classes: for i = 2, k = 0 takes CL3
      // and k = 1 wraps round to CL1.
      for (int k = 0; k < 2; ++k) {
        const uint32_t c = Cours(900 + 16 * (2 * i + k), kGenreCoursSimple, kEtatPlace, 2);
        // The course must be made the current record before its subject is assigned, since
        // TableCours gives access to the current record; XiModifier then writes the change back.
        XiAllerA(TableCours, c);
        TableCours->Matiere = matiere_;
        XiModifier(TableCours);
        LierCours(c, {profs_.back(), classes_[static_cast<std::size_t>((i + k) % 3)], salle_}, "[1..4]", lien);
        lien += 64;
      }
    }
  }
  // The window is hidden and its deferred deletions are run while its parent page still exists;
  // only then is the page deleted. Settings, printer and period are restored before the base class
  // takes down the rest.
  void TearDown() override {
    services::MasquerServices();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    listes::LibererTableParametresImpression();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    DefinirSemainesPeriode(periode_);
    Reglage(ReglageServices::JoursFeries, false);
    Reglage(ReglageServices::ColonneMatieres, true);
    RemettreServices();
    BaseProgramme::TearDown();
  }

  // A services setting held and written into the configuration, which the window reads when it
  // opens.
  static void Reglage(ReglageServices r, bool valeur) {
    // Setting the opposite value first makes the second call a real change, whatever value was
    // held before.
    FixerReglageServices(r, !valeur);
    FixerReglageServices(r, valeur);
  }
  // The services window of a kind of data, every row shown.
  void OuvrirVue(shell::TypeGenreDonnees genre) {
    // Tests call this several times on the same page, so the previous window is hidden and its
    // pending deletions are run before another one is opened there.
    services::MasquerServices();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::ZoneDonnees.GenreCourant = genre;
    page_->show();
    services::AfficherServices(page_);
    // Expanding to level 3 shows the detail rows; the row counts the tests compare with the
    // printed rows rely on it.
    services::DeployerServicesAuNiveau(3);
    QApplication::processEvents();
  }
  // The print-list column of an identifier: printed or not.
  static bool Imprimee(colonnes::TypeGenreListe genre, const std::string& id) {
    // Bit 0 marks the column as available and bit 1 as printed, so both must be set. A column
    // missing from the catalogue counts as not printed. The search leaves the column it finds as
    // the current record, which is what the flags are read from.
    return ::colonnes::ChercherColonne(genre, id) && (TableCatalogueColonnes->Drapeaux & 3) == 3;
  }
  // Printing a column sets both bits, since a column has to be available to be printed. Removing
  // it clears only bit 1 and leaves its availability alone: flags 3 become 1. An unknown
  // identifier records a failure and leaves this helper, but the calling test goes on.
  static void FixerImprimee(colonnes::TypeGenreListe genre, const std::string& id, bool imprimee) {
    ASSERT_TRUE(::colonnes::ChercherColonne(genre, id)) << id;
    TableCatalogueColonnes->Drapeaux = imprimee ? TableCatalogueColonnes->Drapeaux | 3 : TableCatalogueColonnes->Drapeaux & ~2;
    XiModifier(TableCatalogueColonnes);
  }
  // The bottom margin moved until a page holds `R` rows; the pages of the run.
  template <class F>
  uint32_t PagesAvecLignes(F& f, uint32_t R) {
    // Rows per page fall as the bottom margin grows, so the search starts from a small margin and
    // stops as soon as the count drops below the target. The margin found stays in the form, so
    // later calls to Bande describe that same layout.
    for (double marge = 10; marge < 280; marge += 0.5) {
      f.Rapport.MargeBas = marge;
      messages.clear();
      const uint32_t pages = f.PreparerPages();
      if (f.NombreLignesParPage == R) return pages;
      if (f.NombreLignesParPage < R) break;
    }
    ADD_FAILURE() << "no margin gives " << R << " rows per page";
    return 0;
  }
  // The band of a page of the last run.
  static std::vector<listes::TColonneBande> Bande(TFicheimpServiceEnseignant& f, uint32_t page) {
    // DefinirColonnes works for the page held in PageEnPreparation, so the page number is set
    // around the call and put back to 0 afterwards. The pages must have been prepared first.
    listes::TQRVCLBande b(&f.Rapport);
    f.Rapport.PageEnPreparation = page;
    f.DefinirColonnes(b);
    f.Rapport.PageEnPreparation = 0;
    return b.Colonnes();
  }
  // Prints through the print command from the services window; the PDF's path.
  std::string ImprimerParCommande(const char* cleTitre, const std::function<void(listes::TFenetreFicheImpression&)>& regarder = {}) {
    const std::size_t avant = platform::DocumentsFactices().size();
    bool vu = false;
    // The print command blocks in its modal window, so the click is queued beforehand and runs
    // from the window's own event loop. The optional callback sees the window before the print
    // button is pressed, and can still change the selection there.
    QTimer::singleShot(0, [&] {
      auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
      ASSERT_NE(fenetre, nullptr);
      vu = true;
      EXPECT_EQ(platform::DepuisQString(fenetre->windowTitle()), Traduire(cleTitre));
      Capturer(*fenetre, std::string("impression_") + cleTitre);
      if (regarder) regarder(*fenetre);
      fenetre->QRVCLImprimante1->Imprimer->click();
    });
    EXPECT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte());
    commandes::CmdImpressionContexteClick(0);
    EXPECT_TRUE(vu);
    EXPECT_EQ(platform::DocumentsFactices().size(), avant + 1);
    // The last document is returned only if this call added one. Otherwise the path is empty, so a
    // PDF left by an earlier print is not mistaken for this one; callers check for the empty
    // string.
    return platform::DocumentsFactices().size() > avant ? platform::DocumentsFactices().back().Pdf : std::string();
  }

  QTemporaryDir dossier_;
  QWidget* page_ = nullptr;
  TypeDomaineHebdomadaire periode_;
  uint32_t matiere_ = 0, salle_ = 0;
  std::vector<uint32_t> classes_, profs_;
};

// Checks the row layout, the row flags and the column band of the teacher print for several column
// choices, with the bottom margin adjusted so that the number of rows per page is known exactly.
TEST_F(ImpressionServices, TheTeacherPrintsBlocksOncePerGroupWithTheTotalsRowAndItsFlags) {
  OuvrirVue(shell::kGenreEnseignants);
  const int32_t N = NombreLignesServices();
  ASSERT_GT(N, 8);
  struct Cas {
    const char* titre;
    bool feries;                      // holidays apart
    std::vector<const char*> droite;  // the right-hand columns printed
    uint32_t R;
    int32_t groupes;
  };
  // The third case sets R to half of N, so the service rows fill exactly two pages and the totals
  // row needs a third. It is skipped when N is odd, as integer division would then not give a
  // multiple.
  const std::vector<Cas> cas = {
      {"no right-hand column", false, {}, 10, 1},
      {"the five standard columns", false, {"ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP", "ColApportSP", "ColEcartApportSP"}, 10, 1},
      {"N a multiple of R", false, {"ColDureeTotaleSP"}, static_cast<uint32_t>(N) / 2, 1},
      {"holidays apart", true, {"ColDureeNonPlacesSP", "ColDureeTotaleSP"}, 10, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    if (c.R * 2 != static_cast<uint32_t>(N) && std::string(c.titre) == "N a multiple of R") continue;
    Reglage(ReglageServices::JoursFeries, c.feries);
    services::ActualiserAffichageServices();
    // The refresh is followed by a new expansion so that the table shows the N rows counted at the
    // start, on which all the expected positions are based.
    services::DeployerServicesAuNiveau(3);
    // All five columns are set in every case, including those to be left out, because the
    // catalogue keeps the flags of the previous case.
    for (const char* id : {"ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP", "ColApportSP", "ColEcartApportSP"})
      FixerImprimee(19, id, std::find_if(c.droite.begin(), c.droite.end(), [id](const char* d) { return std::string(d) == id; }) != c.droite.end());
    TFicheimpServiceEnseignant f;
    ASSERT_TRUE(f.Creer());
    f.Montrer();
    EXPECT_EQ(Imprimee(19, "ColDureeSurFeriesSP"), c.feries);
    const uint32_t pages = PagesAvecLignes(f, c.R);
    const auto R = static_cast<int32_t>(c.R);
    // Service rows plus one totals row, rounded up to whole pages. With N = 24 and R = 10 this is
    // 34 / 10 = 3 blocks; with N = 24 and R = 12 it is 36 / 12 = 3, the last block holding only
    // the totals and blank rows.
    const int32_t blocs = (N + 1 + R - 1) / R;
    EXPECT_EQ(f.NombreGroupes(), c.groupes);
    EXPECT_EQ(static_cast<int32_t>(f.ColonnesGroupes.size()), static_cast<int32_t>(c.droite.size()));
    EXPECT_EQ(pages, static_cast<uint32_t>(blocs * c.groupes));
    // Every block is padded to R rows, so the list is always a whole number of pages. This is a
    // fatal check because the positions examined below depend on it.
    ASSERT_EQ(f.Lignes.size(), static_cast<std::size_t>(blocs * c.groupes * R));
    // The totals row ends the last block; blank rows fill its page.
    const auto totaux = std::find_if(f.Lignes.begin(), f.Lignes.end(), [](const TypeLigneImpService& l) { return l.Niveau == kNiveauTotauxServices; });
    ASSERT_NE(totaux, f.Lignes.end());
    // The expression reduces to N: the totals row comes directly after the service rows. For N =
    // 24 and R = 10 it is 20 + 4 = 24, counted from 0, and rows 25 to 29 are blank.
    EXPECT_EQ(totaux - f.Lignes.begin(), static_cast<std::ptrdiff_t>((blocs - 1) * R + (N - (blocs - 1) * R)));
    EXPECT_EQ(f.Textes[static_cast<std::size_t>(totaux->Textes)].Colonnes[1], Traduire("EcrImpServiceEnseignantTotaux"));
    for (auto l = totaux + 1; l != f.Lignes.end(); ++l) EXPECT_EQ(l->Type, 1);
    // A run of detail rows across a page break: the next page's first row repeats the texts.
    for (std::size_t i = 1; i < f.Lignes.size(); ++i) {
      const TypeLigneImpService& a = f.Lignes[i - 1];
      const TypeLigneImpService& b = f.Lignes[i];
      // Numero counts from 1, so a multiple of R is the last row of a page. The rule applies when
      // that row is a detail row of level 2 or 3 and the next one is neither blank nor the totals
      // row.
      if (a.Numero % c.R == 0 && (a.Niveau == 2 || a.Niveau == 3) && b.Type == 0 && b.Niveau != kNiveauTotauxServices) {
        EXPECT_TRUE(b.PremiereApresSaut && b.SerieRompue) << "row " << b.Numero;
      }
      if (a.Numero % c.R != 0 && b.Niveau != kNiveauTotauxServices) EXPECT_FALSE(b.PremiereApresSaut) << "row " << b.Numero;
      if (b.Type == 0 && b.Numero % c.R == 0) EXPECT_TRUE(b.DernierePage);
    }
    // The fixed block: heading, teacher, subject, diploma, taught (and holidays).
    const std::vector<listes::TColonneBande> bande = Bande(f, 1);
    EXPECT_EQ(bande.size(), (c.feries ? 6u : 5u) + c.droite.size());
    double largeur = 0;
    for (const listes::TColonneBande& b : bande) largeur += b.Largeur;
    // The printable width is the page less its left and right margins, multiplied by 10 to match
    // the unit of the band's widths. The tolerance of 1 is in that smaller unit.
    EXPECT_NEAR(largeur, (f.Rapport.LargeurPage() - f.Rapport.MargeGauche - f.Rapport.MargeDroite) * 10, 1.0)
        << "the scale spreads the columns over the printable width";
  }
}

TEST_F(ImpressionServices, SixRightHandColumnsMakeTwoGroupsAndAFamilySpansBothPages) {
  // A subject family of six sub-families after the five standard columns: 11 right-hand columns,
  // groups of 5, 5 and 1; the family's sub-columns cross the ends of groups.
  ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Domaines"));
  // The number is read straight after the creation, while the new family is still the current
  // record.
  const uint32_t famille = XiNumeroCourant(TableFamilles);
  for (const char* nom : {"A", "B", "C", "D", "E", "F"}) ASSERT_TRUE(CreerSousFamille(nom, famille));
  // Value 1 chooses the subject families, 2 the diploma families and 0 none.
  ReglagesServices.DureesParFamille = 1;
  OuvrirVue(shell::kGenreEnseignants);
  for (const char* id : {"ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP", "ColApportSP", "ColEcartApportSP"})
    FixerImprimee(19, id, true);
  {
    // Creating this first form adds the family's column to the catalogue. Without it, the later
    // call that marks "Domaines" as printed would find no such column.
    TFicheimpServiceEnseignant f;
    ASSERT_TRUE(f.Creer());
    ASSERT_TRUE(::colonnes::ChercherColonne(19, "Domaines"));
    EXPECT_EQ(TableCatalogueColonnes->Famille, famille) << "the family column points at its family";
    EXPECT_EQ(TableCatalogueColonnes->Drapeaux & 3, 1) << "made available, not printed";
  }
  FixerImprimee(19, "Domaines", true);
  // Only one standard column stays: 1 + 6 = 7 columns, groups of 5 and 2.
  for (const char* id : {"ColDureeNonPlacesSP", "ColDureePondereeSP", "ColApportSP", "ColEcartApportSP"}) FixerImprimee(19, id, false);
  TFicheimpServiceEnseignant f;
  ASSERT_TRUE(f.Creer());
  f.Montrer();
  const uint32_t pages = PagesAvecLignes(f, 12);
  ASSERT_EQ(f.ColonnesGroupes.size(), 7u);
  // Seven columns cut into groups of at most five: the total with A to D, then E and F. The family
  // is thus split after its fourth sub-column.
  EXPECT_EQ(f.NombresParGroupe, (std::vector<int32_t>{5, 2}));
  std::vector<std::pair<int32_t, int32_t>> spans;
  for (const TypeColonneGroupe& g : f.ColonnesGroupes)
    if (g.Famille != 0) spans.emplace_back(g.Groupe, g.Span);
  EXPECT_EQ(spans, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}}))
      << "the span restarts at 0 in the second group";
  // Index 5, the sixth column, is the first one of the second group.
  EXPECT_EQ(f.ColonnesGroupes[5].Nom, "Domaines/E");
  // Both pages of a block have the same widths: the second group is completed with empty cells.
  const auto p1 = Bande(f, 1), p2 = Bande(f, 2);
  ASSERT_EQ(p1.size(), p2.size());
  for (std::size_t i = 0; i < p1.size(); ++i) EXPECT_DOUBLE_EQ(p1[i].Largeur, p2[i].Largeur);
  // Each block gives one page per group, so with two groups the page count must be even.
  EXPECT_EQ(pages % 2, 0u);

  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  // The chooser of the "Contenu" tab: the printed columns in print order, the family among them.
  const std::string pdf = ImprimerParCommande("EcrImpServiceEnseignantTitreFenetre", [](listes::TFenetreFicheImpression& fenetre) {
    fenetre.QRVCLImprimante1->Onglets->setCurrentIndex(1);
    QApplication::processEvents();
    Capturer(fenetre, "impression_services_contenu");
    const controls::TOrzSelection* s = fenetre.QRVCLImprimante1->Selection();
    ASSERT_NE(s, nullptr);
    std::vector<std::string> imprimees;
    for (int32_t i = 0; i < s->Destination.Nombre; ++i) {
      // The chooser's list holds catalogue record numbers. Each record has to be made current
      // before its identifier can be read.
      ASSERT_TRUE(XiAllerA(TableCatalogueColonnes, s->Destination.Valeurs[i]));
      imprimees.push_back(::colonnes::IdentifiantColonneCourante());
    }
    EXPECT_EQ(imprimees, (std::vector<std::string>{"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP",
                                                   "ColDureeEnseigneeSP", "ColDureeTotaleSP", "Domaines"}));
    // The fixed columns do not move; the others move down, and up below a movable one.
    auto* selection = fenetre.QRVCLImprimante1->Selection();
    // Selects a single line, numbered from 1, then asks the handler whether the down or up button
    // may be enabled. Clearing first matters, as a line left selected by the previous call would
    // take part in the answer.
    const auto autorise = [&](int ligne, bool bas) {
      selection->ListeDestination->ViderSelection();
      selection->ListeDestination->SelectionnerLigne(ligne);
      EXPECT_EQ(selection->ListeDestination->LigneSelectionnee(1), ligne);
      return bas ? fenetre.QRVCLImprimante1->OnOrzSelectionSurAutoriserBoutonBas(selection)
                 : fenetre.QRVCLImprimante1->OnOrzSelectionSurAutoriserBoutonHaut(selection);
    };
    EXPECT_FALSE(autorise(5, true)) << "the taught column is fixed";
    EXPECT_TRUE(autorise(6, true)) << "the total moves down";
    EXPECT_FALSE(autorise(6, false)) << "not above the fixed taught column";
    EXPECT_TRUE(autorise(7, false)) << "the family moves up below the total";
    selection->ListeDestination->ViderSelection();
  });
  ASSERT_FALSE(pdf.empty());
  // A missing page count fails here too, since -1 % 2 is -1 in C++.
  EXPECT_EQ(PagesPdf(pdf) % 2, 0) << "each block on two pages side by side";
  // The family's name heads its four sub-columns of page 1 once, and its two of page 2 once.
  const std::vector<Mot> m1 = MotsPdf(pdf, 1), m2 = MotsPdf(pdf, 2);
  EXPECT_EQ(Compte(m1, "Domaines"), 1);
  EXPECT_EQ(Compte(m2, "Domaines"), 1);
  EXPECT_EQ(Compte(m2, "E"), 1);
  EXPECT_GE(Compte(m1, "PROF1"), 1);
  EXPECT_EQ(Compte(m1, "PROF1"), Compte(m2, "PROF1")) << "the fixed block on both pages";
}

// Both families are called "Sciences", so a column found by name alone would be shared between
// them. The test expects columns to be told apart by family number.
TEST_F(ImpressionServices, ASubjectFamilyAndADiplomaFamilyOfOneNameGetAColumnEach) {
  ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Sciences"));
  const uint32_t matieres = XiNumeroCourant(TableFamilles);
  ASSERT_TRUE(CreerSousFamille("Physique", matieres));
  ASSERT_TRUE(CreerFamille(kFamilleClasses, "Sciences"));
  const uint32_t classes = XiNumeroCourant(TableFamilles);
  ASSERT_TRUE(CreerSousFamille("Terminales", classes));
  OuvrirVue(shell::kGenreEnseignants);
  // Walks the whole catalogue and keeps the teacher print's family columns as pairs of family
  // number and availability bit. Sorting makes the result independent of the order of the walk.
  const auto colonnesFamilles = [] {
    std::vector<std::pair<uint32_t, uint8_t>> v;
    for (bool ok = XiPremier(TableCatalogueColonnes, 0); ok; ok = XiSuivant(TableCatalogueColonnes, 0))
      if (TableCatalogueColonnes->Genre == 19 && TableCatalogueColonnes->Famille != 0)
        v.emplace_back(TableCatalogueColonnes->Famille, TableCatalogueColonnes->Drapeaux & 1);
    std::sort(v.begin(), v.end());
    return v;
  };
  // Subject families, then diploma families, then subject families again: each family keeps its
  // own column, available while its kind is chosen.
  std::size_t attendues = 1;
  // The first pass expects one column. The second adds the diploma family's, and the third must
  // still find two, which shows that going back to subject families reuses the existing column.
  for (uint8_t choix : {1, 2, 1}) {
    ReglagesServices.DureesParFamille = choix;
    TFicheimpServiceEnseignant f;
    ASSERT_TRUE(f.Creer());
    const auto v = colonnesFamilles();
    ASSERT_EQ(v.size(), attendues) << "one column per family";
    attendues = 2;
    // With choice 1 the subject family gives true == true, so 1, and the diploma family false ==
    // true, so 0. With choice 2 the two results swap. The unary plus prints the choice as a number
    // instead of a character.
    for (const auto& [n, disponible] : v) EXPECT_EQ(disponible, (n == matieres) == (choix == 1) ? 1 : 0) << +choix;
  }
  ReglagesServices.DureesParFamille = 0;
  TFicheimpServiceEnseignant f;
  ASSERT_TRUE(f.Creer());
  // Choosing no families must make the columns unavailable, even though an earlier pass had made
  // them available.
  for (const auto& [n, disponible] : colonnesFamilles()) EXPECT_EQ(disponible, 0) << "no family columns chosen";
}

TEST_F(ImpressionServices, TheWeightingLabelsAndTheHolidaysPairShowInTheHeaders) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // The holidays setting comes before the window is opened, because the window reads it from the
  // configuration at that moment.
  Reglage(ReglageServices::JoursFeries, true);
  DetailPonderation = true;
  OuvrirVue(shell::kGenreEnseignants);
  FixerImprimee(19, "ColDureePondereeSP", true);
  const std::string pdf = ImprimerParCommande("EcrImpServiceEnseignantTitreFenetre");
  ASSERT_FALSE(pdf.empty());
  const std::vector<Mot> mots = MotsPdf(pdf, 1);
  // "Placés" once, astride the taught and holidays columns; the weighting header from its label key.
  EXPECT_EQ(Compte(mots, platform::Cp1252VersUtf8(Traduire("SupConstPlac\xE9s2"))), 1);
  std::string textes;
  for (const Mot& m : mots) textes += m.texte + " ";
  // Only the first four bytes of the translated label are sought, in the words joined by spaces,
  // so the header may be cut or wrapped further on without failing the test.
  EXPECT_NE(textes.find(platform::Cp1252VersUtf8(Traduire("EcrAffServicesPond")).substr(0, 4)), std::string::npos) << textes;
  EXPECT_GE(Compte(mots, "Totaux"), 1);
}

TEST_F(ImpressionServices, TheDiplomaRoomAndSubjectPrintsOpenFromTheirViews) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  struct Cas {
    shell::TypeGenreDonnees genre;
    const char* cle;
    const char* attendu;
  };
  // Each view is paired with its own window title and with a word its first page must contain: a
  // class for diplomas, the room for rooms, a teacher for subjects.
  for (const Cas& c : {Cas{shell::kGenreDiplomes, "EcrImpServiceDiplomeTitreFenetre", "CL1"},
                       Cas{shell::kGenreSalles, "EcrImpServiceSalleTitreFenetre", "S101"},
                       Cas{shell::kGenreMatieres, "EcrImpServiceMatiereTitreFenetre", "PROF1"}}) {
    SCOPED_TRACE(c.cle);
    OuvrirVue(c.genre);
    const std::string pdf = ImprimerParCommande(c.cle);
    ASSERT_FALSE(pdf.empty());
    const std::vector<Mot> mots = MotsPdf(pdf, 1);
    EXPECT_GE(Compte(mots, c.attendu), 1);
    EXPECT_EQ(Compte(mots, "Totaux"), 0) << "no totals row";
  }
}

TEST_F(ImpressionServices, TheSubjectPrintWithoutItsSubjectColumnSharesTheRoomOfFour) {
  // The setting is applied before the view opens, and the print column must follow it without
  // being set in the catalogue by the test.
  for (bool matieres : {true, false}) {
    SCOPED_TRACE(matieres);
    Reglage(ReglageServices::ColonneMatieres, matieres);
    OuvrirVue(shell::kGenreMatieres);
    TFicheimpServiceMatiere f;
    ASSERT_TRUE(f.Creer());
    f.Montrer();
    ASSERT_GT(f.PreparerPages(), 0u);
    const auto bande = Bande(f, 1);
    int32_t textes = 0;
    double largeurTexte = 0, largeurDuree = 0;
    for (const listes::TColonneBande& b : bande) {
      // The low 12 bits of Donnee hold the column number, which tells text columns from duration
      // columns.
      const int32_t numero = b.Donnee & 0xFFF;
      if (f.EstTexteColonne(numero)) {
        ++textes;
        largeurTexte = b.Largeur;
      } else {
        largeurDuree = b.Largeur;
      }
    }
    EXPECT_EQ(textes, matieres ? 4 : 3);
    EXPECT_EQ(Imprimee(17, "ColMatiereSM"), matieres);
    // Text widths 240 and durations 120: the text columns take the factor 4 / k.
    EXPECT_NEAR(largeurTexte / largeurDuree, 2.0 * 4 / textes, 1e-9);
  }
}

TEST_F(ImpressionServices, TheLevelColoursArePrintedAndBlackAndWhiteLeavesNone) {
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  OuvrirVue(shell::kGenreEnseignants);
  const std::string pdf = ImprimerParCommande("EcrImpServiceEnseignantTitreFenetre");
  ASSERT_FALSE(pdf.empty());
  const std::string png = dossier_.path().toStdString() + "/page";
  SortieCommande("pdftoppm -r 60 -f 1 -l 1 -png '" + pdf + "' '" + png + "'");
  QImage image(QString::fromStdString(png + "-1.png"));
  // pdftoppm pads the page number according to the document's page count, so page 1 may be written
  // as -1 or -01.
  if (image.isNull()) image.load(QString::fromStdString(png + "-01.png"));
  ASSERT_FALSE(image.isNull());
  // This copy is kept outside the temporary directory, which disappears with the fixture.
  image.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/impression_services_page1.png"));
  // Each channel may differ by up to 11, which absorbs small rounding differences in the
  // rendering; blended edge pixels further away are simply not counted.
  const auto proche = [](QRgb p, int r, int g, int b) {
    return std::abs(qRed(p) - r) < 12 && std::abs(qGreen(p) - g) < 12 && std::abs(qBlue(p) - b) < 12;
  };
  int bleu = 0, teal = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      bleu += proche(image.pixel(x, y), 0, 64, 128) ? 1 : 0;
      teal += proche(image.pixel(x, y), 128, 191, 187) ? 1 : 0;
    }
  EXPECT_GT(bleu, 20) << "level-0 rows in dark blue";
  EXPECT_GT(teal, 20) << "teacher totals in their colour";
}

TEST_F(ImpressionServices, AnEmptyServiceTableIsRefusedButTheRoomPrintOpens) {
  EtapesServices().clear();
  OuvrirVue(shell::kGenreEnseignants);
  // No course in the period: the table is empty.
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[10..12]"));
  // The table has to be rebuilt after the period changes. Weeks 10 to 12 do not meet the courses'
  // weeks 1 to 4, so no row is left.
  services::ActualiserAffichageServices();
  ASSERT_EQ(NombreLignesServices(), 0) << "the period holds no course";
  // The error text is shared by the print forms, so it is emptied first to prove that the message
  // compared below comes from this refusal.
  listes::TexteErreurImpression.clear();
  TFicheimpServiceEnseignant e;
  EXPECT_FALSE(e.Creer());
  EXPECT_EQ(listes::TexteErreurImpression, Traduire("SupImpressionAucuneDonneeAImprimer"));
  listes::TexteErreurImpression.clear();
  // The same empty table does not stop the room print, so the refusal must not be moved into code
  // that applies to every services print.
  TFicheimpServiceSalle s;
  EXPECT_TRUE(s.Creer());
}

}  // namespace
}  // namespace velcor::ressources
