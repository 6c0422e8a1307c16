#pragma once
// The students of what the diplomas or groupings page has selected, without a widget: the rows
// (each visible student once, over the selected classes, TD parts, options and the components of
// the selected groups), their sort on the column under the sort cursor keeping the selected
// students selected, the title, whether students may be added, and the removal of students from
// the resource shown.
//
// A sort key is the column's value cut to 40 characters; an empty value is "zzzz", so that it
// comes after every value: the birth date is "yyyymmdd" (19 March 2008 gives "20080319"), a
// student without one "zzzz".
//
// One element shown (or a part chosen in the partitions view) is the resource the students are
// added to and removed from; with several, the list is the union and adding is locked.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

inline constexpr int32_t kLongueurCleEleveAffiche = 40;
inline constexpr const char* kCleEleveAfficheVide = "zzzz";

// The key of the students table's current student for a column of the panel ("ColEleveNom",
// "ColEleveNaissance", "ColEleveClasse", "44" parts, "55" options; any other gives "zzzz").
std::string CleTriEleveAffiche(const std::string& colonne);

// The row table: students by record number, in the order of their keys.
class TElevesAffiches {
 public:
  // Rebuilt from resources, each with its own kind: a class, TD part or option gives its
  // students, a group the students of each of its components; invisible students are left out,
  // a student reached twice is listed once. The rows stay in that order until Retrier.
  // `seulementMarques`: only the students the lists keep (their list mark set).
  void RemplirElevesDesRessources(const std::vector<uint32_t>& ressources, bool seulementMarques = false);
  // Sorts on the column's keys; the rows (1-based) where the given students now stand. A column's
  // keys are read on its first sort and kept for the next ones until the rows are filled again or
  // some table changes (XiCompteurModifications), so that a click on a column sorted before costs
  // the sort alone.
  std::vector<int32_t> Retrier(const std::string& colonne, const std::vector<uint32_t>& selectionnes);
  // Drops the kept keys: the next sort reads them again.
  void OublierCles() { cles_.clear(); }
  void Liberer();
  bool Existe() const { return existe_; }
  int32_t Nombre() const { return static_cast<int32_t>(eleves_.size()); }
  // The student of a row (1-based), 0 past the end; the row of a student, 0 when absent.
  uint32_t EleveDeLigne(int32_t ligne) const;
  int32_t LigneDeEleve(uint32_t eleve) const;
  const std::vector<uint32_t>& Eleves() const { return eleves_; }

 private:
  // One column's keys and their packed prefixes, by position in `remplis_`.
  struct ClesColonne {
    std::string Colonne;
    std::vector<std::string> Cles;
    std::vector<uint64_t> Prefixes;
  };
  const ClesColonne& ClesDe(const std::string& colonne);

  std::vector<uint32_t> eleves_;   // the rows, in the order of the last sort
  std::vector<uint32_t> remplis_;  // the rows as filled, the kept keys' order
  std::vector<ClesColonne> cles_;
  uint64_t modificationsCles_ = 0;  // XiCompteurModifications when the kept keys were read
  bool existe_ = false;
};

// What the panel shows for its host (2 the diplomas page, 1 the groupings page).
struct TContenuElevesAffiches {
  bool AvecSelection = false;
  uint32_t Ressource = 0;         // the resource shown (the first selected)
  uint8_t Genre = 0;              // its kind: 1 group, 2 class, 3 TD part, 4 option
  uint32_t ClasseDeLaPartie = 0;  // the class of a part chosen in the partitions view
  bool PiloteParPartitions = false;
  bool AjoutVerrouille = false;   // several elements shown
  std::vector<uint32_t> Ressources;  // whose students are listed
  std::string Titre;
};

// The resources the rows of a diplomas or groupings list stand for (each relation's second).
std::vector<uint32_t> RessourcesDesRelations(const EnsembleCardinaux& relations);

// The part (else the option) selected in the partitions view while it shows; 0 otherwise.
uint32_t PartieChoisieDansPartitions();
// Reads the page's selection (the selected rows' relations stand for their second resource), or
// the part the partitions view has chosen.
TContenuElevesAffiches LireContenuElevesAffiches(uint8_t genreHote);

// The panel's sort column and open flag, kept while the program runs.
struct EtatElevesAffiches {
  TElevesAffiches Lignes;
  std::string ColonneTri = "ColEleveNom";
  bool Ouvert = false;
};
extern EtatElevesAffiches ElevesAffiches;

// Removes the students from the resource shown (a class, TD part or option, adding not locked)
// after one question giving their number (Yes, No, Cancel). True when the memberships went.
bool RetirerElevesAffiches(const TContenuElevesAffiches& contenu, const EnsembleCardinaux& eleves);

}  // namespace velcor::ecrans
