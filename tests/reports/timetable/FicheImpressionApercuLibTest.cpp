// The print preview on a test report printed by the fake printers: the zoom and page entries (with
// the refusal of what is not a number), the buttons' enabling at the zoom limits and on one page,
// keys seen before the controls, the pages-and-copies dialog, printing one chosen page, and a
// screenshot of the window (page, thumbnails).
#include "reports/timetable/FicheImpressionApercuLib.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/VclDialogue.h"
#include "controls/FicheImpressionPatienter.h"
#include "controls/TexteCle.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/engine/RapportEssai.h"
#include "reports/timetable/FicheImpressionApercuUtilLib.h"

namespace velcor::rapports {
namespace {

using controls::OrzMessageDlgProc;

class Apercu : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre, controls::TypeGenreMessage,
                               controls::TypeBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t,
                               bool) {
      messages.push_back(titre + "|" + texte);
      return controls::mrOk;
    };
  }
  void TearDown() override {
    fiche_.reset();
    if (rapport_) rapport_->Terminer();
    rapport_.reset();
    OrzMessageDlgProc = nullptr;
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
  }
  TFicheApercuImpression& Ouvrir(int32_t pages) {
    rapport_ = CreerRapportEssai(pages, 10);
    rapport_->Previsualiser();
    fiche_ = std::make_unique<TFicheApercuImpression>();
    fiche_->DefinirRapport(rapport_.get());
    fiche_->resize(839, 700);
    fiche_->show();
    QApplication::processEvents();
    return *fiche_;
  }
  static void Saisir(QLineEdit* edit, const QString& texte) {
    edit->setFocus();
    edit->setText(texte);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  QTemporaryDir dossier_;
  std::unique_ptr<TRapport> rapport_;
  std::unique_ptr<TFicheApercuImpression> fiche_;
  std::vector<std::string> messages;
};

TEST_F(Apercu, SaisiesDuZoomEtDeLaPage) {
  TFicheApercuImpression& f = Ouvrir(3);
  EXPECT_TRUE(f.BoutonZoomAjuste->EstEnfonce());
  EXPECT_EQ(f.Zoom, f.ZoomPageEntiere());
  struct Cas {
    const char* texte;
    int zoom;  // -1: refused, the zoom unchanged
  };
  for (const Cas& c : {Cas{"150 %", 150}, Cas{"15", 20}, Cas{"300%", 240}, Cas{" 80 ", 80}, Cas{"cent", -1},
                       Cas{"", -1}}) {
    const uint8_t avant = f.Zoom;
    messages.clear();
    Saisir(f.EditZoom, QString::fromLatin1(c.texte));
    if (c.zoom < 0) {
      EXPECT_EQ(f.Zoom, avant) << c.texte;
      ASSERT_EQ(messages.size(), 1u) << c.texte;
      EXPECT_EQ(messages[0].rfind("Saisie invalide|", 0), 0u) << messages[0];
    } else {
      EXPECT_EQ(f.Zoom, c.zoom) << c.texte;
      EXPECT_TRUE(messages.empty()) << c.texte;
      EXPECT_EQ(f.EditZoom->text(), QString::number(c.zoom) + "%");
    }
  }
  const std::string libelle = controls::TexteCle("FicheImpressionApercuLibPage");
  struct CasPage {
    std::string texte;
    int32_t page;
  };
  for (const CasPage& c : {CasPage{libelle + " 2", 2}, CasPage{"7", 3}, CasPage{"0", 1}, CasPage{"-4", 1},
                           CasPage{libelle + "  3", 3}, CasPage{"deux", -1}}) {
    const int32_t avant = f.PageCourante;
    messages.clear();
    Saisir(f.EditPage, QString::fromStdString(c.texte));
    EXPECT_EQ(f.PageCourante, c.page < 0 ? avant : c.page) << c.texte;
    EXPECT_EQ(messages.size(), c.page < 0 ? 1u : 0u) << c.texte;
  }
}

