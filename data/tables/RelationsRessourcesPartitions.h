#pragma once
// The resource-partition links of bases older than 3.0.0 (a part now holds its partition itself).
// The table is registered so that its block of the base stream and its file are read in its
// place; nothing of the client changes its records.
//
// Stored link (".RLP"), 8 bytes, no id:
//   offset 0  4 bytes  id of the partition (the key the partitions' positioning seeks)
//   offset 4  4 bytes  id of the part or option
// A link whose partition or resource does not resolve is not loaded. Links are written back in the
// same form, so that a base that holds some saves them unchanged.
//
// In memory: id, partition, resource (record numbers). Index 1: (partition, resource), unique;
// index 2: (resource, partition); index 3: the id.

#include <cstdint>

inline constexpr const char* kExtensionRelationsRessourcesPartitions = ".RLP";
inline constexpr int32_t kEmplacementRelationsRessourcesPartitions = 23;
inline constexpr int32_t kTailleRelationRessourcePartitionStockee = 8;

struct TypeRelationRessourcePartition {
  int32_t Ident = 0;
  uint32_t Partition = 0;
  uint32_t Ressource = 0;
};

extern TypeRelationRessourcePartition* TableRelationsRessourcesPartitions;

void CreerTableRelationsRessourcesPartitions();
void LibererTableRelationsRessourcesPartitions();
void SauverPositionRelationsRessourcesPartitions();
bool RestaurerPositionRelationsRessourcesPartitions();
bool PositionnerRelationRessourcePartition(int32_t ident);
bool RelationRessourcePartitionStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationRessourcePartitionMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTableRelationsRessourcesPartitions();

void InitialiserModuleRelationsRessourcesPartitions();
void FinaliserModuleRelationsRessourcesPartitions();
