/*
 * Lets the user edit the lunch break, or the mid-day boundary when no break is kept, with two
 * boxes, a list of lengths and bars dragged over a grid. TPausePage converts boxes, rows and list
 * items to values and hands them to the setters, while the form only draws the outcome. Mouse
 * events arrive in eventFilter, which turns a drag into calls to GlisserBarre and one final
 * DeposerBarre. After a box or bar change the bars are placed again, the lengths are refilled and
 * ApresChangement marks the base. HautLigne ties rows to pixels for the grid, the bars and the
 * drag alike.
 */
#include "screens/establishment/PauseEtablissement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/TextesHeures.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/establishment/DroitsEtablissement.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Bit masks, not ordinals: 28 is 4 + 8 + 16, so it shares no bit with 1 and the two can be
// combined with a bitwise or.
constexpr int kGenreEnseignantsPause = 1, kGenreClassesPause = 28;
constexpr int kHauteurLignePause = 16, kTitrePause = 44;

// At least one row, so that the clamps on 0 .. rows and the grid's height keep a valid range when
// the day has no slots.
int NombreLignesPause() { return std::max(1, Geometrie.CreneauxParJour); }

}  // namespace

// --- The page without widgets. ---

bool TPausePage::Active() const { return PauseDejeuner.Activation != 0; }
bool TPausePage::PourEnseignants() const { return Active() && (PauseDejeuner.Genres & 1) != 0; }
// Testing bit 4 is enough to recognise the classes, since CocherCases sets 4, 8 and 16 together.
bool TPausePage::PourClasses() const { return Active() && (PauseDejeuner.Genres & 4) != 0; }

uint8_t TPausePage::GenresDesCases(bool enseignants, bool classes) {
  return static_cast<uint8_t>((enseignants ? kGenreEnseignantsPause : 0) | (classes ? kGenreClassesPause : 0));
}

bool TPausePage::CocherCases(bool enseignants, bool classes) {
  return ModifierGenresPauseDejeuner(GenresDesCases(enseignants, classes), false);
}

// Entry n - 1 stands for n slots, the order ChoisirDuree and RemplirDurees count on. The end slot
// is exclusive: a range from 8 to 12 offers 4 lengths. An end at or before the start gives an
// empty list.
std::vector<std::string> TPausePage::Durees() const {
  std::vector<std::string> durees;
  const int etendue = PauseDejeuner.Fin - static_cast<int>(PauseDejeuner.Debut);
  for (int n = 1; n <= etendue; ++n) durees.push_back(TexteHeure(2 * n));
  return durees;
}

// This writes as well as reads: a zero length becomes 1 and one longer than the range is cut to
// it. With a range from 8 to 12 and a length of 6, the length is set to 4 and item 3 is returned.
// The last clamp keeps the item in range whatever the setters did.
int TPausePage::RemplirDurees() {
  const int etendue = std::max(1, PauseDejeuner.Fin - static_cast<int>(PauseDejeuner.Debut));
  if (PauseDejeuner.Duree == 0) ModifierDureePauseDejeuner(1, false);
  if (static_cast<int>(PauseDejeuner.Duree) > etendue) ModifierDureePauseDejeuner(static_cast<uint32_t>(etendue), false);
  return std::clamp(static_cast<int>(PauseDejeuner.Duree), 1, etendue) - 1;
}

// Items count from 0 and lengths from 1, so item 3 asks for 4 slots.
bool TPausePage::ChoisirDuree(int item) { return ModifierDureePauseDejeuner(static_cast<uint32_t>(item + 1), false); }

int TPausePage::LigneBarre(int barre) const {
  // Without a break both bars give the same mid-day row, held inside the grid even if the setting
  // exceeds the day.
  if (!Active()) return std::clamp(Reglages.PlaceDemiJournee, 0, NombreLignesPause());
  return barre == kBarreDebut ? static_cast<int>(PauseDejeuner.Debut) : PauseDejeuner.Fin;
}

