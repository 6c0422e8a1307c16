#pragma once
// The calendar print screen (`TFicheImpCalendrier`), print numbers 9900001 (the general calendar:
// a chart of the 52 weeks with a line per calendar and per period) and 9900002 (the detailed
// calendar: a page per calendar of month blocks whose days are divided among the periods holding
// their week). A report screen: the print panel, the list report and these rows and cell painters.
//
// Its options are the first 22 bytes of the screen's own area of the print-settings record
// (offsets 1004 to 1025 of the record), one byte each:
//   1004 detailed (0 general, 1 detailed) | 1005 one calendar a page | 1006 empty periods printed |
//   1007 week numbers | 1008..1012 periods 1 to 5 printed | 1013..1024 months 1 to 12 of the school
//   year printed | 1025 legend of the periods
// Example, the defaults: 00 00 00 00 01 01 01 01 01, twelve 01, 01.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Calendriers.h"
#include "platform/ui/Couleurs.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/lists/QRVCLBande.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace velcor::listes {

class TQRVCLImprimante;
class TQRVCLReport;

struct TOptionsImpCalendrier {
  bool Detaille = false, UnParPage = false, PeriodesVides = false, NumerosSemaine = false;
  std::array<bool, 5> Periodes{true, true, true, true, true};
  std::array<bool, 12> Mois{true, true, true, true, true, true, true, true, true, true, true, true};
  bool Legende = true;
  bool operator==(const TOptionsImpCalendrier&) const = default;
};
inline constexpr int32_t kTailleOptionsImpCalendrier = 22;
TOptionsImpCalendrier LireOptionsImpCalendrier(const TEnregistrementParametresImpression& e);
void EcrireOptionsImpCalendrier(const TOptionsImpCalendrier& o, TEnregistrementParametresImpression& e);

inline constexpr uint8_t kLigneCalendrierVide = 0, kLigneCalendrier = 1, kLignePeriode = 2;

struct TLigneImpCalendrier {
  uint8_t Genre = kLigneCalendrierVide;
  uint32_t Calendrier = 0;  // record number
  std::string Texte;
  TypeDomaineHebdomadaire Semaines;
  platform::TColor Couleur = platform::clWhite;
  int32_t Periodes = 0;  // a calendar line: the period lines printed under it
};

// The rows of a print of these calendars (record numbers in name order), `lignesParPage` data rows
// a page.
std::vector<TLigneImpCalendrier> LignesCalendrierGeneral(const std::vector<uint32_t>& calendriers,
                                                        const TOptionsImpCalendrier& o, bool noirEtBlanc,
                                                        int32_t lignesParPage);
std::vector<TLigneImpCalendrier> LignesCalendrierDetaille(const std::vector<uint32_t>& calendriers,
                                                         int32_t lignesParPage);

// A month block of the detailed calendar: the months placed on the page, and the periods of a day.
struct TPlaceMois {
  int32_t Mois = 0;  // of the school year, 1 to 12
  int32_t Ligne = 0, Colonne = 0;
};
std::vector<TPlaceMois> PlacesMois(const std::array<bool, 12>& mois, bool portrait);
// How a working day's cell is divided among k periods: columns and rows.
std::pair<int32_t, int32_t> DivisionJour(int32_t k);
platform::TColor CouleurPeriode(int32_t periode);  // 1 to 5

// The print being made: what the cell painters draw.
struct TImpressionCalendrier {
  TOptionsImpCalendrier Options;
  std::vector<TLigneImpCalendrier> Lignes;
  const TLigneImpCalendrier* Courante = nullptr;
  size_t IndiceCourant = 0;
  bool NoirEtBlanc = false;
  bool Portrait = true;
  bool TitreAffiche = true;
  bool SemainesCalendaires = false;
};
extern TImpressionCalendrier* ImpressionCalendrierCourante;

void DessinerLibelleGeneral(TQRVCLBande* b, uint32_t ligne, TEtatLigne& etat, platform::Canevas& c, platform::TRect& r);
void DessinerGraphiqueGeneral(TQRVCLBande* b, uint32_t ligne, TEtatLigne& etat, platform::Canevas& c, platform::TRect& r);
void DessinerPageDetaillee(TQRVCLBande* b, uint32_t ligne, TEtatLigne& etat, platform::Canevas& c, platform::TRect& r);

class TFicheImpCalendrier : public QDialog {
 public:
  // The print number chosen by the calendars window, and the calendars selected there.
  TFicheImpCalendrier(uint32_t numero, std::vector<uint32_t> selection, QWidget* parent = nullptr);
  ~TFicheImpCalendrier() override;

  TQRVCLImprimante* Panneau;
  TQRVCLReport* Rapport;
  TOptionsImpCalendrier Options;
  QRadioButton* RadioButtonCalendrierGeneral;
  QRadioButton* RadioButtonCalendrierDetaille;
  QGroupBox* GroupBoxDisposition;
  QGroupBox* GroupBoxContenu;
  QGroupBox* GroupBoxContenuDetaille;
  QGroupBox* GroupBoxPeriodeAImprimer;
  QGroupBox* GroupBoxMoisAImprimer;
  QCheckBox* CheckBoxUnCalendrierParPage;
  QCheckBox* CheckBoxAvecPeriodeVide;
  QCheckBox* CheckBoxNumeroSemaine;
  QCheckBox* CheckBoxLegendePeriode;
  std::array<QCheckBox*, 5> CheckBoxPeriode;
  std::array<QCheckBox*, 12> CheckBoxMois;

  uint32_t NumeroImpression() const { return Options.Detaille ? 9900002 : 9900001; }
  // Preview (1), print (2) or close (3), as the panel's buttons.
  void ClickButton(uint32_t bouton);
  // The calendars printed: the selection, or all with the extraction, in name order.
  std::vector<uint32_t> CalendriersImprimes() const;
  // The last run's rows (kept for the tests).
  std::vector<TLigneImpCalendrier> DernieresLignes;

 private:
  void EcrireOptions(uint32_t numero);
  void AfficherGroupes();
  void ChangerMode(bool detaille);
  void Lier(QCheckBox* b, bool& option);
  std::vector<uint32_t> selection_;
  bool enLecture_ = false;
};

// Fills the calendars window's print hook.
void InstallerImpressionCalendriers();

}  // namespace velcor::listes
