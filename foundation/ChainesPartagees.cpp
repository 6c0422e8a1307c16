/*
 * Stores each distinct short string once and names it by its index in a deque, with a map from
 * content to index to find duplicates. Nothing is ever removed, which keeps handles and the
 * pointers given out valid.
 */
#include "foundation/ChainesPartagees.h"

#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/Comparai.h"

namespace {

// Each string as its length byte and characters; a deque never moves what it holds.
struct ReserveChainesPartagees {
  std::deque<std::string> Par;
  // The keys are views into the strings of Par, so those must neither move nor change.
  std::unordered_map<std::string_view, uint32_t> Poignees;
  ReserveChainesPartagees() {
    Par.emplace_back(1, '\0');
    Poignees.emplace(Par.back(), 0);
  }
};

ReserveChainesPartagees& ChainesDuProgramme() {
  static ReserveChainesPartagees chaines;
  return chaines;
}

}  // namespace

uint32_t PartagerChaineCourte(const uint8_t* chaine) {
  ReserveChainesPartagees& c = ChainesDuProgramme();
  const std::string_view texte(reinterpret_cast<const char*>(chaine), std::size_t{1} + chaine[0]);
  const auto trouvee = c.Poignees.find(texte);
  if (trouvee != c.Poignees.end()) return trouvee->second;
  const auto poignee = static_cast<uint32_t>(c.Par.size());
  c.Par.emplace_back(texte);
  // The key views the stored copy, not `texte`, which points into the caller's memory.
  c.Poignees.emplace(c.Par.back(), poignee);
  return poignee;
}

const uint8_t* ChainePartagee(uint32_t poignee) {
  const ReserveChainesPartagees& c = ChainesDuProgramme();
  return reinterpret_cast<const uint8_t*>(c.Par[poignee < c.Par.size() ? poignee : 0].data());
}

int32_t ComparerChainePartagee(const void* a, const void* b, int32_t longueur) {
  uint32_t pa = 0, pb = 0;
  // Copying the bytes avoids relying on the alignment of the field inside its record.
  std::memcpy(&pa, a, 4);
  std::memcpy(&pb, b, 4);
  // Only a shortcut: different handles can still compare equal, as "Abc" and "ABC" do without
  // case.
  if (pa == pb) return 0;
  return ComparerChaineCourte(ChainePartagee(pa), ChainePartagee(pb), longueur);
}
