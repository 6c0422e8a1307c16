/*
 * Keeps at most one current handle per table row, in a vector indexed by row. Article gives the
 * kept handle if it still fits its row and otherwise makes one through Fabriquer. Handles taken
 * out of that vector wait in reserve_ and are deleted with the others by LibererTout, on a
 * collection or at destruction.
 */
#include "kernel/FabriqueArticles.h"

#include "kernel/Article.h"
#include "kernel/CustomTable.h"
#include "kernel/ServiceCollectables.h"

TFabriqueArticles::TFabriqueArticles(TCustomTable* table) : table_(table) {
  TServiceCollectablesApplication::Detenteur().Ajouter(this);
}

TFabriqueArticles::~TFabriqueArticles() {
  // Unregistering comes first, so the service is done with this object before its handles are
  // freed.
  TServiceCollectablesApplication::Detenteur().Retirer(this);
  LibererTout();
}

TArticle* TFabriqueArticles::Fabriquer(int32_t ligne) {
  // The table records the missing row's code (-1) itself.
  if (table_ == nullptr || ligne < 0 || ligne == MaxInt || !table_->ArticleExiste(ligne)) return nullptr;
  // The handle number is the row plus one, row 0 giving 1; MaxInt is refused above because adding
  // one would overflow.
  return table_->ClasseArticle().Creer(table_, TArticle::kHandleLigne, ligne + 1);
}

TArticle* TFabriqueArticles::Article(int32_t ligne) {
  if (ligne < 0 || ligne == MaxInt) return Fabriquer(ligne);
  const auto i = static_cast<size_t>(ligne);
  if (i < handles_.size() && handles_[i] != nullptr) {
    TArticle* h = handles_[i];
    if (h->EstValide() && h->Table() == table_ && h->Ligne() == ligne) return h;
    handles_[i] = nullptr;
    // A stale handle is set aside, not deleted, so an address a caller still has stays allocated
    // until the next collection.
    reserve_.push_back(h);
  }
  TArticle* h = Fabriquer(ligne);
  if (h == nullptr) return nullptr;
  if (i >= handles_.size()) handles_.resize(i + 1, nullptr);
  handles_[i] = h;
  return h;
}

bool TFabriqueArticles::Tient(int32_t ligne) const {
  if (ligne < 0 || static_cast<size_t>(ligne) >= handles_.size()) return false;
  const TArticle* h = handles_[static_cast<size_t>(ligne)];
  return h != nullptr && h->EstValide() && h->Table() == table_ && h->Ligne() == ligne;
}

void TFabriqueArticles::Liberer(int32_t ligne) {
  if (ligne < 0) return;
  const auto i = static_cast<size_t>(ligne);
  if (i >= handles_.size() || handles_[i] == nullptr) return;
  TArticle* h = handles_[i];
  handles_[i] = nullptr;
  h->Detacher();
  reserve_.push_back(h);
}

void TFabriqueArticles::LibererTout() {
  for (TArticle* h : handles_) delete h;
  handles_.clear();
  for (TArticle* h : reserve_) delete h;
  reserve_.clear();
}

void TFabriqueArticles::Collecter(TypeOptionsCollecte, TErreur*&) { LibererTout(); }

int32_t TFabriqueArticles::NombreHandles() const {
  int32_t n = 0;
  for (TArticle* h : handles_) n += h != nullptr ? 1 : 0;
  return n;
}
