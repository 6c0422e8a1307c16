#pragma once
// The course memo table: the free texts of courses. A course names its memo by record number in
// memory and by the memo's key in storage; keys are unique in the base and never reused (the base's
// highest key, `DerniereCleMemo`, a value of its general section, only grows).
//
// Stored memo (".MCR", 264 bytes, the same in every base version), little-endian:
//   0  4 bytes  zero (the id is the record's position)
//   4  4 bytes  key (uint32)
//   8  256      text: length byte, characters, the rest zero
// Example: the memo "Salle" of key 13 is 00 00 00 00 | 0D 00 00 00 | 05 53 61 6C 6C 65 00 ... 00.
//
// Commands (family 0x8027) send the text as a 256-byte short string; the deletion's parameter is
// the memo's key. A memo inserted here takes a provisional id (negative, unique in the table)
// until the table is next written.

#include <cstdint>
#include <string>

inline constexpr int32_t kTailleMemoStocke = 264;
inline constexpr int32_t kLongueurTexteMemo = 255;
inline constexpr const char* kExtensionMemos = ".MCR";
inline constexpr int32_t kIndexMemoCle = 1;
inline constexpr int32_t kIndexMemoIdent = 2;
inline constexpr int32_t kIndexMemoTexte = 3;

inline constexpr uint32_t CM_CREER_MEMOS_PAR_DEFAUT = 0x80270000;
inline constexpr uint32_t CM_CREER_MEMO = 0x80270001;
inline constexpr uint32_t CM_MODIFIER_TEXTE_MEMO = 0x80270002;
inline constexpr uint32_t CM_SUPPRIMER_MEMO = 0x80270003;

struct TypeMemoCours {
  int32_t Identifiant;
  uint32_t Cle;
  uint8_t Texte[kLongueurTexteMemo + 1];
};

extern TypeMemoCours* TableMemos;
// The base's highest memo key (read and written with the base's general section).
extern uint32_t DerniereCleMemo;

void CreerTableMemos();
void LibererTableMemos();
void EnregistrerTableMemos();
int32_t NumeroTableMemos();
// Seek on the id (index 2) or on the key (index 1); false keeps the current record.
bool PositionnerMemo(int32_t ident);
bool PositionnerMemoParCle(uint32_t cle);
void SauverPositionMemos();
void RestaurerPositionMemos();
bool LireMemoStocke(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool EcrireMemoStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
int32_t DemanderDefautsMemos();

// Commands: sent while another client may change the base (the answer is the server's), applied
// here otherwise.
bool EnvoyerDefautsMemos();
bool CreerMemo(const std::string& texte);
bool ModifierTexteMemoCourant(const std::string& texte);
bool SupprimerMemoCourant();

// A memo made here from the text of a course read in an older layout: no request, no
// notification; the new record number, or 0 when the text is empty or the memo was not inserted.
uint32_t CreerMemoConverti(const std::string& texte);

// The key of a memo record number (0 when there is none) and the record number of a key (0 when
// unknown); positions kept.
uint32_t CleMemoNumero(uint32_t numero);
uint32_t NumeroMemoCle(uint32_t cle);
std::string TexteMemoCourant();

// The memo text of the current course: set (a text on a course without memo creates one, an empty
// text deletes the course's memo; the course's `Memo` follows, the course is neither rewritten nor
// notified) and read. Setting an empty text on a course without memo answers false.
bool ModifierTexteMemoCours(const std::string& texte);
std::string TexteMemoCours();

void InitialiserModuleMemosCours();
void FinaliserModuleMemosCours();
