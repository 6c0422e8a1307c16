#pragma once
// Freeing and copying the tables of a base. The tables registered for a base belong to the
// base: they are freed with it (SupprimerTables, from its destructor), and a table made for a
// base is handed over to it (ConfierTable) rather than left to its registration alone.

#include <cstdint>
#include <memory>

#include "foundation/CustomTraiterInstance.h"

class TBase;
class TNoeudReferentiel;
class TTable;

// Unregisters the table visited and frees it when it was registered.
class TSupprimerTable : public TCustomTraiterInstance {
  VELCOR_CLASSE(TSupprimerTable, TCustomTraiterInstance)
 public:
  int32_t Traiter(TObject* objet) override;
};

// Unregisters and frees every table of the base found from the root.
void SupprimerTables(TNoeudReferentiel& racine, const TBase* base);

// Frees the target's tables, then gives it a copy of each table of the source, in the tree's
// order: the tables a table refers to are copied before it, so that its copied references
// re-point at the target's copies.
void CopierTables(TNoeudReferentiel& racine, const TBase* source, TBase* cible);

// Hands a table made for its base over to that base: a table the registry holds is kept (and
// answered) and freed with the base; one it refused (its class already has a table of that
// base on the path) is freed here and the answer is nullptr.
TTable* ConfierTable(std::unique_ptr<TTable> table);
