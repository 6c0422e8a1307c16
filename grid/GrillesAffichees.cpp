#include "grid/GrillesAffichees.h"

#include <QFontMetrics>
#include <algorithm>

#include "controls/Curseurs.h"
#include "controls/CustomGrille.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"

using velcor::controls::TCustomGrille;

namespace {

std::vector<TGrilleZoom*>& ListeGrillesAffichees() {
  static std::vector<TGrilleZoom*> grilles;
  return grilles;
}

// The grids that took the cursors, so that a second titling does not count them twice.
std::vector<const TCustomGrille*>& GrillesAvecCurseurs() {
  static std::vector<const TCustomGrille*> grilles;
  return grilles;
}

bool LibelleHeureAffiche(int32_t cote, int32_t creneau) {
  return LibellesHeures[cote] != nullptr && creneau >= 0 && creneau < kNombreLibellesHeures &&
         LibellesHeures[cote][creneau].VisibleEcran != 0;
}

// While a batch's changed courses are drawn again: the courses of the shown rows' resources, read once
// for the batch (no link changes meanwhile).
CoursLiesRessources* coursLiesDuLot = nullptr;

void RafraichirUnCoursGrille(TGrilleZoom& g, uint32_t cours, bool present) {
  // Blocks made again by the rows are new children of a shown grid, hidden until shown; a grid
  // whose rows neither held nor took the course (most courses of a server batch lie on the rows
  // of resources not shown) is left alone.
  const bool change = present ? g.AjouterCoursRangees(cours, coursLiesDuLot) : g.RetirerCoursRangees(cours);
  if (change) g.MontrerBlocsCours(cours, true);
}

}  // namespace

void InitialiserTitresGrille(TCustomGrille& grille, const TypeDomaineHebdomadaire& semaines, bool zoom) {
  if (LibellesHeures[0] == nullptr || LibellesHeures[1] == nullptr) return;
  RelacherCurseursGrille(grille);
  const int32_t lignes = std::max(1, Geometrie.CreneauxParJour);
  grille.SetRowCount(lignes);
  grille.SetColCount(std::max(1, Geometrie.JoursParSemaine));
  grille.SetVisibleRow(lignes);
  grille.SetVisibleCol(std::max(1, Geometrie.JoursParSemaine));
  grille.SetCellulesParLigne(std::max(1, Geometrie.CreneauxParHeure));
  grille.SetCellulesParColonne(1);
  grille.FixerDirection(velcor::controls::ssVertical);

  TParametresBase& parametres = ParametresDeLaBase();
  const bool uneSemaine = TMethodesDomaine::NombreSemaines(semaines) == 1;
  const int32_t semaine = std::max(1, TMethodesDomaine::PremiereSemaine(semaines));
  std::vector<std::string> colonnes;
  for (int32_t jour = 1; jour <= 7; ++jour) {
    if (!parametres.JoursOuvresBase().JourEstOuvre(jour)) continue;
    std::string titre = TJourTS::NomDuJour(jour, true, false, true);
    if (uneSemaine) {
      const TDateTime date = TJourTS::DateDuJourDeSemaine(jour, semaine, parametres.PremiereDate());
      titre = zoom ? titre + " " + velcor::platform::FormaterDate("dd mmm", date)
                   : velcor::platform::FormaterDate("dd/mm", date);
    }
    colonnes.push_back(std::move(titre));
  }
  grille.SetTitreColonnes(colonnes);

  std::vector<std::string> lignesTitres;
  for (int32_t i = 0; i <= lignes; ++i) {
    if (i < lignes) {
      lignesTitres.push_back(LibelleHeureAffiche(0, i) ? LibelleHeure(0, i) : std::string());
    } else {
      // The end of the last slot: its own flag, or that of a start label at the same position.
      const int32_t fin = i - 1;
      lignesTitres.push_back(LibelleHeureAffiche(1, fin) || LibelleHeureAffiche(0, i) ? LibelleHeure(1, fin)
                                                                                      : std::string());
    }
  }
  grille.SetTitreLignes(lignesTitres);
  // The title column is as wide as its widest title in the grid's font ("10h00" whole), never
  // narrower than the thickness the grid asked for.
  const QFontMetrics mesures(grille.Font().VersQFont());
  int largeur = 0;
  for (const std::string& titre : lignesTitres)
    largeur = std::max(largeur, mesures.horizontalAdvance(velcor::platform::VersQString(titre)));
  if (largeur + 10 > grille.EpaisseurTitreLignes()) grille.SetEpaisseurTitreLignes(largeur + 10);
  grille.SetTitreLignesTransparent(true);
  grille.SetTitreColonnesTransparent(false);
  velcor::controls::ChargerCurseurs();
  GrillesAvecCurseurs().push_back(&grille);
}

void RelacherCurseursGrille(TCustomGrille& grille) {
  auto& avec = GrillesAvecCurseurs();
  const auto it = std::find(avec.begin(), avec.end(), &grille);
  if (it == avec.end()) return;
  avec.erase(it);
  velcor::controls::LibererCurseurs();
}

