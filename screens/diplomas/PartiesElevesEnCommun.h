#pragma once
// Parts that share students without a link between them. With student management on, two TD parts
// (or, across classes, a part or class and another class's) that have students in common must be
// linked: the check lists each unlinked pair sharing students, and for each the user either links
// the two (the pair "to be linked") or takes the common students out of one side. The validation
// applies those decisions to memberships, groupings, courses and links, and counts what it changed
// in the assignment report shown after it.
//
// Pair states: 0 not to be linked, no student in common any more; 1 not to be linked but students
// in common (blocks the validation); 2 to be linked, students in common; 3 to be linked, none in
// common. A pair row under class 0 joins two different classes. Membership codes of a student row:
// 2 the student is in A, 1 in B, 3 in both.

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace velcor::ecrans {

// What an assignment changed, read by the report.
struct TBilanAffectation {
  bool Annule = false;
  int32_t CoursDepositionnes = 0;
  int32_t GroupesModifies = 0;
  int32_t CoursModifies = 0;
  std::set<uint32_t> Groupes;  // the modified groupings (resource record numbers)
  std::set<uint32_t> Cours;    // the courses touched (course record numbers)
};

struct LignePaire {
  uint32_t Classe = 0;  // 0: across classes
  uint32_t PartitionA = 0, A = 0, PartitionB = 0, B = 0;
  uint8_t Etat = 1;
  bool Entete() const { return A == 0 && B == 0; }
  bool operator<(const LignePaire& l) const;
};

struct LigneEleve {
  int32_t Paire = 0;  // row of the pairs
  uint8_t CodeDepart = 0;
  uint32_t Eleve = 0;
  uint8_t Code = 0;
};

class TPartiesElevesEnCommun {
 public:
  // Collects the unlinked pairs that share students: the TD parts of each class of `classes` that is
  // not empty and has students, when `tousLesDiplomes` or the class's links follow its students; and
  // when the base lets links follow students across classes, every pair of TD parts and classes of
  // two different classes.
  void Collecter(const std::vector<uint32_t>& classes, bool tousLesDiplomes);

  const std::vector<LignePaire>& Paires() const { return paires_; }
  const std::vector<LigneEleve>& Eleves() const { return eleves_; }
  // The student rows of a pair row, in their order.
  std::vector<int32_t> ElevesDeLaPaire(int32_t paire) const;
  // How many of the pair's students are still in both parts.
  int32_t NombreElevesCommuns(int32_t paire) const;
  // The first pair row (not a heading), or -1.
  int32_t PremierePaire() const;

  // A double click on the link cell: the pair goes to be linked or not. False, nothing changed, when
  // the change is refused (two classes cannot be linked from states 0 and 3).
  bool ChangerLien(int32_t paire);
  // A click on the column of side A (coteA) or B of a student of both parts: his membership of that
  // part is taken away or given back in every row of the student under the same class heading that
  // holds the part; the pairs whose students changed follow.
  void ChangerAppartenance(int32_t paire, uint32_t eleve, bool coteA);
  // Whether no pair blocks (state 1).
  bool ValidationPossible() const;
  // Applies the decisions (links made compulsory, memberships, groupings, courses, links), counting
  // the changes in the report.
  void Valider(TBilanAffectation& bilan);

  // Adds a pair (used by the collection; open for a test to build a small table), then makes the
  // rows: the pairs with their class headings in the pairs table's order (class, partition of A, A,
  // partition of B, B), and their students from the memberships.
  void AjouterPaire(uint32_t classe, uint32_t a, uint32_t b);
  void Ordonner();

 private:
  void SuivreEtat(int32_t paire);
  std::span<const uint32_t> ElevesDe(uint32_t ressource);
  std::vector<LignePaire> paires_;
  std::vector<LignePaire> attente_;
  std::vector<LigneEleve> eleves_;
  // Each pair row's student rows, [first, end) in eleves_: a pair's rows are made together.
  std::vector<std::pair<size_t, size_t>> plages_;
  std::set<uint32_t> entetes_;
  // The students and the partition of each resource read during a collection: a part is in many
  // pairs.
  struct Infos {
    uint8_t Genre = 0;
    uint32_t Partition = 0;
    uint32_t Classe = 0;
    // Its students in elevesLus_ once a collection has looked them up (Debut < 0: not yet).
    int32_t Debut = -1, Fin = 0;
    bool Lue = false;
  };
  Infos& InfosDe(uint32_t ressource);
  // Read all at once by a collection (one walk of the memberships' (kind, resource, student) index:
  // each resource's students side by side, in student order), else one resource at a time.
  void LireToutesLesAppartenances();
  // The parts of the base in the order of the resources, each one's fields read on the way.
  std::vector<uint32_t> LirePartiesEtClasses();
  std::unordered_map<uint32_t, std::vector<uint32_t>> elevesDe_;
  std::vector<uint32_t> elevesLus_;
  std::unordered_map<uint64_t, std::pair<uint32_t, uint32_t>> appartenances_;  // [first, end) in elevesLus_
  bool appartenancesLues_ = false;
  // The merge's work lists of the student rows, kept from pair to pair.
  std::vector<uint32_t> communs_, seulsA_;
  // By resource number: every part of the base is read in one collection.
  std::vector<Infos> infos_;
};

// The report's text, empty when nothing changed; the text of its check box.
std::string TexteBilanAffectation(const TBilanAffectation& bilan);
std::string TexteCaseBilanAffectation(const TBilanAffectation& bilan);
// The summary message with its extraction choice; when ticked, the extraction becomes the touched
// courses and the modified groupings.
void AfficherBilanAffectation(const TBilanAffectation& bilan);

}  // namespace velcor::ecrans
