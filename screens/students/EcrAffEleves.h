#pragma once
// The students mode of the diplomas page (mode 14) and of the groupings page (mode 6): a title
// strip ("Elèves de 6A (28)") over the list of the students of what the page has selected, with
// their name, birth date, classes, TD parts and options; one sort cursor; the Delete key takes the
// selected students out of the resource shown after one question, the creation row adds students
// picked in the student selection list (on the diplomas page, one element shown). What it lists, its sort and the
// removal are ElevesAffiches; this form shows and forwards.
//
// The list is sized by the panel: of the list's width less 8 (less the scroll bar when the rows
// overflow), the birth date takes a thirteenth but never less than a whole date, and the name,
// classes, parts and options share the rest as 4, 2, 3 and 3 twelfths.

#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "controls/OrzSortedStringList.h"
#include "screens/students/ElevesAffiches.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

class TFicheAffEleves : public QWidget {
 public:
  // `genreHote`: 2 the diplomas page, 1 the groupings page.
  explicit TFicheAffEleves(uint8_t genreHote);

  QWidget* PanelEleves;
  QLabel* PanelTitreEleve;
  QWidget* PanelListeEleve;
  controls::TOrzSortedStringList* ListeEleve;
  QLabel* LabelMessageAucuneSelection;

  uint8_t GenreHote() const { return genreHote_; }
  const TContenuElevesAffiches& Contenu() const { return contenu_; }
  bool AjoutElevesVerrouille() const { return contenu_.AjoutVerrouille; }

  void Rafraichir();
  // Sorts again on the cursor's column, the selected students selected again.
  void Retrier();
  void PanelElevesPreResize();
  void DimensionnerColonnesElevesAffiches();
  // The students of the selected rows.
  std::vector<uint32_t> ElevesSelectionnes() const;
  // The Delete key's request: the selected students out of the resource shown.
  void SupprimerSelection();
  // The creation row's request: the students picked in the selection list join the class or part
  // shown (every one of them, or none when one may not).
  void AjouterEleves();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DefinirColonnes();
  bool Positionner(int row) const;
  uint8_t genreHote_;
  TContenuElevesAffiches contenu_;
};

inline TFicheAffEleves* FicheAffEleves = nullptr;

// The four routines of the mode for a host (2 diplomas, 1 groupings).
void AfficherElevesAffiches(uint8_t genreHote, QWidget* hote);
void MasquerElevesAffiches();
void RafraichirElevesAffiches();
void DimensionnerElevesAffiches();
// Sorts the open panel again (after an edit elsewhere changed what its keys read).
void RetrierListeElevesAffiches();
shell::TModeAffichage ModeElevesAffiches(uint8_t genreHote);
// While the mode shows, true and the students of its selected rows; false otherwise.
bool ElevesSelectionnesElevesAffiches(std::vector<uint32_t>& eleves);

}  // namespace velcor::ecrans
