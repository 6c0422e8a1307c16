/*
 * Finds pairs of resources that share students but have no link, records the user's decisions
 * about them in memory, then writes those decisions to the tables and words a report. Collecter
 * reads memberships and links in bulk, queues the pairs through AjouterPaire and ends with
 * Ordonner, which builds the pair rows and their student rows. ChangerLien and ChangerAppartenance
 * touch those rows alone and keep a pair's state in step with its student codes; Valider is what
 * changes the tables. The tables are shared cursors, so a helper that moves one saves its position
 * and restores it before returning. Row numbers hold until the next Ordonner or Collecter.
 */
#include "screens/diplomas/PartiesElevesEnCommun.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "controls/FichePanelORZMessage.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "courses/FractionsCours.h"
#include "courses/RelationsCours.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "placement/CommandesPlacement.h"

namespace velcor::ecrans {

// The state is not part of the key, so a pair keeps its place while the user changes it. A heading
// has zero partitions and parts and therefore sorts before the pairs of its class; the rows of
// class 0 come before all others.
bool LignePaire::operator<(const LignePaire& l) const {
  return std::tie(Classe, PartitionA, A, PartitionB, B) < std::tie(l.Classe, l.PartitionA, l.A, l.PartitionB, l.B);
}

namespace {

// A copy of the fields taken from the resource's record, usable once the table has moved
// elsewhere.
struct Ressource {
  uint8_t Genre = 0;
  uint32_t Partition = 0;
  uint32_t Classe = 0;  // the class itself for a class
  bool Presente = false;
};

// A resource that is not found, or a null table, gives zeros with Presente false.
Ressource LireRessource(uint32_t r) {
  Ressource l;
  SauverPositionRessources();
  if (TableRessources != nullptr && XiAllerA(TableRessources, r)) {
    l.Presente = true;
    l.Genre = TableRessources->Genre;
    l.Partition = TableRessources->NumeroPartition;
    // The table is on the resource already: its class is read from there.
    l.Classe = l.Genre == kGenreClasse ? r : ClasseDeLaRessource();
  }
  RestaurerPositionRessources();
  return l;
}

// The students of a class, part or option through its memberships of its own kind, in student
// order: read from the memberships' (kind, resource, student) index, without loading the students.
std::vector<uint32_t> ElevesDe(uint32_t r, uint8_t genre) {
  std::vector<uint32_t> eleves;
  if (TableRelationsEleves == nullptr) return eleves;
  SauverPositionRelationsEleves();
  ViderTamponRelationEleve();
  TableRelationsEleves->Genre = genre;
  TableRelationsEleves->Ressource = r;
  // Student 0 makes the searched key the lowest of this kind and resource, so the walk starts at
  // the first membership. It stops as soon as the kind or the resource changes, since the index
  // keeps equal ones together.
  TableRelationsEleves->Eleve = 0;
  XiChercher(TableRelationsEleves, kIndexRelationEleveRessource);
  for (bool suite = XiNumeroCourant(TableRelationsEleves) != 0;
       suite && TableRelationsEleves->Genre == genre && TableRelationsEleves->Ressource == r;
       suite = XiSuivant(TableRelationsEleves, kIndexRelationEleveRessource))
    eleves.push_back(TableRelationsEleves->Eleve);
  RestaurerPositionRelationsEleves();
  return eleves;
}

// Walk callback: `d` is the list to fill, and the table must stand on the resource to add. It
// answers false for every record so that the walk goes on to the end.
bool AjouterRessourceCourante(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// The numbers are gathered before anything is done with them, so the caller may move the table or
// change records while going through the list.
std::vector<uint32_t> RessourcesDuGenre(TypeGenreRessource genre) {
  std::vector<uint32_t> r;
  if (TableRessources == nullptr) return r;
  SauverPositionRessources();
  ParcourirRessourcesDuGenre(genre, AjouterRessourceCourante, &r);
  RestaurerPositionRessources();
  return r;
}

// The pairs (i < j) of `ressources` that share a student and that `garder` keeps, found through each
// student's resources rather than by intersecting every pair's students.
std::vector<std::pair<size_t, size_t>> PairesAvecElevesCommuns(
    const std::vector<uint32_t>& ressources, const std::function<std::span<const uint32_t>(uint32_t)>& elevesDe,
    const std::function<bool(size_t, size_t)>& garder) {
  // (student, resource index), sorted: each student's resources side by side, by index.
  std::vector<std::pair<uint32_t, uint32_t>> parEleve;
  // The students are asked for twice per resource, here to size the list and below to fill it, so
  // `elevesDe` should answer from memory.
  size_t total = 0;
  for (uint32_t r : ressources) total += elevesDe(r).size();
  parEleve.reserve(total);
  for (size_t i = 0; i < ressources.size(); ++i)
    for (uint32_t e : elevesDe(ressources[i])) parEleve.emplace_back(e, static_cast<uint32_t>(i));
  std::sort(parEleve.begin(), parEleve.end());
  std::vector<std::pair<size_t, size_t>> paires;
  // Each turn handles one student, whose entries run from debut to fin (excluded). Example:
  // resource 0 has students 5 and 7, resource 1 has 7, resource 2 has 5 and 7. Student 5 gives
  // (0,2), student 7 gives (0,1), (0,2) and (1,2).
  for (size_t debut = 0, fin = 0; debut < parEleve.size(); debut = fin) {
    for (fin = debut + 1; fin < parEleve.size() && parEleve[fin].first == parEleve[debut].first; ++fin) {
    }
    for (size_t x = debut; x < fin; ++x)
      for (size_t y = x + 1; y < fin; ++y)
        if (garder(parEleve[x].second, parEleve[y].second)) paires.emplace_back(parEleve[x].second, parEleve[y].second);
  }
  // A pair comes out once per shared student, so repeats are removed: in the example (0,2) was
  // found twice and three pairs remain. The sort also gives the callers their pairs in index
  // order.
  std::sort(paires.begin(), paires.end());
  paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
  return paires;
}

// A pair of resources in either order.
uint64_t ClePaire(uint32_t a, uint32_t b) { return (uint64_t{std::min(a, b)} << 32) | std::max(a, b); }

// Every link between two resources, in either order: one walk of the links instead of two index
// searches for each pair.
std::unordered_set<uint64_t> LiensExistants() {
  // A null table gives an empty set, so every pair then counts as unlinked.
  std::unordered_set<uint64_t> liens;
  if (TableLiensParties == nullptr) return liens;
  SauverPositionLiensParties();
  for (bool suite = XiPremier(TableLiensParties, 0); suite; suite = XiSuivant(TableLiensParties, 0))
    liens.insert(ClePaire(TableLiensParties->Premiere, TableLiensParties->Seconde));
  RestaurerPositionLiensParties();
  return liens;
}

// A class is kept when it has a name and at least one student, and when its own links follow its
// students or all diplomas are wanted. The table is not tested for null here: Collecter has done
// it before.
bool ClasseRetenue(uint32_t classe, bool tousLesDiplomes) {
  SauverPositionRessources();
  bool retenue = false;
  // The kind is checked before the fields proper to a class are read.
  if (XiAllerA(TableRessources, classe) && TableRessources->Genre == kGenreClasse) {
    const bool vide = texte_court::Lire(TableRessources->Nom, kLongueurNom).empty();
    retenue = !vide && (tousLesDiplomes || TableRessources->Classe.LiensSelonEleves != 0);
  }
  RestaurerPositionRessources();
  return retenue && NombreElevesRessource(classe) > 0;
}

bool AjouterRelationCours(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(TableRelationsCours->Cours);
  return false;
}

std::vector<uint32_t> CoursDe(uint32_t ressource) {
  std::vector<uint32_t> cours;
  if (TableCours == nullptr || TableRelationsCours == nullptr) return cours;
  ParcourirRelationsRessource(
      ressource, [](void* d) -> uint8_t { return AjouterRelationCours(d) ? 1 : 0; }, &cours, false, true, true,
      kDomaineComplet);
  // A course reached through several relations must appear once, because Valider acts on and
  // counts each entry of the list.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// Whether the resource is in the course, or for a divided course in one of its fractions.
bool DansCoursOuFractions(uint32_t ressource, uint32_t cours) {
  if (RessourceDansCoursPendant(ressource, cours, kDomaineComplet, true)) return true;
  std::vector<uint32_t> fractions;
  // The fractions are walked from the current course, so the table is put on it first. Their
  // numbers are gathered here and tested after the position is restored.
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours) && TableCours->Genre == kGenreCoursEntier)
    ParcourirFractionsDuCours([](void* d) {
      static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableCours));
      return false;
    }, &fractions, false);
  RestaurerPointeurCours();
  return std::any_of(fractions.begin(), fractions.end(),
                     [&](uint32_t f) { return RessourceDansCoursPendant(ressource, f, kDomaineComplet, true); });
}

