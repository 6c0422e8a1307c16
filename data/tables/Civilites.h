#pragma once
// The civilities table: the titles ("M", "Mlle", "Mme") given to teachers. The pattern every
// table unit follows: one record table created through the record-table engine, a stack of saved
// positions, a registration in the persistent-table registry with the stored layout, converters and
// positioning routine, one setter per change named by a command number (sent to the server, or
// applied here and notified), and a verifier.
//
// Stored civility (database stream, orders, table file ".CIV"), 6 bytes, no id:
//   offset 0  1 byte   length of the name, 0 to 5
//   offset 1  5 bytes  the characters; bytes past the length are 0 in records written here
// Example: "Mme" is 03 4D 6D 65 00 00. A record's id is its position times 6: the first civility
// of a file or block has the id 6, the next 12.
//
// In memory a record holds its id (0 for a record created here and not yet written) and its name.
// Index 1: the name, unique, without regard to case; index 2: the id, duplicates allowed (every
// record created here has the id 0 until the base is written).

#include <cstdint>
#include <functional>
#include <string>

#include "data/base/VerificateurNetXi.h"
#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kLongueurNomCivilite = 5;
inline constexpr int32_t kTailleCiviliteStockee = 6;
inline constexpr const char* kExtensionCivilites = ".CIV";
inline constexpr int32_t kIndexNomCivilite = 1;
inline constexpr int32_t kIndexIdentCivilite = 2;

struct TypeCivilite {
  int32_t Ident = 0;
  uint8_t Nom[kLongueurNomCivilite + 1] = {};  // short text: length byte, 5 characters
};

// The table (its record buffer; nil when there is none) and the stored-record buffer.
extern TypeCivilite* TableCivilites;
extern uint8_t TamponCiviliteStockee[kTailleCiviliteStockee];

// What the resource table tells of its teachers, installed by its unit: whether a teacher refers to
// the civility of a record number, and the repointing of every teacher from one civility to another
// through the resource setter "CM_MODIFIER_CIVILITE_RESSOURCE".
extern TCrochet<bool(uint32_t numero)> CiviliteUtiliseeParEnseignants;
extern TCrochet<void(uint32_t ancienne, uint32_t nouvelle)> RepointerEnseignantsCivilite;

void ViderTamponCivilite();
void CreerTableCivilites();
void LibererTableCivilites();
void SauverPositionCivilites();
bool RestaurerPositionCivilites();
// Ids 1 to 5 are taken as record numbers, 6 and above are sought on the id index; the current
// record is unchanged when the answer is false.
bool PositionnerCivilite(int32_t ident);
bool CiviliteStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool CiviliteMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
int32_t InitialiserTableCivilites();
void InscrireTableCivilites();
int32_t NumeroTableCivilites();

// Setters.
bool CreerCivilitesParDefaut();
bool CreerCivilite(const std::string& nom);
bool ModifierNomCivilite(const std::string& nom);
void SupprimerCivilite();
void SupprimerCiviliteNumero(uint32_t numero);
void SupprimerCivilites(const EnsembleCardinaux& numeros);

// Readers.
bool EstCiviliteParDefaut();
bool EstCiviliteUtilisee();
bool EstCiviliteUtiliseeNumero(uint32_t numero);
std::string NomCiviliteCourante();
std::string NomCivilite(uint32_t numero);
// The civility of that text (5 characters, compared without case as its index does) made current;
// otherwise the current civility stays.
bool ChercherCiviliteParNom(const std::string& nom);

class TVerificateurCivilites : public TVerificateurNetXi {
  VELCOR_CLASSE(TVerificateurCivilites, TVerificateurNetXi)
 public:
  TVerificateurCivilites() : TVerificateurNetXi(0) {}
  explicit TVerificateurCivilites(int32_t numeroTable) : TVerificateurNetXi(numeroTable) {}
  bool VerifierArticle(TErreur*& erreur) override;
};

void InitialiserModuleCivilites();
void FinaliserModuleCivilites();
