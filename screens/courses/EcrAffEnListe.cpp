/*
 * Shows and hides the list display mode: showing switches the current kind's list into the page
 * and lays a fresh panel over it, hiding leaves the kind and defers the freeing of the window.
 * EnListe.Affiche guards each entry point, so showing twice or hiding twice does nothing. A window
 * still waiting to be freed is deleted before a new one is made.
 */
#include "screens/courses/EcrAffEnListe.h"

#include "foundation/Fiches.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

EtatEnListe EnListe;

TFicheAffichageEnListe::TFicheAffichageEnListe() {
  setObjectName(QStringLiteral("FicheAffichageEnListe"));
  PanelEnListe = new QWidget(this);
  PanelEnListe->setObjectName(QStringLiteral("PanelEnListe"));
  PanelEnListe->hide();
}

void AfficherEnListe(QWidget* parent, int32_t) {
  if (EnListe.Affiche) return;
  if (AnnulerLiberationDifferee(FicheAffichageEnListe)) {
    delete FicheAffichageEnListe;
    FicheAffichageEnListe = nullptr;
  }
  EnListe.Affiche = true;
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  const auto createur = shell::CreateurListe(genre);
  // Modules, curricula and no kind have no list to switch in.
  if (genre != shell::kGenreAucun && genre != shell::kGenreModules && genre != shell::kGenreCursus)
    shell::ChangerGenreDonnees(genre, parent ? parent->parentWidget() : nullptr, createur);
  FicheAffichageEnListe = new TFicheAffichageEnListe();
  QWidget* panel = FicheAffichageEnListe->PanelEnListe;
  panel->hide();
  if (parent) {
    panel->setParent(parent);
    panel->setGeometry(parent->rect());
  }
  RafraichirEnListe(false);
  panel->show();
}

void MasquerEnListe() {
  if (!EnListe.Affiche) return;
  if (FicheAffichageEnListe) {
    QWidget* panel = FicheAffichageEnListe->PanelEnListe;
    panel->hide();
    // The panel goes back to its own window so that the deferred freeing takes it too; left in the
    // page it would outlive that window.
    panel->setParent(FicheAffichageEnListe);
    panel->show();
  }
  shell::QuitterGenreDonnees();
  DifererLiberation(FicheAffichageEnListe);
  EnListe.Affiche = false;
}

void RafraichirEnListe(bool) {
  if (!EnListe.Affiche || shell::ZoneDonnees.GenreCourant != shell::kGenreCours) return;
  AfficherFicheCoursSelection();
}

void DimensionnerEnListe() {
  if (!EnListe.Affiche) return;
  shell::ZoneTravail& t = shell::Travail;
  t.LargeurPanelListe = 0;
  t.HauteurPanelListe = t.Hauteur - 20;
  // A work area 800 wide gives 790 to both widths; one of 10 or less keeps its whole width and
  // gives the grid 0.
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
}

}  // namespace velcor::ecrans
