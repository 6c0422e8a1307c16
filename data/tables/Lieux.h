#pragma once
// The places: towns and places of birth, named by students (place of birth, town) and by teachers
// (town); each may name its country.
//
// Stored place (".LIE"), 36 bytes, no id:
//   offset 0   31 bytes label: length byte, up to 30 characters
//   offset 31  1 byte   0
//   offset 32  4 bytes  the country's id (int32; 0 for none)
// Index 1: the country (record number, duplicates); 2: the id (duplicates); 3: the label, unique
// without regard to case.
//
// Commands (entity 0x29): create (payload the 31-byte label; reply the new id), label (31 bytes),
// country (4 bytes: the country's id, 0 for none) and delete, on the current place (parameter its id).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

inline constexpr uint32_t CM_CREER_LIEUX_PAR_DEFAUT = 0x80290000;
inline constexpr uint32_t CM_CREER_LIEU = 0x80290001;
inline constexpr uint32_t CM_MODIFIER_LIBELLE_LIEU = 0x80290200;
inline constexpr uint32_t CM_MODIFIER_PAYS_LIEU = 0x80290201;
inline constexpr uint32_t CM_SUPPRIMER_LIEU = 0x80290300;
inline constexpr int32_t kTailleLieuStocke = 36;

struct TypeLieu {
  int32_t Ident = 0;
  uint32_t Pays = 0;  // record number of the country, 0 for none
  uint8_t Libelle[31] = {};
};
extern TypeLieu* TableLieux;

// What the students and teachers tell of their places, installed by their units: whether one was
// born in, or lives in, a place; every student born in a place given none
// ("CM_MODIFIER_LIEUNAISSANCE_ELEVE").
extern TCrochet<bool(uint32_t lieu)> LieuDesElevesOuEnseignants;
extern TCrochet<void(uint32_t lieu)> RetirerLieuNaissanceDesEleves;

void CreerTableLieux();
void LibererTableLieux();
void SauverPositionLieux();
bool RestaurerPositionLieux();
bool PositionnerLieu(int32_t ident);
bool LieuStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool LieuMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTableLieux();
int32_t NumeroTableLieux();

bool CreerLieuxParDefaut();
bool CreerLieu(const std::string& libelle);
bool ModifierLibelleLieu(const std::string& libelle);
// 0 for none; false when the given country does not exist.
bool ModifierPaysLieu(uint32_t pays);
bool SupprimerLieuCourant();
bool LieuUtilise();
bool ChercherLieuParLibelle(const std::string& libelle);
bool LieuExiste(uint32_t numero, int32_t& ident);
// Every place of a country (the next one fetched before each call) until the routine answers true.
bool ParcourirLieuxDuPays(uint32_t pays, const std::function<bool(uint32_t lieu)>& routine);
std::string LibelleLieuCourant();
std::string LibelleLieu(uint32_t numero);
