/*
 * Decides whether a resource, or a student through his resources, takes part in a course, and in
 * which weeks. The yes/no tests all end in PresenceRessourceSeule, reached directly or through
 * walks that pass their data by void pointer, except when linked resources are asked, where
 * RessourcePresenteDansCours is the callback. The walks and their callbacks communicate through
 * the current record of TableRessources, so the public functions save that position before moving
 * it and restore it afterwards.
 */
#include "grid/PresenceRessource.h"

#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

namespace {

// The presence test of one resource, by record number.
bool PresenceRessourceSeule(uint32_t ressource, const CoursEtSemaines& d) {
  // Number 0 is refused here, so callers may pass the result of RessourceDeRattachementDe
  // unchecked.
  if (ressource == 0 || GenreDeLaRessource(ressource) == kGenreGroupe) return false;
  return RessourceDansCoursPendant(ressource, d.Cours, d.Semaines, true);
}

bool PresencePartieVisitee(void* donnees) {
  return PresenceRessourceSeule(XiNumeroCourant(TableRessources), *static_cast<const CoursEtSemaines*>(donnees));
}

}  // namespace

// avecLiees takes precedence: when it is set, avecClasseOuParties is not looked at. A resource
// that cannot be reached in the table gives false.
bool RessourceOccupeeALaPlace(bool avecLiees, bool avecClasseOuParties, uint32_t ressource,
                              const TypeDomaineHebdomadaire& semaines, uint32_t cours) {
  if (TableRessources == nullptr || TableCours == nullptr || ressource == 0) return false;
  CoursEtSemaines d{cours, semaines};
  SauverPositionRessources();
  bool reponse = false;
  if (XiAllerA(TableRessources, ressource)) {
    if (avecLiees) {
      reponse = ParcourirRessourceEtLiees(true, false, &RessourcePresenteDansCours, &d);
    } else {
      reponse = PresenceRessourceSeule(ressource, d);
      if (!reponse && avecClasseOuParties) {
        const int32_t genre = GenreDeLaRessource(ressource);
        if (genre == kGenreClasse) {
          // Options are walked only if no TD part was found present.
          reponse = ParcourirTDDeLaClasse(ressource, &PresencePartieVisitee, &d) ||
                    ParcourirOptionsDeLaClasse(ressource, &PresencePartieVisitee, &d);
        } else if (genre == kGenreTD || genre == kGenreOption) {
          reponse = PresenceRessourceSeule(RessourceDeRattachementDe(ressource), d);
        }
      }
    }
  }
  RestaurerPositionRessources();
  return reponse;
}

bool RessourceOccupeeALaPlaceParcours(void* parcours) {
  const auto& p = *static_cast<const ParcoursOccupation*>(parcours);
  return RessourceOccupeeALaPlace(p.AvecLiees, p.AvecClasseOuParties, XiNumeroCourant(TableRessources), p.Semaines,
                                  p.Cours);
}

TypeDomaineHebdomadaire SemainesPresenceRessourceDansCours(uint32_t ressource, uint32_t cours,
                                                           const TypeDomaineHebdomadaire& semaines) {
  TypeDomaineHebdomadaire resultat = kDomaineVide;
  if (TableRessources == nullptr || TableRelationsCours == nullptr || ressource == 0) return resultat;
  auto ajouter = [&](uint32_t r) {
    if (r == 0 || GenreDeLaRessource(r) == kGenreGroupe) return;
    // A resource may have several links to one course, and their weeks add up. A link present in
    // weeks 3 to 5, asked for weeks 4 to 6, contributes 4 and 5.
    for (uint32_t lien : ListerRelationsRessourceCours(cours, r)) {
      SauverPointeurRelations();
      if (XiAllerA(TableRelationsCours, lien)) resultat |= TableRelationsCours->Semaines & semaines;
      RestaurerPointeurRelations();
    }
  };
  ajouter(ressource);
  const int32_t genre = GenreDeLaRessource(ressource);
  if (genre == kGenreClasse) {
    std::vector<uint32_t> parties;
    // Captures nothing, so it converts to the plain function pointer the walks take; the list
    // travels through the void pointer. Returning false lets the walk go on to the next part.
    auto noter = [](void* v) {
      static_cast<std::vector<uint32_t>*>(v)->push_back(XiNumeroCourant(TableRessources));
      return false;
    };
    SauverPositionRessources();
    ParcourirTDDeLaClasse(ressource, noter, &parties);
    ParcourirOptionsDeLaClasse(ressource, noter, &parties);
    RestaurerPositionRessources();
    // Links are read only once both walks are over and the position is restored, so nothing
    // ajouter does can move the record under a walk.
    for (uint32_t p : parties) ajouter(p);
  } else if (genre == kGenreTD || genre == kGenreOption) {
    ajouter(RessourceDeRattachementDe(ressource));
  }
  return resultat;
}

bool EleveSuitCours(uint32_t eleve, const TypeDomaineHebdomadaire& semaines, uint32_t cours) {
  if (TableRessources == nullptr || TableCours == nullptr || TableRelationsEleves == nullptr || eleve == 0) return false;
  // Both flags are false: the walk visits the student's own classes, parts and options, so
  // widening each one to its class or parts would count courses he does not follow.
  ParcoursOccupation p{false, false, cours, semaines};
  // The callback saves and restores the resource position again inside this pair, so saves nest
  // and each needs its own restore.
  SauverPositionRessources();
  const bool reponse = ParcourirRessourcesEleve(eleve, &RessourceOccupeeALaPlaceParcours, &p);
  RestaurerPositionRessources();
  return reponse;
}
