#pragma once
// The teaching team as a display mode of the rooms page and of the diplomas page, beside the page's
// list: for the displayed rooms or classes (with their TD and options while those are not rows of
// their own), each teacher who teaches their courses and, with the right to consult the teachers'
// occupation, the time he teaches there over the year or over the working weeks; per subject when
// the options window asks. The rows are built by SupEquipePedagogique.h.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/OrzStringList.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// One row per teacher and subject rather than per teacher (kept while the program runs).
extern bool AfficherDureesParMatiere;

class TFicheAffEquipePedagogique : public QWidget {
 public:
  TFicheAffEquipePedagogique(QWidget* parent, shell::TypeGenreDonnees genre);

  QLabel* LabelMessageAucuneSelection;
  QWidget* PanelFenetreEquipe;
  QWidget* Panel1;
  QLabel* LabelTitreEquipePedagogique;
  QToolButton* BtnParam;
  QWidget* PanelOptions;
  QRadioButton* RBEquipePedagogiqueComplete;
  QRadioButton* RBEquipePedagogiqueSelonDomaineDeTravail;
  controls::TOrzStringList* ListeEquipePedagogique;

  void InitialiserListeEquipe();
  void RafraichirEquipePedagogique();
  void Disposer();
  void BtnParamClick();
  shell::TypeGenreDonnees Genre() const { return genre_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DisposerColonnes();
  shell::TypeGenreDonnees genre_;
};

// The options window: the per-subject rows, set the moment the box is clicked.
class TFicheParamEquipePedagogique : public QDialog {
 public:
  explicit TFicheParamEquipePedagogique(QWidget* parent = nullptr);
  QCheckBox* CheckBoxParMatiere;
  QPushButton* BtnFermer;
};

// The display shown, nullptr otherwise.
TFicheAffEquipePedagogique* FicheEquipePedagogique();
// The layout routine of the mode: its width by the work area's width class, the list at its left.
void DimensionnerEquipePedagogique();
// The mode of a page: rooms or diplomas, with that kind's list beside it.
shell::TModeAffichage ModeEquipePedagogique(shell::TypeGenreDonnees genre);
// Gives the rooms' and diplomas' pages their teaching-team mode, and takes it back.
void InstallerEquipePedagogique();
void RetirerEquipePedagogique();

}  // namespace velcor::ecrans
