/*
 * Manages which rooms belong to a room group, which courses ask for a group, and the replacement
 * of a course's group link by links to real rooms. A command checks the group and the record it
 * works on, then either encodes a request for the server, when EstHorsModeExclusif() answers 1, or
 * edits the tables in place. The work goes through the shared cursors of the resource, course and
 * relation tables, so walks are bracketed by saves and restores, and callers must make the right
 * record current first. The distribution walks the placed courses again while one of them has lost
 * a room to another.
 */
#include "placement/GroupesSalles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TableauCardinaux.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/CoursARecalculer.h"
#include "placement/ScoreCours.h"

// Reset by GenererSallesDuGroupe just before a local distribution; a request sent to the server
// leaves the former figures. Parcours also bounds the loop of Executer, so it must start from 0.
BilanDistribution BilanDerniereDistribution;

namespace {

using DP = TypeDomaineHebdomadaire;

// Copying bytes allows any offset in the payload, whatever its alignment; the value keeps the
// machine's byte order.
void Ecrire32Groupe(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }

// A room that is itself a group is refused, which keeps the group commands from putting one group
// inside another.
bool SalleSimpleCourante() {
  return (TableRessources != nullptr) && XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == kGenreSalle &&
         !EstGroupeDeSalles();
}

// The room (current resource) leaves its group, then joins `groupe` when one is given.
void ChangerGroupeSalleCourante(uint32_t groupe) {
  // The record number is kept because the calls below may move the cursor; the last XiAllerA makes
  // the room current again.
  const uint32_t salle = XiNumeroCourant(TableRessources);
  const uint32_t ancien = GroupeDeSallesDe(salle);
  SauverPositionRelationsRessources();
  // The removal acts on the relation the search has just made current, so nothing may come between
  // the two. With `groupe` 0 the room is only detached.
  if (ancien != 0 && ancien != salle && ChercherRelationRessources(ancien, salle)) SupprimerRelationRessources();
  RestaurerPositionRelationsRessources();
  if (groupe != 0) CreerRelationRessources(groupe, salle);
  XiAllerA(TableRessources, salle);
  MarquerBaseModifiee();
}

// Replaces the weeks of a link. An empty domain deletes the link only when `supprimerSiVide` is
// set; otherwise the link stays with no week, as fractions need. A link that cannot be found is
// left alone. The relation cursor moves, so callers that depend on it must save it.
void EcrireLienGroupe(uint32_t lien, const DP& semaines, bool supprimerSiVide) {
  if (!XiAllerA(TableRelationsCours, lien)) return;
  if (semaines.EstVide() && supprimerSiVide) {
    SupprimerRelationCoursCourante();
    return;
  }
  TableRelationsCours->Semaines = semaines;
  XiModifier(TableRelationsCours);
  NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(), TableRelationsCours->Identifiant);
}

// A link that cannot be found counts as holding no week, which leaves the callers' unions and
// differences unchanged. The relation cursor moves here too.
DP SemainesLienGroupe(uint32_t lien) { return XiAllerA(TableRelationsCours, lien) ? TableRelationsCours->Semaines : DP{}; }

}  // namespace

// Layout: the group at byte 0, the number of rooms at 4, their ids from 8 in steps of 4, and the
// weeks at 408, which leaves space for 100 ids. With three rooms the ids stand at 8, 12 and 16,
// and the space up to 408 stays zero.
PayloadGenererSalles EcrirePayloadGenererSalles(int32_t groupe, const int32_t* salles, int32_t nombre,
                                                const DP& semaines) {
  PayloadGenererSalles p{};
  // A negative count becomes 0 and a larger one is cut to the maximum, so the ids cannot run into
  // the weeks.
  const int32_t n = std::min(std::max(nombre, 0), kMaximumSallesDistribuees);
  Ecrire32Groupe(p.data(), groupe);
  Ecrire32Groupe(p.data() + 4, n);
  for (int32_t i = 0; i < n; ++i) Ecrire32Groupe(p.data() + 8 + 4 * i, salles[i]);
  std::memcpy(p.data() + 408, semaines.Octets, kTailleDomaine);
  p[415] = 0;
  return p;
}

