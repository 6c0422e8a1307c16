#pragma once
// The module sheet, beside the module list in the modules mode of the modules and curricula page:
// the subject contributions of the selected modules merged into one row per subject and type (see
// FicheModule), under headings by subject or by type (the button at the left of the second column's
// title swaps the two), at level 1 (headings) or 2 (headings and rows). The creation row adds
// subjects with their types to the selected modules; a click on a heading opens or closes it; the
// type and hours of a row are changed by a click on their cell, those of the selected rows by the
// pencils of the titles; deleting rows deletes their contributions after a confirmation. A row
// drawn in grey is not held by every selected module; a row whose hours differ between the modules
// shows "XXh00" and lists each module's hours as its hint.
//
// The sheet is the view `VuesModuleCursus[0]` of the page host (BrancherCursus gives it).

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "screens/curricula/FicheModule.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Column identifiers.
inline constexpr const char* kColonneModuleMatiere = "1";
inline constexpr const char* kColonneModuleType = "2";
inline constexpr const char* kColonneModuleDuree = "3";

// The typology pop-up of the sheet (a test's stand-in; empty: the program's own chooser). True when
// a typology was chosen.
inline std::function<bool(uint32_t& typologie)> ChoixTypologieFicheModule;

class TFicheAffichageModule : public QWidget {
 public:
  TFicheAffichageModule();
  ~TFicheAffichageModule() override;

  QWidget* PanelFenetreModule;
  QLabel* TitreListeModule;
  QLabel* LabelMessageAucuneSelection;
  QToolButton* BtnNiveau1;
  QToolButton* BtnNiveau2;
  QWidget* PanelListeModule;
  controls::TOrzStringList* ListeModule;
  QWidget* PanelCrayonType;
  QWidget* PanelCrayonDuree;
  QToolButton* BtnCrayonType;
  QToolButton* BtnCrayonDuree;
  QWidget* PanelBtnInverser;
  QToolButton* BtnInverser;

  LignesFicheModule Lignes;
  // The contributions of the selected rows: the selection kept across rebuilds.
  std::vector<uint32_t> ApportsSelectionnes;

  void DefinirColonnes();
  void Rafraichir();
  void RemplirListe();
  void CalculerLargeurs();
  void MettreAJourCrayons();
  void Disposer();
  // The selected rows, in display order.
  std::vector<const TypeLigneFicheModule*> LignesSelectionnees() const;
  // The row of a grid row, nil on the title rows.
  const TypeLigneFicheModule* LigneDeGrille(int row) const;
  // A click on a data cell of a column ("1", "2", "3") on a grid row, or on the creation row.
  void CliquerColonne(const std::string& colonne, int row);
  void BtnNiveauClick(uint8_t niveau);
  void BtnInverserClick();
  void BtnCrayonTypeClick();
  void BtnCrayonDureeClick();
  // Deletes the contributions of the selected rows after the confirmation.
  void SupprimerLignesSelectionnees();
  // The hint of a grid cell.
  std::string BulleCellule(int col, int row) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void SelectionChangee();
  bool remplissage_ = false;
};

// The sheet open, nil when closed.
TFicheAffichageModule* FicheAffichageModule();
// The modules mode of the page: the module list in the page, the sheet in the mode's panel.
shell::TModeAffichage ModeModules();
// The hours of the selected rows' contributions (minutes), then the sheet refreshed.
void ModifierDureeModulesSelection(int32_t minutes);
// Editer > "Dupliquer" while the modules are shown (after its confirmation): the copies selected.
void DupliquerModulesSelectionnes();
// The module sheet's expansion level (1 or 2), kept in the user configuration.
uint8_t NiveauFicheModule();

}  // namespace velcor::ecrans
