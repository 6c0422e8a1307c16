#include "placement/ContributionsRessources.h"

#include <algorithm>
#include <memory>

#include "placement/ScoresMemorises.h"

StatistiquesContributions StatsContributions;
size_t BudgetContributions = size_t{256} << 20;

namespace {

// The parts of each resource shared by every course (by resource), and those of a course that stands
// among its resources' occupants (by course): a few each, looked up in order.
struct Noeud {
  CleContribution Cle;
  std::unique_ptr<ContributionRessource> Part;
};
std::vector<std::vector<Noeud>> partsParRessource, partsParCours;
size_t octetsContributions = 0;

size_t Octets(const ContributionRessource& c) {
  return sizeof(ContributionRessource) + sizeof(Noeud) + c.Ressources.capacity() * sizeof(uint32_t) +
         c.Refus.capacity() * sizeof(uint64_t) + c.Bornes.capacity() * sizeof(int32_t) +
         c.Debuts.capacity() * sizeof(uint32_t) + c.Valeurs.capacity() * sizeof(int16_t);
}

}  // namespace

ContributionRessource& ContributionDe(const CleContribution& cle) {
  const uint32_t indice = cle.Exclu != 0 ? cle.Exclu : cle.Ressource;
  auto* parts = cle.Exclu != 0 ? &partsParCours : &partsParRessource;
  if (indice < parts->size())
    for (Noeud& n : (*parts)[indice])
      if (n.Cle == cle) return *n.Part;
  if (octetsContributions > BudgetContributions) LibererContributionsRessources();
  if (indice >= parts->size()) parts->resize(static_cast<size_t>(indice) + 1);
  std::vector<Noeud>& liste = (*parts)[indice];
  liste.push_back({cle, std::make_unique<ContributionRessource>()});
  ContributionRessource& c = *liste.back().Part;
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
  for (auto* parts : {&partsParRessource, &partsParCours})
    for (std::vector<Noeud>& liste : *parts)
      for (Noeud& n : liste) n.Part->Valide = false;
}

void LibererContributionsRessources() {
  std::vector<std::vector<Noeud>>().swap(partsParRessource);
  std::vector<std::vector<Noeud>>().swap(partsParCours);
  octetsContributions = 0;
}
