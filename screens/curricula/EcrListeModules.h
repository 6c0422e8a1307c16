#pragma once
// The module list, the list of the modules kind on the modules and curricula page: one row per
// module shown and extracted (the rows of the module list table, TableListeCursus) with its code,
// name, sub-family in the chosen family of modules and total duration, under a title bar (selected
// rows, the column preferences button, "Modules : shown and extracted / shown" and the eye of the
// list reduction). The creation row makes a module from its name; the code and name cells are
// entered in place, the family cell opens the family choice, the family heading the modules' family
// menu; a click on a heading's sort strip sorts the list by that column; Delete deletes the
// selection after its question. The upper two thirds of its window hold the list, the lower third
// the curricula that contain the selected modules (EcrModuleLstCursus). In consultation mode there
// is no creation row, no entry and no deletion.
//
// The data area's sets of the modules kind hold module record numbers; its current element is the
// first selected module, whose record `TamponModuleCourant` copies.

#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzSortedStringList.h"
#include "screens/curricula/DessinCursus.h"
#include "data/tables/CursusModules.h"
#include "platform/ui/Geometrie.h"

namespace velcor::ecrans {

// The copy of the current module's record (empty when none is selected).
extern TypeCursus TamponModuleCourant;

// The cell texts of a module by column identifier ("ColModuleCode", "ColModuleLibelle",
// "ColModuleFamille", "ColModuleDuree").
std::string TexteCelluleModule(uint32_t module, const std::string& colonne);
// "Modules : shown and extracted / shown".
std::string TexteTitreListeModules();

// The entries of the list without its window, each answering whether the module changed. A name or
// code another module has with the same code or name is refused with a beep and
// "SupConstCe_nom_est_déjà_dans_la_liste.10"; any other refusal is told by its reason (no right, or
// a request the server could not be sent). The created module's record number, 0 when none.
uint32_t CreerModuleDeLaListe(const std::string& texte);
bool RenommerModuleDeLaListe(uint32_t module, const std::string& texte);
bool ChangerCodeModuleDeLaListe(uint32_t module, const std::string& texte);

class TFicheListeModules : public QWidget {
 public:
  explicit TFicheListeModules(QWidget* parent);
  ~TFicheListeModules() override;

  QWidget* PanelTitreModules;
  QLabel* TitreSelectionListeModules;
  QToolButton* SButtonEditerColonnesModules;
  QWidget* TitreListeModules;
  QLabel* LabelTitreModules;
  QLabel* ImageOeil;
  QWidget* PanelFenetreModules;
  QWidget* PanelListeModules;
  controls::TOrzSortedStringList* ListeModules;
  QWidget* PanelListeCursus;

  void DefinirColonnesModules();
  void AjusterListeModules();
  std::vector<uint32_t> CollecterSelection() const;
  void SelectionnerModules(const std::vector<uint32_t>& modules);
  void RafraichirListeModules(bool avecChangementSelection);
  void SelectionChangee();
  void MettreAJourTitre();
  // The module of a grid row, 0 on the title and creation rows.
  uint32_t ModuleDeLigne(int row) const;
  // The text of a data cell (display column from 0, grid row), as the cell shows it.
  std::string TexteCellule(int col, int row) const;
  // Runs the click of a column on a grid row, as a click does.
  void ActiverColonne(const std::string& identifiant, int row);
  // The sort of the list after its sort cursor moved.
  void TrierListeModules();
  uint32_t ModuleCree() const { return cree_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  CadreListeModuleCursus cadre_{};
  void TerminerCreation();
  platform::TRect CelluleEcran(int col, int row) const;
  uint32_t cree_ = 0;
  bool remplissage_ = false;
  bool placementCurseur_ = false;
};

// The open list, nil when closed.
TFicheListeModules* ListeModulesOuverte();
// The modules kind's creator and its leave routine.
void CreerListeModules(QWidget* parent);
void QuitterListeModules();
// The modules selected in the list (record numbers), else the kind's remembered ones.
std::vector<uint32_t> ModulesSelectionnes();
// Select all and delete the selection (the menus, and Delete on a row).
void SelectionnerTousModules();
bool SupprimerModulesSelectionnes();

}  // namespace velcor::ecrans
