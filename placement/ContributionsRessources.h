#pragma once
// The parts of course evaluations that one resource gives, kept while a placement run lasts. What a
// resource adds to a course's place values (its unavailabilities and wishes, the courses occupying it
// and the resources linked to it, their limits and the gaps of its days) depends on the course only
// through its duration, its subject, the weeks it is evaluated on for that resource and whether the
// course itself stands among the occupants: courses that agree on these share one part, computed once
// and valid until one of the resources it read changes (the generations of the kept scorings). A part
// is kept day by day: an occupying course acts on its own day only, unless a subject-per-day limit
// counts (the days either side too) or a weekly limit does (every day), so a change made on one day
// leaves the part's other days as they are and only that day is computed again. The
// evaluation adds the parts without saturation, which gives the same sums in any order as long as
// their bounds stay below it, and evaluates the course the usual way when they do not.
//
// The parts are held within a memory budget: past it, every part is forgotten and made again as needed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <unordered_map>
#include <vector>

#include "foundation/Domaine.h"
#include "placement/MemoireParts.h"
#include "placement/ScoresMemorises.h"
#include "placement/ValPlaces.h"

// What a part depends on besides the resources it read. `Exclu`: the evaluated course when it may
// stand among the occupants (placed, or holding a place), else 0. The weeks evaluated (the set's seven
// bytes) and whether the course's own weeks are evaluated apart (in the eighth byte) are held in two
// words, so that the key takes 24 bytes where a course's kept resources hold two per resource.
struct CleContribution {
  uint32_t Ressource = 0;
  uint32_t Exclu = 0;
  uint32_t Duree = 0;
  uint32_t Matiere = 0;
  uint32_t Semaines[2] = {};
  static CleContribution De(uint32_t ressource, uint32_t exclu, uint32_t duree, uint32_t matiere, uint64_t semaines,
                            bool horsSemaines) {
    const uint64_t mot = (semaines & ~(uint64_t{0xFF} << 56)) | (uint64_t{horsSemaines} << 63);
    return {ressource, exclu, duree, matiere, {static_cast<uint32_t>(mot), static_cast<uint32_t>(mot >> 32)}};
  }
  friend bool operator==(const CleContribution&, const CleContribution&) = default;
};
static_assert(sizeof(CleContribution) == 24);

// The resources a part read, sorted without repeats: a part mostly reads its own resource alone, and
// every evaluation that takes the part reads them, so a few are held within the part, on its lines;
// more go to an array of their own in the parts' room, of their count exactly (its address held in
// the room of those within, where a vector would take three words of the part's lines).
class RessourcesLuesPart {
 public:
  static constexpr uint32_t kInternes = 3;
  RessourcesLuesPart() = default;
  RessourcesLuesPart(const RessourcesLuesPart&) = delete;
  RessourcesLuesPart& operator=(const RessourcesLuesPart&) = delete;
  ~RessourcesLuesPart() { Liberer(); }
  const uint32_t* begin() const { return nombre_ <= kInternes ? internes_ : Externes(); }
  const uint32_t* end() const { return begin() + nombre_; }
  operator std::span<const uint32_t>() const { return {begin(), nombre_}; }
  bool operator==(const std::vector<uint32_t>& v) const { return std::equal(begin(), end(), v.begin(), v.end()); }
  void Affecter(const std::vector<uint32_t>& v) {
    Liberer();
    nombre_ = static_cast<uint32_t>(v.size());
    uint32_t* vers = internes_;
    if (nombre_ > kInternes) {
      vers = static_cast<uint32_t*>(AllouerMemoireParts(OctetsApart()));
      std::memcpy(&internes_[1], &vers, sizeof(vers));
    }
    std::copy(v.begin(), v.end(), vers);
  }
  // The bytes of the array apart (none while they are held within).
  size_t OctetsApart() const { return nombre_ > kInternes ? nombre_ * sizeof(uint32_t) : 0; }
  // The array apart, empty while they are held within.
  std::span<const uint32_t> Apart() const {
    return nombre_ > kInternes ? std::span<const uint32_t>(Externes(), nombre_) : std::span<const uint32_t>();
  }

