#pragma once
// What the evaluation of one course found at every place of the week grid, the choice of its best
// place and weeks, and its order score. A kind-2 object holds, per place, the refused weeks, the
// weeks retained there, the place's value, one 16-bit value per week (-32767: impossible; -32766 is
// the floor that saturation reaches) and whether the place is possible; a kind-1 object holds, per
// place, refused weeks and one byte counter per week (the counters of one constraint).
//
// Every value that reaches a week goes through the saturating arithmetic of TMethodesMathematique:
// costs are computed in 32 bits and brought within ±32766 before they are added, so a large weight
// never wraps a 16-bit sum.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/Domaine.h"
#include "placement/Diagnostics.h"

class TEvalRess;

// One place of a resource's part (TValPlaces::ExporterContribution), in 16 bytes so that a part is
// read as one dense run: its refused weeks (the set's seven bytes, bits 0 to 55), the bound of what
// it adds there, the place, and the single value of every week unless the refusals' bit 63
// (`kValeursParSemaine`) says the values come week by week from the part's values.
struct PlacePart {
  uint64_t Refus = 0;
  int32_t Borne = 0;
  uint16_t Place = 0;
  int16_t Valeur = 0;
  friend bool operator==(const PlacePart&, const PlacePart&) = default;
};
inline constexpr uint64_t kValeursParSemaine = uint64_t{1} << 63;
// Where each day's run of a part's places begins, for a grid of `Creneaux` slots a day (0: not known,
// the places are walked): day d's places (d < kJours) are those from Places[d] to Places[d + 1],
// their values week by week from Valeurs[d]; the days from kJours on, from Places[kJours] to the end.
// An addition on some days reads their runs only, where it walked every place of the part. Most
// places of a part refuse its weeks and add nothing else: on the first kJours days of a grid of at
// most 64 slots, those that refuse `Refus` so are bits of their day's mask (bit s for the day's slot
// s) rather than places of the runs, eight bytes a day where each took sixteen.
struct JoursPart {
  static constexpr int32_t kJours = 8;
  int32_t Creneaux = 0;
  uint16_t Places[kJours + 1] = {};  // a grid holds fewer than 65,536 places, a part at most one entry each
  uint16_t Valeurs[kJours + 1] = {};
  uint64_t Refus = 0;  // the weeks the masks' places refuse (the set's seven bytes; 0: no mask)
  uint64_t Masques[kJours] = {};
  // The runs of the places given (in place order), whose places with values week by week have
  // `parPlace` values each, on a grid of `creneaux` slots a day. With `refus` and `gardees`, the places
  // that refuse exactly `refus` and add nothing else go to the masks where they can, and the others,
  // which the runs index, are appended to `gardees`; the runs are not known (Creneaux 0, no mask, every
  // place kept) when their values week by week are past 16 bits.
  static JoursPart De(const PlacePart* places, size_t nombre, int32_t creneaux, size_t parPlace, uint64_t refus = 0,
                      std::vector<PlacePart>* gardees = nullptr);
  // Whether a place of a day that has a mask goes to it: it refuses exactly `refus` and adds nothing else.
  static bool Masquable(const PlacePart& e, uint64_t refus) {
    return e.Refus == refus && e.Borne == 0 && e.Valeur == 0;
  }
  // Every place of the runs `places` (the masks' among them), in place order, appended to `sortie`.
  void Deplier(const PlacePart* places, size_t nombre, std::vector<PlacePart>& sortie) const;
};

// One day's share of the choice of the best place (ChoisirMeilleurePlace) when no place has more free
// weeks than required, as the choice meets that day's places alone: the most free weeks of a place of
// the day, the best place among those (its value, distance, free weeks, whether it is a current one),
// the second best value among them, the possible places; and the day's current place as met. Its
// fields lie by size, without holes (a course keeps eight of them).
struct ChoixJour {
  uint64_t Semaines = 0;  // the best place's free weeks (the set's seven bytes)
  int32_t Valeur = 0, Seconde = 0, Distance = 0;
  int32_t ValeurCourante = 0;  // the day's current place, when it is visited: its value
  uint16_t Place = 0;
  uint16_t PlaceCourante = 0;
  uint8_t Libres = 0, Faisables = 0;
  bool Visitee = false, Courante = false;
  // The day's current place, when it is visited: whether it was, its free weeks, the most free weeks
  // of the day's places before it.
  bool CouranteVisitee = false;
  uint8_t LibresCourante = 0, LibresAvantCourante = 0;
};
static_assert(sizeof(ChoixJour) == 40);
// What a course's last such choice kept day by day, with what it read besides the places.
struct ChoixGarde {
  bool Valide = false;
  bool Regrouper = false;
  int32_t Requises = 0, Duree = 0, DemiJournee = 0, Creneaux = 0, NombrePlaces = 0;
  uint64_t Semaines = 0, Courantes = 0;  // the weeks asked (seven bytes), the current places (bits)
  ChoixJour Jours[8];
};
static_assert(sizeof(ChoixGarde) == 40 + 8 * sizeof(ChoixJour));
// A resource's part not yet added on some days (TValPlaces::DifererJours).
struct PartDifferee {
  const PlacePart* Places = nullptr;
  size_t Nombre = 0;
  const int16_t* Valeurs = nullptr;
  uint64_t Semaines = 0;  // the seven bytes of the weeks it is added for
  uint32_t Jours = 0;     // the days it is added on
  const JoursPart* Index = nullptr;  // where its days' runs begin (nullptr: not known)
};

