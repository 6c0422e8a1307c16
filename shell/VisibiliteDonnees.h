#pragma once
// Which students and subjects the connected user sees, and whether the data each user profile (or
// the supervisor) creates start visible for him. Three record tables that live for the run and travel
// in the user configuration (not in the base): the new-data defaults, the students' and the subjects'
// visibility. The lists show an item's "shown" byte, which the re-application sets from these tables
// while the filtering is on (1 otherwise). Resources have their own table in the data floor.
//
// Default record, 12 bytes, unique order (kind, id):
//   0 kind (0 a user profile, 1 a user: only the supervisor has one)  1 zero(3)  4 id (uint32)
//   8 visible (0 or 1)  9 zero(3)
// Item record, 8 bytes, unique order id: 0 id (uint32: a student's order number, a subject's
//   sequence number, both stored with the base)  4 visible  5 zero(3)
// Block of the user configuration: int32 count, int32 record size (12 or 8), the records in their
// order. A block of another record size gives an empty table; a record whose item (or profile,
// user) no longer exists is dropped. Example, subject 7 not visible:
//   01 00 00 00 | 08 00 00 00 | 07 00 00 00 00 00 00 00
//
// An item without record takes its owner's default: visible when its owner code is no known user;
// the supervisor's default for the supervisor's items; else the default of the owner's profile on
// the current server (not visible without one).

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::shell {

struct TypeVisibiliteParDefaut {
  uint8_t Genre;
  uint8_t Zero1[3];
  uint32_t Ident;
  uint8_t Visible;
  uint8_t Zero2[3];
};
static_assert(sizeof(TypeVisibiliteParDefaut) == 12);

struct TypeVisibiliteElement {
  uint32_t Ident;
  uint8_t Visible;
  uint8_t Zero[3];
};
static_assert(sizeof(TypeVisibiliteElement) == 8);

inline constexpr uint8_t kDefautProfil = 0, kDefautUtilisateur = 1;
inline constexpr int32_t kTailleVisibiliteParDefaut = 12, kTailleVisibiliteElement = 8;

extern TypeVisibiliteParDefaut* TableVisibilitesParDefaut;
extern TypeVisibiliteElement* TableVisibilitesEleves;
extern TypeVisibiliteElement* TableVisibilitesMatieres;

// The two kinds of items of these tables.
enum class ElementsVisibles : uint8_t { Eleves, Matieres };

void CreerTablesVisibiliteDonnees();
void LibererTablesVisibiliteDonnees();
void SauverPositionsVisibiliteDonnees();
void RestaurerPositionsVisibiliteDonnees();

// Blocks of the user configuration (the list numbers of data/base/ConfigurationUtilisateur.h): the
// table is emptied and filled from the bytes; false when the header is short or the record size is
// not the table's (the table stays empty). An empty list (a configuration older than the block)
// answers true with an empty table.
bool LireListeVisibilites(int32_t liste, const std::vector<uint8_t>& octets);
std::vector<uint8_t> EcrireListeVisibilites(int32_t liste);

// New-data defaults. `ident` is the profile's or the user's id.
bool CreerVisibiliteParDefaut(uint8_t genre, uint32_t ident, uint8_t visible);
void FixerVisibiliteParDefaut(uint8_t visible);  // the current record
// Positions on the record of the user base's current profile (kind 0) or current user (kind 1);
// the previous current record is kept when there is none.
bool TrouverVisibiliteParDefaut(uint8_t genre);
void SupprimerVisibiliteParDefaut(uint8_t genre);
// -1 when there is no record of (kind, id).
int32_t VisibiliteParDefautDe(uint8_t genre, uint32_t ident);
// Every profile gets a record (visible when the connected user has no profile here or it is his),
// the supervisor too (visible); the connected user's own default is made visible.
void ConstruireVisibilitesParDefaut();

// Items. The current student (students table) or the subject of that record number.
bool CreerVisibiliteEleve();
bool CreerVisibiliteMatiere(uint32_t matiere);
void SupprimerVisibiliteEleve();
void SupprimerVisibiliteMatiere(uint32_t matiere);
uint8_t EleveCourantVisible();
uint8_t MatiereCouranteVisible();
uint8_t MatiereVisible(uint32_t matiere);
// The visibility of the items of the record numbers given (a list's selection).
void FixerVisibiliteSelection(ElementsVisibles elements, const EnsembleCardinaux& selection, uint8_t visible);
void FixerVisibiliteTous(ElementsVisibles elements, uint8_t visible);
// Every item created by a user (not the supervisor) whose profile on the current server has that
// name; every item whose owner is the user of that code.
void FixerVisibiliteParProfil(ElementsVisibles elements, uint8_t visible, const std::string& profil);
void FixerVisibiliteParUtilisateur(ElementsVisibles elements, uint8_t visible, const std::string& code);
// The same for the resources (teachers, classes and their parts, groups, rooms), through their own
// visibility table, each owner looked up once.
void FixerVisibiliteRessourcesParProfil(uint8_t visible, const std::string& profil);
void FixerVisibiliteRessourcesParUtilisateur(uint8_t visible, const std::string& code);
// What the menus ask: a selected item visible, a selected item not visible, some item not visible.
bool SelectionAvecVisible(ElementsVisibles elements, const EnsembleCardinaux& selection);
bool SelectionAvecNonVisible(ElementsVisibles elements, const EnsembleCardinaux& selection);
bool ExisteNonVisible(ElementsVisibles elements);
// Every item without record gets its owner's default.
void CompleterVisibilites(ElementsVisibles elements);
// The "shown" byte of every item from its record (1 for all while the filtering is off).
void AppliquerVisibilite(ElementsVisibles elements);

// Whether some item created within a profile (by its users other than the supervisor) or by a user
// has another visibility than that profile's or user's default.
bool ProfilAVisibilitePersonnalisee(uint32_t profil);
// Every default record (kind, id) some item of which differs from it, in one walk of the items.
std::set<std::pair<uint8_t, uint32_t>> DefautsPersonnalises();
bool UtilisateurAVisibilitePersonnalisee(const std::string& code);

// The new-data defaults, then the subjects' and the students' records (the resources' follow, made
// by the data floor): what runs after the configuration was read.
void CompleterToutesVisibilites();
// The visibility applied again to the resource relations, subjects, students and courses.
void AppliquerVisibiliteDonnees();
// The same, then the current display redrawn.
void AppliquerVisibiliteRessources();

// Every student, subject and resource visible (records), then applied to the lists.
void RendreTousElementsVisibles();
// The menu state's visibility questions on the current kind and the commands that make its
// selection (not) visible or everything visible (the program's wiring).
void InstallerVisibiliteMenus();
void RetirerVisibiliteMenus();

// The unit's start: makes the tables, fills the hooks of the lower floors, follows the profiles.
void InitialiserModuleVisibiliteDonnees();
void FinaliserModuleVisibiliteDonnees();

}  // namespace velcor::shell
