#pragma once
// `TFicheListeEdition`: the modal window of an editable reference list (places, towns,
// nationalities, admission modes) behind the "..." buttons of the student sheets and of the
// teacher's town. Its list shows the rows of a `TListeReference`; the caller's configuration
// routine defines the columns, the cells and the in-place edits. The window shows between 8 and 12
// rows (a scroll bar past 12) and is made as wide as its columns; Validate answers OK, Close
// Cancel. The openers answer true, and leave the table on the chosen record, only for OK with a
// row selected.

#include <QPoint>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/FicheModale.h"
#include "controls/OrzSortedStringList.h"
#include "screens/students/ListesReference.h"

namespace velcor::ecrans {

class TFicheListeEdition;
using ConfigurationListeEdition = std::function<void(TFicheListeEdition* fiche)>;

class TFicheListeEdition : public controls::TFicheModale {
 public:
  explicit TFicheListeEdition(GenreReference genre);

  QWidget* PanelListeEdition;
  controls::TOrzSortedStringList* ListeEdition;
  QWidget* PanelBoutons;
  QPushButton* BtnQuitter;
  QPushButton* BtnValider;
  QWidget* ListeTotalite;

  TListeReference Reference;
  uint8_t Octet = 1;
  int32_t LignesVisibles = 8;

  // The list's rows again from the table, then the window sized for them.
  void Actualiser();
  void Dimensionner();
  // The record of the first selected row, 0 when none is selected.
  uint32_t ElementChoisi() const;
  // Selects the row of a record and brings it into view.
  void SelectionnerElement(uint32_t element);

 private:
  void Selection();
};

// Runs the window on the list of a kind at a screen point; Cancel at once without a configuration.
int EditerListeReference(QPoint point, const std::string& caption, const ConfigurationListeEdition& configuration,
                         uint8_t octet, GenreReference genre);
// The configuration of each kind: columns, cells, creation row and edits.
void ConfigurerListeEdition(TFicheListeEdition* fiche);

// The openers: true when the user validated a chosen row; the table is then on it.
bool EditerLieux(QPoint point);
bool EditerVilles(QPoint point);
bool EditerNationalites(QPoint point);
bool EditerModalitesAdmission(QPoint point);
// The towns' list for the teacher identity sheet: the chosen place, 0 when none was.
uint32_t ChoisirVilleListeEdition(int32_t x, int32_t y);

// The window of the current showing, while it is shown (tests reach it from a timer).
extern TFicheListeEdition* FicheListeEdition;

}  // namespace velcor::ecrans
