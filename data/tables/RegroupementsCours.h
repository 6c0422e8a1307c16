#pragma once
// The course groupings table: named groups a course may belong to (at most one). New groupings
// are usually named with the next number (PlusGrandNumeroDeRegroupement + 1).
//
// Stored grouping (database stream, orders, table file ".RGC"), 9 bytes, no id:
//   offset 0  1 byte   length of the name, 0 to 8
//   offset 1  8 bytes  the characters
// Example: "12" is 02 31 32 00 00 00 00 00 00.
//
// In memory: the id and the name. Index 1: the name, unique, without regard to case; index 2: the id.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_REGROUPEMENTS_COURS_PAR_DEFAUT = 0x80180000;
inline constexpr uint32_t CM_CREER_REGROUPEMENT_COURS = 0x80180100;
inline constexpr uint32_t CM_SUPPRIMER_REGROUPEMENT_COURS = 0x80180300;

inline constexpr int32_t kLongueurNomRegroupement = 8;
inline constexpr int32_t kTailleRegroupementStocke = 9;
inline constexpr const char* kExtensionRegroupementsCours = ".RGC";
inline constexpr int32_t kEmplacementRegroupementsCours = 25;
inline constexpr int32_t kIndexNomRegroupement = 1;
inline constexpr int32_t kIndexIdentRegroupement = 2;

struct TypeRegroupementCours {
  int32_t Ident = 0;
  uint8_t Nom[kLongueurNomRegroupement + 1] = {};
};

extern TypeRegroupementCours* TableRegroupementsCours;
extern uint8_t TamponRegroupementStocke[kTailleRegroupementStocke];

// What the courses table tells of its groupings, installed by its unit: whether a course names the
// grouping of a record number, and the removal of that grouping from every course through the
// course setter "ModifierRegroupementCoursCourant" with 0.
extern TCrochet<bool(uint32_t numero)> RegroupementUtiliseParCours;
extern TCrochet<void(uint32_t numero)> RetirerRegroupementDesCours;

void CreerTableRegroupementsCours();
void LibererTableRegroupementsCours();
void SauverPositionRegroupementsCours();
bool RestaurerPositionRegroupementsCours();
// Ids 1 to 8 are record numbers; 9 and above are sought on the id index.
bool PositionnerRegroupementCours(int32_t ident);
bool RegroupementStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RegroupementMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTableRegroupementsCours();
int32_t NumeroTableRegroupementsCours();

// Setters. The defaults are only sent (nothing is created here).
bool CreerRegroupementsCoursParDefaut();
bool CreerRegroupementCours(const std::string& nom);
bool SupprimerRegroupementCours();
void SupprimerRegroupementCoursNumero(uint32_t numero);
void SupprimerRegroupementsCours(const EnsembleCardinaux& numeros);

// Readers.
std::string NomRegroupementCourant();
bool ChercherRegroupementParNom(const std::string& nom);
bool RegroupementUtilise();
// Every grouping in record order, the next fetched before each call; stops at the first true.
bool ParcourirRegroupements(const std::function<bool(void* donnees)>& routine, void* donnees);
// The largest name read as a whole number (other names count 0); 0 for an empty table.
int32_t PlusGrandNumeroDeRegroupement();

void InitialiserModuleRegroupementsCours();
void FinaliserModuleRegroupementsCours();
