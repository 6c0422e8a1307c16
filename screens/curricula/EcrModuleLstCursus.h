#pragma once
// The curricula that contain the modules selected in the module list, under that list: one row per
// curriculum holding at least one of them, in label order, the curricula that do not hold every
// selected module drawn in grey, under a title ("Cursus contenant le module X : n", or for several
// modules "... : n"). Each curriculum has its own row even when another has the same label (the
// order is the label, then the curriculum), so that no curriculum hides behind another.
//
// Row (in memory only): curriculum record number, label (LibelleCursus: the code and " - " when the
// codes are shown, then the name; at most 50 characters), number of selected modules it contains.
// One unique order: label (case ignored), then curriculum.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzSortedStringList.h"

namespace velcor::ecrans {

inline constexpr int32_t kLongueurLibelleCursusDesModules = 50;

struct TypeLigneCursusDesModules {
  uint32_t Cursus = 0;
  uint8_t Libelle[kLongueurLibelleCursusDesModules + 1] = {};
  int32_t Nombre = 0;
};

extern TypeLigneCursusDesModules* TableCursusDesModules;

// Makes the table anew from the modules (the list's selected ones, in its order).
void ListeCursusDesModules(const std::vector<uint32_t>& modules);
void LibererTableCursusDesModules();
int32_t NombreCursusDesModules();
// The row of rank n (from 1) made current; false outside the rows.
bool AllerALigneCursusDesModules(int32_t ligne);
// The title of the panel for the selected modules.
std::string TitreCursusDesModules(const std::vector<uint32_t>& modules);

class TFicheListeModuleSelectionCursus : public QWidget {
 public:
  TFicheListeModuleSelectionCursus();
  ~TFicheListeModuleSelectionCursus() override;

  QWidget* PanelModuleSelectionCursus;
  QWidget* PanelListeModuleSelectionCursus;
  controls::TOrzSortedStringList* ListeModuleSelectionCursus;
  QWidget* PanelTitreModuleSelectionCursus;
  QWidget* TitreListeModuleSelectionCursus;
  QLabel* LabelModuleSelectionCursus;

  // The table from the modules, the rows and the title.
  void RafraichirCursusDesModules(const std::vector<uint32_t>& modules);
  // Whether a data row (from 1) is drawn in grey: its curriculum lacks a selected module.
  bool LigneGrisee(int32_t ligne) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Disposer();
  std::vector<uint32_t> modules_;
};

// The panel made anew in the host panel (a previous one freed one step late) and filled from the
// module list's selection.
void CreerPanneauCursusDesModules(QWidget* hote);
// The panel taken out and freed one step late, the table freed.
void FermerPanneauCursusDesModules();
// The panel filled again from the module list's selected modules.
void RafraichirCursusDesModules();
TFicheListeModuleSelectionCursus* CursusDesModulesAffiches();

}  // namespace velcor::ecrans