 private:
  void Liberer() {
    if (nombre_ > kInternes) LibererMemoireParts(Externes(), OctetsApart());
    nombre_ = 0;
  }
  // The array apart, whose address is held where the last two within would be (on 8 bytes).
  uint32_t* Externes() const {
    uint32_t* p;
    std::memcpy(&p, &internes_[1], sizeof(p));
    return p;
  }
  uint32_t nombre_ = 0;
  // Within while they fit, else the address of the array apart: the part's lines hold one or the other.
  uint32_t internes_[kInternes] = {};
};
static_assert(sizeof(RessourcesLuesPart) == 16);

// A part's values week by week (in place order), in the parts' room: a pointer and two counts, where
// a vector's three words would push the part's fields an evaluation reads onto a third line. Its room
// is kept while the values fit in it, and made of their count exactly when they do not, as a vector's
// assignment does.
class ValeursPart {
 public:
  ValeursPart() = default;
  ValeursPart(const ValeursPart&) = delete;
  ValeursPart& operator=(const ValeursPart&) = delete;
  ~ValeursPart() { Liberer(); }
  const int16_t* data() const { return donnees_; }
  const int16_t* begin() const { return donnees_; }
  const int16_t* end() const { return donnees_ + nombre_; }
  size_t size() const { return nombre_; }
  bool empty() const { return nombre_ == 0; }
  size_t capacity() const { return capacite_; }
  template <class It>
  void assign(It debut, It fin) {
    const auto n = static_cast<size_t>(std::distance(debut, fin));
    if (n > capacite_) {
      Liberer();
      donnees_ = static_cast<int16_t*>(AllouerMemoireParts(n * sizeof(int16_t)));
      capacite_ = static_cast<uint32_t>(n);
    }
    std::copy(debut, fin, donnees_);
    nombre_ = static_cast<uint32_t>(n);
  }

 private:
  void Liberer() {
    if (capacite_ != 0) LibererMemoireParts(donnees_, capacite_ * sizeof(int16_t));
    donnees_ = nullptr;
    nombre_ = capacite_ = 0;
  }
  int16_t* donnees_ = nullptr;
  uint32_t nombre_ = 0, capacite_ = 0;
};

// A part's places (in place order) behind where each day's run of them begins and the masks of
// those that only refuse the part's weeks (JoursPart), in one block of the parts' room: an addition
// on some days reads the runs' starts and masks on the block's first lines, then the runs of those
// days only. Its room is kept while the places fit in it.
class PlacesPart {
 public:
  static constexpr size_t kTete = 112;  // the runs' starts and the masks, ahead of the places
  static_assert(sizeof(JoursPart) <= kTete && kTete % alignof(PlacePart) == 0);
  PlacesPart() = default;
  PlacesPart(const PlacesPart&) = delete;
  PlacesPart& operator=(const PlacesPart&) = delete;
  ~PlacesPart() { Liberer(); }
  // The places of the runs (not the masks').
  const PlacePart* data() const { return places_; }
  size_t size() const { return nombre_; }
  // Where the days' runs begin, with the masks (nullptr while the part has no room).
  const JoursPart* Index() const { return tete_; }
  // The block's bytes the places take now, and those of its room.
  size_t OctetsLus() const { return tete_ != nullptr ? kTete + nombre_ * sizeof(PlacePart) : 0; }
  size_t Octets() const { return tete_ != nullptr ? kTete + capacite_ * sizeof(PlacePart) : 0; }
  // Every place, the masks' among them, in place order.
  void Deplier(std::vector<PlacePart>& sortie) const {
    sortie.clear();
    if (tete_ != nullptr) tete_->Deplier(places_, nombre_, sortie);
  }
  // The places given (every place of the part), on a grid of `creneaux` slots a day, those with values
  // week by week having `parPlace` values each; those that refuse exactly `refus` (the part's weeks)
  // and add nothing else go to the masks where they can.
  void Affecter(const PlacePart* places, size_t nombre, int32_t creneaux, size_t parPlace, uint64_t refus) {
    static std::vector<PlacePart> gardees;
    gardees.clear();
    Poser(JoursPart::De(places, nombre, creneaux, parPlace, refus, &gardees), gardees, nombre > 0);
  }
  // The runs `tete` of the places `gardees` (the masks' left out); `requise`: the block is needed even
  // when no place is kept (the masks hold some).
  void Poser(const JoursPart& tete, const std::vector<PlacePart>& gardees, bool requise) {
    if (tete_ == nullptr ? requise || !gardees.empty() : gardees.size() > capacite_) {
      Liberer();
      void* bloc = AllouerMemoireParts(kTete + gardees.size() * sizeof(PlacePart));
      tete_ = new (bloc) JoursPart();
      places_ = reinterpret_cast<PlacePart*>(static_cast<std::byte*>(bloc) + kTete);
      capacite_ = static_cast<uint32_t>(gardees.size());
    }
    nombre_ = static_cast<uint32_t>(gardees.size());
    if (tete_ == nullptr) return;
    std::uninitialized_copy(gardees.begin(), gardees.end(), places_);
    *tete_ = tete;
  }

