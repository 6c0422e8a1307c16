#pragma once
// `TFichePatience`: a window with a text, an optional trace and gauge, and a button, that shows the
// course and the end of a processing; `TerminerEtAttendre` waits until the user closes it.

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <string>

#include "controls/FicheAttente.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"

namespace velcor::controls {

class TFichePatience : public TFicheAttente {
 public:
  TFichePatience();

  TOrzPanel* PanelPere;
  TOrzPanel* PanelTexte;
  TOrzPanel* PanelTrace;
  QPlainTextEdit* Memo1;
  TOrzPanel* PanelGauge;
  QProgressBar* ProgressBar;
  TOrzPanel* PanelPourcent;
  TOrzPanel* PanelBouton;
  TOrzSpeedButton* BtnInterrompre;

  bool AjouterEnTete = false;
  bool Termine = false;
  bool Interrompu = false;

  void AjouterTrace(const std::string& texte);
  // The processing is over: the button becomes "close", and messages are handled until it is pressed
  // (or the window is closed).
  void TerminerEtAttendre();
  void InterrompreClick() { Interrompu = true; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

TFichePatience* CreerFichePatience(const std::string& caption, const std::string& texte, bool avecJauge,
                                   bool interruptible, bool avecTrace, bool lignesEnTete);
// The report at the end of a processing: the text, its details in the trace, until the user closes it.
void AfficherRapportFinTraitement(const std::string& titre, const std::string& texte, const std::string& details);

}  // namespace velcor::controls
