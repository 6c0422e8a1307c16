#pragma once
// Saves a user-base table's position for a scope and restores it at its end, so that a question
// asked of the base never moves the record another routine stands on.

#include "foundation/Xi.h"

namespace velcor::reseau {

class PositionBase {
 public:
  explicit PositionBase(const void* table) : table_(table) {
    if (table_) XiSauverPosition(table_);
  }
  ~PositionBase() {
    if (table_) XiRestaurerPosition(table_);
  }
  PositionBase(const PositionBase&) = delete;
  PositionBase& operator=(const PositionBase&) = delete;

 private:
  const void* table_;
};

}  // namespace velcor::reseau
