#include "grid/PresenceRessource.h"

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
  if (ressource == 0 || GenreDeLaRessource(ressource) == kGenreGroupe) return false;
  return RessourceDansCoursPendant(ressource, d.Cours, d.Semaines, true);
}

bool PresencePartieVisitee(void* donnees) {
  return PresenceRessourceSeule(XiNumeroCourant(TableRessources), *static_cast<const CoursEtSemaines*>(donnees));
}

}  // namespace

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

bool EleveSuitCours(uint32_t eleve, const TypeDomaineHebdomadaire& semaines, uint32_t cours) {
  if (TableRessources == nullptr || TableCours == nullptr || TableRelationsEleves == nullptr || eleve == 0) return false;
  CoursEtSemaines d{cours, semaines};
  SauverPositionRessources();
  const bool reponse = ParcourirRessourcesEleve(eleve, &PresencePartieVisitee, &d);
  RestaurerPositionRessources();
  return reponse;
}
