#include "reports/timetable/ImpressionContexte.h"

#include <memory>
#include <vector>

#include "courses/PeriodeTravail.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/ui/Fenetres.h"
#include "reports/grid/ImprimableEmploi.h"
#include "reports/grid/SupImpression.h"
#include "reports/timetable/FicheImpressionApercuLib.h"
#include "shell/ModesAffichage.h"

namespace velcor::rapports {

namespace {

// The timetable sub-view of each kind of data's page.
bool VueEmploiDuTemps(shell::TypeGenreDonnees genre, int32_t mode) {
  switch (genre) {
    case shell::kGenreEnseignants:
    case shell::kGenreEleves: return mode == 4;
    case shell::kGenreDiplomes:
    case shell::kGenreRegroupements:
    case shell::kGenreSalles: return mode == 3;
    default: return false;
  }
}

// The entries of the rows selected in the kind's list.
std::vector<int32_t> EntreesSelectionnees(shell::TypeGenreDonnees genre) {
  std::vector<int32_t> entrees;
  const shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[genre].Descripteur;
  if (d.Liste == nullptr || !d.SauverSelection) return entrees;
  EnsembleCardinaux selection{};
  EnsembleInitialiser(selection);
  d.SauverSelection(selection);
  if (genre == shell::kGenreEleves) {
    for (int32_t i = 0; i < selection.Nombre; ++i) entrees.push_back(static_cast<int32_t>(selection.Valeurs[i]));
  } else {
    SauverPositionRelationsRessources();
    SauverPositionRessources();
    for (int32_t i = 0; i < selection.Nombre; ++i)
      if (AllerARelationEtRessource(selection.Valeurs[i])) AjouterEntreeRessource(XiNumeroCourant(TableRessources), entrees);
    RestaurerPositionRessources();
    RestaurerPositionRelationsRessources();
  }
  EnsembleLiberer(selection);
  return entrees;
}

// The selection's entries, else the extraction's, else every one of the kind.
std::vector<int32_t> EntreesAImprimer(shell::TypeGenreDonnees genre) {
  std::vector<int32_t> entrees = EntreesSelectionnees(genre);
  for (int32_t choix : {0, 1}) {
    if (!entrees.empty()) break;
    RemplirIndicesRessourcesAImprimer(choix, genre, entrees);
  }
  return entrees;
}

}  // namespace

bool ImprimerEmploiDuTemps(bool testSeul) {
  if (TableRessources == nullptr) return false;
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  const int32_t page = shell::PageDuGenre(genre);
  if (page < 0) return false;
  const shell::HotePageDonnees hote = shell::CrochetsZone.Hotes[static_cast<std::size_t>(page)]();
  if (!hote.ModeCourant || !VueEmploiDuTemps(genre, hote.ModeCourant())) return false;
  if (testSeul) return true;
  const auto genreRessources = static_cast<uint8_t>(GenreImpressionDeGenreDonnees(genre));
  const std::vector<int32_t> entrees = EntreesAImprimer(genre);
  TRapportEmploi rapport(SemainesPeriode, std::make_unique<TRessourcesGrilles>(genreRessources));
  rapport.Options().Orientation = poPortrait;
  rapport.GetImprimableEmploi().DefinirIndicesRessources(entrees);
  rapport.Previsualiser();
  TFicheApercuImpression apercu(platform::FenetrePrincipale());
  apercu.DefinirRapport(&rapport);
  apercu.Cible = kCibleImpression;
  apercu.exec();
  rapport.Terminer();
  return true;
}

}  // namespace velcor::rapports
