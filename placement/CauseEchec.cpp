/*
 * Finds out why the current course of TableCours could not be placed, records the cause and the
 * resource at fault in its record, and turns a cause into a translated message. AnalyserCauseEchec
 * first asks SemainesSansPlaceLibre which weeks are closed by holidays and unavailabilities alone,
 * then weighs each resource's load over the weeks left until one gives a cause.
 * NommerPlacesOccupees handles a failed course that has no such cause, through the resources whose
 * placed courses hold every start left. The functions share the table cursors: they begin on the
 * current course and walk other tables and courses, so positions are saved or set again around the
 * walks.
 */
#include "placement/CauseEchec.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "placement/Contraintes.h"
#include "placement/PoidsPlacement.h"
#include "placement/ScoreCours.h"

namespace {

using DSE = TypeDomaineHebdomadaire;
// Arrays of this size are indexed directly by week number; entry 0 stays unused, which is why the
// loops start at 1.
constexpr int32_t kSemaines = 53;  // weeks 1..52

// These values are used as divisors, sizes and bit positions: at least 1 slot a day avoids a
// division by zero, and at most 7 days lets a day fit as one bit of a uint8_t.
int32_t CreneauxJourEchec() { return std::max(1, Geometrie.CreneauxParJour); }
int32_t PlacesEchec() { return std::max(0, Geometrie.PlacesParSemaine); }
int32_t JoursEchec() { return std::clamp(Geometrie.JoursParSemaine, 0, 7); }
int32_t NombreDe(const DSE& d) { return TMethodesDomaine::NombreSemaines(d); }

// Per place, the weeks on which it cannot be used, and per week the count of unavailable slots.
struct Blocages {
  // Indexed by day * slots per day + slot. In the sets made by Bloquer an entry speaks of a course
  // starting there, not only of the slot itself.
  std::vector<DSE> Places;
  // Counts slots, not starts. BloquerJoursFeries and AnalyserRessource add to it;
  // BloquerIndisponibilite marks Places only.
  int32_t Indisponibles[kSemaines] = {};
};

// The holidays of the base, unless they are allowed: every place of a holiday blocked on its week.
void BloquerJoursFeries(const DSE& semaines, Blocages& b) {
  if (OptionsPlacementCalcul.JoursFeriesAutorises || TableJoursFeries == nullptr) return;
  // Dates are reduced to whole days, and the base's first date is day 0 of week 1.
  const auto premier = static_cast<int64_t>(std::floor(ParametresDeLaBase().PremiereDate()));
  const int32_t w = CreneauxJourEchec();
  XiSauverPosition(TableJoursFeries);
  for (bool ok = XiPremier(TableJoursFeries, kIndexDebutJourFerie); ok;
       ok = XiSuivant(TableJoursFeries, kIndexDebutJourFerie)) {
    const auto debut = static_cast<int64_t>(std::floor(TableJoursFeries->Debut));
    const auto fin = static_cast<int64_t>(std::floor(TableJoursFeries->Fin));
    // Days before the base's first date are skipped, and at most 400 days counted from the
    // holiday's start are read, so a far-off end date cannot make the loop run long.
    for (int64_t date = std::max(debut, premier); date <= fin && date - debut < 400; ++date) {
      // With a first date of 1000, a holiday on 1008 gives 8 / 7 + 1 = week 2 and 8 % 7 = day 1;
      // with 10 slots a day, places 10 to 19 are blocked on week 2.
      const int64_t semaine = (date - premier) / 7 + 1, jour = (date - premier) % 7;
      if (semaine > 52 || !semaines.Contient(static_cast<int>(semaine)) || jour >= JoursEchec()) continue;
      if (b.Places.empty()) continue;
      for (int32_t c = 0; c < w; ++c) b.Places[static_cast<size_t>(jour * w + c)].Inclure(static_cast<int>(semaine));
      b.Indisponibles[semaine] += w;
    }
  }
  XiRestaurerPosition(TableJoursFeries);
}

// An unavailability blocks the starts that would overlap it.
void BloquerIndisponibilite(const Indisponibilite& r, const DSE& semaines, int32_t duree, Blocages& b) {
  if (r.Genre != 1 || semaines.EstVide() || r.Derniere < r.Premiere) return;
  const int32_t w = CreneauxJourEchec();
  // The block reaches back by duration - 1 slots, but not past the start of the day. With 10 slots
  // a day and a duration of 3, an unavailability from slot 14 blocks starts from 12; one from slot
  // 11 blocks from 10 only, since slot 9 belongs to the day before.
  const int32_t de = r.Premiere - std::min(duree - 1, r.Premiere % w);
  for (int32_t p = std::max(0, de); p <= r.Derniere && p < PlacesEchec(); ++p) b.Places[static_cast<size_t>(p)] |= semaines;
}

// A TD or an option answers with the resource it is attached to, whose unavailabilities then apply
// to it; without an attachment, or for another kind, the resource itself is used.
uint32_t ProprietaireIndisponibilites(uint32_t ressource, int32_t genre) {
  if (genre == kGenreTD || genre == kGenreOption)
    if (const uint32_t r = RessourceDeRattachementDe(ressource); r != 0) return r;
  return ressource;
}

struct LienRessource {
  uint32_t Ressource, Lien;
  int32_t Genre;
  DSE Semaines;
};

// TableCours must stand on the course, since its week domain bounds the walk. The genre and the
// link's weeks are copied out, so the list stays usable once the cursors move.
std::vector<LienRessource> RessourcesDuCours() {
  std::vector<LienRessource> v;
  ParcourirRessourcesCoursCourant(
      [](void* p) {
        static_cast<std::vector<LienRessource>*>(p)->push_back({XiNumeroCourant(TableRessources),
                                                               XiNumeroCourant(TableRelationsCours),
                                                               TableRessources->Genre, TableRelationsCours->Semaines});
        return false;
      },
      &v, false, TableCours->DomaineSemaines, false);
  return v;
}

DSE SemainesTravail() { return SemainesDeCalcul(); }

// The blocked places of the current course after the holidays alone, and with the course's and its
// resources' unavailabilities.
void Bloquer(const TypeCours& c, uint32_t numero, const DSE& semaines, Blocages& feries, Blocages& tout) {
  // The holidays are computed once and copied into `tout` before anything else is added, so
  // `feries` stays free of unavailabilities and AnalyserRessource can add those of a single
  // resource to it.
  feries.Places.assign(static_cast<size_t>(PlacesEchec()), DSE{});
  BloquerJoursFeries(semaines, feries);
  tout = feries;
  const auto duree = static_cast<int32_t>(c.Duree);
  {
    // A fraction takes the unavailabilities of its whole course; when none is found (0), its own
    // number is used.
    const uint32_t entier = c.Genre == kGenreFraction ? CoursEntierDe(numero) : numero;
    ParcourirIndisponibilitesDuCours(entier != 0 ? entier : numero, [&](const Indisponibilite& r) {
      BloquerIndisponibilite(r, r.Semaines & semaines, duree, tout);
    });
  }
  {
    const DSE travail = SemainesTravail();
    // A resource's unavailability counts only on the weeks when that resource takes part in the
    // course, so a teacher present on weeks 1 to 10 blocks nothing on week 11.
    for (const LienRessource& l : RessourcesDuCours())
      ParcourirIndisponibilitesDeLaRessource(
          ProprietaireIndisponibilites(l.Ressource, l.Genre),
          [&](const Indisponibilite& r) { BloquerIndisponibilite(r, r.Semaines & l.Semaines & travail, duree, tout); });
  }
}

// ---- The load of a resource ---------------------------------------------------------------------

struct Charge {
  // True when the whole load is added to the analysed resource; false for a TD or an option, whose
  // load counts only if Replier selects it.
  bool Principale = true;
  uint32_t Ressource = 0;
  // Hours are in slots, as sums of durations. Fixed loads come from courses that keep their weeks,
  // Mobiles from courses whose Mobile flag is set; the arrays hold the same quantities per week.
  int64_t HeuresFixes = 0, HeuresMobiles = 0, HeuresMatiere = 0, HeuresMatiereMobiles = 0, JoursMatiere = 0,
          JoursMatiereMobiles = 0;
  int32_t Occupes[kSemaines] = {}, Fixes[kSemaines] = {}, Mobiles[kSemaines] = {}, Matiere[kSemaines] = {},
          MatiereMobiles[kSemaines] = {}, Jours[kSemaines] = {}, JoursMobiles[kSemaines] = {};
  // The bit keeps a day from being counted twice in one week when several incompatible courses
  // fall on it.
  uint8_t JoursComptes[kSemaines] = {};  // days (bit d) counted for incompatible subjects, per week
  uint8_t JoursMobilesComptes[kSemaines] = {};

