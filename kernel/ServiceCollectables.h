#pragma once
// The collectables service: a level-2 application service that runs, at each turn of the main
// loop, the collection of every registered collectable (the article factories of the kernel
// tables among them), so that every article handle given out during a turn is released at
// the start of the next. Only objects that are collectables can be registered.

#include "foundation/ServiceParties.h"

class TServiceCollectables : public TServiceParties<ICollectable> {
  VELCOR_CLASSE(TServiceCollectables, TServiceInterfaces)
 public:
  TServiceCollectables(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau);

  // Every registered collectable, in registration order, collects with the service's options
  // when the options asked meet them; their error trees gather under `erreur` (made with
  // "TServiceCollectables.Collecter" when nil).
  void Collecter(TypeOptionsCollecte options, TErreur*& erreur) {
    PasserElements(options, erreur, &ICollectable::Collecter, "TServiceCollectables.Collecter");
  }
  // One collection with the service's own options; its error tree is the result.
  TObject* Traiter() override;
};

// The holder of the application's single collectables service.
class TServiceCollectablesApplication : public TServiceInterfacesApp {
  VELCOR_CLASSE(TServiceCollectablesApplication, TServiceInterfacesApp)
 public:
  static TServiceCollectablesApplication& Detenteur();

  TServiceInterfaces* CreerService() override;
  TServiceInterfaces* Service() const override { return service_; }
  void SetService(TServiceInterfaces* service) override { service_ = service; }

 private:
  TServiceInterfaces* service_ = nullptr;
};
