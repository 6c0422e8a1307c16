#pragma once
// A test driver of the older print path's timetable content: one page of a teacher's week on the
// older path's printer (title, a frame per working day, every day's course blocks with their fitted
// texts and numbered marks), then the legend pages of the numbered blocks. The real drivers lay the
// grid out from the print settings; this one lays it out from the page alone, so that the tool, the
// tests and the benchmark draw the same page.

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "foundation/Domaine.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/GrilleImpression.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien::test {

// The grid of a teacher's week fitted to the printer's page: the working days across, the day's
// slots down, the fonts in proportion.
inline void DisposerPageAncienneEssai(uint32_t enseignant, const TypeDomaineHebdomadaire& semaines) {
  using namespace velcor::rapports::ancien;
  RessourceImprimee = static_cast<int32_t>(enseignant);
  GenreImprime = 0;
  EleveImprime = 0;
  ElevesAffiches = AffichagePlanning = false;
  FamilleImpression = 0;
  SemainesImprimees = semaines;
  OrientationGrille = 0;
  const int32_t jours = std::max(1, ParametresDeLaBase().NombreJoursOuvres());
  const int32_t creneaux = std::max(1, Geometrie.CreneauxParJour);
  const int32_t largeur = LargeurPage(), hauteur = HauteurPage();
  MargeGauche = MargeHaut = DecalageX = 0;
  PremierJourImprime = 1;
  DernierJourImprime = jours;
  PremierCreneau = 0;
  DernierCreneau = creneaux;
  HauteurPolice = HauteurPoliceBloc = std::max(8, hauteur / 110);
  HauteurPoliceMin = std::max(4, HauteurPolice / 3);
  HauteurPoliceReduite = HauteurPolice * 2 / 3;
  HauteurPoliceTitre = HauteurPolice * 2;
  TitreHaut = hauteur / 40;
  EnteteHaut = hauteur / 10;
  GrilleHaut = hauteur / 8;
  GrilleGauche = largeur / 20;
  LargeurColonne = (largeur - 2 * GrilleGauche) / jours;
  HauteurLigne = (hauteur * 7 / 8 - GrilleHaut) / creneaux;
  GrilleDroite = LargeurUtile = largeur - GrilleGauche;
  GrilleBas = hauteur - hauteur / 16;
  HauteurUtile = hauteur;
}

// The content of the teacher's week, without starting or ending the document: the blocks drawn.
inline int32_t DessinerSemaineAncienneEssai() {
  using namespace velcor::rapports::ancien;
  FixerHauteurPolice(HauteurPolice);
  int32_t blocs = 0;
  for (int32_t jour = 1, colonne = 0; jour <= 7; ++jour) {
    if ((ParametresDeLaBase().JoursOuvres() & (1u << jour)) == 0) continue;
    const int32_t x = GrilleGauche + colonne++ * LargeurColonne;
    TracerCadre(x, GrilleHaut, x + LargeurColonne, GrilleHaut + (DernierCreneau - PremierCreneau) * HauteurLigne);
    blocs += ImprimerContenuJour(jour);
  }
  return blocs;
}

// The whole print: the week's page, then the legend pages when blocks were numbered. The document
// is on the printer (`TOrzCanvasDestination::SetSurImprimante`); with `petitsBlocs` the blocks are
// written at the smallest height, so that the narrowest are numbered; with `grille` the week is drawn
// as the timetable grid (axes, coloured blocks, times, frame). Answers the number of pages.
inline int32_t ImprimerPageAncienneEssai(uint32_t enseignant, const TypeDomaineHebdomadaire& semaines,
                                         bool petitsBlocs = false, bool grille = false) {
  using namespace velcor::rapports::ancien;
  DebuterImpression();
  InitialiserCanevas();
  DisposerPageAncienneEssai(enseignant, semaines);
  if (petitsBlocs) HauteurPoliceBloc = HauteurPoliceMin;
  CreerTableRenvois();
  CompteurRenvois = 0;
  ImprimerMarquePied(HauteurPolice);
  if (grille) {
    HorairesDansCours = true;
    DessinerGrille();
  } else {
    FixerHauteurPolice(HauteurPoliceTitre);
    std::string titre;
    ImprimerTitre(1, 1, titre);
    DessinerSemaineAncienneEssai();
  }
  int32_t page = 1;
  if (!TableRenvois.empty()) {
    PageSuivante(false);
    ImprimerMarquePied(HauteurPolice);
    ImprimerRenvois(0, 1, page);
  }
  LibererTableRenvois();
  const int32_t pages = OrzPrinter().NumeroPage();
  TerminerImpression();
  return pages;
}

}  // namespace velcor::rapports::ancien::test
