#pragma once
// The time-of-day text of a number of half-slots, by the grid's slots per hour: hours, a separator
// (the text of "SupConstH" when none is given) and the minutes of the slot fraction; a one-digit
// hour gets a blank in front so that columns of times line up. Grouped, the hours take a blank
// before their last three digits from four digits on.

#include <cstdint>
#include <string>

// 6 slots per hour: minutes by 5; 4: "00", "07", "15", "22", ...; 2: by 15; 1: by 30; any other
// count gives the separator alone. A negative value is the text of its opposite after a "-".
std::string TexteHeureMinutes(int32_t demiCreneaux, const std::string& separateur, bool groupe);
std::string TexteHeure(int32_t demiCreneaux, const std::string& separateur = std::string());
std::string TexteHeureGroupee(int32_t demiCreneaux, const std::string& separateur = std::string());

// The day's long name, a blank and the start label of the place's slot; with a length above 0, "-"
// and the end label of the last slot (place + length - 1, within the day).
std::string LibelleCreneau(uint32_t place, int32_t longueur);
