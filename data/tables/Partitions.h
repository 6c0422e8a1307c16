#pragma once
// The partitions of the classes: a class (resource kind 2) is divided by partitions, each holding
// division parts of the resource table: TD groups in the named partitions, options in the one
// unnamed partition every class has. A part refers to its partition by the partition's number
// (`NumeroPartition` of the resource), unique over the base.
//
// Stored partition (table file ".PRT"), by base version; a short text [n] is a length byte and n bytes:
//   from 4.0.8 (current), 44 bytes: 0 name[30]  31 unused  32 number  36 class id  40 colour
//   3.0.0 up to 4.0.7,    28 bytes: 0 name[15]  16 number  20 class id  24 colour
//   below 3.0.0,          24 bytes: 0 name[15]  16 class id  20 colour (each partition read takes
//                                   the highest number plus one)
// Example (current): "TD" of class id 560, number 3, yellow:
//   02 54 44 00 .. 00 (32 bytes) | 03 00 00 00 | 30 02 00 00 | FF FF 00 00
// A partition whose class is absent is not loaded; the writer always writes the current form.

#include <cstdint>
#include <string>

#include "data/tables/Ressources.h"

inline constexpr int32_t kEmplacementPartitionsClasses = 19;
inline constexpr int32_t kTaillePartitionStockee = 44;
inline constexpr const char* kExtensionPartitions = ".PRT";
inline constexpr int32_t kIndexPartitionClasseNom = 1;  // class (unsigned), name; unique
inline constexpr int32_t kIndexPartitionIdent = 2;
inline constexpr int32_t kIndexPartitionNumero = 3;

// Colours (0x00BBGGRR).
inline constexpr int32_t kCouleurPartitionOptions = 0x00FFFF;
inline constexpr int32_t kCouleurPartition1 = 0x808000;
inline constexpr int32_t kCouleurPartition2 = 0x800080;

struct TypePartition {
  int32_t Numero;
  int32_t Ident;
  uint8_t Nom[kLongueurNom + 1];
  uint32_t Classe;
  int32_t Couleur;
};

extern TypePartition* TablePartitions;
extern uint8_t TamponPartitionStockee[kTaillePartitionStockee];
// The highest partition number given so far (a value of the base globals).
extern int32_t PlusGrandNumeroPartition;

void CreerTablePartitions();
void LibererTablePartitions();
void InscrireTablePartitions();
int32_t NumeroTablePartitions();
void SauverPositionPartitions();
bool RestaurerPositionPartitions();

bool PartitionStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool PartitionMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
bool AllerAPartitionParId(int32_t ident);

// Finders (left on the record found, else on the previous one).
bool AllerAPartition(int32_t numero);
bool AllerAPartitionDeLaPartie(uint32_t ressource);
bool ChercherPartitionDeClasse(uint32_t classe, const std::string& nom);
bool ChercherPartitionOptions(uint32_t classe);
uint32_t PartitionDeClasse(uint32_t classe, const std::string& nom);  // cursor kept
uint32_t PartitionOptionsDeClasse(uint32_t classe);
int32_t NumeroDePartition(uint32_t numero);
std::string LireNomPartition(int32_t numero);
std::string NomPartitionCourante();
bool PartitionAvecPartieUtilisee();
bool PartitionDeNumeroAvecPartieUtilisee(uint32_t numero);

// Walkers (collected first; both cursors restored).
bool ParcourirPartiesDeLaPartition(RoutineRessource routine, void* donnees);
bool ParcourirPartitionsNommeesDeLaClasse(uint32_t classe, RoutineRessource routine, void* donnees);
int32_t NombrePartiesDeLaPartition(uint32_t numero);
// For the current resource when it is a class: its partitions of kind 3 (named) or 4 (unnamed).
bool ParcourirPartitionsDeLaClasse(TypeGenreRessource genre, RoutineRessource routine, void* donnees);

// Setters (sent to the server while no client holds the exclusive use; changed here otherwise).
bool CreerPartitionsParDefaut();
// A partition of a class (record number); refused unless the class exists, is a class and is not
// the blank one, and for a name the class already has. Left on the new partition.
bool CreerPartition(const std::string& nom, uint32_t classe);
// The current partition and its parts copied into a class under a free name.
bool DupliquerPartition(uint32_t classe);
// The name of the n-th renaming attempt of a partition copy (n from 2): the number after the name,
// over its last characters when both would pass 30.
std::string NomCopiePartition(const std::string& nom, int32_t numero);
bool ModifierNomPartition(const std::string& nom);
// Deletes the parts of the current partition, then the partition; answers false.
bool SupprimerPartition();
void SupprimerPartitionDeNumero(uint32_t numero);
void SupprimerPartitions(const EnsembleCardinaux& numeros);
// Colours of a class's partitions: named partitions holding parts alternate between two colours in
// name order, the options partition is yellow.
void RecolorerPartitionsDeLaClasse(uint32_t classe);

void InitialiserModulePartitions();
void FinaliserModulePartitions();
