#pragma once
// The "Modification des critères de calcul" window: how a course placed by hand is locked (locked
// at its place, locked as always placed, or not locked), whether locked courses may be changed,
// and, hosted in two group boxes, the common placement settings and the automatic placement
// options. The lock settings are the course unit's `EtatCoursPlacesMain` and `EtatsCoursProteges`;
// their rules are `TCriteresCalcul`, a plain class a test drives, and the window only shows them.

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velcor::ecrans {
class TFicheParametresPlacementAutomatique;
class TFicheParametresPlacementCommun;
}  // namespace velcor::ecrans

namespace velcor::commandes {

// The two lock states of a course placed by hand and the states whose courses may not be changed.
class TCriteresCalcul {
 public:
  static bool EtatPosition();         // placed by hand: locked at its place (1)
  static bool EtatPositionSouple();   // placed by hand: locked as always placed (5)
  static bool VerrouillageSouple();   // locked courses (1 and 5) may be changed
  // A box ticked or cleared; each change marks the open base modified. Ticking one lock box answers
  // true: the other one is to be cleared.
  static bool CocherEtatPosition(bool coche);
  static bool CocherEtatPositionSouple(bool coche);
  static void CocherVerrouillageSouple(bool coche);
};

class TFicheCriteresCalcul : public QDialog {
 public:
  TFicheCriteresCalcul();
  ~TFicheCriteresCalcul() override;

  QPushButton* Button1 = nullptr;
  QGroupBox* GroupBoxPlacementManuel = nullptr;
  QLabel* LabelPoseVerrouillage = nullptr;
  QLabel* ImageEtatPosition = nullptr;
  QLabel* ImageEtatPositionSouple = nullptr;
  QCheckBox* CheckEtatPosition = nullptr;
  QCheckBox* CheckEtatPositionSouple = nullptr;
  QCheckBox* CheckVerrouillageSouple = nullptr;
  QGroupBox* GrpBoxPlacementAutomatique = nullptr;
  QWidget* PanelParametresPlacementCommun = nullptr;
  QGroupBox* GroupBoxPlacementAuto = nullptr;
  QWidget* PanelParametresPlacementAutomatique = nullptr;

  void CheckEtatPositionClick();
  void CheckEtatPositionSoupleClick();
  void CheckVerrouillageSoupleClick();

 protected:
  void done(int resultat) override;

 private:
  ecrans::TFicheParametresPlacementCommun* commun_ = nullptr;
  ecrans::TFicheParametresPlacementAutomatique* automatique_ = nullptr;
  bool rendu_ = false;
};

// The Placement menu's command: the window, modal, then forgotten.
void ModifierLesCriteresDeCalcul();

}  // namespace velcor::commandes
