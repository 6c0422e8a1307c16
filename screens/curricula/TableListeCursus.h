#pragma once
// The rows of the curriculum list and of the module list: two twin transient record tables, rebuilt
// from every curriculum (every module) at each refresh, whose first order is the list's display
// order. A list row n (from 1) is the row of rank n in that order; the rows both shown and extracted
// come first, so a list of N rows shows exactly them.
//
// Row (in memory only): element record number, total duration in hundredths of an hour (a module:
// its contributions; a curriculum: its own and those of every module it includes), extracted flag
// (the element's), shown flag (0 only while the list reduction hides the element: one of its
// contributions is on a subject the reduction hides; for a curriculum, one of its own or, failing
// that, one of a module's), sort text (at most 50 characters).
// Orders: 1 (shown desc, extracted desc, sort text) display; 2 (shown desc, extracted desc,
// element) finds an element's row; 3 (extracted desc, element). Equal keys keep record order.
//
// Sort texts, D being the duration written with leading zeros to 7 digits (never cut, so 10,000,000
// hundredths and more have 8 digits and sort by their first ones), cut to 50 characters:
//   1 code:     code + " " (21) + name (51) + " " (52) + D      "C1 Commerce 0003000"
//   2 name:     name + " " (31) + code (51) + " " (52) + D      "Commerce C1 0003000"
//   3 family:   sub-family label + " " + name + " " + code       "Tertiaire Commerce C1"
//   4 duration: D + " " + name + " " + code                      "0003000 Commerce C1"
// (the figures in brackets cut the text at that length after each step). A sort kind of 0, or any
// other value, sorts by name. The family sort reads the family chosen for the list's column.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

inline constexpr int32_t kLongueurTexteTriCursus = 50;
inline constexpr int32_t kIndexListeCursusAffichage = 1;
inline constexpr int32_t kIndexListeCursusNumero = 2;
inline constexpr int32_t kIndexListeCursusExtraits = 3;

// The sort kinds: 1 code, 2 name, 3 family, 4 duration.
inline constexpr uint8_t kTriCursusCode = 1;
inline constexpr uint8_t kTriCursusNom = 2;
inline constexpr uint8_t kTriCursusFamille = 3;
inline constexpr uint8_t kTriCursusDuree = 4;

struct TypeLigneListeCursus {
  uint32_t Cursus = 0;
  int32_t Duree = 0;
  uint8_t Extrait = 0;
  uint8_t Affiche = 0;
  uint8_t TexteTri[kLongueurTexteTriCursus + 1] = {};
};

using TypeLigneListeModule = TypeLigneListeCursus;

// The tables (nil before the first filling and after freeing).
extern TypeLigneListeCursus* TableListeCursus;
extern TypeLigneListeModule* TableListeModules;
// The sort kind of each list; it outlives the list's window.
extern uint8_t GenreTriListeCursus;
extern uint8_t ColonneTriModules;

// The sort text of a curriculum, for a sort kind (above).
std::string TexteTriCursus(uint8_t genreTri, const std::string& code, const std::string& nom, int32_t duree,
                           const std::string& sousFamille);
// The duration as a sort text: 7 digits with leading zeros, more when it needs them.
std::string DureeTriCursus(int32_t duree);

// Whether the list reduction hides the curriculum (one of its own or of its modules' contributions
// is on a hidden subject); false while the reduction is off.
bool CursusReduit(uint32_t cursus);

void CreerTableListeCursus();
void LibererTableListeCursus();
// Rebuilds the table from every curriculum, with the sort texts of the current sort kind.
void RemplirTableListeCursus();
// Rewrites every row's sort text for the current sort kind (the rows keep their other fields).
void RecalculerTextesTriCursus();

// The counts: 0 every row, 1 the shown rows, 2 the rows shown and extracted (the list's rows).
int32_t NombreCursusListe(int32_t genre);
// Makes the row of display rank n current; false outside 1..count.
bool AllerALigneListeCursus(int32_t ligne);
// The curriculum of a list row (from 1), 0 past the rows shown and extracted.
uint32_t CursusDeLigne(int32_t ligne);
// The list row (from 1) of a curriculum, 0 when it has none (not extracted, hidden or absent).
int32_t LigneDuCursus(uint32_t cursus);
// The current row's duration: as a duration text ("30h00") or as its sort form (7 digits).
std::string TexteDureeListeCursus(bool formate);

// Type-ahead: the list row (from 1) of the first extracted curriculum whose name is not below the
// typed text, or of the first row after that place; the number of rows + 1 when none is.
int32_t ChercherLigneCursus(const std::string& texte);

// The curricula of a set of list rows, and the list rows of a set of curricula (those with a row).
std::vector<uint32_t> CursusDesLignes(const std::vector<int32_t>& lignes);
std::vector<int32_t> LignesDesCursus(const std::vector<uint32_t>& cursus);

// The module twins, by the same rules.
bool ModuleVisibleParReduction(uint32_t module);
void CreerTableListeModules();
void LibererTableListeModules();
void RemplirTableListeModules();
void RecalculerTextesTriModules();
// Mode 0 every row, 1 the shown rows, 2 the rows shown and extracted; any other mode 0.
int32_t NombreLignesModules(int32_t mode);
bool AllerALigneListeModules(int32_t ligne);
uint32_t ModuleDeLaLigne(int32_t ligne);
int32_t LigneDuModule(uint32_t module);
std::string DureeLigneModuleEnTexte(bool formate);
int32_t ChercherLigneModule(const std::string& texte);
std::vector<uint32_t> ModulesDesLignes(const std::vector<int32_t>& lignes);
// The list rows of the modules that exist, are extracted and are shown (the reduction evaluated
// now), in the set's order; the table is filled first when there is none.
std::vector<int32_t> LignesDesModules(const std::vector<uint32_t>& modules);

}  // namespace velcor::ecrans
