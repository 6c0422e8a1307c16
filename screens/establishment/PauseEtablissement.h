#pragma once
// The lunch-break page of the establishment settings: two bars over a grid of the day's slots. With
// a lunch break preserved (for teachers, for classes with their parts and options, or both) the
// lime bar marks the first slot of the range and the second bar its end; the break's length is
// chosen from 1 slot to the range's length. Without one, a single fuchsia bar marks the mid-day
// boundary that placement uses for half-days. A bar is dragged to the nearest slot boundary under a
// frame laid over the grid and sets its value when dropped. Every change is sent at once.
// TPausePage is the page without widgets.

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

namespace velcor::ecrans {

class TPausePage {
 public:
  static constexpr int kBarreDebut = 0, kBarreFin = 1;

  bool Active() const;
  bool PourEnseignants() const;
  bool PourClasses() const;
  // The kinds from the two boxes: 29 both, 28 classes (parts and options too), 1 teachers, 0 none.
  static uint8_t GenresDesCases(bool enseignants, bool classes);
  // The boxes released: sends the kinds (which also switch the break on or off).
  bool CocherCases(bool enseignants, bool classes);
  // The lengths offered, 1 slot to the range's length, as hours and minutes.
  std::vector<std::string> Durees() const;
  // The stored length brought inside 1 .. the range's length (through the setter); its item.
  int RemplirDurees();
  bool ChoisirDuree(int item);
  // The rows each bar stands on: first and end slot when active, the mid-day slot otherwise.
  int LigneBarre(int barre) const;
  // The row a bar dragged to `y` (its top, in pixels from the grid's first row) stands on: the
  // nearest boundary, within 0 .. rows, a slot at least from the other bar while a break is kept.
  int LigneGlissee(int barre, int y, int hauteurLigne) const;
  // The bar dropped on a row: the mid-day slot, or the range's first or end slot; true when
  // something was set.
  bool Deposer(int barre, int ligne);
};

class TGrilleFermeturePause;

class TFicheParametreEtablissementPauseDejeuner : public QWidget {
 public:
  explicit TFicheParametreEtablissementPauseDejeuner(QWidget* parent = nullptr);

  QWidget* PanelDemiJournee;
  QLabel* PanelTitre;
  QLabel* LabelTitreGras1;
  QLabel* LabelMessage1;
  QLabel* LabelTitreGras2;
  QLabel* LabelMessage3;
  QLabel* LabelPreserverPause;
  QCheckBox* CheckBoxPauseEnseignants;
  QCheckBox* CheckBoxDemiPensionDiplome;
  QLabel* LabelDureeService;
  QComboBox* ComboBoxDureeServiceDemiPension;
  TGrilleFermeturePause* GrilleFermeture;
  QFrame* PanelBarreDebutDemiPension;
  QFrame* PanelBarreFinDemiPension;
  TPausePage Page;

  void AfficherPause();
  void RemplirDureesPause();
  // Either box released.
  void CheckBoxPauseEnseignantsMouseUp();
  // A bar dragged: pressed, moved to `y` (the bar's top on the grid), released.
  void GlisserBarre(int barre, int y);
  void DeposerBarre(int barre);
  // The frame drawn where the dragged bar would land (nullptr when none is dragged).
  QFrame* CadreBarre = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void PlacerBarres();
  void ApresChangement();
  int barreGlissee_ = -1, ligneGlissee_ = -1, decalage_ = 0;
};

}  // namespace velcor::ecrans
