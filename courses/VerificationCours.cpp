/*
 * Checks the current course against the rules on fractions, duration, place, state, weeks and
 * links, and mends it on the way when V.Reparer is set. VerifierCoursCourantDansBase runs eight
 * steps whose order matters: parenthood is settled before weeks are shared among fractions, and
 * weeks before links are measured against them. Expected weeks are first worked out in a
 * SemainesAttendues, then applied by AppliquerSemainesVB. The current record of each table is
 * shared by all these functions, so the code goes back to its course with XiAllerA after calls
 * that may have moved it. A step ends the check when ArretVB says so or when the course no longer
 * exists.
 */
#include "courses/VerificationCours.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Journal.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/VerificateurNetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Chemins.h"

namespace verification_vb {

namespace {

// ---- Week rules ----

struct SemainesAttendues {
  // The week fields a course ought to hold, worked out in memory so that several fractions can be
  // weighed together before any is written. Place only says whether the state is a placed one; it
  // is not applied to the record.
  DomaineVB Placees;
  DomaineVB Domaine;
  uint32_t Nombre = 0;
  // The value 2 goes to a split course whose fractions share weeks or want more weeks than their
  // union offers. ReglesSimplesVB lets it stand only on a mobile course.
  uint8_t Statut = 0;
  uint8_t Mobile = 0;
  bool Place = false;
};

SemainesAttendues ReglesSimplesVB(const TypeCours& c) {
  // Works on the record it is given and writes nothing, so the whole course's rules can call it
  // for each fraction before deciding.
  SemainesAttendues e;
  e.Place = EtatPlace(c.Etat);
  e.Placees = c.SemainesPlacees & kDomaineComplet;
  // A placed week belongs to the domain even if the record left it out.
  e.Domaine = (c.DomaineSemaines & kDomaineComplet) | e.Placees;
  e.Nombre = c.NombreSemaines;
  e.Statut = c.StatutPlace;
  e.Mobile = c.Mobile ? 1 : 0;
  // A course cannot ask for more weeks than its domain has: 10 wanted in a domain of 6 becomes 6.
  // Status 2 is exempt, because there the count may exceed the distinct weeks.
  if (e.Statut != 2 && NbVB(e.Domaine) < static_cast<int>(e.Nombre)) e.Nombre = static_cast<uint32_t>(NbVB(e.Domaine));
  // Status 2 on a fixed course is a contradiction, settled by the count. If the placed weeks match
  // it, the course stays fixed with status 1; if not, it becomes mobile and keeps status 2.
  if (e.Statut == 2 && !e.Mobile) {
    if (NbVB(e.Placees) == static_cast<int>(e.Nombre))
      e.Statut = 1;
    else
      e.Mobile = 1;
  }
  // A mobile course that is placed counts its placed weeks. One that is not has no placed weeks
  // and keeps a count of at least 1, so a stored 0 becomes 1.
  if (e.Mobile) {
    if (e.Place) {
      e.Nombre = static_cast<uint32_t>(NbVB(e.Placees));
    } else {
      e.Placees = kDomaineVide;
      e.Nombre = std::clamp<uint32_t>(e.Nombre, 1, 999);
    }
  } else {
    // For a fixed course the domain and the placed weeks are the same set, and the placed weeks
    // win when there are some: placed {3,4} in a domain {3,4,5} gives {3,4} for both and a count
    // of 2. With none placed, the domain is taken instead.
    if (!e.Placees.EstVide() || e.Domaine.EstVide())
      e.Domaine = e.Placees;
    else
      e.Placees = e.Domaine;
    e.Nombre = static_cast<uint32_t>(NbVB(e.Placees));
  }
  return e;
}

void AppliquerSemainesVB(const SemainesAttendues& e) {
  // The course to correct must be the current record. Each field has its own anomaly number, so
  // one course can collect several here.
  CorrigerVB(kAnomalieFractionnement, &TypeCours::StatutPlace, e.Statut);
  CorrigerVB(kAnomalieMobilite, &TypeCours::Mobile, e.Mobile);
  CorrigerVB(kAnomalieSemainesPlacees, &TypeCours::SemainesPlacees, e.Placees);
  CorrigerVB(kAnomalieDomaine, &TypeCours::DomaineSemaines, e.Domaine);
  CorrigerVB(kAnomalieNombreSemaines, &TypeCours::NombreSemaines, e.Nombre);
}

void ReglesCoursEntierVB(uint32_t entier) {
  const std::vector<uint32_t> fractions = FractionsDuCours(entier);
  std::vector<SemainesAttendues> attendues;
  DomaineVB unionDomaines, unionPlacees, vues;
  bool chevauchement = false, uneMobile = false;
  // p adds up the weeks of the placed fractions and u those still to be placed; the rules below
  // depend on the two sums.
  uint32_t p = 0, u = 0;
  for (uint32_t f : fractions) {
    if (!XiAllerA(TableCours, f)) continue;
    const SemainesAttendues e = ReglesSimplesVB(*TableCours);
    attendues.push_back(e);
    unionDomaines |= e.Domaine;
    // Tested before the fraction's own weeks join the set, otherwise every placed fraction would
    // seem to overlap itself.
    if (!(vues & e.Placees).EstVide()) chevauchement = true;
    vues |= e.Placees;
    unionPlacees |= e.Placees;
    if (e.Place)
      p += e.Nombre;
    else
      u += e.Nombre;
    uneMobile = uneMobile || e.Mobile;
  }
  // The total is held at 999 at the expense of the unplaced part: 990 placed and 20 to place leave
  // 9 to place.
  if (p + u > 999) u = p > 999 ? 0 : 999 - p;
  if (!XiAllerA(TableCours, entier)) return;
  SemainesAttendues w;
  // True when the fractions cannot each have weeks of their own. Two unplaced fractions of 5 weeks
  // in a common domain of 8 weeks ask for 10, so they must share; two placed on {1,2} and {2,3}
  // overlap on week 2.
  const bool cumul = chevauchement || NbVB(unionPlacees) < static_cast<int>(p) ||
                     NbVB(unionDomaines) < static_cast<int>(p + u);
  w.Statut = cumul ? 2 : TableCours->StatutPlace;
  w.Mobile = (uneMobile || TableCours->Mobile || cumul) ? 1 : 0;
  if (w.Mobile) {
    w.Nombre = p + u;
    w.Domaine = unionDomaines;
  } else {
    w.Domaine = unionPlacees;
    w.Nombre = static_cast<uint32_t>(NbVB(w.Domaine));
  }
  w.Placees = w.Mobile ? unionPlacees : w.Domaine;
  uint32_t reste = u;
  std::vector<uint32_t> aSupprimer;
  size_t i = 0;
  for (uint32_t f : fractions) {
    if (!XiAllerA(TableCours, f)) continue;
    // This loop skips the same missing fractions as the first one, and nothing is deleted between
    // them, so the index keeps matching each fraction with its own result.
    SemainesAttendues e = attendues[i++];
    e.Statut = w.Statut;
    e.Mobile = w.Mobile;
    // A fixed fraction keeps its placed weeks as its domain, and fractions that share weeks all
    // get the whole domain. Otherwise the weeks taken by placed fractions are withheld from the
    // others: with a domain of 1 to 10 and one fraction on 1 to 3, an unplaced one gets 4 to 10.
    if (!w.Mobile)
      e.Domaine = e.Placees;
    else if (cumul)
      e.Domaine = w.Domaine;
    else
      e.Domaine = (w.Domaine - unionPlacees) | (e.Place ? e.Placees : kDomaineVide);
    if (!w.Mobile || e.Place) {
      e.Nombre = static_cast<uint32_t>(NbVB(e.Placees));
    } else {
      e.Placees = kDomaineVide;
      // The unplaced weeks are dealt out in fraction order until none is left. With 9 remaining, a
      // fraction asking for 12 gets 9 and the next one gets 0.
      if (e.Nombre > reste) e.Nombre = reste;
      reste -= e.Nombre;
    }
    AppliquerSemainesVB(e);
    // A fraction left without weeks is only noted here, because deleting it inside the loop would
    // disturb the walk and the figures already worked out.
    if (V.Reparer && w.Mobile && !e.Place && e.Nombre == 0) aSupprimer.push_back(f);
  }
  // The whole course's own rules follow; step 8 compacts it afterwards.
  for (uint32_t f : aSupprimer) SupprimerCoursVB(f, false);
  if (!XiAllerA(TableCours, entier)) return;
  AppliquerSemainesVB(w);
}

// ---- Links of a course ----

// The links of a course grouped by resource, each resource's links in index order (its ranks).
std::map<uint32_t, std::vector<uint32_t>> LiensParRessourceVB(uint32_t cours) {
  std::map<uint32_t, std::vector<uint32_t>> m;
  for (uint32_t l : LiensDuCoursVB(cours))
    if (XiAllerA(TableRelationsCours, l)) m[TableRelationsCours->Ressource].push_back(l);
  return m;
}

// Each link of a whole course against the union of its fractions' links of the same resource and
// rank: with `signaler` a difference is anomaly 28 (set in repair mode); without, the whole course's
// presences are brought to those unions, a resource that only fractions have getting its link.
void UnionsLiensFractionsVB(uint32_t entier, bool signaler) {
  std::map<uint32_t, std::vector<DomaineVB>> unions;
  for (uint32_t f : FractionsDuCours(entier))
    for (const auto& [ressource, liens] : LiensParRessourceVB(f)) {
      std::vector<DomaineVB>& u = unions[ressource];
      // Fractions may hold different numbers of links to one resource, so the list grows to the
      // longest. Rank 0 on {1,2} in one fraction and on {3} in another gives {1,2,3} for rank 0.
      if (u.size() < liens.size()) u.resize(liens.size());
      for (size_t k = 0; k < liens.size(); ++k)
        if (XiAllerA(TableRelationsCours, liens[k])) u[k] |= TableRelationsCours->Semaines;
    }
  std::map<uint32_t, std::vector<uint32_t>> propres = LiensParRessourceVB(entier);
  for (const auto& [ressource, u] : unions) {
    // The subscript creates an empty list for a resource the whole course lacks, which sends each
    // of its ranks to the branch that adds a link.
    const std::vector<uint32_t>& liens = propres[ressource];
    for (size_t k = 0; k < u.size(); ++k) {
      if (u[k].EstVide()) continue;
      if (k >= liens.size()) {
        // The reporting pass leaves a missing link alone; only the call with `signaler` false
        // creates it.
        if (!signaler) AjouterRessourceAuCours(entier, ressource, u[k]);
        continue;
      }
      if (!XiAllerA(TableRelationsCours, liens[k]) || TableRelationsCours->Semaines == u[k]) continue;
      if (signaler) {
        // The anomaly is marked on the current course, which must be the whole one and not the
        // last fraction visited.
        XiAllerA(TableCours, entier);
        SignalerAnomalie(kAnomalieRelationCours, kCibleCours, 1);
        if (!V.Reparer) {
          if (ArretVB()) return;
          continue;
        }
        // The link is made current again before the rewrite, since ReecrireLienVB is handed the
        // weeks but not the link.
        XiAllerA(TableRelationsCours, liens[k]);
      }
      ReecrireLienVB(u[k]);
      if (signaler && ArretVB()) return;
    }
  }
}

void VerifierLiensVB(uint32_t cours) {
  std::vector<uint32_t> liens = LiensDuCoursVB(cours);
  if (liens.empty()) return;
  // Duplicates: more links of one resource than it allows; the surplus goes into the next link.
  for (size_t i = 0; i < liens.size() && !ArretVB();) {
    if (!XiAllerA(TableRelationsCours, liens[i])) {
      ++i;
      continue;
    }
    const uint32_t ressource = TableRelationsCours->Ressource;
    // Links of one resource are taken as a run of neighbours: j ends just past the last link of
    // the run that starts at i.
    size_t j = i;
    while (j < liens.size() && XiAllerA(TableRelationsCours, liens[j]) && TableRelationsCours->Ressource == ressource) ++j;
    // One link per resource, except for a room record standing for several rooms, which allows as
    // many links as it has rooms.
    int32_t permis = 1;
    SauverPositionRessources();
    if (XiAllerA(TableRessources, ressource) && TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1)
      permis = TableRessources->Salle.NombreSalles;
    RestaurerPositionRessources();
    // Three links where one is allowed give a surplus of 2: the first is merged into the second
    // and the second into the third, which ends up with the weeks of all three.
    const int32_t surplus = static_cast<int32_t>(j - i) - permis;
    for (size_t k = i; static_cast<int32_t>(k - i) < surplus && k + 1 < j; ++k) {
      XiAllerA(TableCours, cours);
      SignalerAnomalie(kAnomalieDoublonRelation, kCibleCours, 1);
      if (ArretVB()) return;
      if (!V.Reparer) continue;
      // The surplus link's weeks go into the next link of the resource.
      XiAllerA(TableRelationsCours, liens[k]);
      const DomaineVB semaines = TableRelationsCours->Semaines;
      XiAllerA(TableRelationsCours, liens[k + 1]);
      TableRelationsCours->Semaines |= semaines;
      if (XiModifier(TableRelationsCours))
        NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(), TableRelationsCours->Identifiant);
      SupprimerRelationParNumero(liens[k], true);
    }
    i = j;
  }
  if (ArretVB() || !XiAllerA(TableCours, cours)) return;
  // The grouping of a course, or the links of a whole course against its fractions'.
  if (TableCours->Genre == kGenreCoursEntier) {
    UnionsLiensFractionsVB(cours, true);
    return;
  }
  // The first call, with false, only asks whether the grouping is wrong; the call with true
  // adjusts it. When the hook is unset this part is skipped.
  if (Verification.AjusterRegroupementDuCours && Verification.AjusterRegroupementDuCours(false)) {
    SignalerAnomalie(kAnomalieRelationCours, kCibleCours, 1);
    if (V.Reparer) {
      Verification.AjusterRegroupementDuCours(true);
      const uint32_t entier = TableCours->Genre == kGenreFraction ? CoursEntierDe(cours) : 0;
      if (entier != 0) UnionsLiensFractionsVB(entier, false);
    }
    if (ArretVB() || !XiAllerA(TableCours, cours)) return;
  }
  // Weeks of each link against the course's.
  const bool fraction = TableCours->Genre == kGenreFraction;
  const bool mobile = TableCours->Mobile != 0;
  // A mobile course may use its links anywhere in its domain, a fixed one only on its placed
  // weeks.
  DomaineVB semainesCours = mobile ? TableCours->DomaineSemaines : TableCours->SemainesPlacees;
  if (fraction && mobile) semainesCours = TableCours->DomaineSemaines;
  if (fraction && mobile) {
    // A mobile fraction is measured against the domain of its whole course, since its own domain
    // may leave out weeks held by its sisters. The course pointer is saved around the visit.
    const uint32_t entier = CoursEntierDe(cours);
    SauverPointeurCours();
    if (entier != 0 && XiAllerA(TableCours, entier)) semainesCours = TableCours->DomaineSemaines;
    RestaurerPointeurCours();
  }
  const DomaineVB placees = TableCours->SemainesPlacees;
  const uint8_t n = fraction ? kAnomalieDomaineRelationFils : kAnomalieDomaineRelation;
  bool change = false;
  // The destructor brings the whole course's links back to the union of its fractions' on
  // whichever path leaves the function. It holds `change` by reference, so it acts on the final
  // value: nothing happens unless a link was repaired.
  struct RecalculEntier {
    uint32_t Cours;
    const bool& Change;
    ~RecalculEntier() {
      if (!Change) return;
      const uint32_t entier = CoursEntierDe(Cours);
      if (entier != 0) UnionsLiensFractionsVB(entier, false);
    }
  } recalcul{fraction ? cours : 0, change};
  for (uint32_t l : LiensDuCoursVB(cours)) {
    if (!XiAllerA(TableRelationsCours, l)) continue;
    const DomaineVB s = TableRelationsCours->Semaines;
    // A link may not reach outside the course's weeks: {1,2,5} on a course of {1,2} is cut to
    // {1,2}. On a fixed course, a link that meets none of the placed weeks is removed altogether.
    const bool horsCours = !(s - semainesCours).EstVide();
    const bool manquePlacees = !mobile && (s & placees).EstVide();
    if (!horsCours && !manquePlacees) continue;
    XiAllerA(TableCours, cours);
    SignalerAnomalie(n, kCibleCours, 1);
    if (V.Reparer) {
      change = true;
      XiAllerA(TableRelationsCours, l);
      const DomaineVB reste = s & semainesCours;
      if (reste.EstVide() || manquePlacees) {
        SupprimerRelationParNumero(l, false);
      } else {
        TableRelationsCours->Semaines = reste;
        if (XiModifier(TableRelationsCours))
          NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(), TableRelationsCours->Identifiant);
      }
    }
    if (ArretVB()) break;
  }
}