// Works on the current resource, which must be a simple room; `groupe` 0 takes it out of its
// group. The server is given resource numbers, not the local record numbers used for the direct
// edit.
bool AffecterGroupeDeSallesASalle(uint32_t groupe) {
  if (!(TableRessources != nullptr) || XiNumeroCourant(TableRessources) == 0) return false;
  CommandeEnCours c(CM_AFFECTER_GROUPE_DE_SALLES_A_SALLE);
  if (groupe != 0 && !EstGroupeDeSallesDe(groupe)) return false;
  if (!SalleSimpleCourante()) return false;
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    Ecrire32Groupe(payload, groupe != 0 ? NumeroRessource(groupe) : 0);
    return EnvoyerCommandeServeur(CM_AFFECTER_GROUPE_DE_SALLES_A_SALLE, TableRessources->Numero, 4, payload, false,
                                  nullptr, 0) != 0;
  }
  ChangerGroupeSalleCourante(groupe);
  return true;
}

// In the local case a record that is missing or is not a simple room is passed over without
// failing the command, and `salles` is left as given.
bool ModifierGroupeDeSallesDesSalles(EnsembleCardinaux& salles, uint32_t groupe) {
  if (!(TableRessources != nullptr)) return false;
  CommandeEnCours c(CM_MODIFIER_GROUPE_DE_SALLE_DU_TABLEAU_SALLE);
  if (groupe != 0 && !EstGroupeDeSallesDe(groupe)) return false;
  if (EstHorsModeExclusif() == 1) {
    // The group, then the rooms' ids; the rooms the server answers become the selection.
    std::vector<uint8_t> argument(4);
    Ecrire32Groupe(argument.data(), groupe != 0 ? NumeroRessource(groupe) : 0);
    return EnvoyerCommandeSelection(CM_MODIFIER_GROUPE_DE_SALLE_DU_TABLEAU_SALLE, argument, kEmplacementRessources, salles);
  }
  SauverPositionRessources();
  // The order of the tests matters: XiAllerA makes the room current, and both SalleSimpleCourante
  // and ChangerGroupeSalleCourante work on the current record.
  for (int32_t i = 0; i < salles.Nombre; ++i)
    if (XiAllerA(TableRessources, salles.Valeurs[i]) && SalleSimpleCourante()) ChangerGroupeSalleCourante(groupe);
  RestaurerPositionRessources();
  return true;
}

// Works on a copy because the command may rewrite the set it receives. An empty list answers false
// without starting the command.
bool ModifierGroupeDeSallesListe(const EnsembleCardinaux& salles, uint32_t groupe) {
  // The copy allocates its own storage: the destination is not initialised first.
  EnsembleCardinaux copie{};
  EnsembleCopier(salles, copie);
  const bool r = copie.Nombre != 0 && ModifierGroupeDeSallesDesSalles(copie, groupe);
  EnsembleLiberer(copie);
  return r;
}

// Adds one more room of the group to the current course on each of the weeks given, so calling it
// twice for the same weeks asks for two rooms.
bool AjouterGroupeDeSallesACours(uint32_t groupe, const DP& semaines) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  CommandeEnCours c(CM_AJOUTER_GROUPE_DE_SALLES_A_COURS);
  if (!EstGroupeDeSallesDe(groupe)) return false;
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[12] = {};
    Ecrire32Groupe(payload, NumeroRessource(groupe));
    std::memcpy(payload + 4, semaines.Octets, kTailleDomaine);
    return EnvoyerCommandeServeur(CM_AJOUTER_GROUPE_DE_SALLES_A_COURS, TableCours->Identifiant, 12, payload, false,
                                  nullptr, 0) != 0;
  }
  const std::vector<uint32_t> liens = ListerRelationsRessourceCours(cours, groupe);
  SauverPointeurRelations();
  bool r = true;
  if (liens.empty()) {
    r = AjouterRessourceAuCours(cours, groupe, semaines);
  } else {
    // One link per room of the group the course takes: weeks a link already holds move on to the next.
    DP reste = semaines;
    // Example: links on weeks {1,2} and {1}, adding {1,3}. The first link becomes {1,2,3} and week
    // 1 moves on; the second already holds week 1, so a new link on {1} is created below. Week 1
    // then has three links. `avant` must be read before the write, since it decides what moves on.
    for (uint32_t l : liens) {
      if (reste.EstVide()) break;
      const DP avant = SemainesLienGroupe(l);
      EcrireLienGroupe(l, avant | reste, false);
      reste = avant & reste;
    }
    if (!reste.EstVide()) r = AjouterRessourceAuCours(cours, groupe, reste);
  }
  RestaurerPointeurRelations();
  XiAllerA(TableCours, cours);
  MarquerBaseModifiee();
  return r;
}

