#pragma once
// The logic of the membership check-box list: which classes, TD parts and options the selected
// students belong to, as rows with a mark of three states (all of them, some, none), grouped and
// sorted, expanded class by class, and the user's changed marks turned into membership commands.
// No widget here: the window (FicheSelectionAvecCocheEtDeploie) pulls its displayed rows by rank.
//
// Rows: one per class, one per TD part of each named partition and one per option of the class,
// plus heading rows of the sub-families of the classes (shown only in a family sort). Three orders:
//   order 1 (unique): class, part or option, heading;
//   order 2: class key, partition key, part key (each class row followed by its parts by
//            partition, its options among them by their ranks);
//   order 3, the display: kept first, shown first, sort text (case ignored), class key, parts before
//            options, partition key, part key. The displayed rows are the first ones: kept and shown.
// Sort modes: 0 assignment ("0" before "1": classes holding a selected student first), -1 name,
// -2 headcount ("%.10d"), a positive value: the record of a family of classes (its sub-families as
// headings; classes without one under the "no heading" row).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velcor::ecrans {

inline constexpr int32_t kTriAffectation = 0;
inline constexpr int32_t kTriNom = -1;
inline constexpr int32_t kTriEffectif = -2;

struct LigneSelectionCoche {
  int32_t Nombre = 0;      // selected students who belong to the element
  uint32_t Classe = 0;     // none on part, option and heading rows
  uint32_t Partie = 0;     // the part or option; none on class rows
  int32_t CleClasse = 0;   // the class's rank by partition and name; 0 on headings
  int32_t ClePartie = 0;   // the part's rank in the same order; 0 on class rows
  int32_t ClePartition = 0;  // the partition's rank; 0 on class and option rows
  int32_t Rubrique = -1;   // -1 element row; else the sub-family (0 for "no heading")
  bool Tous = false;
  bool Certains = false;
  bool Option = false;
  bool Change = false;
  bool Affiche = true;
  bool Retenu = true;
  int32_t Effectif = 0;
  std::string TexteTri;
  uint32_t ClasseDeLaLigne = 0;  // the class a part or option row belongs to (the class on its row)

  bool EstRubrique() const { return Rubrique >= 0; }
  bool EstClasse() const { return Rubrique < 0 && Partie == 0; }
};

class TSelectionAvecCocheEtDeploie {
 public:
  // The sort mode survives the window until the program ends.
  static int32_t ModeTri;

  // Builds the rows for the selected students (record numbers), counting their memberships.
  void ConstruireLignesSelection(const std::vector<uint32_t>& eleves);
  void TrierSelection(int32_t mode);
  void DeployerClassesAffectees();
  // With the box ticked, only the classes whose extraction marks are both set (and their rows).
  void FiltrerExtraits(bool uniquementExtraits);
  int32_t NombreLignesAffichees() const;
  // The displayed row of rank n (1-based); nil past the end.
  const LigneSelectionCoche* LigneAffichee(int32_t n) const;
  // A click on the displayed row n in column 1 (the mark) or 2 (the name); nothing in consultation.
  // Answers true when a mark changed (the caller refreshes the student list then).
  bool Cliquer(int32_t n, int colonne);
  // The changed rows as membership commands: removals first, then additions. Answers the number of
  // students left out of an addition because they could not join (the caller reports it).
  int32_t AppliquerAffectations();
  // Whether a class row has at least two part and option rows (its "+").
  bool ClasseDeployable(uint32_t classe) const;
  // The caption of the sort mode (a family's name for a family sort).
  static std::string LibelleTri(int32_t mode);

  bool Consultation = false;
  // After each changed mark and each applied row: the student list's filter cleared, its refresh.
  std::function<void()> ApresChangement;

  const std::vector<LigneSelectionCoche>& Lignes() const { return lignes_; }
  const std::vector<uint32_t>& Eleves() const { return eleves_; }

 private:
  void AjouterLignesRubriques();
  // Inserts the row of order-1 key (classe, partie, rubrique), or counts one more student on it.
  LigneSelectionCoche& InsererLigne(const LigneSelectionCoche& modele, bool compter);
  std::vector<size_t> Ordre2() const;
  void ReordonnerAffichage();

  std::vector<LigneSelectionCoche> lignes_;
  std::vector<size_t> affichage_;  // order 3
  std::vector<uint32_t> eleves_;
  std::vector<uint32_t> familles_;  // the families of classes, by their rank
};

}  // namespace velcor::ecrans