// ---- One course ----

}  // namespace

void VerifierCoursCourantDansBase() {
  // The number is kept because almost every step moves the table, and it is the only way back to
  // this course.
  const uint32_t cours = XiNumeroCourant(TableCours);
  SuspendreEstampilleCours(false);
  // Suspended stamping must be resumed on every way out, and the function returns from many
  // places, so a destructor does it.
  struct Reprise {
    ~Reprise() { SuspendreEstampilleCours(true); }
  } reprise;
  const uint32_t aucune = AucunePlaceVB();

  // 1. A whole course of fewer than two fractions.
  if (TableCours->Genre == kGenreCoursEntier && FractionsDuCours(cours).size() < 2) {
    SignalerAnomalie(kAnomalieCompactage, kCibleCours, 1);
    // Only a course with exactly one fraction can be compacted into it. One with none is reported
    // here too, and the parenthood test below turns it into a simple course.
    if (V.Reparer && FractionsDuCours(cours).size() == 1) {
      CompacterCoursCourant(true, false);
      if (!XiAllerA(TableCours, cours)) return;
    }
  }
  if (ArretVB()) return;
  // 2. Fraction records and parenthood.
  for (uint32_t r : RecordsFractionsVB(cours)) {
    // The fraction table may be in use by a caller, so its position is restored as soon as the two
    // numbers have been copied.
    SauverPositionFractionsCours();
    const bool present = XiAllerA(TableFractionsCours, r);
    const uint32_t e = TableFractionsCours->CoursEntier, f = TableFractionsCours->Fraction;
    RestaurerPositionFractionsCours();
    if (!present) continue;
    // A sound record joins two different existing courses, a whole one and a fraction. Any other
    // record is removed before the parenthood test, which would otherwise count it.
    const bool invalide = e == f || !CoursExisteVB(e) || !CoursExisteVB(f) || GenreCoursVB(f) != kGenreFraction ||
                          GenreCoursVB(e) != kGenreCoursEntier;
    if (!invalide) continue;
    XiAllerA(TableCours, cours);
    SignalerAnomalie(kAnomalieRelationParente, kCibleCours, 1);
    if (V.Reparer) SupprimerRecordFractionVB(r);
    if (ArretVB()) return;
  }
  XiAllerA(TableCours, cours);
  {
    bool parenteInvalide = false;
    if (TableCours->Genre == kGenreCoursEntier) parenteInvalide = FractionsDuCours(cours).empty();
    if (TableCours->Genre == kGenreFraction) parenteInvalide = CoursEntierDe(cours) == 0;
    if (TableCours->Genre > kGenreCoursSimple) parenteInvalide = true;
    if (parenteInvalide) {
      SignalerAnomalie(kAnomalieParente, kCibleCours, 1);
      if (V.Reparer) {
        // A whole course carries no place of its own, so once it becomes a simple course it could
        // not keep a placed state.
        if (TableCours->Genre == kGenreCoursEntier && EtatPlace(TableCours->Etat)) TableCours->Etat = kEtatAPlacer;
        TableCours->Genre = kGenreCoursSimple;
        ReecrireCoursVB();
      }
      if (ArretVB()) return;
    }
  }
  // 3. Courses that nothing holds: no domain and no week on any link.
  std::vector<uint32_t> eux{cours};
  if (TableCours->Genre == kGenreCoursEntier)
    for (uint32_t f : FractionsDuCours(cours)) eux.push_back(f);
  for (uint32_t c : eux) {
    if (!XiAllerA(TableCours, c) || !TableCours->DomaineSemaines.EstVide()) continue;
    bool semaines = false;
    for (uint32_t l : LiensDuCoursVB(c))
      if (XiAllerA(TableRelationsCours, l) && !TableRelationsCours->Semaines.EstVide()) semaines = true;
    if (semaines) continue;
    SignalerAnomalie(kAnomalieSansRessource, kCibleCours, 1);
    if (V.Reparer) {
      // A locked course is first brought down to the plain placed state, so the deletion does not
      // meet a lock.
      if (TableCours->Etat == kEtatVerrouille || TableCours->Etat == kEtatVerrouilleSouple) {
        TableCours->Etat = kEtatPlace;
        ReecrireCoursVB();
      }
      SupprimerCoursVB(c, true);
    }
    if (ArretVB()) return;
  }
  if (!XiAllerA(TableCours, cours)) return;
  // 4. Duration and protection.
  const uint32_t parJour = static_cast<uint32_t>(Geometrie.CreneauxParJour);
  // A duration of 0 takes the default, held to one day; one longer than a day is cut to the day.
  // With 20 slots a day, 25 becomes 20.
  if (TableCours->Duree == 0 || TableCours->Duree > parJour) {
    const uint32_t defaut = Verification.DureeParDefaut();
    CorrigerVB(kAnomalieDuree, &TypeCours::Duree, TableCours->Duree == 0 ? std::min(defaut, parJour) : parJour);
  }
  if (ArretVB()) return;
  // A course without an owner has no protection level. Fractions are left out here because they
  // copy the level and the owner of their whole course just below.
  if (TableCours->Genre != kGenreFraction && LireTexteCourt(TableCours->Proprietaire, 3).empty())
    CorrigerVB(kAnomalieProtection, &TypeCours::NiveauProtection, uint8_t{0});
  if (TableCours->Genre == kGenreCoursEntier) {
    // A copy, because the loop moves the current record from fraction to fraction.
    const TypeCours w = *TableCours;
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      if (TableCours->Etat == kEtatNonPlacable && w.Etat != kEtatNonPlacable) {
        CorrigerVB(kAnomalieEtat, &TypeCours::Etat, kEtatAPlacer);
      }
      if (TableCours->NiveauProtection != w.NiveauProtection ||
          std::memcmp(TableCours->Proprietaire, w.Proprietaire, sizeof w.Proprietaire) != 0) {
        SignalerAnomalie(kAnomalieProtection, kCibleCours, 1);
        if (V.Reparer) {
          TableCours->NiveauProtection = w.NiveauProtection;
          std::memcpy(TableCours->Proprietaire, w.Proprietaire, sizeof w.Proprietaire);
          ReecrireCoursVB();
        }
      }
      if (ArretVB()) return;
    }
    XiAllerA(TableCours, cours);
  }
  if (ArretVB()) return;
  // 5. Places and states.
  if (TableCours->Genre != kGenreCoursEntier) {
    const bool place = EtatPlace(TableCours->Etat);
    // A place is required exactly when the state is a placed one, and the course must end within
    // its day. With 10 slots a day, place 18 and duration 3 give 8 + 3 = 11, past the end of the
    // day.
    const bool invalide = (place && TableCours->Place == aucune) || (!place && TableCours->Place != aucune) ||
                          (place && TableCours->Place % parJour + TableCours->Duree > parJour);
    if (invalide) {
      SignalerAnomalie(kAnomaliePlace, kCibleCours, 1);
      if (V.Reparer) {
        TableCours->Place = aucune;
        ReecrireCoursVB();
      }
      // A placed course that loses its place cannot stay placed, so its state turns to failure.
      // One that was not placed only has its stray place wiped.
      if (place) {
        SignalerAnomalie(kAnomalieEtat, kCibleCours, 1);
        if (V.Reparer) {
          TableCours->Etat = kEtatEchec;
          TableCours->CauseEchec = 0;
          ReecrireCoursVB();
        }
      }
    }
  } else {
    CorrigerVB(kAnomaliePlacePere, &TypeCours::Place, aucune);
    // The state of a whole course is derived from its fractions, folded in one by one from this
    // starting value. Without fractions the result would mean nothing, so it is not applied.
    uint8_t etat = kEtatNonPlacable;
    for (uint32_t f : FractionsDuCours(cours))
      if (XiAllerA(TableCours, f)) etat = CombinerEtats(etat, TableCours->Etat);
    XiAllerA(TableCours, cours);
    if (!FractionsDuCours(cours).empty()) CorrigerVB(kAnomalieEtatPere, &TypeCours::Etat, etat);
  }
  if (ArretVB()) return;
  // 6. Week rules.
  if (TableCours->Genre == kGenreCoursEntier)
    ReglesCoursEntierVB(cours);
  else if (TableCours->Genre == kGenreCoursSimple)
    AppliquerSemainesVB(ReglesSimplesVB(*TableCours));
  // A fraction goes through step 6 unchanged: its weeks depend on its sisters and are settled when
  // the whole course is checked. The week rules may also have deleted fractions, hence the new
  // look-up.
  if (ArretVB() || !XiAllerA(TableCours, cours)) return;
  // 7. Links.
  VerifierLiensVB(cours);
  if (ArretVB() || !XiAllerA(TableCours, cours)) return;
  // 8. The differences of a split course's fractions.
  if (TableCours->Genre == kGenreCoursEntier) {
    const std::vector<uint32_t> fr = FractionsDuCours(cours);
    uint8_t d = 0;
    // Each pair is compared once, and the loops end as soon as bit 2 is set, so the other bits may
    // then be incomplete.
    for (size_t a = 0; a + 1 < fr.size() && (d & 4) == 0; ++a)
      for (size_t b = a + 1; b < fr.size() && (d & 4) == 0; ++b) d |= ComparerFractions(fr[a], fr[b], kMasqueFusion);
    XiAllerA(TableCours, cours);
    // Bit 0 is not stored but still prevents fusion: d = 1 writes 0, yet the fractions are not
    // compacted below because d itself is not 0.
    const uint8_t ecrite = static_cast<uint8_t>(d & ~1u);
    if (TableCours->DifferencesFractions != ecrite) {
      SignalerAnomalie(kAnomalieCompactabilite, kCibleCours, 1);
      if (V.Reparer) {
        // The same value is kept on the whole course and on each fraction, so both sides are
        // rewritten.
        for (uint32_t f : fr)
          if (XiAllerA(TableCours, f) && TableCours->DifferencesFractions != ecrite) {
            TableCours->DifferencesFractions = ecrite;
            ReecrireCoursVB();
          }
        XiAllerA(TableCours, cours);
        TableCours->DifferencesFractions = ecrite;
        ReecrireCoursVB();
      }
    }
    // Fractions with no difference at all have no reason to stay split: they are reported, and
    // fused in a repair.
    if (d == 0 && fr.size() >= 2 && !ArretVB()) {
      SignalerAnomalie(kAnomalieCompactage, kCibleCours, 1);
      if (V.Reparer) CompacterCoursCourant(true, false);
    } else if (V.Reparer && fr.size() == 1) {
      // Left with one fraction by the deletions of this repair: it becomes a simple course.
      CompacterCoursCourant(true, false);
    }
  }
}

}  // namespace verification_vb

uint32_t DureeParDefautGeometrie() { return static_cast<uint32_t>(Geometrie.CreneauxParHeure); }
