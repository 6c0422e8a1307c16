/*
 * Refuses the places where the course under evaluation would make the people attending it break a
 * rule on travel between sites. The factory reads the current course once, collects its sites and
 * journeys, and applies the refusal for rooms on conflicting sites straight away. `Appliquer` then
 * runs once per resource: it walks the placed courses of that resource and of its related ones,
 * and each course met refuses places around itself. The count of site changes comes last, because
 * it needs the whole day's courses. All of this shares one `Donnees` object and the cursors of the
 * course, link and resource tables, which are saved and restored around the walks.
 */
#include "placement/ContraintesSites.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/UsedSites.h"
#include "foundation/Xi.h"
#include "placement/Diagnostics.h"
#include "placement/ValPlaces.h"

namespace {

using DS = TypeDomaineHebdomadaire;

// At least 1, because places are divided by this value to find their day and slot.
int32_t SlotsJour() { return std::max(1, Geometrie.CreneauxParJour); }
int32_t PlacesSemaine() { return std::max(0, Geometrie.PlacesParSemaine); }
// Capped at 7, the size of `ParJour`, which is indexed by day.
int32_t JoursSemaine() { return std::clamp(Geometrie.JoursParSemaine, 0, 7); }

bool GenreSousSites(int32_t genre) {
  return genre == kGenreEnseignant || genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption;
}

// The weeks of a set moved n weeks later (or earlier): widened by n, less its first (last) n weeks.
// For a single run of weeks this is the run shifted.
DS Decaler(const DS& semaines, int32_t n, bool apres) {
  if (semaines.EstVide() || n <= 0) return semaines;
  DS elargi;
  TMethodesDomaine::Elargir(apres ? 0 : n, apres ? n : 0, semaines, elargi);
  if (apres) {
    const int32_t p = TMethodesDomaine::PremiereSemaine(semaines);
    // Weeks 10 to 12 moved 2 later: widened to 10 to 14, then stripped of 10 and 11, which leaves
    // 12 to 14.
    TMethodesDomaine::ExclureSemaines(p, p + n - 1, elargi);
  } else {
    const int32_t d = TMethodesDomaine::DerniereSemaine(semaines);
    TMethodesDomaine::ExclureSemaines(d - n + 1, d, elargi);
  }
  return elargi;
}

// The weeks of the n weeks before (after) a set: widened by n less its last (first) week.
DS SemainesVoisines(const DS& semaines, int32_t n, bool apres) {
  if (semaines.EstVide() || n <= 0) return DS{};
  DS elargi;
  TMethodesDomaine::Elargir(apres ? 0 : n, apres ? n : 0, semaines, elargi);
  const int32_t bord = apres ? TMethodesDomaine::PremiereSemaine(semaines) : TMethodesDomaine::DerniereSemaine(semaines);
  // Weeks 10 to 12 with n = 2 afterwards: widened to 10 to 14, less week 10, gives 11 to 14. Only
  // the edge week goes, so the inner weeks of a longer run stay in the result.
  elargi.Exclure(bord);
  return elargi;
}

// A range of starts with both bounds included.
struct Plage {
  int32_t Premiere, Derniere;
};

}  // namespace

// Working state with two lifetimes. The factory sets what belongs to the course (sites, pauses,
// duration, journeys); `Appliquer` sets again, for each resource, the evaluated weeks, the
// resource, its link and its maximum of changes.
struct TContraintesSitesRessource::Donnees {
  TSites* Sites = nullptr;
  std::vector<int32_t> Pauses;  // end slots of the pauses, in order
  bool PausesActives = false;
  DS Semaines{};
  uint32_t Cours = 0;
  int32_t Duree = 1;
  bool Entier = false;
  TValPlaces* Places = nullptr;
  bool HorsSemaines = false;
  uint8_t EtatsFractions = 0;
  std::unique_ptr<TUsedSites> SitesCours;
  // `SemainesElargies` is the evaluated weeks widened by the journey delays. It serves to find the
  // occupying courses, while refusals are limited to `SemainesEval`.
  DS SemainesEval{}, SemainesElargies{};
  int32_t Genre = 0;
  uint32_t Ressource = 0, Lien = 0;
  std::unique_ptr<TUsedTrajetsSites> Trajets;
  bool AvecDelais = false;
  int32_t MaxChangements = 0;

