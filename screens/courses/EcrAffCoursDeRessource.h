#pragma once
// The courses-of-a-resource display: beside the list of teachers, classes or groups, every session of
// the courses of the resources selected there over a period of dates, with the totals of each
// resource, grouping and subject (the rows of CoursDeRessource.h). It is a display mode of the
// teachers' and diplomas' pages (mode 7 and 6): show, hide, refresh and lay out.
//
// What it shows is decided by plain functions a test drives without a window (columns by kind of
// data, order and the columns option; the cell texts and colours; the widths by screen-width slot;
// the period's two day lists, each bound to the other); the form only shows and forwards. Selecting
// rows makes their courses the selection of courses shown in the course sheet.
//
// Options (user parameters): the order (0 chronological, 1 by course), the grouping (0 course
// typology, 1 family of subjects), the columns (bit 1 room, 2 weighting, 4 total, 8 the teachers'
// quota or the classes' curriculum). Students and groups never show the bit-8 columns: the bit is
// cleared while the display shows them and given back when it hides.

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Calendrier.h"
#include "screens/courses/CoursDeRessource.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// ---- What the display decides, without widgets ---------------------------------------------------

// The columns of a kind of data (teachers, diplomas, students, groupings) in an order, with the
// columns option and the grouping.
std::vector<std::string> ColonnesCoursDeRessource(uint8_t genreDonnees, uint8_t ordre, uint8_t colonnes,
                                                  uint8_t regroupement);
// A column's width at a screen-width slot (1..7), with the columns option.
int32_t LargeurColonneCoursDeRessource(const std::string& nom, int32_t emplacement, uint8_t colonnes,
                                       uint8_t genreDonnees);
// The title of a column: on both title rows, or on the second only.
struct TitreColonneCDR {
  std::string Texte;
  bool DeuxRangs = false;
};
TitreColonneCDR TitreColonneCoursDeRessource(const std::string& nom, uint8_t genreDonnees, uint8_t regroupement,
                                             bool pageEnseignants);
// The title of a column's group, on the first title row ("Cours/séance", the contribution or the
// curriculum); empty when the column has none.
std::string TitreGroupeCoursDeRessource(const std::string& nom, uint8_t genreDonnees);
// A cell's text; `gris` tells a duration drawn in grey (a session outside the count), `attention`
// the warning picture of a class not matching its curriculum.
struct CelluleCDR {
  std::string Texte;
  bool Gris = false;
  bool Attention = false;
  bool Rouge = false;  // a date on a public holiday
  bool Droite = false;
};
CelluleCDR CelluleCoursDeRessource(const std::string& nom, const TypeLigneCoursDeRessource& ligne,
                                   uint8_t genreDonnees, uint8_t regroupement, bool avecParties);
// Colours (0x00BBGGRR) of a cell of a row by its level and the column's rank among those shown
// (0-based), in an order; -1 for the list's own colour.
struct CouleursCDR {
  int64_t Fond = -1;
  int64_t Texte = -1;
};
CouleursCDR CouleursCoursDeRessource(int32_t niveau, int32_t colonne, uint8_t ordre);

// The period: the working days (1..7) of a week and the date chosen in it.
std::vector<int32_t> JoursOuvresCDR();
struct PeriodeCDR {
  TDateTime Debut = 0, Fin = 0;  // 0: not chosen
  int32_t IndexDebut = -1, IndexFin = -1;  // the items selected in the two lists (-1: empty)
};
// Fills the two lists of the first and last working weeks: each the stored date's day, else the
// first (start) or last (end) working day, or the last item when that day is not a working day; an
// end before the start is raised to it.
void RemplirPeriodeCDR(PeriodeCDR& p, const TypeDomaineHebdomadaire& semaines);
// The start (end) chosen by its item; not later than the end (not earlier than the start).
void ChoisirDebutCDR(PeriodeCDR& p, const TypeDomaineHebdomadaire& semaines, int32_t index);
void ChoisirFinCDR(PeriodeCDR& p, const TypeDomaineHebdomadaire& semaines, int32_t index);

