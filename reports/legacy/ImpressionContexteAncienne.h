#pragma once
// The print in context of the older path: with a planning or a weekly planning shown (the menus'
// print command falls back to it when the report engine declines), which dialog opens (the
// timetable dialog for a weekly planning, the plannings dialog otherwise, by the resource kind
// shown), the stored planning settings repaired when out of bounds, the dialog brought back after
// each preview and left after a print (a preview page's "Lancer l'impression" turning into one
// print), and the run of the timetable or planning driver under the print wait window. Also the
// count texts the dialogs show beside their choices.

#include <cstdint>
#include <string>

namespace velcor::rapports::ancien {

// Test mode answers whether this path prints now (tag 0 and a planning shown) and does nothing;
// otherwise the print runs and the answer is false.
bool ImprimerContextePlanning(int32_t tag, bool test);
// The dialog chosen and its loop; test mode answers only whether the tag prints.
bool ChoisirImpressionPlanning(int32_t tag, bool test);
void OuvrirImpressionPlannings(int32_t tagDialogue);
void OuvrirImpressionEmplois(int32_t tagDialogue);
// The driver of the display shown; nothing for a non-zero tag or without a planning shown.
void ExecuterImpressionPlanning(int32_t tag);
// The columns of the timetable and planning settings from the resource kind printed.
void DefinirGenreImpressionEmploi();
void DefinirGenreImpressionPlanning();
// The planning print under the wait window, the whole day range printed.
void ImprimerPlannings();
// Fichier > "Imprimer les plannings...": the plannings dialog over what the main window shows, then
// the planning print of the slot it set, with the weeks it chose, under the print wait window and
// the backdrop (again on the printer when a preview page asks it).
void ImprimerPlanningsDuMenu(int32_t tag);
// "(n word)" for the dialogs' choices; 0 and 1 take the singular.
std::string TexteNombreRessources(int32_t nombre, bool ignorerParties);

}  // namespace velcor::rapports::ancien
