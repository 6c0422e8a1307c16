#include "controls/VCLEdDom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Capture.h"
#include "Souris.h"
#include "controls/Fantome.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/EConvertError.h"
#include "platform/ui/Systeme.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

D Semaines(std::initializer_list<int> liste) {
  D d;
  for (int s : liste) d.Inclure(s);
  return d;
}

std::string Texte(const D& d) { return TMethodesDomaine::EnTexte(d); }

// A 900 × 60 editor titled "Cours" from Monday 1 September 2025: the week strip starts at 900 div 8
// and its cells are (788 − 1) div 52 = 15 pixels wide.
struct Editeur {
  QWidget fenetre;
  TCustomDomaine* d;
  std::vector<std::string> journal;
  explicit Editeur(int hauteur = 60) {
    fenetre.resize(920, hauteur + 20);
    d = new TCustomDomaine(&fenetre);
    d->setGeometry(10, 10, 900, hauteur);
    d->SetLibelle("Cours");
    d->SetPremierJour("01/09/2025");
    d->SetCouleurSelection(RGB(90, 140, 220));
    d->SetCouleurNonSelection(clWhite);
    d->SurPreModificationDomaine = [this](QWidget*) { journal.push_back("pre"); };
    d->SurPostModificationDomaine = [this](QWidget*) { journal.push_back("post"); };
    d->OnClick = [this](QWidget*) { journal.push_back("clic"); };
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
  }
  TCustomPanelDomaine* S() { return d->BandeSemaines(); }
  QPoint Cellule(int n) { return QPoint((S()->RectCellule(n).Left + S()->RectCellule(n).Right) / 2, 10); }
  void Glisser(int de, int a, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    souris::Presser(S(), Cellule(de), Qt::LeftButton, touches);
    for (int n = de; n != a; n += a > de ? 1 : -1) souris::Deplacer(S(), Cellule(n), Qt::LeftButton, touches);
    souris::Deplacer(S(), Cellule(a), Qt::LeftButton, touches);
    souris::Relacher(S(), Cellule(a), Qt::LeftButton, touches);
  }
};

bool AttendreQue(const std::function<bool()>& condition, int ms) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

}  // namespace

TEST(TCustomDomaine, LayoutAndDefaults) {
  Editeur e;
  EXPECT_EQ(e.d->NombreSemaines(), 52);
  EXPECT_EQ(e.d->ModeEdition(), meDomaine);
  EXPECT_EQ(e.S()->geometry(), QRect(112, 1, 900 - 112, 58));
  EXPECT_EQ(e.S()->LargeurCellule(), 15);
  EXPECT_EQ(e.d->PanelLibelle()->geometry(), QRect(1, 1, 111, 58));
  EXPECT_FALSE(e.d->PanelValeur()->isVisible());
  EXPECT_FALSE(e.d->BandeMois()->isVisible());
  EXPECT_EQ(e.d->DernierJour(), "30/08/2026");

  // Months mode turns the month names on, one and a half times the font high.
  e.d->SetModeEdition(meMois);
  EXPECT_TRUE(e.d->InfosMois());
  EXPECT_EQ(e.d->BandeMois()->height(), MulDiv(e.d->FontInfosMois().Hauteur, 3, 2) + 2);
  EXPECT_TRUE(e.d->BandeMois()->isVisible());
}