// Zoom minus at 35 % gives 20 %, plus at 225 % gives 240 %; plus is off from 221 %, minus below 40 %.
// Driven by the buttons while they are on, by the arrow keys (the same commands) once they are off.
TEST_F(Apercu, BoutonsDuZoomAuxLimites) {
  TFicheApercuImpression& f = Ouvrir(2);
  struct Cas {
    int depart;
    bool plus;  // the plus command, else the minus one
    int arrivee;
    bool plusActif, moinsActif;  // after
  };
  for (const Cas& c : {Cas{35, false, 20, true, false}, Cas{225, true, 240, false, true}, Cas{201, true, 221, false, true},
                       Cas{60, false, 40, true, true}, Cas{59, false, 39, true, false}, Cas{200, true, 220, true, true}}) {
    f.DefinirZoom(c.depart);
    TKvFlatBoutonImage* bouton = c.plus ? f.BoutonZoomPlus : f.BoutonZoomMoins;
    if (bouton->isEnabled())
      QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    else
      QTest::keyClick(&f, c.plus ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(f.Zoom, c.arrivee) << c.depart;
    EXPECT_EQ(f.BoutonZoomPlus->isEnabled(), c.plusActif) << c.depart;
    EXPECT_EQ(f.BoutonZoomMoins->isEnabled(), c.moinsActif) << c.depart;
  }
  auto cliquer = [](TKvFlatBoutonImage* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5)); };
  // The fit button stays down: a resize fits the page again. The zoom plus from the fitted page
  // stays once the window has settled, though the page outgrows the view and brings its scroll bars.
  cliquer(f.BoutonZoomAjuste);
  const uint8_t ajuste = f.Zoom;
  cliquer(f.BoutonZoomPlus);
  QApplication::processEvents();
  EXPECT_EQ(f.Zoom, ajuste + 20);
  EXPECT_EQ(f.EditZoom->text(), QString::number(ajuste + 20) + "%");
  EXPECT_TRUE(f.ScrollBox1->verticalScrollBar()->isVisible());
  f.resize(700, 600);
  QApplication::processEvents();
  EXPECT_EQ(f.Zoom, f.ZoomPageEntiere());
}

TEST_F(Apercu, PagesParBoutonsEtTouches) {
  TFicheApercuImpression& f = Ouvrir(3);
  EXPECT_FALSE(f.BoutonPagePrec->isEnabled());
  EXPECT_TRUE(f.BoutonPageSuiv->isEnabled());
  QTest::keyClick(f.EditZoom, Qt::Key_PageDown);  // the window sees it before the edit
  EXPECT_EQ(f.PageCourante, 2);
  EXPECT_TRUE(f.BoutonFermer->hasFocus());
  QTest::keyClick(&f, Qt::Key_Right);
  EXPECT_EQ(f.PageCourante, 3);
  EXPECT_FALSE(f.BoutonDernierePage->isEnabled());
  const uint8_t zoom = f.Zoom;
  QTest::keyClick(&f, Qt::Key_Up);
  EXPECT_EQ(f.Zoom, zoom + 20);
  QTest::keyClick(&f, Qt::Key_Left);
  EXPECT_EQ(f.PageCourante, 2);
  EXPECT_EQ(f.ImagesMiniatures->rowCount(), 3);
  EXPECT_EQ(f.ImagesMiniatures->currentRow(), 1);
  f.ImagesMiniatures->setCurrentCell(0, 0);
  EXPECT_EQ(f.PageCourante, 1);
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  f.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/apercu-impression.png"));

  // One page: the four page buttons are off.
  fiche_.reset();
  rapport_->Terminer();
  TFicheApercuImpression& une = Ouvrir(1);
  for (TKvFlatBoutonImage* b : {une.BoutonPremierePage, une.BoutonPagePrec, une.BoutonPageSuiv, une.BoutonDernierePage})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

// Printing pages 3 to 3 prints one sheet, without any new page asked.
TEST_F(Apercu, ImprimerUnePageChoisie) {
  TFicheApercuImpression& f = Ouvrir(4);
  const std::size_t avant = platform::DocumentsFactices().size();
  f.PremierePageAImprimer = f.DernierePageAImprimer = 3;
  f.BoutonImprimerClick();
  EXPECT_TRUE(f.Termine);
  EXPECT_EQ(rapport_->Progression, nullptr);
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  EXPECT_EQ(platform::DocumentsFactices().back().NombrePages, 1);
  EXPECT_EQ(platform::DocumentsFactices().back().Titre, "Rapport d'essai");
}

// Interrupting the print (Yes to the wait window's question) ends it without a message: no
// document is kept, the job is not finished and the window lets the report go.
TEST_F(Apercu, InterruptionDeLImpression) {
  TFicheApercuImpression& f = Ouvrir(4);
  const std::size_t avant = platform::DocumentsFactices().size();
  OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage genre,
                             controls::TypeBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t, bool) {
    messages.push_back(texte);
    return genre == controls::GM_Confirmation ? controls::mrYes : controls::mrOk;
  };
  // Handled at the first page's progress step, which lets the application process its messages.
  QTimer::singleShot(0, [this] {
    if (auto* attente = dynamic_cast<controls::TFicheImpressionPatienter*>(rapport_->Progression))
      attente->InterrompreClick();
  });
  f.BoutonImprimerClick();
  EXPECT_FALSE(f.Termine);
  EXPECT_EQ(rapport_->Progression, nullptr);
  EXPECT_EQ(messages.size(), 1u) << "the question only, no message after it";
  EXPECT_EQ(platform::DocumentsFactices().size(), avant);
}