  // The occupying courses met per day, for the count of site changes.
  struct Occupant {
    // `Debut` is a slot within the day, not a place of the week, so it compares directly with the
    // candidate slot in the count of changes.
    int32_t Debut, Duree;
    std::vector<std::pair<uint32_t, DS>> Sites;
  };
  // Filled by `CoursOccupant`, then read and emptied by `AppliquerMaxChangements`.
  std::vector<Occupant> ParJour[7];

  // ---- Blocking ----------------------------------------------------------------------------

  void BloquerPour(int32_t de, int32_t a, const DS& s, uint32_t lien, uint32_t ressource, TypeMotifDiagnostic code) {
    for (int32_t p = de; p <= a; ++p) Places->BloquerSemaines(p, s, lien, ressource, true, code);
  }

  // Starts [de, a] refused on the weeks, against the evaluated resource and, with a site, against
  // every room through which the course uses that site on some of those weeks.
  void BloquerPlagePlaces(int32_t de, int32_t a, uint32_t site, TypeMotifDiagnostic code, const DS& semaines) {
    // Callers pass bounds that may leave the grid or cross each other. The clipping here and the
    // empty-range test below let them skip those checks.
    de = std::max(de, 0);
    a = std::min(a, PlacesSemaine() - 1);
    if (de > a || semaines.EstVide()) return;
    BloquerPour(de, a, semaines, Lien, Ressource, code);
    if (site == kAucunSite) return;
    const TUsedSite* u = SitesCours->Utilisation(site);
    if (u == nullptr) return;
    int32_t i = -1;
    const TUsedSite* entree = nullptr;
    while (u->UtilisateurSuivant(i, entree)) {
      // An entry without a user has no resource to attribute the refusal to.
      if (entree->Utilisateur() == 0) continue;
      const DS communes = entree->Semaines & semaines;
      if (!communes.EstVide()) BloquerPour(de, a, communes, entree->LienUtilisateur(), entree->Utilisateur(), code);
    }
  }

  // Every start of the days [de, a] that leaves room for the course; the day of `plage` only outside it.
  void BloquerJours(int32_t de, int32_t a, const Plage* plage, uint32_t site, TypeMotifDiagnostic code,
                    const DS& semaines) {
    de = std::max(de, 0);
    a = std::min(a, JoursSemaine() - 1);
    if (semaines.EstVide()) return;
    const int32_t w = SlotsJour();
    for (int32_t j = de; j <= a; ++j) {
      // With 10 slots a day and a 3-slot course, the last start kept is slot 7. A course longer
      // than the day gives an end before the beginning, hence an empty range.
      const int32_t debut = j * w, fin = j * w + w - Duree;
      // With 10 slots, a 2-slot course and a range of 12 to 15, day 1 is refused on 10 to 11 and
      // 16 to 18, leaving the range itself untouched.
      if (plage != nullptr && plage->Premiere / w == j) {
        BloquerPlagePlaces(debut, std::min(fin, plage->Premiere - 1), site, code, semaines);
        BloquerPlagePlaces(std::max(debut, plage->Derniere + 1), fin, site, code, semaines);
      } else {
        BloquerPlagePlaces(debut, fin, site, code, semaines);
      }
    }
  }

  // Calendar days are counted on the 7-day week that begins on the base's first working weekday;
  // only the days of the grid can be blocked.
  static int32_t PositionCalendaire(int32_t jourGrille) {
    const TParametresBase& p = ParametresDeLaBase();
    // The second modulo brings a negative difference back into 0 to 6.
    return ((p.JourOuvreDIndice(jourGrille) - p.PremierJourOuvre()) % 7 + 7) % 7;
  }
  static int32_t JourDeGrille(int32_t position) {
    for (int32_t j = 0; j < JoursSemaine(); ++j)
      if (PositionCalendaire(j) == position) return j;
    // The calendar day is not in the grid; `BloquerJourCalendaire` then refuses nothing.
    return -1;
  }
  void BloquerJourCalendaire(int32_t position, const Plage* plage, uint32_t site, const DS& semaines) {
    const int32_t j = JourDeGrille(position);
    if (j >= 0) BloquerJours(j, j, plage, site, MD_SiteTrajetInterdit, semaines);
  }

  // ---- Rules -------------------------------------------------------------------------------

