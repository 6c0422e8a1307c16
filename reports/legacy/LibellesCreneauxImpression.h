#pragma once
// The slot times of the older print path and the small routines of its print dialogs: whether the
// printed day has pauses (a boundary whose start and end times differ), a time measured with a zero
// for its leading blank, margins written and read in tenths, the start and end time lists, and the
// choice of a list entry by its text.

#include <QComboBox>
#include <cstdint>
#include <string>

namespace velcor::rapports::ancien {

// Along the slot axis, boundaries `PremierCreneau` .. `DernierCreneau` from the origin P (x when the
// slots run across, y when they run down): the boundaries' times, the hour numbers with hour lines,
// or the day's first and last times.
void ImprimerLibellesCreneaux(bool enTravers, int32_t origine);
void ImprimerNumerosHeures(bool enTravers, int32_t origine);
void ImprimerBornesJournee(bool enTravers, int32_t origine);
// A boundary after `PremierCreneau` and up to `DernierCreneau` has both its times printed and
// different.
bool JourneeAvecPauses();
// The text with a leading blank replaced by "0".
void ZeroEnTete(const std::string& texte, std::string& resultat);
// v div 10, ".", v mod 10.
std::string TexteDixiemes(int32_t valeur);
// Tenths from a text written with a "," or a "." (the first "," else the first "."): the integer
// before it times 10 plus the digits after it read as one integer; without one, the whole text as an
// integer times 10. An unreadable part counts as 0.
int32_t DixiemesDeTexte(const std::string& texte);
// Selects the entry equal to the text, or the default position when no entry is.
void SelectionnerElementListe(QComboBox* liste, const std::string& texte, int defaut);
// The start times of boundaries 0 to the slots per day - 1, and the end times of 1 to the slots per day.
void RemplirDebutsCreneaux(QComboBox* liste);
void RemplirFinsCreneaux(QComboBox* liste);

}  // namespace velcor::rapports::ancien
