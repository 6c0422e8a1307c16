/*
 * Turns a mouse drag over a grid into a new block, driven by `etat_`: 0 at rest, 1 after an
 * accepted press, 3 once the drag has gone far enough and `CommencerBloc` has succeeded, and back
 * to 0 on release. The values 2 and 4 mark the time spent inside `CommencerBloc` and
 * `TerminerBloc`. A refused press leaves the state at 0 and, when a reason was given, starts a
 * timer that shows it as a hint until the release takes it down.
 */
#include "controls/CreationBlocManuelle.h"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>

#include "controls/Curseurs.h"
#include "controls/CustomGrille.h"
#include "platform/ui/CurseurApplication.h"

namespace velcor::controls {

using namespace platform;

namespace {

constexpr int kDelaiAide = 300;
constexpr int kLargeurAideMax = 250;
constexpr int kDecalageAide = 16;

}  // namespace

TCreationBlocManuelle::TCreationBlocManuelle(TCustomGrille* grille)
    : grille_(grille), classeAide_(ClasseFenetreAideStandard()) {
  minuterie_ = new QTimer(grille);
  minuterie_->setInterval(kDelaiAide);
  QObject::connect(minuterie_, &QTimer::timeout, [this] { AfficherAide(); });
}

TCreationBlocManuelle::~TCreationBlocManuelle() {
  // The timer belongs to the grid and can outlive this object, whose `this` its handler holds.
  if (minuterie_) minuterie_->disconnect();
}

bool TCreationBlocManuelle::ValiderPosition(int x, int y, int row, int col, TPositionBloc& p) const {
  p = TPositionBloc{x, y, row, col, 0, 0};
  const TRect r = grille_->RectangleCellule({col, row});
  const bool vertical = grille_->Direction() == ssVertical;
  // Along the block: the pointer may not go back before the start. Across it: which side of the
  // cell's midline the start point and the pointer lie on.
  if (vertical ? (col != colonneDebut_ || y < debutY_) : (row != ligneDebut_ || x < debutX_)) return false;
  const int milieuTravers = vertical ? (r.Left + r.Right) / 2 : (r.Top + r.Bottom) / 2;
  const int debutTravers = vertical ? debutX_ : debutY_;
  const int pointeurTravers = vertical ? x : y;
  // A start right on the midline has no side and is refused. In a cell from 100 to 200 across, a
  // start at 120 gives side 1 with the pointer at 140 and 0 at 160; a start at 170 gives side 2 at
  // 180.
  if (milieuTravers == debutTravers) return false;
  if (debutTravers < milieuTravers)
    p.Cote = pointeurTravers < milieuTravers ? 1 : 0;
  else
    p.Cote = pointeurTravers > milieuTravers ? 2 : 0;
  const int milieuLong = vertical ? (r.Top + r.Bottom) / 2 : (r.Left + r.Right) / 2;
  p.SecondeMoitie = (vertical ? y : x) >= milieuLong ? 1 : 0;
  return true;
}

void TCreationBlocManuelle::SourisBas(int x, int y, int row, int col) {
  if (!PeutCreer() || etat_ == 2) return;
  etat_ = 0;
  // The start is stored before the check because `ValiderPosition` compares the pointer with it.
  debutX_ = x;
  debutY_ = y;
  ligneDebut_ = row;
  colonneDebut_ = col;
  TPositionBloc position;
  if (ValiderPosition(x, y, row, col, position)) {
    std::string refus;
    if (AccepterDebut(position, refus)) {
      curseurSauve_ = grille_->GrilleCursor();
      etat_ = 1;
      FixerCurseurApplication(crCreationCours);
    } else {
      FixerCurseurApplication(crSensInterdit);
      if (!refus.empty()) {
        aideX_ = x + kDecalageAide;
        aideY_ = y + kDecalageAide;
        texteAide_ = refus;
        minuterie_->start();
      }
    }
  }
  QCoreApplication::processEvents();
}

void TCreationBlocManuelle::SourisDeplacee(int x, int y, int row, int col) {
  if (etat_ == 2) return;
  TPositionBloc position;
  if (!ValiderPosition(x, y, row, col, position)) return;
  if (etat_ == 1) {
    const bool vertical = grille_->Direction() == ssVertical;
    const int taille = vertical ? grille_->RowHeight() : grille_->ColWidth();
    // A cell of 20 needs 16 pixels of drag within the first cell; entering a later cell is enough
    // by itself.
    const int seuil = static_cast<int>(std::lround(0.8 * taille));
    const bool plusLoin = vertical ? row > ligneDebut_ : col > colonneDebut_;
    const bool assezLoin = vertical ? row == ligneDebut_ && y - debutY_ >= seuil
                                    : col == colonneDebut_ && x - debutX_ >= seuil;
    if ((plusLoin || assezLoin) && AccepterExtension(position)) {
      // State 2 makes presses and moves that arrive during `CommencerBloc` do nothing. A failure
      // goes back to 1, so the next move can try again.
      etat_ = 2;
      etat_ = CommencerBloc(position) ? 3 : 1;
    }
  } else if (etat_ == 3) {
    EtendreBloc(position);
  }
}

void TCreationBlocManuelle::SourisHaut(int, int, int, int) {
  ArreterAide();
  if (etat_ == 3) {
    etat_ = 4;
    TerminerBloc();
    ApresCreation();
  }
  etat_ = 0;
}

int TCreationBlocManuelle::LongueurBloc(const TPositionBloc& position, int premier, int dernier) const {
  // From cell 3 to cell 5 the length is 2 with the pointer in the first half of the last cell and
  // 3 in the second; within one cell it is 1.
  const int longueur = dernier - premier;
  return position.SecondeMoitie == 1 || longueur <= 0 ? longueur + 1 : longueur;
}

void TCreationBlocManuelle::Annuler() {
  etat_ = 0;
  ArreterAide();
}

void TCreationBlocManuelle::ArreterAide() {
  if (minuterie_) minuterie_->stop();
  fenetreAide_.reset();
  FixerCurseurApplication(curseurSauve_);
}

void TCreationBlocManuelle::AfficherAide() {
  // A `QTimer` repeats by default, so it is stopped to show the hint once per press.
  minuterie_->stop();
  QWidget* surface = grille_->Surface();
  fenetreAide_ = classeAide_ ? classeAide_(surface) : ClasseFenetreAideStandard()(surface);
  QPalette palette = fenetreAide_->palette();
  palette.setColor(QPalette::Window, VersQColor(clInfoBk));
  fenetreAide_->setPalette(palette);
  const QRect r = fenetreAide_->CalcHintRect(kLargeurAideMax, texteAide_);
  fenetreAide_->ActivateHint(r.translated(surface->mapToGlobal(QPoint(aideX_, aideY_))), texteAide_);
}

TClasseFenetreAide ClasseFenetreAideStandard() {
  return [](QWidget* parent) { return std::make_unique<TKvHintSansAnimation>(parent); };
}

}  // namespace velcor::controls