  // Adds one family of figures: 0 for all hours, 1 for hours of the failed course's subject, 2 for
  // days of incompatible subjects. Occupes belongs to none of them and is added separately by
  // Replier.
  void AjouterTotal(const Charge& o, int genre) {
    if (genre == 0) {
      HeuresFixes += o.HeuresFixes;
      HeuresMobiles += o.HeuresMobiles;
      for (int s = 1; s < kSemaines; ++s) Fixes[s] += o.Fixes[s], Mobiles[s] += o.Mobiles[s];
    } else if (genre == 1) {
      HeuresMatiere += o.HeuresMatiere;
      HeuresMatiereMobiles += o.HeuresMatiereMobiles;
      for (int s = 1; s < kSemaines; ++s) Matiere[s] += o.Matiere[s], MatiereMobiles[s] += o.MatiereMobiles[s];
    } else {
      JoursMatiere += o.JoursMatiere;
      JoursMatiereMobiles += o.JoursMatiereMobiles;
      for (int s = 1; s < kSemaines; ++s) Jours[s] += o.Jours[s], JoursMobiles[s] += o.JoursMobiles[s];
    }
  }
  // Sort key for Replier; it looks at the fixed load only, not the mobile one.
  int64_t Total(int genre) const { return genre == 0 ? HeuresFixes : genre == 1 ? HeuresMatiere : JoursMatiere; }
};

// Holds a copy of the course record, because the cursors are put back before the list is used, and
// the weeks on which the resource takes part in that course.
struct CoursCharge {
  TypeCours Cours;
  DSE Presence;
};

bool EstPartie(int32_t genre) { return genre == kGenreTD || genre == kGenreOption; }

// The resources linked to one, as the walk of linked resources gives them: a class's parts, a
// part's classes and the parts joined to it by part links, a group's components.
std::vector<uint32_t> RessourcesLieesA(uint32_t ressource) {
  // The callback takes a single pointer, so the starting resource and the result travel together
  // in a pair. The start is left out and duplicates are dropped, while the order of the walk is
  // kept.
  std::pair<uint32_t, std::vector<uint32_t>> d{ressource, {}};
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressource))
    ParcourirRessourceEtLiees(
        true, true,
        [](void* p) {
          auto& v = *static_cast<std::pair<uint32_t, std::vector<uint32_t>>*>(p);
          const uint32_t autre = XiNumeroCourant(TableRessources);
          if (autre != v.first && std::find(v.second.begin(), v.second.end(), autre) == v.second.end())
            v.second.push_back(autre);
          return false;
        },
        &d);
  RestaurerPositionRessources();
  return d.second;
}

