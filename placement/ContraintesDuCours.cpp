/*
 * Turns unavailabilities, wishes and holidays into refused or weighted starts in the place values
 * of the course under evaluation. Each evaluation function takes the weeks being examined and
 * narrows every rule to them before touching a place. The course, its duration and the resource
 * being examined come from the shared state `e`, which must be set up beforehand. Unavailabilities
 * and wishes are written through `e.Principal`, holidays through the place values passed in.
 */
#include "placement/ContraintesDuCours.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Xi.h"
#include "courses/AccesLimitesCours.h"
#include "placement/ContraintesSites.h"
#include "placement/ContributionsRessources.h"
#include "placement/CoursARecalculer.h"
#include "placement/Diagnostics.h"
#include "placement/EvalRess.h"
#include "placement/PoidsPlacement.h"
#include "placement/Precharger.h"
#include "placement/ScoresMemorises.h"
#include "placement/ValPlaces.h"

#include "placement/EtatContraintes.h"

namespace contraintes {

// Unavailabilities and wishes, of the course (A1, codes 7 and 9) or of the resource (B1, 8 and 10).
void AppliquerIndisponibilite(const Indisponibilite& r, const TypeDomaineHebdomadaire& s, bool ressource) {
  if (s.EstVide() || r.Derniere < r.Premiere) return;
  for (int32_t i = DebutPlage(r.Premiere); i <= r.Derniere; ++i) {
    if (i < 0 || i >= Places()) continue;
    if (r.Genre == 1) {
      e.Principal->BloquerSemaines(i, s, ressource ? e.Lien : 0, ressource ? e.Ressource : 0, ressource,
                                   ressource ? MD_IndispoRessource : MD_IndispoCours);
    } else {
      // `f` is the number of slots the course shares with the wish, at least 1. A 3-slot course
      // starting at 4 against a wish on 5 to 9 gives min(6, 9) - max(5, 4) + 1 = 2, so the weight
      // counts twice.
      const int64_t f = std::max<int64_t>(1, std::min(i + e.Duree - 1, r.Derniere) - std::max(r.Premiere, i) + 1);
      const int64_t poids = Poids(ressource ? kPoidsVoeuxRessource : kPoidsVoeuxCours);
      Valoriser(i, s, ressource ? MD_VoeuRessource : MD_VoeuCours, poids * f, ressource);
    }
  }
}

void EvaluerIndisposCours(TValPlaces&, const TypeDomaineHebdomadaire& semaines) {
  // A fraction takes the unavailabilities of its whole course, and falls back on its own number
  // when that lookup gives 0.
  const uint32_t entier = e.Evalue.Genre == kGenreFraction ? CoursEntierDe(e.Cours) : e.Cours;
  ParcourirIndisponibilitesDuCours(entier != 0 ? entier : e.Cours, [&](const Indisponibilite& r) {
    AppliquerIndisponibilite(r, r.Semaines & semaines, false);
  });
}

// An empty table of holidays refuses nothing: it is not walked (every evaluation of a run would walk
// it, and positioning on an empty table clears its buffer).
void EvaluerJoursFeries(TValPlaces& v, const TypeDomaineHebdomadaire& semaines) {
  if (TableJoursFeries == nullptr || XiNombre(TableJoursFeries) == 0) return;
  const auto premier = static_cast<int64_t>(std::floor(ParametresDeLaBase().PremiereDate()));
  XiSauverPosition(TableJoursFeries);
  for (bool b = XiPremier(TableJoursFeries, kIndexDebutJourFerie); b; b = XiSuivant(TableJoursFeries, kIndexDebutJourFerie)) {
    const auto debut = static_cast<int64_t>(std::floor(TableJoursFeries->Debut));
    const auto fin = static_cast<int64_t>(std::floor(TableJoursFeries->Fin));
    for (int64_t date = debut; date <= fin && date - debut < 400; ++date) {
      // Must precede the division, which truncates towards zero: a date 3 days too early would
      // give week 1 and day -3.
      if (date < premier) continue;
      // Weeks count from 1 and days from 0: a date 16 days after the first falls in week 3, day 2.
      const int64_t semaine = (date - premier) / 7 + 1, jour = (date - premier) % 7;
      if (semaine > 52 || !semaines.Contient(static_cast<int>(semaine)) || jour >= Jours()) continue;
      TypeDomaineHebdomadaire s{};
      s.Inclure(static_cast<int>(semaine));
      for (int32_t c = 0; c < W(); ++c)
        v.BloquerSemaines(static_cast<int32_t>(jour) * W() + c, s, 0, 0, false, MD_JourFerie);
    }
  }
  // The walk moved the table's cursor, so the position saved before it is put back for the
  // callers.
  XiRestaurerPosition(TableJoursFeries);
}

bool FeriesNonAutorises(uint32_t) { return !e.FeriesAutorises; }

}  // namespace contraintes
