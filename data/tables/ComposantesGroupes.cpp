/*
 * Adds a component to a group or takes one away, and carries the change to the group's courses.
 * Both operations push their command and save the resource table's position, then either send a
 * request to the server or check the kinds, change the relation and update the courses. The
 * helpers work on the resource table's current record and often move it, so each step first
 * positions the table on the record it needs. Scope guards put the caller's position back on every
 * way out.
 */
#include "data/tables/ComposantesGroupes.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

CrochetsComposantesGroupes CrochetsGroupes;

namespace {

uint32_t NumeroRessourceGroupe() { return TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0; }

bool EstComposanteDeGroupe(uint8_t genre) { return genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption; }

// The resource table's current record kept around a scope.
class PositionRessourcesGardee {
 public:
  // Guards nest: AjouterComposante holds one while TesterAjoutComposanteAuGroupe opens another, so
  // each save needs its own restore, last saved first.
  PositionRessourcesGardee() { SauverPositionRessources(); }
  ~PositionRessourcesGardee() { RestaurerPositionRessources(); }
  // A copy would restore twice for one save.
  PositionRessourcesGardee(const PositionRessourcesGardee&) = delete;
  PositionRessourcesGardee& operator=(const PositionRessourcesGardee&) = delete;
};

// The course table's position kept around a scope, through the courses' own hooks.
class PositionCoursGardee {
 public:
  PositionCoursGardee() {
    if (CrochetsGroupes.SauverPointeurCours) CrochetsGroupes.SauverPointeurCours();
  }
  ~PositionCoursGardee() {
    if (CrochetsGroupes.RestaurerPointeurCours) CrochetsGroupes.RestaurerPointeurCours();
  }
  PositionCoursGardee(const PositionCoursGardee&) = delete;
  PositionCoursGardee& operator=(const PositionCoursGardee&) = delete;
};

// Walk callback: it reads the record the walk stands on, and false lets the walk go on to the
// next.
bool CollecterComposantesGroupes(void* ensemble) {
  static_cast<std::vector<uint32_t>*>(ensemble)->push_back(NumeroRessourceGroupe());
  return false;
}

// The resources below the current one.
std::vector<uint32_t> Filles() {
  std::vector<uint32_t> filles;
  ParcourirRessourcesFilles(false, CollecterComposantesGroupes, &filles);
  return filles;
}

bool ContientComposantesGroupes(const std::vector<uint32_t>& ensemble, uint32_t n) {
  return std::find(ensemble.begin(), ensemble.end(), n) != ensemble.end();
}

// The courses of the current resource over all weeks, each once, in walking order.
std::vector<uint32_t> CoursDeLaRessourceCourante() {
  std::vector<uint32_t> cours;
  if (LiensCours.TableCours == nullptr) return cours;
  // The walk covers all weeks and can meet a course more than once, hence the search before each
  // insertion.
  ParcourirCoursRessourceCourante([](void* d) {
    auto& liste = *static_cast<std::vector<uint32_t>*>(d);
    const uint32_t c = *LiensCours.TableCours != nullptr ? XiNumeroCourant(*LiensCours.TableCours) : 0;
    if (c != 0 && !ContientComposantesGroupes(liste, c)) liste.push_back(c);
    return false;
  }, &cours, false, TypeDomaineHebdomadaire{}, true);
  return cours;
}

// Stops the walk at the first course, which is enough to know that one exists.
bool AuMoinsUnCours(void*) { return true; }

// The request of both operations: the two ids and the weeks given, else the selection's weeks.
bool EnvoyerComposante(uint32_t commande, uint32_t composante, uint32_t groupe,
                       const TypeDomaineHebdomadaire* donnees = nullptr) {
  // Record numbers become stored ids here. Each id is read before the table moves on, and a
  // missing record ends the request before anything is sent.
  if (!XiAllerA(TableRessources, composante)) return false;
  const int32_t idComposante = TableRessources->Numero;
  if (!XiAllerA(TableRessources, groupe)) return false;
  const int32_t idGroupe = TableRessources->Numero;
  // Zeroed first, so byte 15 stays zero, as do the weeks at 8 to 14 when none are given and the
  // hook is unset.
  uint8_t payload[kTaillePayloadComposante] = {};
  std::memcpy(payload, &idComposante, 4);
  std::memcpy(payload + 4, &idGroupe, 4);
  if (donnees != nullptr) {
    std::memcpy(payload + 8, donnees->Octets, sizeof donnees->Octets);
  } else if (CrochetsGroupes.SemainesSelectionCours) {
    const TypeDomaineHebdomadaire semaines = CrochetsGroupes.SemainesSelectionCours();
    std::memcpy(payload + 8, semaines.Octets, sizeof semaines.Octets);
  }
  return EnvoyerCommandeServeur(commande, 0, sizeof payload, payload, true, nullptr, 0) != 0;
}

// Both records exist with the kinds of a component and of a group.
bool GenresValides(uint32_t composante, uint32_t groupe) {
  if (TableRessources == nullptr) return false;
  if (!XiAllerA(TableRessources, composante) || !EstComposanteDeGroupe(TableRessources->Genre)) return false;
  // The group is checked last, so on success the table is left on it.
  return XiAllerA(TableRessources, groupe) && TableRessources->Genre == kGenreGroupe;
}

// Every course of the group (the resource table on it) but the parents of split courses: the
// component added or removed, or only the grouping adjusted under limited access.
void AppliquerAuxCoursDuGroupe(uint32_t groupe, uint32_t composante, bool ajouter) {
  if (!XiAllerA(TableRessources, groupe)) return;
  // The list is complete before the first course changes, so adding or removing resources cannot
  // disturb the walk that built it.
  for (uint32_t cours : CoursDeLaRessourceCourante()) {
    // Tested before limited access: the parent of a split course does not even get its grouping
    // adjusted.
    if (CrochetsGroupes.CoursParentDeCoupure(cours)) continue;
    if (CrochetsGroupes.CoursEnAccesLimite(cours)) {
      CrochetsGroupes.AjusterRegroupementDuCours(cours);
    } else if (ajouter) {
      CrochetsGroupes.AjouterRessourceCours(cours, composante);
    } else {
      CrochetsGroupes.RetirerRessourceCours(cours, composante);
    }
  }
}

}  // namespace

