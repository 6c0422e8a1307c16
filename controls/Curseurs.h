#pragma once
// The program's own mouse cursors, put into the screen's cursor table under fixed numbers (1 to 26,
// 25 unused) the first time a control asks for them. A cursor whose picture is not among the
// program's resources takes the nearest standard shape, so that a number never shows nothing.

#include <array>
#include <cstdint>

#include <Qt>

namespace velcor::controls {

struct CurseurNomme {
  int Numero;
  const char* Nom;  // resource name of the picture (hot spot at its centre)
  Qt::CursorShape Repli;
};

inline constexpr int crDoubleClic = 1;
inline constexpr int crClicDroit = 2;
inline constexpr int crFlecheVersLeBas = 3;
inline constexpr int crFlecheVersLeHaut = 4;
inline constexpr int crFlecheDoubleVerticale = 5;
inline constexpr int crFlecheVersLaDroite = 6;
inline constexpr int crFlecheVersLaGauche = 7;
inline constexpr int crFlecheDoubleHorizontale = 8;
inline constexpr int crDeplacerFichier = 9;
inline constexpr int crRangerFichier = 10;
inline constexpr int crDetruireFichier = 11;
inline constexpr int crSignalerAbsence = 12;
inline constexpr int crSignalerRetard = 13;
inline constexpr int crSignalerExclu = 14;
inline constexpr int crSensInterdit = 15;
inline constexpr int crPinceau = 16;
inline constexpr int crCliclong = 24;
inline constexpr int crCreationCours = 26;

const std::array<CurseurNomme, 25>& CurseursNommes();

// Loads every named cursor when no control holds them yet, then counts one more user.
void ChargerCurseurs();
// One user less; the cursors stay loaded.
void LibererCurseurs();
std::int32_t UtilisateursCurseurs();

}  // namespace velcor::controls