void InscrireGrilleAffichee(TGrilleZoom* grille) {
  auto& g = ListeGrillesAffichees();
  if (grille != nullptr && std::find(g.begin(), g.end(), grille) == g.end()) g.push_back(grille);
}

void DesinscrireGrilleAffichee(TGrilleZoom* grille) {
  // A grid leaving in the middle of a batch lays out what the batch left it to lay.
  if (grille != nullptr) grille->DisposerBlocsEnAttente();
  auto& g = ListeGrillesAffichees();
  g.erase(std::remove(g.begin(), g.end(), grille), g.end());
}

const std::vector<TGrilleZoom*>& GrillesAffichees() { return ListeGrillesAffichees(); }

void RafraichirGrillesAffichees() {
  for (TGrilleZoom* g : GrillesAffichees()) g->CacherGabarits();
}

void RafraichirCoursDansGrilles(uint32_t cours, bool present) {
  if (TableCours == nullptr) return;
  for (TGrilleZoom* g : GrillesAffichees()) {
    SauverPointeurCours();
    if (XiAllerA(TableCours, cours)) {
      if (TableCours->Genre == kGenreCoursEntier) {
        for (uint32_t f : FractionsDuCours(cours)) RafraichirUnCoursGrille(*g, f, present);
      } else {
        RafraichirUnCoursGrille(*g, cours, present);
      }
    } else if (!present) {
      // A course deleted meanwhile: the rows still let go of it.
      RafraichirUnCoursGrille(*g, cours, false);
    }
    RestaurerPointeurCours();
  }
}

void ReconstruireGrillesAffichees() {
  for (TGrilleZoom* g : GrillesAffichees()) g->RafraichirRangees();
}

void RepeindreGrillesAffichees() {
  for (TGrilleZoom* g : GrillesAffichees()) {
    g->Surface()->update();
    g->RedessinerBlocs();
  }
}

void DebutLotModifications() {
  EnsembleVider(CoursARedessiner);
  TOrzJourneeRessource::DifererDispositions(true);
}

void FinLotModifications() {
  // The blocks the batch's orders and its redraw left to lay out are laid once each, before anything
  // after the redraw reads them.
  auto disposer = [] {
    TOrzJourneeRessource::DifererDispositions(false);
    for (TGrilleZoom* g : GrillesAffichees()) g->DisposerBlocsEnAttente();
  };
  if (CoursARedessiner.Nombre == 0 || TableCours == nullptr) {
    disposer();
    EnsembleVider(CoursARedessiner);
    return;
  }
  // The set is taken over: redrawing may note courses again.
  EnsembleCardinaux modifies = CoursARedessiner;
  CoursARedessiner = EnsembleCardinaux{};
  EnsembleInitialiser(CoursARedessiner);
  SauverPointeurCours();
  bool selectionTouchee = false;
  // Read for this batch's courses only (an exception leaves none behind).
  CoursLiesRessources lies;
  struct Lot {
    explicit Lot(CoursLiesRessources* l) { coursLiesDuLot = l; }
    ~Lot() { coursLiesDuLot = nullptr; }
  } lot(&lies);
  for (int32_t i = 0; i < modifies.Nombre; ++i) {
    const uint32_t cours = modifies.Valeurs[i];
    int32_t rang = 0;
    // A selected course deleted by the batch counts too: the selection must let it go.
    if (DescriptionSelection != nullptr && EnsembleChercher(cours, DescriptionSelection->Cours, rang))
      selectionTouchee = true;
    if (!XiAllerA(TableCours, cours)) continue;
    RafraichirCoursDansGrilles(cours, true);
    if (!XiAllerA(TableCours, cours)) continue;
    int32_t position = 0;
    const uint32_t entier = TableCours->Genre == kGenreFraction ? CoursEntierDe(cours) : 0;
    if (entier != 0 && EnsembleChercher(entier, modifies, position)) continue;
    if (TableCours->Genre == kGenreCoursEntier) {
      bool dansExtraction = false;
      for (uint32_t f : FractionsDuCours(cours)) {
        SauverPointeurCours();
        if (XiAllerA(TableCours, f) && TableCours->DansExtraction != 0) dansExtraction = true;
        RestaurerPointeurCours();
      }
      if (XiAllerA(TableCours, cours)) ModifierExtractionCoursCourant(dansExtraction, false);
    }
  }
  disposer();
  RestaurerPointeurCours();
  EnsembleLiberer(modifies);
  // On the courses page the sheet and the list follow what the batch changed in the selection.
  if (ServicesZoom.GenreDonnees() != kZoomGenreCours) return;
  if (selectionTouchee) {
    CrochetsFicheCours.Masquer();
    RecalculerDescriptionCours(DescriptionSelection);
  }
  if (DescriptionSelection != nullptr)
    ServicesZoom.SelectionnerListeCours(std::vector<uint32_t>(
        DescriptionSelection->Cours.Valeurs, DescriptionSelection->Cours.Valeurs + DescriptionSelection->Cours.Nombre));
  if (selectionTouchee) CrochetsFicheCours.Afficher(true);
  if (ServicesZoom.RafraichirAffichageCourant) ServicesZoom.RafraichirAffichageCourant();
}
