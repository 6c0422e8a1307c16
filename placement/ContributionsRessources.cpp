#include "placement/ContributionsRessources.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "data/base/GlobalesBase.h"
#include "foundation/BitsSemaines.h"
#include "placement/Precharger.h"
#include "platform/core/GrandsBlocs.h"
#include "placement/ScoresMemorises.h"

StatistiquesContributions StatsContributions;
size_t BudgetContributions = size_t{256} << 20;

namespace {

// A part lies in the parts' room, beside the arrays of others.
struct DetruirePart {
  void operator()(ContributionRessource* c) const noexcept {
    c->~ContributionRessource();
    LibererMemoireParts(c, sizeof(ContributionRessource));
  }
};
std::unique_ptr<ContributionRessource, DetruirePart> NouvellePart() {
  return std::unique_ptr<ContributionRessource, DetruirePart>(
      new (AllouerMemoireParts(sizeof(ContributionRessource))) ContributionRessource());
}

// The parts of each resource shared by every course (by resource), and those of a course that stands
// among its resources' occupants (by course): a few each, looked up in order.
struct Noeud {
  CleContribution Cle;
  std::unique_ptr<ContributionRessource, DetruirePart> Part;
};
// Indexed by resource or course number: at 40,000 courses the kept resources of every course are
// tens of megabytes, read course after course; on huge pages their reads cost few translations.
template <class T>
using ParNumero = std::vector<T, velcor::platform::AllocateurGrandsBlocs<T>>;
ParNumero<VecteurParts<Noeud>> partsParRessource, partsParCours;
ParNumero<OccupantsRessource> occupantsParRessource;
ParNumero<RessourcesDuCoursGardees> ressourcesParCours;
PartitionsGardees partitionsGardees;
size_t octetsContributions = 0;
uint32_t versionParts = 0;

// A part holds far fewer than 4 GB: its arrays hold a grid's places and their weeks' values.
uint32_t Octets(const ContributionRessource& c) {
  return static_cast<uint32_t>(sizeof(ContributionRessource) + sizeof(Noeud) + c.Ressources.OctetsApart() +
                               c.Places.Octets() + c.Valeurs.capacity() * sizeof(int16_t));
}

}  // namespace

ContributionRessource& ContributionDe(const CleContribution& cle) {
  const uint32_t indice = cle.Exclu != 0 ? cle.Exclu : cle.Ressource;
  auto* parts = cle.Exclu != 0 ? &partsParCours : &partsParRessource;
  if (indice < parts->size())
    for (Noeud& n : (*parts)[indice])
      if (n.Cle == cle) return *n.Part;
  if (indice >= parts->size()) parts->resize(static_cast<size_t>(indice) + 1);
  VecteurParts<Noeud>& liste = (*parts)[indice];
  liste.push_back({cle, NouvellePart()});
  ContributionRessource& c = *liste.back().Part;
  c.Octets = Octets(c);
  octetsContributions += c.Octets;
  return c;
}

namespace {

template <typename V>
void PrechargerTableau(const V& v) {
  PrechargerOctets(v.data(), v.size() * sizeof(*v.data()));
}

void PrechargerTableaux(const ContributionRessource* c) {
  if (c == nullptr || !c->Valide) return;
  PrechargerTableau(c->Ressources.Apart());
  PrechargerOctets(c->Places.Index(), c->Places.OctetsLus());
  PrechargerTableau(c->Valeurs);
}

}  // namespace

void TenirBudgetContributions() {
  // The versions are counted in 32 bits: far from their end, an evaluation computes a few parts only.
  if (octetsContributions > BudgetContributions || versionParts > ~uint32_t{0} - (uint32_t{1} << 24))
    LibererContributionsRessources();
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
  const uint32_t changes = JoursChangesDepuis(c.Ressources, c.Verifiees);
  // The other days are unchanged up to now: every later change is made at a later generation.
  const uint32_t inchanges = TousLesJours() & ~changes;
  for (int32_t d = 0; d < kJoursSuivis; ++d)
    if ((inchanges >> d) & 1) c.Verifiees[d] = generation;
  // A change on day d reaches the same days as an occupying course of day d.
  const uint32_t jours = JoursAtteignant(changes, c.Portee);
  if (jours == 0) c.VerifieeA = generation;
  return jours;
}

