/*
 * Runs one collection over the registered collectables at each call of Traiter and hands back the
 * errors gathered. The static holder makes the service through CreerService, naming itself as its
 * owner.
 */
#include "kernel/ServiceCollectables.h"

#include "foundation/Arbre.h"

TServiceCollectables::TServiceCollectables(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau)
    : TServiceParties(std::move(nom), proprietaire, niveau, EnsembleOptions({OC_Globale})) {}

TObject* TServiceCollectables::Traiter() {
  TErreur* erreur = nullptr;
  Collecter(Options(), erreur);
  return erreur;
}

TServiceCollectablesApplication& TServiceCollectablesApplication::Detenteur() {
  static TServiceCollectablesApplication detenteur;
  return detenteur;
}

TServiceInterfaces* TServiceCollectablesApplication::CreerService() {
  return new TServiceCollectables("TServiceCollectablesApplication", this, 2);
}
