#pragma once
// `TOrzDrawList`: the list base with its hooks turned into events, for screens that paint their own
// cells (OnDrawCell) and follow its moves (OnSelectCell, OnTopLeftChanged, OnRowCountChanged...).

#include "controls/OrzCustomList.h"

namespace velcor::controls {

using TMovedEvent = std::function<void(TOrzCustomList* sender, int de, int a)>;
using TCountEvent = std::function<void(TOrzCustomList* sender)>;
using TTopLeftEvent = std::function<void(TOrzCustomList* sender, TListCoord ancien, TListCoord nouveau)>;
using TSelectCellEvent = std::function<void(TOrzCustomList* sender, int col, int row, bool& peutSelectionner)>;
using TOrzDrawCellEvent =
    std::function<void(TOrzCustomList* sender, int col, int row, platform::TRect& rect, TListOrzDrawState etat)>;

class TOrzDrawList : public TOrzCustomList {
 public:
  explicit TOrzDrawList(QWidget* parent = nullptr) : TOrzCustomList(parent) {}

  TMovedEvent OnColumnMoved;
  TOrzDrawCellEvent OnDrawCell;
  TMovedEvent OnRowMoved;
  TSelectCellEvent OnSelectCell;
  TCountEvent OnRowCountChanged;
  TTopLeftEvent OnPreTopLeftChanged;

 protected:
  void DessinerCellule(int col, int row, const platform::TRect& rect, TListOrzDrawState etat) override;
  bool SelectionnerCellule(int col, int row) override;
  void NombreLignesChange() override;
  void AvantChangementTopLeft(TListCoord ancien, TListCoord nouveau) override;
  void ColonneDeplacee(int de, int a) override;
  void LigneDeplacee(int de, int a) override;
};

}  // namespace velcor::controls
