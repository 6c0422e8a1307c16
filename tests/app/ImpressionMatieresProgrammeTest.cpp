// The report screen frame and the subject list print in the program as main wires it: the frame's
// refusals, the moves of the choice of elements, the settings kept per print number, the rows of
// the selection, the extraction and all, the marks and sort keys after "all" and an order received
// during the fill, the list's sort after a failed fill, and the fake printer's PDF read back by
// poppler (headings, coefficients, the cut column, the colour cell, the black-and-white marks), then
// the window reached through the print command of the subjects page in list mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "controls/OrzSortedStringList.h"
#include "commands/CommandesFichier.h"
#include "courses/Matieres.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Cp1252.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/courses/EcrImpMatiereListe.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ImpressionContexte.h"
#include "screens/resources/EcrAffDonneeMatiere.h"
#include "reports/lists/QRVCLListeParametrable.h"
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

// Traduire gives cp1252 bytes (the keys themselves carry \xE8 and \xE9), while pdftotext words and
// QString::toStdString are UTF-8, so an expected text passes through here before it is compared
// with either. The messages list holds the program's own bytes and is compared without conversion.
std::string Utf8(const std::string& cp1252) { return platform::Cp1252VersUtf8(cp1252); }

// One word of `pdftotext -bbox`, in points.
using test::Mot;
using test::MotsPdf;
using test::OrdreImprime;
using test::ChercherMot;

// A subject list print whose refusals a test chooses.
class FicheEssai : public TFicheImpMatiereListe {
 public:
  // testePage chooses who finds the lack of room, the screen or the report. sansColonne leaves the
  // band without the base class's columns, to reach the refusal for no column.
  bool testePage = false, sansColonne = false;
  // Counts the first-use defaults, so a test can tell a screen that applied them from one that
  // read a kept record.
  int initialisations = 0;
  // optionLue starts at 0xFF, so a 0 found later proves that the option zone was really handed
  // over and read.
  uint8_t optionLue = 0xFF, optionEcrite = 0;
  bool TesteLignesParPage() const override { return testePage; }
  void DefinirColonnes(listes::TQRVCLBande& b) override {
    if (!sansColonne) TFicheImpMatiereListe::DefinirColonnes(b);
  }
  void InitialiserLesParametres() override {
    ++initialisations;
    TFicheImpMatiereListe::InitialiserLesParametres();
  }
  // This override and the next one use the first byte of the zone alone; the settings test sends 7
  // through one and expects it from the other in a new screen.
  void LectureDesParametresOptionnels(const uint8_t* zone) override { optionLue = zone[0]; }
  void EcritureDesParametresOptionnels(uint8_t* zone) const override { zone[0] = optionEcrite; }
};

