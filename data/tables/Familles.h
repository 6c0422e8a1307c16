#pragma once
// The families: user-defined headings of one element kind (subjects, teachers, classes, students,
// rooms, curricula, modules), each holding sub-families (SousFamilles) in which the family
// memberships (RelationsFamilles) place the elements. In the apprenticeship-centre variant of the
// hour accounting, the subject family "CFA" carries the hour categories: it is created with the
// defaults and can never be deleted.
//
// Stored family (table file ".FMR", entity 0x0B), 15 bytes: 0 element kind, 1 name (length byte
// and 13 characters). Example: the subject family "CFA": 00 | 03 43 46 41 00 00 00 00 00 00 00 00 00 00.
// Older bases store other kind numbers, converted when read (see FamilleStockeeVersMemoire).

#include <cstdint>
#include <string>

#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kEmplacementFamilles = 8;
inline constexpr int32_t kTailleFamilleStockee = 15;
inline constexpr const char* kExtensionFamilles = ".FMR";
inline constexpr int32_t kLongueurNomFamille = 13;

inline constexpr uint32_t CM_CREER_FAMILLES_PAR_DEFAUT = 0x800B0000;
inline constexpr uint32_t CM_CREER_FAMILLE = 0x800B0100;
inline constexpr uint32_t CM_MODIFIER_FAMILLE = 0x800B0200;
inline constexpr uint32_t CM_MODIFIER_NOM_FAMILLE = 0x800B0201;
inline constexpr uint32_t CM_SUPPRIMER_FAMILLE = 0x800B0300;
inline constexpr uint32_t CM_SUPPRIMER_TABLEAU_FAMILLES = 0x800B0302;

// Element kinds of the families.
using TypeGenreElementFamille = uint8_t;
inline constexpr TypeGenreElementFamille kFamilleMatieres = 0;
inline constexpr TypeGenreElementFamille kFamilleEnseignants = 1;
inline constexpr TypeGenreElementFamille kFamilleClasses = 2;
inline constexpr TypeGenreElementFamille kFamilleEleves = 3;
inline constexpr TypeGenreElementFamille kFamilleSalles = 4;
inline constexpr TypeGenreElementFamille kFamilleCursus = 5;
inline constexpr TypeGenreElementFamille kFamilleModules = 6;
inline constexpr int32_t kNombreGenresFamille = 7;

inline constexpr int32_t kIndexFamilleGenreNom = 1;  // unique
inline constexpr int32_t kIndexFamilleNumero = 2;

struct TypeFamille {
  int32_t Numero;
  uint8_t Genre;
  uint8_t Nom[kLongueurNomFamille + 1];
};

extern TypeFamille* TableFamilles;
extern uint8_t TamponFamilleStockee[kTailleFamilleStockee];
// The rank of the family each list of an element kind shows (from 1).
extern int32_t RangsFamillesAffichees[kNombreGenresFamille];

// The kind map of bases below 4.0.99 (on the low seven bits).
uint8_t GenreFamilleAncien(uint8_t genre);

void CreerTableFamilles();
void LibererTableFamilles();
void SauverPositionFamilles();
bool RestaurerPositionFamilles();
void InscrireTableFamilles();
int32_t NumeroTableFamilles();
bool FamilleStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool FamilleMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
void ReinitialiserRangsFamilles();

bool PositionnerFamille(int32_t ident);
bool ChercherFamille(TypeGenreElementFamille genre, const std::string& nom);
void PositionnerSurGenreFamille(TypeGenreElementFamille genre);
bool FamilleDeRang(int32_t n, TypeGenreElementFamille genre);
bool AllerAFamilleDeRang(int32_t n, TypeGenreElementFamille genre);
int32_t RangFamille();
using RoutineFamille = bool (*)(void* donnees);
bool ParcourirFamilles(RoutineFamille routine, void* donnees, bool garderPosition);
bool ParcourirFamillesDuGenre(TypeGenreElementFamille genre, RoutineFamille routine, void* donnees);
int32_t NombreFamillesDuGenre(TypeGenreElementFamille genre);
bool EstFamilleCFA();
bool FamilleUtilisee();
bool FamilleUtiliseeDe(uint32_t famille);
std::string NomFamilleCourante();
std::string NomFamilleDeRang(int32_t n, TypeGenreElementFamille genre);

// Setters (current family unless said).
bool CreerFamillesParDefaut();
bool CreerFamille(TypeGenreElementFamille genre, const std::string& nom);
bool ModifierFamille(const TypeFamille& famille);
bool ModifierNomFamille(const std::string& nom);
bool SupprimerFamille();
bool SupprimerFamilleDe(uint32_t famille);
bool SupprimerFamillesSelection(EnsembleCardinaux& selection);
// Asks before deleting the families of the selection not in use; answers whether it was confirmed.
bool SupprimerFamillesAvecConfirmation(const EnsembleCardinaux& selection);

void InitialiserModuleFamilles();
void FinaliserModuleFamilles();
