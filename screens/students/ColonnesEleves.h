#pragma once
// The thirteen student columns of the lists, by their catalogue identifier (list kind 12, numbers
// 1 to 13; 0 is the catalogue's placeholder "ColEleveBidon"): the text a cell shows for the
// students table's current student, and the sort key of that value.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace velcor::controls {
class TOrzSortedStringList;
}

namespace velcor::ecrans {

inline constexpr int32_t kNombreColonnesEleves = 14;  // with the placeholder 0
inline constexpr const char* kColonnesEleves[kNombreColonnesEleves] = {
    "ColEleveBidon",     "ColEleveNom",    "ColElevePrenom",       "ColEleveNaissance", "ColEleveSexe",
    "ColEleveClasse",    "ColEleveMajeur", "ColEleveNoNation",     "ColEleveFamille",   "ColEleveGroupes",
    "ColEleveProprietaire", "ColEleveVisible", "ColEleveEmail",    "ColEleveIdentifiant"};
inline constexpr int32_t kColEleveNom = 1, kColElevePrenom = 2, kColEleveNaissance = 3, kColEleveClasse = 5,
                         kColEleveFamille = 8, kColEleveProprietaire = 10, kColEleveVisible = 11;

// The number of a column identifier, -1 when it is none of them.
int32_t NumeroColonneEleve(const std::string& identifiant);
// What the cell of that column shows for the current student (empty for the picture column).
std::string TexteColonneEleve(int32_t colonne);
// The sort key of the current student for a column, given by its identifier or its number: the
// value the column shows cut to 40 characters, the birth date as "yyyymmdd", an empty text for a
// visible student. A key starts as "zzzz", which stays for a column outside the table, for a birth
// date or visibility missing, and for an empty value of the columns whose empty values go last (all
// but the surname, sex, family and owner). Every student list sorts on these keys.
inline constexpr size_t kLongueurCleTriEleve = 40;
inline constexpr const char* kCleTriEleveVide = "zzzz";
void CleTriEleve(const std::string& colonne, std::string& cle);
void CleTriEleve(int32_t colonne, std::string& cle);
// The birth date's key for a date (a day number; 0 or less: none).
std::string CleDateNaissanceEleve(double date);

// The catalogue's order, shown columns and widths (those of the screen's width slot; a width not
// set keeps the list's own) of the students' lists, applied to a list showing these columns; the
// in-place edit flags too when the list edits in place.
void AppliquerCatalogueColonnesEleves(controls::TOrzSortedStringList& liste, bool modifiables);

// The fixed width of the short-valued columns by the work area's width class (1 to 7): birth date
// (3), sex (4), adult (6) and national number (7); 0 for the other columns.
int32_t LargeurFixeColonneEleve(int32_t colonne, int32_t classeLargeur);
// Gives those of the columns that the list has their fixed width for the current width class.
void FixerLargeursColonnesEleves(controls::TOrzSortedStringList& liste, std::initializer_list<int32_t> colonnes);

}  // namespace velcor::ecrans
