#pragma once
// The site rules of the course under evaluation. When the establishment works on several sites, a
// course takes place on its own site or on the sites of its rooms, and the people who attend it
// travel between sites. For each resource of the course (a teacher, a class, a class part or an
// option) the places that would break a rule, with respect to the courses that resource already
// attends, are refused in the course's place values:
//   19 a change of site between two courses of a day away from a pause of the day;
//   20 less time between the two courses than the journey between their sites takes;
//   21 more changes of site in the day than the maximum of the resource's kind;
//   22 a journey forbidden before a delay (the same day, N days, a week, a fortnight, a month);
//   23 the course's rooms on two sites on the same weeks (refused everywhere on those weeks).
// Each refusal is attributed to the evaluated resource and to every room through which the course
// uses the site concerned, so the diagnostics show it on each.
//
// A place is day x slots per day + slot; a day's starts that leave room for a course of duration F
// are its first W - F + 1 places.

#include <cstdint>
#include <memory>

#include "foundation/Domaine.h"

class TValPlaces;
class TContraintesSitesRessource;

class TContraintesSites {
 public:
  virtual ~TContraintesSites() = default;
  virtual void Appliquer(const TypeDomaineHebdomadaire& semaines) = 0;

  // The constraints of the current course, or nothing when sites are inactive, the course has no
  // teacher, class, part or option, or uses no site over the weeks. A course whose rooms lie on two
  // sites has the room-site refusal applied at once. `etatsFractions`: bit n for state n, the states
  // of the course's own fractions that count when `horsSemainesPropres`.
  static std::unique_ptr<TContraintesSitesRessource> CreerContraintesSitesRessource(
      TValPlaces& places, const TypeDomaineHebdomadaire& semaines, uint8_t etatsFractions, bool horsSemainesPropres);
};

class TContraintesSitesRessource : public TContraintesSites {
 public:
  ~TContraintesSitesRessource() override;
  // With the resource table on the evaluated resource and the link table on the course's link to it.
  void Appliquer(const TypeDomaineHebdomadaire& semaines) override;

  struct Donnees;

 private:
  friend class TContraintesSites;
  explicit TContraintesSitesRessource(std::unique_ptr<Donnees> donnees);
  std::unique_ptr<Donnees> d_;
};
