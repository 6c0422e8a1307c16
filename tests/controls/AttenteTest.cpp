// The wait windows, the progress window, the gauge and the printing wait window.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "Capture.h"
#include "controls/EcranPatience.h"
#include "controls/FicheImpressionPatienter.h"
#include "controls/ImagesAttente.h"
#include "controls/Patienc2.h"
#include "controls/Patience.h"
#include "controls/Patienc3.h"
#include "controls/Progression.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "controls/VclJauge.h"
#include "platform/ui/Systeme.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

template <typename T>
T* Trouver() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = dynamic_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

struct CompteurPeintures : QObject {
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    return false;
  }
};

// Every test starts with the wait windows installed, as the program's start leaves them, whether
// it runs after the others or on its own.
class Patience : public ::testing::Test {
 protected:
  void SetUp() override { InstallerPatiences(); }
};

}  // namespace

// Unset, a wait routine raises rather than running its routine without a window; the controls'
// start puts every wait window back.
TEST_F(Patience, AnUnsetWaitWindowRaisesAndTheStartInstallsThemAll) {
  ExecuterAvecPatienceProc = nullptr;
  PatienterPendantProc = nullptr;
  PatienterAvecCompteurProc = nullptr;
  int appels = 0;
  EXPECT_THROW(ExecuterAvecPatience("x", [&] { ++appels; }), ECrochetNonBranche);
  EXPECT_THROW(PatienterPendant("x", [&] { ++appels; }), ECrochetNonBranche);
  EXPECT_THROW(PatienterAvecCompteur("x", [&] { ++appels; }, 2), ECrochetNonBranche);
  EXPECT_EQ(appels, 0);
  InstallerPatiences();
  ExecuterAvecPatience("x", [&] { ++appels; });
  PatienterPendant("x", [&] { ++appels; });
  PatienterAvecCompteur("x", [&] { ++appels; }, 2);
  EXPECT_EQ(appels, 4);
}

TEST_F(Patience, TheWindowsAreEnabledAgainWhenTheRoutineRaises) {
  QWidget principale;
  principale.show();
  bool vu = false;
  EXPECT_THROW(PatienterPendant("Calcul", [&] {
                 vu = Trouver<TPatienter>() != nullptr;
                 EXPECT_FALSE(principale.isEnabled());
                 throw std::runtime_error("routine");
               }),
               std::runtime_error);
  EXPECT_TRUE(vu);
  EXPECT_TRUE(principale.isEnabled());
  EXPECT_EQ(Trouver<TPatienter>(), nullptr);
  EXPECT_THROW(ExecuterAvecPatienceDonnee("x", [](void*) { throw std::runtime_error("r"); }, nullptr),
               std::runtime_error);
  EXPECT_TRUE(principale.isEnabled());
  int recu = 0;
  ExecuterAvecPatienceMethode("x", 7, [&](int a) { recu = a; });
  EXPECT_EQ(recu, 7);
}

// Each picture is drawn once and shared by every window made afterwards, drawn as at first.
TEST_F(Patience, TheWaitPicturesAreDrawnOnceAndShared) {
  struct Cas {
    QImage (*image)();
    QSize taille;
  } cas[] = {{ImagePatienter, {168, 168}}, {ImagePatience2, {38, 32}}, {ImagePatienceAvecDefilement, {64, 64}}};
  for (const Cas& c : cas) {
    const QImage a = c.image(), b = c.image();
    EXPECT_EQ(a.size(), c.taille);
    EXPECT_EQ(a.cacheKey(), b.cacheKey()) << "one picture, not a drawing per window";
    EXPECT_NE(a.pixel(c.taille.width() / 2, c.taille.height() / 2), 0u) << "drawn, not left transparent";
  }
  TPatienter f1(nullptr, "Un"), f2(nullptr, "Deux");
  EXPECT_EQ(f1.Image->pixmap().toImage(), f2.Image->pixmap().toImage());
}

TEST_F(Patience, ATextWiderThanTheStripWidensTheWindow) {
  TPatienter court(nullptr, "Court");
  EXPECT_EQ(court.width(), 172);
  const std::string long_ = "Copie de la base en cours sur un autre poste";
  TPatienter large(nullptr, long_);
  Police police;
  police.Nom = "Arial";
  police.Hauteur = 13;
  police.Gras = true;
  EXPECT_EQ(large.width(), QFontMetrics(police.VersQFont()).horizontalAdvance(QString::fromStdString(long_)) + 16);
  EXPECT_EQ(large.Texte->Caption(), long_);
}

