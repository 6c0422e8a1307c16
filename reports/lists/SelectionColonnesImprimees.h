#pragma once
// The two-list column selector of the list reports' print panels over the column catalogue
// (columns/CatalogueColonnes.h): the right-hand list holds the printed columns in print order (a
// catalogue record's flag "shown" and its position), the left-hand one the other columns that may
// be printed (flag "offered"). Elements of the selector are catalogue record numbers. The moves of
// the up and down buttons renumber the print order, and applying writes the two lists back into the
// catalogue (and, for list reports, into the report's column chooser).

#include <cstdint>
#include <functional>
#include <string>

#include "columns/TablesColonnes.h"

namespace velcor::controls {
class TOrzSelection;
class TOrzSortedStringList;
}  // namespace velcor::controls

namespace velcor::listes {

// `offre`, when given, decides which columns the selector lists from their identifier and the
// catalogue's offered bit (a screen that restricts its offer in memory, leaving the catalogue as
// it is); without it, the offered columns.
using TOffreColonne = std::function<bool(const std::string& identifiant, bool offerte)>;
void RemplirSelectionColonnes(controls::TOrzSelection& selection, colonnes::TypeGenreListe genre,
                              const TOffreColonne& offre = {});
// The events of the selector's buttons: `inferieur` the element now lower in the printed list,
// `superieur` the one now above it.
void DescendreColonneImprimee(controls::TOrzSelection& selection, uint32_t inferieur, uint32_t superieur);
void MonterColonneImprimee(controls::TOrzSelection& selection, uint32_t inferieur, uint32_t superieur);
// False (nothing changed, the message shown) when the printed list is empty; the selector is
// refilled in both cases.
bool AppliquerColonnesImprimees(controls::TOrzSelection& selection, colonnes::TypeGenreListe genre);
bool AppliquerColonnesImprimeesListe(controls::TOrzSelection& selection, controls::TOrzSortedStringList& choix,
                                     colonnes::TypeGenreListe genre);

}  // namespace velcor::listes
