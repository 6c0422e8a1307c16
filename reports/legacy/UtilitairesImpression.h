#pragma once
// The print utilities of the older print path: the print state shared by its drivers, dialogs and
// drawing routines (one print at a time, so module-level values), the page frame (margins, usable
// area, the conversion of the stored settings into printer dots), and the sequence of pages on the
// printer or in the page-by-page preview. Everything is drawn through the drawing destination
// (OrzCanvasDestination) with the state set on the printer object's canvas.
//
// Lengths are printer dots, except the margins (millimetres) and the two font heights (size
// settings) between the loading of a print kind's settings and `ConvertirMiseEnPage`.

#include <cstdint>
#include <string>

#include "foundation/Domaine.h"

namespace velcor::rapports::ancien {

class TFichePrevoir;

// Page frame and fonts.
inline int32_t MargeGauche = 0;
inline int32_t MargeHaut = 0;
inline int32_t MargeDroite = 0;
inline int32_t MargeBas = 0;
inline int32_t UniteMillimetre = 1;
inline int32_t DecalageX = 0;
inline int32_t HauteurPolice = 0;
inline int32_t HauteurPoliceMin = 0;
inline int32_t HauteurPoliceReduite = 0;
inline int32_t HauteurPoliceTitre = 0;
inline int32_t HauteurPoliceLegende = 6;
inline int32_t HauteurPoliceBloc = 0;
inline std::string NomPoliceImpression;
inline int32_t GrillesEnLargeurPage = 1;
inline int32_t GrillesEnHauteurPage = 1;
inline int32_t LargeurUtile = 0;
inline int32_t HauteurUtile = 0;
inline int32_t LargeurMinBloc = 50;
inline int32_t MaxCoursSuperposes = 50;

// Grid geometry, page-relative dots, computed by the drivers for each page.
inline int32_t TitreHaut = 0;
inline int32_t LigneHautX = 0;
inline int32_t LigneHautY = 0;
inline int32_t EnteteHaut = 0;
inline int32_t AxeGauche = 0;
inline int32_t GrilleHaut = 0;
inline int32_t GrilleGauche = 0;
inline int32_t LargeurColonne = 0;
inline int32_t HauteurLigne = 0;
inline int32_t GrilleDroite = 0;
inline int32_t GrilleBas = 0;
inline uint8_t OrientationGrille = 0;
inline int32_t PremierJourImprime = 1;
inline int32_t DernierJourImprime = 1;
inline int32_t PremierCreneau = 0;
inline int32_t DernierCreneau = 0;

// Print context and preview control.
inline TypeDomaineHebdomadaire SemainesImprimees;
inline uint8_t FamilleImpression = 0;  // 0 timetable, 1 list, 2 special, 3 planning, 4 notice
inline uint8_t GenreImprime = 0;       // 0 teachers, 1 groupings, 2 diplomas, 3 groups, 4 options, 5 rooms
inline int32_t RessourceImprimee = 0;
inline int32_t EleveImprime = 0;
inline bool AfficherPagesApercu = true;
inline int32_t ZoomApercu = 0;
inline int32_t ZoomDestination = 100;
// Set when the user asked, from a preview page, to print.
inline bool LancerImpressionDemandee = false;

// Options of the printed kind's settings, copied by the drivers for each print.
// Course blocks: a coloured background (by subject, by site, else by typology), no text, a grey one.
inline bool FondCouleurCours = false;
inline bool CouleurDeLaMatiere = false;
inline bool CouleurDuSite = false;
inline bool BlocsSansTexte = false;
inline bool FondUni = false;

// The preview window of the page being drawn, none on the printer.
inline TFichePrevoir* FichePrevoir = nullptr;

// What a print of the older path prints, shared by its entry, its dialogs and its drivers: the
// resource kind printed (the list's kind, 2 with the students shown), the week set to print and
// the working copy the drivers cut into periods. The column of the timetable settings is
// `IndiceParametresImpression` (TitresImpression).
inline uint8_t GenreRessourceImpression = 0;
inline TypeDomaineHebdomadaire SemainesImpression;
inline TypeDomaineHebdomadaire SemainesTravail;
// Options of the printed kind's settings that the runs read.
inline bool AvecLibellesHoraires = true;
inline bool AvecIndisponibilites = false;
inline bool PlageUtileSeule = false;
inline bool SautPageParRessource = false;
inline bool MaximumGrillesParPage = true;
// The members of a group listed under its grid (one grid per page only).
inline bool ListeComposantes = true;
inline bool DatesDansCours = true;
inline int32_t NumeroPageImpression = 0;

// The first values of the print state, before any print: continue on, no launch asked, the week
// sets from the weeks considered, zoom 100, one grid per page, the names' mode, fitting by one
// size, the limits of 50, the components, week text and hour labels on, every option of a run
// off.
void InitialiserEtatImpression();

// Converts the margins, `UniteMillimetre`, the base font height (in place) and `HauteurPoliceMin`
// into printer dots for the printer's orientation, then sets `HauteurPoliceReduite`. Run again
// without a new load of the settings, it converts the same stored values again, never the
// converted ones.
void ConvertirMiseEnPage(int32_t& hauteurPolice);
// The conversion gives its font sizes in points of the printer's canvas, while the canvas here keeps
// heights in dots: the base height given, `HauteurPoliceMin` and `HauteurPoliceReduite` into dots
// (at least 1), at the printer's vertical dots per inch.
void PolicesConvertiesEnPoints(int32_t& hauteurPolice);

void DebuterImpression();
void PageSuivante(bool derniere);
void TerminerImpression();
int32_t LargeurPage();
int32_t HauteurPage();
bool UneGrilleParPage();
// The one-line mark at the page's bottom right; the font height is set back to `hauteur`.
void ImprimerMarquePied(int32_t hauteur);
void InitialiserCanevas();
// The footer's height: a base line of the page height / 122 (landscape) or / 180 (portrait), and
// the lines the footer text takes in the width at the current font, six at most.
int32_t HauteurPiedDePage(int32_t largeur, const std::string& pied);

}  // namespace velcor::rapports::ancien
