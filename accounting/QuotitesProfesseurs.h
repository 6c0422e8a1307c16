#pragma once
// The teachers' weekly contributions: at most one row per teacher, holding for each week of the
// school year the hours (hundredths) the teacher owes that week. Rows are made on demand from the
// teacher's status and annual service. Changes go through numbered commands (entity 0x22) and need
// the right to modify teachers; the resource setters' cascades (a teacher created, deleted, given a
// status or a service) reach the rows without asking it again.
//
// Stored row (".APP"), no id, little-endian, 212 bytes:
//   0  int32 the teacher's id (of the resource record, not its record number)
//   4 + 4 x (w - 1)  int32 contribution of week w, w = 1..52
// Older bases store 216 bytes (below 2.0.108) or 420 bytes (below 4.0.99); their first 212 bytes are
// read as above and the rest is ignored. A row whose teacher is not in the base is dropped on reading
// (two such rows would collide on the teacher index, and writing one back would give no teacher id).
//
// Commands: create (parameter 0, payload the teacher's id; reply the new row's id), the weekly
// contribution of a set of weeks (parameter the teacher's id; int32 value, 7-byte week set, 1 unused
// byte), the contributions from an annual service (parameter the teacher's id; int32 service),
// delete (parameter the row's id), the default rows of every teacher (parameter 0, no payload).

#include <cstdint>

#include "foundation/Domaine.h"
#include "accounting/TableauxValeurs.h"

inline constexpr uint32_t CM_CREER_QUOTITES_PROFESSEURS_PAR_DEFAUT = 0x80220000;
inline constexpr uint32_t CM_CREER_QUOTITES_PROFESSEUR = 0x80220100;
inline constexpr uint32_t CM_MODIFIER_QUOTITE_HEBDOMADAIRE_PROFESSEUR = 0x80220201;
inline constexpr uint32_t CM_AFFECTER_QUOTITES_DU_PROFESSEUR = 0x80220202;
inline constexpr uint32_t CM_SUPPRIMER_QUOTITES_PROFESSEUR = 0x80220300;

inline constexpr int32_t kEmplacementQuotites = 35;
inline constexpr int32_t kTailleQuotitesStockees = 212;
inline constexpr int32_t kTailleQuotitesStockeesMaximum = 420;
inline constexpr int32_t kTailleModificationQuotiteHebdomadaire = 12;
// The weeks an annual service is spread over.
inline constexpr uint32_t kSemainesRepartitionService = 41;

inline constexpr int32_t kIndexQuotitesProfesseur = 1;  // unique
inline constexpr int32_t kIndexQuotitesIdent = 2;

struct TypeQuotitesProfesseur {
  int32_t Ident;
  uint32_t Professeur;                        // record number of the teacher
  TFixedArrayOfValeurHebdomadaire* Quotites;  // owned by this unit, one per row
};

extern TypeQuotitesProfesseur* TableQuotites;

// Table life and registration (installed over the pass-through unit while this unit runs).
void CreerTableQuotites();
void LibererTableQuotites();
void InscrireTableQuotites();
int32_t NumeroTableQuotites();
void SauverPositionQuotites();
bool RestaurerPositionQuotites();
bool QuotitesStockeesVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool QuotitesMemoireVersStockees(void* table, void* stocke, int32_t ident, uint8_t mode);
// Rows dropped on reading because their teacher is not in the base, since the unit started.
int32_t NombreQuotitesOrphelinesIgnorees();

void SauverPointeurQuotite();
void RestaurerPointeurQuotite();

bool PositionnerQuotite(int32_t ident);
bool AllerAuxQuotitesProfesseur(uint32_t professeur);
bool AllerAuxQuotitesEnseignantCourant();
// The contribution of a week of the current row (0 without one).
int32_t QuotiteSemaineCourante(int32_t semaine);

// The row buffer filled with the default contributions of a teacher (0 for none): the teacher's
// annual service over the weeks of its status, or the default status's contribution over its weeks,
// divided by the number of those weeks when contributions are annual.
void PreparerQuotitesParDefaut(uint32_t professeur);

// Setters. The teacher ones work on the resource table's current teacher.
bool CreerQuotitesProfesseur(uint32_t professeur);
bool ModifierQuotiteHebdomadaireProfesseur(int32_t valeur, const TypeDomaineHebdomadaire& semaines);
bool AffecterQuotitesDuProfesseur(int32_t service);
// Deletes the current row; answers false in every case.
bool SupprimerQuotitesCourantes();
void SupprimerQuotitesProfesseur(uint32_t professeur);
// The server's default rows of every teacher; nothing locally.
bool EnvoyerQuotitesParDefaut();

// Starts the unit: its table in place of the pass-through one, and the resource setters' cascades.
void InitialiserModuleQuotitesProfesseurs();
void FinaliserModuleQuotitesProfesseurs();
