#pragma once
// What the program asks of the system beside windows: MulDiv rounding, the system metrics it reads,
// and the tick count, on a 64-bit monotonic clock in milliseconds so that it never wraps.

#include <cstdint>

namespace velcor::platform {

// (a × b) / c on a 64-bit product, rounded to the nearest integer (halves away from zero);
// -1 when c is 0 or the quotient does not fit 32 bits.
int MulDiv(int a, int b, int c);

enum class Metrique {
  LargeurEcran,         // SM_CXSCREEN
  HauteurEcran,         // SM_CYSCREEN
  LargeurDefilementV,   // SM_CXVSCROLL
  HauteurDefilementH,   // SM_CYHSCROLL
  HauteurTitre,         // SM_CYCAPTION
  LargeurCadreDialogue, // SM_CXDLGFRAME
  HauteurCadreDialogue, // SM_CYDLGFRAME
  ResolutionEcranX,     // the screen's LOGPIXELSX: pixels per inch (96 without a screen)
  ResolutionEcranY,     // LOGPIXELSY
};
int MetriqueSysteme(Metrique m);

// Milliseconds since an arbitrary fixed point (the machine's start), never going back.
std::uint64_t CompteurTicks();

}  // namespace velcor::platform
