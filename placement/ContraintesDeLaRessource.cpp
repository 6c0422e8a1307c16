#include "placement/ContraintesDeLaRessource.h"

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

#include "placement/ContraintesDuCours.h"
#include "placement/EtatContraintes.h"

namespace contraintes {

void EvaluerIndisposRessource(TValPlaces&, const TypeDomaineHebdomadaire& semaines) {
  // A division part has the unavailabilities of the resource it is attached to.
  uint32_t proprietaire = e.Ressource;
  if (e.Genre == kGenreTD || e.Genre == kGenreOption)
    if (const uint32_t r = RessourceDeRattachementDe(e.Ressource); r != 0) proprietaire = r;
  ParcourirIndisponibilitesDeLaRessource(proprietaire, [&](const Indisponibilite& r) {
    const TypeDomaineHebdomadaire s = r.Semaines & semaines;
    if (s.EstVide()) return;
    AppliquerIndisponibilite(r, s, true);
    if (r.Genre == 1 && e.TrousRessource && e.Evaluateur) {
      indispoPremiere = r.Premiere;
      indispoDerniere = r.Derniere;
      e.Evaluateur->AjouterIndisponibilite(s);
    }
  });
}

bool EstPartieTD(uint32_t) { return e.Genre == kGenreTD; }

void EvaluerPartiesDivision(TValPlaces&, const TypeDomaineHebdomadaire& semaines) {
  std::pair<uint32_t, std::vector<uint32_t>> parties{TableRessources->NumeroPartition, {}};
  ParcourirRessources(
      [](void* d) {
        auto& v = *static_cast<std::pair<uint32_t, std::vector<uint32_t>>*>(d);
        if ((TableRessources->Genre == kGenreTD || TableRessources->Genre == kGenreOption) &&
            TableRessources->NumeroPartition == v.first)
          v.second.push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &parties);
  struct Donnees {
    TypeDomaineHebdomadaire Semaines;
  } d{semaines};
  for (uint32_t partie : parties.second) {
    SauverPositionRessources();
    NoterRessourceLue(partie);
    if (XiAllerA(TableRessources, partie))
      ParcourirCoursRessourceCourante(
          [](void* p) {
            const auto& dd = *static_cast<Donnees*>(p);
            const TypeCours& c = *TableCours;
            if (static_cast<int32_t>(c.Place) < Places() && static_cast<int32_t>(c.Duree) == e.Duree &&
                XiNumeroCourant(TableCours) != e.Cours)
              Valoriser(static_cast<int32_t>(c.Place), dd.Semaines, MD_PartiesDivision, 500, true);
            return false;
          },
          &d, true, semaines, false);
    RestaurerPositionRessources();
  }
}

bool LesDeuxBornes(int32_t m) {
  const int32_t l0 = static_cast<int32_t>(PauseDejeuner.Debut), l1 = PauseDejeuner.Fin;
  return m + e.Duree <= l1 || m + e.Duree <= W() - l0;
}

bool PauseConcerne(uint32_t) {
  const int32_t l0 = static_cast<int32_t>(PauseDejeuner.Debut), l1 = PauseDejeuner.Fin;
  return PauseDejeuner.Activation != 0 && l0 < l1 && ((PauseDejeuner.Genres >> e.Genre) & 1) != 0 &&
         LesDeuxBornes(static_cast<int32_t>(PauseDejeuner.Duree));
}

// An occupying course of the current resource: its place, duration, and the weeks it holds there.
struct Occupant {
  int32_t Place, Duree;
  TypeDomaineHebdomadaire Semaines;
  uint8_t Etat;
  bool AccesLimite;
};

std::vector<Occupant> Occupants() {
  std::vector<Occupant> v;
  SauverPointeurRelations();
  SauverPointeurCours();
  for (uint32_t lien : liensOccupantsEvaluation) {
    if (!XiAllerA(TableRelationsCours, lien) || !XiAllerA(TableCours, TableRelationsCours->Cours)) continue;
    const TypeCours& c = *TableCours;
    const bool limite = CoursLimite();
    v.push_back({static_cast<int32_t>(c.Place), static_cast<int32_t>(c.Duree),
                 c.SemainesPlacees & e.SemainesEval & TableRelationsCours->Semaines, c.Etat, limite});
  }
  RestaurerPointeurCours();
  RestaurerPointeurRelations();
  return v;
}

void EvaluerPauseDejeuner(TValPlaces& v, const TypeDomaineHebdomadaire& semaines) {
  const int32_t l0 = static_cast<int32_t>(PauseDejeuner.Debut), l1 = std::min(PauseDejeuner.Fin, W());
  const auto m = static_cast<int32_t>(PauseDejeuner.Duree);
  const int32_t d = e.Duree, Wj = W();
  constexpr int32_t kConflit = -1;
  const std::vector<Occupant> occupants = Occupants();
  for (int w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    TypeDomaineHebdomadaire sw{};
    sw.Inclure(w);
    for (int32_t jour = 0; jour < Jours(); ++jour) {
      if (jour < kJoursSuivis && ((e.JoursCalcules >> jour) & 1) == 0) continue;
      // 1. Marking of the window: the overlap's length, or the conflict mark.
      std::vector<int32_t> marque(static_cast<size_t>(std::max(0, l1)), 0);
      std::vector<std::pair<int32_t, int32_t>> surFenetre;  // overlaps [a, b) of the courses that day
      for (const Occupant& o : occupants) {
        if (!o.Semaines.Contient(w) || o.Place / Wj != jour) continue;
        const int32_t a = std::max(o.Place % Wj, l0), b = std::min(o.Place % Wj + o.Duree, l1);
        if (a >= b) continue;
        surFenetre.push_back({o.Place % Wj, o.Place % Wj + o.Duree});
        for (int32_t q = a; q < b; ++q) marque[static_cast<size_t>(q)] = marque[static_cast<size_t>(q)] != 0 ? kConflit : b - a;
      }
      bool conflit = false;
      for (int32_t s = std::max(0, l0 - d + 1); s < l1; ++s) {
        int32_t c = 0;
        if (!conflit) {
          // 2. The free run, the evaluated course at [s, s + d), what it overlaps counted as gone.
          for (int32_t q = l0; q < l1 && c < m;) {
            const int32_t n = marque[static_cast<size_t>(q)];
            if (n == kConflit) {
              conflit = true;
              break;
            }
            if (n == 0) {
              c = (q >= s && q < s + d) ? 0 : c + 1;
              ++q;
              continue;
            }
            if (q < s && s < q + n) {
              c += s - q;
              if (c >= m) break;
            }
            c = (q < s + d && s + d < q + n) ? q + n - (s + d) : 0;
            q += n;
          }
        }
        if (conflit) {
          // 3. From the list: the courses that do not overlap [s, s + d) take their slots.
          std::vector<bool> pris(static_cast<size_t>(std::max(0, l1)), false);
          for (const auto& [a, b] : surFenetre)
            if (b <= s || a >= s + d)
              for (int32_t q = std::max(a, 0); q < std::min(b, l1); ++q) pris[static_cast<size_t>(q)] = true;
          c = 0;
          for (int32_t q = l0; q < l1 && c < m; ++q) c = (pris[static_cast<size_t>(q)] || (q >= s && q < s + d)) ? 0 : c + 1;
        }
        if (c < m) Refuser(v, jour * Wj + s, jour * Wj + s, sw, MD_PauseDejeuner);
      }
    }
  }
}

}  // namespace contraintes
