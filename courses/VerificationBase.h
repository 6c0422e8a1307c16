#pragma once
// The verification of a base: walks the courses, their fractions and links, and the resources for
// inconsistencies, each an anomaly numbered 0 to 33, recorded in a global set, on the course or the
// resource concerned, and counted. Three modes: repair (each anomaly repaired as it is found), check
// everything, and a quick check that stops at the first anomaly. It runs here while this client holds
// the exclusive use of the base; otherwise the server runs it on request. A repair report can then be
// appended to the log file (courses/Journal.h).
//
// Request 0x80260000, parameter 0, payload 2 bytes: mode, then 1 when a course set is asked back; the
// reply is that set (int32 count, then the courses' ids). Request 0x80260400: the report, no payload.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_VERIFIER_BASE = 0x80260000;
inline constexpr uint32_t CM_RAPPORT_REPARATION = 0x80260400;

inline constexpr uint8_t kModeReparer = 0;
inline constexpr uint8_t kModeVerifierTout = 1;
inline constexpr uint8_t kModeVerifierRapide = 2;

// The anomalies.
enum : uint8_t {
  kAnomalieParente = 0,
  kAnomaliePlace = 1,
  kAnomaliePlacePere = 2,
  kAnomalieDuree = 3,
  kAnomalieEtat = 4,
  kAnomalieEtatPere = 5,
  kAnomalieCompactage = 6,
  kAnomalieCompactabilite = 7,
  kAnomalieSemainesPlacees = 9,
  kAnomalieDomaine = 10,
  kAnomalieMobilite = 11,
  kAnomalieFractionnement = 12,
  kAnomalieNombreSemaines = 13,
  kAnomalieProtection = 15,
  kAnomalieSansRessource = 16,
  kAnomalieSuperposition = 18,
  kAnomalieDomaineRelation = 19,
  kAnomalieDomaineRelationFils = 20,
  kAnomalieRelationRessource = 22,
  kAnomalieRelationParente = 23,
  kAnomalieDoublonRelation = 24,
  kAnomalieNumeroPartition = 25,
  kAnomalieNomVide = 26,
  kAnomaliePrenom = 27,
  kAnomalieRelationCours = 28,
  kAnomalieClasseSansPartition = 31,
  kAnomalieGenre = 32,
  kAnomalieLienParties = 33,
};
inline constexpr int kNombreAnomalies = 34;
// The name of an anomaly in the report; empty for those without one (27, 31, 33).
const char* NomAnomalie(uint8_t n);

// Targets of `SignalerAnomalie`.
inline constexpr uint8_t kCibleCours = 0;
inline constexpr uint8_t kCibleRessource = 1;
inline constexpr uint8_t kCibleAutre = 2;

// A course's default duration: one hour of slots.
uint32_t DureeParDefautGeometrie();

// What the verification needs of the floors above; each optional.
struct VerificationHooks {
  // The wait window around a verification that asks for one (the text's key).
  TCrochet<void(const char* cle)> MontrerPatience{"Verification.MontrerPatience", "screens/courses/BrancherCours", SansEffet};
  TCrochet<void()> CacherPatience{"Verification.CacherPatience", "screens/courses/BrancherCours", SansEffet};
  // The selection of courses (saved before a repair, made again after).
  TCrochet<void(EnsembleCardinaux&)> LireSelection{"Verification.LireSelection", "screens/courses/ListeCours", SansEffet};
  TCrochet<void(const EnsembleCardinaux&)> FixerSelection{"Verification.FixerSelection", "screens/courses/ListeCours",
                                                          SansEffet};
  // The default course duration; one hour of the grid by default.
  TCrochet<uint32_t()> DureeParDefaut{"Verification.DureeParDefaut", "screens/courses/BrancherCours", Repli(&DureeParDefautGeometrie)};
  // Whether the grouping of the current course is not the one its parts give, adjusted when asked;
  // unset, every grouping is taken as right.
  TCrochet<bool(bool ajuster)> AjusterRegroupementDuCours{"Verification.AjusterRegroupementDuCours",
                                                        "courses/GroupementsCours", false};
  // The weeks among those given in which the resource is not free for the current (placed) course;
  // unset, none.
  TCrochet<TypeDomaineHebdomadaire(uint32_t ressource, const TypeDomaineHebdomadaire& semaines)> SemainesEnConflit{
      "Verification.SemainesEnConflit", "courses/SemainesLibresCours", TypeDomaineHebdomadaire{}};
  // Unplaces the current course to state 0 over its domain; unset, its state and place are
  // written here.
  TCrochet<void()> DeplacerCoursCourant{"Verification.DeplacerCoursCourant", "screens/courses/BrancherCours", SansEffet};
  // Deletes the current course on every week, a whole course with its fractions, a fraction's whole
  // course recomputed from the fractions left (the course deletion command); unset, the course and
  // its fractions are deleted here with their links, fraction records and unavailabilities.
  TCrochet<void()> SupprimerCoursCourant{"Verification.SupprimerCoursCourant", "screens/courses/BrancherCours", SansEffet};
  // The version texts of the base and of the program for the report; empty by default.
  TCrochet<std::string()> VersionBase{"Verification.VersionBase", "screens/courses/BrancherCours", std::string()};
  TCrochet<std::string()> VersionProgramme{"Verification.VersionProgramme", "screens/courses/BrancherCours", std::string()};
};
extern VerificationHooks Verification;

// The findings of the last verification.
struct EtatVerification {
  uint64_t Anomalies = 0;  // bit n: anomaly n (40 bits)
  uint16_t AnomaliesCours = 0;
  uint16_t AnomaliesRessources = 0;
  uint16_t AnomaliesAutres = 0;
  bool Reparer = false;
  bool Tout = true;
  bool EnCours = false;
  bool Complete = false;
};
extern EtatVerification DerniereVerification;
// The anomalies recorded on a resource by the last verification (bit n: anomaly n).
uint64_t AnomaliesRessource(uint32_t ressource);

uint8_t VerifierBase(uint8_t mode, uint8_t patience, EnsembleCardinaux* cours);
uint8_t VerifierCoursCourant(uint8_t reparer);
uint8_t VerifierCours(uint32_t cours, uint8_t reparer);
uint8_t SignalerAnomalie(uint8_t n, uint8_t cible, uint8_t marquer);

// The report of the last verification: a heading, a line of "-" as long, then the names of the
// anomalies found, each after a tab, on one line; lines end with "\r\n".
std::string TexteRapportReparation();
void EcrireRapportReparation();

// Tells the resource floor while a verification runs (only the first blank resource of a kind then
// counts as the kind's blank one).
void InitialiserModuleVerificationBase();
void FinaliserModuleVerificationBase();