bool DissocierSallesDuGroupe() {
  if (!(TableRessources != nullptr) || !EstGroupeDeSalles()) return false;
  CommandeEnCours c(CM_DISSOCIER_SALLES_DU_GROUPE_DE_SALLES);
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_DISSOCIER_SALLES_DU_GROUPE_DE_SALLES, TableRessources->Numero, 0, nullptr, false,
                                  nullptr, 0) != 0;
  // The rooms are gathered first and detached afterwards, so that the walk does not run over
  // relations being deleted.
  std::vector<uint32_t> salles;
  ParcourirSallesDuGroupe(
      [](void* p) {
        static_cast<std::vector<uint32_t>*>(p)->push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &salles);
  for (uint32_t s : salles)
    if (s != groupe && ChercherRelationRessources(groupe, s)) SupprimerRelationRessources();
  XiAllerA(TableRessources, groupe);
  MarquerBaseModifiee();
  return true;
}

// ---- What a room group's courses ask of it ------------------------------------------------------

namespace {

// One link of a course to the current room group (a course holds one per room of the group it takes).
struct LienAuGroupe {
  uint32_t Cours;
  DP Semaines;
  bool Place;
  int32_t Debut;
  // Exclusive end: a course at place 10 lasting 3 slots has Debut 10 and Fin 13.
  int32_t Fin;
  DP SemainesPlacees;
};

// The current resource must be the group. During the walk the course and its link are current
// together, so each entry joins fields of both tables; values are copied because the next step
// moves the cursors.
std::vector<LienAuGroupe> LiensAuGroupeCourant() {
  std::vector<LienAuGroupe> liens;
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0 || TableCours == nullptr) return liens;
  SauverPointeurCours();
  SauverPointeurRelations();
  SauverPositionRessources();
  ParcourirCoursRessourceCourante(
      [](void* p) {
        const TypeCours& c = *TableCours;
        // A split course's whole stands for its fractions, which carry the links that count.
        if (c.Genre == kGenreCoursEntier) return false;
        static_cast<std::vector<LienAuGroupe>*>(p)->push_back(
            {XiNumeroCourant(TableCours), TableRelationsCours->Semaines, EtatPlace(c.Etat), static_cast<int32_t>(c.Place),
             static_cast<int32_t>(c.Place + c.Duree), c.SemainesPlacees});
        return false;
      },
      &liens, true, kDomaineComplet, true);
  RestaurerPositionRessources();
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  return liens;
}

// The most links one course has to the group in one week.
int32_t PlusDeLiensEnUneSemaine(const std::vector<LienAuGroupe>& liens) {
  // Counters start at zero and are indexed directly by week number, hence the extra element. A
  // course with links on {1,2} and {2,3} counts 1, 2 and 1 for weeks 1 to 3, which gives 2.
  std::map<uint32_t, std::array<int32_t, kDerniereSemaineDomaine + 1>> parCours;
  int32_t plus = 0;
  for (const LienAuGroupe& l : liens) {
    auto& semaines = parCours.try_emplace(l.Cours).first->second;
    for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
      if (l.Semaines.Contient(s)) plus = std::max(plus, ++semaines[s]);
  }
  return plus;
}

}  // namespace

// The larger of two needs: the rooms now attached, and the most rooms one course asks for in a
// week. With 3 rooms attached and a course holding 4 links in week 5, the answer is 4.
int32_t NombreSallesNecessairesGroupe() {
  int32_t attachees = 0;
  SauverPositionRessources();
  ParcourirSallesDuGroupe(
      [](void* p) {
        ++*static_cast<int32_t*>(p);
        return false;
      },
      &attachees);
  RestaurerPositionRessources();
  return std::max(PlusDeLiensEnUneSemaine(LiensAuGroupeCourant()), attachees);
}