// The time a course occupies, from Debut up to Fin, which is excluded: a place of 10 and a
// duration of 4 give 10 to 14, and a course starting at 14 does not overlap it.
struct Place {
  bool Placee = false;
  int32_t Debut = 0, Fin = 0;
  TypeDomaineHebdomadaire Semaines;
};

// A course that is absent or not placed comes back with Placee false; its other fields then mean
// nothing.
Place PlaceDe(uint32_t cours) {
  Place p;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours) && EtatPlace(TableCours->Etat)) {
    p.Placee = true;
    p.Debut = static_cast<int32_t>(TableCours->Place);
    p.Fin = p.Debut + static_cast<int32_t>(TableCours->Duree);
    p.Semaines = TableCours->SemainesPlacees;
  }
  RestaurerPointeurCours();
  return p;
}

}  // namespace

void TPartiesElevesEnCommun::LireToutesLesAppartenances() {
  appartenances_.clear();
  elevesLus_.clear();
  // With no membership table the flag stays false, and ElevesDe falls back to reading one resource
  // at a time.
  appartenancesLues_ = TableRelationsEleves != nullptr;
  if (!appartenancesLues_) return;
  SauverPositionRelationsEleves();
  elevesLus_.reserve(static_cast<size_t>(XiNombre(TableRelationsEleves)));
  // All ones marks that no group is open yet; a real key holds a kind in its upper half and a
  // resource number in its lower half.
  uint64_t cle = ~uint64_t{0};
  uint32_t debut = 0;
  for (bool suite = XiPremier(TableRelationsEleves, kIndexRelationEleveRessource); suite;
       suite = XiSuivant(TableRelationsEleves, kIndexRelationEleveRessource)) {
    const uint64_t c = (uint64_t{TableRelationsEleves->Genre} << 32) | TableRelationsEleves->Ressource;
    // A new key closes the previous group and opens the next one at the current end of the list.
    // Example: resource 10 with students 5 and 7, then resource 11 with student 7, fill the list
    // with 5, 7, 7 and give the ranges [0, 2) and [2, 3).
    if (c != cle) {
      if (cle != ~uint64_t{0}) appartenances_.emplace(cle, std::make_pair(debut, static_cast<uint32_t>(elevesLus_.size())));
      cle = c;
      debut = static_cast<uint32_t>(elevesLus_.size());
    }
    elevesLus_.push_back(TableRelationsEleves->Eleve);
  }
  // The last group has no following key to close it, so it is closed here; an empty table leaves
  // the mark in place and adds nothing.
  if (cle != ~uint64_t{0}) appartenances_.emplace(cle, std::make_pair(debut, static_cast<uint32_t>(elevesLus_.size())));
  RestaurerPositionRelationsEleves();
}

