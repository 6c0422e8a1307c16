#pragma once
// What the week-set editor knows and decides, apart from its windows so that tests drive it directly:
// the edited week set with the eleven week sets shown beside it, the editing mode and options, and
// the rules — how a mouse gesture changes the value in each mode (inert weeks never change), which
// mark a week cell shows (holiday, signal, cross, rank, padlock, label, text: first that applies),
// the colours of a cell, the months on the calendar scale, the layout of the editor's strips, the
// periods with their colours, markers and drops, and the first and last days.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Domaine.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Geometrie.h"

namespace velcor::controls {

using platform::TColor;
using platform::TRect;
using D = TypeDomaineHebdomadaire;

enum TOptionCustomDomaine : std::uint8_t { Ocd_Nombres, Ocd_Rect3d, Ocd_Textes };
using TypeOptionCustomDomaine = std::uint8_t;  // bit n for option n
constexpr TypeOptionCustomDomaine EnsembleOption(TOptionCustomDomaine o) { return static_cast<TypeOptionCustomDomaine>(1u << o); }

enum TypeModeEditionCustomDomaine : std::uint8_t {
  meDomaine,
  meDomaineCommeListe,
  meUneSeuleSemaine,
  mePeriode,
  meFrequence,
  meMois
};

constexpr bool ModePeriodes(TypeModeEditionCustomDomaine m) { return m == mePeriode || m == meFrequence; }

// The state of an editor that its strips read.
struct TEtatDomaine {
  TypeOptionCustomDomaine Options = EnsembleOption(Ocd_Rect3d);
  TypeModeEditionCustomDomaine ModeEdition = meDomaine;
  std::int32_t Valeur = 0, ValeurMinimale = 1, ValeurMaximale = 52, NombreSemaines = 52;
  D DomaineActif = kDomaineComplet;  // editable weeks
  D SemainesHachurees, Domaine, DomaineDeFond, SemainesNumerotees, SemainesCroix, SemainesCroixSouples,
      SemainesFeriees, SemainesVerrouillees, DebutsPeriodes;
  TypeEnsembleMois Mois = 0;
  D SemainesSurlignees, SemainesSignalees;
  bool Actif = true;  // the control is enabled
  bool GriserSiInerte = true, FeriesSurCroixSouples = true, AvecCouleursParametrables = false;
  bool Sur1Chiffre = false, SemainesCalendaires = false, WithDrag = true;
  std::string TexteDomaine;
  TColor CouleurFondMois = platform::clBtnFace, CouleurMoisSelection = platform::clBtnFace,
         CouleurFond = platform::clBtnFace, CouleurInerte = platform::clBtnFace,
         CouleurSelection = platform::clBtnFace, CouleurNonSelection = platform::clBtnFace;
  TDateTime PremierJour = 0, DernierJour = 363;

  bool Option(TOptionCustomDomaine o) const { return (Options >> o) & 1u; }
  // Inert: drawn lightened and never changed by the mouse.
  bool Inerte(int semaine) const {
    return GriserSiInerte && (!DomaineActif.Contient(semaine) || !Actif || ModeEdition == meMois);
  }
};

// ---- Selection with the mouse --------------------------------------------------------------------

// The value after extending the selection from the anchor to week w, from the copy taken at the
// press; weeks outside the editable set keep their state whatever the mode.
D EtendreSelectionSemaines(TypeModeEditionCustomDomaine mode, const D& valeur, const D& copie, const D& editables,
                           int ancre, int w, bool shift, bool ctrl);

// A drag over the week cells: what a press, a move and a release do to the value. The owner fires
// its notifications around it (it is told whether the press started a drag).
class TSelectionSemaines {
 public:
  explicit TSelectionSemaines(TEtatDomaine& etat) : etat_(etat) {}
  // Answers true when the press starts a drag (the cell is editable and the mode selects weeks).
  bool Presser(int cellule, bool shift, bool ctrl);
  // Answers true when the current cell changed.
  bool Deplacer(int cellule);
  // Ends a drag: the value is recomputed from the copy with the release's keys.
  void Relacher(int cellule, bool shift, bool ctrl);
  bool EnCours() const { return enCours_; }
  int Ancre() const { return ancre_; }
  int Courante() const { return courante_; }
  // The cells to repaint after the last extension (from the lowest to the highest changed one).
  int PremiereARepeindre() const { return repeindreDe_; }
  int DerniereARepeindre() const { return repeindreA_; }