// SetUp keeps the process-wide values it is about to change (access mode, decimal separator, both
// sort criteria, printed columns) and TearDown puts them back, so a test may change them freely.
// The base fixture is set up first and torn down last, because the steps between need its tables.
// Four subjects are made, of which Dessin alone is outside the extraction: an extraction print has
// three rows and a print of all has four.
class ImpressionMatieres : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    separateur_ = SeparateurDecimal;
    // The PDF test looks for "1,5"; the expected text depends on this separator.
    SeparateurDecimal = ",";
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    // Both criteria are read before they are replaced further down; read later, they would give
    // the fixture's own values back to TearDown.
    critereEcran_ = ecrans::CritereTriEcran(ecrans::GenreTri::Matieres);
    critereImpression_ = ecrans::CritereTriImpression(ecrans::GenreTri::Matieres);
    // The print kind's columns as the catalogue has them, put back after the test.
    colonnes::SauverPositionColonnes();
    // The walk moves the catalogue's current record, hence the position saved before it and
    // restored after. Record number, flags and position are enough to put back a column that a
    // test removes from the printed list.
    for (bool ok = XiPremier(TableCatalogueColonnes, 0); ok; ok = XiSuivant(TableCatalogueColonnes, 0))
      if (TableCatalogueColonnes->Genre == kGenreListeMatieresImprimee)
        colonnesImprimees_.push_back({XiNumeroCourant(TableCatalogueColonnes), TableCatalogueColonnes->Drapeaux,
                                      TableCatalogueColonnes->Position});
    colonnes::RestaurerPositionColonnes();
    ASSERT_TRUE(CreerMatieresParDefaut());
    // The codes run the other way from the names: the list (by code) and the print (by name)
    // differ.
    anglais = Matiere("ZZ", "Anglais", 0);
    // Coefficients are in hundredths: 150 is printed as 1,5 and 200 as 2, while a coefficient of 0
    // is printed as a dash.
    biologie = Matiere("YY", "Biologie", 150);
    chimie = Matiere("XX", "Chimie", 200);
    dessin = Matiere("WW", "Dessin", 0);
    // The colour change names no subject and works on the current record, so the move to Anglais
    // has to come first.
    ASSERT_TRUE(XiAllerA(TableMatieres, anglais));
    ASSERT_TRUE(ModifierCouleurMatiere(0x0000FF));  // red
    ASSERT_TRUE(XiAllerA(TableMatieres, dessin));
    // The flag is changed in the current record's buffer and lasts through the XiModifier that
    // follows.
    TableMatieres->DansExtraction = 0;
    ASSERT_TRUE(XiModifier(TableMatieres));
    // By code the list runs WW, XX, YY, ZZ, that is Dessin, Chimie, Biologie, Anglais; by name the
    // print runs exactly the other way. A row order found in a PDF therefore tells which of the
    // two sorts made it.
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Matieres, colonnes::IndiceColonneMatiere("ColMatiereCode"));
    ecrans::FixerCritereTriImpression(ecrans::GenreTri::Matieres, colonnes::IndiceColonneMatiere("ColMatiereLibelle"));
    ecrans::TrierMatieres(0, false, false);
  }
  void TearDown() override {
    // A test may have installed a wait function that captures its own local counter by reference;
    // it must be gone before anything sorts again.
    ecrans::ServicesTris.ExecuterAvecAttente = attente_;
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Matieres, critereEcran_);
    ecrans::FixerCritereTriImpression(ecrans::GenreTri::Matieres, critereImpression_);
    // The columns are written back one by one by record number, and a number that is no longer
    // found is skipped.
    for (const ColonneGardee& c : colonnesImprimees_)
      if (XiAllerA(TableCatalogueColonnes, c.numero)) {
        TableCatalogueColonnes->Drapeaux = c.drapeaux;
        TableCatalogueColonnes->Position = c.position;
        colonnes::EcrireColonneCourante();
      }
    listes::LibererTableParametresImpression();
    // The fake driver was given the path of dossier_, which is deleted with the fixture after
    // TearDown, so the process's driver has to be back by then.
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    SeparateurDecimal = separateur_;
    reseau::ModeAccesCourant = mode_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    ecrans::DonneeMatiere.ModeCourant = 0;
    BaseProgramme::TearDown();
  }
  // Creates a subject and returns its record number. The second move to it makes sure that the
  // number read is this subject's, whichever record the coefficient change leaves current. A
  // coefficient of 0 is left as created.
  uint32_t Matiere(const std::string& code, const std::string& nom, int32_t coefficient) {
    EXPECT_TRUE(CreerMatiere(code, nom)) << nom;
    EXPECT_TRUE(AllerAMatiereParLibelleEtCode(code, nom));
    if (coefficient != 0) {
      EXPECT_TRUE(ModifierCoefficientMatiere(coefficient));
    }
    EXPECT_TRUE(AllerAMatiereParLibelleEtCode(code, nom));
    return XiNumeroCourant(TableMatieres);
  }
  // A run of button 2 with that choice: the PDF the fake printer made.
  std::string Imprimer(TFicheImpMatiereListe& f, int choix) {
    // The screen is shown before the choice is clicked, because showing it may move the choice by
    // itself. Showing it again on each call lets one screen object print several times.
    f.Montrer();
    f.Panneau().CliquerChoix(choix);
    // The count taken before the click proves that this run made exactly one document. The value
    // returned is the PDF's file path, or an empty string when there is no document at all.
    const std::size_t avant = platform::DocumentsFactices().size();
    EXPECT_TRUE(f.ClickButton(2)) << "a print closes the screen";
    EXPECT_EQ(platform::DocumentsFactices().size(), avant + 1);
    return platform::DocumentsFactices().empty() ? std::string() : platform::DocumentsFactices().back().Pdf;
  }
  // Each subject's (extracted flag, sort key), by record number.
  static std::map<uint32_t, std::pair<uint8_t, int32_t>> Marques() {
    std::map<uint32_t, std::pair<uint8_t, int32_t>> m;
    // The walk would otherwise leave the caller on another subject, and some tests check which one
    // is current.
    XiSauverPosition(TableMatieres);
    for (bool ok = XiPremier(TableMatieres, 0); ok; ok = XiSuivant(TableMatieres, 0))
      m[XiNumeroCourant(TableMatieres)] = {TableMatieres->DansExtraction, TableMatieres->CleTri};
    XiRestaurerPosition(TableMatieres);
    return m;
  }
  uint32_t anglais = 0, biologie = 0, chimie = 0, dessin = 0;
  QTemporaryDir dossier_;
  // Copied when the fixture is built, before a test body can replace the hook.
  TCrochet<void(const char*, const std::function<void()>&)> attente_ = ecrans::ServicesTris.ExecuterAvecAttente;

 private:
  struct ColonneGardee {
    uint32_t numero;
    uint8_t drapeaux;
    uint32_t position;
  };
  std::vector<ColonneGardee> colonnesImprimees_;
  uint8_t mode_ = 0, critereEcran_ = 0, critereImpression_ = 0;
  std::string separateur_;
};