// The span points into elevesLus_ or into a list of elevesDe_, and stays good until these are
// cleared, at the latest at the end of Ordonner. Two spans can be held together: adding an entry
// to the map does not move the lists already in it.
std::span<const uint32_t> TPartiesElevesEnCommun::ElevesDe(uint32_t ressource) {
  Infos& infos = InfosDe(ressource);
  const uint8_t genre = infos.Genre;
  // During a collection every list is already read, sorted, in place; a resource's place is
  // looked up once.
  if (appartenancesLues_) {
    // A resource without memberships gets the empty range [0, 0), which also marks it as looked
    // up, so it is not searched again.
    if (infos.Debut < 0) {
      const auto lues = appartenances_.find((uint64_t{genre} << 32) | ressource);
      infos.Debut = lues != appartenances_.end() ? static_cast<int32_t>(lues->second.first) : 0;
      infos.Fin = lues != appartenances_.end() ? static_cast<int32_t>(lues->second.second) : 0;
    }
    return std::span<const uint32_t>(elevesLus_).subspan(static_cast<size_t>(infos.Debut),
                                                         static_cast<size_t>(infos.Fin - infos.Debut));
  }
  auto it = elevesDe_.find(ressource);
  if (it != elevesDe_.end()) return it->second;
  return elevesDe_.emplace(ressource, velcor::ecrans::ElevesDe(ressource, genre)).first->second;
}

