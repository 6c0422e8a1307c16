#pragma once
// The cumulated print of the courses of a resource ("Liste des cours cumulés"): the rows that the
// courses-of-a-resource display shows (screens/courses/CoursDeRessource.h), copied into print rows
// with their cell texts, the rows that keep pages apart and the component rows of groupings; the
// columns of the detail band with their cells; and the period heading (one line for a run of
// weeks, else months, week dates and week numbers over 53 columns) that the timetable list shares.
//
// Print row styles: 0 blank (nothing drawn), 1 data, 2 component row, 3 data row that ends a page
// or the list (bottom border). Pages are kept by padding with blank rows to the end of the current
// page: every page function asks for at least one row per page (the print screen refuses a page
// without room before it fills).
//
// Columns (base widths in tenths of a millimetre, scaled to the page's width):
//   0 resource 200 | 1 detail resources 120 | 2 category 75 | 3 subject 120 | 4 rooms 120 |
//   5 state 50 | 6 place 120 | 7 duration 80 | 8 weighting 75 | 9 total 80 | 10 planned 80 |
//   11 difference 80
// shown always 0-3 and 5-7; 4, 8 and 9 with their options; 10 and 11 by course for teachers with the
// contributions option or diplomas with the curriculum option. Band order chronologically 0, 6, 5,
// 7, 8, 9, 2, 3, 1, 4; by course 0, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Couleurs.h"
#include "reports/lists/QRVCLBande.h"
#include "reports/lists/QRVCLReport.h"
#include "screens/courses/CoursDeRessource.h"

namespace velcor::impcours {

inline constexpr uint8_t kStyleCumulVide = 0, kStyleCumulDonnee = 1, kStyleCumulComposante = 2,
                         kStyleCumulFinPage = 3;

struct TypeLigneImpCumul {
  uint32_t Numero = 0;
  int32_t Niveau = 0;
  uint8_t Style = kStyleCumulVide;
  uint8_t Etat = 0;
  platform::TColor CouleurDate = 0;  // red (0x0000FF) on a public holiday
  platform::TColor CouleurCategorie = platform::clWhite;
  uint8_t RessourceChangee = 0;
  uint8_t HorsDecompte = 0;
  // Cut when the row is built: 255, 255, 100, 100, 100, 50, 30 x 6, 255, 255.
  std::string TexteRessource, TexteSecondaires, TexteSalles, TexteMatiere, TexteCategorie, TextePlace, TexteEtat,
      TexteDuree, TextePonderation, TexteTotal, TextePrevu, TexteEcart, TexteComposantesEnseignant,
      TexteComposantesRegroupement;
  uint8_t Alerte = 0;
};

// The run state that the fill and the cells share, set by the print screen before the fill.
struct EtatImpCumul {
  uint8_t GenreDonnees = 3;  // 3 teachers, 4 diplomas, 5 students, 6 groupings
  uint8_t ModeImpression = 0;  // 0 cumulated list, 1 timetable list
  uint8_t Ordre = ecrans::kOrdreParCours;  // the display mode of the rows
  uint8_t Regroupement = ecrans::kRegroupementTypologie;
  bool AvecParties = true;
  bool NoirEtBlanc = false;
  uint32_t LignesFixes = 2;
  uint32_t LignesParPage = 0;
  // Options of the screen.
  bool ColonneSalle = false, ColonnePonderation = false, ColonneTotal = false, ColonneApport = false;
  bool ComposantesEnDetail = false, UneRessourceParPage = false;
  bool AfficherDates = false, AfficherSemaines = false, SemainesCalendaires = false;
  TypeDomaineHebdomadaire Semaines;
  std::string TexteJourDebut, TexteJourFin;
  TDateTime DateDebut = 0, DateFin = 0;  // the chosen start and end days
  int32_t IndexJourDebut = 0, IndexJourFin = 0;
  std::array<bool, 12> ColonnesVisiblesCumul{};
};
extern EtatImpCumul EtatImpressionCumul;

// The print rows of the run (empty outside a run).
extern std::vector<TypeLigneImpCumul> TableLignesImpCumul;
void CreerTableLignesImpCumul();
void LibererTableLignesImpCumul();
// The cleared row: numbers 0, style 0, white colours, empty texts but the category's "none".
TypeLigneImpCumul ViderLigneImpCumul();

void AjouterLignesVidesCumul(int32_t n);
// Pads the current page with blank rows.
void CompleterPageCumul();
// Pads the current page when a block of n rows that fits a page does not fit what is left of it.
void GarderBlocSurPage(int32_t n);

// Appends the print rows of the rows the table shows in the run's order.
void RemplirLignesImpCumul(const ecrans::TTableCoursDeRessource& table);

// The visible columns and the band order with their widths (tenths of a millimetre) for a zone of
// that many millimetres.
struct ColonneCumul {
  int32_t Colonne = 0;
  double Largeur = 0;
};
std::array<bool, 12> ColonnesVisiblesDe(const EtatImpCumul& etat);
std::vector<ColonneCumul> ColonnesCumul(const EtatImpCumul& etat, double zone);
// The columns of one page's band (the OnDefinirColonne work of the cumulated mode).
void DefinirColonnesCumul(listes::TQRVCLReport& rapport, listes::TQRVCLBande& bande);

// ---- The period heading, shared with the timetable list
// Whether the week set is one run of weeks.
bool SemainesEnUneSuite(const TypeDomaineHebdomadaire& semaines);
// The one line of a run: "Du <start> au <end> (semaine n)" / "(semaines a-b)" as the options ask.
std::string TexteEnTetePeriodeSuite(const TypeDomaineHebdomadaire& semaines, const std::string& debut,
                                    const std::string& fin, bool dates, bool numeros);
// The label of a week (ISO number with calendar weeks, else the school week number).
std::string LibelleSemaineEnTete(int32_t semaine, bool calendaire);
// The fixed heading lines of the cumulated mode.
uint32_t LignesFixesCumul(const TypeDomaineHebdomadaire& semaines, bool dates, bool numeros);
void DessinerEnTetePeriode(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                           int32_t indexFin, int32_t indexDebut, const std::string& texteFin,
                           const std::string& texteDebut, const TypeDomaineHebdomadaire& semaines);
void DessinerBandeMois(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                       const TypeDomaineHebdomadaire& semaines);
void DessinerBandeDatesSemaines(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                                int32_t indexFin, int32_t indexDebut, const TypeDomaineHebdomadaire& semaines);
void DessinerBandeSemaines(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                           const TypeDomaineHebdomadaire& semaines);

// After a cumulated print: the display refreshed when its shown rows are no longer those counted
// before the print.
void ReconstruireLignesAffichage(int32_t nombreAvant);

}  // namespace velcor::impcours
