/*
 * Supplies the show, hide, refresh and size routines of the presence display and registers a
 * factory for them in the view tables of the two host pages. The routines share one state (form,
 * shown flag, kind, cache), so a single presence display exists at a time, whichever page asked
 * for it. Showing sets the kind and the teachers' flag, fills the cache and only then makes the
 * list again. Hiding takes these steps back and detaches the cache before freeing it.
 */
#include "screens/resources/EcrAffDomaineDePresence.h"

#include <algorithm>
#include <memory>

#include "controls/AffichagesDomaines.h"
#include "courses/DomainesPresence.h"
#include "data/tables/Ressources.h"
#include "foundation/Fiches.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/ListeEnseignants.h"
#include "shell/EcrAffDonneeClasse.h"

namespace velcor::ecrans {

namespace {

// The view tables are indexed by mode - 2, so mode 10 goes to index 8 and mode 12 to index 10.
constexpr uint8_t kModeEnseignantPresence = 10;
constexpr uint8_t kModeClassePresence = 12;

TFicheAffichageDomaineDePresence* fichePresence = nullptr;
bool presenceAffichee = false;
// Holds -1 while nothing shows. MasquerPresence reads it to decide whether to lower the teachers'
// flag, so it is reset after that test.
int32_t genrePresence = -1;
std::unique_ptr<TCacheDomainesPresence> cachePresence;

// Any kind other than the class is treated as the teachers.
shell::TypeGenreDonnees GenreDonneesPresence(int32_t genreRessource) {
  return genreRessource == kGenreClasse ? shell::kGenreDiplomes : shell::kGenreEnseignants;
}

// The presence weeks of the shown kind gathered again.
void ReconstruirePresence() {
  if (!cachePresence) cachePresence = std::make_unique<TCacheDomainesPresence>();
  // The rebuild takes no argument: it reaches the cache through this attachment, which must
  // therefore come first.
  AttacherDomainesPresence(cachePresence.get());
  ReconstruireDomainesDePresence();
}

void AfficherPresence(int32_t genreRessource, QWidget* hote) {
  // A second showing is ignored, even for the other kind: the current one has to be hidden first.
  if (presenceAffichee) return;
  presenceAffichee = true;
  genrePresence = genreRessource;
  // A cancelled release leaves the previous form with no one to free it, so it is deleted here
  // before the new one is made.
  if (AnnulerLiberationDifferee(fichePresence)) {
    delete fichePresence;
    fichePresence = nullptr;
  }
  // Raised before the list is created below, since the teachers' list reads this flag to choose
  // its columns.
  if (genreRessource == kGenreEnseignant) ModePresenceEnseignants() = true;
  ReconstruirePresence();
  // The list is made again, so that it defines its columns in presence mode.
  const shell::TypeGenreDonnees genre = GenreDonneesPresence(genreRessource);
  shell::ChangerGenreDonnees(genre, hote, shell::CreateurListe(genre));
  fichePresence = new TFicheAffichageDomaineDePresence();
  QWidget* panel = fichePresence->PanelAffichageDomaineDePresence;
  if (hote != nullptr) {
    // Qt hides a widget when its parent changes, hence the show at the end.
    panel->setParent(hote);
    // The mode area has no width: the list keeps the work area.
    panel->setGeometry(hote->width(), 0, 0, hote->height());
  }
  panel->show();
}

void MasquerPresence() {
  if (!presenceAffichee) return;
  if (fichePresence != nullptr) {
    fichePresence->PanelAffichageDomaineDePresence->hide();
    // The panel returns under its form so that both are freed together, and so that the host, if
    // destroyed earlier, does not take the panel with it.
    fichePresence->PanelAffichageDomaineDePresence->setParent(fichePresence);
    DifererLiberation(fichePresence);
  }
  presenceAffichee = false;
  if (genrePresence == kGenreEnseignant) ModePresenceEnseignants() = false;
  // Displays are detached first, then the cache, and only then is the cache freed; in another
  // order a cell could read freed weeks.
  controls::DetacherAffichagesDomaines();
  AttacherDomainesPresence(nullptr);
  cachePresence.reset();
  genrePresence = -1;
  shell::QuitterGenreDonnees();
}

void RafraichirPresence(bool) {
  if (!presenceAffichee) return;
  // The displays let go of the weeks before the same cache object is filled again.
  controls::DetacherAffichagesDomaines();
  ReconstruirePresence();
}

// The list takes the full width and all but 20 of the height: a work area of 1000 by 600 gives
// 1000 by 580. The lower bound of 1 covers a tiny area, where a height of 15 would otherwise give
// -5.
void DimensionnerPresence() {
  shell::ZoneTravail& t = shell::Travail;
  t.LargeurGrille = 0;
  t.LargeurPanelListe = std::max(1, t.Largeur);
  t.HauteurPanelListe = std::max(1, t.Hauteur - 20);
}

}  // namespace

TFicheAffichageDomaineDePresence::TFicheAffichageDomaineDePresence()
    : PanelAffichageDomaineDePresence(new QWidget(this)) {
  setObjectName(QStringLiteral("FicheAffichageDomaineDePresence"));
  PanelAffichageDomaineDePresence->setObjectName(QStringLiteral("PanelAffichageDomaineDePresence"));
  PanelAffichageDomaineDePresence->hide();
}

shell::TModeAffichage ModeDomaineDePresence(int32_t genreRessource) {
  shell::TModeAffichage m;
  // The kind is captured by value because the routine is called long after this function has
  // returned.
  m.Afficher = [genreRessource](QWidget* hote, int32_t) { AfficherPresence(genreRessource, hote); };
  m.Masquer = &MasquerPresence;
  m.Rafraichir = &RafraichirPresence;
  m.Dimensionner = &DimensionnerPresence;
  return m;
}

bool DomaineDePresenceAffiche() { return presenceAffichee; }
int32_t GenreDomaineDePresence() { return presenceAffichee ? genrePresence : -1; }

// The teachers host calls its factory when it initialises its modes, so a view installed later
// counts from the next initialisation.
void InstallerDomaineDePresence() {
  VuesEnseignants[kModeEnseignantPresence - 2] = [] { return ModeDomaineDePresence(kGenreEnseignant); };
  shell::VuesDiplomes[kModeClassePresence - 2] = [] { return ModeDomaineDePresence(kGenreClasse); };
  // While the display shows, its own kind wins over the data window's. The casts give every return
  // the type int32_t, as a deduced lambda return type requires.
  ServicesDomainesPresence.GenreListeAffichee = [] {
    if (presenceAffichee) return genrePresence;
    switch (shell::ZoneDonnees.GenreCourant) {
      case shell::kGenreEnseignants: return static_cast<int32_t>(kGenreEnseignant);
      case shell::kGenreDiplomes: return static_cast<int32_t>(kGenreClasse);
      default: return int32_t{-1};
    }
  };
}

void RetirerDomaineDePresence() {
  // The display is closed first, so that its cache and the teachers' flag do not outlive the views
  // removed below.
  MasquerPresence();
  VuesEnseignants[kModeEnseignantPresence - 2] = nullptr;
  shell::VuesDiplomes[kModeClassePresence - 2] = nullptr;
  ServicesDomainesPresence.GenreListeAffichee = nullptr;
}

}  // namespace velcor::ecrans