// The resource number is the index, and the vector grows when needed. The reference returned is
// good until the next call, which may resize the vector.
TPartiesElevesEnCommun::Infos& TPartiesElevesEnCommun::InfosDe(uint32_t ressource) {
  if (ressource >= infos_.size()) infos_.resize(static_cast<size_t>(ressource) + 1);
  Infos& infos = infos_[ressource];
  // An absent resource is kept as well, with zeros, so the table is not asked again for it.
  if (!infos.Lue) {
    const Ressource l = LireRessource(ressource);
    infos = Infos{l.Genre, l.Partition, l.Classe, -1, 0, true};
  }
  return infos;
}

// The pair waits in attente_ and shows in Paires() after Ordonner. It starts in state 1 without a
// check, so the caller must know that the two share students and have no link.
void TPartiesElevesEnCommun::AjouterPaire(uint32_t classe, uint32_t a, uint32_t b) {
  LignePaire p;
  p.Classe = classe;
  p.PartitionA = InfosDe(a).Partition;
  p.A = a;
  p.PartitionB = InfosDe(b).Partition;
  p.B = b;
  p.Etat = 1;
  attente_.push_back(p);
}

// The pairs added, with a heading for each class, in their order; each pair's student rows are
// made in theirs (those of B only, those of A only, those of both, each by student), straight into
// place: no row is moved afterwards.
void TPartiesElevesEnCommun::Ordonner() {
  // Rows from an earlier call may already be here; in that case the quick ordering below is ruled
  // out.
  const size_t entetesAvant = paires_.size();
  uint32_t precedente = ~0u;
  for (const LignePaire& p : attente_) {
    // The pairs of one class come together: only a change of class can need a heading.
    if (p.Classe == precedente) continue;
    precedente = p.Classe;
    // entetes_ remembers the classes that already have a heading, so pairs added in a later call
    // go under the existing one.
    if (!entetes_.insert(p.Classe).second) continue;
    LignePaire entete;
    entete.Classe = p.Classe;
    entete.Etat = 0;
    paires_.push_back(entete);
    plages_.emplace_back(0, 0);
  }
  // From this index on come the waiting pairs; before it stand the headings just made, and any
  // older rows.
  const size_t entetes = paires_.size();
  // A collection adds its pairs in order: each heading then goes just before the first pair of
  // its class (it is the smallest row of its class), without a sort.
  const bool enOrdre = entetesAvant == 0 && std::is_sorted(attente_.begin(), attente_.end());
  paires_.insert(paires_.end(), attente_.begin(), attente_.end());
  plages_.resize(paires_.size());
  attente_.clear();
  std::vector<int32_t> ordre;
  ordre.reserve(paires_.size());
  if (enOrdre) {
    size_t h = 0;
    for (size_t k = entetes; k < paires_.size(); ++k) {
      // h is the next heading not yet placed. Example: headings 0 (class 4) and 1 (class 9), then
      // pairs 2 and 3 of class 4 and 4 of class 9, give the order 0, 2, 3, 1, 4.
      if (h < entetes && paires_[h].Classe == paires_[k].Classe) ordre.push_back(static_cast<int32_t>(h++));
      ordre.push_back(static_cast<int32_t>(k));
    }
  } else {
    // A collection that finds pairs both inside classes and across them comes through here,
    // because those of class 0 are added last but sort first.
    for (size_t i = 0; i < paires_.size(); ++i) ordre.push_back(static_cast<int32_t>(i));
    std::stable_sort(ordre.begin(), ordre.end(), [&](int32_t x, int32_t y) { return paires_[x] < paires_[y]; });
  }
  std::vector<LignePaire> paires;
  std::vector<LigneEleve> eleves;
  std::vector<std::pair<size_t, size_t>> plages;
  paires.reserve(paires_.size());
  plages.reserve(paires_.size());
  size_t total = 0;
  // An upper bound: a shared student is counted on both sides but makes one row.
  for (const LignePaire& p : paires_)
    if (!p.Entete()) total += ElevesDe(p.A).size() + ElevesDe(p.B).size();
  eleves.reserve(total);
  for (int32_t ancienne : ordre) {
    const LignePaire& p = paires_[static_cast<size_t>(ancienne)];
    // The student rows carry the pair's new row number, not its old one, so it is taken before the
    // pair is added.
    const auto index = static_cast<int32_t>(paires.size());
    const size_t premier = eleves.size();
    paires.push_back(p);
    if (!p.Entete()) {
      const std::span<const uint32_t> a = ElevesDe(p.A);
      const std::span<const uint32_t> b = ElevesDe(p.B);
      // One merge of the two sorted lists: B's own first, then A's own, then both (the rows' key
      // order), the last two held back until B's own are written.
      communs_.clear();
      seulsA_.clear();
      size_t i = 0, j = 0;
      // Example: A has students 5 and 7, B has 7 and 9. Student 5 goes to seulsA_, 7 to communs_
      // and 9 straight into the rows, so the pair's rows are 9 (code 1), 5 (code 2), 7 (code 3).
      // Both lists must be in ascending order, or a shared student would be missed.
      while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i] < b[j])) {
          seulsA_.push_back(a[i++]);
        } else if (i == a.size() || b[j] < a[i]) {
          eleves.push_back({index, 1, b[j], 1});
          ++j;
        } else {
          communs_.push_back(a[i]);
          ++i;
          ++j;
        }
      }
      for (uint32_t e : seulsA_) eleves.push_back({index, 2, e, 2});
      for (uint32_t e : communs_) eleves.push_back({index, 3, e, 3});
    }
    // A heading gets an empty range, so plages_ keeps one entry per row of paires_.
    plages.emplace_back(premier, eleves.size());
  }
  paires_ = std::move(paires);
  eleves_ = std::move(eleves);
  plages_ = std::move(plages);
  // What was read is dropped, so pairs added later take their students from the tables as they are
  // then, for instance after Valider has changed them.
  elevesDe_.clear();
  appartenances_.clear();
  elevesLus_.clear();
  appartenancesLues_ = false;
  infos_.clear();
}

