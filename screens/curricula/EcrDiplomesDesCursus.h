#pragma once
// The diplomas that follow the curricula selected in the curriculum list, in the lower third of the
// list's window: a title ("Diplômes suivant le cursus X : n", or for several curricula "... : n")
// over a list of the classes' codes and names (DiplomesDesCursus), a class that does not follow every
// selected curriculum drawn in grey. Choosing a row makes its class the current resource.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "controls/OrzSortedStringList.h"

namespace velcor::ecrans {

class TFicheListeCursusSelectionDiplome : public QWidget {
 public:
  TFicheListeCursusSelectionDiplome();
  ~TFicheListeCursusSelectionDiplome() override;

  QWidget* PanelCursusSelectionDiplome;
  QWidget* PanelTitreCursusSelectionDiplome;
  QWidget* TitreListeCursusSelectionDiplome;
  QLabel* LabelCursusSelectionDiplome;
  QWidget* PanelListeCursusSelectionDiplome;
  controls::TOrzSortedStringList* ListeCursusSelectionDiplome;

  void DefinirColonnesDiplomesDesCursus();
  // Fills the table from the selected curricula, the rows and the title.
  void Actualiser(const std::vector<uint32_t>& cursus);
  void MettreAJourTitre();
  // The columns under those of the curriculum list (the catalogue's widths).
  void AlignerColonnesDiplomesDesCursus();
  // The columns by thirds of the list's width, the font and rows by the work area's classes.
  void AjusterColonnes();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Disposer();
  std::vector<uint32_t> cursus_;
};

// The panel made anew in the host panel (the previous one freed one step late).
void AfficherDiplomesDesCursus(QWidget* hote);
// The panel taken out and freed one step late, the table freed.
void MasquerDiplomesDesCursus();
// The panel filled again from the list's selected curricula.
void ActualiserDiplomesDesCursus();
// Whether the panel shown sorts its diplomas by code (false when none is shown).
bool DiplomesDesCursusParCode();
// The panel shown, nil when none.
TFicheListeCursusSelectionDiplome* DiplomesDesCursusAffiches();

}  // namespace velcor::ecrans
