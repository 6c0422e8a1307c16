/*
 * A placement ends in Placer, which settles the column, adds the level to the changed set and
 * calls Juger. Juger decides whether the owner sorts, reverses or hears nothing, and calls Placer
 * again for the other cursor when two swap. The changed set is emptied beforehand only if the
 * cursor already stood on a column, so first placements add up.
 */
#include "controls/EtatTris.h"

#include <algorithm>

namespace velcor::controls {

bool TEtatTris::FixerNombreTris(int n) {
  n = std::clamp(n, 0, 2);
  if (n == nombreTris_) return false;
  nombreTris_ = n;
  return true;
}

int TEtatTris::Voisine(int numero, int tenue) const {
  const auto libre = [&](int n) { return n > 0 && colonnes_.EstAffichee(n) && n != tenue; };
  const int rang = colonnes_.RangColonne(numero);
  // Earlier positions are tried first, starting with the column's own, so a free column before it
  // wins over a nearer one after it.
  for (int r = rang; r >= 1; --r)
    if (const int n = colonnes_.NumeroColonneAuRang(r); libre(n)) return n;
  for (int r = rang + 1; r <= colonnes_.NombreColonnesGrille(); ++r)
    if (const int n = colonnes_.NumeroColonneAuRang(r); libre(n)) return n;
  return 0;
}

void TEtatTris::Placer(int niveau, int numero) {
  if (niveau != 1 && niveau != 2) return;
  if (numero <= 0 || numero > colonnes_.NombreColonnes()) return;
  const int i = niveau - 1;
  const int tenue = autre_[i];
  if ((tenue != 0 && numero == tenue) || !colonnes_.EstAffichee(numero)) {
    const int n = Voisine(numero, tenue);
    numero = n != 0 ? n : colonne_[i];
  }
  const int ancien = colonne_[i];
  colonne_[i] = numero;
  // Told before the unchanged case returns, so a widget follows a column that only moved or was
  // resized.
  if (SurPlace) SurPlace(niveau);
  if (!depot_ && numero == ancien) return;
  changes_ |= NiveauTri(niveau);
  Juger(niveau, false, numero, ancien);
}

void TEtatTris::Juger(int niveau, bool force, int nouveau, int ancien) {
  if (nombreTris_ == 0 || (niveau == 2 && nombreTris_ == 1)) return;
  const bool memeColonne = !force && nouveau == ancien;
  bool deuxPlaces;
  if (nombreTris_ == 2) {
    deuxPlaces = colonne_[0] > 0 && colonne_[1] > 0;
    const int autre = niveau == 1 ? 2 : 1;
    // With cursors on 3 and 5, dropping the first on 5 leaves both on 5 until the nested Placer
    // moves the second to 3. That call reports the sort with both levels; deuxPlaces is then
    // cleared so this one does not report it twice.
    if (nouveau != ancien && nouveau == colonne_[autre - 1]) {
      // Put on the other cursor's column: the other takes this one's old column.
      Placer(autre, ancien);
      deuxPlaces = false;
    }
  } else {
    deuxPlaces = colonne_[0] > 0;
  }
  if (!memeColonne && !deuxPlaces) return;
  if (memeColonne && depot_) {
    if (SurInverserTri) SurInverserTri(changes_);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(changes_);
  }
  depot_ = false;
  if (ApresJugement) ApresJugement();
}

void TEtatTris::FixerColonneTriee(int niveau, int numero) {
  if (niveau != 1 && niveau != 2) return;
  // With two sorts and no cursor placed, level 1 on column 3 reports nothing; level 2 on column 5
  // then reports both levels.
  if (colonne_[niveau - 1] > 0) changes_ = 0;
  Placer(niveau, numero);
}

void TEtatTris::Replacer() {
  if (nombreTris_ == 2) {
    autre_[0] = colonne_[1];
    autre_[1] = colonne_[0];
  }
  Placer(1, colonne_[0]);
  Placer(2, colonne_[1]);
  autre_[0] = autre_[1] = 0;
}

void TEtatTris::Deposer(int niveau, int numero) {
  if (niveau != 1 && niveau != 2) return;
  depot_ = true;
  if (colonne_[niveau - 1] > 0) changes_ = 0;
  Placer(niveau, numero);
  // A drop over no column ends here too, so that a later re-placement is not taken for a drop.
  depot_ = false;
}

void TEtatTris::DoubleClic(int niveau) {
  if (niveau != 1 && niveau != 2) return;
  changes_ = NiveauTri(niveau);
  Juger(niveau, true, colonne_[niveau - 1], colonne_[niveau - 1]);
}

}  // namespace velcor::controls
