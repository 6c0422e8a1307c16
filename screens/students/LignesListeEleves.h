#pragma once
// The rows of the student list and what the list does with them, without a widget: one row per
// listed student (visible and marked), sorted on two levels by student columns, found again by a
// typed surname, walked down by a chained entry to the next row missing a value; the list's title;
// and the creation row's new student.
//
// Sort levels: level 1 on the first stored criterion's column when that column is shown, else on
// the surname; level 2 on the second's, else on the first names; then surname, first names and
// record number break ties. Criteria are column numbers (ColonnesEleves.h), a level ordered by the
// students' keys (CleTriEleve). A row is its student's record number; the keys live only for the
// sort (names read in the records, classes as the ranks of their keys).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/Eleves.h"

namespace velcor::ecrans {

class TLignesListeEleves {
 public:
  // Every listed student (`seulementMarques`), or every visible one.
  void Remplir(bool seulementMarques);
  // Those students, as they are given (the sort gives the order).
  void RemplirAvec(std::vector<uint32_t> eleves) { lignes_ = std::move(eleves); }
  // Sorts on the two levels; `affichee` tells whether a column is shown (unset: every one is).
  void Trier(int32_t critere1, int32_t critere2, const std::function<bool(int32_t colonne)>& affichee = nullptr);
  // The sort a pending set asks for (bit 1, value 2: level 1; bit 2, value 4: level 2): an asked
  // level takes its criterion, the other keeps the column it sorted on. Nothing when the set is empty.
  void TrierEnAttente(uint8_t attente, int32_t critere1, int32_t critere2,
                      const std::function<bool(int32_t colonne)>& affichee = nullptr);
  int32_t Nombre() const { return static_cast<int32_t>(lignes_.size()); }
  // The student of a row (1-based), 0 past the end; the row of a student, 0 when absent.
  uint32_t EleveDeLigne(int32_t ligne) const;
  int32_t LigneDeEleve(uint32_t eleve) const;
  // The columns the last sort used.
  int32_t Critere1() const { return critere1_; }
  int32_t Critere2() const { return critere2_; }

  // The row of the first listed student whose surname is not below the text; -1 when none is a row.
  int32_t Chercher(const std::string& texte) const;
  // The row where a chained entry in the column goes on after `ligne`; 0 when it ends there.
  int32_t LigneSuivante(int32_t colonne, int32_t ligne) const;

 private:
  std::vector<uint32_t> lignes_;  // the students, in the list's order
  int32_t critere1_ = 1, critere2_ = 2;
};

// The list's comparison of two keys: the locale's order without case (platform::ComparerTexteSansCasse),
// with texts made only of letters, digits and blanks compared by their capitals' codes directly.
int ComparerCleListeEleves(std::string_view a, std::string_view b);

// The key's first eight characters packed in an integer, which a sort compares before the texts.
// A caller that sorts the same keys again keeps them beside the keys.
uint64_t PrefixeCleListeEleves(std::string_view cle);

// The students in the order of their keys (`cles[i]` and its prefix `prefixes[i]` are those of
// `eleves[i]`) in that comparison, equal keys by record number; the keys stay where they are. Most
// comparisons end on the packed prefixes, so a sort costs about what std::sort of the same texts
// costs.
std::vector<uint32_t> ElevesTriesSurCles(const std::vector<uint32_t>& eleves, const std::vector<std::string>& cles,
                                         const std::vector<uint64_t>& prefixes);

// Positions the students table on the first listed student whose surname is not below the text
// (cut to 25 characters), else on the last of that order. Always true.
bool ChercherEleveParNom(const std::string& texte);

// "<caption> : <rows>/<visible students>", or only the counts when `complet` is false.
std::string TexteTitreListeEleves(int32_t lignes, bool complet);

// The creation row's student, entered field by field; reset to a new student's defaults (which
// also ends a creation waiting for its sex).
extern TypeEleve EleveEnSaisie;
void ReinitialiserEleveEnSaisie();
// The student the creation row made and whose sex is still to be given; 0 when none.
uint32_t EleveCreeEnSaisie();
// Creates the student entered (surname, first names, birth date): marked, the filter cleared for a
// creation, the base marked modified. False when refused (a duplicate of name and birth date).
bool CreerEleveEnSaisie();
// The creation row's last step, the sex: "M" or "m" male (0), "F" or "f" female (1), blanks around
// dropped; false for any other text.
bool LireSexeSaisi(const std::string& texte, uint8_t& sexe);
// Gives the student the last CreerEleveEnSaisie created that sex, then resets the buffer: the
// creation ends there. False when no creation is under way or the change was refused.
bool FixerSexeEleveCree(uint8_t sexe);

}  // namespace velcor::ecrans
