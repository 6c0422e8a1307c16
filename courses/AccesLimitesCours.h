#pragma once
// Who may change a course in limited access: entries (course, user or user group). A course whose
// protection level is set is closed to every user but the supervisor, the administrators of the
// current server profile, its owner and the users or user groups listed for its whole course (the
// entries of a fraction are never consulted). The rules of users and groups are those of the rooms
// (data/tables/AccesLimitesRessources.h).
//
// Stored entry (database stream, orders, table file ".PRC"), 40 bytes:
//   offset 0   4 bytes  course id
//   offset 4   1 byte   entry kind: 1 a user, 0 a user group
//   offset 5  33 bytes  name: length byte and 32 characters
//   offset 38  2 bytes  padding (0)
// Example: course id 102, user "DUP" is 66 00 00 00 | 01 | 03 'D' 'U' 'P' 00×29 | 00 00
// An entry whose course does not resolve is not loaded.
//
// In memory: id, course record number, entry kind, name. Index 1 = (course, entry kind, name
// without regard to case) unique; index 2 = id.

#include <cstdint>
#include <string>

inline constexpr uint32_t CM_CREER_ACCES_LIMITES_COURS_PAR_DEFAUT = 0x80210000;
inline constexpr uint32_t CM_AJOUTER_ACCES_COURS = 0x80210100;
inline constexpr uint32_t CM_SUPPRIMER_ACCES_COURS = 0x80210300;

inline constexpr int32_t kEmplacementAccesLimitesCours = 34;
inline constexpr const char* kExtensionAccesLimitesCours = ".PRC";
inline constexpr int32_t kTailleAccesCoursStocke = 40;
inline constexpr int32_t kIndexAccesCours = 1;
inline constexpr int32_t kIndexIdentAccesCours = 2;

struct TypeAccesCours {
  int32_t Ident = 0;
  uint32_t Cours = 0;
  uint8_t GenreEntree = 0;
  uint8_t Nom[33] = {};
};

extern TypeAccesCours* TableAccesLimitesCours;

void CreerTableAccesLimitesCours();
void LibererTableAccesLimitesCours();
void InscrireTableAccesLimitesCours();
int32_t NumeroTableAccesLimitesCours();
void SauverPositionAccesLimitesCours();
bool RestaurerPositionAccesLimitesCours();
bool PositionnerAccesCours(int32_t ident);
bool AccesCoursStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool AccesCoursMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);

// Setters: sent while another client may change the base, applied here otherwise (names cut to 32).
bool CreerAccesLimitesCoursParDefaut();
bool AjouterAccesCours(uint32_t cours, uint8_t genreEntree, const std::string& nom);
bool SupprimerAccesCours();

// Predicates on the current course (the cursors they move are restored).
bool AccesCoursAutorise(uint8_t genreEntree, const std::string& nom);
bool CoursEnAccesLimite();
bool CoursEnAccesLimitePourUtilisateur(const std::string& code);
bool CoursEnAccesLimitePour(uint32_t cours);
// Positions on the entry (whole course of the current course, entry kind, name).
bool ChercherAccesCours(uint8_t genreEntree, const std::string& nom);

void InitialiserModuleAccesLimitesCours();
void FinaliserModuleAccesLimitesCours();