// Lists the placed courses of a resource, leaving out whole courses. The three cursors moved by
// the walk are saved and restored, so callers can loop over several resources without losing their
// place.
std::vector<CoursCharge> CoursDeLaRessource(uint32_t ressource, const DSE& semaines) {
  std::vector<CoursCharge> v;
  SauverPositionRessources();
  SauverPointeurCours();
  SauverPointeurRelations();
  if (XiAllerA(TableRessources, ressource))
    ParcourirCoursRessourceCourante(
        [](void* p) {
          const TypeCours& c = *TableCours;
          if (c.Genre != kGenreCoursEntier && EtatPlace(c.Etat))
            static_cast<std::vector<CoursCharge>*>(p)->push_back({c, TableRelationsCours->Semaines});
          return false;
        },
        &v, true, semaines, false);
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  RestaurerPositionRessources();
  return v;
}

bool Incompatibles(uint32_t a, uint32_t b) {
  return MatieresIncompatibles(a, b);
}

// What one analysed resource yields.
struct Analyse {
  // A reference: the caller's copy of the failed course must outlive the analysis. Blocs is a copy
  // of the holidays, so what one resource adds does not reach the next.
  const TypeCours& Echec;
  DSE Semaines;  // analysed weeks of the resource
  Blocages Blocs;
};

void ChargerCours(Charge& ch, const CoursCharge& cc, const Analyse& a) {
  const TypeCours& c = cc.Cours;
  const int32_t w = CreneauxJourEchec();
  const auto duree = static_cast<int32_t>(c.Duree);
  const bool memeMatiere = c.Matiere == a.Echec.Matiere;
  const bool incompatible = Incompatibles(a.Echec.Matiere, c.Matiere);
  const DSE semaines = c.SemainesPlacees & cc.Presence & a.Semaines;
  const int32_t jour = static_cast<int32_t>(c.Place) / w;
  if (c.Mobile != 0) {
    // Weeks the mobile course could take outside the analysed ones where the resource is present.
    // With 10 weeks in its domain, 8 of them analysed, and 4 wanted, h is 2 and 2 weeks must fall
    // inside; at a duration of 3 that adds 6 to HeuresMobiles.
    int64_t h = NombreDe(c.DomaineSemaines - (a.Semaines & cc.Presence));
    if (c.StatutPlace == 2) h *= JoursEchec();
    const int64_t voulues = c.NombreSemaines;
    // A mobile course that fits entirely outside the analysed weeks puts no load on them, not even
    // per week.
    if (h >= voulues) return;
    ch.HeuresMobiles += duree * (voulues - h);
    if (memeMatiere) ch.HeuresMatiereMobiles += duree * (voulues - h);
    if (incompatible) ch.JoursMatiereMobiles += voulues - h;
  }
  for (int s = 1; s < kSemaines; ++s) {
    if (!semaines.Contient(s)) continue;
    // A mobile course is recorded apart and takes no slot in Occupes, because it could still move
    // to another week.
    if (c.Mobile != 0) {
      ch.Mobiles[s] += duree;
      if (memeMatiere) ch.MatiereMobiles[s] += duree;
      if (incompatible && jour < 8 && (ch.JoursMobilesComptes[s] & (1u << jour)) == 0) {
        ch.JoursMobilesComptes[s] |= static_cast<uint8_t>(1u << jour);
        ++ch.JoursMobiles[s];
      }
      continue;
    }
    ch.HeuresFixes += duree;
    ch.Fixes[s] += duree;
    if (memeMatiere) {
      ch.HeuresMatiere += duree;
      ch.Matiere[s] += duree;
    }
    if (incompatible && jour < 8 && (ch.JoursComptes[s] & (1u << jour)) == 0) {
      ch.JoursComptes[s] |= static_cast<uint8_t>(1u << jour);
      ++ch.JoursMatiere;
      ++ch.Jours[s];
    }
    // Slots already blocked are skipped, so that Occupes + Indisponibles counts none twice: a
    // course of 4 slots with one of them blocked adds 3. This needs Blocs to be filled before the
    // courses are loaded.
    for (int32_t p = static_cast<int32_t>(c.Place); p < static_cast<int32_t>(c.Place) + duree && p < PlacesEchec(); ++p)
      if (!a.Blocs.Places[static_cast<size_t>(p)].Contient(s)) ++ch.Occupes[s];
  }
}

