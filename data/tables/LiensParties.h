#pragma once
// Links between classes and division parts that share students, so may not be taught at the same
// time, each with a compulsory flag. A link between a and b is always held as two records, (a, b)
// and (b, a), carrying the same flag.
//
// Stored part link (table file ".LPP", every base version), 12 bytes:
//   0 int32 id of the first resource   4 int32 id of the second resource   8 compulsory byte
//   9..11 zero
// Example: resources of ids 1120 and 1680, compulsory: 60 04 00 00 | 90 06 00 00 | 01 | 00 00 00.
// A link whose resources are not both present is not loaded.

#include <cstdint>
#include <string>

#include "data/tables/Ressources.h"
#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kEmplacementLiensParties = 22;
inline constexpr int32_t kTailleLienPartiesStocke = 12;
inline constexpr const char* kExtensionLiensParties = ".LPP";
inline constexpr int32_t kIndexLienPremierSecond = 1;  // unique
inline constexpr int32_t kIndexLienSecondPremier = 2;
inline constexpr int32_t kIndexLienIdent = 3;

struct TypeLienParties {
  int32_t Ident;
  uint8_t Obligatoire;
  uint32_t Premiere;
  uint32_t Seconde;
};

extern TypeLienParties* TableLiensParties;
extern uint8_t TamponLienPartiesStocke[kTailleLienPartiesStocke];

void CreerTableLiensParties();
void LibererTableLiensParties();
void InscrireTableLiensParties();
int32_t NumeroTableLiensParties();
void SauverPositionLiensParties();
bool RestaurerPositionLiensParties();

bool LienPartiesStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool LienPartiesMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
bool AllerALienPartiesParId(int32_t ident);

// Finders. `classesEtParties`: false when either resource is not of kind 2, 3 or 4.
bool ChercherLienParties(uint32_t a, uint32_t b, bool classesEtParties);
bool PartiesLiees(uint32_t a, uint32_t b);
bool PartiesLieesObligatoire(uint32_t a, uint32_t b, uint8_t& obligatoire);
// Whether a group holds both a and b.
bool DansUnMemeGroupe(uint32_t a, uint32_t b);
// Why a and b cannot be linked: 0 they can; 4 absent or the same; 1 a kind that takes no links;
// 2 a class and its own part, or both in one group; 3 a course of a collides with b.
int32_t VerifierLienParties(uint32_t a, uint32_t b);
// Whether a's courses leave b free (the students' conflict check); unset, the check refuses: the
// two resources are taken as in conflict.
extern TCrochet<bool(uint32_t a, uint32_t b)> SansConflitDeCours;

// The resources linked to the current (or a given) resource, in index 1 order, the resource table
// on each; links to itself and to absent resources are left out, and, as asked, those attached to
// another class or to the same class.
bool ParcourirRessourcesLieesCourante(RoutineRessource routine, void* donnees, bool memeClasseSeulement,
                                      bool autreClasseSeulement);
bool ParcourirRessourcesLiees(uint32_t ressource, RoutineRessource routine, void* donnees, bool memeClasseSeulement,
                              bool autreClasseSeulement);
// Filters for walks of the links table (current link).
bool LienInterneALaClasse(uint32_t classe);
bool LienEntreClassesDifferentes();

// Setters (sent to the server while no client holds the exclusive use; changed here otherwise).
bool CreerLiensPartiesParDefaut();
// Links a and b (two records); refused for the same resource, a class and its own part, and any
// reason of VerifierLienParties. An option's link is never compulsory; an existing link asked as
// compulsory is made compulsory.
bool CreerLienParties(uint32_t a, uint32_t b, bool obligatoire);
bool CreerLiensPartiesAvecSelection(uint32_t ressource, const EnsembleCardinaux& selection, int32_t& crees);
bool ModifierObligatoireLienParties(uint32_t a, uint32_t b, bool obligatoire);
bool SupprimerLienParties(uint32_t a, uint32_t b, bool memeObligatoire);
bool SupprimerLiensPartiesDeRessource(uint32_t ressource);
bool SupprimerLiensPartiesAvecSelection(uint32_t ressource, const EnsembleCardinaux& selection, bool memeObligatoire);
bool RendreLiensObligatoires();
bool RendreLiensFacultatifs();
// Walk callbacks on the current link (data: a bool flag, a bool flag, a resource record number, a set).
bool ModifierObligatoireLienCourant(void* obligatoire);
bool SupprimerLienCourant(void* memeObligatoire);
bool CreerLienPartiesRessourceCourante(void* ressource);
bool AjouterLienCourantAEnsemble(void* ensemble);

void InitialiserModuleLiensParties();
void FinaliserModuleLiensParties();
