#pragma once
// The module list, the list of the modules kind on the modules and curricula page: one row per
// extracted module in name order with its code, name, sub-family in the chosen family of modules
// and total hours, under a title ("Modules : n"). The creation row makes a module from its name, the
// name cell is entered in place, the family cell opens the family choice and the family title the
// modules' family menu. The module
// sheet beside it (EcrAffModule) shows the contributions of the modules selected here.
//
// The data area's sets of the modules kind hold module record numbers.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"

namespace velcor::ecrans {

// The modules the list shows, in display order (extracted modules by name).
std::vector<uint32_t> ModulesDeLaListe();
// The cell texts of a module by column identifier ("ColModuleCode", "ColModuleLibelle",
// "ColModuleFamille", "ColModuleDuree").
std::string TexteCelluleModule(uint32_t module, const std::string& colonne);

class TFicheListeModules : public QWidget {
 public:
  explicit TFicheListeModules(QWidget* parent);
  ~TFicheListeModules() override;

  QLabel* LabelTitreModules;
  controls::TOrzStringList* ListeModules;
  // The display table: one module per row, in list order.
  std::vector<uint32_t> Lignes;

  void DefinirColonnes();
  void Actualiser();
  void Disposer();
  std::vector<uint32_t> CollecterSelection() const;
  void SelectionnerModules(const std::vector<uint32_t>& modules);
  void SelectionChangee();
  // The module of a grid row, 0 on the title and creation rows.
  uint32_t ModuleDeLigne(int row) const;
  // Runs the click of a column on a grid row, as a click does.
  void ActiverColonne(const std::string& identifiant, int row);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool remplissage_ = false;
};

// The open list, nil when closed.
TFicheListeModules* ListeModulesOuverte();
// The modules kind's creator and its leave routine.
void CreerListeModules(QWidget* parent);
void QuitterListeModules();
// The modules selected in the list (record numbers), else the kind's remembered ones.
std::vector<uint32_t> ModulesSelectionnes();

}  // namespace velcor::ecrans