int TPausePage::LigneGlissee(int barre, int y, int hauteurLigne) const {
  const int h = std::max(1, hauteurLigne);
  // Adding half a row before dividing rounds to the nearest boundary: with rows of 16 pixels, y =
  // 23 gives row 1 and y = 24 gives row 2.
  int ligne = std::clamp((y + h / 2) / h, 0, NombreLignesPause());
  if (Active()) {
    // The bars must not meet or cross, so this limit comes after the clamp to the grid. With the
    // end on row 12, a start bar pulled down to row 14 stops at 11.
    if (barre == kBarreDebut) ligne = std::min(ligne, LigneBarre(kBarreFin) - 1);
    else ligne = std::max(ligne, LigneBarre(kBarreDebut) + 1);
  }
  return ligne;
}

bool TPausePage::Deposer(int barre, int ligne) {
  if (!Active()) return ModifierPlaceDemiJournee(ligne, false);
  // A bar dropped where it already stands sends nothing, so the caller does not mark the base as
  // modified.
  if (ligne == LigneBarre(barre)) return false;
  return barre == kBarreDebut ? ModifierDebutPauseDejeuner(static_cast<uint32_t>(ligne), false)
                              : ModifierFinPauseDejeuner(ligne, false);
}

// --- The grid of the day's slots, titled by the start labels. ---

class TGrilleFermeturePause : public QWidget {
 public:
  explicit TGrilleFermeturePause(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("GrilleFermeture")); }
  // The top of a row's boundary, in the grid's pixels.
  static int HautLigne(int ligne) { return kHauteurLignePause + ligne * kHauteurLignePause; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), isEnabled() ? QColor(Qt::white) : palette().color(QPalette::Button));
    const int jours = std::max(1, Geometrie.JoursParSemaine), lignes = NombreLignesPause();
    // The pixel taken off the width keeps the last vertical line inside the widget. At 276 pixels
    // wide with 5 days, a column is (276 - 44 - 1) / 5 = 46 pixels.
    const int largeur = std::max(10, (width() - kTitrePause - 1) / jours);
    p.setPen(Qt::black);
    for (int j = 0; j < jours; ++j)
      p.drawText(QRect(kTitrePause + j * largeur, 0, largeur, kHauteurLignePause), Qt::AlignCenter,
                 platform::VersQString(std::string(platform::NomJourCourt(j + 1 <= 7 ? j + 1 : 7))));
    const int parHeure = std::max(1, Geometrie.CreneauxParHeure);
    // There is one more boundary than there are slots, so the last pass draws only the closing
    // line and no label. Lines on a whole hour are black, those between are grey; with 2 slots an
    // hour, even rows are black.
    for (int i = 0; i <= lignes; ++i) {
      const int y = HautLigne(i);
      p.setPen(i % parHeure == 0 ? QColor(Qt::black) : QColor(200, 200, 200));
      p.drawLine(kTitrePause, y, kTitrePause + jours * largeur, y);
      if (i < lignes) {
        p.setPen(Qt::black);
        p.drawText(QRect(0, y, kTitrePause - 4, kHauteurLignePause), Qt::AlignRight | Qt::AlignVCenter,
                   platform::VersQString(LibelleHeure(0, i)));
      }
    }
    for (int j = 0; j <= jours; ++j)
      p.drawLine(kTitrePause + j * largeur, HautLigne(0), kTitrePause + j * largeur, HautLigne(lignes));
  }
};

// --- The page form. ---

