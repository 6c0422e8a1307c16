#pragma once
// The family choice: for the elements selected in a list (subjects, teachers, classes and their
// parts, students, rooms, curricula, modules), which sub-family they hold in each family of their
// kind, as a matrix of one state per (family, sub-family): 0 empty, 1 some of them hold it (grey
// tick), 2 all of them do (tick). The user clears a cell or ticks one sub-family per family; the
// validation deletes the memberships of the cleared cells in one command, then gives each ticked
// sub-family to every element that has none in that family. A grey cell left alone changes nothing.
//
// `EtatsFamilles` is the logic a test drives without a window; `TFicheChoixFamille` shows it as
// one column per family (at most 4 x 12 cells visible) beside the clicked list cell.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "foundation/Crochet.h"
#include "platform/ui/Geometrie.h"

namespace velcor::ecrans {

inline constexpr uint8_t kCelluleVide = 0;
inline constexpr uint8_t kCellulePartielle = 1;
inline constexpr uint8_t kCelluleCochee = 2;

struct EtatsFamilles {
  uint8_t Genre = 0;                                // element kind of the families
  std::vector<uint32_t> Elements;                   // record numbers in the element's own table
  std::vector<uint32_t> Familles;                   // the kind's families in name order (rank n at n - 1)
  std::vector<std::vector<uint32_t>> SousFamilles;  // per family, its sub-families in name order
  int32_t Lignes = 0;                               // the largest number of sub-families of a family
  std::vector<uint8_t> Etats;                       // Familles.size() x Lignes

  // The state of sub-family j (from 1) of family n (from 1).
  uint8_t Etat(int32_t n, int32_t j) const;
  void FixerEtat(int32_t n, int32_t j, uint8_t etat);
  // A click on a cell: a (grey) tick is cleared; an empty cell of a sub-family the family has is
  // ticked, clearing the family's other cells.
  void Basculer(int32_t n, int32_t j);
};

EtatsFamilles ConstruireEtatsFamilles(uint8_t genre, const std::vector<uint32_t>& elements);

// The right to change the families of elements of a kind: the modify right of every kind whose
// elements are in the set (classes and their parts by their own kinds). False with the refusal
// message shown once.
bool DroitModifierFamillesElements(uint8_t genre, const std::vector<uint32_t>& elements);

// Writes the differences: removals (one command for every membership of a cleared cell), then
// assignments family by family. False when the rights refused (nothing changed).
bool AppliquerEtatsFamilles(const EtatsFamilles& etats);

// The texts of the window for a kind: the no-family key, and the title for the elements.
const char* CleAucuneFamille(uint8_t genre);
std::string TitreChoixFamille(uint8_t genre, const std::vector<uint32_t>& elements);

// What the window reaches in other screens.
struct ServicesChoixFamille {
  // The family editor, modal; true unless cancelled. Unset: the editor is not built, the button
  // does nothing.
  TCrochet<bool(uint8_t genre)> EditerFamilles{"ServicesChoixFamille.EditerFamilles", "screens/common/EcrFamil",
                                               false};
};
extern ServicesChoixFamille ServicesFamilles;

class TFicheChoixFamille : public QDialog {
 public:
  TFicheChoixFamille(uint8_t genre, std::vector<uint32_t> elements, QWidget* parent = nullptr);

  controls::TOrzStringList* ListeFamille;
  QPushButton* BtnValider;
  QPushButton* BtnAnnuler;
  QPushButton* BtnEditionFamille;
  QLabel* PanelAucuneFamille;
  EtatsFamilles Etats;

  // Records the screen rectangle of a cell of a list, which the window keeps visible.
  static void LaisserVisibleSiPossibleLaCellule(const platform::TRect& celluleEcran);
  // Where the window goes for its size, the cell, the remembered place and the main window's
  // rectangle (all screen coordinates); `memorise` false at the first showing.
  static QPoint PositionFenetre(QSize taille, const platform::TRect& cellule, bool memorise, QPoint derniere,
                                const QRect& principale);
  // The cell under a point of the list's viewport: (family, sub-family) from 1, or (0, 0).
  std::pair<int32_t, int32_t> CelluleEnPoint(QPoint point) const;
  void ClicCellule(int32_t n, int32_t j);
  void BtnValiderClick();
  void MettreAJour();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void done(int resultat) override;

 private:
  void Disposer();
};

// Opens the window for the elements beside a list cell (screen rectangle); true when it closed
// with OK, the base then marked modified and the display refreshed.
bool ChoisirFamilles(uint8_t genre, const std::vector<uint32_t>& elements, const platform::TRect& celluleEcran);

}  // namespace velcor::ecrans