  int32_t DureeTrajet(const TUsedTrajetSite& t) const {
    int32_t creneaux = 0, reste = 0;
    t.Duree(creneaux, reste);
    // A journey that takes part of a slot still takes that slot.
    return std::max(0, creneaux + (reste > 0 ? 1 : 0));
  }

  // The course on site S (duration F) and the occupying course D on site T at place A = Dd + C,
  // duration B, on the weeks.
  void ReglesMemeJour(uint32_t s, uint32_t t, int32_t a, int32_t b, const DS& semaines) {
    // `c` is D's slot in its day and `dd` the first place of that day.
    const int32_t w = SlotsJour(), f = Duree, c = a % w, dd = a - c;
    // Starts before D, where the journey goes from S to T. When D opens the day there are none.
    if (c > 0) {
      if (const TUsedTrajetSite* trajet = Trajets->Trajet(0, 1, s, t)) {
        const int32_t e = DureeTrajet(*trajet);
        // `g` is the last pause at or before D's start. Without one it stays 0 and every earlier
        // start of the day is refused. When changes are not tied to pauses, g = c makes the pause
        // range below empty.
        int32_t g = 0;
        if (!PausesActives) {
          g = c;
        } else {
          for (int32_t p : Pauses)
            if (p <= c) g = std::max(g, p);
        }
        // The course must end by the pause. With D at slot 6, a pause at 4 and a 2-slot course,
        // slots 3 and 4 are refused, while a start at 2 ends just in time.
        BloquerPlagePlaces(std::max(dd, dd + g - f + 1), a - f, s, MD_SitePause, semaines);
        // The gap before D must hold the journey. With D at slot 6, a 2-slot course and a 1-slot
        // journey, only slot 4 is refused: it would end at 6 and leave no gap. The minimum with
        // `c` keeps the range inside the day.
        BloquerPlagePlaces(a - std::min(e + f - 1, c), a - f, s, MD_SiteTempsTrajet, semaines);
      }
    }
    // Starts after D, where the journey goes from T to S; skipped when D runs to the end of the
    // day.
    if (b + c < w) {
      if (const TUsedTrajetSite* trajet = Trajets->Trajet(0, 0, s, t)) {
        const int32_t e = DureeTrajet(*trajet);
        // Mirror of the case above: `g` becomes the first pause at or after D's end, and without
        // one the end of the day stands, so every later start is refused.
        int32_t g = w;
        if (!PausesActives) {
          g = b + c;
        } else {
          for (int32_t p : Pauses)
            if (p >= b + c) g = std::min(g, p);
        }
        BloquerPlagePlaces(a + b, std::min(dd + g - 1, dd + w - f), s, MD_SitePause, semaines);
        // Refuses the `e` starts that follow D's end, cut at the last start that still fits in the
        // day.
        BloquerPlagePlaces(a + b, std::min(a + b + e - 1, dd + w - f), s, MD_SiteTempsTrajet, semaines);
      }
    }
  }

  // The n weeks before (after) the weeks of D: every day blocked, D's day outside D's range on the
  // weeks where both courses meet, and whole on D's weeks outside the evaluated ones.
  void SemainesInterdites(int32_t n, bool apres, const DS& y, const DS& yw, const DS& w, uint32_t s, int32_t jourD,
                          const Plage& plage) {
    if (n <= 0) return;
    // `w` is applied after the shift: the neighbouring weeks must be evaluated ones, even when D's
    // own week is not, as in the second pass.
    const DS x1 = SemainesVoisines(yw, n, apres) & w;
    for (int32_t j = 0; j < JoursSemaine(); ++j)
      BloquerJours(j, j, j == jourD ? &plage : nullptr, s, MD_SiteTrajetInterdit, x1);
    const DS x2 = SemainesVoisines(y - w, n, apres) & w;
    BloquerJours(0, JoursSemaine() - 1, nullptr, s, MD_SiteTrajetInterdit, x2);
  }

