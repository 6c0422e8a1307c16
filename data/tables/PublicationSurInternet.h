#pragma once
// The internet publication settings: a tree of named entries that the web server reads. Each record
// is a node (a section, a space, a tab, a course category) or a value under a node, every value
// held as text. An entry is designated by its parent's node number, its name (cut to 30
// characters) and an index, or, with an empty name and index 0, by its own node number. Every
// lookup saves the table's current record and puts it back, so a caller walking the table keeps
// its place. Changes go through the five commands (entity 0x2D): sent to the server while no
// client holds the exclusive use, applied here otherwise.
//
// Stored entry (".PSI"), 560 bytes, little-endian; the id is not stored (position x 560):
//   offset 0    4  node number            offset 44   256 value: length byte, up to 255 characters
//   offset 4    4  parent's node number   offset 300  256 default value
//   offset 8    31 name: length byte,     offset 556  1  kind (GenreValeurPublication)
//                  up to 30 characters    offset 557  1  published
//   offset 39   1  zero                   offset 558  1  personalised
//   offset 40   4  index                  offset 559  1  zero
// Example: node 7 "Genre" [3] under node 2, a node published: 07 00 00 00 | 02 00 00 00 | 05 47 65 6E
// 72 65 00... | at 40: 03 00 00 00 | zeros | at 556: 00 01 00 00.
//
// Payload of 0x802D0100 (creation; the answer carries the new entry's id, 4 bytes), 556 bytes:
//   0 parent (4) | 4 name (31) | 35 zero | 36 index (4) | 40 value (256) | 296 the value again as
//   default (256) | 552 kind | 553 published | 554 personalised | 555 zero.
// 0x802D0201 (value; parameter the entry's id): the value as a string[255] (256 bytes).
// 0x802D0203 (published; parameter the entry's id): the new flag (1 byte).
// 0x802D0300 (deletion; parameter the entry's node number) and 0x802D0000 (the defaults): none.
//
// Indexes: 1 node number (unique), 2 id, 3 parent, name without case, index (unique), 4 parent,
// 5 parent and name without case. So one parent holds at most one entry of a name (whatever its
// case) and index, whatever its kind.
//
// Node numbers come from the table's sequence counter (slot 38 of the general section) and may be
// any 32-bit number in a base read; the entries created here since the last defaults run are
// marked by node number.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

inline constexpr uint32_t CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT = 0x802D0000;
inline constexpr uint32_t CM_CREER_PUBLICATIONSURINTERNET = 0x802D0100;
inline constexpr uint32_t CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET = 0x802D0201;
inline constexpr uint32_t CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET = 0x802D0203;
inline constexpr uint32_t CM_SUPPRIMER_PUBLICATIONSURINTERNET = 0x802D0300;

inline constexpr int32_t kTaillePublicationStockee = 560;
inline constexpr int32_t kTaillePayloadCreationPublication = 556;
inline constexpr int32_t kTaillePayloadValeurPublication = 256;
inline constexpr int32_t kLongueurNomPublication = 30;
inline constexpr int32_t kLongueurValeurPublication = 255;

// The kinds of entry and their text forms.
enum GenreValeurPublication : uint8_t {
  GVP_Noeud = 0,    // a node; empty value
  GVP_Entier = 1,   // decimal integer; 0 when the text is no number
  GVP_Booleen = 2,  // "vrai" or "faux"; true for "1", "TRUE", "VRAI" in any case
  GVP_Texte = 3,
  GVP_Couleur = 4,  // "#RRGGBB", upper-case hexadecimal
  GVP_Domaine = 8,  // 52 characters "0"/"1", week 1 first
  GVP_Cle = 9,      // a translation key, stored as the key itself
};

struct TypePublicationSurInternet {
  int32_t NumeroEnregistrement = 0;  // the record id; 0 for an entry created here, until written
  uint32_t NumeroNoeud = 0;
  uint32_t NumeroPere = 0;           // 0 at the root
  uint8_t Nom[31] = {};
  uint8_t GenreValeur = 0;
  uint32_t Indice = 0;
  uint8_t Valeur[256] = {};
  uint8_t ValeurParDefaut[256] = {};
  uint8_t Publie = 0;
  uint8_t Personnalise = 0;          // 1 once a user set the value or the published flag
};
extern TypePublicationSurInternet* TablePublication;
// The base layer's flag that keeps the tables' initialisation hooks from building defaults: 0, never
// set by this client.
extern uint8_t DefautsTablesInhibes;

// Told after an order of the server changed the table, so that the settings window shows what the
// table now holds; unset, nobody listens.
extern TCrochet<void()> PublicationAppliquee;

