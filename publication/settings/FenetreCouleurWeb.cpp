/*
 * Runs the modal choice of a colour from a painted grid. The grid is painted by walking the
 * colours one after the other, while the mouse finds a colour by computing it from the cell, so
 * the walk and the formula must keep the same order. Moving the mouse changes the preview alone;
 * `CouleurChoisie` changes on a press that lands in a cell, so cancelling leaves it as the caller
 * set it. A single pointer holds the current window between its creation and its release.
 */
#include "publication/settings/FenetreCouleurWeb.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "data/tables/PublicationSurInternet.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"

namespace velcor::publication {

namespace {

TFicheSelectionCouleurWeb* ficheCouleurWeb = nullptr;
bool FicheCouleurWebCreee = false;

// Colours carry red in the low byte and blue in the third: 0x003366 gives red 102, green 51, blue
// 0.
QColor VersQCouleurWeb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void PeindreCouleurWeb(QLabel* l, int32_t c) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, VersQCouleurWeb(c));
  l->setPalette(p);
  // Without this a label does not paint its palette's window colour, and the preview would stay
  // plain.
  l->setAutoFillBackground(true);
}

}  // namespace

// Column 7 of row 3 gives k = 7 + 18 x 3 = 61: red (61 / 6 = 10, 10 mod 6 = 4) x 51 = 204, green 1
// x 51, blue 1 x 51, that is #CC3333.
int32_t CouleurDeCellule(int colonne, int ligne) {
  const int k = colonne + kColonnesGrilleCouleurs * ligne;
  const int32_t rouge = ((k / 6) % 6) * 51, vert = (k / 36) * 51, bleu = (k % 6) * 51;
  return rouge | (vert << 8) | (bleu << 16);
}

// Follows k + 1 in `CouleurDeCellule`: after cell 5 (blue 255) comes red 51 with blue 0, after
// cell 35 green 51 alone, and after white the walk starts again at black.
int32_t CouleurSuivanteGrille(int32_t couleur) {
  int32_t rouge = couleur & 0xFF, vert = (couleur >> 8) & 0xFF, bleu = (couleur >> 16) & 0xFF;
  bleu += 51;
  if (bleu > 255) {
    bleu = 0;
    rouge += 51;
    if (rouge > 255) {
      rouge = 0;
      vert = vert + 51 > 255 ? 0 : vert + 51;
    }
  }
  return rouge | (vert << 8) | (bleu << 16);
}

TFicheSelectionCouleurWeb::TFicheSelectionCouleurWeb() {
  setObjectName(QStringLiteral("FicheSelectionCouleurWeb"));
  setWindowTitle(platform::VersQString(TraduireCle("FenetreCouleurWebS")));
  const int largeur = kColonnesGrilleCouleurs * kCoteCelluleCouleur, hauteur = kLignesGrilleCouleurs * kCoteCelluleCouleur;
  setFixedSize(largeur + 16, hauteur + 52);
  ImageGrilleCouleur = new QLabel(this);
  ImageGrilleCouleur->setObjectName(QStringLiteral("ImageGrilleCouleur"));
  ImageGrilleCouleur->setGeometry(8, 8, largeur, hauteur);
  // Without tracking, move events would come only while a button is held, and the preview would
  // not follow the mouse.
  ImageGrilleCouleur->setMouseTracking(true);
  ImageGrilleCouleur->installEventFilter(this);
  PanelVisualisationCouleur = new QLabel(this);
  PanelVisualisationCouleur->setObjectName(QStringLiteral("PanelVisualisationCouleur"));
  PanelVisualisationCouleur->setGeometry(8, hauteur + 16, 60, 28);
  PanelVisualisationCouleur->setFrameShape(QFrame::Box);
  PanelAffichageValeurHexa = new QLabel(this);
  PanelAffichageValeurHexa->setObjectName(QStringLiteral("PanelAffichageValeurHexa"));
  PanelAffichageValeurHexa->setGeometry(76, hauteur + 16, 100, 28);
  PanelAffichageValeurHexa->setAlignment(Qt::AlignCenter);
  PanelAffichageValeurHexa->setFrameShape(QFrame::Box);
  OrzSpeedButton1 = new QToolButton(this);
  OrzSpeedButton1->setObjectName(QStringLiteral("OrzSpeedButton1"));
  OrzSpeedButton1->setText(platform::VersQString(TraduireCle("SupConstAnnuler")));
  OrzSpeedButton1->setGeometry(largeur + 8 - 100, hauteur + 16, 100, 28);
  connect(OrzSpeedButton1, &QToolButton::clicked, this, &QDialog::reject);
}

void TFicheSelectionCouleurWeb::DessinerGrilleCouleurs() {
  QPixmap grille(ImageGrilleCouleur->size());
  grille.fill(Qt::white);
  QPainter p(&grille);
  int32_t couleur = 0;
  for (int l = 0; l < kLignesGrilleCouleurs; ++l)
    for (int c = 0; c < kColonnesGrilleCouleurs; ++c) {
      const QRect r(c * kCoteCelluleCouleur, l * kCoteCelluleCouleur, kCoteCelluleCouleur, kCoteCelluleCouleur);
      p.fillRect(r, VersQCouleurWeb(couleur));
      p.setPen(Qt::gray);
      // A one-pixel outline extends one pixel past its rectangle's size, so the rectangle is
      // shrunk to stay inside the cell.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      couleur = CouleurSuivanteGrille(couleur);
    }
  p.end();
  ImageGrilleCouleur->setPixmap(grille);
}

void TFicheSelectionCouleurWeb::MontrerCouleur(int32_t couleur) {
  PeindreCouleurWeb(PanelVisualisationCouleur, couleur);
  PanelAffichageValeurHexa->setText(platform::VersQString(CouleurEnTexteWeb(couleur)));
}

void TFicheSelectionCouleurWeb::showEvent(QShowEvent* e) {
  DessinerGrilleCouleurs();
  MontrerCouleur(CouleurChoisie);
  QDialog::showEvent(e);
}

bool TFicheSelectionCouleurWeb::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ImageGrilleCouleur && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)) {
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    const int colonne = p.x() / kCoteCelluleCouleur, ligne = p.y() / kCoteCelluleCouleur;
    // The signs are tested on the pixels because integer division rounds toward zero: x = -5 would
    // give column 0.
    if (p.x() >= 0 && p.y() >= 0 && colonne < kColonnesGrilleCouleurs && ligne < kLignesGrilleCouleurs) {
      const int32_t couleur = CouleurDeCellule(colonne, ligne);
      MontrerCouleur(couleur);
      if (e->type() == QEvent::MouseButtonPress) {
        CouleurChoisie = couleur;
        accept();
      }
    }
    return true;
  }
  return QDialog::eventFilter(objet, e);
}

TFicheSelectionCouleurWeb* CreerFicheSelectionCouleurWeb() {
  if (FicheCouleurWebCreee && ficheCouleurWeb != nullptr) return ficheCouleurWeb;
  ficheCouleurWeb = new TFicheSelectionCouleurWeb();
  ficheCouleurWeb->hide();
  FicheCouleurWebCreee = true;
  return ficheCouleurWeb;
}

void LibererFicheSelectionCouleurWeb() {
  if (ficheCouleurWeb == nullptr) return;
  // The deletion waits for the event loop, but the pointer is cleared at once, so the next
  // creation makes a new window.
  ficheCouleurWeb->deleteLater();
  ficheCouleurWeb = nullptr;
  FicheCouleurWebCreee = false;
}

TFicheSelectionCouleurWeb* FicheSelectionCouleurWeb() { return ficheCouleurWeb; }

}  // namespace velcor::publication