std::vector<uint32_t> TPartiesElevesEnCommun::LirePartiesEtClasses() {
  std::vector<uint32_t> parties;
  if (TableRessources == nullptr) return parties;
  // Starting from blank entries also forgets the ranges of an earlier collection, which pointed
  // into a list since refilled.
  infos_.assign(static_cast<size_t>(XiPlusHautNumero(TableRessources)) + 1, Infos{});
  // A partition's class is read once for all its parts.
  std::unordered_map<uint32_t, uint32_t> classeDePartition;
  struct Lecture {
    TPartiesElevesEnCommun* Moi;
    std::vector<uint32_t>* Parties;
    std::unordered_map<uint32_t, uint32_t>* Classes;
  } lecture{this, &parties, &classeDePartition};
  SauverPositionRessources();
  // The table stands on each part in turn: its fields are taken there, without reading it again.
  ParcourirRessourcesDuGenre(
      kGenreTD,
      [](void* d) {
        Lecture& l = *static_cast<Lecture*>(d);
        const uint32_t r = XiNumeroCourant(TableRessources);
        const uint32_t partition = TableRessources->NumeroPartition;
        // try_emplace tells whether the partition is new; the class is asked for in that case
        // alone, while the table is still on the part.
        auto [classe, nouvelle] = l.Classes->try_emplace(partition, 0);
        if (nouvelle) classe->second = ClasseDeLaRessource();
        if (r >= l.Moi->infos_.size()) l.Moi->infos_.resize(static_cast<size_t>(r) + 1);
        l.Moi->infos_[r] = Infos{TableRessources->Genre, partition, classe->second, -1, 0, true};
        l.Parties->push_back(r);
        return false;
      },
      &lecture);
  RestaurerPositionRessources();
  return parties;
}