// Table and registry.
void CreerTablePublication();
// The five indexes, on a table of these records just made.
void DefinirIndexPublication(const TypePublicationSurInternet* table);
void LibererTablePublication();
void SauverPositionPublication();
bool RestaurerPositionPublication();
void ViderTamponPublication();
// The entry of that id made current; false when none has exactly that id.
bool PositionnerPublication(int32_t ident);
bool PublicationDepuisStockage(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool PublicationVersStockage(void* table, void* stocke, int32_t ident, uint8_t operation);
// The table's initialisation hook: the defaults, unless the base layer inhibits them.
int32_t InitialiserTablePublication();
void InscrirePublicationSurInternet();
int32_t NumeroTablePublication();

// Colour texts: a colour value (red in the low byte, then green, then blue) as "#RRGGBB", and back
// (the first "#" removed, the pairs at characters 5-6, 3-4 and 1-2, characters past the sixth
// ignored, a missing pair empty); false when the characters taken are no hexadecimal number.
std::string CouleurEnTexteWeb(int32_t couleur);
bool CouleurDepuisTexteWeb(std::string_view texte, int32_t& couleur);

// The commands; the current record is the entry concerned.
bool CreerPublication(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view valeur, uint8_t genre,
                      uint8_t publie, uint8_t personnalise);
bool ModifierValeurPublication(std::string_view valeur, uint8_t personnalise);
bool ModifierPubliePublication(uint8_t publie, uint8_t personnalise);
// Deletes the current entry, its children left in the table. Always answers false.
bool SupprimerPublication();

// Makes the entry current (no position saved): exactly that name, or the node-number form; false
// when absent.
bool ChercherPublication(uint32_t pere, std::string_view nom, uint32_t indice);

// Reading. "Entry" is (parent, name, index), or the node-number form (Data model above).
uint32_t NoeudFilsPublication(uint32_t pere, std::string_view nom, uint32_t indice);
// Among the nodes with that parent and exactly that name (in record order), the last whose integer
// child "Position" equals the position; 0 when none.
uint32_t NoeudFilsEnPosition(uint32_t pere, std::string_view nom, int32_t position);
bool EstPubliePublication(uint32_t pere, std::string_view nom, uint32_t indice);
std::string LireValeurPublication(uint8_t genre, uint32_t pere, std::string_view nom, uint32_t indice);
bool LireBooleenPublication(uint32_t pere, std::string_view nom, uint32_t indice);
std::string LireTextePublication(uint32_t pere, std::string_view nom, uint32_t indice);
int32_t LireEntierPublication(uint32_t pere, std::string_view nom, uint32_t indice);
// A colour text that does not read gives the entry's default colour, else black.
int32_t LireCouleurPublication(uint32_t pere, std::string_view nom, uint32_t indice);
TypeDomaineHebdomadaire LireDomainePublication(uint32_t pere, std::string_view nom, uint32_t indice);

// User changes (the entry becomes personalised); false when the entry is absent or unchanged.
bool EcrireValeurPublication(std::string_view valeur, uint8_t genre, uint32_t pere, std::string_view nom,
                             uint32_t indice);
bool EcrireBooleenPublication(bool valeur, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireTextePublication(std::string_view valeur, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireEntierPublication(int32_t valeur, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireCouleurPublication(int32_t valeur, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireDomainePublication(const TypeDomaineHebdomadaire& valeur, uint32_t pere, std::string_view nom,
                              uint32_t indice);
bool FixerPubliePublication(bool publie, uint32_t pere, std::string_view nom, uint32_t indice);
bool InverserPubliePublication(uint32_t pere, std::string_view nom, uint32_t indice);
bool InverserBooleenPublication(uint32_t pere, std::string_view nom, uint32_t indice);
// The value back to its default and the entry no longer personalised.
bool RetablirValeurParDefaut(uint32_t pere, std::string_view nom, uint32_t indice);

// Calls the routine on every entry, current, in record-number order; the routine may delete the
// entry it is given. Stops at the first non-zero answer, which it returns; the cursor is kept.
int32_t ParcourirPublications(const std::function<int32_t()>& routine);

// Course categories of a display (nodes "Genre" under "Affichage" [display] of a "Ressource") and
// the sections' titles.
std::string LibelleGenre(uint8_t genre, bool autre);
std::string LibelleNoeudGenre(uint32_t noeudGenre);
// The key of a section's title; `titre` left as it was for a section without one.
void TitreSection(std::string_view nom, uint32_t indice, std::string& titre);
int32_t PositionGenreReelle(int32_t position, uint32_t noeudAffichage);
uint32_t GenreEnPosition(uint32_t noeudRessource, uint32_t affichage, int32_t position, bool editable);
int32_t NombreGenresEditables(uint32_t noeudRessource, uint32_t affichage);
void PermuterGenres(uint32_t noeudRessource, uint32_t affichage, int32_t a, int32_t b);
uint8_t LireGenreCouleurCours(uint32_t noeudRessource);
bool FixerGenreCouleurCours(uint32_t noeudRessource, uint8_t genre);
// Makes the "Position" of the node children of that parent and name distinct, within 1 to 20 (to
// their count when there are more), in one pass: in record order each keeps its position when it is
// free, else takes the next free one above it, else the first free one.
void RenumeroterPositions(uint32_t pere, std::string_view nom);
void RenumeroterGenresRessources();

// The marks of the defaults operation: the node numbers created or found since it began.
void EffacerMarquesPublication();
void MarquerPublication(uint32_t noeud);
bool PublicationMarquee(uint32_t noeud);