class TValPlaces {
 public:
  TValPlaces(int32_t nombrePlaces, int32_t genre);
  // A copy holds every place as the table's reads give it (what is left to add is added first).
  TValPlaces(const TValPlaces& autre);
  TValPlaces& operator=(const TValPlaces& autre);

  int32_t Genre() const { return genre_; }
  int32_t NombrePlaces() const { return nombrePlaces_; }
  TypeDomaineHebdomadaire SemainesCours;  // the evaluated course's week set

  TypeDomaineHebdomadaire SemainesRefusees(int32_t place) const;
  TypeDomaineHebdomadaire SemainesRefuseesCours(int32_t place) const;
  TypeDomaineHebdomadaire SemainesRetenues(int32_t place) const;
  int32_t ValeurPlace(int32_t place) const;
  uint8_t PlacePossible(int32_t place) const;
  int16_t ValeurSemaine(int32_t place, int32_t semaine) const;
  uint8_t Compteur(int32_t place, int32_t semaine) const;

  // 0: every record zeroed; kind 1: counters = v, refusals empty; kind 2: refusals empty, values = v.
  void Remplir(uint8_t v);
  // Every record of the places of the days given (bit d for day d of `creneauxParJour` slots) zeroed
  // as `Remplir(0)` does, the other places kept.
  void ViderJours(uint32_t jours, int32_t creneauxParJour);
  void Repliquer();
  // Kind 1: no week refused and every counter at v, what a new table filled with v holds for them;
  // with days given (bit d for day d of `creneauxParJour` slots), at the places of those days only,
  // the others left as they were (but no longer marked as refusing).
  void RemettreCompteurs(uint8_t v, uint32_t jours = ~0u, int32_t creneauxParJour = 0);
  // Refuses the weeks at the place; when diagnosing, records them under the code, against the
  // resource and link when `lie`, else against the course.
  void BloquerSemaines(int32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t lien, uint32_t ressource,
                       bool lie, TypeMotifDiagnostic motif);
  // Adds the value to the weeks not yet refused (kind 1: to the counters, modulo 256); kind 2: a week
  // whose value falls to the floor is refused (and recorded when diagnosing).
  void AjouterValeur(int32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t lien, uint32_t ressource,
                     bool lie, TypeMotifDiagnostic motif, int32_t valeur);
  // Lowers the counters (kind 1) or values (kind 2) of the weeks not yet refused; the weeks that run
  // out are refused and given back.
  void Decompter(int32_t place, const TypeDomaineHebdomadaire& semaines, int32_t quantite,
                 TypeDomaineHebdomadaire& epuisees);
  void Fusionner(const TValPlaces& autre);
  // Adds the evaluator's gap cost of a course of `duree` starting at each place to the free weeks; only
  // at the places of the days given (bit d for day d of `creneauxParJour` slots) when a day count is.
  void AjouterCoutsTrous(TEvalRess& evaluateur, const TypeDomaineHebdomadaire& semaines, int32_t duree,
                         uint32_t jours = ~0u, int32_t creneauxParJour = 0);