TEST_F(Patience, IndefiniteWaitEndsOnItsEventOrOnEscape) {
  QTimer::singleShot(0, [] { FinirAttenteIndefinie(); });
  AttendreIndefiniment();  // returns: the awaited event came

  // A wait starts by clearing the flag: an end signalled before it does not end it at once.
  FinirAttenteIndefinie();
  bool attendu = false;
  QTimer::singleShot(20, [&] {
    attendu = true;
    FinirAttenteIndefinie();
  });
  AttendreIndefiniment();
  EXPECT_TRUE(attendu);

  // Under the wait window the other windows are disabled, and enabled again once Escape ended it.
  QWidget principale;
  principale.show();
  bool desactivee = false;
  PatienterPendant("Copie", [&] {
    desactivee = !principale.isEnabled();
    QTimer::singleShot(0, [] {
      TPatienter* f = Trouver<TPatienter>();
      ASSERT_NE(f, nullptr);
      QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(f, &echap);
    });
    AttendreIndefiniment();
  });
  EXPECT_TRUE(desactivee);
  EXPECT_TRUE(principale.isEnabled());
  EXPECT_EQ(Trouver<TPatienter>(), nullptr);
}

TEST_F(Patience, CounterCallsTheRoutineCountingDownAndRepaintsOnTens) {
  // The routine handles messages on its first call only (so the window system exposes the
  // window); after that, paint events reach the figure only through the counter's own repaints.
  CompteurPeintures peintures;
  std::vector<int> chiffres, peint;
  TPatienceCompteur* fenetre = nullptr;
  PatienterAvecCompteur(
      "Cours \xE0 reclasser",
      [&] {
        if (!fenetre) {
          fenetre = Trouver<TPatienceCompteur>();
          ASSERT_NE(fenetre, nullptr);
          QCoreApplication::processEvents();
          fenetre->Compteur->installEventFilter(&peintures);
        }
        chiffres.push_back(fenetre->Compteur->text().toInt());
        peint.push_back(peintures.n);
      },
      25);
  ASSERT_EQ(chiffres.size(), 25u);
  EXPECT_EQ(chiffres.front(), 25);
  EXPECT_EQ(chiffres.back(), 1);
  EXPECT_EQ(chiffres[5], 20);
  for (std::size_t k = 1; k < chiffres.size(); ++k)
    EXPECT_EQ(peint[k] > peint[k - 1], chiffres[k] % 10 == 0) << "figure " << chiffres[k];
  int appels = 0;
  PatienterAvecCompteur("x", [&] { ++appels; }, 0);
  EXPECT_EQ(appels, 0);

  TPatienceCompteur c(nullptr, "x");
  c.show();
  QCoreApplication::processEvents();
  CompteurPeintures direct;
  c.Compteur->installEventFilter(&direct);
  c.FixerCompteur(12);
  EXPECT_EQ(direct.n, 1);  // setting the count repaints at once
  c.Decrementer();
  EXPECT_EQ(direct.n, 1);  // 11: not a multiple of the step
  c.Decrementer();
  EXPECT_EQ(direct.n, 2);  // 10
  c.FixerCompteur(2);
  c.Decrementer();
  c.Decrementer();
  c.Decrementer();
  EXPECT_EQ(c.Restant(), 0u);
  EXPECT_EQ(c.Compteur->text(), QStringLiteral("0"));
  c.FixerPas(0);
  EXPECT_EQ(c.Pas(), 10u);
  c.FixerPas(3);
  EXPECT_EQ(c.Pas(), 3u);
}

TEST_F(Patience, ReportWindowWaitsForTheUserAndSizesItself) {
  QTimer::singleShot(0, [] {
    TFichePatience* f = Trouver<TFichePatience>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->height(), 45 * 0 + 300 + 51);  // no gauge, trace shown, button disabled (not interruptible)
    EXPECT_TRUE(f->Termine);
    EXPECT_TRUE(f->Memo1->toPlainText().startsWith(QStringLiteral("d\u00e9tail 1\nd\u00e9tail 2")));
    f->BtnInterrompre->Click();
  });
  AfficherRapportFinTraitement("Contr\xF4le", "Contr\xF4le termin\xE9", "d\xE9tail 1\r\nd\xE9tail 2\r\n");
  EXPECT_EQ(Trouver<TFichePatience>(), nullptr);

  std::unique_ptr<TFichePatience> f(CreerFichePatience("c", "t", true, true, true, true));
  f->AjouterTrace("un\r\n");
  f->AjouterTrace("deux\r\n");
  EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("deux\nun\n"));  // lines on top
  f->show();
  EXPECT_EQ(f->height(), 45 + 44 + 300 + 51);
  EXPECT_EQ(f->width(), 590);
}

TEST(Progression, OneWindowItsBarAndCaption) {
  MettreAJourProgression("rien", 5, 10, false);
  EXPECT_EQ(ProgressionCourante(), nullptr);
  AfficherProgression(nullptr, "Chargement");
  TFicheProgression* f = ProgressionCourante();
  ASSERT_NE(f, nullptr);
  AfficherProgression(nullptr, "Autre");
  EXPECT_EQ(ProgressionCourante(), f);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Chargement"));
  MettreAJourProgression("", 150, 100, false);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Chargement"));  // an empty text keeps the caption
  EXPECT_EQ(f->BarreDeProgression->value(), 100);            // full bar
  MettreAJourProgression("Lecture des tables de la base de donn\xE9" "es en cours, table 12 sur 42", 3, 42, false);
  EXPECT_EQ(f->BarreDeProgression->maximum(), 42);
  EXPECT_GT(f->width(), 315);
  Capturer(*f, "progression");
  FermerProgression();
  EXPECT_EQ(ProgressionCourante(), nullptr);
  MettreAJourProgression("Ouvre", 1, 2, true);
  ASSERT_NE(ProgressionCourante(), nullptr);
  FermerProgression();
  FermerProgression();
}

