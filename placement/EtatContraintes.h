#pragma once
// The state of one evaluation of a course's places (Contraintes.h), which every constraint rule reads:
// the course and resource evaluated, the tables written, and the refusals and costs the rules make
// against the current resource and link.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Domaine.h"
#include "placement/Contraintes.h"
#include "placement/ContributionsRessources.h"
#include "placement/EvalRess.h"
#include "placement/ValPlaces.h"

namespace contraintes {

// Whether the current course is in limited access for the connected user (the hook, when set, decides).
inline bool CoursLimite() {
  return EnvironnementPlacement.CoursEnAccesLimite();
}

// The state of one evaluation.
struct Etat {
  uint32_t Cours = 0;
  TypeCours Evalue{};
  int32_t Duree = 1;
  bool Parent = false;
  bool Diagnostic = false;
  bool CoutsTrous = false;
  bool HorsSemaines = false;
  bool FeriesAutorises = false;
  TypeDomaineHebdomadaire Semaines{};
  uint32_t Ressource = 0;
  uint8_t Genre = 0;
  uint32_t Lien = 0;
  TypeDomaineHebdomadaire SemainesEval{};
  bool TrousRessource = false;
  uint32_t DernierLienEvaluateur = 0;
  int32_t NombreRessources = 0;
  TEvalRess* Evaluateur = nullptr;  // the kept day evaluator, during an evaluation
  bool ParParts = false;            // the resources' parts are kept and added apart
  uint32_t NumeroEvalue = 0;         // the evaluated course's record, whatever `Cours` stands for
  // From the kept resources of the course: the entry whose resource and link are made current only
  // when its part is computed.
  const RessourceDuCoursGardee* Differee = nullptr;
  // While a part is computed for some days only: the days computed, the days whose occupying courses
  // act on them, and how far the rules met let an occupying course act.
  uint32_t JoursCalcules = ~0u;
  uint32_t JoursOccupants = ~0u;
  bool DansPart = false;
  PorteeContribution Portee = PorteeContribution::Jour;
  // While the parts of an evaluation from the kept resources are brought up to date: they are listed
  // (partsAjoutees) and added after, on the days where the course's last evaluation does not stand.
  bool ListerParts = false;
  // Then the course's kept evaluation, the days the parts were added on, and whether the others
  // stand as it left them.
  EvaluationCoursGardee* Gardee = nullptr;
  uint32_t JoursChanges = ~0u;
  bool Reprise = false;
  std::function<void(const TypeDomaineHebdomadaire&)> Sites;
  TValPlaces* Principal = nullptr;
  TValPlaces* Compteurs = nullptr;  // kind 1: the weeks each place ran out of
  TValPlaces* Refus = nullptr;      // kind 1: the starts refused by the constraint
};
extern Etat e;

// The unavailability record being accounted (what the gap evaluator reads as the current one).
extern int32_t indispoPremiere, indispoDerniere;

inline int32_t W() { return std::max(1, Geometrie.CreneauxParJour); }
inline int32_t Places() { return std::max(0, Geometrie.PlacesParSemaine); }
inline int32_t Jours() { return std::max(0, Geometrie.JoursParSemaine); }

// The links of the occupying courses of the resource being evaluated, kept from one evaluation to the
// next.
extern std::vector<uint32_t> liensOccupantsEvaluation;

// The first start of the evaluated course that overlaps a slot on its day.
inline int32_t DebutPlage(int32_t a) { return a - std::min(e.Duree - 1, a % W()); }

// Refusals of the current constraint: against the current resource and link.
inline void Refuser(TValPlaces& v, int32_t de, int32_t a, const TypeDomaineHebdomadaire& s, TypeMotifDiagnostic motif) {
  if (s.EstVide()) return;
  for (int32_t i = std::max(0, de); i <= a && i < v.NombrePlaces(); ++i)
    v.BloquerSemaines(i, s, e.Lien, e.Ressource, true, motif);
}

inline void Valoriser(int32_t place, const TypeDomaineHebdomadaire& s, TypeMotifDiagnostic motif, int64_t valeur,
               bool lie) {
  e.Principal->AjouterValeur(place, s, lie ? e.Lien : 0, lie ? e.Ressource : 0, lie, motif, CoutSature(valeur));
}

// The kept walk of the current resource's courses (OccupantsGardes), made again when one of its
// courses or the link table changed since it was kept. Only while the kept scorings follow the
// changes: inside a part's computation or the second try.
OccupantsRessource& OccupantsAJour(uint32_t ressource);

// The rule that holds for every course or resource.
inline bool Toujours(uint32_t) { return true; }

}  // namespace contraintes
