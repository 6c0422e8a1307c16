#pragma once
// What the partitions view of a diploma and the automatic creation window share: the partitions
// context (three temporary record tables of rows, rebuilt at each refresh), the shown name of a
// partition, and the three deletion dialogues that delete only what no course uses.
//
// Rows, walked in their sorted order, which is name order:
//   partition row, 12 bytes: group key (0) | rank in the partitions' (class, name) order | record
//     number; sorted by (group key, rank), not unique, and by record number;
//   TD row, 12 bytes: group key (0) | rank in the resources' first order | outside-teaching flag;
//   option row, 8 bytes: group key (0) | rank in the resources' first order.
// A row finds its record again by positioning the source table at the stored rank. Example: a class
// "6A" with partitions "" (options) and "Langues" gives the partition rows (0, r, n) with the
// options partition first, its empty name sorting before every other.

#include <cstdint>
#include <string>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

struct LignePartitionContexte {
  int32_t Groupe;
  int32_t Rang;
  uint32_t Numero;
};
struct LigneTDContexte {
  int32_t Groupe;
  int32_t Rang;
  int32_t HorsEnseignement;
};
struct LigneOptionContexte {
  int32_t Groupe;
  int32_t Rang;
};

// The three tables (record buffers of the record-table engine; nil while not built).
struct TContexteParties {
  LignePartitionContexte* Partitions = nullptr;
  LigneTDContexte* TD = nullptr;
  LigneOptionContexte* Options = nullptr;
};

// The active context: the partitions view's while it is open, the creation window's while that one
// is; every construction does nothing while it is nil.
inline TContexteParties* ContexteParties = nullptr;

// Index 1 of the row tables: (group key, rank); index 2 of the partition rows: record number.
inline constexpr int32_t kIndexLignesRang = 1;
inline constexpr int32_t kIndexLignesPartitionNumero = 2;

// Fills the partition rows with the named partitions and the options partition of a class.
void ConstruireTablePartitions(uint32_t classe);
// Fills the TD rows with the parts of the first partition of the set (none for an empty set).
void ConstruireTableTD(const EnsembleCardinaux& partitions);
// Fills the option rows with the parts of the class's options partition.
void ConstruireTableOptions(uint32_t classe);
// Frees the three tables of the active context.
void LibererTablesParties();
// Frees the tables of a given context (the active one or not).
void LibererContexteParties(TContexteParties& contexte);

// Row counts of the active context (0 without a table).
int32_t NombreLignesPartitions();
int32_t NombreLignesTD();
int32_t NombreLignesOptions();
// Positions the source table on the record of a row (from 1); false outside the rows or when the
// record is gone. The partitions table for a partition row, the resource table for a part row.
bool AllerALignePartition(int32_t ligne);
bool AllerALigneTD(int32_t ligne);
bool AllerALigneOption(int32_t ligne);
// The partition record number of a row (0 outside), the row of a partition (0 when not a row).
uint32_t PartitionDeLigne(int32_t ligne);
int32_t LigneDePartition(uint32_t partition);

// The name of the current partition, the options partition's shown as "SupConstOption1"; for a
// partition record number, the same (empty when it does not exist), the table's position kept.
std::string TexteNomPartitionCourante();
std::string TexteNomPartition(uint32_t partition);

// The deletion dialogues over sets of partition or part record numbers: only what no course uses
// is deleted, after a Yes to the question (which says when some are kept); true when the user
// confirmed and the deletion ran.
bool SupprimerPartitionsSelection(const EnsembleCardinaux& partitions);
bool SupprimerTDSelection(const EnsembleCardinaux& parties);
bool SupprimerOptionsSelection(const EnsembleCardinaux& parties);

}  // namespace velcor::ecrans

namespace velcor::ecrans {

// The partition name entry's outcome, shared by the partitions view and the creation window.
enum class ResultatNomPartition : uint8_t { SansChangement, DiplomeAbsent, Refuse, Fait };
// Renames a partition (`partition` not 0) or creates one of that name for the class; an empty name
// changes nothing. A missing class shows "SupConstLe_diplôme_nexiste_plus5"; a refusal (the class
// has that name) beeps and shows "SupConstCe_nom_est_déjà_dans_la_liste.10". `faite` receives the
// partition renamed or created.
ResultatNomPartition EnregistrerNomPartition(uint32_t classe, uint32_t partition, const std::string& nom,
                                             uint32_t& faite);

}  // namespace velcor::ecrans