// The pages-and-copies dialog: 0 copies shows 1; the range can go down and up to the page count
// and a value past it puts back the last page; what is not a number is refused and kept.
TEST_F(Apercu, DialoguePagesEtCopies) {
  TFicheApercuImpressionUtil d;
  TDocumentImprime& doc = d.Document();
  doc.NombrePages = 5;
  doc.PageCourante = 2;
  doc.NbCopies = 0;
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.EditNombreCopies->text(), QStringLiteral("1"));
  EXPECT_EQ(doc.NbCopies, 1);
  EXPECT_EQ(doc.PremierePage, 1);
  EXPECT_EQ(doc.DernierePage, 5);
  struct Cas {
    const char* texte;
    int32_t derniere;
  };
  for (const Cas& c : {Cas{"3", 3}, Cas{"5", 5}, Cas{"6", 5}, Cas{"0", 5}, Cas{"x", 5}}) {
    Saisir(d.EditDernierePageImp, QString::fromLatin1(c.texte));
    EXPECT_EQ(doc.DernierePage, c.derniere) << c.texte;
    EXPECT_EQ(d.EditDernierePageImp->text(), QString::number(c.derniere)) << c.texte;
  }
  d.RadioBoutonPageEnCours->click();
  EXPECT_EQ(doc.PremierePage, 2);
  EXPECT_EQ(doc.DernierePage, 2);
  d.EditNombreCopies->setFocus();
  d.EditNombreCopies->selectAll();
  QTest::keyClicks(d.EditNombreCopies, QStringLiteral("3"));
  EXPECT_EQ(doc.NbCopies, 3);
  messages.clear();
  QTest::keyClicks(d.EditNombreCopies, QStringLiteral("a"));
  EXPECT_EQ(doc.NbCopies, 3);
  EXPECT_EQ(messages.size(), 1u);

  // A one-page document offers only all pages.
  TFicheApercuImpressionUtil seule;
  seule.Document().NombrePages = 1;
  seule.show();
  QApplication::processEvents();
  EXPECT_FALSE(seule.RadioBoutonPageEnCours->isEnabled());
  EXPECT_FALSE(seule.RadioBoutonPagesChoisies->isEnabled());
  EXPECT_FALSE(seule.EditPremierePageImp->isEnabled());
}

}  // namespace
}  // namespace velcor::rapports