// The resources of the table folded into the analysed resource's record.
Charge Replier(std::vector<Charge>& table, uint32_t r, int32_t genreR, bool avecCap, bool avecCapM) {
  // Starts from the analysed resource's own record; linked resources are added on top of it.
  Charge resultat;
  for (const Charge& ch : table)
    if (ch.Ressource == r) resultat = ch;
  if (table.size() <= 1) return resultat;
  // Linked resources that are not parts or options load the resource whole.
  for (const Charge& ch : table) {
    if (ch.Ressource == r || !ch.Principale) continue;
    for (int g = 0; g < 3; ++g) resultat.AjouterTotal(ch, g);
    for (int s = 1; s < kSemaines; ++s) resultat.Occupes[s] += ch.Occupes[s];
  }
  std::vector<const Charge*> parties;
  for (const Charge& ch : table)
    if (!ch.Principale && ch.Ressource != r) parties.push_back(&ch);
  const bool rPartie = EstPartie(genreR);
  // A part joins the selection only if it is linked to every part already taken.
  auto compatibles = [&](const std::vector<uint32_t>& pris, uint32_t candidat) {
    return std::all_of(pris.begin(), pris.end(), [&](uint32_t x) { return RessourcesLiees(x, candidat); });
  };
  const bool genres[3] = {avecCap, avecCapM, genreR >= kGenreClasse && genreR <= kGenreOption};
  for (int g = 0; g < 3; ++g) {
    if (!genres[g]) continue;
    // Greedy choice of the heaviest parts that go together. With loads A 10, B 8 and C 5, where A
    // is linked to C but not to B, A is taken, B refused and C taken, for 15. When the analysed
    // resource is itself a part, it heads the selection and filters the others.
    std::vector<const Charge*> ordre = parties;
    std::stable_sort(ordre.begin(), ordre.end(), [g](const Charge* x, const Charge* y) { return x->Total(g) > y->Total(g); });
    std::vector<uint32_t> pris;
    if (rPartie) pris.push_back(r);
    for (const Charge* ch : ordre)
      if (compatibles(pris, ch->Ressource)) {
        resultat.AjouterTotal(*ch, g);
        pris.push_back(ch->Ressource);
      }
  }
  // Occupied slots are chosen again for each week, so the parts retained may differ from one week
  // to the next.
  for (int s = 1; s < kSemaines; ++s) {
    std::vector<const Charge*> ordre = parties;
    std::stable_sort(ordre.begin(), ordre.end(), [s](const Charge* x, const Charge* y) { return x->Occupes[s] > y->Occupes[s]; });
    std::vector<uint32_t> pris;
    if (rPartie) pris.push_back(r);
    for (const Charge* ch : ordre)
      if (compatibles(pris, ch->Ressource)) {
        resultat.Occupes[s] += ch->Occupes[s];
        pris.push_back(ch->Ressource);
      }
  }
  // Comes last because `parties` points into the table, and replacing its content leaves those
  // pointers dangling.
  table.assign(1, resultat);
  return resultat;
}

// Writes the cause into the course record, then returns the cursor to where the caller had it. If
// the course cannot be reached, nothing is written.
void EcrireCause(uint32_t numero, uint8_t cause, uint32_t ressource) {
  SauverPointeurCours();
  if (XiAllerA(TableCours, numero)) {
    TableCours->CauseEchec = cause;
    TableCours->RessourceEchec = ressource;
    XiModifier(TableCours);
  }
  RestaurerPointeurCours();
}

