/*
 * Draws a horizontal gauge from nested panels and number labels: a frame with a done part and an
 * optional remaining part, the two bounds at its ends, and an optional marker with the current
 * value. The setters drop values that would break start <= progress <= end or make the range
 * empty, store the rest, and then lay everything out again through one method. That layout relies
 * on the range never being empty, since it divides by it.
 */
#include "controls/VclJauge.h"

#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

namespace {

QLabel* Chiffre(QWidget* parent, const QFont& police) {
  auto* l = new QLabel(parent);
  l->setFont(police);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

void Fond(QWidget* w, TColor c) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, VersQColor(c));
  w->setPalette(p);
}

}  // namespace

TJauge::TJauge(QWidget* parent) : TOrzCustomPanel(parent), couleurFond_(Color()) {
  SetBevelOuter(bvNone);
  Cadre = new TOrzPanel(this);
  Cadre->SetBevelInner(bvLowered);
  Cadre->SetBevelOuter(bvRaised);
  Cadre->SetBevelWidth(1);
  Cadre->SetBorderWidth(1);
  Cadre->resize(445, 19);
  PartieFaite = new TOrzPanel(Cadre);
  PartieReste = new TOrzPanel(Cadre);
  for (TOrzPanel* p : {PartieFaite, PartieReste}) {
    p->SetBevelOuter(bvRaised);
    p->SetBevelWidth(1);
  }
  Marqueur = new TOrzPanel(this);
  Marqueur->resize(3, height());
  const QFont police = Font().VersQFont();
  ChiffreDepart = Chiffre(this, police);
  ChiffreArrive = Chiffre(this, police);
  ChiffreProgress = Chiffre(this, police);
  ChiffreReste = Chiffre(this, police);
  Montrer(ChiffreDepart, true, depart_);
  Montrer(ChiffreArrive, true, arrive_);
  Marqueur->hide();
  ChiffreProgress->hide();
  ChiffreReste->hide();
  PartieReste->hide();
  // Comes last because it also runs the layout, which reads every panel and label created above.
  Colorer();
}

void TJauge::Colorer() {
  PartieFaite->SetColor(couleurGauche_);
  PartieReste->SetColor(couleurDroite_);
  Cadre->SetColor(couleurFond_);
  Fond(ChiffreProgress, couleurGauche_);
  Fond(ChiffreReste, couleurDroite_);
  Actualiser();
}

void TJauge::Montrer(QLabel* chiffre, bool visible, std::uint32_t valeur) {
  if (visible) {
    chiffre->setText(QString::number(valeur));
    chiffre->adjustSize();
    chiffre->show();
  } else {
    chiffre->setText(QString());
    // The width drops to 0 so that the layout gives the space to the frame. The height is kept,
    // because the layout still centres with it.
    chiffre->resize(0, chiffre->height());
    chiffre->hide();
  }
}

void TJauge::SetCouleurDroite(TColor c) {
  if (c == couleurDroite_) return;
  couleurDroite_ = c;
  Colorer();
}

void TJauge::SetCouleurFond(TColor c) {
  if (c == couleurFond_) return;
  couleurFond_ = c;
  Colorer();
}

void TJauge::SetCouleurGauche(TColor c) {
  if (c == couleurGauche_) return;
  couleurGauche_ = c;
  Colorer();
}

void TJauge::SetProgress(std::uint32_t v) {
  // Values outside the range are ignored, not clamped: in 0 to 100, setting 150 leaves the
  // progress as it was.
  if (v == progress_ || v < depart_ || v > arrive_) return;
  progress_ = v;
  ChiffreProgress->setText(QString::number(v));
  ChiffreProgress->adjustSize();
  Actualiser();
}

void TJauge::SetDepart(std::uint32_t v) {
  // Since a start at or past the end is refused, the order matters when both bounds move. Going
  // from 0-100 to 200-300, the end must be set first; going back, the start.
  if (v == depart_ || v >= arrive_) return;
  if (progress_ < v) progress_ = v;
  depart_ = v;
  if (departVisible_) Montrer(ChiffreDepart, true, v);
  Actualiser();
}

void TJauge::SetArrive(std::uint32_t v) {
  if (v == arrive_ || depart_ >= v) return;
  arrive_ = v;
  // The progress is pulled down to the new end, which keeps it inside the range.
  if (v < progress_) progress_ = v;
  if (arriveVisible_) Montrer(ChiffreArrive, true, arrive_);
  Actualiser();
}

void TJauge::SetDepartVisible(bool b) {
  if (b == departVisible_) return;
  departVisible_ = b;
  Montrer(ChiffreDepart, b, depart_);
  Actualiser();
}

