#include "commands/CommandesPlacement.h"

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/SupAffCours.h"
#include "screens/placement/FicheCalcul.h"
#include "screens/placement/FichesResolution.h"

namespace velcor::commandes {

namespace {

TGrilleZoom* GrillePlacement() {
  const auto& grilles = GrillesAffichees();
  return grilles.empty() ? nullptr : grilles.front();
}

}  // namespace

void CmdPlacementManuelClick(int32_t tag) {
  ecrans::ChoisirModeAffichageCours(static_cast<uint8_t>(tag));
  TGrilleZoom* grille = GrillePlacement();
  if (grille == nullptr || TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t place = TableCours->Place;
  if (place >= NombrePlacesSemaine() || Geometrie.CreneauxParJour <= 0) return;
  const ecrans::TListeCours selection = ecrans::ListeCoursSelectionnes();
  if (selection.Vide()) return;
  const auto jour = static_cast<int32_t>(place / static_cast<uint32_t>(Geometrie.CreneauxParJour));
  TOrzJourneeRessource* rangee = grille->Rangee(jour);
  if (rangee == nullptr) return;
  int32_t numero = 0;
  if (!PremierBlocContenant(selection[0], *rangee, numero) || numero < 1 ||
      numero > static_cast<int32_t>(rangee->Blocs().size()))
    return;
  grille->SelectionnerCours(rangee->Blocs()[static_cast<std::size_t>(numero - 1)].get(), selection[0], true,
                            Qt::NoModifier);
}

void CmdPlacerAmenagerClick() {
  if (TGrilleZoom* grille = GrillePlacement()) grille->PlacerEtAmenagerALaPlaceDuGabarit();
}

void CmdLancerCalculClick() { ecrans::OuvrirFicheCalcul(false); }

void CmdResoudreEchecsClick() { ecrans::OuvrirFicheSolutioneur(); }

}  // namespace velcor::commandes