 private:
  void Liberer() {
    if (tete_ != nullptr) LibererMemoireParts(tete_, Octets());
    tete_ = nullptr;
    places_ = nullptr;
    nombre_ = capacite_ = 0;
  }
  JoursPart* tete_ = nullptr;
  PlacePart* places_ = nullptr;
  uint32_t nombre_ = 0, capacite_ = 0;
};

// How far an occupying course acts in a part: on its own day, on the days either side too, on every day.
enum class PorteeContribution : uint8_t { Jour, JoursVoisins, Semaine };

// An evaluation that takes a part reads its fields up to the versions of the grid's days (and writes
// the days' generations), a computation alone the rest; at 40,000 courses most parts it takes are a
// course's own, read once a re-scoring, whose lines come from memory: on a grid of up to six days,
// those fields lie on the block's first two lines, which is what the evaluation asks for ahead.
struct ContributionRessource {
  bool Valide = false;
  PorteeContribution Portee = PorteeContribution::Jour;
  uint32_t VerifieeA = 0;           // a generation at which the part was found (or made) up to date
  uint32_t JoursPropres = 0;         // a course's own part: the days it is kept for (the others empty)
  // The latest of the days' versions (below): a part whose days were all computed before an evaluation
  // kept holds on every day what it held then, known from its first line.
  uint32_t DerniereVersion = 0;
  RessourcesLuesPart Ressources;
  // The places where it adds something and their values week by week (TValPlaces::ExporterContribution).
  PlacesPart Places;
  ValeursPart Valeurs;
  // Per day, a generation up to which no change of a resource read reached that day, whichever
  // the part was last computed at: a change is one made since. Raised whenever the day is found
  // unchanged, so that the resources' last changes, mostly older, let the test pass over them.
  GenerationsJours Verifiees{};
  // Per day, the count of parts computed (VersionParts) when that day was last computed: a day whose
  // version has not moved holds what it held then.
  uint32_t Versions[kJoursSuivis] = {};
  // Per day, when that day was last computed: what the days' generations fall back to when the
  // resources read are others, whose changes since then were never looked at.
  GenerationsJours Generations{};
  uint32_t Octets = 0;               // counted against the budget
  uint32_t NombrePlaces = 0;         // of the grid it was computed on
};
static_assert(sizeof(ContributionRessource) <= 192, "a part's block is of the parts' room's class of 192 bytes");
static_assert(offsetof(ContributionRessource, Versions) + 6 * sizeof(uint32_t) <= 128,
              "an evaluation reads a part of up to six days on two lines");