TEST(Jauge, DonePartRangeRefusalsAndFigures) {
  TJauge j;
  j.SetDepartVisible(false);
  j.SetArriveVisible(false);
  j.resize(112, 19);  // frame 108 wide: inner width 108 - 2 x 2 - 4 = 100
  struct Cas { std::uint32_t progress; int largeur; };
  for (const Cas& c : {Cas{5, 51}, Cas{0, 0}, Cas{10, 101}, Cas{3, 31}}) {
    j.SetProgress(c.progress);
    j.Disposer();
    EXPECT_EQ(j.PartieFaite->width(), c.largeur) << c.progress;
  }
  j.SetProgress(7);
  j.SetProgress(11);  // outside the range: refused, not clipped
  EXPECT_EQ(j.Progress(), 7u);
  j.SetArrive(4);  // below the progress: the progress follows
  EXPECT_EQ(j.Arrive(), 4u);
  EXPECT_EQ(j.Progress(), 4u);
  j.SetDepart(4);  // the start must stay below the end
  EXPECT_EQ(j.Depart(), 0u);
  j.SetDepart(2);
  EXPECT_EQ(j.Depart(), 2u);
  j.SetArrive(2);
  EXPECT_EQ(j.Arrive(), 4u);
  j.SetResteVisible(true);  // only with the progress shown
  EXPECT_FALSE(j.ResteVisible());
  j.SetProgressVisible(true);
  j.SetResteVisible(true);
  EXPECT_TRUE(j.ResteVisible());
  j.SetProgressVisible(false);  // hiding the progress hides the rest too
  EXPECT_FALSE(j.ResteVisible());
  j.SetDepartVisible(true);
  EXPECT_EQ(j.ChiffreDepart->text(), QStringLiteral("2"));
}

TEST(FicheImpressionPatienter, InterruptionAsksAndOnlyYesStopsTheJob) {
  std::vector<int> reponses = {mrNo, mrYes};
  int questions = 0;
  OrzMessageDlgProc = [&](bool interactif, const std::string&, const std::string& titre, TypeGenreMessage genre,
                          TypeBoutonsMessage boutons, QWidget*, std::int32_t, std::int32_t, std::int32_t, bool maintenant) {
    EXPECT_TRUE(interactif && maintenant);
    EXPECT_EQ(titre, "");
    EXPECT_EQ(genre, GM_Confirmation);
    EXPECT_EQ(boutons, mdbYes | mdbNo);
    return reponses[static_cast<std::size_t>(questions++)];
  };
  QWidget principale;
  principale.show();
  {
    TFicheImpressionPatienter fiche(nullptr, "G\xE9n\xE9ration des fichiers", true);
    IProgression& p = fiche;
    p.Afficher();
    EXPECT_FALSE(principale.isEnabled());
    fiche.Interrompre->Click();
    EXPECT_FALSE(p.Interrompu());  // No: the job goes on
    fiche.Interrompre->Click();
    EXPECT_TRUE(p.Interrompu());
    fiche.Interrompre->Click();  // once set, no more questions
    EXPECT_EQ(questions, 2);
    p.FixerArrivee(20);
    p.FixerProgression(5);
    p.Avancer(20);  // past the end: stays at the last accepted value
    EXPECT_EQ(fiche.Jauge->Progress(), 5u);
    p.Avancer(10);
    EXPECT_EQ(fiche.Jauge->Progress(), 15u);
    EXPECT_EQ(fiche.LabelGeneration->text(), QStringLiteral(" G\u00e9n\u00e9ration des fichiers"));
    p.Cacher();
    EXPECT_TRUE(principale.isEnabled());
  }
  OrzMessageDlgProc = nullptr;
}

TEST(FicheImpressionPatienter, ScreenshotWithItsGauge) {
  FixerTraduction([](const char* cle) {
    return std::string(cle) == "FicheImpressionPatienterInterrompre" ? std::string("Interrompre") : std::string();
  });
  TFicheImpressionPatienter fiche(nullptr, "Impression des emplois du temps", true);
  fiche.FixerArrivee(40);
  fiche.FixerProgression(26);
  fiche.show();
  const QImage image = Capturer(fiche, "impression-patienter");
  fiche.Jauge->Disposer();
  const int interieur = fiche.Jauge->Cadre->width() - 2 * 2 - 4;
  EXPECT_EQ(fiche.Jauge->PartieFaite->width(), MulDiv(interieur, 26, 40) + 1)
      << fiche.Jauge->width() << " " << fiche.Jauge->Cadre->width();
  fiche.hide();
  FixerTraduction(nullptr);
}