// The cause a resource yields (0: none), analysed over the weeks that remain.
bool AnalyserRessource(const TypeCours& c, const LienRessource& l, const DSE& analysees, const Blocages& feries,
                       uint8_t& cause) {
  cause = 0;
  if (l.Genre == kGenreGroupe) return false;
  SauverPositionRessources();
  const bool existe = XiAllerA(TableRessources, l.Ressource);
  // The record is copied before the cursor goes back; it is used only once `existe` has been
  // checked.
  const TypeRessource r = *TableRessources;
  RestaurerPositionRessources();
  if (!existe || (l.Genre == kGenreSalle && r.Salle.NombreSalles > 1)) return false;
  const DSE travail = SemainesTravail();
  const bool variable = c.StatutPlace != 0;
  int64_t n = 0;
  if (variable) {
    n = 1;
  } else if (c.Mobile != 0) {
    // Weeks still to be placed with this resource. Wanting 6, with 2 domain weeks outside the
    // calculation, leaves 4; a resource absent on 3 of the calculation weeks leaves n = 1. Absent
    // on 4, n is 0: the course can do without it and it is not to blame.
    n = std::max<int64_t>(1, static_cast<int64_t>(c.NombreSemaines) - NombreDe(c.DomaineSemaines - travail));
    n -= NombreDe((c.DomaineSemaines & travail) - l.Semaines);
    if (n <= 0) return false;
  } else {
    n = NombreDe(l.Semaines & c.DomaineSemaines & travail);
  }
  Analyse a{c, analysees & l.Semaines, feries};
  // Weeks on which the resource is not present cannot be saturated by it.
  if (a.Semaines.EstVide()) return false;

  const int32_t jours = JoursEchec();
  // The daily maximum is brought to a week and the tighter limit wins, along with the cause it
  // would give. 6 a day over 5 days is 30: a weekly maximum of 24 replaces it, one of 40 does not.
  // On a tie the weekly one is kept; 0 means no limit.
  int64_t cap = static_cast<int64_t>(std::max(0, r.MaxHeuresJour)) * jours;
  uint8_t raisonCap = kCauseEchecMaxJour;
  if (r.MaxHeuresHebdo > 0 && (cap == 0 || r.MaxHeuresHebdo <= cap)) {
    cap = r.MaxHeuresHebdo;
    raisonCap = kCauseEchecMaxHebdo;
  }
  int64_t capM = 0;
  uint8_t raisonCapM = kCauseEchecMatiereJour;
  // Subject limits and days of incompatible subjects are checked only for genres from class to
  // option.
  const bool classe = l.Genre >= kGenreClasse && l.Genre <= kGenreOption;
  if (classe && TableMatieres != nullptr && c.Matiere != 0) {
    SauverPointeurs();
    if (XiAllerA(TableMatieres, c.Matiere)) {
      capM = static_cast<int64_t>(std::max(0, TableMatieres->MaxHeuresJour)) * jours;
      if (TableMatieres->MaxHeuresHebdo > 0 && (capM == 0 || TableMatieres->MaxHeuresHebdo <= capM)) {
        capM = TableMatieres->MaxHeuresHebdo;
        raisonCapM = kCauseEchecMatiereSemaine;
      }
    }
    RestaurerPointeurs();
  }

  // The load table: the resource, then the resources linked to it.
  std::vector<Charge> table(1);
  // The analysed resource must be entry 0, because its unavailabilities are charged there below.
  table[0].Ressource = l.Ressource;
  for (uint32_t x : RessourcesLieesA(l.Ressource)) {
    Charge ch;
    ch.Ressource = x;
    ch.Principale = !EstPartie(GenreDeLaRessource(x));
    table.push_back(ch);
  }
  // The resource's own unavailabilities: slots not yet blocked, and whole days as used days.
  {
    const int32_t w = CreneauxJourEchec();
    // Taken once the table is complete, as a later push_back could move the records and break this
    // reference.
    Charge& propre = table[0];
    ParcourirIndisponibilitesDeLaRessource(
        ProprietaireIndisponibilites(l.Ressource, l.Genre), [&](const Indisponibilite& ind) {
          if (ind.Genre != 1) return;
          const DSE s = ind.Semaines & a.Semaines;
          for (int semaine = 1; semaine < kSemaines; ++semaine) {
            if (!s.Contient(semaine)) continue;
            // Unlike BloquerIndisponibilite, this marks the unavailable slots themselves without
            // reaching back by the duration, since they are counted against capacity. A slot
            // already closed by a holiday or another unavailability is not counted again.
            for (int32_t p = std::max(0, ind.Premiere); p <= ind.Derniere && p < PlacesEchec(); ++p) {
              DSE& bloquee = a.Blocs.Places[static_cast<size_t>(p)];
              if (bloquee.Contient(semaine)) continue;
              bloquee.Inclure(semaine);
              ++a.Blocs.Indisponibles[semaine];
            }
            for (int32_t j = 0; j < jours; ++j)
              if (ind.Premiere <= j * w && ind.Derniere >= j * w + w - 1 && (propre.JoursComptes[semaine] & (1u << j)) == 0) {
                propre.JoursComptes[semaine] |= static_cast<uint8_t>(1u << j);
                ++propre.JoursMatiere;
                ++propre.Jours[semaine];
              }
          }
        });
  }
  // Must follow the unavailabilities above, because ChargerCours leaves out slots already blocked.
  for (Charge& ch : table)
    for (const CoursCharge& cc : CoursDeLaRessource(ch.Ressource, a.Semaines)) ChargerCours(ch, cc, a);
  const Charge ch = Replier(table, l.Ressource, l.Genre, cap > 0, capM > 0);

  // Week by week.
  const int64_t t = c.Duree;
  uint32_t bits = 0;
  DSE refusees{};
  bool possible = false;
  int64_t margeCap = 0, margeCapM = 0, margeJours = 0;
  int64_t mobiles = ch.HeuresMobiles, mobilesM = ch.HeuresMatiereMobiles, mobilesJ = ch.JoursMatiereMobiles;
  for (int s = 1; s < kSemaines; ++s) {
    if (!a.Semaines.Contient(s)) continue;
    uint32_t bit = 0;
    // The first test that fails gives the week its single cause. With 50 places, 40 occupied, 8
    // unavailable and a duration of 3, 51 > 50 and the week is refused for lack of places.
    if (static_cast<int64_t>(ch.Occupes[s]) + a.Blocs.Indisponibles[s] + t > PlacesEchec()) {
      bit = 1u << kCauseEchecPlaces;
    } else if (cap > 0 && cap < ch.Fixes[s] + t) {
      bit = 1u << raisonCap;
    } else if (capM > 0 && capM < ch.Matiere[s] + t) {
      bit = 1u << raisonCapM;
    } else if (classe && ch.Jours[s] >= jours) {
      bit = 1u << kCauseEchecJoursIncompatibles;
    }
    if (bit != 0) {
      bits |= bit;
      refusees.Inclure(s);
      continue;
    }
    possible = true;
    // Adds the week's remaining room to the total and takes off the mobile load whatever exceeds
    // that room. With 4 left and 6 mobile, the margin grows by 4 and the mobile total drops by 2.
    auto marge = [](int64_t reste, int64_t semaineMobile, int64_t& total, int64_t& mobilesTotal) {
      total += reste;
      if (semaineMobile > reste) mobilesTotal -= std::min(semaineMobile, semaineMobile - reste);
    };
    if (cap > 0) marge(cap - ch.Fixes[s], ch.Mobiles[s], margeCap, mobiles);
    if (capM > 0) marge(capM - ch.Matiere[s], ch.MatiereMobiles[s], margeCapM, mobilesM);
    if (classe) marge(jours - ch.Jours[s], ch.JoursMobiles[s], margeJours, mobilesJ);
  }
  if (possible) {
    // Even if each week accepts the course alone, the total must hold the mobile load and all n
    // weeks. Margins adding up to 8, a mobile load of 3, a duration of 2 and n = 3 give 8 < 9, so
    // the limit is the cause.
    if (cap > 0 && margeCap < mobiles + t * n) bits |= 1u << raisonCap;
    if (capM > 0 && margeCapM < mobilesM + t * n) bits |= 1u << raisonCapM;
    if (classe && margeJours < mobilesJ + n) bits |= 1u << kCauseEchecJoursIncompatibles;
  }
  // The resource is at fault when it refuses every analysed week, or a single one if StatutPlace
  // is 0. Otherwise only an hour limit exceeded in total is enough; the days of incompatible
  // subjects alone are not.
  const DSE restantes = a.Semaines - refusees;
  bool cede = false;
  if (restantes.EstVide()) {
    cede = true;
  } else if (!variable && !refusees.EstVide()) {
    cede = true;
  } else {
    cede = (cap > 0 && (bits & (1u << raisonCap)) != 0) || (classe && capM > 0 && (bits & (1u << raisonCapM)) != 0);
  }
  if (!cede) return false;
  cause = c.CauseEchec;
  // When several causes were met, the one with the lowest number is kept.
  for (uint8_t b = kCauseEchecPlaces; b <= kCauseEchecJoursIncompatibles; ++b)
    if ((bits & (1u << b)) != 0) {
      cause = b;
      break;
    }
  return true;
}

}  // namespace