// The part of the key (made invalid and empty when missing); it stays at its address until the
// budget is held again or the parts are freed.
ContributionRessource& ContributionDe(const CleContribution& cle);
// Past the memory budget, every part is freed (made again as needed); called where no part is held.
void TenirBudgetContributions();
// The days of the part to compute again: every day of an invalid part, else the days a change of one
// of the resources it read since reaches. A part found up to date stays so, without reading its
// resources again, until the kept scorings' generation moves.
uint32_t JoursAMettreAJour(ContributionRessource& c);
// The days whose occupying courses act on the days given, within that reach.
uint32_t JoursAtteignant(uint32_t jours, PorteeContribution portee);
// Records the part's new content as computed at `generation` for those days (every day of an
// invalid part, whose other days the export left empty): the export of a fresh computation on a grid
// of `nombrePlaces` places, whose places with values week by week have `parPlace` values each, of
// which only those days are taken when the part was valid (its memory counted against the budget),
// and the resources it read (sorted here, repeats left out); `refus`: the part's weeks (the set's
// seven bytes), which most of its places refuse.
void ContributionCalculee(ContributionRessource& c, uint32_t jours, uint32_t generation, int32_t creneauxParJour,
                          int32_t nombrePlaces, size_t parPlace, const std::vector<PlacePart>& places,
                          const std::vector<int16_t>& valeurs, std::vector<uint32_t>& ressources,
                          uint64_t refus = 0);
// Whether two parts add the same at the places of the days given (bit d for day d of
// `creneauxParJour` slots; the days from 32 always), their places week by week having `parPlace` values.
bool MemesJours(const ContributionRessource& a, const ContributionRessource& b, uint32_t jours, int32_t creneauxParJour,
                size_t parPlace);
// Every part made invalid (after changes made outside placing), or freed (the run's end).
void OublierContributionsRessources();
void LibererContributionsRessources();

// The walk of a resource's courses that a part makes, kept while none of them changes (the
// generations of the kept scorings): per link of the resource, in the walk's order, what deciding
// whether its course occupies the resource and accounting it in the gaps reads. After a change, while
// the link table is the one walked, the same links come in the same order: only what is kept of
// their courses is read again, from the records.
struct OccupantGarde {
  uint32_t Lien = 0, Cours = 0;
  uint32_t Entier = 0;  // the whole course of a fraction
  TypeDomaineHebdomadaire SemainesLien{}, SemainesCours{}, SemainesPlacees{};
  uint32_t Place = 0, Duree = 0;
  uint32_t Jours = 0;  // JoursDuCours
  uint8_t Genre = 0, Etat = 0;
};
struct OccupantsRessource {
  bool Valide = false;
  bool Utilisable = false;  // false when a link's course could not be read: the usual walk is made
  uint32_t Generation = 0;
  uint32_t VersionLiens = 0;  // the link table's version when it was walked
  VecteurParts<OccupantGarde> Entrees;
  // Of a walk of at most 64 entries whose links are all different, per day followed, the entries
  // that act on it (bit i for entry i), so that a part computed for some days reads only theirs.
  bool ParJourValide = false;
  uint64_t ParJour[kJoursSuivis] = {};
};
// The kept walk of the resource (made invalid and empty when missing); forgotten and freed with the parts.
OccupantsRessource& OccupantsGardes(uint32_t ressource);
// Asks for the lines of the resource's kept walk (its entry, when it has one), nothing changed.
void PrechargerOccupantsGardes(uint32_t ressource);

// The parts (resource kinds 3 and 4) of each partition, by partition number, in record order, kept
// while a run lasts with the resource table's version they were drawn at (partitions do not change
// during a run: the version only guards against a part made or removed): forgotten and freed with
// the parts.
struct PartitionsGardees {
  bool Valide = false;
  uint32_t VersionRessources = 0;
  std::unordered_map<uint32_t, std::vector<uint32_t>> Parties;
};
PartitionsGardees& PartitionsDesParties();