// `classes` should name a class once, as nothing here removes pairs added twice. With either table
// null the result is empty.
void TPartiesElevesEnCommun::Collecter(const std::vector<uint32_t>& classes, bool tousLesDiplomes) {
  paires_.clear();
  eleves_.clear();
  plages_.clear();
  attente_.clear();
  entetes_.clear();
  elevesDe_.clear();
  if (TableRessources == nullptr || TableRelationsEleves == nullptr) return;
  LireToutesLesAppartenances();
  const auto lire = [this](uint32_t r) { return ElevesDe(r); };
  const std::vector<uint32_t> parties = LirePartiesEtClasses();
  const std::unordered_set<uint64_t> liens = LiensExistants();
  const auto liees = [&liens](uint32_t a, uint32_t b) { return liens.count(ClePaire(a, b)) != 0; };
  std::map<uint32_t, std::vector<uint32_t>> partiesParClasse;
  for (uint32_t p : parties) partiesParClasse[InfosDe(p).Classe].push_back(p);
  for (uint32_t classe : classes) {
    if (!ClasseRetenue(classe, tousLesDiplomes)) continue;
    const std::vector<uint32_t>& siennes = partiesParClasse[classe];
    for (const auto& [i, j] : PairesAvecElevesCommuns(siennes, lire, [](size_t, size_t) { return true; }))
      if (!liees(siennes[i], siennes[j])) AjouterPaire(classe, siennes[i], siennes[j]);
  }
  if (CascadesRessources.LiensAutresClassesSelonEleves()) {
    // Parts come before classes in this list, so in a pair of a part and a class the part is
    // always A.
    std::vector<uint32_t> toutes = parties;
    const std::vector<uint32_t> lesClasses = RessourcesDuGenre(kGenreClasse);
    toutes.insert(toutes.end(), lesClasses.begin(), lesClasses.end());
    std::vector<uint32_t> classeDe;
    // classeDe runs parallel to `toutes`. A class counts as its own class, so a part of class 4 is
    // not paired with class 4 itself, but is with class 9 when they share a student.
    for (uint32_t r : toutes) classeDe.push_back(InfosDe(r).Classe);
    for (const auto& [i, j] :
         PairesAvecElevesCommuns(toutes, lire, [&](size_t x, size_t y) { return classeDe[x] != classeDe[y]; }))
      if (!liees(toutes[i], toutes[j])) AjouterPaire(0, toutes[i], toutes[j]);
  }
  Ordonner();
}

// Gives row numbers in eleves_, not students. A heading or a number out of range gives an empty
// list.
std::vector<int32_t> TPartiesElevesEnCommun::ElevesDeLaPaire(int32_t paire) const {
  std::vector<int32_t> r;
  if (paire < 0 || paire >= static_cast<int32_t>(plages_.size())) return r;
  const auto [debut, fin] = plages_[static_cast<size_t>(paire)];
  for (size_t k = debut; k < fin; ++k) r.push_back(static_cast<int32_t>(k));
  return r;
}

int32_t TPartiesElevesEnCommun::NombreElevesCommuns(int32_t paire) const {
  int32_t n = 0;
  // The current code is counted, not the starting one, so the number follows the clicks made so
  // far.
  for (int32_t k : ElevesDeLaPaire(paire)) n += eleves_[static_cast<size_t>(k)].Code == 3 ? 1 : 0;
  return n;
}

int32_t TPartiesElevesEnCommun::PremierePaire() const {
  for (size_t k = 0; k < paires_.size(); ++k)
    if (!paires_[k].Entete()) return static_cast<int32_t>(k);
  return -1;
}

bool TPartiesElevesEnCommun::ChangerLien(int32_t paire) {
  if (paire < 0 || paire >= static_cast<int32_t>(paires_.size()) || paires_[static_cast<size_t>(paire)].Entete())
    return false;
  LignePaire& p = paires_[static_cast<size_t>(paire)];
  // Two classes are linked only while they share students, and their unlinking needs none left.
  if (p.Classe == 0 && (p.Etat == 0 || p.Etat == 3)) return false;
  const bool commun = NombreElevesCommuns(paire) > 0;
  // The new state joins the decision, now reversed, with whether students are shared at this
  // moment: 1 becomes 2 and back while they share some, 0 becomes 3 and back when they share none.
  if (p.Etat <= 1) p.Etat = commun ? 2 : 3;
  else p.Etat = commun ? 1 : 0;
  return true;
}

// The decision to link or not is kept and only the half of the state about shared students is
// brought up to date. The row number is not checked, so it must come from an existing student row.
void TPartiesElevesEnCommun::SuivreEtat(int32_t paire) {
  LignePaire& p = paires_[static_cast<size_t>(paire)];
  const bool commun = NombreElevesCommuns(paire) > 0;
  if (!commun && p.Etat == 1) p.Etat = 0;
  else if (!commun && p.Etat == 2) p.Etat = 3;
  else if (commun && p.Etat == 0) p.Etat = 1;
  else if (commun && p.Etat == 3) p.Etat = 2;
}