TFicheParametreEtablissementPauseDejeuner::TFicheParametreEtablissementPauseDejeuner(QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametreEtablissementPauseDejeuner"));
  PanelDemiJournee = new QWidget(this);
  PanelDemiJournee->setObjectName(QStringLiteral("PanelDemiJournee"));
  PanelDemiJournee->resize(660, 400);
  QWidget* p = PanelDemiJournee;
  auto texte = [p](const std::string& t, int x, int y, int l, int h, bool grasse = false) {
    auto* label = new QLabel(platform::VersQString(t), p);
    label->setWordWrap(true);
    label->setGeometry(x, y, l, h);
    if (grasse) {
      QFont f = label->font();
      f.setBold(true);
      label->setFont(f);
    }
    return label;
  };
  PanelTitre = texte(" " + Traduire("EcrParametreEtablissementPauseDejeunerTitre"), 4, 4, 650, 20);
  PanelTitre->setAutoFillBackground(true);
  QPalette titre = PanelTitre->palette();
  titre.setColor(QPalette::Window, QColor(0, 0, 128));
  titre.setColor(QPalette::WindowText, Qt::white);
  PanelTitre->setPalette(titre);
  // The key contains the single byte E9. The hexadecimal escape ends there because the j after it
  // is not a hexadecimal digit.
  LabelTitreGras1 = texte(Traduire("SupConstPause_d\xe9jeuner3"), 290, 30, 360, 18, true);
  LabelMessage1 = texte(Traduire("EcrParametreEtablissementPauseDejeunerMessage1") + " " +
                            Traduire("EcrParametreEtablissementPauseDejeunerMessage2"),
                        290, 50, 360, 64);
  LabelPreserverPause = texte(" " + Traduire("EcrParametreEtablissementPauseDejeunerPreserverPause"), 290, 118, 360, 18);
  CheckBoxPauseEnseignants =
      new QCheckBox(platform::VersQString(Traduire("EcrParametreEtablissementPauseDejeunerPensionEns")), p);
  CheckBoxPauseEnseignants->setObjectName(QStringLiteral("CheckBoxPauseEnseignants"));
  CheckBoxPauseEnseignants->setGeometry(300, 138, 350, 20);
  CheckBoxDemiPensionDiplome =
      new QCheckBox(platform::VersQString(Traduire("EcrParametreEtablissementPauseDejeunerPensionDipl1")), p);
  CheckBoxDemiPensionDiplome->setObjectName(QStringLiteral("CheckBoxDemiPensionDiplome"));
  CheckBoxDemiPensionDiplome->setGeometry(300, 160, 350, 20);
  LabelDureeService = texte(Traduire("EcrParametreEtablissementPauseDejeunerDureeService"), 300, 186, 200, 20);
  ComboBoxDureeServiceDemiPension = new QComboBox(p);
  ComboBoxDureeServiceDemiPension->setObjectName(QStringLiteral("ComboBoxDureeServiceDemiPension"));
  ComboBoxDureeServiceDemiPension->setGeometry(510, 184, 100, 22);
  LabelTitreGras2 = texte(Traduire("EcrParametreEtablissementPauseDejeunerTitreGras2"), 290, 220, 360, 18, true);
  LabelMessage3 = texte(Traduire("EcrParametreEtablissementPauseDejeunerMessage3"), 290, 240, 360, 64);
  // The grid must exist before the bars, which are its children: their positions are therefore in
  // the grid's own pixels, the ones HautLigne returns.
  GrilleFermeture = new TGrilleFermeturePause(p);
  GrilleFermeture->setGeometry(4, 28, 276, TGrilleFermeturePause::HautLigne(NombreLignesPause()) + 2);
  // A bar is a plain frame without drag code of its own; the event filter installed here is what
  // lets the form move it.
  const auto barre = [this](const char* nom) {
    auto* b = new QFrame(GrilleFermeture);
    b->setObjectName(QString::fromLatin1(nom));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAutoFillBackground(true);
    b->setCursor(Qt::SizeVerCursor);
    b->setGeometry(kTitrePause + 1, 0, GrilleFermeture->width() - kTitrePause - 3, 6);
    b->installEventFilter(this);
    return b;
  };
  PanelBarreDebutDemiPension = barre("PanelBarreDebutDemiPension");
  PanelBarreFinDemiPension = barre("PanelBarreFinDemiPension");
  CheckBoxPauseEnseignants->installEventFilter(this);
  CheckBoxDemiPensionDiplome->installEventFilter(this);
  // The activated signal comes from the user's choice alone, so refilling the list from code does
  // not mark the base as modified.
  connect(ComboBoxDureeServiceDemiPension, &QComboBox::activated, this, [this](int item) {
    if (Page.ChoisirDuree(item) && shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
  });
  AfficherPause();
}

// The first bar serves both states, lime as the start of the break or fuchsia as the mid-day
// boundary, and the second shows only with a break. A bar's top lies 2 pixels above its boundary:
// row 4 is at 16 + 64 = 80, so the bar goes to 78.
void TFicheParametreEtablissementPauseDejeuner::PlacerBarres() {
  const bool active = Page.Active();
  QPalette debut = PanelBarreDebutDemiPension->palette();
  debut.setColor(QPalette::Window, active ? QColor(0, 255, 0) : QColor(255, 0, 255));
  PanelBarreDebutDemiPension->setPalette(debut);
  PanelBarreDebutDemiPension->move(kTitrePause + 1, TGrilleFermeturePause::HautLigne(Page.LigneBarre(TPausePage::kBarreDebut)) - 2);
  PanelBarreFinDemiPension->setVisible(active);
  QPalette fin = PanelBarreFinDemiPension->palette();
  fin.setColor(QPalette::Window, QColor(0, 255, 0));
  PanelBarreFinDemiPension->setPalette(fin);
  if (active)
    PanelBarreFinDemiPension->move(kTitrePause + 1, TGrilleFermeturePause::HautLigne(Page.LigneBarre(TPausePage::kBarreFin)) - 2);
}

void TFicheParametreEtablissementPauseDejeuner::AfficherPause() {
  // Setting the ticks here sends nothing back, because the boxes act through their mouse release
  // in eventFilter and not through a signal.
  CheckBoxDemiPensionDiplome->setChecked(Page.PourClasses());
  CheckBoxPauseEnseignants->setChecked(Page.PourEnseignants());
  const bool modifiable = EtablissementAdministrateur() && !EtablissementEnConsultation();
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxDemiPensionDiplome, CheckBoxPauseEnseignants, GrilleFermeture,
                                                    PanelBarreDebutDemiPension, PanelBarreFinDemiPension})
    w->setEnabled(modifiable);
  ComboBoxDureeServiceDemiPension->setEnabled(modifiable && Page.Active());
  LabelDureeService->setEnabled(modifiable && Page.Active());
  PlacerBarres();
  if (Page.Active())
    RemplirDureesPause();
  else {
    ComboBoxDureeServiceDemiPension->clear();
  }
}