namespace {

// Calls f(place, values) for each place of the part on the days given (bit d for day d of `w`
// slots; the days from 32 always), `values` the first of its values week by week (if it has any).
template <typename F>
void PourLesJours(const PlacesPart& part, const ValeursPart& valeurs, size_t parPlace, uint32_t jours,
                  int32_t w, F f) {
  std::vector<PlacePart> places;
  part.Deplier(places);
  const int16_t* v = valeurs.data();
  for (const PlacePart& e : places) {
    const int64_t jour = e.Place / std::max(1, w);
    if (jour >= 32 || ((jours >> jour) & 1) != 0) f(e, v);
    if ((e.Refus & kValeursParSemaine) != 0) v += parPlace;
  }
}

// The part rebuilt day by day: the days given from the fresh computation, the others as kept.
void RemplacerJoursDeplies(ContributionRessource& c, uint32_t jours, int32_t w, size_t parPlace,
                    const std::vector<PlacePart>& places, const std::vector<int16_t>& valeurs, uint64_t refus) {
  static_assert(JoursPart::kJours == kJoursSuivis);
  static std::vector<PlacePart> anciennesPlaces, nouvellesPlaces;
  static std::vector<int16_t> nouvellesValeurs;
  nouvellesPlaces.clear();
  nouvellesValeurs.clear();
  // Both lists whole and in place order (the kept part's masks written out), each day's run of places
  // (and of their values) taken whole from one of them: the fresh computation on the days given (and
  // from kJoursSuivis on), the kept part on the others.
  c.Places.Deplier(anciennesPlaces);
  const auto creneaux = static_cast<uint64_t>(std::max(1, w));
  struct Liste {
    const PlacePart* Place;
    const PlacePart* Fin;
    const int16_t* Valeurs;
  };
  Liste anciennes{anciennesPlaces.data(), anciennesPlaces.data() + anciennesPlaces.size(), c.Valeurs.data()};
  Liste neuves{places.data(), places.data() + places.size(), valeurs.data()};
  // The list's places before `fin`, appended when `garder`.
  auto passer = [&](Liste& l, uint64_t fin, bool garder) {
    const PlacePart* const debut = l.Place;
    const int16_t* const debutValeurs = l.Valeurs;
    for (; l.Place != l.Fin && l.Place->Place < fin; ++l.Place)
      if ((l.Place->Refus & kValeursParSemaine) != 0) l.Valeurs += parPlace;
    if (!garder) return;
    nouvellesPlaces.insert(nouvellesPlaces.end(), debut, l.Place);
    nouvellesValeurs.insert(nouvellesValeurs.end(), debutValeurs, l.Valeurs);
  };
  for (int32_t d = 0; d <= JoursPart::kJours; ++d) {
    const bool neuf = d == JoursPart::kJours || ((jours >> d) & 1) != 0;
    const uint64_t fin = d < JoursPart::kJours ? (static_cast<uint64_t>(d) + 1) * creneaux : ~uint64_t{0};
    passer(anciennes, fin, !neuf);
    passer(neuves, fin, neuf);
  }
  // Copied rather than swapped: the part keeps its arrays and the work arrays their room, so that
  // no computation allocates once the sizes are reached.
  c.Places.Affecter(nouvellesPlaces.data(), nouvellesPlaces.size(), w, parPlace, refus);
  c.Valeurs.assign(nouvellesValeurs.begin(), nouvellesValeurs.end());
}

// The same, each kept day's mask and runs taken as they stand, each day computed split into its mask
// and run: most places of a part lie on the days kept. Its places written out, then split again,
// when the runs kept are not of this grid or of these weeks, or when the values pass what they count.
void RemplacerJours(ContributionRessource& c, uint32_t jours, int32_t w, size_t parPlace,
                    const std::vector<PlacePart>& places, const std::vector<int16_t>& valeurs, uint64_t refus) {
  const JoursPart* ancien = c.Places.Index();
  if (ancien == nullptr || ancien->Creneaux != w || w > 64 || (ancien->Refus != 0 && ancien->Refus != refus))
    return RemplacerJoursDeplies(c, jours, w, parPlace, places, valeurs, refus);
  static std::vector<PlacePart> gardees;
  static std::vector<int16_t> nouvellesValeurs;
  gardees.clear();
  nouvellesValeurs.clear();
  JoursPart tete;
  tete.Creneaux = w;
  const PlacePart* neuve = places.data();
  const PlacePart* const finNeuves = neuve + places.size();
  const int16_t* valeurNeuve = valeurs.data();
  bool masques = false;
  for (int32_t d = 0; d < JoursPart::kJours; ++d) {
    tete.Places[d] = static_cast<uint16_t>(gardees.size());
    tete.Valeurs[d] = static_cast<uint16_t>(nouvellesValeurs.size());
    const uint32_t premiere = static_cast<uint32_t>(d) * static_cast<uint32_t>(w);
    const PlacePart* const debut = neuve;
    const int16_t* const debutValeurs = valeurNeuve;
    for (; neuve != finNeuves && neuve->Place < premiere + static_cast<uint32_t>(w); ++neuve)
      if ((neuve->Refus & kValeursParSemaine) != 0) valeurNeuve += parPlace;
    if (((jours >> d) & 1) != 0) {
      for (const PlacePart* e = debut; e != neuve; ++e)
        if (JoursPart::Masquable(*e, refus)) tete.Masques[d] |= uint64_t{1} << (e->Place - premiere);
        else gardees.push_back(*e);
      nouvellesValeurs.insert(nouvellesValeurs.end(), debutValeurs, valeurNeuve);
    } else {
      tete.Masques[d] = ancien->Masques[d];
      gardees.insert(gardees.end(), c.Places.data() + ancien->Places[d], c.Places.data() + ancien->Places[d + 1]);
      nouvellesValeurs.insert(nouvellesValeurs.end(), c.Valeurs.data() + ancien->Valeurs[d],
                              c.Valeurs.data() + ancien->Valeurs[d + 1]);
    }
    masques = masques || tete.Masques[d] != 0;
  }
  // From kJoursSuivis on, every day is computed afresh.
  tete.Places[JoursPart::kJours] = static_cast<uint16_t>(gardees.size());
  tete.Valeurs[JoursPart::kJours] = static_cast<uint16_t>(nouvellesValeurs.size());
  gardees.insert(gardees.end(), neuve, finNeuves);
  nouvellesValeurs.insert(nouvellesValeurs.end(), valeurNeuve, valeurs.data() + valeurs.size());
  if (nouvellesValeurs.size() > 0xFFFF) return RemplacerJoursDeplies(c, jours, w, parPlace, places, valeurs, refus);
  tete.Refus = masques ? refus : 0;
  c.Places.Poser(tete, gardees, masques);
  c.Valeurs.assign(nouvellesValeurs.begin(), nouvellesValeurs.end());
}

}  // namespace

