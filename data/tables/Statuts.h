#pragma once
// The teacher statuses: what a full-time teacher of a kind owes in a year (annual contribution, its
// split into T1, flat T2 and T3, the T1 limits per week and per cycle, the weekly contribution and
// the weeks it applies to). Every teacher names one status by record number; one status is the
// default. Changes go through numbered commands (entity 0x25) and need the administrator of the
// server profile (anyone on a base opened without a server).
//
// Stored status (".STP"), no id, little-endian. Current layout, 72 bytes:
//   0  name: length byte, up to 30 characters     31  unused
//   32 int32 annual contribution  36 int32 annual T1  40 int32 flat T2  44 int32 annual T3
//   48 default byte  49..51 unused  52 int32 weekly contribution  56 int32 maximum T1 per week
//   60 int32 maximum T1 per cycle  64 application weeks (7-byte week set)  71 unused
// Older layout (bases below 3.1.6: 48 bytes; below 5.0.3: 68 bytes, the rest ignored): name at 0,
// annual contribution 32, annual T1 36, annual T3 40, default byte 44; flat T2 becomes 0, the weekly
// contribution 3500, the weeks 1..41 and the T1 limits the base-wide values of those old bases. A
// stored empty week set reads as weeks 1..41.
//
// Creation payload (44 bytes): 0 name (length byte, up to 30 characters), 31 unused, 32 int32 annual
// contribution, 36 int32 annual T1, 40 int32 annual T3. Example, "PEG" 1435.00 h, 840.00 h, 184.50 h:
//   03 50 45 47 00.. | 00 | 8C 30 02 00 | 20 48 01 00 | 12 48 00 00
// Week change of several statuses (parameter 0): 7 bytes of added weeks, 7 of removed weeks, then the
// selection's id list (int32 count, int32 ids).
//
// Amounts are hundredths of an hour. The T2 coefficient of a status is (contribution - T1 - T3 -
// flat T2) / T1 (0 for a T1 of 0 or less); the conventional T2 of an amount of T1 is that coefficient
// times the amount, rounded to the nearest integer, halves to even.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_STATUTS_PROFESSEUR_PAR_DEFAUT = 0x80250000;
inline constexpr uint32_t CM_CREER_STATUT_PROFESSEUR = 0x80250100;
inline constexpr uint32_t CM_MODIFIER_NOM_STATUT_PROFESSEUR = 0x80250201;
inline constexpr uint32_t CM_MODIFIER_QUOTITE_STATUT_PROFESSEUR = 0x80250202;
inline constexpr uint32_t CM_MODIFIER_T1_STATUT_PROFESSEUR = 0x80250203;
inline constexpr uint32_t CM_MODIFIER_T3_STATUT_PROFESSEUR = 0x80250204;
inline constexpr uint32_t CM_MODIFIER_DEFAUT_STATUT_PROFESSEUR = 0x80250205;
inline constexpr uint32_t CM_MODIFIER_MAXT1_SEMAINE_STATUT_PROFESSEUR = 0x80250206;
inline constexpr uint32_t CM_MODIFIER_MAXT1_CYCLE_STATUT_PROFESSEUR = 0x80250207;
inline constexpr uint32_t CM_MODIFIER_DOM_APPLI_STATUT_PROFESSEUR = 0x80250208;
inline constexpr uint32_t CM_MODIFIER_DOM_APPLI_TABLEAU_STATUT_PROF = 0x80250209;
inline constexpr uint32_t CM_MODIFIER_QUOTITE_HEBDO_STATUT_PROFESSEUR = 0x80250210;
inline constexpr uint32_t CM_MODIFIER_T2FORFAIT_STATUT_PROFESSEUR = 0x80250211;
inline constexpr uint32_t CM_SUPPRIMER_STATUT_PROFESSEUR = 0x80250300;

inline constexpr int32_t kTailleStatutStocke = 72;
inline constexpr int32_t kTailleStatutStockeAncien = 48;
inline constexpr int32_t kTailleStatutStockeIntermediaire = 68;
inline constexpr int32_t kTailleCreationStatut = 44;
inline constexpr int32_t kLongueurNomStatut = 30;
inline constexpr int32_t kApportHebdomadaireStatutParDefaut = 3500;
// The T2 coefficient x 10000 that a default or replacement status is chosen nearest to.
inline constexpr int32_t kCoefficientT2Reference = 4887;

inline constexpr int32_t kIndexStatutIdent = 1;
inline constexpr int32_t kIndexStatutNom = 2;  // unique, without regard to case
inline constexpr int32_t kIndexStatutDefaut = 3;

