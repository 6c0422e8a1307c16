// The page frame and the page sequence of the older path: margins and fonts in dots, a three-page
// print through the page-by-page preview driven by clicks, then on the fake printer and read back
// by pdftotext; the printer set-up dialog driven by clicks. Screenshots under build/screens/.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <regex>

#include "controls/TexteCle.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/legacy/EcrPrPan.h"
#include "reports/legacy/EcrPrPre.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/ProprietesPilote.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "reports/legacy/VclPrStp.h"
#include "tests/reports/legacy/PiloteEssai.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports::ancien {
namespace {

using test::PiloteEssai;

// The program's printer object on fake printers for the test, the texts given as their keys.
class AncienChemin : public ::testing::Test {
 protected:
  void SetUp() override {
    controls::FixerTraduction([](const char* cle) { return std::string(cle); });
    Pilote();
  }
  void TearDown() override {
    OrzCanvasDestination().SetSurImprimante(false);
    OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
    controls::FixerTraduction(nullptr);
    AfficherPagesApercu = true;
    LancerImpressionDemandee = false;
  }
  PiloteEssai& Pilote() {
    auto pilote = std::make_unique<PiloteEssai>(dossier_.path().toStdString());
    PiloteEssai& p = *pilote;
    OrzPrinter().RemplacerPilote(std::move(pilote));
    return p;
  }
  QTemporaryDir dossier_;
};

TEST_F(AncienChemin, MargesEtPolicesEnPoints) {
  struct Cas {
    bool paysage;
    int32_t marge, police, policeMin;
    int32_t margeX, margeY, hauteur, hauteurMin, reduite;
  };
  // A page of 4960 by 7016 dots at 600 dots per inch; landscape exchanges them.
  const Cas cas[] = {
      // 4960 x 10 / 195 = 254; 7016 x 10 / 280 = 250; ((10 x 52 x 7016) / 33840) x 96 / 600 = 17.
      {false, 10, 10, 8, 254, 250, 17, 13, 13},
      // 7016 x 10 / 280 = 250; 4960 x 10 / 195 = 254; ((10 x 52 x 4960) / 23760) x 96 / 600 = 17;
      // four fifths of 17 is 13, below the minimum of 20 x ... = 34: the minimum.
      {true, 10, 10, 20, 250, 254, 17, 34, 34},
  };
  for (const Cas& c : cas) {
    PiloteEssai& pilote = Pilote();
    pilote.PageImposee = QSize(4960, 7016);
    pilote.ResolutionImposee = 600;
    OrzPrinter().DefinirIndiceImprimante(-1);
    OrzPrinter().DefinirOrientation(c.paysage ? TOrientationImprimante::Paysage : TOrientationImprimante::Portrait);
    MargeGauche = MargeDroite = MargeHaut = MargeBas = c.marge;
    HauteurPolice = c.police;
    HauteurPoliceMin = c.policeMin;
    // Twice without a new load: the second run converts the stored values again.
    for (int fois = 0; fois < 2; ++fois) {
      ConvertirMiseEnPage(HauteurPolice);
      EXPECT_EQ(MargeGauche, c.margeX) << c.paysage << fois;
      EXPECT_EQ(MargeDroite, c.margeX) << c.paysage << fois;
      EXPECT_EQ(MargeHaut, c.margeY) << c.paysage << fois;
      EXPECT_EQ(MargeBas, c.margeY) << c.paysage << fois;
      EXPECT_EQ(HauteurPolice, c.hauteur) << c.paysage << fois;
      EXPECT_EQ(HauteurPoliceMin, c.hauteurMin) << c.paysage << fois;
      EXPECT_EQ(HauteurPoliceReduite, c.reduite) << c.paysage << fois;
    }
  }
  // A new load is converted afresh.
  MargeGauche = MargeDroite = MargeHaut = MargeBas = 20;
  ConvertirMiseEnPage(HauteurPolice);
  EXPECT_EQ(MargeGauche, 7016 * 20 / 280);

  for (auto [largeur, hauteur, une] : {std::tuple{1, 1, true}, {2, 1, false}, {1, 3, false}}) {
    GrillesEnLargeurPage = largeur;
    GrillesEnHauteurPage = hauteur;
    EXPECT_EQ(UneGrilleParPage(), une) << largeur << "x" << hauteur;
  }
  GrillesEnLargeurPage = GrillesEnHauteurPage = 1;
}

// What the user does on each preview page shown.
enum class Geste { Suivant, Fermer, Lancer };

// A print of three pages, each with its number written on it and the footer mark.
void TroisPages() {
  DebuterImpression();
  InitialiserCanevas();
  for (int page = 1; page <= 3; ++page) {
    ImprimerMarquePied(HauteurPolice);
    OrzPrinter().Canvas().Font.Hauteur = 120;
    OrzCanvasDestination().TexteEn(400, 400, "Page numero " + std::to_string(page));
    if (page < 3) PageSuivante(false);
  }
  // The last page waits in the preview; on paper it is ended by the document's end.
  if (!OrzCanvasDestination().SurImprimante()) PageSuivante(true);
  TerminerImpression();
}

TEST_F(AncienChemin, TroisPagesParLApercu) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  struct Cas {
    std::vector<Geste> gestes;
    int pagesVues;
    bool dialogueAReafficher;
    int pagesImprimees;  // 0: nothing printed
  };
  const Cas cas[] = {
      {{Geste::Suivant, Geste::Suivant, Geste::Fermer}, 3, true, 0},
      {{Geste::Fermer}, 1, true, 0},
      {{Geste::Suivant, Geste::Lancer}, 2, false, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pagesVues);
    Pilote();
    HauteurPolice = 60;
    TOrzCanvasDestination& destination = OrzCanvasDestination();
    destination.SetSurImprimante(false);
    AfficherPagesApercu = true;
    const std::size_t documents = platform::DocumentsFactices().size();
    std::vector<std::pair<bool, std::string>> pages;  // "Suivant" enabled, "Fermer"'s caption
    std::size_t geste = 0;
    QTimer cliqueur;
    cliqueur.setInterval(0);
    QObject::connect(&cliqueur, &QTimer::timeout, [&] {
      auto* fiche = dynamic_cast<TFichePrevoir*>(QApplication::activeModalWidget());
      if (!fiche || !fiche->isVisible() || geste >= c.gestes.size()) return;
      EXPECT_TRUE(FichePrevoirPanel && FichePrevoirPanel->isVisible());
      pages.emplace_back(fiche->BtnSuivant->isEnabled(), fiche->BtnTerminer->text().toStdString());
      if (pages.size() == 1 && c.pagesVues == 3) {
        QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
        fiche->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/apercu-ancien-chemin.png"));
        // The page drawn: its text is dark ink on the white picture.
        const QImage& image = fiche->ImagePrevoir->Graphique;
        int encre = 0;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x) encre += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(encre, 20);
        EXPECT_EQ(fiche->width(), fiche->screen()->geometry().width());
        EXPECT_FALSE(fiche->BtnPercentage->isVisible());
      }
      QPushButton* bouton = c.gestes[geste] == Geste::Suivant  ? fiche->BtnSuivant
                            : c.gestes[geste] == Geste::Fermer ? fiche->BtnTerminer
                                                               : fiche->BtnLancerImpression;
      ++geste;
      QTest::mouseClick(bouton, Qt::LeftButton);
    });
    cliqueur.start();
    const bool reafficher = ExecuterImpressionAncienne(TroisPages);
    cliqueur.stop();
    EXPECT_EQ(static_cast<int>(pages.size()), c.pagesVues);
    EXPECT_EQ(reafficher, c.dialogueAReafficher);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const bool derniere = i == 2;
      EXPECT_EQ(pages[i].first, !derniere) << i;
      EXPECT_EQ(pages[i].second, derniere ? "SupConstRetour1" : "SupConstFermer") << i;
    }
    // The backdrop is closed and forgotten (freed at the next form creation).
    EXPECT_TRUE(!FichePrevoirPanel || !FichePrevoirPanel->isVisible());
    EXPECT_EQ(destination.Image(), nullptr);
    if (c.pagesImprimees == 0) {
      EXPECT_EQ(platform::DocumentsFactices().size(), documents);
      continue;
    }
    ASSERT_EQ(platform::DocumentsFactices().size(), documents + 1);
    const platform::DocumentFactice& document = platform::DocumentsFactices().back();
    EXPECT_EQ(document.NombrePages, c.pagesImprimees);
    const std::string texte = velcor::test::SortieCommande("pdftotext -layout '" + document.Pdf + "' -");
    std::size_t position = 0;
    for (int page = 1; page <= 3; ++page) {
      position = texte.find("Page numero " + std::to_string(page), position);
      EXPECT_NE(position, std::string::npos) << page;
    }
    // The footer mark on every page, at the bottom right.
    const std::string boites = velcor::test::SortieCommande("pdftotext -bbox '" + document.Pdf + "' -");
    std::size_t marques = 0;
    for (std::size_t p = boites.find(">ImpAncienMarquePied<"); p != std::string::npos; p = boites.find(">ImpAncienMarquePied<", p + 1))
      ++marques;
    EXPECT_EQ(marques, 3u);
  }
}

