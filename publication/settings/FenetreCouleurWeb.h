#pragma once
// The window that picks one of the 216 web-safe colours: a grid of 12 rows of 18 cells of 20 x 20
// pixels, the colour under the mouse shown beside it with its #RRGGBB text, a click choosing the
// colour of its cell and closing with OK, the cancel button closing with cancel. One window at a
// time.
//
// Cell colours: for the cell of column c and row l, k = c + 18 l; red ((k div 6) mod 6) x 51,
// green (k div 36) x 51, blue (k mod 6) x 51 (values as colours: red in the low byte). Cell 0 is
// black, cell 5 blue, cell 6 a dark red (#330000), cell 36 a dark green (#003300), cell 215 white.

#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <cstdint>

namespace velcor::publication {

inline constexpr int kColonnesGrilleCouleurs = 18;
inline constexpr int kLignesGrilleCouleurs = 12;
inline constexpr int kCoteCelluleCouleur = 20;

int32_t CouleurDeCellule(int colonne, int ligne);
// The colour after `couleur` in the grid's walk: blue up by 51, wrapping from 255 to 0 into red,
// then red into green.
int32_t CouleurSuivanteGrille(int32_t couleur);

class TFicheSelectionCouleurWeb : public QDialog {
 public:
  TFicheSelectionCouleurWeb();

  QLabel* ImageGrilleCouleur;
  QLabel* PanelVisualisationCouleur;
  QLabel* PanelAffichageValeurHexa;
  QToolButton* OrzSpeedButton1;
  int32_t CouleurChoisie = 0;

  // The grid drawn, the chosen colour shown.
  void DessinerGrilleCouleurs();
  void MontrerCouleur(int32_t couleur);

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
};

// The window made hidden when there is none (a window left for freeing freed first), and left for
// freeing.
TFicheSelectionCouleurWeb* CreerFicheSelectionCouleurWeb();
void LibererFicheSelectionCouleurWeb();
TFicheSelectionCouleurWeb* FicheSelectionCouleurWeb();

}  // namespace velcor::publication