struct TypeStatutProfesseur {
  int32_t Ident;
  uint8_t Nom[kLongueurNomStatut + 1];
  int32_t Apport;
  int32_t T1;
  int32_t T2Forfait;
  int32_t T3;
  uint8_t Defaut;
  int32_t ApportHebdomadaire;
  int32_t MaxT1Semaine;  // 0 or less: no limit
  int32_t MaxT1Cycle;    // 0 or less: no limit
  TypeDomaineHebdomadaire DomaineApplication;
};
static_assert(sizeof(TypeStatutProfesseur) == 76);

// The table (its record buffer; nil when there is none).
extern TypeStatutProfesseur* TableStatuts;

// Weeks 1..41, the application weeks of a status unless set.
TypeDomaineHebdomadaire DomaineApplicationStatutParDefaut();

// Table life and registration.
void CreerTableStatuts();
void LibererTableStatuts();
void InscrireTableStatuts();
int32_t NumeroTableStatuts();
void SauverPositionStatuts();
bool RestaurerPositionStatuts();
bool StatutStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool StatutAncienVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool StatutMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);

// The current status on a stack of this unit's own (restored only when the stack is not empty and
// the table exists).
void SauverPointeurStatut();
void RestaurerPointeurStatut();
// Zeros, except the weekly contribution 3500 and the weeks 1..41.
void ViderBufferStatut();

// Lookups. PositionnerStatut keeps the previous current record when the id is absent.
bool PositionnerStatut(int32_t ident);
bool AllerAuStatutParDefaut();
// Every status in record-number order, each current, until the routine answers true (the answer);
// the caller's current record is restored.
bool ParcourirStatuts(const std::function<bool()>& routine);
// The status whose T2 coefficient x 10000 is strictly nearest to the target, the earliest among
// equals; a coefficient of 0 is never chosen. 0 for none.
uint32_t StatutLePlusProche(double cible);
uint32_t StatutLePlusProcheSauf(double cible, uint32_t exclu);
// One of the six statuses a new base holds, by exact name.
bool StatutPredefini(uint32_t numero);
bool StatutCourantPredefini();
// Predefined, or the status of at least one teacher.
bool StatutNonSupprimable(uint32_t numero);
bool StatutCourantNonSupprimable();
bool StatutUtilise(uint32_t numero);

// Derived values of the current status, or of a given one (0 when absent).
int32_t ResteStatut();
double CoefficientT2Statut();
double CoefficientT2StatutNumero(uint32_t numero);
int32_t T2ConventionnelStatut(int32_t n);
// The rounding of the conventional T2: to the nearest integer, halves to even.
int32_t ArrondiT2Conventionnel(double valeur);

// Names.
std::string NomStatutCourant();
std::string NomStatut(uint32_t numero);  // empty when absent

// Whether the connected user may change statuses: the administrator of the server profile, or anyone
// on a base opened without a server. Refused while the user base is not connected.
bool DroitModifierStatuts();

// Setters, on the current status (creation leaves the table on the new one). Each answers the
// server's result byte while no client holds the exclusive use, or whether the table took the change.
bool CreerStatut(const std::string& nom, int32_t apport, int32_t t1, int32_t t3);
bool ModifierNomStatut(const std::string& nom);
bool ModifierApportStatut(int32_t valeur);
bool ModifierT1Statut(int32_t valeur);
bool ModifierT3Statut(int32_t valeur);
bool ModifierDefautStatut(bool defaut);
bool ModifierMaxT1SemaineStatut(int32_t valeur);
bool ModifierMaxT1CycleStatut(int32_t valeur);
// An empty set is refused locally (false, nothing changed).
bool ModifierDomaineApplicationStatut(const TypeDomaineHebdomadaire& semaines);
// Each status of the selection (record numbers) gets (weeks + added) - removed; one that would be
// left without a week keeps its weeks.
bool ModifierDomainesApplicationStatuts(const TypeDomaineHebdomadaire& ajoutees,
                                        const TypeDomaineHebdomadaire& retirees, const EnsembleCardinaux& selection);
bool ModifierApportHebdomadaireStatut(int32_t valeur);
bool ModifierT2ForfaitStatut(int32_t valeur);
// A predefined status is never deleted. Locally, the teachers of the status move to the remaining
// status nearest the reference coefficient (their values and weekly contributions copied), which
// also becomes the default when the deleted status was.
bool SupprimerStatut();

bool ModifierDefautStatutNumero(uint32_t numero, bool defaut);
void DefinirStatutParDefaut(uint32_t numero);
void DefinirStatutParDefautLePlusProche(double cible);
bool SupprimerStatutNumero(uint32_t numero);
void SupprimerStatuts(const EnsembleCardinaux& selection);

// The six predefined statuses, then the default nearest the reference when none is.
void CreerStatutsParDefaut();

// Starts the unit: its hooks for the resources (default status, a status's values, the nearest
// status, a status's weeks and weekly contribution, a status's name).
void InitialiserModuleStatuts();
void FinaliserModuleStatuts();