TypeDomaineHebdomadaire SemainesSansPlaceLibre() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return DSE{};
  const TypeCours c = *TableCours;
  const uint32_t numero = XiNumeroCourant(TableCours);
  const DSE travail = SemainesTravail();
  const DSE semaines = c.DomaineSemaines & travail;
  if (semaines.EstVide()) return DSE{};
  Blocages feries, tout;
  Bloquer(c, numero, semaines, feries, tout);
  const int32_t w = CreneauxJourEchec();
  const auto duree = static_cast<int32_t>(c.Duree);
  // Begins with every week and removes those a usable start leaves free; what remains has no
  // place. A course longer than a day has no start at all, so all its weeks remain.
  DSE resultat = semaines;
  const bool option = OptionsPlacementCalcul.TraiterFixesSurFiltre;
  for (int32_t jour = 0; jour < JoursEchec() && !resultat.EstVide(); ++jour) {
    for (int32_t s = 0; s + duree <= w && !resultat.EstVide(); ++s) {
      const DSE& bloquees = tout.Places[static_cast<size_t>(jour * w + s)];
      if (c.StatutPlace != 0) {
        // With a StatutPlace other than 0, each week may use its own start, so a week stays only
        // if it is blocked at every one.
        resultat &= bloquees;
        continue;
      }
      const DSE libres = semaines - bloquees;
      bool aide = false;
      if (!option) {
        // One start must serve enough weeks at once. A mobile course wanting 3 weeks gains nothing
        // from a start free on weeks 5 and 6, but one free on 5, 6 and 7 clears all three. A fixed
        // course needs its whole domain free, which cannot happen if part of it lies outside the
        // calculation.
        aide = c.Mobile != 0 ? NombreDe(libres) >= static_cast<int32_t>(c.NombreSemaines) : libres == c.DomaineSemaines;
      } else {
        // With this option the weeks outside the calculation no longer count against the course: a
        // fixed one needs only its calculation weeks free, and a mobile one adds its outside weeks
        // to those it finds.
        aide = (c.Mobile != 0 || libres == semaines) &&
               (c.Mobile == 0 ||
                NombreDe(c.DomaineSemaines - travail) + NombreDe(libres) >= static_cast<int32_t>(c.NombreSemaines));
      }
      if (aide) resultat -= libres;
    }
  }
  return resultat;
}

