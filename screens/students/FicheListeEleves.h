#pragma once
// The student list, the list of the students page: a title strip (the number of selected rows, the
// column editor's button, the title with the filter's caption and counts, the eye of the list
// reduction, the two filter boxes) above a list of the listed students with the thirteen student
// columns as the catalogue lays them out, two sort levels, a creation row (surname, first names,
// birth date, sex) and in-place edits chained down to the next row missing a value. What it shows
// and how it sorts are TLignesListeEleves and FiltresEleves; this form shows and forwards.

#include <QComboBox>
#include <QEvent>
#include <QPoint>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/OrzSortedStringList.h"
#include "foundation/EnsembleCardinaux.h"
#include "screens/students/LignesListeEleves.h"

namespace velcor::ecrans {

class TFicheListeEleves : public QWidget {
 public:
  TFicheListeEleves();

  QWidget* PanelFenetreEleves;
  QWidget* PanelListeEleves;
  controls::TOrzSortedStringList* ListeEleves;
  QWidget* PanelTitreEleves;
  QLabel* TitreSelectionListeEleves;
  QToolButton* SButtonEditerColonnesEleves;
  QWidget* TitreListeEleves;
  QLabel* LabelEleves;
  QLabel* ImageOeil;
  QComboBox* ComboBoxGenreRessource;
  QComboBox* ComboBoxRessources;
  TLignesListeEleves Lignes;

  void DefinirColonnesEleves();
  void DisposerColonnesEleves();
  void RedimensionnerListeEleves();
  void RafraichirListeEleves(bool garderLigne);
  void AfficherTitreListeEleves();
  void SelectionListeElevesChangee();
  void LireSelectionListeEleves(EnsembleCardinaux& ensemble) const;
  void EcrireSelectionListeEleves(const EnsembleCardinaux& ensemble);
  // The filter boxes shown as FiltresEleves holds them.
  void AfficherFiltres();
  // The grid row of a student in the list (the fixed rows counted), -1 when he is not listed.
  int32_t TrouverLigneEleve(uint32_t eleve) const;
  // The dragged rows' label: the first selected student's surname and first name.
  std::string TexteFantome() const;
  // The title strip in the colour of the data area's current tab.
  void ColorerTitre();
  // The row of the list (data rows from 1) on which a chained entry in the column goes on.
  int32_t LigneSuivanteSaisie(const std::string& colonne, int32_t ligne) const;
  // The whole text of a data cell (grid column and row); empty elsewhere.
  std::string TexteCellule(int col, int row) const;
  // The hint over a point of the list: the cell's whole text when the column cuts it.
  void MontrerBulle(QPoint point, QPoint global);
  std::string Bulle;
  // A click on the family column's title: the students' family menu; false elsewhere.
  bool OuvrirMenuFamilles(QPoint point);
  // The catalogue keeps a column's width (its grid number) and the columns' order.
  void GarderLargeurColonne(int numero);
  void GarderOrdreColonnes();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void TrierSelonCurseurs();
  void LireCurseursTri();
  void TrierLignes(uint8_t attente, int32_t critere1, int32_t critere2);
  friend void TrierEleves(uint8_t& attente, int32_t critere1, int32_t critere2);
  bool Positionner(int row) const;
  bool remplissageFiltres_ = false;
  bool appliquant_ = false;
  QObject* vueListe_ = nullptr;  // the list's viewport, whose mouse moves and clicks are watched
};

inline TFicheListeEleves* FicheListeEleves = nullptr;

// The students' sort: nothing when `attente` (the students' pending set AttenteTriEleves, or a
// caller's own) is empty; otherwise the student list's rows are sorted again, level 1 on `critere1`
// when bit 1 (value 2) asks for it and level 2 on `critere2` when bit 2 (value 4) does, a level not
// asked keeping its column; the students selected stay selected, and `attente` is emptied.
void TrierEleves(uint8_t& attente, int32_t critere1, int32_t critere2);

// The students kind's creator (the page's list), and its close routine.
void OuvrirListeEleves(QWidget* hote);
void FermerListeEleves();

}  // namespace velcor::ecrans