  // Kind 2, what an evaluation on the weeks `semaines` added apart from the others (one resource's
  // part), for the places where it adds something (`PlacePart`, in place order): the refused weeks,
  // the bound of the values added there (the sum of each addition's largest magnitude) and the values
  // of those weeks, a single value when they are all equal, else (`kValeursParSemaine`) one per week
  // of `semaines` in week order, appended to `valeurs` in the places' order. A place that refuses
  // nothing, has no bound and adds only zeros is left out: adding it would change nothing. With days
  // given (bit d for day d of `creneauxParJour` slots), the places of the other days are left out.
  void ExporterContribution(const TypeDomaineHebdomadaire& semaines, std::vector<PlacePart>& places,
                            std::vector<int16_t>& valeurs, uint32_t jours = ~0u, int32_t creneauxParJour = 0) const;
  // Adds an exported part: refusals joined, values and bounds added without saturation (exact while
  // `BorneDepassee` is false); with days given (bit d for day d of `creneauxParJour` slots), at the
  // places of those days only. `valeurs` nullptr: no place has values week by week. `index`: where
  // the days' runs of `places` begin, and the masks' places among them (nullptr: `places` is every
  // place).
  void AjouterContribution(const TypeDomaineHebdomadaire& semaines, const PlacePart* places, size_t nombre,
                           const int16_t* valeurs, uint32_t jours = ~0u, int32_t creneauxParJour = 0,
                           const JoursPart* index = nullptr);
  // Whether the values added at some place may have reached saturation: the sums are then not
  // independent of the order of the additions.
  bool BorneDepassee() const;
  // Kind 2: the parts given are not added on the days `jours` (bit d for day d of the grid's days,
  // d < 8) until something reads or changes those places, which the evaluation of a course leaves
  // with its own refusals and wishes only: the next choice of the best place reads those days from the
  // course's kept choice `choix` when it was made on the same weeks, requirements and current places
  // (`repris`: it holds those days as the parts make them), and keeps its own there. The parts' arrays
  // are those of the kept parts, unchanged until the table is filled again.
  void DifererJours(uint32_t jours, const PartDifferee* parts, size_t nombre, ChoixGarde* choix, bool repris);
  // The parts left out of some days added there, and the choice's fields of their places written as
  // the choice that read those days from a kept choice would have written them (before the parts'
  // arrays change or are freed); every place's record as it reads.
  void Completer() const {
    CompleterParts();
    if (perimees_ != 0) ViderPerimees(perimees_);
  }

  struct ChoixSemaines {
    TypeDomaineHebdomadaire Retenues{};
    int32_t Valeur = 0;
    int32_t Preferees = 0;
  };
  // The `requises` weeks to keep at a place among the free ones: preferred weeks first, then the
  // best-valued weeks by tiers, then weeks of the last tier next to those kept, then by week number.
  ChoixSemaines ChoisirSemaines(int32_t place, const TypeDomaineHebdomadaire& libres,
                                const TypeDomaineHebdomadaire& prefereesLibres, int32_t requises);

  struct MeilleurePlace {
    uint32_t Place = 0;  // the number of places when there is none
    TypeDomaineHebdomadaire Semaines{};
    int32_t Valeur = 0;
    int32_t SecondeValeur = 0;
    int32_t Faisables = 0;
    int32_t ParJour[7] = {};
  };
  // The best place for `semaines` (Q) with `requises` (R) weeks; `placesCourantes` win ties, then
  // the smaller distance (slot of the day, or distance to the half-day when courses are grouped
  // around it).
  // The current places come as a list, in any order, a place listed more than once counting once (a
  // set took a node of the heap at every scoring of a run, which lists one place).
  MeilleurePlace ChoisirMeilleurePlace(const TypeDomaineHebdomadaire& semaines, int32_t requises,
                                       std::span<const uint32_t> placesCourantes, int32_t duree,
                                       const TypeDomaineHebdomadaire& preferees);

