#pragma once
// The gap cost of a resource's day. An evaluator records, for every place and week, how a teacher's,
// class's or first-kind part's day is already filled by its placed courses and unavailabilities, and
// answers, for a course of a given duration starting at a place in a week, a signed cost: filling a
// hole between two courses is rewarded, opening one next to a course is penalised, and cutting a
// free stretch of the day costs the loss in squared stretch lengths, so that whole free half-days
// remain. Weights: w1 free half-days, w2 teachers' gaps, w3 classes' gaps, w5 half-hour gaps.
//
// Each place keeps a day record: A (a course lies at or before this slot), B (at or after it), and
// per week F (free slots to the course that last set it), G and H (free slots before and after this
// slot within its run; a run ends at an occupied slot or a section boundary). Sections are split at
// the lunch window when the lunch break is active, else at the half-day slot.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

class TEvalRess {
 public:
  virtual ~TEvalRess() = default;
  // Empties the day records for a new resource of that kind.
  virtual void Reinitialiser(int32_t genre) = 0;
  // The same for costs asked on the days given only (bit d for day d; the days from 32 always): an
  // evaluator whose days' records stand apart may leave the other days' as they were; by default,
  // every day is emptied.
  virtual void ReinitialiserJours(int32_t genre, uint32_t /*jours*/) { Reinitialiser(genre); }
  // Accounts the current unavailability record of the resource for those weeks.
  virtual void AjouterIndisponibilite(const TypeDomaineHebdomadaire& semaines) = 0;
  // Accounts the current course of the course table (its place and duration) for those weeks.
  virtual void AjouterCours(const TypeDomaineHebdomadaire& semaines) = 0;
  // The cost of a course of `duree` slots starting at `place` in `semaine`, within ±32767.
  virtual int16_t Evaluer(int32_t place, int32_t semaine, int32_t duree) = 0;
};

// The first and last place of the resource unavailability table's current record; installed by the
// unavailability unit (false when there is none).
extern TCrochet<bool(int32_t& premiere, int32_t& derniere)> PlacesIndisponibiliteCourante;

class TEvalOldRess : public TEvalRess {
 public:
  // Day records for the grid's places, sections from the current lunch and half-day settings.
  TEvalOldRess();
  void Reinitialiser(int32_t genre) override;
  // A day's records are set by the occupations of that day and read by the costs of its starts only,
  // so the other days' records are left as they were, never read.
  void ReinitialiserJours(int32_t genre, uint32_t jours) override;
  void AjouterIndisponibilite(const TypeDomaineHebdomadaire& semaines) override;
  void AjouterCours(const TypeDomaineHebdomadaire& semaines) override;
  // The same for a course of that place and duration.
  void AjouterCoursA(uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines);
  int16_t Evaluer(int32_t place, int32_t semaine, int32_t duree) override;
  // The gap weights the costs read for the resource's kind: its gaps, free half-days, half-hour gaps.
  struct PoidsTrous {
    int32_t K, W1, W5;
  };
  PoidsTrous PoidsDuGenre() const;
  // The costs `Evaluer` answers at the place for each week of the word (bit w for week w), written to
  // couts[w], without its cache.
  void Couts(int32_t place, int32_t duree, uint64_t semaines, const PoidsTrous& poids, int16_t* couts) const;
  // Accounts an occupation of [premiere, derniere] for the weeks (a course or an unavailability).
  void Marquer(bool estCours, int32_t premiere, int32_t derniere, const TypeDomaineHebdomadaire& semaines);

  const std::vector<int32_t>& Bornes() const { return bornes_; }
  int32_t PlusLongueSection() const { return plusLongueSection_; }

  // F, G and H by week 1..52, each in 64 bytes (lanes 0 and 53 to 63 stay 0), so that a marking
  // treats 16 weeks at a time.
  struct alignas(16) Jour {
    uint8_t F[64], G[64], H[64];
    TypeDomaineHebdomadaire A, B;
  };
  static_assert(sizeof(Jour) <= 256);
  const Jour& JourDe(int32_t place) const { return jours_[static_cast<size_t>(place)]; }

 private:
  int16_t Cout(int32_t place, int32_t semaine, int32_t duree, const PoidsTrous& poids) const;

  int32_t nombrePlaces_;
  int32_t creneauxParJour_;
  int32_t plusLongueSection_ = 0;
  int32_t genre_ = 0;
  std::vector<int32_t> bornes_;  // 0, the inner boundaries, the slots per day
  std::vector<Jour> jours_;
  std::vector<Jour> jourVide_;  // the records of an empty day, slot by slot
};

std::unique_ptr<TEvalRess> CreerEvaluateurRessource();

// The one-entry cache of `Evaluer`, shared by every evaluator: counts of calls and hits, and its
// clearing (a new run).
struct StatistiquesCacheTrous {
  int64_t Appels = 0;
  int64_t Succes = 0;
};
extern StatistiquesCacheTrous CacheTrous;
void ViderCacheTrous();
