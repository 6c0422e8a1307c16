#pragma once
// The curriculum sheet, mode 2 of the modules and curricula page, beside the curriculum list: what
// the curricula selected in the list are made of, merged over them (TablesFicheCursus). In its
// upper two thirds the modules with their contributions (three levels), in its lower third the
// curricula's own contributions (two levels); a row that only some of the curricula hold is grey.
// Level buttons set how deep each list shows, a click on a row opens or closes it, a small button
// in a title swaps the subject and type columns (and so the grouping). The creation rows add
// subjects (the subject and type window) and insert modules (the module insertion window); the type
// and hours cells and their pencils change the curricula's contributions (ActionsFicheCursus); the
// Delete key removes modules from the curricula or deletes contributions, after one question.
//
// The sheet keeps the contribution numbers of the selected rows of the lower list, so that its
// selection outlives a rebuild; both tables are rebuilt at each refresh and freed when the sheet
// closes, one step late with its window.

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "foundation/EnsembleCardinaux.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

class TFicheAffichageCursus : public QWidget {
 public:
  TFicheAffichageCursus();
  ~TFicheAffichageCursus() override;

  QWidget* PanelFenetreCursus;
  QLabel* LabelMessageAucuneSelection;
  QWidget* PanelFenetreCursusMod;
  QLabel* TitreListeCursusMod;
  QToolButton* BtnNiveau1Mod;
  QToolButton* BtnNiveau2Mod;
  QToolButton* BtnNiveau3Mod;
  QWidget* PanelListeCursusMod;
  controls::TOrzStringList* ListeCursusMod;
  QWidget* PanelBtnInverser2;
  QToolButton* BtnInverser2;
  QWidget* PanelFenetreCursusHorsMod;
  QLabel* TitreListeCursusHorsMod;
  QToolButton* BtnNiveau1HorsMod;
  QToolButton* BtnNiveau2HorsMod;
  QWidget* PanelListeCursusHorsMod;
  controls::TOrzStringList* ListeCursusHorsMod;
  QWidget* PanelCrayonType;
  QToolButton* BtnCrayonType;
  QWidget* PanelCrayonDuree;
  QToolButton* BtnCrayonDuree;
  QWidget* PanelBtnInverser;
  QToolButton* BtnInverser;

  void DefinirColonnesFicheCursus();
  // Both tables rebuilt for the selected curricula, both lists refilled and titled; the lists show
  // with a selection, the red label alone without one.
  void Rafraichir();
  void RemplirListeHorsMod();
  void RemplirListeMod();
  void CalculerLargeurs();
  void MettreAJourCrayons();
  void Disposer();

  // What a click on a data cell or on the creation row (row FixedRows() - 1) does, by column.
  void CliquerCelluleHorsMod(const std::string& colonne, int row);
  void CliquerCelluleMod(const std::string& colonne, int row);
  void BtnNiveauModClick(int niveau);
  void BtnNiveauHorsModClick(int niveau);
  void BtnInverserClick();
  void BtnInverser2Click();
  void BtnCrayonTypeClick();
  void BtnCrayonDureeClick();
  // The Delete key on each list (a heading refuses it; in the modules list only module rows take it).
  bool SupprimerDansListeHorsMod();
  bool SupprimerDansListeMod();

  // The selected rows of each list as record numbers of their tables.
  std::vector<uint32_t> LignesHorsModSelectionnees() const;
  std::vector<uint32_t> LignesModSelectionnees() const;
  // The contribution numbers the sheet keeps as its lower list's selection.
  std::vector<uint32_t> ApportsSelectionnes() const;
  // The text of a data cell (display column from 0, grid row) of each list.
  std::string TexteCelluleHorsMod(int col, int row) const;
  std::string TexteCelluleMod(int col, int row) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void SelectionHorsModChangee();
  void PlacerBoutonsTitres();
  void ChangerTypeLigne(int row);
  void ChangerDureeLigne(int row);
  platform::TRect CelluleEcranHorsMod(int col, int row) const;
  EnsembleCardinaux apportsSelectionnes_{};
  bool remplissage_ = false;
};

// The sheet open, nil when closed.
TFicheAffichageCursus* FicheCursusOuverte();
// The four routines of the mode; the opening docks the sheet in the host panel.
void OuvrirFicheCursus(QWidget* hote, int32_t element);
void FermerFicheCursus();
void RafraichirFicheCursus(bool argument);
void LargeurFicheCursus();
// The mode's entry, given to the page host by the program's wiring.
shell::TModeAffichage VueFicheCursus();
// The hours (minutes) given to the selected contribution rows of the open sheet, the sheet refreshed.
void ModifierDureeCursusSelection(int32_t minutes);

// A data cell of the sheet's lists (and of the insertion window's) drawn in its style, the
// selection's colours on a selected row.
struct StyleCelluleFicheCursus;
void DessinerCelluleFicheCursus(controls::TOrzStringList* l, const platform::TRect& r, controls::TListOrzDrawState etat,
                                const StyleCelluleFicheCursus& style, const std::string& texte, bool aDroite);

// A test's stand-in for the typology pop-up (not a hook of the program: unset, the pop-up shows).
inline std::function<bool(QWidget* controle, uint32_t& typologie)> ChoixTypologieFicheCursus;

}  // namespace velcor::ecrans
