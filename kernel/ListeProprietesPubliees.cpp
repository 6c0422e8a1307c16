#include "kernel/ListeProprietesPubliees.h"

namespace {

TProprietePubliee* NouvelElement(const TClasse* classeElement) {
  TObject* o = classeElement != nullptr && classeElement->CreerVierge != nullptr ? classeElement->CreerVierge()
                                                                                 : nullptr;
  auto* p = dynamic_cast<TProprietePubliee*>(o);
  if (p == nullptr) {
    delete o;
    p = new TProprietePubliee();
  }
  return p;
}

}  // namespace

TListeProprietesPubliees::TListeProprietesPubliees(const TClasse* classeDecrite, const TClasse* classeElement)
    : TArrayOfTObject(32, true, false), classeDecrite_(classeDecrite) {
  if (classeElement != nullptr) classeElement_ = classeElement;
  Construire();
}

void TListeProprietesPubliees::Construire() {
  if (classeDecrite_ == nullptr) return;
  int32_t position = 0;
  for (const TDeclarationPropriete* info : ProprietesPubliees(*classeDecrite_)) {
    while (position < info->Index) {
      TProprietePubliee* vide = NouvelElement(classeElement_);
      vide->Create(classeDecrite_, "", "", tkUnknown, &TObject::ClasseStatique(), false);
      Ajouter(vide);
      ++position;
    }
    TProprietePubliee* p = NouvelElement(classeElement_);
    p->CreerDepuisInfo(classeDecrite_, *info);
    Ajouter(p);
    ++position;
  }
}

TProprietePubliee* TListeProprietesPubliees::Propriete(int32_t position) const {
  if (position < 0 || position >= NombreElements()) return nullptr;
  return static_cast<TProprietePubliee*>(ElementAuRang(position));
}

void TListeProprietesPubliees::LibererProprietes() {
  const int32_t n = NombreElements();
  for (int32_t r = 0; r < n; ++r) delete ElementAuRang(r);
  SetNombreTotalElements(0);
}