  void RegleTrajetInterdit(uint32_t s, uint32_t t, int32_t a, int32_t b, const DS& semainesD, const DS& semainesT,
                           const DS& w) {
    const int32_t sl = SlotsJour(), f = Duree, dd = a - a % sl, jourD = a / sl;
    // `y` holds the weeks when D really uses site T, and `yw` those among them that are also
    // evaluated.
    const DS y = semainesD & semainesT, yw = y & w;
    if (y.EstVide()) return;
    // The starts that would overlap D: with D at place 13 for 3 slots and a 2-slot course, 12 to
    // 15. The lower bound stops at the beginning of D's day.
    const Plage plage{std::max(dd, a - f + 1), a + b - 1};
    const int32_t cD = PositionCalendaire(jourD);
    // Each side of D has its own journey, T to S after it and S to T before it, so one direction
    // may be forbidden without the other.
    for (bool apres : {true, false}) {
      const TUsedTrajetSite* trajet = Trajets->Trajet(1, apres ? 0 : 1, s, t);
      if (trajet == nullptr) continue;
      int32_t jours = 0, semaines = 0;
      trajet->Delai(jours, semaines);
      // Any forbidden journey closes the rest of D's day on its side, whatever the length of the
      // delay.
      if (apres) {
        BloquerPlagePlaces(a + b, dd + sl - f, s, MD_SiteTrajetInterdit, yw);
      } else {
        BloquerPlagePlaces(dd, a - f, s, MD_SiteTrajetInterdit, yw);
      }
      // One day or less is already covered by D's own day.
      if (semaines == 0 && jours <= 1) continue;
      if (semaines == 0) {
        // N calendar days: those of D's own week, then whole weeks, then the rest in the next week.
        for (int32_t i = 1; i < jours; ++i) {
          const int32_t c = apres ? cD + i : cD - i;
          if (c < 0 || c > 6) break;
          BloquerJourCalendaire(c, nullptr, s, yw);
        }
        // Days left over once D's calendar week is used up. With D on day 4 and a delay of 5 days,
        // days 5 and 6 are refused above and r = 4 + 5 - 1 - 6 = 2, so days 0 and 1 of the next
        // week follow.
        const int32_t r = apres ? cD + jours - 1 - 6 : jours - 1 - cD;
        if (r <= 0) continue;
        // With r = 9, one whole week is refused, then 2 days of the week after it, which is why
        // the shift below is k + 1.
        const int32_t k = r / 7, reste = r % 7;
        if (k > 0) SemainesInterdites(k, apres, y, yw, w, s, jourD, plage);
        if (reste == 0) continue;
        const DS ys = Decaler(y, k + 1, apres) & w, yws = Decaler(yw, k + 1, apres) & w;
        for (int32_t i = 0; i < reste; ++i) {
          const int32_t c = apres ? i : 6 - i;
          // On D's own weekday, the overlapping range is spared only in the weeks derived from
          // `yws`; the other weeks lose the whole day.
          if (c == cD) {
            BloquerJourCalendaire(c, &plage, s, yws);
            BloquerJourCalendaire(c, nullptr, s, ys - yws);
          } else {
            BloquerJourCalendaire(c, nullptr, s, ys);
          }
        }
      } else {
        // A delay in weeks closes the rest of D's calendar week, then `semaines` - 1 full weeks:
        // for 2 weeks, this one and the next.
        for (int32_t c = apres ? cD + 1 : 0; c <= (apres ? 6 : cD - 1); ++c) BloquerJourCalendaire(c, nullptr, s, yw);
        SemainesInterdites(semaines - 1, apres, y, yw, w, s, jourD, plage);
      }
    }
  }

  // ---- Occupying courses --------------------------------------------------------------------