TEST(TCustomDomaine, ListModeDragSelectsTheRangeAndLeavesInertWeeks) {
  Editeur e;
  e.d->SetModeEdition(meDomaineCommeListe);
  D actives;
  actives.Inclure(1, 30);
  actives.Exclure(7);
  e.d->SetDomaineActif(actives);
  e.d->SetDomaine(Semaines({2, 7, 40}));
  e.Glisser(5, 9);
  EXPECT_EQ(Texte(e.d->Domaine()), "[5..9,40]");  // 7 and 40 are inert: kept
  EXPECT_EQ(e.journal, (std::vector<std::string>{"clic", "pre", "post"}));
  // Ctrl over a selected anchor removes the range.
  e.Glisser(6, 8, Qt::ControlModifier);
  EXPECT_EQ(Texte(e.d->Domaine()), "[5,7,9,40]");
  // Shift extends from the previous anchor (6, now unselected) with its state.
  souris::Presser(e.S(), e.Cellule(12), Qt::LeftButton, Qt::ShiftModifier);
  souris::Relacher(e.S(), e.Cellule(12), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Texte(e.d->Domaine()), "[5,7,40]");
  // A press on an inert week starts nothing.
  e.journal.clear();
  e.Glisser(7, 9);
  EXPECT_TRUE(e.journal.empty());
  EXPECT_EQ(Texte(e.d->Domaine()), "[5,7,40]");
}

TEST(TCustomDomaine, SingleWeekModeKeepsTheLastWeekUnderTheMouse) {
  Editeur e;
  e.d->SetModeEdition(meUneSeuleSemaine);
  e.Glisser(3, 8);
  EXPECT_EQ(Texte(e.d->Domaine()), "[8]");
  // Without WithDrag the pointer stays on the pressed cell.
  e.d->SetWithDrag(false);
  e.Glisser(20, 25);
  EXPECT_EQ(Texte(e.d->Domaine()), "[20]");
}

TEST(TCustomDomaine, MonthsAreSelectedOnTheMonthStrip) {
  Editeur e(70);
  e.d->SetModeEdition(meMois);
  e.d->SetCouleurMoisSelection(RGB(90, 140, 220));
  TMoisDomaine* m = e.d->BandeMois();
  const EchelleMois echelle = m->Echelle();
  auto milieu = [&](int mois) { return QPoint((echelle.DebutMois(mois) + echelle.FinMois(mois)) / 2, m->height() / 2); };
  souris::Presser(m, milieu(2));
  souris::Deplacer(m, milieu(4));
  souris::Relacher(m, milieu(4));
  EXPECT_EQ(e.d->Mois(), (1u << 2) | (1u << 3) | (1u << 4));
  EXPECT_TRUE(e.d->Domaine().EstVide());  // the month set is the result; the value stays
  EXPECT_EQ(e.journal, (std::vector<std::string>{"clic", "pre", "post"}));
  Capturer(*e.d, "domaine_mois");
  // A month without an editable week cannot be pressed.
  e.d->SetDomaineActif(Semaines({1}));
  e.journal.clear();
  souris::Presser(m, milieu(6));
  souris::Relacher(m, milieu(6));
  EXPECT_TRUE(e.journal.empty());
  // SetMois gives the weeks of the months.
  e.d->SetMois(1u << 1);
  EXPECT_EQ(Texte(e.d->Domaine()), "[1..5]");
}

TEST(TCustomDomaine, FiftyTwoOrFiftyThreeWeeksFromTheDatesAndBadDatesRefused) {
  Editeur e;
  e.d->SetDernierJour("25/08/2026");  // a day of the 52nd week
  EXPECT_EQ(e.d->NombreSemaines(), 52);
  EXPECT_EQ(e.d->DernierJour(), "30/08/2026");
  e.d->SetDernierJour("31/08/2026");  // the Monday after
  EXPECT_EQ(e.d->NombreSemaines(), 53);
  EXPECT_EQ(e.d->DernierJour(), "06/09/2026");
  EXPECT_EQ(e.S()->LargeurCellule(), (788 - 1) / 53);
  EXPECT_THROW(e.d->SetPremierJour("31/02/2025"), EConvertError);
  EXPECT_EQ(e.d->PremierJour(), "01/09/2025");
  EXPECT_THROW(e.d->SetDernierJour("demain"), EConvertError);
  EXPECT_EQ(e.d->NombreSemaines(), 53);
  e.d->SetNombreSemaines(52);
  EXPECT_EQ(e.d->DernierJour(), "30/08/2026");
  e.d->SetNombreSemaines(0);  // ignored
  EXPECT_EQ(e.d->NombreSemaines(), 52);
  // An empty first day is today.
  e.d->SetPremierJour("");
  const QDate aujourdhui = QDate::currentDate();
  EXPECT_EQ(e.d->PremierJour(), DateCourte(EncoderDate(aujourdhui.year(), aujourdhui.month(), aujourdhui.day())));
}

