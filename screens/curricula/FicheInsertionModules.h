#pragma once
// The window that inserts modules into the curricula selected in the curriculum list, opened from
// the creation row of the curriculum sheet's modules list: the candidate modules with their
// contributions as a tree (InsertionModules), three level buttons, a tick column (a click in it
// ticks a module row), a double click that opens or closes a row, a button in a title that swaps
// the subject and type columns; Validate, offered once a module is ticked, links every ticked module
// to every selected curriculum under the wait window and reports the refusals once.

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzStringList.h"

namespace velcor::ecrans {

class TFicheListeSelectionCursus : public controls::TFicheModale {
 public:
  explicit TFicheListeSelectionCursus(QWidget* parent = nullptr);
  ~TFicheListeSelectionCursus() override;

  QToolButton* BtnNiveau1Mod;
  QToolButton* BtnNiveau2Mod;
  QToolButton* BtnNiveau3Mod;
  QLabel* TitreListe;
  QWidget* PanelBouton;
  QPushButton* BtnValider;
  QPushButton* BtnAnnuler;
  QWidget* PanelListes;
  controls::TOrzStringList* ListeSelectionCursus;
  QWidget* PanelBtnInverser2;
  QToolButton* BtnInverser2;
  // The curricula the modules go into.
  std::vector<uint32_t> Cursus;

  void DefinirColonnes();
  // The list given as many data rows as there are shown candidates.
  void ActualiserFicheSelection();
  void MettreAJourBtnValider();
  // A click on a cell (display column from 0, grid row) and a double click on a row, as the mouse
  // does them.
  void ListeSelectionCursusClick(int col, int row);
  void ListeSelectionCursusDblClick(int row);
  void BtnNiveauModClick(int niveau);
  void BtnInverser2Click();
  void BtnValiderClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PlacerBtnInverser2();
};

using RemplissageSelectionCursus = std::function<void(TFicheListeSelectionCursus&, const std::vector<uint32_t>&)>;
// The filling the curriculum sheet uses: the caption, the columns, the candidates.
void InitialiserSelectionModulesAInserer(TFicheListeSelectionCursus& fiche, const std::vector<uint32_t>& cursus);
// Shows the window modally after the filling; answers its result (controls::mrCancel at once without
// a filling).
int ExecuterSelectionModulesAInserer(const std::vector<uint32_t>& cursus, const std::string& titre,
                                     const RemplissageSelectionCursus& remplir);
// The window open, nil when none.
TFicheListeSelectionCursus* FicheListeSelectionCursus();
// The modules inserted into the curricula selected in the curriculum list, the display refreshed
// after a validation.
int InsererModulesDansCursusSelectionnes();

}  // namespace velcor::ecrans
