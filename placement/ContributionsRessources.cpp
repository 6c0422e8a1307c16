#include "placement/ContributionsRessources.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "placement/Precharger.h"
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
std::vector<OccupantsRessource> occupantsParRessource;
std::vector<RessourcesDuCoursGardees> ressourcesParCours;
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
  if (indice >= parts->size()) parts->resize(static_cast<size_t>(indice) + 1);
  std::vector<Noeud>& liste = (*parts)[indice];
  liste.push_back({cle, std::make_unique<ContributionRessource>()});
  ContributionRessource& c = *liste.back().Part;
  c.Octets = Octets(c);
  octetsContributions += c.Octets;
  return c;
}

namespace {

template <typename T>
void PrechargerTableau(const std::vector<T>& v) {
  PrechargerOctets(v.data(), v.size() * sizeof(T));
}

void PrechargerTableaux(const ContributionRessource* c) {
  if (c == nullptr || !c->Valide) return;
  PrechargerTableau(c->Ressources);
  PrechargerTableau(c->Refus);
  PrechargerTableau(c->Bornes);
  PrechargerTableau(c->Debuts);
  PrechargerTableau(c->Valeurs);
}

}  // namespace

void TenirBudgetContributions() {
  if (octetsContributions > BudgetContributions) LibererContributionsRessources();
}

uint32_t JoursAtteignant(uint32_t jours, PorteeContribution portee) {
  const uint32_t tous = TousLesJours();
  switch (portee) {
    case PorteeContribution::Jour:
      return jours & tous;
    case PorteeContribution::JoursVoisins:
      return (jours | jours << 1 | jours >> 1) & tous;
    case PorteeContribution::Semaine:
      return jours != 0 ? tous : 0;
  }
  return tous;
}

uint32_t JoursAMettreAJour(ContributionRessource& c) {
  if (!c.Valide) return TousLesJours();
  const uint32_t generation = GenerationScores();
  if (c.VerifieeA == generation) return 0;
  // A change on day d reaches the same days as an occupying course of day d.
  const uint32_t jours = JoursAtteignant(JoursChangesDepuis(c.Ressources, c.Generations), c.Portee);
  if (jours == 0) c.VerifieeA = generation;
  return jours;
}

namespace {

// The arrays of the part rebuilt place by place: the days given from the fresh computation, the
// others as kept.
void RemplacerJours(ContributionRessource& c, uint32_t jours, int32_t w, const std::vector<uint64_t>& refus,
                    const std::vector<int32_t>& bornes, const std::vector<uint32_t>& debuts,
                    const std::vector<int16_t>& valeurs) {
  static std::vector<uint32_t> nouveauxDebuts;
  static std::vector<int16_t> nouvellesValeurs;
  const size_t n = refus.size();
  nouveauxDebuts.resize(n + 1);
  nouvellesValeurs.clear();
  for (size_t p = 0; p < n; ++p) {
    const int64_t jour = static_cast<int64_t>(p) / std::max(1, w);
    const bool neuf = jour >= kJoursSuivis || ((jours >> jour) & 1) != 0;
    nouveauxDebuts[p] = static_cast<uint32_t>(nouvellesValeurs.size());
    const std::vector<uint32_t>& d = neuf ? debuts : c.Debuts;
    const std::vector<int16_t>& v = neuf ? valeurs : c.Valeurs;
    nouvellesValeurs.insert(nouvellesValeurs.end(), v.begin() + d[p], v.begin() + d[p + 1]);
    if (neuf) {
      c.Refus[p] = refus[p];
      c.Bornes[p] = bornes[p];
    }
  }
  nouveauxDebuts[n] = static_cast<uint32_t>(nouvellesValeurs.size());
  // Copied rather than swapped: the part keeps its arrays and the work arrays their room, so that
  // no computation allocates once the sizes are reached.
  c.Debuts.assign(nouveauxDebuts.begin(), nouveauxDebuts.end());
  c.Valeurs.assign(nouvellesValeurs.begin(), nouvellesValeurs.end());
}

}  // namespace

void ContributionCalculee(ContributionRessource& c, uint32_t jours, uint32_t generation, int32_t creneauxParJour,
                          const std::vector<uint64_t>& refus, const std::vector<int32_t>& bornes,
                          const std::vector<uint32_t>& debuts, const std::vector<int16_t>& valeurs) {
  StatsContributions.JoursCalcules += std::popcount(jours & TousLesJours());
  std::sort(c.Ressources.begin(), c.Ressources.end());
  c.Ressources.erase(std::unique(c.Ressources.begin(), c.Ressources.end()), c.Ressources.end());
  if (!c.Valide || c.Refus.size() != refus.size()) {
    c.Refus = refus;
    c.Bornes = bornes;
    c.Debuts = debuts;
    c.Valeurs = valeurs;
    jours = TousLesJours();
  } else {
    RemplacerJours(c, jours, creneauxParJour, refus, bornes, debuts, valeurs);
  }
  for (int32_t d = 0; d < kJoursSuivis; ++d)
    if ((jours >> d) & 1) c.Generations[d] = generation;
  c.Valide = true;
  c.VerifieeA = generation;
  octetsContributions -= c.Octets;
  c.Octets = Octets(c);
  octetsContributions += c.Octets;
  ++StatsContributions.Calculees;
}

OccupantsRessource& OccupantsGardes(uint32_t ressource) {
  if (ressource >= occupantsParRessource.size()) occupantsParRessource.resize(static_cast<size_t>(ressource) + 1);
  return occupantsParRessource[ressource];
}

RessourcesDuCoursGardees& RessourcesGardees(uint32_t cours) {
  if (cours >= ressourcesParCours.size()) ressourcesParCours.resize(static_cast<size_t>(cours) + 1);
  return ressourcesParCours[cours];
}

void PrechargerRessourcesGardees(uint32_t cours, int32_t etape) {
  if (cours >= ressourcesParCours.size()) return;
  const RessourcesDuCoursGardees& g = ressourcesParCours[cours];
  if (etape == 0) {
    PrechargerOctets(&g, sizeof(g));
    return;
  }
  if (!g.Valide || g.Liste.empty()) return;
  if (etape == 1) {
    PrechargerTableau(g.Liste);
    return;
  }
  for (const RessourceDuCoursGardee& r : g.Liste) {
    if (etape == 2) {
      if (r.Commune != nullptr) PrechargerOctets(r.Commune, sizeof(ContributionRessource));
      if (r.Propre != nullptr) PrechargerOctets(r.Propre, sizeof(ContributionRessource));
    } else {
      PrechargerTableaux(r.Commune);
      PrechargerTableaux(r.Propre);
    }
  }
}

void OublierContributionsRessources() {
  for (OccupantsRessource& o : occupantsParRessource) o.Valide = false;
  for (RessourcesDuCoursGardees& r : ressourcesParCours) r.Valide = false;
  for (auto* parts : {&partsParRessource, &partsParCours})
    for (std::vector<Noeud>& liste : *parts)
      for (Noeud& n : liste) n.Part->Valide = false;
}

void LibererContributionsRessources() {
  std::vector<std::vector<Noeud>>().swap(partsParRessource);
  std::vector<std::vector<Noeud>>().swap(partsParCours);
  std::vector<OccupantsRessource>().swap(occupantsParRessource);
  std::vector<RessourcesDuCoursGardees>().swap(ressourcesParCours);
  octetsContributions = 0;
}
