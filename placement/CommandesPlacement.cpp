#include "placement/CommandesPlacement.h"

#include <cstring>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/Diagnostics.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

namespace {

bool CoursPresent() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }
bool DroitModifier() { return !EnvironnementCours.DroitModifierCours || EnvironnementCours.DroitModifierCours(); }

bool DepositionnerLocal(uint8_t etatsProteges) {
  const TypeCours& c = *TableCours;
  if (c.Etat == kEtatAPlacer || c.Etat == kEtatNonPlacable) return false;
  if ((c.Etat == kEtatVerrouille || c.Etat == kEtatVerrouilleSouple) && ((etatsProteges >> c.Etat) & 1) != 0)
    return false;
  if ((c.SemainesPlacees & SemainesConsiderees).EstVide() && c.Etat != kEtatEchec) return false;
  const bool fait = PoserCoursCourant(kEtatAPlacer, c.DansExtraction, Geometrie.PlacesParSemaine, SemainesConsiderees,
                                      OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
  if (fait) MarquerBaseModifiee();
  return fait;
}

}  // namespace

bool PlacerCoursCourant(int32_t place, uint8_t etatDonne, const TypeDomaineHebdomadaire& semaines, uint8_t option,
                        bool force, bool diagnostic) {
  if (!CoursPresent() || !DroitModifier()) return false;
  uint8_t etat = etatDonne;
  if (TableCours->Etat == kEtatVerrouille && EtatPlace(etat)) etat = kEtatVerrouille;
  if (TableCours->Etat == kEtatVerrouilleSouple && etat == kEtatPlace) etat = kEtatVerrouilleSouple;
  CommandeEnCours enCours(CM_PLACER_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[24] = {};
    std::memcpy(payload, &place, 4);
    payload[4] = etat;
    std::memcpy(payload + 5, semaines.Octets, 7);
    std::memcpy(payload + 12, SemainesConsiderees.Octets, 7);
    payload[19] = option;
    payload[20] = force ? 1 : 0;
    payload[21] = (diagnostic || force) ? 1 : 0;
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_PLACER_COURS, TableCours->Identifiant, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    return PositionnerCours(ident);
  }
  const uint32_t cours = XiNumeroCourant(TableCours);
  const bool feries = OptionsPlacementCalcul.JoursFeriesAutorises;
  CalculerValeursPlacesCours(SemainesConsiderees, EtatPlace(etat) && !force && diagnostic, true, false, feries);
  XiAllerA(TableCours, cours);
  if (EtatPlace(etat) && !force && ValeursPlaces != nullptr && place >= 0 && place < ValeursPlaces->NombrePlaces()) {
    TypeDomaineHebdomadaire refusees = ValeursPlaces->SemainesRefusees(place);
    if (diagnostic && Diagnostics != nullptr)
      refusees = Diagnostics->SemainesAutresMotifs(place, kFiltreAucun) | Diagnostics->SemainesTolerees(place, kFiltreAucun);
    if (!(refusees & semaines).EstVide()) return false;
  }
  if (!PoserCoursCourant(etat, TableCours->DansExtraction, place, semaines, feries, nullptr, false)) return false;
  MarquerBaseModifiee();
  return true;
}

bool DepositionnerCoursCourant(uint8_t portee, uint8_t etatsProteges) {
  if (!CoursPresent()) return false;
  CommandeEnCours enCours(CM_DEPOSITIONNER_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[9] = {};
    payload[0] = portee;
    payload[1] = etatsProteges;
    std::memcpy(payload + 2, SemainesConsiderees.Octets, 7);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_DEPOSITIONNER_COURS, TableCours->Identifiant, sizeof payload, payload, false, &ident,
                               4) == 0)
      return false;
    return PositionnerCours(ident);
  }
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (TableCours->Genre != kGenreCoursEntier) return DepositionnerLocal(etatsProteges);
  bool tous = true;
  SuspendreCompactage();
  const std::vector<uint32_t> fractions = FractionsDuCours(cours);
  for (uint32_t f : fractions) tous = XiAllerA(TableCours, f) && DepositionnerLocal(etatsProteges) && tous;
  ReprendreCompactage();
  if (XiAllerA(TableCours, cours)) CompacterCoursCourant(false, false);
  return tous && !fractions.empty();
}
