#pragma once
// The screen's cursor table: cursors by number, the class library's built-in ones at their negative
// numbers (crDefault 0, crArrow -2, crDrag -12...) and the program's own at the positive numbers it
// fills in. An unknown number gives the arrow.

#include <QCursor>

namespace velcor::platform {

inline constexpr int crDefault = 0;
inline constexpr int crNone = -1;
inline constexpr int crArrow = -2;
inline constexpr int crCross = -3;
inline constexpr int crIBeam = -4;
inline constexpr int crSizeNESW = -6;
inline constexpr int crSizeNS = -7;
inline constexpr int crSizeNWSE = -8;
inline constexpr int crSizeWE = -9;
inline constexpr int crUpArrow = -10;
inline constexpr int crHourGlass = -11;
inline constexpr int crDrag = -12;
inline constexpr int crNoDrop = -13;
inline constexpr int crHSplit = -14;
inline constexpr int crVSplit = -15;
inline constexpr int crMultiDrag = -16;
inline constexpr int crNo = -18;
inline constexpr int crHandPoint = -21;
inline constexpr int crHelp = -20;

QCursor CurseurEcran(int numero);
void FixerCurseurEcran(int numero, const QCursor& curseur);
bool CurseurEcranDefini(int numero);

}  // namespace velcor::platform
