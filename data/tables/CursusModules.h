#pragma once
// The curricula and modules tables. A curriculum is a training programme that classes, parts and
// groups follow (their `Cursus` field); a module is a reusable block of teaching that curricula
// include (RelationsCursusModules). Both bring subject contributions (ApportsMatieres). The two tables
// share their record, stored layout and routines, each with its own slot, family and position stack.
//
// Stored curriculum or module (database stream, orders, table files ".CUR" and ".MDL"), 52 bytes:
//   offset 0   31 bytes  label: length byte and 30 characters
//   offset 31  21 bytes  code: length byte and 20 characters
// Example: "Commerce", code "C1" is
//   08 'C' 'o' 'm' 'm' 'e' 'r' 'c' 'e' 00×22 | 02 'C' '1' 00×18
// Curricula of bases older than 4.0.99 were stored as 31 bytes (the label) and are read with an
// empty code.
//
// In memory: id, label, code and the extraction flag (1 on creation and on reading; the extraction
// commands of the courses change it without a command). Indexes: 1 = (label, code) unique; 2 = id;
// 3 = (code, label) unique; 4 = (extraction, descending; label). Texts compare without case.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"
#include "data/base/Emplacements.h"

inline constexpr uint32_t CM_CREER_CURSUS_PAR_DEFAUT = 0x80100000;
inline constexpr uint32_t CM_CREER_CURSUS = 0x80100100;
inline constexpr uint32_t CM_MODIFIER_LIBELLE_CURSUS = 0x80100201;
inline constexpr uint32_t CM_MODIFIER_CODE_CURSUS = 0x80100202;
inline constexpr uint32_t CM_SUPPRIMER_CURSUS = 0x80100300;
inline constexpr uint32_t CM_CREER_MODULE_PAR_DEFAUT = 0x80340000;
inline constexpr uint32_t CM_CREER_MODULE = 0x80340100;
inline constexpr uint32_t CM_CREER_MODULEAVECCODE = 0x80340101;
inline constexpr uint32_t CM_MODIFIER_LIBELLE_MODULE = 0x80340201;
inline constexpr uint32_t CM_MODIFIER_CODE_MODULE = 0x80340202;
inline constexpr uint32_t CM_SUPPRIMER_MODULE = 0x80340300;

inline constexpr const char* kExtensionCursus = ".CUR";
inline constexpr const char* kExtensionModules = ".MDL";
inline constexpr int32_t kLongueurLibelleCursus = 30;
inline constexpr int32_t kLongueurCodeCursus = 20;
inline constexpr int32_t kTailleCursusStockee = 52;
inline constexpr int32_t kIndexCursusLibelleCode = 1;
inline constexpr int32_t kIndexCursusIdent = 2;
inline constexpr int32_t kIndexCursusCodeLibelle = 3;
inline constexpr int32_t kIndexCursusExtraction = 4;

// Element kinds of the family memberships that curricula and modules have.
inline constexpr int32_t kGenreElementFamilleCursus = 5;
inline constexpr int32_t kGenreElementFamilleModule = 6;

struct TypeCursus {
  int32_t Ident = 0;
  uint8_t Libelle[kLongueurLibelleCursus + 1] = {};
  uint8_t Code[kLongueurCodeCursus + 1] = {};
  uint8_t DansExtraction = 1;
};

// The two tables (record buffers; nil when there is none) and their stored-record buffers.
extern TypeCursus* TableCursus;
extern TypeCursus* TableModules;
extern uint8_t TamponCursusStockee[kTailleCursusStockee];
extern uint8_t TamponModuleStockee[kTailleCursusStockee];

