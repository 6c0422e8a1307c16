/*
 * Finds positions by walking from Premier, so a lookup costs time in proportion to the list's
 * length. Insertion, extraction and destruction of a node unlink it through RetirerMaillon, which
 * mends the neighbours, Premier and Dernier together and leaves the node's own links null.
 */
#include "controls/ListeChainee.h"

namespace velcor::controls {

TListeChainee* CreerListeChainee() { return new TListeChainee; }

void DetruireListeChainee(TListeChainee*& liste) {
  if (!liste) return;
  for (TMaillon* m = liste->Premier; m;) {
    // Read before the delete, which makes m's links unusable.
    TMaillon* suivant = m->Suivant;
    delete m;
    m = suivant;
  }
  delete liste;
  liste = nullptr;
}

TMaillon* CreerMaillon() { return new TMaillon; }

void DetruireMaillon(TMaillon* maillon, TListeChainee*& liste) {
  if (!maillon) return;
  // Just this list is searched: a node linked in another must be taken out of that one first, or
  // its neighbours would point to freed memory.
  RetirerMaillon(maillon, liste);
  delete maillon;
}

bool EstDansListe(const TMaillon* maillon, const TListeChainee* liste) { return PositionMaillon(maillon, liste) > 0; }

void RetirerMaillon(TMaillon* maillon, TListeChainee* liste) {
  // EstDansListe also answers false for a null list, so liste can be used below.
  if (!maillon || !EstDansListe(maillon, liste)) return;
  if (maillon->Precedent)
    maillon->Precedent->Suivant = maillon->Suivant;
  else
    liste->Premier = maillon->Suivant;
  if (maillon->Suivant)
    maillon->Suivant->Precedent = maillon->Precedent;
  else
    liste->Dernier = maillon->Precedent;
  maillon->Suivant = nullptr;
  maillon->Precedent = nullptr;
}

void InsererMaillon(TMaillon* maillon, int position, TListeChainee* liste) {
  if (!maillon || !liste) return;
  // Linking a node twice would make a cycle: a node already here moves to its new place.
  RetirerMaillon(maillon, liste);
  if (!liste->Premier) {
    maillon->Precedent = maillon->Suivant = nullptr;
    liste->Premier = liste->Dernier = maillon;
    return;
  }
  // Positions count after the removal above: in A, B, C, moving A to 2 finds C and gives B, A, C;
  // moving it to 3 finds none and appends it.
  TMaillon* avant = position <= 1 ? liste->Premier : MaillonEnPosition(position, liste);
  if (!avant) {
    maillon->Precedent = liste->Dernier;
    maillon->Suivant = nullptr;
    liste->Dernier->Suivant = maillon;
    liste->Dernier = maillon;
    return;
  }
  maillon->Suivant = avant;
  maillon->Precedent = avant->Precedent;
  if (avant->Precedent)
    avant->Precedent->Suivant = maillon;
  else
    liste->Premier = maillon;
  avant->Precedent = maillon;
}

TMaillon* ExtraireMaillon(int position, TListeChainee* liste) {
  TMaillon* m = MaillonEnPosition(position, liste);
  if (m) RetirerMaillon(m, liste);
  return m;
}

int PositionMaillon(const TMaillon* maillon, const TListeChainee* liste) {
  if (!maillon || !liste) return 0;
  int position = 1;
  for (const TMaillon* m = liste->Premier; m; m = m->Suivant, ++position)
    if (m == maillon) return position;
  return 0;
}

TMaillon* MaillonEnPosition(int position, const TListeChainee* liste) {
  if (!liste) return nullptr;
  TMaillon* m = liste->Premier;
  for (int i = 1; m && i < position; ++i) m = m->Suivant;
  return m;
}

int NombreMaillons(const TListeChainee* liste) {
  int n = 0;
  if (liste)
    for (const TMaillon* m = liste->Premier; m; m = m->Suivant) ++n;
  return n;
}

}  // namespace velcor::controls
