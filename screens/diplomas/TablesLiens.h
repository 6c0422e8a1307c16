#pragma once
// What the links display of a diploma offers beside the selected part P: the candidate tables (the
// other parts and options of P's class; the classes, parts and options of other classes where P's
// students also sit), the labels of their rows, whether a row's two sides share students, and the
// creation of links from P to a selection with its message when some could not be made.
//
// Rows (temporary record tables, 20 bytes each, walked in their sorted order):
//   class link:     rank of the relation (class, R) in the relations' visible order | P | R |
//                   colour of R's partition | link flag of (P, R); index 1 by rank, index 2 by (P, rank);
//   link by students: group key (0) | rank of R in the resources' first order | R | P | link flag;
//                   index 1 by (group key, rank).
// Example: class "6A" with the parts G1, G2 (partition "TD", colour 0x808000) and the option "LV2":
// P = G1 gives the class-link rows (r, G1, G2, 0x808000, 0) and (r', G1, LV2, 0x00FFFF, 0).

#include <cstdint>
#include <string>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

struct LigneLienClasse {
  int32_t Rang;
  uint32_t P;
  uint32_t R;
  int32_t Couleur;
  int32_t Lien;
};
struct LigneLienEleves {
  int32_t Groupe;
  int32_t Rang;
  uint32_t R;
  uint32_t P;
  int32_t Lien;
};
static_assert(sizeof(LigneLienClasse) == 20 && sizeof(LigneLienEleves) == 20);

// The two tables (record buffers of the record-table engine; nil while not built).
struct TContexteLiens {
  LigneLienClasse* Classe = nullptr;
  LigneLienEleves* Eleves = nullptr;
};

// The links display's context while it is shown; every construction does nothing while it is nil.
inline TContexteLiens* ContexteLiens = nullptr;

inline constexpr int32_t kIndexLignesLiensRang = 1;
inline constexpr int32_t kIndexLignesLiensPartieRang = 2;

// Rebuilt from the first part of the selection (emptied first; an empty selection leaves them
// empty).
void ConstruireTableLiensClasse(const EnsembleCardinaux& selection);
void ConstruireTableLiensEleves(const EnsembleCardinaux& selection);
void LibererTableLiensClasse();
void LibererTableLiensEleves();

int32_t NombreLignesLiensClasse();
int32_t NombreLignesLiensEleves();
// The row of that number (from 1) in its table's order; false outside the rows.
bool LireLigneLiensClasse(int32_t ligne, LigneLienClasse& lue);
bool LireLigneLiensEleves(int32_t ligne, LigneLienEleves& lue);

// The rows' sides as the lists write them: with the prefixes of class and partition the user chose
// for the lists; the R of a students row always with both.
std::string TextePLienClasse(int32_t ligne);
std::string TexteRLienClasse(int32_t ligne);
std::string TextePLienEleves(int32_t ligne);
std::string TexteRLienEleves(int32_t ligne);

// Whether the row's P and R share at least one student, and the code of the check of a link
// between them (0 when one may be made); each worked out once per building of its table, the
// list's paints reading it again.
bool ElevesEnCommunLienClasse(int32_t ligne);
bool ElevesEnCommunLienEleves(int32_t ligne);
int32_t CodeLienLienClasse(int32_t ligne);
int32_t CodeLienLienEleves(int32_t ligne);
// Grows at each building or freeing of one of the tables: what was worked out from their rows
// before holds no more.
uint32_t VersionTablesLiens();

// Links the part to every resource of the selection; when fewer links than resources were made,
// says why (a common course or the same grouping), titled by how many failed. The number made.
int32_t CreerLiensPartieAvecSelection(uint32_t partie, const EnsembleCardinaux& selection);

}  // namespace velcor::ecrans
