#pragma once
// The membership check-box window: every class of the base, expandable to its TD parts and
// options, each with a mark saying whether all the selected students belong to it (green check),
// some of them (grey check) or none. The user changes marks, then validates; Fermer (or Escape)
// sends nothing. The logic is TSelectionAvecCocheEtDeploie; this form shows and forwards.

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzStringList.h"
#include "screens/students/SelectionAvecCocheEtDeploie.h"

namespace velcor::ecrans {

class TFicheSelectionAvecCocheEtDeploie : public controls::TFicheModale {
 public:
  explicit TFicheSelectionAvecCocheEtDeploie(std::vector<uint32_t> eleves, QWidget* parent = nullptr);

  // Builds the rows, sorts with the remembered mode, expands the classes the students are in, and
  // shows the window modally (the header strip with the extraction box when `entete` is 1).
  int Executer(int entete);

  TSelectionAvecCocheEtDeploie Logique;
  QWidget* PanelEntete;
  QCheckBox* CheckBoxExtrait;
  QWidget* PanelTri;
  QLabel* ImageMenu;
  QLabel* LabelMenu;
  QLabel* LabelTri;
  QLabel* ImageTri;
  controls::TOrzStringList* ListePartieDiplome;
  QMenu* PopUpTri;
  QWidget* PanelBoutons;
  QPushButton* BoutonAnnuler;
  QPushButton* BoutonValider;

  void BoutonValiderClick();
  void CheckBoxExtraitClick();
  // A click on the displayed row n (1-based) in the list's column 1 (mark) or 2 (name).
  void ListePartieDiplomeClick(int colonne, int32_t n);
  void ConstruireMenuTri();
  void ChoisirTri(int32_t mode);
  void Actualiser();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DefinirColonnes();
  void Disposer();
  std::vector<uint32_t> eleves_;
};

// Runs the window modally; a test replaces it to drive the window, then answers its result.
extern std::function<int(TFicheSelectionAvecCocheEtDeploie&)> ExecuterFicheSelectionAvecCoche;

}  // namespace velcor::ecrans