 private:
  void Etendre(int w, bool shift, bool ctrl);
  TEtatDomaine& etat_;
  D copie_;
  int ancre_ = 1, courante_ = 1;
  bool enCours_ = false, shiftPrecedent_ = false, shift_ = false, ctrl_ = false;
  int repeindreDe_ = 0, repeindreA_ = 0;
};

// Month selection in meMois: months between the anchor and w are added when the anchor was not in
// the copy, removed otherwise.
TypeEnsembleMois EtendreSelectionMois(TypeEnsembleMois copie, int ancre, int w);
// Whether a school-year month holds an editable week.
bool MoisEditable(const TEtatDomaine& etat, int mois);

// ---- Week cells ----------------------------------------------------------------------------------

enum class MarqueSemaine { Aucune, Ferie, Signal, Croix, CroixSouple, Numero, Cadenas, Libelle, Texte };
// The one mark a week cell shows: the first that applies.
MarqueSemaine MarqueDeSemaine(const TEtatDomaine& etat, int semaine, bool imageCadenas);

// A week label reduced to fit its cell: its last digit with `sur1Chiffre`, else without leading
// digits until its width + 4 fits the cell.
template <class Mesure>
std::string ReduireLibelle(std::string texte, bool sur1Chiffre, int largeurCellule, Mesure largeurTexte) {
  if (sur1Chiffre) return texte.empty() ? texte : texte.substr(texte.size() - 1);
  while (texte.size() > 1 && largeurTexte(texte) + 4 > largeurCellule) texte.erase(0, 1);
  return texte;
}

enum class CadreCellule { Aucun, Releve, Creuse };
struct CouleursCellule {
  TColor Brosse;
  TColor Crayon;
  CadreCellule Cadre;          // the 3-D frame drawn with the rectangle's fill
  bool Parametrable = false;   // colours from the owner only: nothing else is drawn
  bool Hachures = false, Surlignage = false;
  CadreCellule Cadre3D = CadreCellule::Aucun;  // the editable week's own one-pixel frame
};
// `periode` is the period colour carried to this cell; `active` and `inerte` the owner's colours for
// a selected and an unselected cell with AvecCouleursParametrables.
CouleursCellule CouleursDeSemaine(const TEtatDomaine& etat, int semaine, TColor periode,
                                  std::optional<TColor> active, std::optional<TColor> inerte);

// ---- Periods -------------------------------------------------------------------------------------

extern const std::array<TColor, 10> kCouleursPeriodes;
// The period at position p (0 for the one starting at week 1).
TColor CouleurPeriode(int position);
// The start weeks of the periods in week order, week 1 first.
std::vector<int> DebutsDesPeriodes(const D& debuts, int nombreSemaines);
// The number (from 1) of the period that holds week w.
int PeriodeDeSemaine(const std::vector<int>& debuts, int semaine);
// The left of the marker of week s on a strip of the given width (markers `largeur` wide).
int PositionMarqueur(int semaine, int largeur, int largeurBande);

enum class DepotPeriode { Suppression, Deplacement, Selection };
struct ResultatDepot {
  DepotPeriode Genre;
  int Semaine;                    // the drop week
  bool AgrandirPrecedent = true;  // for a deletion: false when merged into the previous period
};
// A marker dropped with its centre at x: its previous and next starts (0 when none), its week before
// the drag, its left edge, the cell width and the number of weeks.
ResultatDepot DeposerMarqueur(int centre, int gauche, int largeur, int largeurCellule, int nombreSemaines,
                              int semaineAvant, int precedente, int suivante);

// ---- Months on the calendar ----------------------------------------------------------------------

// The month strip's scale: the first day of the first month, pixels per 1000 days, the width of a
// 31-day month and the x of the first month's start.
struct EchelleMois {
  TDateTime M0 = 0, Dernier = 0;
  int K = 0, W31 = 0, X0 = 0;
  // The x where month i (from 1) ends (its next month's first day).
  int FinMois(int i) const;
  int DebutMois(int i) const;  // the end of month i - 1 (x0 for month 1)
  // The month (from 1) under x.
  int MoisEn(int x) const;
  // How many months start before the last day.
  int NombreMois() const;
};
EchelleMois CalculerEchelleMois(TDateTime premierJour, int nombreSemaines, int largeurCellule, int gaucheSemaines);

// ---- Layout --------------------------------------------------------------------------------------

struct EntreeDispositionDomaine {
  int Largeur = 0, Hauteur = 0;
  TypeModeEditionCustomDomaine Mode = meDomaine;
  bool InfosMois = false, SeparateursMois = false, InfosPeriodes = true, InfosSemaines = true;
  bool EditionValeur = false;
  bool AvecLibelle = false;
  int HauteurPoliceMois = 11, HauteurPolicePeriodes = 11;
  int LeftDomaine = -1;
  int NombreSemaines = 52;
};
struct DispositionDomaine {
  std::optional<TRect> Mois, Periodes, Numeros, Libelle, Valeur;
  TRect Semaines;
  int LargeurCellule = 0;
};
DispositionDomaine DisposerBandes(const EntreeDispositionDomaine& e);

// ---- Dates and value -----------------------------------------------------------------------------

// The last day and the number of weeks after setting the last day to `date`: the date is moved
// forward to the day before the first day's weekday.
struct Fin {
  TDateTime DernierJour;
  int NombreSemaines;
};
Fin FinDepuisDernierJour(TDateTime premierJour, TDateTime date);

// The value after a validated entry: empty when refused (outside a non-negative bound).
struct ResultatSaisieValeur {
  bool Refuse = false;
  std::int32_t Valeur = 0;
};
ResultatSaisieValeur ValeurSaisie(std::string_view texte, std::int32_t valeur, std::int32_t minimum,
                                  std::int32_t maximum);
// "xxx" for a negative value.
std::string TexteValeur(std::int32_t valeur);

}  // namespace velcor::controls