// Each case spoils one thing in a shown screen, then runs the print button. The comparison with a
// one-element list makes a second message fail as much as a wrong one, and the checks after it
// require that the refused run leaves no row table, no page and no current print behind.
TEST_F(ImpressionMatieres, TheFrameRefusesWithOneMessageAndFreesItsRunEachTime) {
  const std::string titreFiche = Traduire("SupImpressionImpressionImpossible");
  const std::string titreRapport = Traduire("VclQrReportImpressionImpossible");
  struct Cas {
    const char* nom;
    std::function<void(FicheEssai&)> preparer;
    const char* cle;
  };
  for (const Cas& c : std::initializer_list<Cas>{
           {"no room, tested by the screen",
            [](FicheEssai& f) {
              f.testePage = true;
              // Both cases without room use the same margins, and testePage alone separates them:
              // with it the message key is the screen's, without it the report's.
              f.Rapport.MargeHaut = f.Rapport.MargeBas = 200;
            },
            "SupImpressionEspaceImpressionInsuffisant"},
           {"no room, left to the report", [](FicheEssai& f) { f.Rapport.MargeHaut = f.Rapport.MargeBas = 200; },
            "VclQrReportEspaceImpressionInsuffisant"},
           {"no row",
            [](FicheEssai& f) {
              // The empty selection is set and chosen after the screen was shown. Chosen earlier,
              // the choice would have moved on to one with elements and the report would never
              // have met an empty table.
              f.Selection = [] { return std::vector<uint32_t>{}; };
              f.Panneau().CliquerChoix(listes::kChoixSelection);
            },
            "VclQrReportAucuneDonneeAImprimer"},
           {"no column", [](FicheEssai& f) { f.sansColonne = true; }, "VclQrReportAucuneColonnesSelectionnee"}}) {
    // The list gathers messages over the whole test, so the exact comparison needs it emptied for
    // each case.
    messages.clear();
    FicheEssai f;
    f.Montrer();
    c.preparer(f);
    EXPECT_FALSE(f.ClickButton(2)) << c.nom << ": the screen stays open";
    EXPECT_EQ(messages, std::vector<std::string>{Traduire(c.cle)}) << c.nom;
    EXPECT_EQ(f.TableLignes(), nullptr) << c.nom << ": the row table is freed";
    EXPECT_TRUE(f.Rapport.Pages.empty()) << c.nom << ": the bands are freed";
    // A static pointer: left set, it would still point to this case's screen after its
    // destruction.
    EXPECT_EQ(listes::TFicheImpression::EnImpression, nullptr) << c.nom;
  }
  EXPECT_FALSE(titreFiche.empty());
  EXPECT_FALSE(titreRapport.empty());

  // No subject shown: the launcher shows the message and never the screen.
  for (bool ok = XiPremier(TableMatieres, 0); ok; ok = XiSuivant(TableMatieres, 0)) {
    // Only Visible is cleared and the extraction flags stay as they were, so the refusal rests on
    // subjects being shown, not on their being extracted.
    TableMatieres->Visible = 0;
    XiModifier(TableMatieres);
  }
  messages.clear();
  bool montre = false;
  // The last argument would receive the shown screen; the flag it sets must stay false, since the
  // refusal comes before that.
  listes::LancerFicheImpression(
      false, [] { return std::make_unique<TFicheImpMatiereListe>(); }, [&montre](listes::TFicheImpression&) { montre = true; });
  EXPECT_FALSE(montre);
  EXPECT_EQ(messages, std::vector<std::string>{Traduire("SupImpressionAucuneDonneeAImprimer")});
  EXPECT_TRUE(listes::TexteErreurImpression.empty());
}