// ---- The screen's state (kept while the program runs) --------------------------------------------

struct EtatCoursDeRessource {
  bool Affiche = false;
  int32_t NiveauDeploiement = 0;
  uint8_t DernierOrdre = kOrdreParCours;
  PeriodeCDR Periode;
  std::vector<uint32_t> RessourcesMemorisees;
  bool Bit8AEntree = false;
};
extern EtatCoursDeRessource CoursDeRessourceEtat;

class TModeleCoursDeRessource;

class TFicheAffichageCoursDeRessource : public QWidget {
 public:
  TFicheAffichageCoursDeRessource();
  ~TFicheAffichageCoursDeRessource() override;

  QWidget* PanelCoursRessource;
  QWidget* PanelFenetreCoursRessource;
  QWidget* PanelListeCoursRessource;
  QTableView* ListeCoursRessource;
  QLabel* LabelMessageAucuneSelection;
  QWidget* PanelTitreCoursRessource;
  QLabel* TitreCoursRessource;
  QLabel* LabelDu;
  QLabel* LabelAu;
  QLabel* LabelTitrePrincipal;
  QWidget* PanelDeploiementCoursRessource;
  std::array<QToolButton*, 4> BtnCoursRessourceNiv{};
  QWidget* PanelBtnOption;
  QToolButton* BtnParam;
  QWidget* PanelComboDu;
  QComboBox* ComboDateDebut;
  QWidget* PanelComboAu;
  QComboBox* ComboDateFin;

  TTableCoursDeRessource Table;
  std::vector<std::string> Colonnes;
  uint8_t Genre = 0;
  uint8_t Ordre = kOrdreParCours;

  void Rafraichir();
  void DefinirColonnes();
  void Dimensionner();
  void SpeedButtonClick(int32_t niveau);
  void BtnParamClick();
  void ComboDateDebutClick(int index);
  void ComboDateFinClick(int index);
  void ListeCoursRessourceSurSelection();
  // The activation of a cell of a data row (1-based; a double click, like every list's activation):
  // the deployment toggle. Skipped while rows are being dragged.
  void ActiverLigne(int32_t ligne);
  // The ghost's text while rows are dragged over row `ligne` (1-based): the selection's for a
  // session, none for a total.
  std::string ListeCoursRessourceSurAccederInfoFantome(int32_t ligne) const;
  // Rows of the selection are being dragged (pressed on a selected session and moved).
  bool Glissement() const { return glisse_; }
  // The hint of a cell (row 1-based below the titles); empty when none is kept.
  std::string BulleCellule(int32_t ligne, int32_t colonne) const;
  // The courses of the selected session rows.
  std::vector<uint32_t> CoursSelectionnes() const;
  const TypeLigneCoursDeRessource* LigneDeRang(int32_t ligne) const { return Table.Ligne(Ordre, ligne); }
  int32_t NombreLignes() const { return Table.Nombre(Ordre); }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void RemplirCombos();
  // The drag of the selected rows: pressed on a selected session row (1-based, 0 none), then moved.
  int32_t lignePressee_ = 0;
  QPoint pointPresse_;
  bool glisse_ = false;
  TModeleCoursDeRessource* modele_ = nullptr;
  bool occupe_ = false;
};

// The form while shown (nullptr otherwise).
TFicheAffichageCoursDeRessource* FicheCoursDeRessource();

// The display-mode entries.
void AfficherCoursDeRessource(QWidget* hote, int32_t argument);
void MasquerCoursDeRessource();
void RafraichirCoursDeRessource(bool drapeau);
void DimensionnerCoursDeRessource();
shell::TModeAffichage ModeCoursDeRessource();

// The program's wiring: the mode of the diplomas' page (the teachers' page registers it itself).
void InstallerCoursDeRessource();
void RetirerCoursDeRessource();

}  // namespace velcor::ecrans
