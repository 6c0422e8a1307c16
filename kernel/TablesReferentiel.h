#pragma once
// The table registry's walks. Every table registers at its construction under the node of its
// article class (made when missing) and its base, and leaves at its destruction; a walk of a
// base's tables meets each registered table of the base once, in the tree's order (a table
// before the tables of classes below its own).

#include <cstdint>
#include <vector>

#include "foundation/CustomTraiterInstance.h"

class TBase;
class TCustomTable;

// Gathers the tables visited (not owned).
class TTrouverTables : public TCustomTraiterInstance {
  VELCOR_CLASSE(TTrouverTables, TCustomTraiterInstance)
 public:
  explicit TTrouverTables(const TBase* base = nullptr) : base_(base) {}
  int32_t Traiter(TObject* objet) override;
  const std::vector<TCustomTable*>& Tables() const { return tables_; }

 private:
  const TBase* base_;
  std::vector<TCustomTable*> tables_;
};

// The default articles of the article class of each table visited.
class TCreerArticlesParDefaut : public TCustomTraiterInstance {
  VELCOR_CLASSE(TCreerArticlesParDefaut, TCustomTraiterInstance)
 public:
  int32_t Traiter(TObject* objet) override;
};

// Answers non-zero for a node that holds the base (inverted: that lacks it).
class TVerifierPresenceBase : public TCustomTraiterInstance {
  VELCOR_CLASSE(TVerifierPresenceBase, TCustomTraiterInstance)
 public:
  TVerifierPresenceBase(const TBase* base = nullptr, bool inverse = false) : base_(base), inverse_(inverse) {}
  int32_t Traiter(TObject* objet) override;

 private:
  const TBase* base_;
  bool inverse_;
};