bool AnalyserCauseEchec() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const TypeCours c = *TableCours;
  const uint32_t numero = XiNumeroCourant(TableCours);
  const DSE travail = SemainesTravail();
  const DSE semaines = c.DomaineSemaines & travail;
  const DSE impossibles = SemainesSansPlaceLibre();
  // A course that is not flexible fails on a single closed week; a flexible one only when all its
  // weeks are closed. The cause is then written with resource 0, as no resource is charged with
  // it.
  const bool souple = c.StatutPlace != 0 || c.Mobile != 0 || OptionsPlacementCalcul.TraiterFixesSurFiltre;
  if ((!souple && !impossibles.EstVide()) || (souple && impossibles == semaines)) {
    EcrireCause(numero, kCauseEchecAucunePlage, 0);
    return true;
  }
  // Closed weeks are removed so that no resource is blamed for them.
  const DSE analysees = semaines - impossibles;
  Blocages feries, tout;
  Bloquer(c, numero, semaines, feries, tout);
  const std::vector<LienRessource> liens = RessourcesDuCours();
  for (const LienRessource& l : liens) {
    uint8_t cause = 0;
    // The first resource that yields a cause, in the order of the walk, ends the search. If none
    // does, the cause already in the record is left as it was.
    if (AnalyserRessource(c, l, analysees, feries, cause)) {
      EcrireCause(numero, cause, l.Ressource);
      XiAllerA(TableCours, numero);
      return true;
    }
  }
  XiAllerA(TableCours, numero);
  return false;
}

std::vector<uint32_t> RessourcesOccupantLesPlaces() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return {};
  const TypeCours c = *TableCours;
  const uint32_t numero = XiNumeroCourant(TableCours);
  const DSE semaines = (c.DomaineSemaines & SemainesTravail()) - SemainesSansPlaceLibre();
  XiAllerA(TableCours, numero);
  if (semaines.EstVide()) return {};
  Blocages feries, tout;
  Bloquer(c, numero, semaines, feries, tout);
  // RessourcesDuCours reads the current course, so the cursor must be back on it before the walk
  // below.
  XiAllerA(TableCours, numero);
  const int32_t w = CreneauxJourEchec(), duree = static_cast<int32_t>(c.Duree);
  // The starts left: those of the day that some week of the course's leaves free.
  std::vector<int32_t> debuts;
  for (int32_t jour = 0; jour < JoursEchec(); ++jour)
    for (int32_t s = 0; s + duree <= w; ++s)
      if (!(semaines - tout.Places[static_cast<size_t>(jour * w + s)]).EstVide()) debuts.push_back(jour * w + s);
  if (debuts.empty()) return {};
  // Per resource of the course, the starts its courses or its linked resources' hold.
  struct Tenues {
    uint32_t Ressource;
    std::vector<bool> Debuts;
  };
  std::vector<Tenues> tenues;
  for (const LienRessource& l : RessourcesDuCours()) {
    if (l.Genre == kGenreGroupe) continue;
    Tenues t{l.Ressource, std::vector<bool>(debuts.size(), false)};
    std::vector<uint32_t> lues = RessourcesLieesA(l.Ressource);
    lues.insert(lues.begin(), l.Ressource);
    const DSE presence = semaines & l.Semaines;
    for (uint32_t r : lues) {
      // A room reached only through a link is ignored; the course's own rooms are still read.
      if (r != l.Ressource && GenreDeLaRessource(r) == kGenreSalle) continue;
      for (const CoursCharge& cc : CoursDeLaRessource(r, presence)) {
        const TypeCours& o = cc.Cours;
        const auto p = static_cast<int32_t>(o.Place), l2 = static_cast<int32_t>(o.Duree);
        if (p >= PlacesEchec()) continue;
        const DSE prises = o.SemainesPlacees & cc.Presence & presence;
        if (prises.EstVide()) continue;
        for (size_t i = 0; i < debuts.size(); ++i)
          if (debuts[i] < p + l2 && p < debuts[i] + duree &&
              !((semaines - tout.Places[static_cast<size_t>(debuts[i])]) & prises).EstVide())
            t.Debuts[i] = true;
      }
    }
    tenues.push_back(std::move(t));
  }
  XiAllerA(TableCours, numero);
  // Every start held by one of them, else no answer; then the fewest, the one holding the most first.
  for (size_t i = 0; i < debuts.size(); ++i)
    if (std::none_of(tenues.begin(), tenues.end(), [i](const Tenues& t) { return t.Debuts[i]; })) return {};
  std::vector<uint32_t> choisies;
  std::vector<bool> couverts(debuts.size(), false);
  for (;;) {
    // Each round takes the resource holding the most starts not yet covered, the first one on a
    // tie. If A holds starts 1, 2, 3, B holds 3, 4 and C holds 2, A comes first, then B, and C is
    // left out. The loop ends when no resource covers anything new.
    size_t meilleur = tenues.size(), plus = 0;
    for (size_t k = 0; k < tenues.size(); ++k) {
      size_t n = 0;
      for (size_t i = 0; i < debuts.size(); ++i) n += tenues[k].Debuts[i] && !couverts[i] ? 1 : 0;
      if (n > plus) meilleur = k, plus = n;
    }
    if (meilleur == tenues.size()) break;
    choisies.push_back(tenues[meilleur].Ressource);
    for (size_t i = 0; i < debuts.size(); ++i) couverts[i] = couverts[i] || tenues[meilleur].Debuts[i];
  }
  return choisies;
}

