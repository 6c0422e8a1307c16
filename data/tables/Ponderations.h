#pragma once
// The weightings table: the coefficients a course's hours may be counted with (a course has a
// weighting and a second weighting). A value is stored times 36000: 36000 counts one hour for one
// hour taught (the one-hour weighting, the default one, which cannot be deleted), 18000 a half,
// 54000 one and a half.
//
// Stored weighting (database stream, orders, table file ".PON"), 4 bytes, no id:
//   offset 0  4 bytes  the value, little-endian unsigned
// Example: 54000 is F0 D2 00 00. Bases older than 3.0.21 held another scale, decided by the
// table's first stored record: when it reads 1296000 every value is divided by 36, when it reads
// 1000 every value is multiplied by 36, otherwise the values stay.
//
// In memory: the id and the value. Index 1: the value, unique; index 2: the id.

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_PONDERATIONS_PAR_DEFAUT = 0x80070000;
inline constexpr uint32_t CM_CREER_PONDERATION = 0x80070100;
inline constexpr uint32_t CM_MODIFIER_VALEUR_PONDERATION = 0x80070201;
inline constexpr uint32_t CM_SUPPRIMER_PONDERATION = 0x80070300;

inline constexpr uint32_t kPonderationUneHeure = 36000;
inline constexpr int32_t kTaillePonderationStockee = 4;
inline constexpr const char* kExtensionPonderations = ".PON";
inline constexpr int32_t kEmplacementPonderations = 1;
inline constexpr int32_t kIndexValeurPonderation = 1;
inline constexpr int32_t kIndexIdentPonderation = 2;

struct TypePonderation {
  int32_t Ident = 0;
  uint32_t Valeur = 0;
};

extern TypePonderation* TablePonderations;
extern uint8_t TamponPonderationStockee[kTaillePonderationStockee];

// What the courses table tells of its weightings, installed by its unit: whether a course has the
// weighting of a record number as its weighting or its second weighting, and the repointing of
// every course from one weighting to another through the course setters
// "ModifierPonderationCoursCourant" and "ModifierSecondePonderationCoursCourant".
extern TCrochet<bool(uint32_t numero)> PonderationUtiliseeParCours;
extern TCrochet<void(uint32_t ancienne, uint32_t nouvelle)> RepointerPonderationCours;
extern TCrochet<void(uint32_t ancienne, uint32_t nouvelle)> RepointerSecondePonderationCours;

void CreerTablePonderations();
void LibererTablePonderations();
void SauverPositionPonderations();
bool RestaurerPositionPonderations();
// Ids 1 to 3 are record numbers; 4 and above are sought on the id index.
bool PositionnerPonderation(int32_t ident);
bool PonderationStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
// The converter of bases older than 3.0.21 (the scale of the first record read decides).
bool PonderationAncienneVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool PonderationMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTablePonderations();
int32_t NumeroTablePonderations();

// Setters.
bool CreerPonderationsParDefaut();
bool CreerPonderation(uint32_t valeur);
bool ModifierValeurPonderation(uint32_t valeur);
bool SupprimerPonderation();
void SupprimerPonderationNumero(uint32_t numero);
void SupprimerPonderations(const EnsembleCardinaux& numeros);

// Readers.
bool PonderationUneHeure();
bool ChercherPonderationUneHeure();
uint32_t PonderationParDefaut();
bool PonderationUtilisee(uint32_t numero);
uint32_t ValeurPonderation(uint32_t numero);  // 0 when absent

void InitialiserModulePonderations();
void FinaliserModulePonderations();
