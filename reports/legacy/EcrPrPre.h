#pragma once
// "Aperçu": the preview window of the older print path, one window per page. The page is drawn
// into its image through the drawing destination; once finished, the window is shown modally
// until the user goes to the next page ("Suivant"), stops showing pages ("Fermer": the rest of
// the run is still drawn, unseen) or asks to print ("Lancer l'impression"). It fills the monitor
// of the main window; the zoom list and its two buttons stay hidden.

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>

#include "reports/legacy/OrzCanvasDestination.h"

namespace velcor::rapports::ancien {

class TFichePrevoir : public QDialog {
 public:
  explicit TFichePrevoir(QWidget* parent = nullptr);
  ~TFichePrevoir() override;

  QFrame* PanelPrevoir;
  QScrollArea* ScrollBox1;
  TImageApercu* ImagePrevoir;
  QPushButton* BtnTerminer;
  QPushButton* BtnSuivant;
  QPushButton* BtnLancerImpression;
  QComboBox* BtnPercentage;
  QPushButton* BtnDiminuer;
  QPushButton* BtnGrandir;

  // The layout of creation and of every resize: the monitor's size, the scroll box, the buttons
  // under its right edge.
  void Disposer();
  // The buttons for the page about to be shown: on the last one "Suivant" is disabled and
  // "Fermer" reads the return text.
  void PreparerPage(bool derniere);

  void BtnSuivantClick();
  void BtnTerminerClick();
  void BtnLancerImpressionClick();
  // A cancel result given from outside (the end of the program asked, every window cancelled) is
  // "Fermer" as well: the pages left are not shown one by one.
  void done(int resultat) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Fermer();
  bool disposition_ = false;
};

}  // namespace velcor::rapports::ancien