// The resources of a course as the walk of its resources gives them to an evaluation (its links in
// order, a run of links to one room group as one), kept while the links, the resources and their
// relations stay unchanged (their tables' versions) and the course keeps its weeks: an evaluation from
// the parts makes a resource and its link current only when a part must be computed.
struct RessourceDuCoursGardee {
  uint32_t Lien = 0, Ressource = 0;
  uint8_t Genre = 0;
  bool Partageable = false;  // its part may be shared between courses
  TypeDomaineHebdomadaire SemainesLien{};
  // The parts last taken for it (shared, and the course's own), with their keys: found again without
  // a search while the keys are the same (a part stays where it is until the parts are freed, and
  // these entries with them).
  mutable CleContribution CleCommune{}, ClePropre{};
  mutable ContributionRessource* Commune = nullptr;
  mutable ContributionRessource* Propre = nullptr;
};
// What the course's last evaluation from the parts added and depended on, and the choice of its best
// place made from it day by day (ChoixGarde): an evaluation that adds the same parts on the same days,
// with the same dependences, leaves the same places on the days none of those parts computed again
// since, where the choice's share of the day stands as kept.
struct EvaluationCoursGardee {
  bool Valide = false;
  uint32_t Version = 0;  // VersionParts when it was made
  struct Dependances {
    uint64_t Semaines = 0;  // the seven bytes of the weeks evaluated
    uint32_t Duree = 0, NombrePlaces = 0, CreneauxParJour = 0;
    uint32_t VersionIndisponibilites = 0, VersionFeries = 0;
    double PremiereDate = 0;
    bool HorsSemaines = false, FeriesAutorises = false;
    friend bool operator==(const Dependances&, const Dependances&) = default;
  } Avec;
  // The parts added (a part's key holds the weeks it is added for) and their days, in order.
  static constexpr size_t kPartsGardees = 8;
  uint32_t NombreParts = 0;
  const ContributionRessource* Parts[kPartsGardees] = {};
  uint32_t JoursParts[kPartsGardees] = {};
  ChoixGarde Choix;
};
// On lines of its own: an evaluation reads the entry up to its kept choice's last day of the grid.
struct alignas(64) RessourcesDuCoursGardees {
  bool Valide = false;
  uint32_t VersionLiens = 0, VersionRessources = 0, VersionRelations = 0;
  TypeDomaineHebdomadaire Semaines{};
  VecteurParts<RessourceDuCoursGardee> Liste;
  EvaluationCoursGardee Evaluation;
};
// The kept resources of the course (made invalid and empty when missing); forgotten and freed with the parts.
RessourcesDuCoursGardees& RessourcesGardees(uint32_t cours);
// Asks for the lines of what an evaluation of the course from the parts reads first (it reads several
// parts lying apart, each of a few lines: asked together, their reads overlap), one step of the chain
// at a time, each step reading what the one before asked for: 0 the course's entry of kept
// resources, 1 its list, 2 the parts last taken for them (shared and its own), 3 those parts' arrays.
// Nothing is changed.
void PrechargerRessourcesGardees(uint32_t cours, int32_t etape);

// How many parts have been computed (each computation counts one more), while the parts last: they are
// freed (TenirBudgetContributions) before the count would pass 32 bits.
uint32_t VersionParts();

// Counts of the current run: parts computed and given back, evaluations whose sums neared saturation.
struct StatistiquesContributions {
  int64_t Calculees = 0;
  int64_t JoursCalcules = 0;  // the days those computations covered
  int64_t Reprises = 0;
  int64_t Depassements = 0;
  int64_t JoursGardes = 0;  // days of evaluations whose places and choice stood as the course's last left them
};
extern StatistiquesContributions StatsContributions;
// The memory budget of the parts, in bytes.
extern size_t BudgetContributions;
