#include "foundation/ObjetInterfacable.h"

#include <algorithm>

bool TClasse::HeriteDe(const TClasse& autre) const {
  for (const TClasse* c = this; c != nullptr; c = c->Parent)
    if (c == &autre) return true;
  return false;
}

const TClasse& TObject::ClasseStatique() {
  static const TClasse classe{"TObject", nullptr, FabriqueVierge<TObject>()};
  return classe;
}

int32_t TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  void* interface = ObtenirInterface(iid);
  if (obj != nullptr) *obj = interface;
  return interface != nullptr ? S_OK : E_NOINTERFACE;
}

void* TObjetInterfacable::ObtenirInterface(const TGUID&) { return nullptr; }

TListeObjetsInterfacable::~TListeObjetsInterfacable() { Clear(); }

TObject* TListeObjetsInterfacable::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return objets_[static_cast<size_t>(index)];
}

void TListeObjetsInterfacable::SetItem(int index, TObject* objet) {
  if (index < 0 || index >= Count()) return;
  TObject*& place = objets_[static_cast<size_t>(index)];
  if (place == objet) return;
  TObject* ancien = place;
  place = objet;
  if (possede_) delete ancien;
}

int TListeObjetsInterfacable::Add(TObject* objet) {
  objets_.push_back(objet);
  return Count() - 1;
}

void TListeObjetsInterfacable::Insert(int index, TObject* objet) {
  index = std::clamp(index, 0, Count());
  objets_.insert(objets_.begin() + index, objet);
}

void TListeObjetsInterfacable::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  TObject* objet = objets_[static_cast<size_t>(index)];
  objets_.erase(objets_.begin() + index);
  if (possede_) delete objet;
}

int TListeObjetsInterfacable::Remove(TObject* objet) {
  int index = IndexOf(objet);
  if (index >= 0) Delete(index);
  return index;
}

TObject* TListeObjetsInterfacable::Extract(TObject* objet) {
  int index = IndexOf(objet);
  if (index < 0) return nullptr;
  objets_.erase(objets_.begin() + index);
  return objet;
}

int TListeObjetsInterfacable::IndexOf(const TObject* objet) const {
  auto it = std::find(objets_.begin(), objets_.end(), objet);
  return it == objets_.end() ? -1 : static_cast<int>(it - objets_.begin());
}

void TListeObjetsInterfacable::Clear() {
  // Taken out first: a destructor that looks at the list sees it empty.
  std::vector<TObject*> objets;
  objets.swap(objets_);
  if (possede_)
    for (TObject* o : objets) delete o;
}
