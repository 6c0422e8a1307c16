#pragma once
// A doubly linked list of nodes addressed by 1-based positions, kept by free routines over a header
// of two pointers. The list owns its nodes, never their elements. A header may be none (nullptr):
// every routine then treats the list as empty.

namespace velcor::controls {

struct TMaillon {
  void* Element = nullptr;
  TMaillon* Suivant = nullptr;
  TMaillon* Precedent = nullptr;
};

struct TListeChainee {
  TMaillon* Premier = nullptr;
  TMaillon* Dernier = nullptr;
};

TListeChainee* CreerListeChainee();
// Frees every node and the header, and sets the header to none; the elements are not freed.
void DetruireListeChainee(TListeChainee*& liste);
TMaillon* CreerMaillon();
// Unlinks the node when it is in the list, then frees it.
void DetruireMaillon(TMaillon* maillon, TListeChainee*& liste);
bool EstDansListe(const TMaillon* maillon, const TListeChainee* liste);
void RetirerMaillon(TMaillon* maillon, TListeChainee* liste);
// Position 1 or less puts the node first; beyond the end, last. A node already in the list moves.
void InsererMaillon(TMaillon* maillon, int position, TListeChainee* liste);
// The node at the position, unlinked; none for an empty list or a position beyond the end.
TMaillon* ExtraireMaillon(int position, TListeChainee* liste);
// 0 when the node is not in the list.
int PositionMaillon(const TMaillon* maillon, const TListeChainee* liste);
// The first node for a position of 1 or less; none beyond the end.
TMaillon* MaillonEnPosition(int position, const TListeChainee* liste);
int NombreMaillons(const TListeChainee* liste);

}  // namespace velcor::controls
