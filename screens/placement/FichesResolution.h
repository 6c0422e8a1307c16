#pragma once
// The two windows of the failure resolver. `TFichePlacerEtAmenager` shows while one course is placed
// and rearranged: its search level, a gauge of the places tried and an Interrupt button that stops the
// search at once. `TFicheSolutioneur` starts the resolution of every failed course and follows it:
// failures to solve, solutions found, courses without solution, the courses treated, the pass and the
// elapsed time; it cannot be closed while a search runs and asks before interrupting one. Both hide the
// course sheet, disable the other windows and turn a clock picture every 2 seconds. Their decisions
// are placement/EtatSolutioneur.h.

#include <QWidget>
#include <cstdint>
#include <memory>

#include "placement/EtatSolutioneur.h"

class QCheckBox;
class QPixmap;
class QLabel;
class QPushButton;
class QTimer;

namespace velcor::platform {
class DesactivationFenetres;
}
namespace velcor::controls {
class TJauge;
}

namespace velcor::ecrans {

// The clock picture of a tick, from the program's pictures "CLOCK1".."CLOCK8".
QPixmap ImageHorlogeResolution(uint32_t tick);

class TFichePlacerEtAmenager : public QWidget {
 public:
  explicit TFichePlacerEtAmenager(QWidget* parent = nullptr);
  ~TFichePlacerEtAmenager() override;
  void BtnInterrompreClick();
  void ActualiserSurTimer();
  void AfficherNiveau(uint32_t niveau);

  QPushButton* BtnInterrompre = nullptr;
  controls::TJauge* Jauge = nullptr;
  QLabel* LabelPasse = nullptr;
  QLabel* Horloge = nullptr;
  QTimer* LeTimer = nullptr;
  uint32_t Ticks = 0;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  std::unique_ptr<platform::DesactivationFenetres> desactivation_;
  bool ficheCoursVisible_ = false;
};

class TFicheSolutioneur : public QWidget {
 public:
  explicit TFicheSolutioneur(QWidget* parent = nullptr);
  ~TFicheSolutioneur() override;

  void CheckBoxFractionnerFixesClick();
  void BtnLancerClick();
  void BtnInterrompreClick();
  void BtnFermerClick() { hide(); }
  void ActualiserSurTimer();
  // The resolver's figures and pass.
  void AfficherProgression(uint32_t total, uint32_t restants, uint32_t sansSolution, uint32_t aTraiter, uint32_t traites);
  void AfficherPasse(uint32_t passe);
  // After the failures were counted: the start button, or the text that there is none.
  void AfficherNombreEchecs(uint32_t echecs);

  TEtatSolutioneur Etat;

  QWidget* PanelVisu = nullptr;
  QLabel* LabelEchecs = nullptr;
  QLabel* LabelSolution = nullptr;
  QLabel* LibelleTemps = nullptr;
  QLabel* Horloge = nullptr;
  QLabel* LabelPasse = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* LabelTemps = nullptr;
  QLabel* LabelSansSolution = nullptr;
  QLabel* PanelEchecs = nullptr;
  QLabel* PanelSolution = nullptr;
  QLabel* PanelSansSolution = nullptr;
  controls::TJauge* JaugeEchecs = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* BtnLancer = nullptr;
  QPushButton* BtnFermer = nullptr;
  QPushButton* BtnInterrompre = nullptr;
  QCheckBox* CheckBoxFractionnerFixes = nullptr;
  QTimer* LeTimer = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Boutons();
  std::unique_ptr<platform::DesactivationFenetres> desactivation_;
  bool ficheCoursVisible_ = false;
  bool lancerPossible_ = false;
};

// The windows while they exist.
extern TFichePlacerEtAmenager* FichePlacerEtAmenager;
extern TFicheSolutioneur* FicheSolutioneur;
// The main menu's resolve-failures command: creates the resolver window when needed and shows it.
TFicheSolutioneur* OuvrirFicheSolutioneur();

}  // namespace velcor::ecrans
