#pragma once
// `TFicheProgression`: the one progress-bar window of the program. `AfficherProgression` opens it,
// `MettreAJourProgression` moves its bar (and may open it), `FermerProgression` closes it.

#include <QProgressBar>
#include <string>

#include "controls/FicheAttente.h"

namespace velcor::controls {

class TFicheProgression : public TFicheAttente {
 public:
  explicit TFicheProgression(QWidget* owner);
  QProgressBar* BarreDeProgression;
  // Widens the window to the caption's width + 16 when it is narrower.
  void ElargirAuTitre();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* owner_;
};

// The window open now, none otherwise.
TFicheProgression* ProgressionCourante();
void AfficherProgression(QWidget* owner, const std::string& texte);
// Without a window and with `ouverture` false, nothing is done. A position past the maximum shows a
// full bar; an empty text keeps the caption.
void MettreAJourProgression(const std::string& texte, int position, int maximum, bool ouverture);
void FermerProgression();

}  // namespace velcor::controls
