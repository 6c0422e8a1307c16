#pragma once
// The rows a recursive walk (a deletion cascade, a deletion test, a row's text) has under way:
// a row met again further down is passed over, so references in a cycle (or a row referencing
// itself) end instead of recursing forever. The mark lasts for one call, also when it raises:
// a mark left behind would spare the row from every later walk.

#include <cstdint>
#include <set>
#include <utility>

class TCustomTable;

using TypeLignesEnCours = std::set<std::pair<const TCustomTable*, int32_t>>;

class TMarqueEnCours {
 public:
  TMarqueEnCours(TypeLignesEnCours& lignes, const TCustomTable* table, int32_t ligne)
      : lignes_(lignes), cle_(table, ligne), posee_(lignes.insert(cle_).second) {}
  ~TMarqueEnCours() {
    if (posee_) lignes_.erase(cle_);
  }
  TMarqueEnCours(const TMarqueEnCours&) = delete;
  TMarqueEnCours& operator=(const TMarqueEnCours&) = delete;
  // The row was already marked by a call further up.
  bool DejaEnCours() const { return !posee_; }

 private:
  TypeLignesEnCours& lignes_;
  TypeLignesEnCours::value_type cle_;
  bool posee_;
};