 private:
  // A place's record: the fields every place reads first (its refusals and its bound) share its
  // first line, and the two kinds' week arrays share their room, as a table is of one kind only.
  struct Enregistrement {
    TypeDomaineHebdomadaire Refusees{};
    TypeDomaineHebdomadaire Retenues{};
    uint8_t Possible = 0;
    int32_t Valeur = 0;
    int32_t Borne = 0;  // kind 2: the sum of the magnitudes added to a week here, at most
    union {
      int16_t Valeurs[53] = {};  // kind 2, by week 1..52
      uint8_t Compteurs[53];     // kind 1, by week 1..52
    };
  };
  Enregistrement* Rec(int32_t place);
  const Enregistrement* Rec(int32_t place) const;
  // A part's single value for every week of a place is kept pending, one per place, for the weeks of
  // one week word: added to the week values (wrapping, as the parts' sums do) before anything else
  // reads or changes them, or when a part of other weeks comes; the choice over the days reads them
  // with the week values and leaves them pending.
  void AjouterEnAttente() const {
    if (attente_) AjouterValeursEnAttente();
  }
  void AjouterValeursEnAttente() const;
  void CopierDe(const TValPlaces& autre);
  // Completer's work but for the records not yet zeroed, which those that read or write a place, or
  // some days' places, zero as they come to them.
  void CompleterParts() const {
    // A choice to come no longer reads or writes the kept choice (which may go with the parts).
    choixGarde_ = nullptr;
    choixRepris_ = false;
    if (joursDifferes_ != 0) CompleterJoursDifferes();
  }
  // Completer's work when some days lack their parts.
  void CompleterJoursDifferes() const;
  // A table of at most 64 places filled with 0 zeroes a place's record only once something reads or
  // writes it (`perimees_`, bit p for place p): an evaluation whose days mostly stand as the course's
  // last one left them never comes to those days' places, and a table of 64 records zeroed whole at
  // every evaluation costs more than the few it touches.
  void ViderPerimees(uint64_t places) const;
  void Raviver(int32_t place) const {
    if (place >= 0 && place < 64 && ((perimees_ >> place) & 1) != 0) ViderPerimees(uint64_t{1} << place);
  }
  // The places of the days given (bit d for day d of `creneauxParJour` slots, every day when all bits
  // are or no day count is; the days from the 32nd when `auDela`) as bits, for a table of at most 64
  // places.
  uint64_t PlacesDesJours(uint32_t jours, int32_t creneauxParJour, bool auDela) const;
  // The choice of the best place when no place has more free weeks than required, day by day.
  MeilleurePlace ChoisirParJours(uint64_t brutSemaines, int32_t requises, uint64_t courantes, bool courantesAuDela,
                                 std::span<const uint32_t> placesCourantes, int32_t duree, ChoixGarde* choix,
                                 bool reprendre);
  // A place's free weeks among those asked (the set's seven bytes, the weeks, their count); false when
  // the choice passes the place (none free while some are required), else its possible flag written.
  struct LibresPlace {
    uint64_t Brut, Mot;
    int32_t Nombre;
  };
  static bool Libres(Enregistrement& r, uint64_t brutSemaines, int32_t requises, LibresPlace& l);
  // The choice's fields of a place met once `libres` free weeks were the most met before it: its
  // weeks retained when it has the weeks required, its value (0 below `libres`).
  static void EcrireChoix(Enregistrement& r, const LibresPlace& l, int32_t requises, int32_t libres, int32_t valeur);
  // The value of a place's free weeks as the choice sums them (`voies`: the lanes of the weeks asked),
  // with the place's pending value `attente` on the lanes `voiesAttente` (0: none pending).
  static int32_t ValeurLibres(const int16_t* valeurs, uint64_t motLibres, uint64_t motSemaines, const uint16_t* voies,
                              uint16_t attente, const uint16_t* voiesAttente);
  // The places that may hold refused weeks: bit p for place p < 64, one flag for every place beyond.
  // Merging walks only those.
  void NoterRefus(int32_t place) const { NoterRefus(refusPlaces_, refusAuDela_, place); }
  static void NoterRefus(uint64_t& places, bool& auDela, int32_t place) {
    if (place < 64) places |= uint64_t{1} << place;
    else auDela = true;
  }
  void OublierRefus() {
    refusPlaces_ = 0;
    refusAuDela_ = false;
  }
  void Consigner(int32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t lien, uint32_t ressource, bool lie,
                 TypeMotifDiagnostic motif);

  int32_t genre_;
  int32_t nombrePlaces_;
  mutable std::vector<Enregistrement> places_;
  mutable uint64_t perimees_ = 0;
  mutable std::vector<uint16_t> enAttente_;
  mutable uint64_t motEnAttente_ = 0;
  mutable bool attente_ = false;
  mutable uint64_t refusPlaces_ = 0;
  mutable bool refusAuDela_ = false;
  // Whether some place's bound may have passed 32766 since the table was filled: the bound check
  // reads the places only then (what zeroes some places leaves it as it is).
  mutable bool borneHaute_ = false;
  // Days whose places lack parts (DifererJours), and those parts.
  mutable uint32_t joursDifferes_ = 0;
  std::vector<PartDifferee> partsDifferees_;
  // The kept choice the next choice reads and writes, and whether it holds the days left out.
  mutable ChoixGarde* choixGarde_ = nullptr;
  mutable bool choixRepris_ = false;
  // After a choice that read the days left out from the kept choice: those days, what it asked, the
  // most free weeks of a place before each day, its best place and value, the days' shares.
  mutable uint32_t joursChoixRepris_ = 0;
  uint64_t brutChoix_ = 0;
  int32_t requisesChoix_ = 0;
  int32_t libresAvant_[8] = {};
  uint32_t placeChoisie_ = 0;
  int32_t valeurChoisie_ = 0;
  ChoixJour joursChoix_[8];
};

// Whether the evaluation running records its refusals into `Diagnostics`.
extern bool EvaluationDiagnostiquee;
// The timetable's place values (kind 2, every place), made with the diagnostics when a base opens.
extern TValPlaces* ValeursPlaces;
void CreerValeursPlaces(int32_t nombrePlaces);
void LibererValeursPlaces();

// A cost brought within ±32766 (what a week value may receive).
int16_t CoutSature(int64_t cout);

// The order score of a course from its evaluation: the loss between its best and second place (or,
// with no competing place, -10 × (31 × duration + resources)), times w0, plus 10 × F² for F feasible
// places, plus 10 per week short of 52 wanted. Saturating throughout.
int32_t CalculerScoreOrdre(int32_t meilleureValeur, int32_t secondeValeur, int32_t duree, int32_t nombreRessources,
                           int32_t faisables, int32_t semainesVoulues);
