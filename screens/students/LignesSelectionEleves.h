#pragma once
// The students the pop-up selection list offers to add to a class, TD part or option, without a
// widget: who is a candidate, the rows in display order under two sort keys, and a typed surname.
//
// A student is offered when he has a class (or students without one are asked for too), may join
// the target (a TD part takes no student of another part of its partition), is visible, and is not
// a member of the target yet. Rows are shown in (key 1, key 2, student) order; a key is the
// surname ("Nom"), the first names ("Prenom") or the classes' text ("Diplome") of its sort column,
// cut to 40 characters, "zzzz" when empty so that students without the value come last.

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::ecrans {

struct LigneSelectionEleve {
  uint32_t Element = 0;  // the student's record number
  uint8_t Genre = 1;     // 1: a student row
  uint8_t Affichee = 1;
  int32_t Niveau = 0;
  std::string Cle1, Cle2;
};

// What the student configuration keeps between showings: whether students without a class are
// offered, and the two sort columns (empty before the first sort: "Nom" then "Prenom").
struct OptionsSelectionEleves {
  bool AfficherElevesSansClasse = true;
  std::string ColonneTri1, ColonneTri2;
};
extern OptionsSelectionEleves OptionsSelection;

// The three columns of the student rows.
inline constexpr const char* kColonneSelectionNom = "Nom";
inline constexpr const char* kColonneSelectionPrenom = "Prenom";
inline constexpr const char* kColonneSelectionDiplome = "Diplome";

bool EleveCandidatSelection(uint32_t eleve, uint32_t cible, bool sansClasse);

class TLignesSelectionEleves {
 public:
  // Every candidate to join `cible` (a class, TD part or option), sorted on the stored columns.
  // Nothing when the lists may not be changed (`modifiables` false).
  void Remplir(uint32_t cible, bool modifiables);
  // Sorts again on two columns (an empty or unknown column sorts as "zzzz").
  void Trier(const std::string& colonne1, const std::string& colonne2);
  int32_t Nombre() const { return static_cast<int32_t>(lignes_.size()); }
  const LigneSelectionEleve* Ligne(int32_t rang) const;  // 1-based, nullptr outside
  uint32_t EleveDeLigne(int32_t rang) const;
  int32_t RangDeEleve(uint32_t eleve) const;  // 0 when absent
  // The rank of the first row, in display order, whose surname is not below the text (without
  // case); -1 when none is.
  int32_t Chercher(const std::string& texte) const;
  uint32_t Cible() const { return cible_; }

 private:
  std::vector<LigneSelectionEleve> lignes_;
  uint32_t cible_ = 0;
};

// The sort key of a column for the students table's current student.
std::string CleTriSelectionEleve(const std::string& colonne);

}  // namespace velcor::ecrans
