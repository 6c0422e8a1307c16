/*
 * Keeps at most one timetable grid alive, through a single file-level pointer: showing creates or
 * re-parents it, hiding drops it. Choosing the resource is a separate step, and the display and
 * refresh calls take the number they are given.
 */
#include "grid/VueEmploiDuTemps.h"

#include "courses/PeriodeTravail.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/PrecisionsCours.h"

namespace {

// Null while the view is hidden; refreshing, sizing and hiding then do nothing.
TGrilleZoom* grilleVue = nullptr;

bool GenreVueAccepte(int32_t genre, bool classes) {
  if (classes) return genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption;
  return genre >= 0 && genre != kGenreGroupe;
}

}  // namespace

uint32_t RessourceVueEmploiDuTemps(bool classes) {
  if (TableRessources == nullptr) return 0;
  const uint32_t courante = XiNumeroCourant(TableRessources);
  // With `classes` true, a current group fails this test and the search goes on in the course
  // selection.
  if (courante != 0 && GenreVueAccepte(GenreDeLaRessource(courante), classes)) return courante;
  if (DescriptionSelection == nullptr) return 0;
  for (TNoeudRessource* n = DescriptionSelection->PremierNoeud; n != nullptr; n = n->Suivant)
    if (n->Genre != kGenreNoeudMatiere && n->Ressource != 0 &&
        GenreVueAccepte(GenreDeLaRessource(n->Ressource), classes))
      return n->Ressource;
  return 0;
}

void AfficherVueEmploiDuTemps(QWidget* parent, uint32_t ressource) {
  if (grilleVue == nullptr) grilleVue = new TGrilleZoom(parent);
  else if (grilleVue->parentWidget() != parent) grilleVue->setParent(parent);
  InscrireGrilleAffichee(grilleVue);
  RafraichirVueEmploiDuTemps(ressource);
  DimensionnerVueEmploiDuTemps();
  // Needed even for an existing grid: Qt hides a widget when setParent moves it.
  grilleVue->show();
}

void MasquerVueEmploiDuTemps() {
  if (grilleVue == nullptr) return;
  DesinscrireGrilleAffichee(grilleVue);
  grilleVue->hide();
  // Freed once the events under way are handled, so that none meets a freed grid.
  grilleVue->deleteLater();
  // Cleared at once though deletion is deferred, so the next display builds a new grid.
  grilleVue = nullptr;
}

void RafraichirVueEmploiDuTemps(uint32_t ressource) {
  if (grilleVue == nullptr) return;
  // Resource 0 gives kind -1, hence row kind 0 below.
  const int32_t genre = ressource != 0 ? GenreDeLaRessource(ressource) : -1;
  grilleVue->SetSemaines(SemainesPeriode);
  grilleVue->SetGenreRangees(genre >= 0 ? GenreRangeeDeGenreRessource(static_cast<uint8_t>(genre)) : 0);
  grilleVue->SetRessource(ressource);
}

void DimensionnerVueEmploiDuTemps() {
  if (grilleVue == nullptr || grilleVue->parentWidget() == nullptr) return;
  // Set once, with no layout following the panel: a resize needs another call.
  grilleVue->setGeometry(grilleVue->parentWidget()->rect());
}

TGrilleZoom* GrilleVueEmploiDuTemps() { return grilleVue; }