TEST(TCustomDomaine, ValueBoxEntryShowsXxxAndRefusesOutOfBounds) {
  Editeur e;
  e.d->SetEditionValeur(true);
  ASSERT_TRUE(e.d->PanelValeur()->isVisible());
  int horsIntervalle = 0;
  e.d->SurSaisieValeurHorsInterval = [&](QWidget*) { ++horsIntervalle; };
  e.d->SetValeur(-1);
  Capturer(*e.d, "domaine_valeur_xxx");
  auto saisir = [&](const char* touches) {
    QTimer::singleShot(0, [touches] {
      auto* champ = ChampNumeriqueCourant();
      ASSERT_NE(champ, nullptr);
      champ->selectAll();
      QTest::keyClicks(champ, touches);
      QTest::keyClick(champ, Qt::Key_Return);
    });
    souris::Presser(e.d->PanelValeur(), QPoint(5, 5));
  };
  saisir("999");
  EXPECT_EQ(e.d->Valeur(), -1);  // the placeholder of a negative value keeps it
  saisir("60");
  EXPECT_EQ(horsIntervalle, 1);
  EXPECT_EQ(e.d->Valeur(), -1);
  saisir("12");
  EXPECT_EQ(e.d->Valeur(), 12);
  EXPECT_EQ(std::count(e.journal.begin(), e.journal.end(), "post"), 3);
  // Lowering the maximum brings the value down with it.
  e.d->SetValeurMaximale(10);
  EXPECT_EQ(e.d->Valeur(), 10);
  e.d->SetValeurMinimale(10);  // min = max: the box cannot be edited
  EXPECT_FALSE(e.d->ValeurModifiable());
}

TEST(TCustomDomaine, EditableTitleIsTypedInPlace) {
  Editeur e;
  e.d->SetLibelleEditable(true);
  int modifications = 0;
  e.d->SurModificationLibelle = [&](QWidget*) { ++modifications; };
  e.d->PanelLibelle()->grab();  // the editable rectangle is known once painted
  const TRect r = e.d->RectangleLibelleEditable();
  ASSERT_GT(r.Largeur(), 0);
  QTimer::singleShot(0, [] {
    auto* champ = static_cast<QLineEdit*>(ChampSimpleCourant());
    ASSERT_NE(champ, nullptr);
    champ->selectAll();
    QTest::keyClicks(champ, "Travaux pratiques de chimie");  // 15 characters at most
    QTest::keyClick(champ, Qt::Key_Return);
  });
  souris::Presser(e.d->PanelLibelle(), QPoint(r.Left + 5, r.Top + 5));
  EXPECT_EQ(e.d->Libelle(), "Travaux pratiqu");
  EXPECT_EQ(modifications, 1);
}

