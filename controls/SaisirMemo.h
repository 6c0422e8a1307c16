#pragma once
// `TFicheMemo` and `SaisirMemo`: a sizeable modal dialog to enter a text of several lines. Enter
// validates, Shift+Enter breaks the line; the dialog opens at the size the user last gave it.

#include <QLabel>
#include <QPlainTextEdit>
#include <string>

#include "controls/FicheModale.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"

namespace velcor::controls {

class TFicheMemo : public TFicheModale {
 public:
  explicit TFicheMemo(QWidget* parent = nullptr);

  TOrzPanel* PanelTitre;
  QLabel* LabelMemo;
  QPlainTextEdit* MemoTexte;
  TOrzPanel* PanelBas;
  QLabel* LabelRetourALaLigne;
  TOrzSpeedButton* BtnAnnule;
  TOrzSpeedButton* BtnValider;
  int LongueurMaximale = 0;  // 0: no limit

  // The size every new memo dialog opens at (the last one the user gave).
  static QSize TailleRetenue;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
};

// Left and top both 0 centre the dialog on the main form. True when validated; the text is then
// the memo's.
bool SaisirMemo(const std::string& caption, const std::string& label, int left, int top, int longueurMaximale,
                std::string& texte);

}  // namespace velcor::controls