void TPartiesElevesEnCommun::ChangerAppartenance(int32_t paire, uint32_t eleve, bool coteA) {
  if (paire < 0 || paire >= static_cast<int32_t>(paires_.size())) return;
  const LignePaire& cliquee = paires_[static_cast<size_t>(paire)];
  const uint32_t partie = coteA ? cliquee.A : cliquee.B;
  const uint32_t classe = cliquee.Classe;
  // Only a student of both parts is clicked.
  const auto ligne = std::find_if(eleves_.begin(), eleves_.end(),
                                  [&](const LigneEleve& l) { return l.Paire == paire && l.Eleve == eleve; });
  // The starting code is tested, not the current one, so a second click can give back a membership
  // the first one took away. A heading has no student rows and ends here too.
  if (ligne == eleves_.end() || ligne->CodeDepart != 3) return;
  // The states are updated after all the codes have changed, once per pair.
  std::set<int32_t> changees;
  for (LigneEleve& l : eleves_) {
    if (l.Eleve != eleve) continue;
    const LignePaire& p = paires_[static_cast<size_t>(l.Paire)];
    if (p.Classe != classe || (p.A != partie && p.B != partie)) continue;
    // The same part may be A in one pair and B in another. Example: a student in O, P and Q loses
    // P; pair P/Q goes from 3 to 1 and pair O/P from 3 to 2. Applying the same bits again brings
    // both back to 3.
    const uint8_t bit = p.A == partie ? 2 : 1;
    l.Code ^= bit;
    // A row where he was in one part only shows the change without asking for a second removal.
    if (l.CodeDepart != 3) l.CodeDepart ^= bit;
    changees.insert(l.Paire);
  }
  for (int32_t p : changees) SuivreEtat(p);
}

// An empty table answers true.
bool TPartiesElevesEnCommun::ValidationPossible() const {
  return std::none_of(paires_.begin(), paires_.end(), [](const LignePaire& l) { return !l.Entete() && l.Etat == 1; });
}

void TPartiesElevesEnCommun::Valider(TBilanAffectation& bilan) {
  RendreLiensObligatoires();
  // Without the service, management by students counts as off.
  const uint8_t gestion = ServicesRessources.GestionParEleves && ServicesRessources.GestionParEleves() ? 1 : 0;
  // The memberships go first, since the steps below ask again whether the two parts share students
  // and must see the removals.
  for (const LigneEleve& l : eleves_) {
    if (l.Code == l.CodeDepart) continue;
    const LignePaire& p = paires_[static_cast<size_t>(l.Paire)];
    // Codes 0 and 1 mean the student is no longer in A, codes 0 and 2 that he is no longer in B;
    // with code 0 he leaves both.
    if (l.Code == 0 || l.Code == 1) RetirerEleveDeRessource(LireRessource(p.A).Genre, p.A, l.Eleve, gestion);
    if (l.Code == 0 || l.Code == 2) RetirerEleveDeRessource(LireRessource(p.B).Genre, p.B, l.Eleve, gestion);
  }
  for (const LignePaire& p : paires_) {
    // Pairs not to be linked need nothing more than the membership changes above. Validation does
    // not refuse state 1 here: ValidationPossible is there for the caller to ask first.
    if (p.Entete() || (p.Etat != 2 && p.Etat != 3)) continue;
    // Groupings that hold both keep A only.
    std::vector<uint32_t> groupes;
    SauverPositionRessources();
    ParcourirGroupesContenant(LireRessource(p.A).Genre, p.A, AjouterRessourceCourante, &groupes);
    RestaurerPositionRessources();
    // The groupings were listed beforehand, because taking a part out during the walk would change
    // the records being walked.
    for (uint32_t g : groupes) {
      std::vector<uint32_t> composantes;
      SauverPositionRessources();
      ParcourirComposantesDuGroupe(g, AjouterRessourceCourante, &composantes);
      RestaurerPositionRessources();
      if (std::find(composantes.begin(), composantes.end(), p.B) == composantes.end()) continue;
      // A grouping enters the set after a successful removal, and the counter moves only when it
      // is new there, so one changed for two pairs counts once.
      if (SoustraireComposanteDuGroupe(p.B, g) && bilan.Groupes.insert(g).second) ++bilan.GroupesModifies;
    }
    const bool communs = ElevesEnCommun(p.A, p.B);
    // Courses are touched only when no student is shared any more.
    if (!communs) {
      const std::vector<uint32_t> coursB = CoursDe(p.B);
      for (uint32_t c : CoursDe(p.A)) {
        // A course holding both parts loses both, unlike the groupings above, which keep A. It
        // then needs no test of its place.
        if (DansCoursOuFractions(p.B, c)) {
          RetirerRessourceDuCours(c, p.A, kDomaineComplet);
          RetirerRessourceDuCours(c, p.B, kDomaineComplet);
          ++bilan.CoursModifies;
          bilan.Cours.insert(c);
          continue;
        }
        const Place pa = PlaceDe(c);
        if (!pa.Placee) continue;
        // Two courses clash when their times overlap and they have a week in common. Example: 10
        // to 14 and 12 to 16 overlap, 10 to 14 and 14 to 18 do not. The course of A is the one
        // taken off its place; that of B stays.
        const bool chevauche = std::any_of(coursB.begin(), coursB.end(), [&](uint32_t d) {
          const Place pb = PlaceDe(d);
          return pb.Placee && pb.Debut < pa.Fin && pa.Debut < pb.Fin && !(pb.Semaines & pa.Semaines).EstVide();
        });
        if (!chevauche) continue;
        SauverPointeurCours();
        // The call works on the current course, so the table must have reached it first; a course
        // that could not be moved is not counted.
        const bool depositionne = XiAllerA(TableCours, c) && DepositionnerCoursCourant(0, 0);
        RestaurerPointeurCours();
        if (depositionne) {
          ++bilan.CoursDepositionnes;
          bilan.Cours.insert(c);
        }
      }
    }
    // With students still in common the link is compulsory; without, only parts of one class are
    // linked at all.
    if (communs) CreerLienParties(p.A, p.B, true);
    else if (p.Classe != 0) CreerLienParties(p.A, p.B, false);
  }
}

