#include "kernel/ListeProprietesPubliees.h"

#include "foundation/RegistreClasses.h"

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

void TListeProprietesPubliees::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TArrayOfTObject::Serialize(formateur, serialiseur);
  formateur.WriteString(classeDecrite_ != nullptr ? classeDecrite_->Nom : "");
  formateur.WriteString(classeElement_ != nullptr ? classeElement_->Nom : "");
}

void TListeProprietesPubliees::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TArrayOfTObject::Deserialize(formateur, serialiseur);
  std::string nom;
  formateur.ReadString(nom);
  classeDecrite_ = TGestionnaireNomsDeClasse::TrouverClasse(nom);
  nom.clear();
  formateur.ReadString(nom);
  // Elements are made from this class: an unknown name keeps a class that can make them, and
  // a known class that is not a property's is a read error.
  if (const TClasse* classe = TGestionnaireNomsDeClasse::TrouverClasse(nom)) {
    if (!classe->HeriteDe(TProprietePubliee::ClasseStatique())) throw velcor::platform::EReadError();
    classeElement_ = classe;
  }
  // Every element read is a property of the element class, as Propriete takes them.
  const int32_t n = NombreElements();
  for (int32_t r = 0; r < n; ++r) {
    TObject* element = ElementAuRang(r);
    if (element != nullptr && (dynamic_cast<TProprietePubliee*>(element) == nullptr ||
                               !element->Classe().HeriteDe(*classeElement_)))
      throw velcor::platform::EReadError();
  }
}
