#pragma once
// The common body of the services over collectables and over verifiables: only objects
// answering `I` are registered, the service's options spread to each of them, and a pass runs
// every registered object with the service's options.

#include "foundation/Collectable.h"
#include "foundation/ServiceVelcor.h"

#include <string>
#include <utility>
#include <vector>

template <class I>
class TServiceParties : public TServiceInterfaces {
 public:
  uint8_t Options() const { return options_; }
  // Only objects answering the interface are taken.
  bool Ajouter(TObject* objet) override {
    return Supports<I>(objet) != nullptr && TServiceInterfaces::Ajouter(objet);
  }
  bool Retirer(TObject* objet) override {
    return Supports<I>(objet) != nullptr && TServiceInterfaces::Retirer(objet);
  }
  // The service's options and those of every registered object.
  void AjouterOptions(uint8_t options) {
    options_ = static_cast<uint8_t>(options_ | options);
    for (int i = 0; i < Nombre(); ++i)
      if (I* element = Supports<I>(Element(i))) element->AjouterOptions(options);
  }
  void RetirerOptions(uint8_t options) {
    options_ = static_cast<uint8_t>(options_ & ~options);
    for (int i = 0; i < Nombre(); ++i)
      if (I* element = Supports<I>(Element(i))) element->RetirerOptions(options);
  }

 protected:
  TServiceParties(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau, uint8_t options)
      : TServiceInterfaces(std::move(nom), proprietaire, niveau), options_(options) {}

  void SetOptionsService(uint8_t options) { options_ = options; }

  // When the options asked meet the service's, every registered object, in registration
  // order, runs `passe` with all the service's options; the trees they answer gather under
  // `erreur` (made with `operation` when nil). An object may leave the service during the pass
  // (an object freed with another one): the pass walks the objects registered at its start and
  // skips those that left.
  void PasserElements(uint8_t options, TErreur*& erreur, void (I::*passe)(uint8_t, TErreur*&),
                      const char* operation) {
    if ((options & options_) == 0) return;
    std::vector<TObject*> elements;
    elements.reserve(static_cast<size_t>(Nombre()));
    for (int i = 0; i < Nombre(); ++i) elements.push_back(Element(i));
    for (TObject* objet : elements) {
      bool present = false;
      for (int i = 0; i < Nombre() && !present; ++i) present = Element(i) == objet;
      if (!present) continue;
      I* element = Supports<I>(objet);
      if (element == nullptr) continue;
      TErreur* sienne = nullptr;
      (element->*passe)(options_, sienne);
      RassemblerErreur(erreur, sienne, operation);
    }
  }

 private:
  uint8_t options_;
};
