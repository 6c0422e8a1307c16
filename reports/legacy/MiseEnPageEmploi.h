#pragma once
// The settings and the page geometry of the timetable print of the older path: the column of the
// timetable print settings for the kind printed, read as one typed set of values; their loading
// into the run state with the margins and fonts turned into printer dots; how many grids share a
// page; and how the page and each grid are cut into the footer and header bands, the title, the
// band of time labels, the columns and rows of days and slots. The drawing routines read the
// rectangles set here (UtilitairesImpression holds them) and never ask the printer again.

#include <cstdint>
#include <string>

#include "reports/legacy/GrilleImpression.h"

namespace velcor::rapports::ancien {

// One column of the timetable print settings (0 teacher, 1 group, 2 class and its parts, 5 room):
// margins in millimetres, days as 1-based positions among the working days, slots 0-based, sizes
// in points.
struct TReglagesEmploi {
  int32_t MargeGauche = 10, MargeHaut = 10, MargeDroite = 10, MargeBas = 10;
  int32_t PremierJour = 1, DernierJour = 5, PremierCreneau = 0, DernierCreneau = 0;
  int32_t TailleStandard = 8, TailleMinimale = 3;
  int32_t GrillesEnLargeur = 1, GrillesEnHauteur = 1, GrillesParPage = 1;
  std::string NomPolice = "Arial", PiedDePage;
  bool Portrait = false, JoursEnLignes = false, MaximumParPage = false, SautPageRessource = false;
  bool GrilleParSemaine = false, Indisponibilites = false, GrilleEnFond = false, LibellesHoraires = true;
  bool HorairesDansCours = false, DateHeure = true, NumeroPage = true;
  bool FondUni = false, FondCouleurCours = true, CouleurMatiere = true, CouleurSite = false;
  bool PlageUtile = false, RegrouperParties = false;
  // Stored values the dialog does not show: one grid per run of weeks, the dated text of the weeks
  // under the title, the week-number line, the week strip of teachers' grids, one line per week.
  bool PlusieursPeriodes = true, TexteSemaines = true, NumerosSemaines = false, BandeauSemaines = true;
  bool UneLigneParSemaine = false;
  int32_t ModeTitre = 1;
};

// The column of the timetable print settings held in memory.
TReglagesEmploi ReglagesEmploi(int32_t colonne);
// The ticked content boxes of a resource kind (0 teachers ... 5 rooms): the settings store the
// items the blocks hide, one slot per kind.
TCasesContenu CasesContenu(int32_t genre);

// Run state of the layout, in printer dots once loaded.
inline TReglagesEmploi ReglagesCourants;
inline int32_t PoidsLegende = 1;
inline int32_t TailleStandardStockee = 8;
// The standard size as converted for the page, in points of the printer's canvas (the pens follow it).
inline int32_t TailleStandardConvertie = 8;
inline int32_t HauteurPieds = 0;
inline int32_t HauteurEntete = 0;
inline int32_t LargeurBlocGrille = 0;   // Wg
inline int32_t HauteurBlocGrille = 0;   // Hg
inline int32_t UniteX = 0, UniteY = 0;  // u = Wg / 20, v = Hg / 40
inline int32_t HauteurTitreGrille = 0;  // t = Hg / 29
inline int32_t PlumeEpaisse = 2, PlumeFine = 1;
inline uint8_t DispositionPage = 2;     // 0 portrait days as columns, 1 portrait rows, 2 landscape columns, 3 rows
inline int32_t JoursVides = 0;          // empty days the useful range skips
inline bool UneSeuleSemaine = false;
// The first position's far edges, put back by `RemettreGrilleEnHaut`.
inline int32_t GrilleDroitePremiere = 0, GrilleBasPremiere = 0;
inline int32_t OrigineGrilleX = 0, OrigineGrilleY = 0;
// The components list of a group and the week strip of a teacher are printed on this page.
inline int32_t LignesComposantes = 0;
inline bool ComposantesImprimees = false, BandeSemainesImprimee = false;

// The settings of the current column into the run state, with margins and fonts in dots.
void ChargerParametresEmploi();
// The same for the week lines: hour labels and start and end times off.
void ChargerParametresEmploiEnLigne();
// Grids across and down for a count of grids; 0 or more than 49 keeps them.
void DefinirGrillesParPage(int32_t nombre);
void CalculerPage();
void CalculerGrille();
void CalculerGrilleEnLigne();
void RecalculerGrille();
void PositionnerGrilleSuivante();
void RemettreGrilleEnHaut();
// Thick and thin pens for a converted standard size.
void LargeursPlumes(int32_t standard, int32_t& epaisse, int32_t& fine);

}  // namespace velcor::rapports::ancien