// Answers 8 when one course takes several rooms in the same week, 9 when two placed courses meet,
// and 4 otherwise. The test for 8 comes first and so wins when both hold.
int32_t AnalyseCoursGroupeDeSalles() {
  const std::vector<LienAuGroupe> liens = LiensAuGroupeCourant();
  if (liens.empty()) return 4;
  if (PlusDeLiensEnUneSemaine(liens) >= 2) return 8;
  // One room can hold one course at a time: two placed courses of the group meeting on a week.
  for (size_t i = 0; i < liens.size(); ++i) {
    const LienAuGroupe& a = liens[i];
    if (!a.Place) continue;
    for (size_t j = i + 1; j < liens.size(); ++j) {
      const LienAuGroupe& b = liens[j];
      // Ends are exclusive, so courses on [4,6) and [6,8) do not meet. Two links of the same
      // course are not a clash between courses.
      if (!b.Place || b.Cours == a.Cours || a.Debut >= b.Fin || b.Debut >= a.Fin) continue;
      // Only weeks in which the course is placed and its link is active count, so sharing slots is
      // not enough.
      if (!((a.Semaines & a.SemainesPlacees) & (b.Semaines & b.SemainesPlacees)).EstVide()) return 9;
    }
  }
  return 4;
}

namespace {

// The rooms below the current room, detached here. Brought back to one room, the former group no
// longer counts as a group, so its rooms are found by its relations rather than by its count.
void LibererSallesDuGroupeCourant() {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0 || TableRessources->Genre != kGenreSalle)
    return;
  struct Salles {
    uint32_t Groupe;
    std::vector<uint32_t> Liste;
  } salles{XiNumeroCourant(TableRessources), {}};
  ParcourirRelationsDuGenre(kGenreSalle, 0, [](void* p) {
    auto& s = *static_cast<Salles*>(p);
    if (XiNumeroCourant(TableRessources) != s.Groupe) s.Liste.push_back(XiNumeroCourant(TableRessources));
    return false;
  }, &salles);
  // The walk moved the resource cursor; it goes back to the group even when there is no room to
  // detach.
  XiAllerA(TableRessources, salles.Groupe);
  if (salles.Liste.empty()) return;
  for (uint32_t salle : salles.Liste)
    if (ChercherRelationRessources(salles.Groupe, salle)) SupprimerRelationRessources();
  XiAllerA(TableRessources, salles.Groupe);
  MarquerBaseModifiee();
}

}  // namespace

void InstallerCascadesGroupesSalles() {
  // A room group deleted, or brought back to one room, lets its rooms go (the resource commands
  // call it where the change is applied, never towards the server); a room made a group leaves
  // the group it was in.
  CascadesRessources.DissocierSallesDuGroupeDeSalles = &LibererSallesDuGroupeCourant;
  // Must be called while the room is still a simple one: SalleSimpleCourante refuses it once it
  // counts as a group. The boolean result is dropped.
  CascadesRessources.DetacherSalleDeSonGroupe = [] { AffecterGroupeDeSallesASalle(0); };
  CascadesRessources.AnalyseCoursGroupeDeSalles = &AnalyseCoursGroupeDeSalles;
  CascadesRessources.NombreSallesNecessairesGroupe = &NombreSallesNecessairesGroupe;
}

void RetirerCascadesGroupesSalles() {
  CascadesRessources.DissocierSallesDuGroupeDeSalles = nullptr;
  CascadesRessources.DetacherSalleDeSonGroupe = nullptr;
  CascadesRessources.AnalyseCoursGroupeDeSalles = nullptr;
  CascadesRessources.NombreSallesNecessairesGroupe = nullptr;
}

// ---- Distribution ------------------------------------------------------------------------------