// The first reason found is the one answered, so the order of the checks matters. A class 12 given
// as both component and group answers kAjoutComposanteAbsente, but a group 12 given as both
// answers kAjoutComposanteGenre, its kind being tested first.
int32_t TesterAjoutComposanteAuGroupe(uint32_t composante, uint32_t groupe) {
  if (TableRessources == nullptr) return kAjoutComposanteAbsente;
  PositionRessourcesGardee garde;
  if (!XiAllerA(TableRessources, composante)) return kAjoutComposanteAbsente;
  if (!EstComposanteDeGroupe(TableRessources->Genre)) return kAjoutComposanteGenre;
  if (composante == groupe) return kAjoutComposanteAbsente;
  if (!XiAllerA(TableRessources, groupe)) return kAjoutComposanteAbsente;
  if (TableRessources->Genre != kGenreGroupe) return kAjoutComposanteGenre;

  // Already reached through the group: the component itself, a class above it or a resource below it.
  const std::vector<uint32_t> duGroupe = Filles();
  if (ContientComposantesGroupes(duGroupe, composante)) return kAjoutComposanteLiee;
  // Back to the component, since the walks up and down start from the current record. Example: if
  // the group holds class 10, its part 11 is refused because 10 is above it; if the group holds
  // part 11, class 10 is refused because 11 is below it.
  XiAllerA(TableRessources, composante);
  std::vector<uint32_t> proches;
  ParcourirRessourcesMeres(kGenreClasse, CollecterComposantesGroupes, &proches);
  for (uint32_t n : Filles()) proches.push_back(n);
  for (uint32_t n : proches)
    if (ContientComposantesGroupes(duGroupe, n)) return kAjoutComposanteLiee;

  // Courses come before availability: a component failing both answers kAjoutComposanteCours.
  if (!SansConflitDeCours(composante, groupe)) return kAjoutComposanteCours;
  if (!CrochetsGroupes.SansConflitDisponibilite(composante, groupe))
    return kAjoutComposanteIndisponible;
  return kAjoutComposantePossible;
}