bool NommerPlacesOccupees() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || TableCours->Etat != kEtatEchec) return false;
  // Any other cause is kept; only an empty one or an earlier answer of this function may be
  // replaced.
  if (TableCours->CauseEchec != kCauseEchecAucune && TableCours->CauseEchec != kCauseEchecPlacesOccupees) return false;
  const uint32_t numero = XiNumeroCourant(TableCours);
  const std::vector<uint32_t> ressources = RessourcesOccupantLesPlaces();
  // An earlier answer is cleared when the places are no longer all held. The first resource is the
  // one recorded because it holds the most starts.
  const uint8_t cause = ressources.empty() ? kCauseEchecAucune : kCauseEchecPlacesOccupees;
  const uint32_t ressource = ressources.empty() ? 0 : ressources.front();
  // The record is written only if something changed. The comparison relies on
  // RessourcesOccupantLesPlaces leaving the cursor on this course.
  if (TableCours->CauseEchec != cause || TableCours->RessourceEchec != ressource) EcrireCause(numero, cause, ressource);
  XiAllerA(TableCours, numero);
  return !ressources.empty();
}

std::string TexteCauseEchec(uint8_t cause, int32_t genreRessource, const std::string& nomRessource) {
  static const char* const kGenres[] = {"Enseignant", "Groupement", "Diplome", "TD", "Option", "Salle"};
  // A genre outside 0 to 5 gives an empty string, which keeps the array index in range.
  const std::string genre = genreRessource >= 0 && genreRessource <= 5 ? kGenres[genreRessource] : "";
  // The subject keys hold accented letters (Windows-1252 bytes).
  const std::string matiere = "EcrCoursTropCoursM\xEAmeMati\xE8re/";
  // The literal is cut after \xE9 because the next letter, e, is also a hexadecimal digit and
  // would be read as part of the escape.
  const std::string autorisees = std::string("NombreHeuresAutoris\xE9") + "es";
  // Causes 3 to 5: a key per kind of resource, a format taking the resource's name.
  const auto formatRessource = [&](const std::string& debut) {
    // For a room and the weekly maximum, the key becomes EcrCoursDebordementMHHSalle_S.
    const std::string cle = debut + genre + "_S";
    return TraduireFormat(cle, {nomRessource.c_str()});
  };
  switch (cause) {
    case kCauseEchecAucuneSolution:
      return Traduire("EcrCoursAucuneSolutionRaison1") + " " + Traduire("EcrCoursAucuneSolutionRaison2");
    case kCauseEchecAucunePlage:
      return Traduire("EcrCoursAucunePlageLibrePeutContenirCours");
    case kCauseEchecPlaces:
      return formatRessource("EcrCoursPasAssezPlacesDisponibles");
    case kCauseEchecMaxHebdo:
      return formatRessource("EcrCoursDebordementMHH");
    case kCauseEchecMaxJour:
      return formatRessource("EcrCoursDebordementMHJ");
    case kCauseEchecMatiereSemaine:
      return Traduire(matiere + autorisees + "Semaine");
    case kCauseEchecMatiereJour:
      return Traduire(matiere + autorisees + "Jour");
    case kCauseEchecJoursIncompatibles:
      return Traduire(matiere + "NombreJours");
    case kCauseEchecPlacesOccupees:
      return TraduireFormat("EcrCoursPlacesOccupeesPar_S", {nomRessource.c_str()});
    default:
      return std::string();
  }
}
