#pragma once
// Course fractions: a split course becomes a whole course (kind 0) and each of its parts a fraction
// (kind 1); the table holds one link per fraction naming its whole course. On top of it sit the
// moves between a fraction and its whole course, the walkers over the fractions and over sister
// fractions, the counts and week unions over them, and the visibility of a split course, which is
// one flag for the whole course and all its fractions.
//
// Stored link (database stream, orders, table file ".RPC"), 8 bytes:
//   offset 0  4 bytes  id of the whole course
//   offset 4  4 bytes  id of the fraction
// Example: whole course id 102, fraction id 204: 66 00 00 00 | CC 00 00 00
// A link whose whole course or fraction does not resolve is not loaded.
//
// In memory: id, whole course and fraction as record numbers of the course table. Index 1 = id;
// 2 = (whole course, fraction), not unique; 3 = fraction, unique (a fraction has one whole course).

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_FRACTIONS_COURS_PAR_DEFAUT = 0x801B0000;
inline constexpr uint32_t CM_LIER_FRACTION_AU_COURS_ENTIER = 0x801B0100;
inline constexpr uint32_t CM_SUPPRIMER_LIEN_FRACTION = 0x801B0300;
inline constexpr uint32_t CM_SUPPRIMER_FRACTIONS_DU_COURS = 0x801B0303;

inline constexpr int32_t kTailleFractionStockee = 8;
inline constexpr const char* kExtensionFractionsCours = ".RPC";
inline constexpr int32_t kIndexFractionIdent = 1;
inline constexpr int32_t kIndexFractionCoursEntier = 2;
inline constexpr int32_t kIndexFractionFraction = 3;

struct TypeFractionCours {
  int32_t Ident = 0;
  uint32_t CoursEntier = 0;
  uint32_t Fraction = 0;
};

extern TypeFractionCours* TableFractionsCours;

// What the course table does not hold and other floors know: the splitting mode of a course (none
// by default), whether a visibility filter is on and whether a subject shows under it (the subjects'
// visibility table; every subject by default). A resource's visibility is the resources' own
// (`RessourceAffichable`), the option of visible data telling whether the filter is on.
struct ServicesFractionsCours {
  TCrochet<uint8_t(uint32_t cours)> ModeFractionnement{"ServicesFractions.ModeFractionnement", "courses/ModulesCours", uint8_t{0}};
  TCrochet<bool(uint32_t matiere)> MatiereVisible{"ServicesFractions.MatiereVisible", "courses/ModulesCours", NonBranche};
};
extern ServicesFractionsCours ServicesFractions;

void CreerTableFractionsCours();
void LibererTableFractionsCours();
void InscrireTableFractionsCours();
int32_t NumeroTableFractionsCours();
void SauverPositionFractionsCours();
bool RestaurerPositionFractionsCours();
bool PositionnerFractionCours(int32_t ident);
bool FractionStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool FractionMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);

// Commands: sent while another client may change the base (nothing changes here until the order
// comes back), applied here otherwise.
bool CreerFractionsCoursParDefaut();
// Locally: the whole course must be of kind 0 and the fraction of kind 1, the fraction not yet
// linked. Sent: the table is positioned on the id answered, true when that link has arrived.
bool LierFractionAuCoursEntier(uint32_t coursEntier, uint32_t fraction);
bool SupprimerLienFraction();
// The links of the current course as a whole course, and its own link as a fraction.
bool SupprimerFractionsDuCours();
bool SupprimerFractionsDuCoursNumero(uint32_t cours);

// Navigation on the course table.
bool AllerAuCoursEntier();
uint32_t CoursEntier();
bool AllerALaPremiereFraction();
// States: bit n stands for the state n (0..7).
bool FractionsDuCoursDansEtats(EnsembleCardinaux& ensemble, uint8_t etats, const TypeDomaineHebdomadaire& semaines);

// Walkers: the routine runs with the course table on the course; its answer true stops the walk
// and is the walk's answer. The course table ends where it started.
using RoutineFraction = bool (*)(void* donnees);
bool ParcourirFractionsDuCours(RoutineFraction routine, void* donnees, bool avecLuiMeme);
bool ParcourirFractionsSoeurs(RoutineFraction routine, void* donnees, bool avecLuiMeme);
// With the link table on each link of the current course (as a whole course, then as a fraction).
bool ParcourirLiensFractionsDuCours(RoutineFraction routine, void* donnees);

// Counts and week unions over the fractions of the current course; placed means states 1, 2, 5,
// not placed 0, 3, 4; the working weeks are the weeks considered (`SemainesConsiderees`).
int32_t NombreFractionsDuCours();
int32_t NombreFractionsPlacees();
int32_t NombreFractionsNonPlacees();
int32_t NombreSemainesDesFractions();
TypeDomaineHebdomadaire SemainesPlaceesDesFractions();
TypeDomaineHebdomadaire SemainesDesFractionsSoeurs();
TypeDomaineHebdomadaire SemainesDesFractionsSoeursDe(uint32_t cours);
TypeDomaineHebdomadaire SemainesPlaceesDuCoursEntier();
TypeDomaineHebdomadaire SemainesPotentiellesDuCoursEntier();
int32_t NombreSeancesDuCoursEntier();
int32_t NombreSeancesDesFractionsSoeurs();

// Recomputes the visibility flag of the current course; for a split course the flag is true when
// one fraction is visible and is written on the whole course and every fraction.
void MettreAJourVisibiliteCours();

void InitialiserModuleFractionsCours();
void FinaliserModuleFractionsCours();
