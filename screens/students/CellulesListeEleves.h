#pragma once
// What the two lists of student columns share: the student list of the students page and the
// student panel under the groups' and classes' lists. The painter of a student's cell (the surname
// red without a class, italic too without a part or option; the visibility column's eye), the
// in-place edits of a student's cell (surname, first names, birth date, sex, classes, national
// number, e-mail, families, owner, visibility) and the family menu of the family column's title.
// The caller positions nothing: each routine is given the student.

#include <QPoint>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/OrzSortedStringList.h"
#include "platform/ui/Geometrie.h"

namespace velcor::ecrans {

bool ConsultationListeEleves();
void BipListeEleves();
void InformerListeEleves(const std::string& texte);
// A birth date typed as dd/mm/yyyy (empty: none); false when it does not read.
bool LireDateListeEleves(const std::string& texte, double& date);
// Today as a whole day, 0 while the clock is not given.
double AujourdhuiListeEleves();

// Paints the data cell of the student column `numero` (ColonnesEleves.h) for the student (0: the
// cell is left empty).
void DessinerCelluleEleve(controls::TOrzStringList* liste, int32_t numero, uint32_t eleve, const platform::TRect& r,
                          bool choisie);

// The in-place edit of the column `numero` on the row `row` (grid column `col`) of the student in
// the list: the entry, the change and its refusal message. `rafraichir(garderLigne)` refreshes the
// list that asked after a change; `continuer` tells whether a chained entry goes on to the next row.
void EditerCelluleEleve(controls::TOrzSortedStringList* liste, int32_t numero, uint32_t eleve, int col, int row,
                        bool& continuer, const std::function<void(bool garderLigne)>& rafraichir);

// A click at `point` (in the list's rows) on the family column's title opens the students' family
// menu under that title, with its entry making a new family when asked; false elsewhere.
bool OuvrirMenuFamillesEleves(controls::TOrzSortedStringList* liste, QPoint point, bool avecNouveau);

}  // namespace velcor::ecrans
