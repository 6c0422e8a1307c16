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
#include "reports/timetable/EcrImpressionEmploi.h"
#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "shell/FichePreferencesGenerales.h"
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

// The entries of the rows selected in the kind's list: relation entries, students' records.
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
    for (int32_t i = 0; i < selection.Nombre; ++i)
      if (AllerARelationEtRessource(selection.Valeurs[i])) AjouterEntreeRessource(XiNumeroCourant(TableRessources), entrees);
    RestaurerPositionRelationsRessources();
  }
  EnsembleLiberer(selection);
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
  // The dialog prints the selected rows, else the extraction, else all of the kind.
  SauverPositionRessources();
  struct Position {
    ~Position() { RestaurerPositionRessources(); }
  } position;
  const std::vector<int32_t> selection = EntreesSelectionnees(genre);
  TFicheImpressionEmploi fiche(platform::FenetrePrincipale(), SemainesPeriode, shell::Preferences.SemainesCalendaires,
                               false, false, static_cast<uint8_t>(genre));
  fiche.DefinirSelection(selection);
  if (!fiche.AQuelqueChoseAImprimer()) {
    controls::OrzMessageDlg(true, TraduireCle("SupImpressionAucuneDonneeAImprimer"),
                            TraduireCle("SupImpressionImpressionImpossible"), controls::GM_Information, controls::mdbOk);
    return true;
  }
  fiche.exec();
  return true;
}

}  // namespace velcor::rapports
