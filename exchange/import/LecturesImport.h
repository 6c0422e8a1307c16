#pragma once
// The value readers of imported cells: each turns the text of a cell into a value of the line being
// imported (a text, a whole or real number, a date, a duration, a week set's text, a calendar period's
// text), trimming, cutting, bounding or defaulting it by rules of its own, and answers how the value
// was read, from which the field readers make the notes shown on the preview's cells.
//
// Trimming removes every character of code 32 or less at both ends. Texts are Windows-1252.
// A duration is written as hours ("3"), hours and minutes with any one separator that is not a digit
// ("3h30", "3:30"), or decimal hours with a comma or a point ("3,5", "3.25"); it is evaluated after
// every character, so that a positive value stops at its maximum as soon as it passes it and a
// malformed text leaves the value of the characters before the fault. With 2 steps an hour: "1,5" is
// 90 minutes or 3 steps, "1.05" 63 minutes, "1:5" 65, "1h" and "1x" 60, "h30" 30; "1h75" and
// "1h30x" are malformed; "0h45" in steps is 1 step, not a whole number of steps.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Calendrier.h"

namespace velcor::echange {

enum TypeResultatLecture : uint8_t {
  RL_Correct = 0,         // read unchanged
  RL_SousMinimum = 1,     // a number set to the minimum; a text too short not stored
  RL_SurMaximum = 2,      // a number set to the maximum; a text cut to the maximum length
  RL_MalForme = 3,        // the text does not convert
  RL_NonMultiplePas = 4,  // a duration not a whole number of time steps
  RL_BlancsEnBout = 5,    // blanks removed at either end
};

enum class UniteDuree : uint8_t { Minutes, Pas };

TypeResultatLecture LireTexte(std::string_view texte, int32_t minimum, int32_t maximum, std::string& destination);
// As LireTexte up to the maximum; the text kept must hold an "@" and a "." unless it is empty
// (otherwise RL_MalForme, destination unchanged), whether or not it was trimmed or cut.
TypeResultatLecture LireEMail(std::string_view texte, int32_t maximum, std::string& destination);
TypeResultatLecture LireEntier(std::string_view texte, int32_t minimum, int32_t maximum, int32_t& destination);
// A real number with a comma or a point as its decimal separator, whatever the system's.
TypeResultatLecture LireReel(std::string_view texte, double& destination, double minimum, double maximum);
// A short date (day/month/year); a text that does not convert gives the default.
TypeResultatLecture LireDate(std::string_view texte, TDateTime& destination, TDateTime minimum, TDateTime maximum,
                             TDateTime defaut);
// In time steps a step lasts 60 div `creneauxParHeure` minutes.
TypeResultatLecture LireDuree(std::string_view texte, UniteDuree unite, int32_t creneauxParHeure, int32_t minimum,
                              int32_t maximum, int32_t& destination);
// The week numbers of a course ("1..5,8"; calendar weeks when `semainesCalendaires`): the
// destination becomes the trimmed text; an empty week set (an empty text, a format error) is
// RL_MalForme.
TypeResultatLecture LireDomaine(std::string_view texte, bool semainesCalendaires, TDateTime premiereDate,
                                std::string& destination);
// A calendar period "<Calendar>Period": both names present, the calendar existing with that period.
// The destination becomes the trimmed text.
TypeResultatLecture LireDomaineCalendrier(std::string_view texte, std::string& destination);

}  // namespace velcor::echange