namespace {

// A course seen in a room: its slots and the weeks it holds the room.
struct OccupantSalle {
  uint32_t Cours;
  int32_t Debut;
  int32_t Fin;
  DP Semaines;
};

// For each course, ChoisirSalleDuGroupe picks a room and weeks, LibererSalle removes the courses
// in the way, and the link is then written. A course removed this way gets its group back and sets
// repeter_, which brings another walk.
class DistributionSalles {
 public:
  DistributionSalles(uint32_t groupe, const TTableauCardinaux& salles) : groupe_(groupe) {
    for (int32_t i = 1; i <= salles.Nombre() && i <= kMaximumSallesDistribuees; ++i)
      salles_.push_back(salles.Element(i));
    calcul_ = SemainesDeCalcul();
  }

  void Executer() {
    SuspendreCompactage();
    std::vector<uint32_t> ordre;
    // The walk stops at the first course that is hidden or outside the extraction, so it relies on
    // the index placing the others before it. Numbers are listed beforehand because the
    // distribution modifies course records while it runs.
    for (bool b = XiPremier(TableCours, kIndexCoursPlace); b; b = XiSuivant(TableCours, kIndexCoursPlace)) {
      if (TableCours->Visible == 0 || TableCours->DansExtraction == 0) break;
      ordre.push_back(XiNumeroCourant(TableCours));
    }
    // A walk repeats while a course lost a room; a course regains its group for what it lost, so
    // the walks are bounded by the courses that can lose rooms to one another.
    const size_t limite = ordre.size() + 2;
    // At least one walk takes place. With 3 courses the limit is 5, so the fifth walk is the last
    // even if a course has just lost a room.
    do {
      repeter_ = false;
      ++BilanDerniereDistribution.Parcours;
      for (uint32_t cours : ordre)
        if (XiAllerA(TableCours, cours)) DistribuerSallesCours(cours);
    } while (repeter_ && static_cast<size_t>(BilanDerniereDistribution.Parcours) < limite);
    ReprendreCompactage();
    // Whole courses are compacted only now, once the walks no longer use the links of their
    // fractions. The std::set keeps a whole course from being listed twice when several of its
    // fractions lost their group.
    EnsembleCardinaux aCompacter{};
    EnsembleInitialiser(aCompacter);
    for (uint32_t e : aCompacter_) EnsembleAjouter(e, aCompacter);
    CompacterCours(aCompacter);
    EnsembleLiberer(aCompacter);
    RecalculerCoursMarques(CoursARecalculer, false);
    MarquerBaseModifiee();
  }

 private:
  uint32_t groupe_;
  // The order counts: between rooms offering the same weeks with the same score, the earlier one
  // is kept.
  std::vector<uint32_t> salles_;
  DP calcul_;
  bool repeter_ = false;
  // Set by the latest ChoisirSalleDuGroupe and read by LibererSalle, which must therefore follow
  // it directly. False as soon as one examined room, chosen or not, had a course in the slots.
  bool toutesLibres_ = true;
  std::set<uint32_t> aCompacter_;

  int32_t Creneaux() const { return Geometrie.CreneauxParJour; }

  // The courses holding the room, with their link's weeks ∩ placed weeks.
  std::vector<OccupantSalle> Occupation(uint32_t salle, uint32_t sauf) const {
    // `sauf` leaves out the course being distributed, so it never blocks itself. The result is a
    // snapshot and must be taken again after links change.
    std::vector<OccupantSalle> v;
    SauverPointeurCours();
    SauverPointeurRelations();
    SauverPositionRessources();
    struct D {
      std::vector<OccupantSalle>* V;
      uint32_t Sauf;
    } d{&v, sauf};
    if (XiAllerA(TableRessources, salle))
      ParcourirCoursRessourceCourante(
          [](void* p) {
            auto& x = *static_cast<D*>(p);
            const TypeCours& o = *TableCours;
            const uint32_t n = XiNumeroCourant(TableCours);
            if (n == x.Sauf || !EtatPlace(o.Etat) || o.Genre == kGenreCoursEntier) return false;
            const DP s = o.SemainesPlacees & TableRelationsCours->Semaines;
            if (!s.EstVide())
              x.V->push_back({n, static_cast<int32_t>(o.Place), static_cast<int32_t>(o.Place + o.Duree), s});
            return false;
          },
          &d, true, kDomaineComplet, false);
    RestaurerPositionRessources();
    RestaurerPointeurRelations();
    RestaurerPointeurCours();
    return v;
  }