TEST(TCustomDomaine, PeriodsColoursCreationAndDrops) {
  Editeur e(70);
  e.d->SetModeEdition(mePeriode);
  e.d->SetDebutsPeriodes(Semaines({10, 20, 30}));
  ASSERT_EQ(e.d->NombrePeriodes(), 4);
  EXPECT_EQ(e.d->PeriodeDeSemaine(25)->Semaine(), 20);
  const QImage image = Capturer(*e.d, "domaine_periodes");
  auto couleur = [&](const QImage& i, int semaine) {
    return i.pixelColor(e.S()->mapTo(e.d, e.Cellule(semaine)) + QPoint(-4, 8));
  };
  EXPECT_EQ(couleur(image, 5), VersQColor(clPurple));
  EXPECT_EQ(couleur(image, 15), VersQColor(clOlive));
  e.d->SurAccederCouleurPeriode = [](QWidget*, int) { return clRed; };
  EXPECT_EQ(couleur(e.d->grab().toImage(), 15), VersQColor(clRed));
  e.d->SurAccederCouleurPeriode = nullptr;

  std::vector<std::string> periodes;
  e.d->SurCreationPeriode = [&](QWidget*, int s) { periodes.push_back("creation " + std::to_string(s)); };
  e.d->SurSuppressionPeriode = [&](QWidget*, int s, bool agrandir) {
    periodes.push_back("suppression " + std::to_string(s) + (agrandir ? " suivant" : " precedent"));
  };
  e.d->SurModificationPeriode = [&](QWidget*, int a, int b) {
    periodes.push_back("modification " + std::to_string(a) + " " + std::to_string(b));
  };
  // Week 1 always starts the first period: nothing is created there.
  souris::DoubleCliquer(e.S(), e.Cellule(1));
  souris::DoubleCliquer(e.S(), e.Cellule(40));
  EXPECT_EQ(Texte(e.d->DebutsPeriodes()), "[10,20,30,40]");

  e.d->SurSelectionPeriode = [&](QWidget*, int s) { periodes.push_back("selection " + std::to_string(s)); };
  // Dragging the marker of week 20 onto week 25 moves the period.
  auto glisser = [&](int semaine, int vers) {
    TPeriodeDomaine* m = e.d->PeriodeDeSemaine(semaine);
    const QPoint prise(m->width() / 2, 2);
    souris::Presser(m, prise);
    const int dx = (vers - semaine) * e.S()->LargeurCellule();
    souris::Deplacer(m, prise + QPoint(dx, 0));
    souris::Relacher(m, prise + QPoint(dx, 0));
    QApplication::processEvents();
  };
  glisser(20, 25);
  EXPECT_EQ(Texte(e.d->DebutsPeriodes()), "[10,25,30,40]");
  // A refused move puts the marker back.
  e.d->SurRequeteModificationPeriode = [](QWidget*, int) { return false; };
  glisser(25, 27);
  EXPECT_EQ(Texte(e.d->DebutsPeriodes()), "[10,25,30,40]");
  EXPECT_EQ(e.d->PeriodeDeSemaine(25)->x(), PositionMarqueur(25, e.S()->LargeurCellule() - 2, e.d->BandePeriodes()->width()));
  // Dropped on its previous neighbour: the period merges into the previous one.
  glisser(25, 10);
  EXPECT_EQ(Texte(e.d->DebutsPeriodes()), "[10,30,40]");
  // Dropped where it was: the period is selected.
  glisser(30, 30);
  EXPECT_EQ(periodes, (std::vector<std::string>{"creation 40", "modification 20 25", "suppression 25 precedent",
                                                "selection 30"}));
}

TEST(TCustomDomaine, MonthNamesTooWideForANarrowStripKeepWholeLetters) {
  // As narrow as the course creation window's: 5-pixel weeks, months of some 20 pixels, where even
  // the short names do not fit and are drawn from the left.
  QWidget fenetre;
  fenetre.resize(300, 80);
  auto* d = new TCustomDomaine(&fenetre);
  d->setGeometry(5, 5, 290, 60);
  d->SetPremierJour("01/09/2025");
  d->SetInfosMois(true);
  fenetre.show();
  TMoisDomaine* m = d->BandeMois();
  const QImage image = m->grab().toImage();
  const EchelleMois e = m->Echelle();
  auto encre = [&](int x) {
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100) return true;
    }
    return false;
  };
  int nommes = 0;
  for (int i = 1; i <= e.NombreMois(); ++i) {
    const int debut = e.DebutMois(i) + 3, fin = e.FinMois(i) - 2;  // the month's rectangle
    if (fin - debut < 10) continue;
    bool nomme = false;
    for (int x = debut + 1; x < fin - 1; ++x) nomme = nomme || encre(x);
    nommes += nomme;
    // A letter cut at the edge of the 3-pixel margin would reach its last column.
    EXPECT_FALSE(encre(fin - 4)) << "month " << i << " ends in a letter cut in two";
  }
  Capturer(*m, "domaine_mois_etroits");
  EXPECT_GE(nommes, 10) << "the months keep the first letters of their names";
}