// The choice moves from selection to extraction to all, and never back: in the third row the
// selection has one element, yet an empty extraction moves on to all.
TEST_F(ImpressionMatieres, AChoiceWhoseCountIsZeroMovesOnAsTheScreenGivesItsCounts) {
  struct Cas {
    int stocke;
    std::vector<uint32_t> selection;
    bool extraites;
    int attendu;
  };
  // 0 selected, nothing extracted, nothing at all; a choice with its elements stays.
  for (const Cas& c : {Cas{listes::kChoixSelection, {}, true, listes::kChoixExtraction},
                       Cas{listes::kChoixSelection, {}, false, listes::kChoixTout},
                       Cas{listes::kChoixExtraction, {1}, false, listes::kChoixTout},
                       Cas{listes::kChoixSelection, {1}, true, listes::kChoixSelection},
                       Cas{listes::kChoixTout, {1}, true, listes::kChoixTout}}) {
    // The loop below changes the extraction flag of every subject and would leave the table on
    // another record.
    XiSauverPosition(TableMatieres);
    for (bool ok = XiPremier(TableMatieres, 0); ok; ok = XiSuivant(TableMatieres, 0)) {
      TableMatieres->DansExtraction = c.extraites ? 1 : 0;
      XiModifier(TableMatieres);
    }
    XiRestaurerPosition(TableMatieres);
    {
      FicheEssai premier;
      premier.Montrer();
      premier.Panneau().CliquerChoix(c.stocke);
    }
    FicheEssai f;
    // The selection is given before Montrer, which counts the elements, writes the counts in the
    // captions and settles the choice. One selected subject gives a caption ending in "(1)" and an
    // active button.
    f.Selection = [&c] { return c.selection; };
    f.Montrer();
    EXPECT_EQ(f.ChoixCourant(), c.attendu) << c.stocke << " " << c.selection.size() << " " << c.extraites;
    EXPECT_EQ(f.Panneau().Choix[0].Actif, !c.selection.empty());
    EXPECT_EQ(f.Panneau().Choix[0].Legende,
              Traduire("VclQrImprimanteSelection") + " (" + std::to_string(c.selection.size()) + ")");
  }
  // Nothing shown at all: "all" disabled is the choice.
  for (bool ok = XiPremier(TableMatieres, 0); ok; ok = XiSuivant(TableMatieres, 0)) {
    TableMatieres->Visible = 0;
    XiModifier(TableMatieres);
  }
  FicheEssai f;
  f.Montrer();
  EXPECT_EQ(f.ChoixCourant(), listes::kChoixTout);
  EXPECT_FALSE(f.Panneau().Choix[listes::kChoixTout].Actif);
}