// What the units around tell, installed by them; empty, the answer beside each is taken. The rights
// "DroitCreerCursus", "DroitModifierCursus", "DroitSupprimerCursus" (false: no right held); the
// user parameters that show the codes of curricula and of modules before their labels (false); the
// deletion of the family memberships of an element (its record number and element kind).
struct ServicesCursusType {
  TCrochet<bool()> DroitCreerCursus{"ServicesCursus.DroitCreerCursus", "shell/BrancherUtilisateurs", false};
  TCrochet<bool()> DroitModifierCursus{"ServicesCursus.DroitModifierCursus", "shell/BrancherUtilisateurs", false};
  TCrochet<bool()> DroitSupprimerCursus{"ServicesCursus.DroitSupprimerCursus", "shell/BrancherUtilisateurs", false};
  TCrochet<bool()> AfficherCodesCursus{"ServicesCursus.AfficherCodesCursus", "data/base/ParametresUtilisateur", false};
  TCrochet<bool()> AfficherCodesModules{"ServicesCursus.AfficherCodesModules", "data/base/ParametresUtilisateur", false};
  TCrochet<void(uint32_t element, int32_t genreElement)> SupprimerRelationsFamilleDeLElement{"ServicesCursus.SupprimerRelationsFamilleDeLElement", "data/tables/RelationsFamilles", SansEffet};
};
extern ServicesCursusType ServicesCursus;
bool DroitCreerCursusAccorde();
bool DroitModifierCursusAccorde();
bool DroitSupprimerCursusAccorde();

// Table life, registration and positioning (ids below the registered stored size, 52 or 31 for the
// curricula of old bases, are record numbers; the others are sought on the id index; the current
// record is kept when the answer is false).
void CreerTableCursus();
void LibererTableCursus();
void InscrireTableCursus();
int32_t NumeroTableCursus();
void SauverPositionCursus();
bool RestaurerPositionCursus();
bool PositionnerCursus(int32_t ident);
void CreerTableModules();
void LibererTableModules();
void InscrireTableModules();
int32_t NumeroTableModules();
void SauverPositionModules();
bool RestaurerPositionModules();
bool PositionnerModule(int32_t ident);

// Converters (the same for both tables; the curricula of old bases have their own).
bool CursusStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool CursusAncienVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool CursusMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);

// Curricula setters. Labels are cut to 30 characters, codes to 20; a label-and-code pair already
// present is refused.
bool CreerCursusParDefaut();
bool CreerCursus(const std::string& libelle, const std::string& code);
bool ModifierLibelleCursus(const std::string& libelle);
bool ModifierCodeCursus(const std::string& code);
// Refused when a class follows the curriculum. Deletes its contributions, its module links and its
// family memberships first.
bool SupprimerCursus();
void SupprimerCursusNumero(uint32_t numero);
void SupprimerCursusSelection(const EnsembleCardinaux& numeros);

// Modules setters.
bool CreerModulesParDefaut();
bool CreerModule(const std::string& libelle);
bool CreerModuleAvecCode(const std::string& libelle, const std::string& code);
bool ModifierLibelleModule(const std::string& libelle);
bool ModifierCodeModule(const std::string& code);
// Refused when a curriculum includes the module. Deletes its contributions and family memberships.
bool SupprimerModule();
void SupprimerModuleNumero(uint32_t numero);
void SupprimerModulesSelection(const EnsembleCardinaux& numeros);

// Readers. The label of a record number: empty when absent; "code - label" when the user asks for
// codes and the code is not empty. Cursors are kept.
std::string LibelleCursus(uint32_t numero);
std::string LibelleModule(uint32_t numero);
std::string LibelleCursusCourant();
std::string CodeCursusCourant();
std::string LibelleModuleCourant();
std::string CodeModuleCourant();
bool CursusUtilise(uint32_t numero);   // a class follows it
bool ModuleUtilise(uint32_t numero);   // a curriculum includes it
bool RessourceACursus(uint32_t ressource);
// Positions on the first record of the extraction whose label is not below the text, else on the
// last record; false when the table is empty.
bool ChercherCursusParLibelle(const std::string& texte);
bool ChercherModuleParLibelle(const std::string& texte);
// Every record in label order; the routine may delete the current one; stops at the first true.
bool ParcourirCursus(const std::function<bool(void*)>& routine, void* donnees);
bool ParcourirModules(const std::function<bool(void*)>& routine, void* donnees);
// Hours (hundredths) brought by the curriculum and every module it includes, or by the module.
int32_t HeuresApportsDuCursus(uint32_t cursus);
int32_t HeuresApportsDuModule(uint32_t module);

void InitialiserModuleCursusModules();
void FinaliserModuleCursusModules();
