#include "placement/ContributionsRessources.h"

#include <algorithm>
#include <unordered_map>

#include "placement/ScoresMemorises.h"

StatistiquesContributions StatsContributions;
size_t BudgetContributions = size_t{256} << 20;

namespace {

struct HachageCle {
  size_t operator()(const CleContribution& c) const {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (uint64_t v : {uint64_t{c.Ressource}, uint64_t{c.Exclu}, uint64_t{c.Duree}, uint64_t{c.Matiere}, c.Semaines,
                       uint64_t{c.HorsSemaines}})
      h = (h ^ v) * 0xFF51AFD7ED558CCDull, h ^= h >> 29;
    return static_cast<size_t>(h);
  }
};

std::unordered_map<CleContribution, ContributionRessource, HachageCle> contributions;
size_t octetsContributions = 0;

size_t Octets(const ContributionRessource& c) {
  return sizeof(ContributionRessource) + sizeof(CleContribution) + 32 + c.Ressources.capacity() * sizeof(uint32_t) +
         c.Refus.capacity() * sizeof(uint64_t) + c.Bornes.capacity() * sizeof(int32_t) + c.Debuts.capacity() * sizeof(uint32_t) +
         c.Valeurs.capacity() * sizeof(int16_t);
}

}  // namespace

ContributionRessource& ContributionDe(const CleContribution& cle) {
  if (auto i = contributions.find(cle); i != contributions.end()) return i->second;
  if (octetsContributions > BudgetContributions) LibererContributionsRessources();
  ContributionRessource& c = contributions[cle];
  c.Octets = Octets(c);
  octetsContributions += c.Octets;
  return c;
}

bool ContributionValide(const ContributionRessource& c) {
  return c.Valide && RessourcesInchangeesDepuis(c.Ressources, c.Generation);
}

void ContributionCalculee(ContributionRessource& c) {
  std::sort(c.Ressources.begin(), c.Ressources.end());
  c.Ressources.erase(std::unique(c.Ressources.begin(), c.Ressources.end()), c.Ressources.end());
  c.Valide = true;
  octetsContributions -= c.Octets;
  c.Octets = Octets(c);
  octetsContributions += c.Octets;
  ++StatsContributions.Calculees;
}

void OublierContributionsRessources() {
  for (auto& [cle, c] : contributions) c.Valide = false;
}

void LibererContributionsRessources() {
  contributions = {};
  octetsContributions = 0;
}