// "Configurer", then landscape chosen in the driver's dialog, accepted or cancelled.
void PaysageDansLePilote(TFicheCnfImpression& f, bool accepter) {
  QTimer::singleShot(0, [accepter] {
    auto* pilote = dynamic_cast<TFicheProprietesPilote*>(QApplication::activeModalWidget());
    ASSERT_NE(pilote, nullptr);
    pilote->RadioPaysage->setChecked(true);
    QTest::mouseClick(accepter ? pilote->BoutonOk : pilote->BoutonAnnuler, Qt::LeftButton);
  });
  QTest::mouseClick(f.BoutonConfigurer, Qt::LeftButton);
}

TEST_F(AncienChemin, ChoixDeLImprimante) {
  struct Cas {
    const char* nom;
    bool sansImprimante;
    std::function<void(TFicheCnfImpression&)> gestes;
    const char* fermer;
    int indice;
  };
  const Cas cas[] = {
      {"nothing done", false, [](TFicheCnfImpression&) {}, "vclPrStpAnnuler", -1},
      {"second printer selected", false,
       [](TFicheCnfImpression& f) {
         f.ListeImprimantes->setCurrentRow(1);
         QTest::mouseClick(f.BoutonDefaut, Qt::LeftButton);
         EXPECT_EQ(f.LabelImprimanteSelection->text().toStdString(), "Factice 600");
       },
       "vclPrStpFermer", 1},
      {"driver's settings cancelled", false,
       [](TFicheCnfImpression& f) {
         PaysageDansLePilote(f, false);
         EXPECT_EQ(OrzPrinter().Orientation(), TOrientationImprimante::Portrait);
       },
       "vclPrStpFermer", 0},
      {"driver's settings accepted", false,
       [](TFicheCnfImpression& f) {
         PaysageDansLePilote(f, true);
         EXPECT_EQ(OrzPrinter().Orientation(), TOrientationImprimante::Paysage);
       },
       "vclPrStpFermer", 0},
      {"no printer", true,
       [](TFicheCnfImpression& f) {
         EXPECT_EQ(f.LabelImprimanteSelection->text().toStdString(), "vclPrStpNonConnecte");
         EXPECT_EQ(f.ListeImprimantes->count(), 0);
         QTest::mouseClick(f.BoutonDefaut, Qt::LeftButton);
         EXPECT_FALSE(f.Modifie);
       },
       "vclPrStpAnnuler", -1},
  };
  for (const Cas& c : cas) {
    PiloteEssai& pilote = Pilote();
    if (c.sansImprimante) pilote.NomsImposes = std::vector<std::string>{};
    // "Configurer" works on the selected printer.
    if (std::string(c.nom).rfind("driver", 0) == 0) OrzPrinter().DefinirIndiceImprimante(-1);
    TOrzPrinterSetup setup;
    std::string fermer;
    QTimer::singleShot(0, [&] {
      TFicheCnfImpression* fiche = setup.Fiche();
      ASSERT_NE(fiche, nullptr);
      c.gestes(*fiche);
      fermer = fiche->BoutonFermer->text().toStdString();
      if (std::string(c.nom) == "second printer selected") {
        QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
        fiche->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/choix-imprimante-ancien-chemin.png"));
      }
      QTest::mouseClick(fiche->BoutonFermer, Qt::LeftButton);
    });
    setup.Execute();
    EXPECT_EQ(setup.Fiche(), nullptr) << c.nom;
    EXPECT_EQ(fermer, c.fermer) << c.nom;
    EXPECT_EQ(OrzPrinter().IndiceImprimante(), c.indice) << c.nom;
  }
}

}  // namespace
}  // namespace velcor::rapports::ancien
