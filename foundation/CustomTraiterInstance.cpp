/*
 * Implements the visits that trace, count or delete objects; each answers 0, so none of them stops
 * a visit.
 */
#include "foundation/CustomTraiterInstance.h"

int32_t TCustomTraiterInstance::Traiter(TObject*) { return 0; }

int32_t TTracerInstance::Traiter(TObject* objet) {
  ITracable* tracable = Supports<ITracable>(objet);
  if (tracable == nullptr) return 0;
  if (court_) {
    // Testing the collected text means leading empty short texts add no separator.
    if (!texte_.empty()) texte_ += "\r\n";
    texte_ += tracable->TexteCourt();
  } else {
    texte_ += tracable->Tracer(detail_, traceur_);
  }
  return 0;
}

int32_t TCompterInstances::Traiter(TObject*) {
  ++nombre_;
  return 0;
}

int32_t TSupprimerInstances::Traiter(TObject* objet) {
  delete objet;
  return 0;
}
