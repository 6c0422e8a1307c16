#pragma once
// `TEtatTris`: where the (at most two) sort cursors of a sorted list stand and when its owner must sort
// again. A cursor stands on a column number (0: none); placing it on a hidden column, or on the column
// the other cursor holds while both are re-placed, takes the nearest displayed column in the column
// order instead. A change is judged: the owner hears `SurTrierColonnes` with the levels that changed
// once every cursor in use stands on a column, or `SurInverserTri` when a cursor is dropped back on
// its own column; dropping one cursor on the other's column swaps them. No window here: the sorted
// list places its cursor widgets from `SurPlace` and a test drives the rules directly.

#include <cstdint>
#include <functional>

namespace velcor::controls {

// A set of sort levels: bit 0 for level 1, bit 1 for level 2.
using TypeTrisChanges = std::uint8_t;
constexpr TypeTrisChanges NiveauTri(int niveau) { return static_cast<TypeTrisChanges>(1u << (niveau - 1)); }

// What the cursors read of the list's columns (numbers and positions from 1).
class IColonnesTri {
 public:
  virtual ~IColonnesTri() = default;
  virtual int NombreColonnes() const = 0;
  virtual int NombreColonnesGrille() const = 0;  // grid columns shown (ColCount)
  virtual int RangColonne(int numero) const = 0;
  virtual int NumeroColonneAuRang(int rang) const = 0;
  virtual bool EstAffichee(int numero) const = 0;
};

class TEtatTris {
 public:
  explicit TEtatTris(const IColonnesTri& colonnes) : colonnes_(colonnes) {}

  int NombreTris() const { return nombreTris_; }
  // Clips to 0..2; answers whether the number changed.
  bool FixerNombreTris(int n);
  // The column under a level's cursor, 0 when none or for another level.
  int Colonne(int niveau) const { return niveau == 1 || niveau == 2 ? colonne_[niveau - 1] : 0; }
  TypeTrisChanges Changes() const { return changes_; }
  bool DeposeEnCours() const { return depot_; }

  // Places a level's cursor on column `numero` (nothing for a number outside 1..count) and judges
  // the change.
  void Placer(int niveau, int numero);
  // By program: empties the changed levels when the cursor stands on a column, then places it.
  void FixerColonneTriee(int niveau, int numero);
  // Every cursor placed again on its own column (after the columns moved, were hidden or resized).
  void Replacer();
  // The user dropped a level's cursor over column `numero` (-1 or 0 when over none).
  void Deposer(int niveau, int numero);
  // A double click on a cursor: that level alone changed, judged as a forced change.
  void DoubleClic(int niveau);

  std::function<void(TypeTrisChanges)> SurTrierColonnes;
  std::function<void(TypeTrisChanges)> SurInverserTri;
  // The level's cursor got its column (set or kept): its widget is placed over it.
  std::function<void(int niveau)> SurPlace;
  // After a judged change: repaint and bring the list's selection into view.
  std::function<void()> ApresJugement;

 private:
  void Juger(int niveau, bool force, int nouveau, int ancien);
  // A displayed column near `numero` in the column order not held by the other cursor, 0 when none.
  int Voisine(int numero, int tenue) const;

  const IColonnesTri& colonnes_;
  int nombreTris_ = 0;
  int colonne_[2] = {0, 0};
  int autre_[2] = {0, 0};  // the other cursor's column while both are re-placed
  TypeTrisChanges changes_ = 0;
  bool depot_ = false;
};

}  // namespace velcor::controls
