#pragma once
// The calendar band printed under the title of a timetable whose weeks are not one run: the years,
// the months of the school year, the slanted week dates and the week numbers, the printed weeks
// filled with a light colour; and the large grey word that marks a public holiday across a day of
// the grid on which no course falls. Drawn with the primitives of the older path; the printer
// canvas's font size is kept, the brush left white and clear.

#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Geometrie.h"

namespace velcor::rapports::ancien {

inline constexpr platform::TColor kCouleurSemainesImprimees = static_cast<platform::TColor>(0x00CCFFFF);
inline constexpr platform::TColor kCouleurFerie = static_cast<platform::TColor>(0x00808080);

// The whole band in a rectangle one row high (page-relative): each further row one row lower.
void ImprimerCalendrier(const platform::TRect& r, const TypeDomaineHebdomadaire& semaines);
void ImprimerLigneMois(const platform::TRect& r);
void ImprimerLigneDatesSemaines(const platform::TRect& r, const TypeDomaineHebdomadaire& semaines, platform::TColor couleur);
void ImprimerLigneNumerosSemaines(const platform::TRect& r, const TypeDomaineHebdomadaire& semaines,
                                  platform::TColor couleur);
// The day (1..7) is a public holiday in every week from the set's first to its last (an empty set:
// week 0).
bool JourToujoursFerie(int32_t jour, const TypeDomaineHebdomadaire& semaines);
void ImprimerFerieGrille(int32_t jour);
void ImprimerFeriePlanning(int32_t position);

}  // namespace velcor::rapports::ancien