// Two separate screen objects are used, so what the second one shows can come from the kept record
// alone and not from the first one's members.
TEST_F(ImpressionMatieres, SettingsKeptUnderThePrintNumberBeatTheFirstUseDefaults) {
  {
    FicheEssai f;
    f.Montrer();
    EXPECT_EQ(f.initialisations, 1);
    EXPECT_EQ(f.Panneau().A_TitrePage, Traduire("SupConstListe_des_mati\xE8res4"));
    EXPECT_TRUE(f.Panneau().SelectionPortrait);
    EXPECT_EQ(f.optionLue, 0) << "no record yet: every option 0";
    f.Panneau().ChangerTitre("Mes matieres");
    f.Panneau().ChoisirOrientation(false);
    f.Panneau().CliquerChoix(listes::kChoixTout);
    f.optionEcrite = 7;
    // The settings are written by a direct call, without a print, after every value has been
    // changed; a change made later would not be in the record.
    f.EcritureDesParametres();
  }
  FicheEssai f;
  f.Montrer();
  EXPECT_EQ(f.initialisations, 0) << "the first-use defaults are not applied again";
  EXPECT_EQ(f.Panneau().A_TitrePage, "Mes matieres");
  EXPECT_FALSE(f.Panneau().SelectionPortrait);
  EXPECT_EQ(f.ChoixCourant(), listes::kChoixTout);
  EXPECT_EQ(f.optionLue, 7) << "the screen's byte at offset 1004";
}

TEST_F(ImpressionMatieres, SelectionFollowsTheListWhileExtractionAndAllFollowThePrintSort) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  const std::vector<std::string> noms{"Anglais", "Biologie", "Chimie", "Dessin"};
  TFicheImpMatiereListe f;
  // This order is neither by name (Anglais, Biologie, Chimie) nor by code (Chimie, Biologie,
  // Anglais), so a sort by either criterion would be noticed.
  f.Selection = [this] { return std::vector<uint32_t>{chimie, anglais, biologie}; };
  EXPECT_EQ(OrdreImprime(MotsPdf(Imprimer(f, listes::kChoixSelection)), noms),
            (std::vector<std::string>{"Chimie", "Anglais", "Biologie"}));
  const std::vector<Mot> extraction = MotsPdf(Imprimer(f, listes::kChoixExtraction));
  EXPECT_EQ(OrdreImprime(extraction, noms), (std::vector<std::string>{"Anglais", "Biologie", "Chimie"}));
  EXPECT_EQ(OrdreImprime(MotsPdf(Imprimer(f, listes::kChoixTout)), noms), noms);
  // Two runs give the same rows.
  const std::vector<Mot> encore = MotsPdf(Imprimer(f, listes::kChoixExtraction));
  // (The header's time of day aside.)
  std::vector<std::string> a, b;
  // Matches a whole word such as 9:05 or 14:30:12. Two runs on either side of a minute would
  // otherwise differ in the header.
  const std::regex heure("[0-9]+:[0-9]+(:[0-9]+)?");
  for (const Mot& m : extraction)
    if (!std::regex_match(m.texte, heure)) a.push_back(m.texte);
  for (const Mot& m : encore)
    if (!std::regex_match(m.texte, heure)) b.push_back(m.texte);
  EXPECT_EQ(a, b);
  EXPECT_EQ(ecrans::CritereTriCourant(ecrans::GenreTri::Matieres), colonnes::IndiceColonneMatiere("ColMatiereCode"))
      << "the list's own sort is back";
}

TEST_F(ImpressionMatieres, APreviewClosedLeavesTheScreenOpenForAnotherRun) {
  TFicheImpMatiereListe f;
  f.Montrer();
  bool apercu = false;
  // The preview is modal and ClickButton does not return while it is open. The timer is therefore
  // set beforehand and fires inside the preview's own event loop, where it can close the window.
  QTimer::singleShot(0, [&apercu] {
    QWidget* fenetre = QApplication::activeModalWidget();
    ASSERT_NE(fenetre, nullptr) << "the preview is shown";
    apercu = true;
    fenetre->close();
  });
  const std::size_t avant = platform::DocumentsFactices().size();
  EXPECT_FALSE(f.ClickButton(1)) << "the screen stays open after a preview";
  EXPECT_TRUE(apercu);
  EXPECT_EQ(platform::DocumentsFactices().size(), avant) << "a preview prints nothing";
  EXPECT_EQ(f.TableLignes(), nullptr);
  // The same object prints after its preview, which shows that the first run left nothing that
  // blocks a second.
  EXPECT_TRUE(f.ClickButton(2));
  EXPECT_EQ(platform::DocumentsFactices().size(), avant + 1);
}

