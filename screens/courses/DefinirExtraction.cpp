#include "screens/courses/DefinirExtraction.h"

#include "controls/SaisieSurPlace.h"
#include "courses/ExtractionRessources.h"
#include "data/tables/Ressources.h"
#include "screens/courses/ExtractionCours.h"
#include "screens/courses/FicheExtractionCours.h"
#include "screens/courses/FicheExtractionMatiere.h"
#include "screens/courses/FicheExtractionRessource.h"
#include "shell/CommandesMenus.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "shell/ReglesMenus.h"

namespace velcor::ecrans {

namespace {

// The resource kind of a data kind's list; -1 when it is not a resource list.
int GenreRessourceDeListe(uint8_t genre) {
  switch (genre) {
    case shell::kGenreEnseignants: return kGenreEnseignant;
    case shell::kGenreDiplomes: return kGenreClasse;
    case shell::kGenreRegroupements: return kGenreGroupe;
    case shell::kGenreSalles: return kGenreSalle;
    default: return -1;
  }
}

}  // namespace

TFenetreExtraction FenetreDefinirExtraction(int& genreRessource) {
  genreRessource = -1;
  if (shell::ZoneDonnees.OngletCourant != 1) return TFenetreExtraction::Aucune;
  shell::EntreesMenus e;
  shell::LireEntreesMenus(e);
  int genre = GenreRessourceDeListe(e.Genre);
  if (genre < 0) genre = shell::ZoneDonnees.GenreRessourceListe;
  if (e.Planning || e.PlanningHebdo) {
    genreRessource = genre;
    return TFenetreExtraction::Ressources;
  }
  if (e.VueServices) return TFenetreExtraction::Aucune;
  if (e.Genre == shell::kGenreCours) return TFenetreExtraction::Cours;
  if (e.Genre == shell::kGenreMatieres) return TFenetreExtraction::Matieres;
  if (GenreRessourceDeListe(e.Genre) < 0) return TFenetreExtraction::Aucune;
  genreRessource = genre;
  return TFenetreExtraction::Ressources;
}

void DefinirExtraction(QWidget* parent) {
  if (controls::TerminerSaisieSurPlace(false)) return;
  int genre = -1;
  switch (FenetreDefinirExtraction(genre)) {
    case TFenetreExtraction::Cours: OuvrirExtractionCours(parent); break;
    case TFenetreExtraction::Matieres: OuvrirExtractionMatieres(parent, shell::PageDonneesCourante()); break;
    case TFenetreExtraction::Ressources:
      GenreListeExtraction = genre;
      OuvrirExtractionRessources(genre, parent);
      break;
    case TFenetreExtraction::Aucune: break;
  }
}

void InstallerDefinirExtraction() {
  shell::InstallerCommandeMenu("CmdDefinirExtractionClick", [](int32_t) { DefinirExtraction(); });
  ServicesExtractionMatieres.ViderDescriptionCriteres = &ViderDescriptionExtraction;
}

void RetirerDefinirExtraction() {
  shell::InstallerCommandeMenu("CmdDefinirExtractionClick", nullptr);
  ServicesExtractionMatieres.ViderDescriptionCriteres = nullptr;
}

}  // namespace velcor::ecrans