void TJauge::SetArriveVisible(bool b) {
  if (b == arriveVisible_) return;
  arriveVisible_ = b;
  Montrer(ChiffreArrive, b, arrive_);
  Actualiser();
}

void TJauge::SetProgressVisible(bool b) {
  if (b == progressVisible_) return;
  progressVisible_ = b;
  Marqueur->setVisible(b);
  ChiffreProgress->setVisible(b);
  if (b) {
    ChiffreProgress->setText(QString::number(progress_));
    ChiffreProgress->adjustSize();
  } else {
    // The remainder cannot be shown without the progress, so it goes too. Showing the progress
    // again does not bring it back.
    SetResteVisible(false);
  }
  Actualiser();
}

void TJauge::SetResteVisible(bool b) {
  if (!progressVisible_ && b) return;
  if (b == resteVisible_) return;
  resteVisible_ = b;
  ChiffreReste->setVisible(b);
  PartieReste->setVisible(b);
  Actualiser();
}

// Places the children in order of dependence: frame, done part, remaining part, marker, then the
// numbers beside the marker. Each step reads positions set by an earlier one.
void TJauge::Disposer() {
  const TRect r = ZoneEnfants();
  const int W = r.Largeur(), H = r.Hauteur();
  const int bw = Cadre->BevelWidth() + Cadre->BorderWidth();
  const int gaucheCadre = ChiffreDepart->x() + ChiffreDepart->width() + 2;
  const int largeurCadre = W - gaucheCadre - ChiffreArrive->width() - 2;
  int hautCadre = 0, hauteurCadre = H;
  if (progressVisible_) {
    // Keeps room below for the progress number, then splits the rest into one quarter above the
    // frame and three for it. With H 43 and a number 12 high: (43 - 12 - 3) / 4 = 7, so the frame
    // starts at 7 and is 21 high.
    hautCadre = (H - ChiffreProgress->height() - 3) / 4;
    hauteurCadre = hautCadre * 3;
  }
  Cadre->setGeometry(gaucheCadre, hautCadre, std::max(0, largeurCadre), std::max(0, hauteurCadre));
  ChiffreArrive->move(gaucheCadre + largeurCadre, hautCadre + hauteurCadre / 2 - ChiffreDepart->height() / 2);

  // Share of the frame's inner width. With a frame of 210, `bw` 2 and progress 50 in 0 to 100, 202
  // is halved to 101 and the part is 102 wide; at the start it is 0 wide.
  const int w = MulDiv(largeurCadre - 2 * bw - 4, static_cast<int>(progress_ - depart_),
                       static_cast<int>(arrive_ - depart_));
  const int hauteurPartie = std::max(0, hauteurCadre - 2 * bw - 2);
  PartieFaite->setGeometry(bw + 1, bw + 1, w != 0 ? w + 1 : 0, hauteurPartie);
  if (resteVisible_) {
    const int gauche = PartieFaite->x() + PartieFaite->width();
    PartieReste->setGeometry(gauche, bw + 1, std::max(0, largeurCadre - gauche - 2 * bw), hauteurPartie);
    PartieReste->show();
  } else {
    PartieReste->setGeometry(-500, bw + 1, 0, hauteurPartie);
    PartieReste->hide();
  }
  if (progressVisible_) {
    // The done part's x is relative to the frame, so the frame's left is added. The marker covers
    // the part's last two pixels and the one after.
    Marqueur->setGeometry(PartieFaite->x() + gaucheCadre + PartieFaite->width() - 2, 1, 3, H - 1);
    ChiffreProgress->move(Marqueur->x() - ChiffreProgress->width() - 1,
                          Marqueur->height() - ChiffreProgress->height() - 1);
  } else {
    Marqueur->move(-10, -10);
    ChiffreProgress->move(-500, ChiffreProgress->y());
  }
  if (resteVisible_) {
    ChiffreReste->setText(QString::number(arrive_ - progress_));
    ChiffreReste->adjustSize();
    // Uses the y just given to the progress number, so both stand on one line, either side of the
    // marker.
    ChiffreReste->move(Marqueur->x() + Marqueur->width() + 1, ChiffreProgress->y());
  } else {
    ChiffreReste->move(-500, ChiffreReste->y());
  }
  ChiffreDepart->move(ChiffreDepart->x(), hautCadre + hauteurCadre / 2 - ChiffreDepart->height() / 2);
}

void TJauge::Actualiser() {
  Disposer();
  update();
}

void TJauge::resizeEvent(QResizeEvent* e) {
  TOrzCustomPanel::resizeEvent(e);
  Disposer();
}

}  // namespace velcor::controls
