#pragma once
// The course typologies table: what kind of teaching a course is (lecture, TD, TP, option ...) and
// for which audience structure (0 none, 1 the whole class, 2 its parts, 3 its options). Five names
// are reserved, compared exactly: "Aucun" (the default typology, structure 0), "Cours" (1), "TD"
// (2), "TP" (2), "Option" (3). A reserved typology is never deleted, renamed nor given another
// structure: the default typology and the structures of the others are what courses and
// contributions rely on.
//
// Stored typology (database stream, orders, table file ".TYP"), 28 bytes, no id:
//   offset 0   14 bytes  name: length byte and 13 characters
//   offset 14   2 bytes  padding (0)
//   offset 16   4 bytes  colour
//   offset 20   4 bytes  duration, in slots
//   offset 24   1 byte   structure
//   offset 25   3 bytes  padding (0)
// Example: "TD", colour FF00000F, 2 slots, structure 2 is
//   02 54 44 00×11 | 00 00 | 0F 00 00 FF | 02 00 00 00 | 02 | 00 00 00
// Older layouts, read only: 20 bytes (bases 2.0.12 to before 4.0.99: name, padding, colour), and
// 14 bytes (before 2.0.12: the name; an empty one is "Cours"); both take the duration of one hour
// and the structure 1.
//
// In memory: id, colour, name, duration, structure. Index 1: the name, unique, without regard to
// case; index 2: the id.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_TYPOLOGIES_COURS_PAR_DEFAUT = 0x800D0000;
inline constexpr uint32_t CM_CREER_TYPOLOGIE_COURS = 0x800D0100;
inline constexpr uint32_t CM_MODIFIER_TYPOLOGIE_COURS = 0x800D0200;
inline constexpr uint32_t CM_MODIFIER_NOM_TYPOLOGIE_COURS = 0x800D0201;
inline constexpr uint32_t CM_MODIFIER_DUREE_TYPOLOGIE_COURS = 0x800D0202;
inline constexpr uint32_t CM_MODIFIER_STRUCTURE_TYPOLOGIE_COURS = 0x800D0203;
inline constexpr uint32_t CM_SUPPRIMER_TYPOLOGIE_COURS = 0x800D0300;

inline constexpr int32_t kLongueurNomTypologie = 13;
inline constexpr int32_t kTailleTypologieStockee = 28;
inline constexpr int32_t kTaillePayloadCreationTypologie = 32;
inline constexpr uint32_t kCouleurTypologieParDefaut = 0xFF00000F;  // the system's button face
inline constexpr const char* kExtensionTypologiesCours = ".TYP";
inline constexpr int32_t kEmplacementTypologiesCours = 10;
inline constexpr int32_t kIndexNomTypologie = 1;
inline constexpr int32_t kIndexIdentTypologie = 2;

inline constexpr uint8_t kStructureAucune = 0;
inline constexpr uint8_t kStructureClasse = 1;
inline constexpr uint8_t kStructureParties = 2;
inline constexpr uint8_t kStructureOptions = 3;

struct TypeTypologieCours {
  int32_t Ident = 0;
  uint32_t Couleur = kCouleurTypologieParDefaut;
  uint8_t Nom[kLongueurNomTypologie + 1] = {};
  int32_t Duree = 0;
  uint8_t Structure = 0;
};

extern TypeTypologieCours* TableTypologiesCours;
extern uint8_t TamponTypologieStockee[kTailleTypologieStockee];

// What the units around tell, installed by them. The grid's slots per hour (slots per day over
// hours per day of the base's globals; 2 when not installed). Whether a course, or a subject
// contribution, has the typology of a record number. The repointing of every course from one
// typology to another through the course setter "ModifierTypologieCoursCourant" (0x80190205). The
// deletion of the contribution-period relations of every contribution of a typology.
extern TCrochet<int32_t()> PasParHeureGrille;
extern TCrochet<bool(uint32_t numero)> TypologieUtiliseeParCours;
extern TCrochet<bool(uint32_t numero)> TypologieUtiliseeParApports;
extern TCrochet<void(uint32_t ancienne, uint32_t nouvelle)> RepointerTypologieCours;
extern TCrochet<void(uint32_t numero)> SupprimerPeriodesDesApportsDeLaTypologie;

void CreerTableTypologiesCours();
void LibererTableTypologiesCours();
void SauverPositionTypologiesCours();
bool RestaurerPositionTypologiesCours();
// Ids 1 to 27 are record numbers; 28 and above are sought on the id index.
bool PositionnerTypologieCours(int32_t ident);
bool TypologieStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
// The converter of the two older layouts (the size registered for the base's version tells which).
bool TypologieAncienneVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool TypologieMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTableTypologiesCours();
int32_t NumeroTableTypologiesCours();

// Setters.
bool CreerTypologiesCoursParDefaut();
bool CreerTypologieCours(const std::string& nom, uint8_t structure);
// The current record replaced by `typologie` (its name, colour, duration, structure).
bool ModifierTypologieCours(const TypeTypologieCours& typologie);
bool ModifierNomTypologieCours(const std::string& nom);
bool ModifierDureeTypologieCours(int32_t duree);
bool ModifierStructureTypologieCours(uint8_t structure);
bool SupprimerTypologieCours();
void SupprimerTypologieCoursNumero(uint32_t numero);
void SupprimerTypologiesCours(const EnsembleCardinaux& numeros);

// Readers.
std::string NomTypologieCourante();
uint32_t TypologieCoursParDefaut();
int32_t DureeTypologieParDefaut();
uint8_t StructureTypologieParDefaut();
uint8_t StructureTypologieCours(uint32_t numero);
uint8_t StructurePourGenreRessource(uint8_t genre);
bool EstNomTypologieReserve(const std::string& nom);
bool TypologieReservee();
// True when the typology may not be deleted: `raison` 1 for a reserved name, 0 when a course or a
// subject contribution uses it.
bool TypologieNonSupprimable(uint32_t numero, int32_t& raison);
bool ChercherTypologieAucun();
bool ChercherTypologieCours();

std::string TexteTypologieParDefaut();
std::string TexteTypologieTD();
std::string TexteTypologieTP();
std::string TexteTypologieOption();
std::string TexteAucun();

void InitialiserModuleTypologiesCours();
void FinaliserModuleTypologiesCours();
