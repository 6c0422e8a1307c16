#pragma once
// The curriculum list, the list of the curricula kind on the modules and curricula page: one row per
// curriculum shown and extracted (the rows of TableListeCursus) with its code, name, sub-family in the
// chosen family of curricula and total duration, under a title bar (selected rows, the column
// preferences button, "Cursus : shown and extracted / shown" and the eye of the list reduction).
// The creation row makes a curriculum from its name; the code and name cells are entered in place,
// the family cell opens the family choice, the family title the curricula's family menu. The upper
// two thirds of its window hold the list, the lower third the diplomas that follow the selected
// curricula (`PanelListeDiplome`, filled at each refresh by the panel of EcrDiplomesDesCursus).
//
// The data area's sets of the curricula kind hold curriculum record numbers; its current element is
// the first selected curriculum, whose record `TamponCursusCourant` copies.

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

// The copy of the current curriculum's record (empty when none is selected).
extern TypeCursus TamponCursusCourant;

class TFicheListeCursus : public QWidget {
 public:
  explicit TFicheListeCursus(QWidget* parent);
  ~TFicheListeCursus() override;

  QWidget* PanelTitreCursus;
  QLabel* TitreSelectionListeCursus;
  QToolButton* SButtonEditerColonnesCursus;
  QWidget* TitreListeCursus;
  QLabel* LabelTitreCursus;
  QLabel* ImageOeil;
  QWidget* PanelFenetreCursus;
  QWidget* PanelListeCursus;
  controls::TOrzSortedStringList* ListeCursus;
  QWidget* PanelListeDiplome;

  // The slot's routines.
  void DefinirColonnesCursus();
  void AppliquerCatalogueColonnesCursus();
  void DisposerListeCursus();
  std::vector<uint32_t> CollecterSelectionCursus() const;
  void SelectionnerCursusListe(const std::vector<uint32_t>& cursus);
  void ActualiserListeCursus(bool avecChangementSelection);
  void SelectionCursusChangee();
  void MettreAJourTitre();
  // The text of a data cell (display column from 0, grid row), as the cell shows it.
  std::string TexteCellule(int col, int row) const;
  // Runs the click of a column on a grid row, as a click does.
  void ActiverColonneCursus(const std::string& identifiant, int row);
  // The curriculum just made from the creation row (0 when none).
  uint32_t CursusCree() const { return cree_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  CadreListeModuleCursus cadre_{};
  void TrierSelonCurseur();
  void TerminerCreation();
  platform::TRect CelluleEcran(int col, int row) const;
  uint32_t cree_ = 0;
  bool remplissage_ = false;
  bool placementCurseur_ = false;
};

// The open list, nil when closed.
TFicheListeCursus* ListeCursusOuverte();
// The curricula kind's creator: a list left from a previous opening freed, the list made in the
// panel and the kind's slot given its routines, the remembered selection selected again.
void CreerListeCursus(QWidget* parent);
// The kind's leave routine: the slot's routines back to the default, the list freed one step late.
void QuitterListeCursus();
// Select all (the menu command while the curricula are shown).
void SelectionnerToutCursus();
// The deletion of the selected curricula (the list's deletion and the main delete command).
bool SupprimerCursusSelectionnes();
// The copy of the selected curricula (Editer > "Dupliquer", after its confirmation).
void DupliquerCursusSelectionnes();
// The curricula selected in the list (record numbers), else the kind's remembered ones.
std::vector<uint32_t> CursusSelectionnes();

}  // namespace velcor::ecrans
