#pragma once
// The order of the resource lists, the subjects and the courses. A list is sorted by a column: the
// criterion is the column's index in the kind's static column table. Sorting computes, for every
// row, two keys from the value that column shows and writes them into the record standing for the
// row (the resource relation, the subject, the course), so that the table's own sorted index gives
// the rows in order; nothing is sorted in memory.
//
// Keys are computed in 64 bits: a value then a name is v x N + rank(name), N the number of
// resources, and the room and owner rules v x M + rank with M = 16384, or N + 1 when the table
// holds 16384 resources or more, so that values never mix. When a sort's keys all fit 32 bits they
// are stored as they are; otherwise each key column is replaced by the dense rank of its values,
// which keeps their order.
//
// Each kind keeps a current criterion (the last sort's), and reads its screen and print criteria
// from the user configuration (header values and the nine-byte block); a stored criterion outside
// the kind's table reads as the kind's default.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"

namespace velcor::ecrans {

inline constexpr int32_t kCleTriDerniere = 2147483647;
inline constexpr int32_t kCleTriPremiere = -2147483647;

// The kinds the sort requests serve.
enum class GenreTri : uint8_t { Enseignants, Groupes, Diplomes, Salles, Matieres, Cours, Eleves };

// Criteria: the stored screen and print ones (range-checked, default outside the range) and the
// current one each request sets. Courses and students keep a pair.
uint8_t CritereTriEcran(GenreTri genre, int32_t niveau = 0);
uint8_t CritereTriImpression(GenreTri genre, int32_t niveau = 0);
void FixerCritereTriEcran(GenreTri genre, uint8_t critere, int32_t niveau = 0);
void FixerCritereTriImpression(GenreTri genre, uint8_t critere, int32_t niveau = 0);
uint8_t CritereTriCourant(GenreTri genre, int32_t niveau = 0);
// The kind's table range and default.
bool CritereTriValide(GenreTri genre, int32_t critere);
uint8_t CritereTriParDefaut(GenreTri genre, int32_t niveau = 0);
// The order of the free-room search's rooms at a place (1 checked first, 2 name, 3 owner, 4
// capacity, 5 score): 5 until a user configuration is read, then the one it stores (0 or a value
// out of range reads as 2); a change is stored in the configuration.
uint8_t CritereTriSallesLibres();
void FixerCritereTriSallesLibres(uint8_t critere);
// Pending flags of the five resource kinds (set by the reading of a configuration and each request,
// cleared once the keys are recomputed), the courses' and the students' pending sets (bit 1: key 1,
// bit 2: key 2; the courses' starts with both, the students' empty; each emptied by its sort).
bool TriEnAttente(GenreTri genre);
void MarquerTrisRessourcesEnAttente();
extern uint8_t AttenteTriCours;
extern uint8_t AttenteTriEleves;

// What the sorts ask of floors above or beside them.
struct ServicesTrisListes {
  // The wait window with the text of the key while the routine runs; unset, the routine runs alone.
  TCrochet<void(const char* cle, const std::function<void()>& routine)> ExecuterAvecAttente{
      "ServicesTris.ExecuterAvecAttente", "screens/resources/BrancherListesRessources", Repli([](const char*, const std::function<void()>& r) { r(); })};
  // The occupancy-rate display is open and has a rate for the current resource (percent); unset, the
  // display is not open.
  TCrochet<bool(int32_t& taux)> TauxOccupationAffiche{"ServicesTris.TauxOccupationAffiche", "screens/resources/Occupation",
                                                      false};
  // The course list's selected courses and their selection again, kept across a course sort; unset,
  // there is no course list and nothing to keep.
  TCrochet<std::vector<uint32_t>()> ListeCoursSelectionnes{"ServicesTris.ListeCoursSelectionnes", "screens/courses/ListeCours",
                                                           std::vector<uint32_t>{}};
  TCrochet<void(const std::vector<uint32_t>& cours)> SelectionnerListeCours{"ServicesTris.SelectionnerListeCours",
                                                                            "screens/courses/ListeCours", SansEffet};
};
extern ServicesTrisListes ServicesTris;
// The subject list's option that shows subjects with their code: the courses' subject criterion then
// follows the code index (set by the subject list's parameters).
extern bool MatieresAvecCodeDansLesCours;

// Sort requests: `quel` 0 takes the screen criterion as current, 1 the print one, 2 keeps the
// current one; the wait window when asked; the list re-reads its row count when asked and shown.
void TrierEnseignants(uint8_t quel, bool avecAttente, bool rafraichir);
void TrierGroupes(uint8_t quel, bool avecAttente, bool rafraichir);
void TrierDiplomes(uint8_t quel, bool avecAttente, bool rafraichir);
void TrierSalles(uint8_t quel, bool avecAttente, bool rafraichir);
void TrierMatieres(uint8_t quel, bool avecAttente, bool rafraichir);
// Relations of a resource list (teachers, groups, diplomas, rooms) in the order that list takes
// when sorted by its print criterion, worked out in memory: no key is written, the list keeps its
// order and its current criterion. The keys are those a sort writes and the ties fall as the
// list's index orders them (first resource's name, second kind, second resource's name). A
// criterion of name ranks (the teachers' name, the groups' and the rooms' name) orders the rows by
// counting on the ranks when they were read for all resources; `parRangs` false always takes the
// comparison sort (the two are compared by the tests and the benchmark).
std::vector<uint32_t> OrdreTriImpression(GenreTri genre, const std::vector<uint32_t>& relations, bool parRangs = true);
// Nothing when `attente` is empty; it is emptied after the sort.
void TrierCours(uint8_t& attente, uint8_t quel, bool avecAttente, bool rafraichir, bool garderSelection);
// Every course in the order of the course list's index once sorted by the print's criteria (both
// levels), worked out in memory: no key nor colour is written, the list keeps its order and its
// current criteria. The keys are those that sort writes (a fraction with its whole course's head
// keys; a fraction no whole course reaches with the keys it holds), equal keys in record number
// order as the index keeps them. `couleurs` (by record number) gets the grouping colour each course
// would have after that sort.
std::vector<uint32_t> OrdreTriCoursImpression(std::vector<int32_t>& couleurs);

// The keys of the current course under the current pair, into the record buffer (its fractions are
// written with its head values); MettreAJourClesTriCours writes the course too.
void CalculerClesTriCoursCourant();
void MettreAJourClesTriCours();

// One key of the current record, in 64 bits (the sorts store them in 32, densely ranked when needed).
int64_t CleTriEnseignant(uint8_t critere);
int64_t CleTriGroupe(uint8_t critere);
int64_t CleTriDiplome(uint8_t critere);
int64_t CleTriSalle(uint8_t critere);
int64_t CleTriMatiere(uint8_t critere);
int64_t CleTriCours(uint8_t critere, int32_t niveau);

// The keys of a list of rows stored into 32 bits: unchanged when all fit, else each column replaced
// by the dense rank of its values (1..k), in the same order.
void ComprimerClesTri(std::vector<int64_t>& cles);

// The criteria of the sort, for the lists' hooks: sorts again every resource list after a change of
// the extraction.
void TrierListesRessources();

void InitialiserModuleTrisListes();
void FinaliserModuleTrisListes();

}  // namespace velcor::ecrans
