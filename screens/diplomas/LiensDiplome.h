#pragma once
// What the links display of the diplomas page decides without a window: the one-click toggle of a
// link between two parts (a compulsory link stays; a refused pair says why when the user can act on
// it), the state of a row's link cell and its hint, and the work of the two link dialogs (linking or
// unlinking a part with many rows at once; the two policies that make links follow the students).
//
// Link cell of a row (P the row's selected resource, R the other one):
//   linked when the rows were built  -> nothing if the link is gone since; grey when compulsory and
//                                        the row not selected; the picture "LIENAVECETUDIANTS" when
//                                        students are managed and the pair shares students, else "LIEN";
//   not linked                         -> grey when the pair cannot be linked and the row not selected;
//                                        with students managed and shared, "LIENETUDIANTSSANSLIEN"
//                                        ("...BLANC" on a selected row), else no picture.
// Example: G1 and G2 of 6A linked by hand, a student in both, management on: "LIENAVECETUDIANTS",
// not grey; the same pair after the link was removed elsewhere: an empty cell.

#include <cstdint>
#include <string>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

// The two lists of the display: the other parts of the diploma, the resources of other diplomas.
enum class ListeLiensDiplome : uint8_t { Diplome = 0, AutresDiplomes = 1 };

// Puts the link between a and b, or takes it away: true when a link was made or removed. A
// compulsory link stays (false, no message); a pair refused for a class and its own part, a common
// group (code 2) or a common course (code 3) shows why; absent resources or kinds that take no link
// answer false silently.
bool BasculerLien(uint32_t premiere, uint32_t seconde);

struct EtatCelluleLien {
  bool Grise = false;
  const char* Image = nullptr;  // the named picture, nullptr for none
};
EtatCelluleLien EtatCelluleLienDe(ListeLiensDiplome liste, bool lieALaConstruction, uint32_t p, uint32_t r,
                                  bool selectionnee, bool gestionEleves, bool elevesEnCommun);
// The same with the code of the pair's link check already known (0 when a link may be made).
EtatCelluleLien EtatCelluleLienDe(ListeLiensDiplome liste, bool lieALaConstruction, uint32_t p, uint32_t r,
                                  bool selectionnee, bool gestionEleves, bool elevesEnCommun, int32_t code);

// The key of the link cell's hint (empty when there is none).
std::string CleBulleLien(ListeLiensDiplome liste, uint32_t p, uint32_t r, bool elevesEnCommun);

// The entry dialog's validation: links `partie` to every resource of the set (refused ones
// reported), or takes the links away, compulsory ones left in place. The number of links changed.
int32_t AppliquerSaisieLien(uint32_t partie, const EnsembleCardinaux& ressources, bool mettre);

// The parameters dialog's two choices. The class's own links follow its students or not; the links
// with other diplomas follow the students or not (the links are applied first and the base setting
// is changed only when that was done: a refusal or a cancel sends nothing). True when the stored
// value changed.
bool ChoisirLiensSelonElevesClasse(uint32_t classe, bool selonEleves);
bool ChoisirLiensAutresDiplomesSelonEleves(bool selonEleves);
bool LiensAutresDiplomesSelonEleves();
bool LiensSelonElevesDeLaClasse(uint32_t classe);

}  // namespace velcor::ecrans