TEST_F(ImpressionMatieres, AllLeavesMarksAndSortKeysAsTheyWereAndKeepsAnOrderReceivedMeanwhile) {
  const auto avant = Marques();
  // A renaming received while the print sorts (its wait window handles messages).
  int appels = 0;
  // The sort runs first and the renaming follows, on the first call alone. The new name thus
  // arrives between the print's sort and the reading of the rows, and the second call, which sorts
  // back for the list, goes undisturbed.
  ecrans::ServicesTris.ExecuterAvecAttente = [this, &appels](const char*, const std::function<void()>& r) {
    r();
    if (++appels == 1) {
      ASSERT_TRUE(ModifierLibelleMatierePour(biologie, "Botanique"));
    }
  };
  TFicheImpMatiereListe f;
  const std::string pdf = Imprimer(f, listes::kChoixTout);
  EXPECT_GE(appels, 2) << "sorted for the print, then back for the list";
  // Marques holds flags and sort keys but no name. Together with the name check below, it requires
  // that the marks come back without old copies of the records overwriting the renaming.
  EXPECT_EQ(Marques(), avant);
  ASSERT_TRUE(XiAllerA(TableMatieres, biologie));
  EXPECT_EQ(texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere), "Botanique");
  // The rows take the name as it stands after the sort, so the PDF already has the new one.
  EXPECT_NE(ChercherMot(MotsPdf(pdf), "Botanique"), nullptr);

  // A fill that fails: the list's sort, the current subject and the marks come back all the same.
  ASSERT_TRUE(XiAllerA(TableMatieres, chimie));
  appels = 0;
  ecrans::ServicesTris.ExecuterAvecAttente = [&appels](const char*, const std::function<void()>& r) {
    // Throws before the sort is run, and on the first call alone: the call that brings back the
    // list's sort must succeed for the checks below to mean anything.
    if (++appels == 1) throw std::runtime_error("interrupted");
    r();
  };
  f.Montrer();
  f.Panneau().CliquerChoix(listes::kChoixTout);
  EXPECT_ANY_THROW(f.ClickButton(2));
  EXPECT_EQ(ecrans::CritereTriCourant(ecrans::GenreTri::Matieres), colonnes::IndiceColonneMatiere("ColMatiereCode"));
  EXPECT_EQ(XiNumeroCourant(TableMatieres), chimie);
  EXPECT_EQ(Marques(), avant);
  EXPECT_EQ(f.TableLignes(), nullptr);
}