namespace {

bool AjouterComposante(uint32_t composante, uint32_t groupe, const TypeDomaineHebdomadaire* semaines) {
  CommandeEnCours commande(CM_AJOUTER_COMPOSANTE_AU_GROUPE);
  if (TableRessources == nullptr) return false;
  PositionRessourcesGardee garde;
  // Comes after the position guard, because building the request moves the resource table. Kinds
  // are not checked on this road, only that both records exist.
  if (EstHorsModeExclusif() == 1) return EnvoyerComposante(CM_AJOUTER_COMPOSANTE_AU_GROUPE, composante, groupe, semaines);
  if (!GenresValides(composante, groupe)) return false;
  PositionCoursGardee gardeCours;
  if (TesterAjoutComposanteAuGroupe(composante, groupe) != kAjoutComposantePossible) return false;
  // The courses and the modified mark follow only a relation that was really created.
  if (CreerRelationRessources(groupe, composante)) {
    AppliquerAuxCoursDuGroupe(groupe, composante, true);
    MarquerBaseModifiee();
  }
  return true;
}

}  // namespace

bool AjouterComposanteAuGroupe(uint32_t composante, uint32_t groupe) {
  return AjouterComposante(composante, groupe, nullptr);
}

bool AjouterComposanteAuGroupeSurSemaines(uint32_t composante, uint32_t groupe, const TypeDomaineHebdomadaire& semaines) {
  return AjouterComposante(composante, groupe, &semaines);
}

bool SoustraireComposanteDuGroupe(uint32_t composante, uint32_t groupe) {
  CommandeEnCours commande(CM_SOUSTRAIRE_COMPOSANTE_DU_GROUPE);
  if (TableRessources == nullptr) return false;
  PositionRessourcesGardee garde;
  if (EstHorsModeExclusif() == 1) return EnvoyerComposante(CM_SOUSTRAIRE_COMPOSANTE_DU_GROUPE, composante, groupe);
  if (!GenresValides(composante, groupe)) return false;
  PositionCoursGardee gardeCours;
  // The last-component test must run while the relation still exists, as it counts the components;
  // the courses are touched only once the relation is gone.
  if (PeutSoustraireComposanteDuGroupe(groupe) && SupprimerRelationsEntreRessources(groupe, composante)) {
    AppliquerAuxCoursDuGroupe(groupe, composante, false);
    MarquerBaseModifiee();
  }
  return true;
}

bool PeutSoustraireComposanteDuGroupe(uint32_t groupe) {
  if (TableRessources == nullptr) return true;
  PositionRessourcesGardee garde;
  if (!XiAllerA(TableRessources, groupe)) return true;
  // Only a count of exactly one needs the courses: a group with two components can lose one
  // whatever its courses, and a missing group or one with none also answers true.
  if (NombreRessourcesFilles() != 1) return true;
  return !ParcourirCoursRessourceCourante(AuMoinsUnCours, nullptr, false, TypeDomaineHebdomadaire{}, true);
}

bool GroupeSansComposante() { return NombreRessourcesFilles() == 0; }

// The addition's result is dropped, so a refused component does not keep the walk from the nodes
// that follow.
bool AjouterComposanteDuNoeud(uint8_t genreNoeud, uint32_t ressource, uint32_t groupe) {
  // Node kinds are the resource kinds plus one: 3 a class, 4 and 5 its parts.
  if (genreNoeud >= 3 && genreNoeud <= 5 && ressource != 0) AjouterComposanteAuGroupe(ressource, groupe);
  return false;
}

void RecalculerEffectifGroupe() { RecalculerEffectifGroupeCourant(); }