void ContributionCalculee(ContributionRessource& c, uint32_t jours, uint32_t generation, int32_t creneauxParJour,
                          int32_t nombrePlaces, size_t parPlace, const std::vector<PlacePart>& places,
                          const std::vector<int16_t>& valeurs, std::vector<uint32_t>& ressources,
                          uint64_t refus) {
  StatsContributions.JoursCalcules += bits_semaines::Nombre(jours & TousLesJours());
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  // Other resources read: the days not computed now were found unchanged for the ones read before
  // only, and go back to when they were computed.
  if (!(c.Ressources == ressources)) {
    std::copy(std::begin(c.Generations), std::end(c.Generations), std::begin(c.Verifiees));
    c.Ressources.Affecter(ressources);
  }
  if (!c.Valide || c.NombrePlaces != static_cast<uint32_t>(nombrePlaces)) {
    c.Places.Affecter(places.data(), places.size(), creneauxParJour, parPlace, refus);
    c.Valeurs.assign(valeurs.begin(), valeurs.end());
    c.NombrePlaces = static_cast<uint32_t>(nombrePlaces);
    jours = TousLesJours();
  } else {
    RemplacerJours(c, jours, creneauxParJour, parPlace, places, valeurs, refus);
  }
  const uint32_t version = ++versionParts;
  for (int32_t d = 0; d < kJoursSuivis; ++d)
    if ((jours >> d) & 1) {
      c.Generations[d] = c.Verifiees[d] = generation;
      c.Versions[d] = c.DerniereVersion = version;
    }
  c.Valide = true;
  c.VerifieeA = generation;
  octetsContributions -= c.Octets;
  c.Octets = Octets(c);
  octetsContributions += c.Octets;
  ++StatsContributions.Calculees;
}

uint32_t VersionParts() { return versionParts; }