TEST_F(ImpressionMatieres, ThePdfShowsHeadingsCoefficientsTheCutColumnTheColourAndTheMarks) {
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  TFicheImpMatiereListe f;
  const std::string pdf = Imprimer(f, listes::kChoixExtraction);
  const std::string info = SortieCommande("pdfinfo '" + pdf + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
  // A4 upright in points: 595 wide and 841 or 842 high, depending on the rounding.
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size: +595.* x 84[12].*A4"))) << info;
  const std::vector<Mot> mots = MotsPdf(pdf);
  // The literal is split after \xE9 because a hexadecimal escape takes every hexadecimal digit
  // that follows; joined, the 2 would become part of the escape.
  EXPECT_NE(ChercherMot(mots, Utf8(Traduire("SupConstLibell\xE9" "2"))), nullptr) << "the name's long caption";
  // Coefficients on their subjects' lines: 0 as "-", 1.5 and 2 with the French separator.
  for (const auto& [nom, coefficient] : std::vector<std::pair<std::string, std::string>>{
           {"Anglais", "-"}, {"Biologie", "1,5"}, {"Chimie", "2"}}) {
    const Mot* n = ChercherMot(mots, nom);
    ASSERT_NE(n, nullptr) << nom;
    const bool trouve = std::any_of(mots.begin(), mots.end(), [&](const Mot& m) {
      // A coefficient counts when its top is within 2 points of the name's and it starts to the
      // right of the name. A "2" or a dash elsewhere on the page is not taken for it.
      return m.texte == coefficient && std::abs(m.y0 - n->y0) < 2 && m.x0 > n->x1;
    });
    EXPECT_TRUE(trouve) << nom << " " << coefficient;
  }
  // The default widths overflow the 190 mm of the page: the long name is cut at the zone's edge
  // and the columns after it are left out.
  const double bord = 595.28 - 10 / 25.4 * 72;
  for (const Mot& m : mots) EXPECT_LE(m.x1, bord + 0.5) << m.texte;
  // The long and the short caption are both looked for, since a column left out must show neither.
  EXPECT_EQ(ChercherMot(mots, Utf8(Traduire("SupColonVisible"))), nullptr);
  EXPECT_EQ(ChercherMot(mots, Utf8(Traduire("SupColonVis"))), nullptr);
  // The colour cell of Anglais, left of its name, is red on the page's image.
  const Mot* a = ChercherMot(mots, "Anglais");
  ASSERT_NE(a, nullptr);
  const std::string racine = dossier_.path().toStdString() + "/sonde";
  // At 72 dots per inch one pixel is one point, so the word positions from pdftotext serve
  // directly as pixel positions. For a one-page document the tool adds "-1.png" to the given root.
  SortieCommande("pdftoppm -r 72 -png -f 1 -l 1 '" + pdf + "' '" + racine + "'");
  QImage image(QString::fromStdString(racine + "-1.png"));
  ASSERT_FALSE(image.isNull()) << "pdftoppm gave no image";
  // The left margin of 28.35 points plus 6 gives pixel column 34, inside the first cell; the
  // height is the middle of the word Anglais, so the row is the right one.
  const QColor couleur = image.pixelColor(static_cast<int>(10 / 25.4 * 72 + 6), static_cast<int>((a->y0 + a->y1) / 2));
  EXPECT_GT(couleur.red(), 200);
  EXPECT_LT(couleur.green(), 60);
  EXPECT_LT(couleur.blue(), 60);
  // In black and white the printable column writes its mark for each printable subject.
  const auto marques = [](const std::vector<Mot>& m) {
    return std::count_if(m.begin(), m.end(), [](const Mot& w) { return w.texte == Utf8(Traduire("EcrImpMatiereListeEstImprimable")); });
  };
  EXPECT_EQ(marques(mots), 0) << "the check picture in colour";
  TFicheImpMatiereListe nb;
  // Imprimer is not used here because the black-and-white box has to be ticked between showing the
  // screen and printing.
  nb.Montrer();
  nb.Panneau().Cocher(listes::kCaseNoirEtBlanc, true);
  nb.Panneau().CliquerChoix(listes::kChoixExtraction);
  ASSERT_TRUE(nb.ClickButton(2));
  // The three extracted subjects give at least three marks.
  EXPECT_GE(marques(MotsPdf(platform::DocumentsFactices().back().Pdf)), 3);
}

TEST_F(ImpressionMatieres, TheSubjectsListPrintsThroughThePrintCommandAndItsWindow) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  shell::ZoneDonnees.GenreCourant = shell::kGenreMatieres;
  // The same page offers a print or not according to its mode: 2 gives no print command, 1 gives
  // one. The command run below relies on mode 1 being set last.
  ecrans::DonneeMatiere.ModeCourant = 2;
  EXPECT_FALSE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the incompatibilities view prints nothing here";
  ecrans::DonneeMatiere.ModeCourant = 1;
  EXPECT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the list mode has its print";
  bool vu = false;
  const std::size_t avant = platform::DocumentsFactices().size();
  // The window changes the print's criterion during the test; this value is put back once the
  // command has returned.
  const uint8_t critere = ecrans::CritereTriImpression(ecrans::GenreTri::Matieres, 0);
  // The command opens a modal window and blocks until it closes, so every check on the window runs
  // from this timer, inside the window's event loop. A failed ASSERT leaves only the lambda, and
  // vu tells the test whether the window was found.
  QTimer::singleShot(0, [this, &vu] {
    auto* fenetre = dynamic_cast<listes::TFenetreFicheImpression*>(QApplication::activeModalWidget());
    ASSERT_NE(fenetre, nullptr) << "the report screen is shown";
    vu = true;
    EXPECT_EQ(fenetre->windowTitle().toStdString(), Utf8(Traduire("EcrImpMatiereListeTitreFenetre")));
    // The column chooser under the panel, its cursor on the print's criterion: dropped on the code
    // column, the code becomes the print's criterion.
    ASSERT_NE(fenetre->QRVCLListeParametrable1, nullptr) << "the column chooser";
    controls::TOrzSortedStringList& choix = *fenetre->QRVCLListeParametrable1->Liste;
    EXPECT_EQ(choix.NombreTris(), 1);
    // Setting the sorted column moves the cursor in the list; the call to SurTrierColonnes then
    // plays the end of the drop, which carries the choice over to the print's criterion.
    choix.SetColonneTriee(1, "ColMatiereCode");
    fenetre->QRVCLListeParametrable1->SurTrierColonnes(controls::NiveauTri(1));
    EXPECT_EQ(ecrans::CritereTriImpression(ecrans::GenreTri::Matieres, 0), colonnes::IndiceColonneMatiere("ColMatiereCode"));
    listes::TQRVCLImprimante& panneau = *fenetre->QRVCLImprimante1;
    // Three subjects, because Dessin is outside the extraction.
    EXPECT_EQ(panneau.Choix[1]->text().toStdString(), Utf8(Traduire("VclQrImprimanteExtraction")) + " (3)");
    EXPECT_FALSE(panneau.Choix[0]->isEnabled()) << "no subject is selected";
    Capturer(*fenetre, "impression_matieres_mise_en_page");
    panneau.Onglets->setCurrentIndex(1);
    controls::TOrzSelection* s = panneau.Selection();
    ASSERT_NE(s, nullptr);
    // The name may not leave the printed list; the identifier starts available.
    ASSERT_TRUE(colonnes::ChercherColonne(kGenreListeMatieresImprimee, "ColMatiereLibelle"));
    // PeutPasser takes a catalogue record number, so the column has to be looked up first to
    // become the current one.
    EXPECT_FALSE(TFicheImpMatiereListe::PeutPasser(XiNumeroCourant(TableCatalogueColonnes)));
    ASSERT_TRUE(colonnes::ChercherColonne(kGenreListeMatieresImprimee, "ColMatiereIdentifiant"));
    int32_t position = 0;
    EXPECT_TRUE(EnsembleChercherLineaire(XiNumeroCourant(TableCatalogueColonnes), s->Origine, position));
    // "None" keeps the name printed: the catalogue prints it alone.
    s->Aucun();
    ASSERT_EQ(s->Destination.Nombre, 1);
    EXPECT_EQ(colonnes::ColonnesImprimees(kGenreListeMatieresImprimee).size(), 1u);
    Capturer(*fenetre, "impression_matieres_contenu");
    // An empty printed list is refused and the selector shows the catalogue again.
    messages.clear();
    // The set is emptied directly, since "none" would keep the name in it. AppliquerSelection then
    // has to refuse, give its message and refill the selector from the catalogue, where the name
    // is still the one printed column.
    EnsembleVider(s->Destination);
    TFicheImpMatiereListe logique;
    EXPECT_FALSE(logique.AppliquerSelection(*s));
    EXPECT_EQ(messages, std::vector<std::string>{Traduire("SupImpContenuSelectionColonneObligatoire")});
    EXPECT_EQ(s->Destination.Nombre, 1);
    // Comes last: the click prints and closes the window, which lets the blocked command return.
    panneau.Imprimer->click();
  });
  commandes::CmdImpressionContexteClick(0);
  ecrans::FixerCritereTriImpression(ecrans::GenreTri::Matieres, critere, 0);
  EXPECT_TRUE(vu);
  // Exactly one document for the whole passage through the window: the column changes and the
  // refused selection print nothing.
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "the print made one document";
  EXPECT_NE(ChercherMot(MotsPdf(platform::DocumentsFactices().back().Pdf), "Chimie"), nullptr);
}

}  // namespace
}  // namespace velcor::impcours
