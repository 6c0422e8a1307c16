/*
 * Visitors for the registry's walks: each filters the object it receives by dynamic_cast and
 * passes over other types with 0.
 */
#include "kernel/TablesReferentiel.h"

#include "kernel/NoeudReferentiel.h"
#include "kernel/Table.h"

int32_t TTrouverTables::Traiter(TObject* objet) {
  if (auto* table = dynamic_cast<TCustomTable*>(objet)) tables_.push_back(table);
  return 0;
}

int32_t TCreerArticlesParDefaut::Traiter(TObject* objet) {
  if (auto* table = dynamic_cast<TTable*>(objet)) table->PreparerClasseArticle();
  return 0;
}

int32_t TVerifierPresenceBase::Traiter(TObject* objet) {
  auto* noeud = dynamic_cast<TNoeudReferentiel*>(objet);
  if (noeud == nullptr) return 0;
  // Inverted, a node lacking the base gives false != true, hence 1.
  return noeud->ContientBase(base_) != inverse_ ? 1 : 0;
}
