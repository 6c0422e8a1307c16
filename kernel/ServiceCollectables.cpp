#include "kernel/ServiceCollectables.h"

#include "foundation/Arbre.h"

TServiceCollectables::TServiceCollectables(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau)
    : TServiceInterfaces(std::move(nom), proprietaire, niveau) {}

bool TServiceCollectables::Ajouter(TObject* objet) {
  if (Supports<ICollectable>(objet) == nullptr) return false;
  return TServiceInterfaces::Ajouter(objet);
}

bool TServiceCollectables::Retirer(TObject* objet) {
  if (Supports<ICollectable>(objet) == nullptr) return false;
  return TServiceInterfaces::Retirer(objet);
}

void TServiceCollectables::Collecter(TypeOptionsCollecte options, TErreur*& erreur) {
  if ((options & options_) == 0) return;
  // A collectable may leave the service while it collects (an empty table handing itself to
  // the collector does not, but its factory may be freed with it): walk a snapshot and skip
  // those that left.
  std::vector<TObject*> elements;
  for (int i = 0; i < Nombre(); ++i) elements.push_back(Element(i));
  for (TObject* objet : elements) {
    bool present = false;
    for (int i = 0; i < Nombre() && !present; ++i) present = Element(i) == objet;
    if (!present) continue;
    ICollectable* collectable = Supports<ICollectable>(objet);
    if (collectable == nullptr) continue;
    TErreur* sienne = nullptr;
    collectable->Collecter(options_, sienne);
    if (sienne == nullptr) continue;
    if (erreur == nullptr) erreur = new TErreur("TServiceCollectables.Collecter");
    erreur->AjouterFils(sienne);
  }
}

void TServiceCollectables::AjouterOptions(TypeOptionsCollecte options) {
  options_ = static_cast<TypeOptionsCollecte>(options_ | options);
  for (int i = 0; i < Nombre(); ++i)
    if (ICollectable* c = Supports<ICollectable>(Element(i))) c->AjouterOptions(options);
}

void TServiceCollectables::RetirerOptions(TypeOptionsCollecte options) {
  options_ = static_cast<TypeOptionsCollecte>(options_ & ~options);
  for (int i = 0; i < Nombre(); ++i)
    if (ICollectable* c = Supports<ICollectable>(Element(i))) c->RetirerOptions(options);
}

TObject* TServiceCollectables::Traiter() {
  TErreur* erreur = nullptr;
  Collecter(options_, erreur);
  return erreur;
}

TServiceCollectablesApplication& TServiceCollectablesApplication::Detenteur() {
  static TServiceCollectablesApplication detenteur;
  return detenteur;
}

TServiceInterfaces* TServiceCollectablesApplication::CreerService() {
  return new TServiceCollectables("TServiceCollectablesApplication", this, 2);
}
