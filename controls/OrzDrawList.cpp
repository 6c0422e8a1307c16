/*
 * Forwards each list hook to its event if one is assigned; with no OnSelectCell handler, every
 * cell may be selected.
 */
#include "controls/OrzDrawList.h"

namespace velcor::controls {

void TOrzDrawList::DessinerCellule(int col, int row, const platform::TRect& rect, TListOrzDrawState etat) {
  // The event takes its rectangle by non-const reference, so the handler gets a local copy and its
  // changes stop here.
  platform::TRect r = rect;
  if (OnDrawCell) OnDrawCell(this, col, row, r, etat);
}

bool TOrzDrawList::SelectionnerCellule(int col, int row) {
  bool peut = true;
  if (OnSelectCell) OnSelectCell(this, col, row, peut);
  return peut;
}

void TOrzDrawList::NombreLignesChange() {
  if (OnRowCountChanged) OnRowCountChanged(this);
}

void TOrzDrawList::AvantChangementTopLeft(TListCoord ancien, TListCoord nouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, ancien, nouveau);
}

void TOrzDrawList::ColonneDeplacee(int de, int a) {
  if (OnColumnMoved) OnColumnMoved(this, de, a);
}

void TOrzDrawList::LigneDeplacee(int de, int a) {
  viewport()->update();
  if (OnRowMoved) OnRowMoved(this, de, a);
}

}  // namespace velcor::controls
