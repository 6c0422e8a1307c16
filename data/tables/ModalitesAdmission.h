#pragma once
// The admission modalities, named by students.
//
// Stored modality (".MAD"), 61 bytes, no id: the name, a length byte and up to 60 characters.
// Index 1: the id (duplicates); 2: the name, unique without regard to case.
// Commands (entity 0x2E): create (payload the 61-byte name; reply the new id), rename (61 bytes) and
// delete, on the current modality (parameter its id).
//
// Also the disciplines: a code and label table created with the other tables, never filled and never
// registered (so empty in every base), which the export to the sibling product walks.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

inline constexpr uint32_t CM_CREER_MODALITE_PAR_DEFAUT = 0x802E0000;
inline constexpr uint32_t CM_CREER_MODALITE = 0x802E0100;
inline constexpr uint32_t CM_MODIFIER_NOM_MODALITE = 0x802E0201;
inline constexpr uint32_t CM_SUPPRIMER_MODALITE = 0x802E0300;
inline constexpr int32_t kTailleModaliteStockee = 61;

struct TypeModalite {
  int32_t Ident = 0;
  uint8_t Nom[61] = {};
};
extern TypeModalite* TableModalites;

// What the students tell of their modalities, installed by their unit.
extern TCrochet<bool(uint32_t modalite)> ModaliteDesEleves;
extern TCrochet<void(uint32_t modalite)> RetirerModaliteDesEleves;

void CreerTableModalites();
void LibererTableModalites();
void SauverPositionModalites();
bool RestaurerPositionModalites();
bool PositionnerModalite(int32_t ident);
bool ModaliteStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool ModaliteMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTableModalites();
int32_t NumeroTableModalites();

bool CreerModalitesParDefaut();
bool CreerModalite(const std::string& nom);
bool RenommerModalite(const std::string& nom);
bool SupprimerModaliteCourante();
bool ModaliteUtilisee();
bool ChercherModaliteParNom(const std::string& nom);
bool ModaliteExiste(uint32_t numero, int32_t& ident);
std::string NomModaliteCourante();
std::string NomModalite(uint32_t numero);

struct TypeDiscipline {
  int32_t Ident = 0;
  uint8_t Code[20] = {};
  uint8_t Libelle[20] = {};
};
extern TypeDiscipline* TableDisciplines;
void CreerTableDisciplines();
void DetruireTableDisciplines();
