#include "reports/legacy/OccurrencesImpression.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

// Sets compare by count first, then element by element.
bool Avant(const std::set<uint32_t>& a, const std::set<uint32_t>& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool CleAvant(const TOccurrence& a, const TOccurrence& b) {
  if (a.PremiereSemaine != b.PremiereSemaine) return a.PremiereSemaine < b.PremiereSemaine;
  const std::set<uint32_t>* ga[4] = {&a.Ressources.Classes, &a.Ressources.Enseignants, &a.Ressources.Salles, &a.Ressources.Sites};
  const std::set<uint32_t>* gb[4] = {&b.Ressources.Classes, &b.Ressources.Enseignants, &b.Ressources.Salles, &b.Ressources.Sites};
  for (int i = 0; i < 4; ++i) {
    if (Avant(*ga[i], *gb[i])) return true;
    if (Avant(*gb[i], *ga[i])) return false;
  }
  return false;
}

void Garder(TOccurrence& o, const TypeDomaineHebdomadaire& semaines) {
  o.Semaines = semaines;
  o.PremiereSemaine = TMethodesDomaine::PremiereSemaine(semaines);
}

}  // namespace

void TGroupeRessources::Unir(const TGroupeRessources& autre) {
  Enseignants.insert(autre.Enseignants.begin(), autre.Enseignants.end());
  Classes.insert(autre.Classes.begin(), autre.Classes.end());
  Salles.insert(autre.Salles.begin(), autre.Salles.end());
  Sites.insert(autre.Sites.begin(), autre.Sites.end());
}

void CreerTableOccurrences() { TableOccurrences.clear(); }
void LibererTableOccurrences() { TableOccurrences.clear(); }

std::vector<std::size_t> OrdreOccurrences() {
  std::vector<std::size_t> ordre(TableOccurrences.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [](std::size_t a, std::size_t b) { return CleAvant(TableOccurrences[a], TableOccurrences[b]); });
  return ordre;
}

void SeparerOccurrences(TypeDomaineHebdomadaire w, const TGroupeRessources& ressources, const TOccurrence& modele) {
  const std::size_t presentes = TableOccurrences.size();
  for (std::size_t k = 0; k < presentes && !w.EstVide(); ++k) {
    const TypeDomaineHebdomadaire dedans = w & TableOccurrences[k].Semaines;
    if (dedans.EstVide()) continue;
    TypeDomaineHebdomadaire reste = TableOccurrences[k].Semaines - w;
    const TOccurrence ancienne = TableOccurrences[k];
    Garder(TableOccurrences[k], dedans);
    TableOccurrences[k].Ressources.Unir(ressources);
    w -= dedans;
    // The rest keeps the old groups, one occurrence a run of weeks.
    while (!reste.EstVide()) {
      int premiere = 0, derniere = 0;
      TMethodesDomaine::BornesPremierePeriode(reste, premiere, derniere);
      TypeDomaineHebdomadaire periode{};
      for (int s = premiere; s <= derniere; ++s) periode.Inclure(s);
      reste -= periode;
      TOccurrence suite = ancienne;
      Garder(suite, periode);
      suite.Renvoi = 0;
      suite.Encombre = false;
      TableOccurrences.push_back(std::move(suite));
    }
  }
  if (w.EstVide()) return;
  TOccurrence nouvelle = modele;
  Garder(nouvelle, w);
  nouvelle.Renvoi = 0;
  nouvelle.Encombre = false;
  nouvelle.Ressources = ressources;
  TableOccurrences.push_back(std::move(nouvelle));
}

void FusionnerOccurrences() {
  if (TableOccurrences.size() < 2) return;
  const std::vector<std::size_t> ordre = OrdreOccurrences();
  TGroupeRessources tous;
  for (const TOccurrence& o : TableOccurrences) tous.Unir(o.Ressources);
  TOccurrence premiere = TableOccurrences[ordre[0]];
  premiere.Ressources = std::move(tous);
  TableOccurrences = {std::move(premiere)};
}

void NumeroterRenvois(std::size_t positionCle, int32_t coursDuGroupe) {
  const std::vector<std::size_t> ordre = OrdreOccurrences();
  const bool encombre = coursDuGroupe > MaxCoursSuperposes;
  if (!encombre) ++CompteurRenvois;
  for (std::size_t i = positionCle; i < ordre.size(); ++i) {
    TOccurrence& o = TableOccurrences[ordre[i]];
    if (encombre)
      o.Encombre = true;
    else
      o.Renvoi = CompteurRenvois;
  }
}

std::string TexteRenvoi(int32_t reference) {
  return "(" + std::to_string(reference) + ")" + (reference < 10 ? "  : " : " : ");
}

}  // namespace velcor::rapports::ancien
