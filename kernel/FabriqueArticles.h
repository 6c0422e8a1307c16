#pragma once
// The article factory of a kernel table: it makes the row handles of the table on request,
// one handle object per row, and keeps them until the row is deleted or the next collection.
// It registers with the collectables service, whose run at each turn of the main loop frees
// every handle it holds: a handle is valid for the turn in which it was obtained.

#include <cstdint>
#include <vector>

#include "foundation/Collectable.h"

class TArticle;
class TCustomTable;

class TFabriqueArticles : public TCustomCollectable {
  VELCOR_CLASSE(TFabriqueArticles, TCustomCollectable)
 public:
  explicit TFabriqueArticles(TCustomTable* table);
  ~TFabriqueArticles() override;

  TCustomTable* Table() const { return table_; }
  // A new row handle on the row; nil when the row does not exist.
  virtual TArticle* Fabriquer(int32_t ligne);
  // The handle of the row, made on first request.
  TArticle* Article(int32_t ligne);
  // Whether the row's handle has been made (and is still the row's).
  bool Tient(int32_t ligne) const;
  // Forgets the row's handle (the row is being deleted): it is made invalid and pooled.
  void Liberer(int32_t ligne);
  // Frees every handle, live or pooled; the options are ignored.
  void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override;
  int32_t NombreHandles() const;

 private:
  void LibererTout();

  TCustomTable* table_;
  std::vector<TArticle*> handles_;  // by row
  std::vector<TArticle*> reserve_;  // released handles
};
