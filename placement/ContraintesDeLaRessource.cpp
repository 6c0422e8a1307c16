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

namespace {

bool EstPartieDeDivision(const TypeRessource& r) { return r.Genre == kGenreTD || r.Genre == kGenreOption; }

// The parts of the partition in record order, as a walk of every resource would meet them. While a
// run lasts they are drawn once for every partition (PartitionsDesParties); otherwise the records are
// read where they are stored, without moving the resource table's cursor.
const std::vector<uint32_t>& PartiesDeLaPartition(uint32_t partition) {
  static const std::vector<uint32_t> aucune;
  static std::vector<uint32_t> parties;
  const uint32_t plusHaut = XiPlusHautNumero(TableRessources);
  if (!ScoresMemorisesActifs()) {
    parties.clear();
    for (uint32_t n = 1; n <= plusHaut; ++n)
      if (const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n));
          r != nullptr && EstPartieDeDivision(*r) && r->NumeroPartition == partition)
        parties.push_back(n);
    return parties;
  }
  PartitionsGardees& g = PartitionsDesParties();
  const uint32_t version = XiVersion(TableRessources);
  if (!g.Valide || g.VersionRessources != version) {
    g.Parties.clear();
    for (uint32_t n = 1; n <= plusHaut; ++n)
      if (const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n));
          r != nullptr && EstPartieDeDivision(*r))
        g.Parties[r->NumeroPartition].push_back(n);
    g.Valide = true;
    g.VersionRessources = version;
  }
  const auto it = g.Parties.find(partition);
  return it != g.Parties.end() ? it->second : aucune;
}

// The bonus at the place of a course of a sibling part: it has a place, the evaluated duration, and is
// not the evaluated course.
void ValoriserCoursDePartie(uint32_t cours, uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines) {
  if (static_cast<int32_t>(place) < Places() && static_cast<int32_t>(duree) == e.Duree && cours != e.Cours)
    Valoriser(static_cast<int32_t>(place), semaines, MD_PartiesDivision, 500, true);
}

}  // namespace

void EvaluerPartiesDivision(TValPlaces&, const TypeDomaineHebdomadaire& semaines) {
  const std::vector<uint32_t>& parties = PartiesDeLaPartition(TableRessources->NumeroPartition);
  // Inside a part's computation and the second try, each part's walk of its courses is kept while none
  // of them changes (as the occupying courses' walks are): a division of many parts reads the courses
  // of every sibling at each evaluation of one of them. Only the days computed are read there.
  const bool gardes = e.DansPart || EssaiDeplacementActif;
  const uint64_t evaluees = bits_semaines::Brut(semaines);
  struct Donnees {
    TypeDomaineHebdomadaire Semaines;
  } d{semaines};
  for (const uint32_t partie : parties) {
    NoterRessourceLue(partie);
    SauverPositionRessources();
    if (XiAllerA(TableRessources, partie)) {
      const OccupantsRessource* k = gardes ? &OccupantsAJour(partie) : nullptr;
      if (k != nullptr && k->Utilisable) {
        // The walk's own filter: the link's weeks, the evaluation's and the course's meet.
        auto valoriser = [&](const OccupantGarde& o) {
          if ((evaluees & bits_semaines::Brut(o.SemainesLien) & bits_semaines::Mot(o.SemainesCours)) != 0)
            ValoriserCoursDePartie(o.Cours, o.Place, o.Duree, semaines);
        };
        if (e.JoursCalcules == ~0u || !k->ParJourValide) {
          for (const OccupantGarde& o : k->Entrees) valoriser(o);
        } else {
          // A course adds on its own day only: the days computed are the ones read.
          uint64_t lues = 0;
          for (int32_t j = 0; j < kJoursSuivis; ++j)
            if (((e.JoursCalcules >> j) & 1) != 0) lues |= k->ParJour[j];
          for (; lues != 0; lues &= lues - 1) valoriser(k->Entrees[static_cast<size_t>(std::countr_zero(lues))]);
        }
      } else {
        ParcourirCoursRessourceCourante(
            [](void* p) {
              const TypeCours& c = *TableCours;
              ValoriserCoursDePartie(XiNumeroCourant(TableCours), c.Place, c.Duree, static_cast<Donnees*>(p)->Semaines);
              return false;
            },
            &d, true, semaines, false);
      }
    }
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
