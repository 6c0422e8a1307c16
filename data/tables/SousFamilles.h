#pragma once
// The sub-families of the families: a family's headings, in which the family memberships place the
// elements. In the apprenticeship-centre variant the sub-families "T1", "T2", "T3", "A1" and "A2"
// of the family "CFA" are created with the defaults and protected.
//
// Stored sub-family (table file ".SFM", entity 0x0C), 20 bytes: 0 int32 id of its family, 4 name
// (length byte and 13 characters), 18..19 zero. Example: "T1" of the family of id 15:
//   0F 00 00 00 | 02 54 31 00 00 00 00 00 00 00 00 00 00 00 | 00 00
// A sub-family whose family is missing is not loaded.

#include <cstdint>
#include <string>

#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kEmplacementSousFamilles = 9;
inline constexpr int32_t kTailleSousFamilleStockee = 20;
inline constexpr const char* kExtensionSousFamilles = ".SFM";

inline constexpr uint32_t CM_CREER_SOUS_FAMILLES_PAR_DEFAUT = 0x800C0000;
inline constexpr uint32_t CM_CREER_SOUS_FAMILLE = 0x800C0100;
inline constexpr uint32_t CM_MODIFIER_NOM_SOUS_FAMILLE = 0x800C0201;
inline constexpr uint32_t CM_SUPPRIMER_SOUS_FAMILLE = 0x800C0300;
inline constexpr uint32_t CM_SUPPRIMER_TABLEAU_SOUS_FAMILLES = 0x800C0302;

inline constexpr int32_t kIndexSousFamilleFamilleNom = 1;  // unique
inline constexpr int32_t kIndexSousFamilleNumero = 2;

struct TypeSousFamille {
  int32_t Numero;
  uint32_t Famille;
  uint8_t Nom[14];
};

extern TypeSousFamille* TableSousFamilles;
extern uint8_t TamponSousFamilleStockee[kTailleSousFamilleStockee];

void CreerTableSousFamilles();
void LibererTableSousFamilles();
void SauverPositionSousFamilles();
bool RestaurerPositionSousFamilles();
void InscrireTableSousFamilles();
int32_t NumeroTableSousFamilles();
bool SousFamilleStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool SousFamilleMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);

bool PositionnerSousFamille(int32_t ident);
bool ChercherSousFamille(const std::string& nom, uint32_t famille);
bool FamilleAAuMoinsSousFamilles(int32_t n, uint32_t famille);
// The sub-families of the families table's current family, in index 1 order.
using RoutineSousFamille = bool (*)(void* donnees);
bool ParcourirSousFamillesDeFamille(RoutineSousFamille routine, void* donnees, bool garderPosition);
int32_t NombreSousFamillesDeFamille();
int32_t NombreSousFamillesDe(uint32_t famille);
int32_t NombreSousFamillesDuGenre(uint8_t genre);
int32_t MaxSousFamillesDuGenre(uint8_t genre);
int32_t RangSousFamilleDansFamille();
bool EstSousFamilleProtegee();
bool SousFamilleUtilisee();
bool SousFamilleUtiliseeDe(uint32_t sousFamille);
std::string NomSousFamilleCourante();

bool CreerSousFamillesParDefaut();
bool CreerSousFamille(const std::string& nom, uint32_t famille);
bool ModifierNomSousFamille(const std::string& nom);
bool SupprimerSousFamille();
bool SupprimerSousFamilleDe(uint32_t sousFamille);
bool SupprimerSousFamillesSelection(EnsembleCardinaux& selection);
// Asks before deleting the selected sub-families, those in use left out (all in use: says so and
// answers false); on Yes deletes the others in one command and answers true.
bool ConfirmerSuppressionSousFamilles(const EnsembleCardinaux& selection);

void InitialiserModuleSousFamilles();
void FinaliserModuleSousFamilles();
