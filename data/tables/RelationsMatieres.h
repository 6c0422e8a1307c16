#pragma once
// The subject relations table: a symmetric relation between two subjects, asked by the automatic
// placement and the grid (MatieresLiees). A relation between two different subjects is held as two
// records, (A, B) and (B, A); a subject related to itself is one record (A, A).
//
// Stored relation (database stream, orders, table file ".RLM"), 8 bytes, no id:
//   offset 0  4 bytes  id of the first subject
//   offset 4  4 bytes  id of the second subject
// Example: subjects of ids 228 and 456 are E4 00 00 00 C8 01 00 00. A record whose subjects do not
// both resolve is not loaded. Bases older than 4.0.99 stored the subjects' record numbers; a pair
// of which one is not a subject is read as (0, 0).
//
// In memory: id, first and second subject (record numbers of the subjects table). Index 1:
// (first, second), unique; index 2: (second, first), unique; index 3: the id.

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"
#include "data/base/Emplacements.h"

inline constexpr uint32_t CM_CREER_RELATIONS_MATIERES_PAR_DEFAUT = 0x800F0000;
inline constexpr uint32_t CM_CREER_RELATION_MATIERES = 0x800F0100;
inline constexpr uint32_t CM_SUPPRIMER_RELATION_MATIERES = 0x800F0300;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONS_DE_LA_MATIERE = 0x800F0302;

inline constexpr int32_t kTailleRelationMatieresStockee = 8;
inline constexpr const char* kExtensionRelationsMatieres = ".RLM";
inline constexpr int32_t kEmplacementRelationsMatieres = 12;
inline constexpr int32_t kIndexPremiereSeconde = 1;
inline constexpr int32_t kIndexSecondePremiere = 2;
inline constexpr int32_t kIndexIdentRelationMatieres = 3;

struct TypeRelationMatieres {
  int32_t Ident = 0;
  uint32_t Premiere = 0;
  uint32_t Seconde = 0;
};

extern TypeRelationMatieres* TableRelationsMatieres;
extern uint8_t TamponRelationMatieresStockee[kTailleRelationMatieresStockee];

// What the subjects table tells, installed by its unit: a subject's maximum hours per day (0 when
// not installed).
extern TCrochet<int32_t(uint32_t matiere)> MaximumHeuresParJourMatiere;

void CreerTableRelationsMatieres();
void LibererTableRelationsMatieres();
void SauverPositionRelationsMatieres();
bool RestaurerPositionRelationsMatieres();
// Ids 1 to 7 are record numbers; 8 and above are sought on the id index.
bool PositionnerRelationMatieres(int32_t ident);
bool RelationMatieresStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationMatieresAncienneVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationMatieresMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTableRelationsMatieres();
int32_t NumeroTableRelationsMatieres();

// Setters. The defaults are only sent.
bool CreerRelationsMatieresParDefaut();
// (A, B), and (B, A) when they differ; true when every insertion was done.
bool CreerRelationMatieres(uint32_t premiere, uint32_t seconde);
bool SupprimerRelationMatieres();
void SupprimerRelationMatieresNumero(uint32_t numero);
void SupprimerRelationsMatieres(const EnsembleCardinaux& numeros);
// Every relation in which the subject is first or second.
bool SupprimerRelationsDeLaMatiere(uint32_t matiere);

// Readers.
// (A, B) is held; a subject is related to itself only while its maximum hours per day is 0.
bool MatieresLiees(uint32_t premiere, uint32_t seconde);
// The relations of the current subject (first or second), collected first; the routine is called
// with the relation table on each still present, until it answers true.
bool ParcourirRelationsDeLaMatiere(const std::function<bool(void* donnees)>& routine, void* donnees);

void InitialiserModuleRelationsMatieres();
void FinaliserModuleRelationsMatieres();