std::string TexteBilanAffectation(const TBilanAffectation& bilan) {
  // The empty text is what tells AfficherBilanAffectation to show nothing.
  if (bilan.CoursDepositionnes == 0 && bilan.CoursModifies == 0 && bilan.GroupesModifies == 0) return {};
  std::string texte = TraduireCle("SupAffEleveCoherenceAffectation") + "\r\n\r\n";
  // Adds one line to the text for a count that is not zero, with the singular key for exactly 1.
  auto ligne = [&](int32_t n, const char* un, const char* plusieurs) {
    if (n != 0) texte += "    - " + std::to_string(n) + " " + TraduireCle(n == 1 ? un : plusieurs) + "\r\n";
  };
  ligne(bilan.CoursDepositionnes, "SupAffEleveNbCoursDepositionne", "SupAffEleveNbCoursDepositionnes");
  ligne(bilan.CoursModifies, "SupAffEleveNbCoursModifie", "SupAffEleveNbCoursModifies");
  ligne(bilan.GroupesModifies, "SupAffEleveNbGroupeModifie", "SupAffEleveNbGroupesModifies");
  return texte;
}

// The courses wording is also the answer when both sets are empty.
std::string TexteCaseBilanAffectation(const TBilanAffectation& bilan) {
  const bool cours = !bilan.Cours.empty(), groupes = !bilan.Groupes.empty();
  if (cours && groupes) return TraduireCle("SupAffEleveExtraireCoursEtGroupesConcernes");
  if (groupes) return TraduireCle("SupAffEleveExtraireGroupesConcernes");
  return TraduireCle("SupAffEleveExtraireCoursConcernes");
}

void AfficherBilanAffectation(const TBilanAffectation& bilan) {
  const std::string texte = TexteBilanAffectation(bilan);
  if (texte.empty()) return;
  bool coche = false;
  controls::DemanderAvecCaseACocher(texte, TexteCaseBilanAffectation(bilan), true, false, coche, std::string(), false);
  // Without the tick the current extraction is left as it was.
  if (!coche) return;
  ExtraireSelectionCours(std::vector<uint32_t>(bilan.Cours.begin(), bilan.Cours.end()));
  // Every grouping leaves the extraction, then the modified ones enter it.
  SauverPositionRessources();
  // The list is complete before the first grouping is changed. RessourcesDuGenre saves and
  // restores the position inside the save made just above, so this relies on saves that nest.
  for (uint32_t g : RessourcesDuGenre(kGenreGroupe))
    if (XiAllerA(TableRessources, g)) ModifierExtractionRessourceCourante(0);
  for (uint32_t g : bilan.Groupes)
    if (XiAllerA(TableRessources, g)) AjouterRessourceAExtraction(1);
  RestaurerPositionRessources();
}

}  // namespace velcor::ecrans
