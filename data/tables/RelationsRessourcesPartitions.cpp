#include "data/tables/RelationsRessourcesPartitions.h"

#include <memory>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/RenvoisTables.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeRelationRessourcePartition* TableRelationsRessourcesPartitions = nullptr;

namespace {

uint8_t tampon[kTailleRelationRessourcePartitionStockee] = {};
std::unique_ptr<TPile> pileRelationsRessourcesPartitions;

bool ExisteRelationsRessourcesPartitions() { return TableRelationsRessourcesPartitions != nullptr; }

// The key a partition is sought by (its id; a partition record does not start with it).
int32_t IdentPartition(uint32_t numero) {
  if (TablePartitions == nullptr) return 0;
  const uint32_t courant = XiNumeroCourant(TablePartitions);
  const int32_t ident = XiAllerA(TablePartitions, numero) ? TablePartitions->Ident : 0;
  XiAllerA(TablePartitions, courant);
  return ident;
}

}  // namespace

void CreerTableRelationsRessourcesPartitions() {
  LibererTableRelationsRessourcesPartitions();
  auto*& t = TableRelationsRessourcesPartitions;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeRelationRessourcePartition)), 3);
  XiDefinirIndex(t, 1, 2, true);
  XiDefinirSegment(t, 1, 1, &t->Partition, 4, ComparerCardinal);
  XiDefinirSegment(t, 1, 2, &t->Ressource, 4, ComparerCardinal);
  XiDefinirIndex(t, 2, 2, false);
  XiDefinirSegment(t, 2, 1, &t->Ressource, 4, ComparerCardinal);
  XiDefinirSegment(t, 2, 2, &t->Partition, 4, ComparerCardinal);
  XiDefinirIndex(t, 3, 1, false);
  XiDefinirSegment(t, 3, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableRelationsRessourcesPartitions() {
  if (!ExisteRelationsRessourcesPartitions()) return;
  XiDetruireTable(TableRelationsRessourcesPartitions);
  TableRelationsRessourcesPartitions = nullptr;
}

void SauverPositionRelationsRessourcesPartitions() {
  if (!ExisteRelationsRessourcesPartitions() || !pileRelationsRessourcesPartitions) return;
  pileRelationsRessourcesPartitions->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableRelationsRessourcesPartitions))));
}

bool RestaurerPositionRelationsRessourcesPartitions() {
  if (!ExisteRelationsRessourcesPartitions() || !pileRelationsRessourcesPartitions || !pileRelationsRessourcesPartitions->NonVide()) return false;
  return XiAllerA(TableRelationsRessourcesPartitions,
                  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelationsRessourcesPartitions->Depiler())));
}

bool PositionnerRelationRessourcePartition(int32_t ident) {
  if (!ExisteRelationsRessourcesPartitions() || ident <= 0) return false;
  auto* t = TableRelationsRessourcesPartitions;
  const uint32_t courant = XiNumeroCourant(t);
  bool trouve;
  if (ident < kTailleRelationRessourcePartitionStockee) {
    trouve = XiAllerA(t, static_cast<uint32_t>(ident));
  } else {
    t->Ident = ident;
    XiChercher(t, 3);
    trouve = StatutXi == XiTrouve;
  }
  if (!trouve) XiAllerA(t, courant);
  return trouve;
}

bool RelationRessourcePartitionStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint32_t partition = NumeroParIdent(kEmplacementPartitionsRessources, DecoderLE<int32_t>(o));
  const uint32_t ressource = NumeroParIdent(kEmplacementRessources, DecoderLE<int32_t>(o + 4));
  if (partition == 0 || ressource == 0) return false;
  *static_cast<TypeRelationRessourcePartition*>(table) = TypeRelationRessourcePartition{ident, partition, ressource};
  return true;
}

bool RelationRessourcePartitionMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationRessourcePartition*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  EncoderLE<int32_t>(IdentPartition(r->Partition), o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, r->Ressource), o + 4);
  r->Ident = ident;
  return true;
}

void InscrireTableRelationsRessourcesPartitions() {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementRelationsRessourcesPartitions, VersionBase, ancienne);
  NumerosTables[kEmplacementRelationsRessourcesPartitions] = EnregistrerTablePersistante(
      tampon, reinterpret_cast<void**>(&TableRelationsRessourcesPartitions), taille,
      kExtensionRelationsRessourcesPartitions, RelationRessourcePartitionStockeeVersMemoire,
      RelationRessourcePartitionMemoireVersStockee, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
      PositionnerRelationRessourcePartition, 0);
}

void InitialiserModuleRelationsRessourcesPartitions() { pileRelationsRessourcesPartitions = std::make_unique<TPile>(); }

void FinaliserModuleRelationsRessourcesPartitions() {
  LibererTableRelationsRessourcesPartitions();
  pileRelationsRessourcesPartitions.reset();
}