  void CoursOccupant() {
    // Reads the occupying course and its link from the table cursors, so it may only be called
    // from the walk over a resource's courses.
    const TypeCours& o = *TableCours;
    const uint32_t numero = XiNumeroCourant(TableCours);
    if (o.Genre == kGenreCoursEntier || !EtatPlace(o.Etat) || TableRelationsCours->Cours == Cours || o.Duree == 0)
      return;
    std::unique_ptr<TUsedSites> sitesD;
    SitesUtilisesCoursCourant(sitesD, SemainesElargies, true, true);
    if (!sitesD || sitesD->NombreSites() == 0) return;
    // The whole course's own fractions count only when locked, in either form. With
    // `HorsSemaines`, the bit of their state must also be set in `EtatsFractions`: state 3 needs
    // bit 3.
    if (Entier && o.Genre == kGenreFraction && CoursEntierDe(numero) == Cours) {
      if (o.Etat != kEtatVerrouille && o.Etat != kEtatVerrouilleSouple) return;
      if (HorsSemaines && ((EtatsFractions >> o.Etat) & 1) == 0) return;
    }
    // The weeks when the resource really attends: D is placed and the link holds.
    const DS semainesD = o.SemainesPlacees & TableRelationsCours->Semaines;
    DS elargiesD = semainesD;
    // A course outside the evaluated weeks still matters if a journey delay reaches them, so the
    // test is made on widened weeks on both sides.
    Trajets->ElargirDomaine(semainesD, elargiesD);
    if ((elargiesD & SemainesElargies).EstVide()) return;
    const auto a = static_cast<int32_t>(o.Place), b = static_cast<int32_t>(o.Duree);
    if (a < 0 || a >= PlacesSemaine()) return;
    DS unionCours{};
    SitesCours->PourChaqueUtilisation([&](const TUsedSite& us) {
      unionCours |= us.Semaines;
      sitesD->PourChaqueUtilisation([&](const TUsedSite& ut) {
        // Every pair of sites is examined, one from each course. The delay rule gets D's weeks
        // separately, since it works across weeks; the same-day rules get only the weeks common to
        // both courses.
        const DS w = us.Semaines & SemainesEval;
        if (AvecDelais) RegleTrajetInterdit(us.Site, ut.Site, a, b, semainesD, ut.Semaines, w);
        const DS w2 = ut.Semaines & w & semainesD;
        if (!w2.EstVide()) ReglesMemeJour(us.Site, ut.Site, a, b, w2);
      });
    });
    // The sites of the day, for the count of site changes.
    const DS w3 = semainesD & SemainesEval & unionCours;
    if (w3.EstVide()) return;
    Occupant occ{a % SlotsJour(), b, {}};
    sitesD->PourChaqueUtilisation([&](const TUsedSite& ut) {
      const DS x = ut.Semaines & w3;
      if (!x.EstVide()) occ.Sites.emplace_back(ut.Site, x);
    });
    const int32_t jour = a / SlotsJour();
    if (!occ.Sites.empty() && jour < 7) ParJour[jour].push_back(std::move(occ));
  }

  // ---- The site-change maximum ---------------------------------------------------------------

  static bool SiteEnSemaine(const Occupant& o, int32_t semaine, uint32_t& site) {
    // Gives the first site listed for that week, and leaves `site` unchanged when there is none.
    for (const auto& [s, w] : o.Sites)
      if (w.Contient(semaine)) {
        site = s;
        return true;
      }
    return false;
  }

  // Tries every start of each day, week by week: the sites of the day are read in time order with
  // the evaluated course inserted at that start, and each difference between neighbours counts as
  // one change.
  void AppliquerMaxChangements() {
    const int32_t sl = SlotsJour();
    for (int32_t jour = 0; jour < JoursSemaine(); ++jour) {
      std::vector<Occupant>& occupants = ParJour[jour];
      if (occupants.empty()) continue;
      // The counting below reads the occupants in list order, so they must be in time order.
      std::stable_sort(occupants.begin(), occupants.end(),
                       [](const Occupant& x, const Occupant& y) { return x.Debut < y.Debut; });
      SitesCours->PourChaqueUtilisation([&](const TUsedSite& us) {
        const DS semaines = us.Semaines & SemainesEval;
        if (semaines.EstVide()) return;
        for (int32_t p = 0; p + Duree <= sl; ++p) {
          DS excedent{};
          for (int32_t semaine = 1; semaine <= kDerniereSemaineDomaine; ++semaine) {
            if (!semaines.Contient(semaine)) continue;
            int32_t changements = 0;
            bool avecPrecedent = false;
            uint32_t precedent = 0;
            auto suivant = [&](uint32_t site) {
              // The first site of the day is not a change. For a day on X, S, X with S the
              // course's site, the count is 2, so the start is refused when the maximum is 1.
              if (avecPrecedent && site != precedent) ++changements;
              precedent = site;
              avecPrecedent = true;
            };
            uint32_t site = 0;
            // Only occupants finished by the start are read here, and only those beginning after
            // the course's end further down. One that overlaps the candidate start is in neither
            // group and does not count.
            for (const Occupant& o : occupants)
              if (o.Debut + o.Duree <= p && SiteEnSemaine(o, semaine, site)) suivant(site);
            suivant(us.Site);
            for (const Occupant& o : occupants)
              if (o.Debut >= p + Duree && SiteEnSemaine(o, semaine, site)) suivant(site);
            if (changements > MaxChangements) excedent.Inclure(semaine);
          }
          // One call for this start with all its excess weeks; an empty set refuses nothing.
          BloquerPlagePlaces(jour * sl + p, jour * sl + p, us.Site, MD_SiteMaxChangements, excedent);
        }
      });
      occupants.clear();
    }
  }