bool MemesJours(const ContributionRessource& a, const ContributionRessource& b, uint32_t jours, int32_t creneauxParJour,
                size_t parPlace) {
  auto liste = [&](const ContributionRessource& c) {
    std::vector<std::pair<PlacePart, std::vector<int16_t>>> l;
    PourLesJours(c.Places, c.Valeurs, parPlace, jours, creneauxParJour, [&](const PlacePart& e, const int16_t* v) {
      l.push_back({e, (e.Refus & kValeursParSemaine) != 0 ? std::vector<int16_t>(v, v + parPlace)
                                                          : std::vector<int16_t>{}});
    });
    return l;
  };
  return a.NombrePlaces == b.NombrePlaces && liste(a) == liste(b);
}

OccupantsRessource& OccupantsGardes(uint32_t ressource) {
  if (ressource >= occupantsParRessource.size()) occupantsParRessource.resize(static_cast<size_t>(ressource) + 1);
  return occupantsParRessource[ressource];
}

void PrechargerOccupantsGardes(uint32_t ressource) {
  if (ressource < occupantsParRessource.size())
    PrechargerOctets(&occupantsParRessource[ressource], sizeof(OccupantsRessource));
}

PartitionsGardees& PartitionsDesParties() { return partitionsGardees; }

RessourcesDuCoursGardees& RessourcesGardees(uint32_t cours) {
  if (cours >= ressourcesParCours.size()) ressourcesParCours.resize(static_cast<size_t>(cours) + 1);
  return ressourcesParCours[cours];
}

void PrechargerRessourcesGardees(uint32_t cours, int32_t etape) {
  if (cours >= ressourcesParCours.size()) return;
  const RessourcesDuCoursGardees& g = ressourcesParCours[cours];
  // Of the per-day fields that end the entry (its kept choice's days) and the parts' first lines (their
  // versions' days), the grid's days only are read.
  // (Nothing but the entry's padding follows its kept evaluation.)
  static_assert(offsetof(RessourcesDuCoursGardees, Evaluation) + sizeof(EvaluationCoursGardee) +
                        alignof(RessourcesDuCoursGardees) >
                    sizeof(RessourcesDuCoursGardees) &&
                offsetof(EvaluationCoursGardee, Choix) + sizeof(ChoixGarde) == sizeof(EvaluationCoursGardee) &&
                offsetof(ChoixGarde, Jours) + sizeof(ChoixGarde::Jours) == sizeof(ChoixGarde));
  const auto jours = static_cast<size_t>(std::clamp(Geometrie.JoursParSemaine, 0, kJoursSuivis));
  if (etape == 0) {
    PrechargerOctets(&g, offsetof(RessourcesDuCoursGardees, Evaluation) + offsetof(EvaluationCoursGardee, Choix) +
                             offsetof(ChoixGarde, Jours) + jours * sizeof(ChoixJour));
    return;
  }
  if (!g.Valide || g.Liste.empty()) return;
  if (etape == 1) {
    PrechargerTableau(g.Liste);
    return;
  }
  const size_t lus = offsetof(ContributionRessource, Versions) + jours * sizeof(uint32_t);
  for (const RessourceDuCoursGardee& r : g.Liste) {
    if (etape == 2) {
      if (r.Commune != nullptr) PrechargerOctets(r.Commune, lus);
      if (r.Propre != nullptr) PrechargerOctets(r.Propre, lus);
    } else {
      PrechargerTableaux(r.Commune);
      PrechargerTableaux(r.Propre);
    }
  }
}

void OublierContributionsRessources() {
  // The place values may still lack parts they are to be given.
  if (ValeursPlaces != nullptr) ValeursPlaces->Completer();
  for (OccupantsRessource& o : occupantsParRessource) o.Valide = false;
  partitionsGardees.Valide = false;
  for (RessourcesDuCoursGardees& r : ressourcesParCours) {
    r.Valide = false;
    r.Evaluation.Valide = false;
  }
  for (auto* parts : {&partsParRessource, &partsParCours})
    for (VecteurParts<Noeud>& liste : *parts)
      for (Noeud& n : liste) n.Part->Valide = false;
}

void LibererContributionsRessources() {
  if (ValeursPlaces != nullptr) ValeursPlaces->Completer();
  decltype(partsParRessource)().swap(partsParRessource);
  decltype(partsParCours)().swap(partsParCours);
  decltype(occupantsParRessource)().swap(occupantsParRessource);
  decltype(ressourcesParCours)().swap(ressourcesParCours);
  partitionsGardees = {};
  octetsContributions = 0;
  // No part nor kept evaluation holds a version any more.
  versionParts = 0;
}
