#pragma once
// Small services of a placement run. The set of courses to re-score gathers the courses whose
// order score may have changed (a resource of theirs received or lost a course), so that the run
// re-scores only them; the set of courses to reclassify, those a re-scoring found away from their best
// place. The weeks association (`TAssociationCardinalDomaine`, course → weeks) keeps the
// weeks the run gave each course. The displacement test decides whether the course being placed may
// push an occupying course away while failures are resolved.

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "foundation/Association.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

struct TypeCours;

// The courses to reclassify that a re-scoring collects (placement/ScoreCours.h): a set of record
// numbers read in increasing order once the collection is over. A re-scoring of every course collects
// hundreds of them, and a run makes thousands of such collections: they are appended, and sorted
// without repeats when first read, rather than each put into a tree node of its own.
class EnsembleCoursAReclasser {
 public:
  using value_type = uint32_t;
  using const_iterator = std::vector<uint32_t>::const_iterator;
  using iterator = const_iterator;

  void insert(uint32_t cours) {
    valeurs_.push_back(cours);
    trie_ = false;
  }
  template <class It>
  void insert(It debut, It fin) {
    if (debut == fin) return;
    valeurs_.insert(valeurs_.end(), debut, fin);
    trie_ = false;
  }
  bool empty() const { return valeurs_.empty(); }
  void clear() {
    valeurs_.clear();
    trie_ = true;
  }
  void swap(EnsembleCoursAReclasser& autre) noexcept {
    valeurs_.swap(autre.valeurs_);
    std::swap(trie_, autre.trie_);
  }
  size_t size() const { return Trie().size(); }
  size_t count(uint32_t cours) const {
    const std::vector<uint32_t>& v = Trie();
    return std::binary_search(v.begin(), v.end(), cours) ? 1 : 0;
  }
  const_iterator begin() const { return Trie().begin(); }
  const_iterator end() const { return Trie().end(); }
  friend bool operator==(const EnsembleCoursAReclasser& a, const std::set<uint32_t>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  const std::vector<uint32_t>& Trie() const {
    if (!trie_) {
      std::sort(valeurs_.begin(), valeurs_.end());
      valeurs_.erase(std::unique(valeurs_.begin(), valeurs_.end()), valeurs_.end());
      trie_ = true;
    }
    return valeurs_;
  }
  mutable std::vector<uint32_t> valeurs_;
  mutable bool trie_ = true;
};

// The set of courses to re-score: made empty, emptied, freed with the base's tables (with the
// courses waiting to join it).
extern EnsembleCardinaux CoursARecalculer;
void InitialiserCoursARecalculer();
void ViderCoursARecalculer();
void LibererCoursARecalculer();
// While one lasts (a run between two re-scorings), the neighbours each placement marks wait beside
// the set and join it in one merge when the set is next re-scored (RecalculerCoursMarques,
// RecalculerCoursAPlacer, RecalculerDernierCours given the set) or the wait ends: joined one
// placement at a time, each merge moved the set's values, a few joining some thousands. The set
// they make is the one they would have made joining it as they were marked.
struct AttenteCoursARecalculer {
  AttenteCoursARecalculer();
  ~AttenteCoursARecalculer();
  AttenteCoursARecalculer(const AttenteCoursARecalculer&) = delete;
  AttenteCoursARecalculer& operator=(const AttenteCoursARecalculer&) = delete;
};
// Whether the course (record number) is in the set or waits to join it.
bool CoursMarquePourRecalcul(uint32_t cours);
// The courses (record numbers in any order, some maybe more than once, none in the set nor waiting)
// join the set, or wait to; the array may be reordered.
void MarquerPourRecalcul(uint32_t* cours, int32_t nombre);
// The waiting courses join the set.
void CoursARecalculerAJour();

// Whether a placement run is in progress: a run sets its calculation weeks for as long as it lasts.
bool PlacementEnCours();

// Record filter over the course table: adds the current course to the set (an EnsembleCardinaux)
// when it takes part in the placement. Answers 0.
uint8_t FiltrerCoursAPlacer(void* ensemble);
// Adds every course that takes part in the placement to the set, as a walk of the course table with
// that filter does, reading the records where they are stored (the cursor and buffer stay).
void AjouterCoursAPlacer(EnsembleCardinaux& ensemble);
// Adds the current course to the set unless it is a fraction.
void MarquerCoursARecalculer(EnsembleCardinaux& ensemble);
// The current course's place values and score, over the calculation weeks during a run and over
// every week otherwise, without diagnosis, holidays as the base's parameter says.
void RecalculerCoursCourant();
// Takes the last course of the set, re-scores it when it still exists, removes it from the set.
void RecalculerDernierCours(EnsembleCardinaux& ensemble);
// Re-scores every course of the set, emptying it; the course cursor is kept. With progress, the
// routine (when given) receives the count left after each course and may answer false to stop.
void RecalculerCoursMarques(EnsembleCardinaux& ensemble, bool avecProgression);
extern bool (*ProgressionRecalcul)(int32_t restants);
// `AjouterCoursAPlacer` then `RecalculerCoursMarques`, in the same order of visits with the same
// outcome, the clean courses that the set lacks passed without joining it nor reading their records.
void RecalculerCoursAPlacer(EnsembleCardinaux& ensemble, bool avecProgression);

// The association's value of the key becomes its value with the weeks, and is given back.
TypeDomaineHebdomadaire UnirSemaines(TAssociationCardinalDomaine& association, uint32_t cours,
                                     const TypeDomaineHebdomadaire& semaines);

// With the occupying course current in the course table and the occupied resource current in the
// resource table: whether the course `evalue` (record number) may displace it. The second form is
// given the occupying course's record and number instead.
bool PeutDeplacerCoursOccupant(uint32_t evalue);
bool PeutDeplacerCoursOccupant(uint32_t evalue, const TypeCours& o, uint32_t occupant);

// The displacements of a run between whole courses: a split course is one course whatever record
// stands for it (a fraction, its whole course, the simple course it becomes again). Splitting and
// compaction hand the records' displaced-by pairs to other records, so two split courses may push
// each other away again and again, each time through new fractions that the records' pairs do not
// name: the test refuses a displacement between two courses that have already displaced each other
// eight times each way (the recorded runs never pass three), so that every run ends. Forgotten at the
// start of each run.
void OublierDeplacementsEntreCours();
// The course `deplace` was displaced by `placant` (record numbers); the course cursor is kept.
void NoterDeplacementEntreCours(uint32_t placant, uint32_t deplace);
// EnregistrerDeplacement for the current course, noted as a change of its own pairs alone, so that
// the displacement test reads again only the displacers of the courses whose pairs changed.
void EnregistrerDeplacementCoursCourant(uint32_t idDeplaceur);
// Whether the courses of `a` and `b` (record numbers) have displaced each other during the run.
bool DeplacesMutuellement(uint32_t a, uint32_t b);