void TFicheParametreEtablissementPauseDejeuner::RemplirDureesPause() {
  // The stored length is corrected before the list is built, and the item is selected only once
  // the entries exist.
  const int item = Page.RemplirDurees();
  ComboBoxDureeServiceDemiPension->clear();
  for (const std::string& d : Page.Durees()) ComboBoxDureeServiceDemiPension->addItem(platform::VersQString(d));
  ComboBoxDureeServiceDemiPension->setCurrentIndex(item);
}

void TFicheParametreEtablissementPauseDejeuner::ApresChangement() {
  GrilleFermeture->update();
  if (shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
  // The teachers' list shows the break.
  if (shell::ZoneDonnees.OngletCourant == 1 && shell::ZoneDonnees.PageDonnees == 2)
    shell::RafraichirAffichageCourant(true, true, false, false);
}

void TFicheParametreEtablissementPauseDejeuner::CheckBoxPauseEnseignantsMouseUp() {
  // Both boxes are read whichever was released, since the kinds are sent as one value. That value
  // can switch the break on or off, hence the list, its label and the bars are brought up to date
  // afterwards.
  Page.CocherCases(CheckBoxPauseEnseignants->isChecked(), CheckBoxDemiPensionDiplome->isChecked());
  const bool modifiable = EtablissementAdministrateur() && !EtablissementEnConsultation();
  ComboBoxDureeServiceDemiPension->setEnabled(modifiable && Page.Active());
  LabelDureeService->setEnabled(modifiable && Page.Active());
  PlacerBarres();
  if (Page.Active())
    RemplirDureesPause();
  else
    ComboBoxDureeServiceDemiPension->clear();
  ApresChangement();
}

void TFicheParametreEtablissementPauseDejeuner::GlisserBarre(int barre, int y) {
  if (barreGlissee_ < 0) {
    barreGlissee_ = barre;
    // The value -1 matches no row of the grid, so the first call of a drag gets past the equality
    // test below and shows the frame.
    ligneGlissee_ = -1;
    // The frame laid over the grid where the bar would land: nothing of the grid is saved.
    CadreBarre = new QFrame(GrilleFermeture);
    CadreBarre->setObjectName(QStringLiteral("CadreBarre"));
    CadreBarre->setStyleSheet(QStringLiteral("border: 1px solid #00FF00; background: transparent;"));
    // The frame lies over the bars and would otherwise take mouse events meant for them.
    CadreBarre->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // The bar sits 2 pixels above the boundary it marks.
  const int ligne = Page.LigneGlissee(barre, y + 2 - TGrilleFermeturePause::HautLigne(0), kHauteurLignePause);
  if (ligne == ligneGlissee_) return;
  ligneGlissee_ = ligne;
  // One pixel larger than the bar on each side: the bar starts 2 pixels above the boundary and is
  // 6 high, the frame starts 3 above and is 8 high.
  CadreBarre->setGeometry(kTitrePause, TGrilleFermeturePause::HautLigne(ligne) - 3, GrilleFermeture->width() - kTitrePause - 1, 8);
  CadreBarre->show();
  CadreBarre->raise();
}

void TFicheParametreEtablissementPauseDejeuner::DeposerBarre(int barre) {
  if (barreGlissee_ != barre) return;
  // The row is copied first because the drag state is cleared before anything is sent; a later
  // press then starts from the idle state.
  const int ligne = ligneGlissee_;
  delete CadreBarre;
  CadreBarre = nullptr;
  barreGlissee_ = ligneGlissee_ = -1;
  if (ligne < 0) return;
  const bool change = Page.Deposer(barre, ligne);
  PlacerBarres();
  if (!change) return;
  // Moving either end changes the range's length, and with it the lengths offered and possibly the
  // stored one.
  if (Page.Active()) RemplirDureesPause();
  ApresChangement();
}

bool TFicheParametreEtablissementPauseDejeuner::eventFilter(QObject* objet, QEvent* e) {
  if ((objet == CheckBoxPauseEnseignants || objet == CheckBoxDemiPensionDiplome) && e->type() == QEvent::MouseButtonRelease) {
    // The boxes act on release: the tick first, then the kinds.
    QTimer::singleShot(0, this, [this] { CheckBoxPauseEnseignantsMouseUp(); });
    return false;
  }
  const int barre = objet == PanelBarreDebutDemiPension ? TPausePage::kBarreDebut
                    : objet == PanelBarreFinDemiPension ? TPausePage::kBarreFin
                                                        : -1;
  if (barre < 0) return QWidget::eventFilter(objet, e);
  auto* souris = dynamic_cast<QMouseEvent*>(e);
  if (!souris) return QWidget::eventFilter(objet, e);
  auto* b = static_cast<QWidget*>(objet);
  if (e->type() == QEvent::MouseButtonPress && souris->button() == Qt::LeftButton &&
      !(souris->buttons() & Qt::RightButton)) {
    // The grip's distance from the bar's top is kept so that the bar does not jump to the pointer.
    decalage_ = souris->position().toPoint().y();
    GlisserBarre(barre, b->y());
    return true;
  }
  if (e->type() == QEvent::MouseMove && barreGlissee_ == barre) {
    // The bar itself stays put during the drag, only the frame moves. A bar at 78 gripped at 3,
    // with the pointer now at 20 in the bar's pixels, gives 78 + 20 - 3 = 95, and GlisserBarre
    // finds row (95 + 2 - 16 + 8) / 16 = 5.
    GlisserBarre(barre, b->mapToParent(souris->position().toPoint()).y() - decalage_);
    return true;
  }
  if (e->type() == QEvent::MouseButtonRelease && barreGlissee_ == barre) {
    DeposerBarre(barre);
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

}  // namespace velcor::ecrans