  // Answers 0 when the slot is free in that week.
  static uint32_t CoursA(const std::vector<OccupantSalle>& occ, int32_t creneau, int32_t semaine) {
    for (const OccupantSalle& o : occ)
      if (creneau >= o.Debut && creneau < o.Fin && o.Semaines.Contient(semaine)) return o.Cours;
    return 0;
  }

  // The unavailable slots of the room by week.
  std::map<int32_t, DP> Indisponibilites(uint32_t salle) const {
    std::map<int32_t, DP> m;
    ParcourirIndisponibilitesDeLaRessource(salle, [&](const Indisponibilite& i) {
      if (i.Genre != 1) return;
      // Derniere is included, unlike the exclusive Fin of a course: 10 to 12 fills slots 10, 11
      // and 12.
      for (int32_t p = i.Premiere; p <= i.Derniere; ++p) m[p] |= i.Semaines;
    });
    return m;
  }

  // The resources (other than rooms) of a course's links present in the week.
  static std::vector<std::pair<uint32_t, uint8_t>> Ressources(uint32_t cours, int32_t semaine) {
    std::vector<std::pair<uint32_t, uint8_t>> v;
    SauverPointeurRelations();
    struct D {
      std::vector<std::pair<uint32_t, uint8_t>>* V;
      int32_t S;
    } d{&v, semaine};
    ParcourirRelationsCours(
        cours,
        [](void* p) -> uint8_t {
          auto& x = *static_cast<D*>(p);
          const TypeRelationCours& l = *TableRelationsCours;
          if (l.Genre != kGenreSalle && l.Semaines.Contient(x.S)) x.V->emplace_back(l.Ressource, l.Genre);
          return 0;
        },
        &d);
    RestaurerPointeurRelations();
    return v;
  }

  DP SemainesCoursDansSalle(uint32_t cours, uint32_t salle) const {
    DP s{};
    SauverPointeurRelations();
    for (uint32_t l : ListerRelationsRessourceCours(cours, salle)) s |= SemainesLienGroupe(l);
    RestaurerPointeurRelations();
    return s;
  }

  // The best room for [b, e) on weeks k: its position in the rooms and the weeks it takes.
  std::pair<uint32_t, DP> ChoisirSalleDuGroupe(const TypeCours& c, uint32_t cours, int32_t b, int32_t e, const DP& k) {
    uint32_t meilleure = 0;
    DP meilleures{};
    int32_t meilleurTotal = 0;
    const int32_t w = Creneaux();
    toutesLibres_ = true;
    // Each room collects the weeks of `k` in ascending order and stops at the first week it cannot
    // take, so the candidates are leading parts of the same list. For `k` {3,4,5}, a room blocked
    // in week 5 offers {3,4} and loses to one offering {3,4,5}, whatever the scores; the score
    // only decides between equal weeks.
    for (uint32_t salle : salles_) {
      const std::vector<OccupantSalle> occ = Occupation(salle, cours);
      const std::map<int32_t, DP> indispo = Indisponibilites(salle);
      const DP l = SemainesCoursDansSalle(cours, salle) & c.SemainesPlacees;
      DP semaines{};
      int32_t total = 0;
      for (int32_t s = 1; s <= 52; ++s) {
        if (!k.Contient(s)) continue;
        int32_t score = 0;
        // Favours staying in one room: a course already there in week 4 earns this for weeks 3 and
        // 5. Weeks given on an earlier turn count, since their links are already written.
        if (l.Contient(s - 1) || l.Contient(s + 1)) score += 1000;
        // Rewards a start that leaves no gap, either at the beginning of the day or right after
        // another course. The test on `e` does the same for the end.
        if (w > 0 && (b % w == 0 || CoursA(occ, b - 1, s) != 0)) score += 400;
        bool cours_trouve = false;
        for (int32_t q = b; q < e; ++q) {
          if (CoursA(occ, q, s) != 0) {
            cours_trouve = true;
            break;
          }
          auto it = indispo.find(q);
          // An unavailable slot lowers the score but does not rule the room out: four slots with
          // one unavailable give 3 - 10 = -7.
          score += (it != indispo.end() && it->second.Contient(s)) ? -10 : 1;
        }
        if (!cours_trouve && w > 0 && (e % w == 0 || CoursA(occ, e, s) != 0)) score += 400;
        // The nearest course before b on the same day: resources it shares with this course.
        if (w > 0)
          for (int32_t q = b - 1; q >= b - b % w; --q) {
            // Goes back no further than the first slot of the day: with 10 slots a day and `b` 23,
            // slots 22, 21 and 20 are looked at. The first course found ends the search, even when
            // it shares nothing.
            const uint32_t avant = CoursA(occ, q, s);
            if (avant == 0) continue;
            const auto siens = Ressources(cours, s);
            for (const auto& [r, genre] : Ressources(avant, s))
              for (const auto& [r2, genre2] : siens)
                if (r == r2) score += genre == kGenreEnseignant ? 100 : 200;
            break;
          }
        // Only the first slot decides whether the room can be taken. A course starting later in
        // [b, e) does not bar it, but clears toutesLibres_ so that LibererSalle can take the room
        // from that course.
        const bool libre = CoursA(occ, b, s) == 0;
        if (cours_trouve) toutesLibres_ = false;
        if (!libre) break;
        semaines.Inclure(s);
        total += score;
        if (!(semaines - meilleures).EstVide() || (semaines == meilleures && total > meilleurTotal)) {
          meilleure = salle;
          meilleures = semaines;
          meilleurTotal = total;
        }
      }
    }
    return {meilleure, meilleures};
  }

