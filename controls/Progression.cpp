/*
 * Keeps at most one progress window alive behind a function-local unique_ptr, and the free
 * functions open, update and close that same instance. An update may open the window itself, with
 * the main window as owner. Closing destroys it, so a pointer taken from ProgressionCourante must
 * not be kept past FermerProgression.
 */
#include "controls/Progression.h"

#include <QFontMetrics>
#include <memory>

#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Fenetres.h"

namespace velcor::controls {

using namespace platform;

namespace {

std::unique_ptr<TFicheProgression>& Courante() {
  static std::unique_ptr<TFicheProgression> fiche;
  return fiche;
}

int LargeurTexte(const QWidget* w, const QString& texte) { return QFontMetrics(w->font()).horizontalAdvance(texte); }

}  // namespace

TFicheProgression::TFicheProgression(QWidget* owner)
    : TFicheAttente(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner) {
  setObjectName(QStringLiteral("FicheProgression"));
  Police police;
  police.Nom = "MS Sans Serif";
  police.Hauteur = 9;
  setFont(police.VersQFont());
  resize(315, 23);
  BarreDeProgression = new QProgressBar(this);
  BarreDeProgression->setObjectName(QStringLiteral("BarreDeProgression"));
  BarreDeProgression->setRange(0, 100);
  BarreDeProgression->setValue(0);
  BarreDeProgression->setTextVisible(false);
  BarreDeProgression->setGeometry(rect());
}

void TFicheProgression::ElargirAuTitre() {
  const int voulu = LargeurTexte(this, windowTitle()) + 16;
  if (width() < voulu) resize(voulu, height());
  BarreDeProgression->setGeometry(rect());
}

// The caption is set before show, so the width is settled here first; centring earlier would use
// the old width.
void TFicheProgression::showEvent(QShowEvent* e) {
  TFicheAttente::showEvent(e);
  ElargirAuTitre();
  CentrerSur(this, owner_);
}

TFicheProgression* ProgressionCourante() { return Courante().get(); }

void AfficherProgression(QWidget* owner, const std::string& texte) {
  // A second opening keeps the existing window, with its owner and caption.
  if (Courante()) return;
  Courante() = std::make_unique<TFicheProgression>(owner);
  Courante()->setWindowTitle(VersQString(texte));
  Courante()->show();
  // Paints at once, without waiting for the event loop that a busy caller may not reach soon.
  Courante()->repaint();
}

void MettreAJourProgression(const std::string& texte, int position, int maximum, bool ouverture) {
  if (!Courante()) {
    if (!ouverture) return;
    AfficherProgression(FenetrePrincipale(), texte);
  }
  TFicheProgression* f = Courante().get();
  const QString legende = VersQString(texte);
  if (!legende.isEmpty() && legende != f->windowTitle()) {
    f->setWindowTitle(legende);
    if (f->isVisible()) f->ElargirAuTitre();
  }
  // QProgressBar ignores a value outside its range, so 120 of 100 is brought down to 100 to fill
  // the bar.
  if (maximum < position) position = maximum;
  // The maximum goes first: moving to 150 of 200 while the range still ends at 100 would be
  // ignored.
  f->BarreDeProgression->setMaximum(maximum);
  f->BarreDeProgression->setValue(position);
}

void FermerProgression() {
  if (!Courante()) return;
  Courante()->hide();
  Courante().reset();
}

}  // namespace velcor::controls