  // ---- Rooms on two sites --------------------------------------------------------------------

  struct LienContraint {
    // A link of the course to a teacher, class, part or option, copied so that it can be used
    // after the link table has moved.
    uint32_t Ressource, Lien;
    DS Semaines;
  };

  void AppliquerSitesSalles(const std::vector<LienContraint>& liens, const DS& propres) {
    std::unique_ptr<TUsedSites> conflits;
    // Only weeks on which the course's sites conflict are refused, but over every place of the
    // grid, for the rooms first and then for the people.
    if (!SitesCours->SitesEnConflit(Semaines, conflits)) return;
    const DS conflit = conflits->Semaines() & Semaines;
    if (conflit.EstVide()) return;
    const int32_t fin = PlacesSemaine() - 1;
    conflits->PourChaqueUtilisation([&](const TUsedSite& u) {
      int32_t i = -1;
      const TUsedSite* entree = nullptr;
      while (u.UtilisateurSuivant(i, entree)) {
        // A user needs only one conflict week to be concerned, and is then refused on all of them.
        if (entree->Utilisateur() == 0 || (entree->Semaines & conflit).EstVide()) continue;
        BloquerPour(0, fin, conflit, entree->LienUtilisateur(), entree->Utilisateur(), MD_SitesSalles);
      }
    });
    for (const LienContraint& l : liens) {
      // With `HorsSemaines`, the link also covers the weeks outside the course's own. For a course
      // on weeks 1 to 20 linked on 1 to 10, a conflict in week 25 counts but one in week 15 does
      // not.
      const DS semaines = HorsSemaines ? l.Semaines | (kDomaineComplet - propres) : l.Semaines;
      const DS communes = semaines & conflit;
      if (!communes.EstVide()) BloquerPour(0, fin, communes, l.Lien, l.Ressource, MD_SitesSalles);
    }
  }
};

TContraintesSitesRessource::TContraintesSitesRessource(std::unique_ptr<Donnees> donnees) : d_(std::move(donnees)) {}
// Defined here because `Donnees` is incomplete in the header and `unique_ptr` needs the full type
// to destroy it.
TContraintesSitesRessource::~TContraintesSitesRessource() = default;

std::unique_ptr<TContraintesSitesRessource> TContraintesSites::CreerContraintesSitesRessource(
    TValPlaces& places, const DS& semaines, uint8_t etatsFractions, bool horsSemainesPropres) {
  TSites& sites = SitesDeLaBase();
  if (!sites.SitesActifs() || TableCours == nullptr || XiNumeroCourant(TableCours) == 0 ||
      TableRelationsCours == nullptr)
    return nullptr;
  const uint32_t cours = XiNumeroCourant(TableCours);
  using Lien = TContraintesSitesRessource::Donnees::LienContraint;
  std::vector<Lien> liens;
  // The search overwrites the link record and moves its cursor, so the position is saved first and
  // restored before the first return that follows.
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  // Stops at the first link of another course, so it relies on the index keeping a course's links
  // together.
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    if (GenreSousSites(TableRelationsCours->Genre))
      liens.push_back({TableRelationsCours->Ressource, XiNumeroCourant(TableRelationsCours), TableRelationsCours->Semaines});
  RestaurerPointeurRelations();
  if (liens.empty()) return nullptr;
  std::unique_ptr<TUsedSites> utilises;
  // The result is false when the sites in use call for the room check, made at the end once the
  // object is filled.
  const bool siteUnique = SitesUtilisesCoursCourant(utilises, semaines, true, false);
  if (!utilises || utilises->NombreSites() == 0) return nullptr;

  auto d = std::make_unique<TContraintesSitesRessource::Donnees>();
  d->Sites = &sites;
  d->PausesActives = sites.ChangementsAuxPausesSeulement();
  // Reading stops at the first inactive pause: if the second is inactive, the third is not looked
  // at.
  for (int32_t i = 1; i <= 3 && sites.PauseActive(i); ++i) d->Pauses.push_back(sites.PositionPause(i));
  d->Semaines = semaines;
  d->Cours = cours;
  // A duration of 0 is raised to 1, so the range calculations deal with at least one slot.
  d->Duree = std::max<int32_t>(1, static_cast<int32_t>(TableCours->Duree));
  d->Entier = TableCours->Genre == kGenreCoursEntier;
  d->Places = &places;
  d->EtatsFractions = etatsFractions;
  d->HorsSemaines = horsSemainesPropres;
  d->SitesCours = std::move(utilises);
  // Must follow the move of the sites into `d`, because the journeys are built from that object.
  d->Trajets = std::make_unique<TUsedTrajetsSites>(sites, *d->SitesCours);
  d->AvecDelais = d->Trajets->NombreTrajets(1) > 0;
  // Done here and not in `Appliquer`, since it depends on the course and its links rather than on
  // the resource being evaluated.
  if (!siteUnique) d->AppliquerSitesSalles(liens, TableCours->DomaineSemaines);
  // The constructor is private and open to this class as a friend; `make_unique` could not call
  // it.
  return std::unique_ptr<TContraintesSitesRessource>(new TContraintesSitesRessource(std::move(d)));
}