  // The courses standing in the room on [b, e) on the weeks t lose it.
  void LibererSalle(uint32_t salle, int32_t b, int32_t e, const DP& t, uint32_t cours) {
    if (toutesLibres_ || t.EstVide()) return;
    const std::vector<OccupantSalle> occ = Occupation(salle, cours);
    std::set<uint32_t> retires;
    for (int32_t s = 1; s <= 52; ++s) {
      if (!t.Contient(s)) continue;
      for (int32_t q = b; q < e; ++q) {
        const uint32_t o = CoursA(occ, q, s);
        if (o == 0) continue;
        // A course loses the room for all of `t` at once. The snapshot still shows it in later
        // weeks, so the set prevents a second removal.
        if (retires.insert(o).second) RetirerSalleDuCours(o, salle, t);
        // Jumps to the last slot of that course; the loop's increment then reaches its exclusive
        // end.
        for (const OccupantSalle& x : occ)
          if (x.Cours == o) q = x.Fin - 1;
      }
    }
  }

  void RetirerSalleDuCours(uint32_t o, uint32_t salle, const DP& t) {
    SauverPointeurCours();
    if (!XiAllerA(TableCours, o)) {
      RestaurerPointeurCours();
      return;
    }
    // A copy, because the calls below move the course cursor and modify records.
    const TypeCours c = *TableCours;
    const bool fraction = c.Genre == kGenreFraction;
    // A fraction keeps its emptied link, while another course has it deleted.
    for (uint32_t l : ListerRelationsRessourceCours(o, salle)) EcrireLienGroupe(l, SemainesLienGroupe(l) - t, !fraction);
    DP couvertes{};
    for (uint32_t s : salles_)
      for (uint32_t l : ListerRelationsRessourceCours(o, s)) couvertes |= SemainesLienGroupe(l);
    // The group is given back only for weeks no listed room covers any more. With placed weeks
    // {1,2,3} and rooms still held on {1,3}, week 2 returns to the group.
    const DP rendues = (c.SemainesPlacees & calcul_) - couvertes;
    if (XiAllerA(TableCours, o)) {
      // AjouterGroupeDeSallesACours works on the current course, hence the repositioning before it
      // and again before the record is modified.
      if (!rendues.EstVide()) AjouterGroupeDeSallesACours(groupe_, rendues);
      if (XiAllerA(TableCours, o)) {
        TableCours->DansExtraction = 1;
        XiModifier(TableCours);
      }
    }
    MarquerCoursARecalculer(CoursARecalculer);
    repeter_ = true;
    RestaurerPointeurCours();
  }