TEST(TCustomDomaine, MarksScreenshot) {
  Editeur e;
  e.d->SetOptions(EnsembleOption(Ocd_Rect3d) | EnsembleOption(Ocd_Nombres));
  e.d->SetSur1Chiffre(true);
  e.d->SetInfosMois(true);
  e.d->SetAfficherTotal(true);
  e.d->SetDomaine(Semaines({3, 4, 5, 6, 12, 13}));
  D actives;
  actives.Inclure(1, 40);
  e.d->SetDomaineActif(actives);
  e.d->SetSemainesFeriees(Semaines({8, 9, 10}));
  e.d->SetSemainesCroix(Semaines({9, 20}));
  e.d->SetSemainesCroixSouples(Semaines({10, 21}));
  e.d->SetSemainesNumerotees(Semaines({25, 26, 27}));
  e.d->SetSemainesHachurees(Semaines({30, 31}));
  e.d->SetSemainesSurlignees(Semaines({33, 34}));
  e.d->SetSemainesSignalees(Semaines({36}));
  e.d->SetDomaineDeFond(Semaines({16, 17}));
  e.d->SetCouleurFond(RGB(255, 230, 180));
  FixerTraduction([](const char* cle) { return std::string(cle) == "vcleddomS" ? std::string("S") : std::string(); });
  Capturer(*e.d, "domaine_marques");
  // The holiday that is also crossed shows the cross; the highlighted weeks their light green square.
  const QImage image = e.d->grab().toImage();
  const QPoint centre33 = e.S()->mapTo(e.d, e.Cellule(33)) + QPoint(-5, -6);
  EXPECT_EQ(image.pixelColor(centre33), QColor(187, 255, 187));
  // The signalled week's text is drawn in a dark red.
  const TRect r36 = e.S()->RectCellule(36);
  bool rouge = false;
  for (int x = r36.Left; x < r36.Right; ++x)
    for (int y = r36.Top; y < r36.Bottom; ++y) {
      const QColor c = image.pixelColor(e.S()->mapTo(e.d, QPoint(x, y)));
      rouge = rouge || (c.red() > 100 && c.green() < 60 && c.blue() < 60);
    }
  EXPECT_TRUE(rouge);
  FixerTraduction(nullptr);
}

TEST(TCustomDomaine, CellHintShowsAfter400ms) {
  Editeur e;
  e.d->SetCellHint(true);
  e.d->SurAccederInfoFantome = [](QWidget*, int n) { return "Semaine " + std::to_string(n); };
  std::vector<int> survols;
  e.d->SurCelluleMouseMove = [&](QWidget*, int n) { survols.push_back(n); };
  // The hint only shows while the application is active: the window's activation arrives as an event.
  ASSERT_TRUE(AttendreQue([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 2000));
  souris::Deplacer(e.S(), e.Cellule(4), Qt::NoButton);
  ASSERT_NE(Fantome, nullptr);
  EXPECT_EQ(Fantome->Caption, "Semaine 4");
  EXPECT_FALSE(Fantome->isVisible());
  EXPECT_TRUE(AttendreQue([] { return Fantome && Fantome->isVisible(); }, 2000));
  EXPECT_EQ(Fantome->pos(), e.S()->mapToGlobal(QPoint(e.S()->RectCellule(4).Left, 0)));
  souris::Deplacer(e.S(), e.Cellule(4) + QPoint(2, 0), Qt::NoButton);  // same cell: nothing new
  souris::Deplacer(e.S(), QPoint(e.S()->width() - 1, 10), Qt::NoButton);  // past the cells
  EXPECT_EQ(Fantome, nullptr);
  EXPECT_EQ(survols, (std::vector<int>{4, -1}));
}