void TContraintesSitesRessource::Appliquer(const DS& semaines) {
  Donnees& d = *d_;
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  d.Genre = TableRessources->Genre;
  // Resources of other kinds, such as rooms, add nothing here.
  if (!GenreSousSites(d.Genre)) return;
  d.SemainesEval = semaines;
  d.AvecDelais = d.Trajets->NombreTrajets(1) > 0;
  d.SemainesElargies = semaines;
  d.Trajets->ElargirDomaine(semaines, d.SemainesElargies);
  d.Ressource = XiNumeroCourant(TableRessources);
  // Read before the walks move the link cursor: the refusals are attributed to this link and to
  // the resource above.
  d.Lien = TableRelationsCours != nullptr ? XiNumeroCourant(TableRelationsCours) : 0;
  d.MaxChangements = d.Sites->MaxChangementsSite(d.Genre);
  // The object serves several resources in turn, so each one starts with empty days.
  for (auto& jour : d.ParJour) jour.clear();

  // The resource and, for a class, part or option, the classes, parts and options related to it.
  std::vector<uint32_t> ressources{d.Ressource};
  if (d.Genre != kGenreEnseignant) {
    std::pair<uint32_t, std::vector<uint32_t>*> donnees{d.Ressource, &ressources};
    ParcourirRelationsDeLaRessource(
        [](void* p) {
          auto& v = *static_cast<std::pair<uint32_t, std::vector<uint32_t>*>*>(p);
          // The resource may stand at either end of the relation; the other end is the one wanted.
          const uint32_t autre = TableRelationsRessources->Premiere == v.first ? TableRelationsRessources->Seconde
                                                                                : TableRelationsRessources->Premiere;
          // Keeps a resource reached through several relations from being walked twice.
          if (autre != v.first && std::find(v.second->begin(), v.second->end(), autre) == v.second->end())
            v.second->push_back(autre);
          return false;
        },
        &donnees, false);
  }
  // The walks below move all three tables, while the caller still relies on its own positions.
  // They are restored in reverse order.
  SauverPointeurCours();
  SauverPointeurRelations();
  SauverPositionRessources();
  for (uint32_t r : ressources) {
    // Noted before the positioning, so a resource that cannot be found is recorded too.
    NoterRessourceLue(r);
    if (!XiAllerA(TableRessources, r)) continue;
    // Related resources are kept only from class to option, a range test on the kind's number; the
    // evaluated resource itself is exempt.
    if (r != d.Ressource && (TableRessources->Genre < kGenreClasse || TableRessources->Genre > kGenreOption)) continue;
    // Walks over the widened weeks, so that courses in neighbouring weeks within reach of a delay
    // are met as well.
    ParcourirCoursRessourceCouranteParMethode(
        [&d](void*) {
          d.CoursOccupant();
          return false;
        },
        nullptr, true, d.SemainesElargies, false);
  }
  RestaurerPositionRessources();
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  // Only now are the days complete, with the courses of all the related resources; counting
  // earlier would miss changes.
  d.AppliquerMaxChangements();
}