  // The course must already be current, as Executer makes it; it is current again at the end.
  void DistribuerSallesCours(uint32_t cours) {
    const TypeCours c = *TableCours;
    if (!EtatPlace(c.Etat) || c.Genre == kGenreCoursEntier) return;
    const auto b = static_cast<int32_t>(c.Place), e = b + static_cast<int32_t>(c.Duree);
    bool encore = true;
    while (encore) {
      encore = false;
      for (uint32_t lien : ListerRelationsRessourceCours(cours, groupe_)) {
        // Weeks to fill: those being computed, held by this link and in which the course is
        // placed. Each turn removes a non-empty `t` from them, so the loop ends.
        DP k = calcul_ & SemainesLienGroupe(lien) & c.SemainesPlacees;
        DP sansSalle{};
        while (!k.EstVide()) {
          const auto [salle, t] = ChoisirSalleDuGroupe(c, cours, b, e, k);
          if (salle == 0 || t.EstVide()) {
            // No room offers these weeks: they keep the group.
            sansSalle = k;
            BilanDerniereDistribution.SemainesSansSalle += TMethodesDomaine::NombreSemaines(k);
            break;
          }
          k -= t;
          LibererSalle(salle, b, e, t, cours);
          // A room the course already has gains the weeks on its existing link, so no second link
          // to that room is created.
          const std::vector<uint32_t> dejaLa = ListerRelationsRessourceCours(cours, salle);
          if (!dejaLa.empty()) {
            EcrireLienGroupe(dejaLa.front(), SemainesLienGroupe(dejaLa.front()) | t, false);
          } else if (XiAllerA(TableCours, cours)) {
            SauverPointeurRelations();
            AjouterRessourceAuCours(cours, salle, t);
            RestaurerPointeurRelations();
          }
        }
        // The link keeps the weeks outside this computation and those without a room. For a link
        // on {1,2,3,4,5}, placed and computed weeks {1,2,3,4} and no room in week 4, weeks {1,2,3}
        // go and {4,5} remain.
        const DP restantes = SemainesLienGroupe(lien) - ((c.SemainesPlacees & calcul_) - sansSalle);
        if (restantes.EstVide() && c.Genre != kGenreFraction) {
          EcrireLienGroupe(lien, restantes, true);
          // The link has just been deleted, so the list being walked is out of date; the outer
          // loop reads it again.
          encore = true;
          break;
        }
        EcrireLienGroupe(lien, restantes, false);
        if (restantes.EstVide() && c.Genre == kGenreFraction) aCompacter_.insert(CoursEntierDe(cours));
      }
    }
    XiAllerA(TableCours, cours);
  }
};

}  // namespace

// The server receives the same rooms, cut at the same maximum, as a local run would use. Locally,
// the report and the set of courses to recompute are reset before Executer, which adds to both,
// and the caller's course is current again afterwards.
bool GenererSallesDuGroupe(uint32_t groupe, const TTableauCardinaux& salles) {
  if (TableCours == nullptr || !EstGroupeDeSallesDe(groupe)) return false;
  CommandeEnCours c(CM_GENERER_SALLES_DU_GROUPE_DE_SALLES);
  if (EstHorsModeExclusif() == 1) {
    std::vector<int32_t> ids;
    for (int32_t i = 1; i <= salles.Nombre() && i <= kMaximumSallesDistribuees; ++i)
      ids.push_back(NumeroRessource(salles.Element(i)));
    const PayloadGenererSalles p =
        EcrirePayloadGenererSalles(NumeroRessource(groupe), ids.data(), static_cast<int32_t>(ids.size()),
                                   SemainesDeCalcul());
    return EnvoyerCommandeServeur(CM_GENERER_SALLES_DU_GROUPE_DE_SALLES, 0, kTaillePayloadGenererSalles, p.data(),
                                  false, nullptr, 0) != 0;
  }
  BilanDerniereDistribution = {};
  SauverPointeurCours();
  InitialiserCoursARecalculer();
  DistributionSalles d(groupe, salles);
  d.Executer();
  RestaurerPointeurCours();
  return true;
}
