#pragma once
// The countries: code, name and nationality, named by students and by places.
//
// Stored country (".PAY"), 66 bytes, no id:
//   offset 0   4 bytes  code: length byte, up to 3 characters
//   offset 4   31 bytes name: length byte, up to 30 characters
//   offset 35  31 bytes nationality: length byte, up to 30 characters
// Index 1: the id (duplicates); 2: the code (duplicates, without case); 3: the name and 4: the
// nationality, each unique without regard to case.
//
// Commands (entity 0x28): create (payload the 66-byte record; reply the new id), code (4 bytes),
// name (31), nationality (31) and delete, on the current country (parameter its id).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

inline constexpr uint32_t CM_CREER_PAYS_PAR_DEFAUT = 0x80280000;
inline constexpr uint32_t CM_CREER_PAYS = 0x80280100;
inline constexpr uint32_t CM_MODIFIER_CODE_PAYS = 0x80280201;
inline constexpr uint32_t CM_MODIFIER_NOM_PAYS = 0x80280202;
inline constexpr uint32_t CM_MODIFIER_NATIONALITE_PAYS = 0x80280203;
inline constexpr uint32_t CM_SUPPRIMER_PAYS = 0x80280300;
inline constexpr int32_t kTaillePaysStocke = 66;

struct TypePays {
  int32_t Ident = 0;
  uint8_t Code[4] = {};
  uint8_t Nom[31] = {};
  uint8_t Nationalite[31] = {};
};
extern TypePays* TablePays;

// What the students tell of their countries, installed by their unit: whether a student has a
// country; every student of a country given none ("CM_MODIFIER_PAYS_ELEVE").
extern TCrochet<bool(uint32_t pays)> PaysDesEleves;
extern TCrochet<void(uint32_t pays)> RetirerPaysDesEleves;

void CreerTablePays();
void LibererTablePays();
void SauverPositionPays();
bool RestaurerPositionPays();
bool PositionnerPays(int32_t ident);
bool PaysStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool PaysMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTablePays();
int32_t NumeroTablePays();

bool CreerPaysParDefaut();
bool CreerPays(const std::string& nom, const std::string& nationalite, const std::string& code);
bool ModifierCodePays(const std::string& code);
bool ModifierNomPays(const std::string& nom);
bool ModifierNationalitePays(const std::string& nationalite);
bool SupprimerPaysCourant();
bool PaysUtilise();
// The country of that name (30 characters, compared without case as its index does) made current;
// otherwise the current country stays.
bool ChercherPaysParNom(const std::string& nom);
// The id of an existing country.
bool PaysExiste(uint32_t numero, int32_t& ident);
std::string NomPaysCourant();
std::string NationalitePaysCourant();
std::string CodePaysCourant();
std::string NomPays(uint32_t numero);
std::string NationalitePays(uint32_t numero);
std::string CodePays(uint32_t numero);
