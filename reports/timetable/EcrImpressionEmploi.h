#pragma once
// The timetable print dialog: the timetables of a set of resources of one kind (teachers,
// diplomas with their parts, students, groupings, rooms, or the resource of the course window)
// previewed, printed, mailed to their people with paper copies for the others, or, in web mode,
// published as web pages. Every control edits an option of its report (`TRapportEmploi`) or a
// working value copied into the options before a job and at closing. The settings are one
// property tree per resource kind and target (print, publish) in set 0 of the grid print
// settings store, read when the dialog is made and written when it closes.
//
// What the dialog decides without its widgets is in plain functions below (the resource choice
// shown, the margin bound, the footnote choices a layout allows), so that tests state them once.

#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "foundation/Domaine.h"
#include "platform/ui/Imprimante.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "reports/grid/ImprimableEmploi.h"
#include "reports/timetable/KvMemo.h"
#include "reports/timetable/VCLTreeControl.h"
#include "reports/timetable/VclPrevi.h"

namespace velcor::controls {
class TObjetDomaine;
class TCustomDomaine;
}

namespace velcor::rapports {

// Kinds of data of the dialog (`TypeGenreDonnees`).
inline constexpr uint8_t kDonneesEnseignants = 3;
inline constexpr uint8_t kDonneesDiplomes = 4;
inline constexpr uint8_t kDonneesEleves = 5;
inline constexpr uint8_t kDonneesRegroupements = 6;
inline constexpr uint8_t kDonneesSalles = 7;
inline constexpr uint8_t kDonneesRessourceCours = 8;

// Resource choices (`ChoixDonnees`).
inline constexpr uint8_t kChoixExtraction = 0;
inline constexpr uint8_t kChoixTout = 1;
inline constexpr uint8_t kChoixToutAvecParties = 2;
inline constexpr uint8_t kChoixSelection = 3;

// Targets of a job.
inline constexpr uint8_t kCibleJobApercu = 1;
inline constexpr uint8_t kCibleJobPagesWeb = 2;
inline constexpr uint8_t kCibleJobImprimante = 3;
inline constexpr uint8_t kCibleJobEmail = 4;

// The choice shown for a stored one: all stays all; the selection when it holds something; else
// the extraction when it does, else all (1, or 2 with the parts of diplomas).
uint8_t ChoixAffiche(uint8_t stocke, int32_t nombreSelection, int32_t nombreExtraction, bool avecParties);
// Two thirds of the paper's smaller side (tenths of a millimetre) in centimetres.
long double LimiteMarges(int32_t largeurPapier, int32_t hauteurPapier);
// The same bound taken along a margin's own axis (side 0 left, 1 right, 2 top, 3 bottom): two
// thirds of the sheet's width for the left and right margins, of its height for the others, the
// sheet turned in landscape.
long double LimiteMargeSelonAxe(int cote, int32_t largeurPapier, int32_t hauteurPapier, bool paysage);
// A margin entered beside its opposite one: cut so that both stay within the limit.
long double BornerMarge(long double valeur, long double opposee, long double limite);
// Footnotes under each grid are offered for one line per week or fewer than 3 grids per page.
bool RenvoisSousGrillePossibles(bool uneLigneParSemaine, int32_t grillesParPage);
// The per-page list: the copy counts a sheet can hold up to 18 (grids, months), 1 to 49 (lines).
std::vector<int32_t> ValeursParPage(bool uneLigneParSemaine);

// What the print dialogs of the timetables, the occupation grids and the weekly plannings share.
// The period editor: one week set titled "Période :" over the printed period, numbered, selected
// weeks green and others silver, from the base's first day, with the base's calendars (the one the
// main window shows chosen) and the week texts as hints. Its changes are the caller's.
void PreparerDomaineImpression(controls::TObjetDomaine& domaine, const TypeDomaineHebdomadaire& periode,
                               bool semainesCalendaires);
// The day lists (the base's worked days) and hour lists (start and end labels of the slots), the
// grid's stored positions beyond them brought back to the first or last entry, then shown.
void RemplirListesPlages(QComboBox& jourDebut, QComboBox& jourFin, QComboBox& heureDebut, QComboBox& heureFin,
                         TRenduGrille& grille);
// The printer group: the printer's name, the copies (when shown), the sorted copies box without
// its handler, the paper list with the report's format selected (the first when none matches).
void AfficherGroupeImprimante(TRapport& rapport, QLabel& nom, QLineEdit* copies, QCheckBox& triees, QComboBox& formats);
// The installed printers in a list, the current one selected; true when one was chosen and its
// settings read back (`formatChange` when its paper format differs).
bool ChoisirImprimante(QWidget* parent, TRapport& rapport, bool& formatChange);
// The copies the preview left: shown in the entry (when it shows another number), stored, applied.
void DefinirCopies(QLineEdit& edit, TRapport& rapport, int32_t n);
// A page margin by side: 0 left, 1 right, 2 top, 3 bottom.
long double& MargeDuCote(TOptionsRapport& options, int cote);
// The copies entry: empty or "0" reads "1"; a text that is not a whole number keeps `nbCopies`.
void LireNombreCopies(QLineEdit& edit, int32_t& nbCopies);
// A margin panel's entry: not a number puts the stored value back and answers false; otherwise the
// value (to the hundredth) cut against its opposite margin and the limit is stored and shown.
bool SaisirMarge(QLineEdit& panel, long double& marge, long double opposee, long double limite);
// The course font's derived fonts: the title's and the comment's name and minimum, the hours'.
void DeriverPolicesImpression(TOptionsImprimable& imprimable, TOptionsImprimableEmploi& grille);
// The mock-up of a grid print: column labels, sheet and orientation, lines, grids per sheet,
// margins, paper, footer and header flags (`entetes` false hides them); colours and hours are the
// caller's.
void ApercuGrilles(TVisualisation& v, TRapport& rapport, const TOptionsImprimableEmploi& options,
                   const std::vector<std::string>& colonnes, int32_t parPage, bool horairesEnLignes, bool entetes);
// The short names of the worked days from the grid's first day to its last.
std::vector<std::string> JoursApercu(const TRenduGrille& grille);

// The printer group (`GroupBoxImprimante`): name, set-up button, copies, sorted copies, paper. The
// copies and the sorted box write the report's options; the set-up button chooses the printer
// (a new paper format calls `margesParDefaut`), then `afficher`; a new paper in the list sets the
// format, calls `margesParDefaut`, then `apercu`.
struct TGroupeImprimante {
  QGroupBox* Groupe;
  QLabel *Nom, *NomImprimante, *NombreCopie, *Format;
  QPushButton* Configurer;
  QLineEdit* Copies;
  QCheckBox* Triees;
  QComboBox* Formats;
};
TGroupeImprimante CreerGroupeImprimante(QWidget* parent, TRapport& rapport, std::function<void()> margesParDefaut,
                                        std::function<void()> afficher, std::function<void()> apercu);
// The page tab: the header flags (`GroupBoxEntete`), the footer memo of 12 lines of 150 characters
// with its label, the margins (`GroupBoxMarges`, left, right, top, bottom); the flags and the
// footer write the report's options then call `apercu`; a margin entry calls `saisieMarge`.
struct TOngletPage {
  QGroupBox* Entete;
  QCheckBox *Date, *Page, *Base, *Etab;
  QLabel* LibellePied;
  TKvMemo* Pied;
  QGroupBox* Marges;
  QLabel* LibellesMarges[4];
  QLineEdit* PanneauxMarges[4];
};
TOngletPage CreerOngletPage(QWidget* onglet, TRapport& rapport, std::function<void()> apercu,
                            std::function<void(int cote)> saisieMarge);
// The range group (`GroupBoxPlageAImprimer`): "Du" first day "au" last day, "De" first hour "à"
// last hour in rows 0 and 1 of its grid. A start after the end moves the end, an end before the
// start moves the start; nothing is stored while `affichage` is set; day changes call `apercu`.
struct TGroupePlages {
  QGroupBox* Groupe;
  QGridLayout* Grille;
  QComboBox *JourDebut, *JourFin, *HeureDebut, *HeureFin;
};
TGroupePlages CreerGroupePlages(QWidget* parent, std::function<TRenduGrille&()> grille, bool& affichage,
                                std::function<void()> apercu);
// The resource choice group (`GroupBoxChoixDonnees`): selection, extraction and all, each with its
// count label, in rows 0 to 2 of its grid; their clicks are the dialog's.
struct TGroupeChoix {
  QGroupBox* Groupe;
  QGridLayout* Grille;
  QRadioButton *Selection, *Extraction, *Tout;
  QLabel *NbSelections, *NbExtractions, *NbTout;
};
TGroupeChoix CreerGroupeChoix(QWidget* parent);
// The orientation (`GroupBoxOrientation`, writing the report's orientation, then `apercu`) and axes
// (`GroupBoxAxes`: hours as rows or as columns, given to `axes`) groups.
struct TGroupesAxes {
  QGroupBox *Orientation, *Axes;
  QRadioButton *Portrait, *Paysage, *HeuresEnLignes, *HeuresEnColonnes;
};
TGroupesAxes CreerGroupesAxes(QWidget* parent, TRapport& rapport, std::function<void(bool horairesEnLignes)> axes,
                              std::function<void()> apercu);
// The grid lines group (`GroupBoxLignesGrille`): background grid, half-day lines, day frames, hour
// frames, each writing its flag of the grid options, then `apercu`.
struct TGroupeLignes {
  QGroupBox* Groupe;
  QCheckBox *Quadrillage, *DemiPension, *CadreJours, *CadreHoraires;
};
TGroupeLignes CreerGroupeLignes(QWidget* parent, std::function<TRenduGrille&()> grille, std::function<void()> apercu);
// Runs a job under the printing wait window (its text the target's key, then "en cours"), the
// window the report's progress: true when it completed; an interruption is silent, an announced
// error is shown; the report's progress is cleared whatever happens.
bool ExecuterSousPatience(QWidget* parent, TRapport& rapport, const char* cleCible, const std::function<void()>& job);

// Reads a dialog's stored settings (`lire`); a key missing from them stops the reading there and,
// the first time for the store, says that the print settings were set back. False then.
bool LireReglagesStockes(const std::function<void()>& lire);

// The window's frame: the left column (resources, printer, mock-up) beside the tabs, over the rest.
struct TCadreFiche {
  QVBoxLayout* Principal;
  QHBoxLayout* Haut;
  QVBoxLayout* Gauche;
};
TCadreFiche CreerCadreFiche(QWidget* fiche);

// The controls every grid print dialog has, under the form's names: the shared groups above taken
// into the dialog's members, and the mock-up beside the four tabs.
struct TControlesImpressionGrille {
  QGroupBox* GroupBoxChoixDonnees;
  QRadioButton *RadioButtonSelection, *RadioButtonExtraction, *RadioButtonTout;
  QLabel *LabelNbSelections, *LabelNbExtractions, *LabelNbTout;
  QGroupBox* GroupBoxImprimante;
  QLabel *LabelNomImprimante, *LabelNombreCopie, *LabelNom, *LabelFormat;
  QPushButton* BtnConfigurerImprimante;
  QLineEdit* EditNbCopies;
  QCheckBox* CheckBoxCopiesTriees;
  QComboBox* ComboBoxFormatPapier;
  QWidget* PanelApercuDispo;
  TVisualisation* Visualisation1;
  QTabWidget* PageControl1;
  QWidget *TabSheet1, *Contenu, *TabSheet3, *TabSheet4;
  // Page.
  QLabel* LabelPiedDePage;
  TKvMemo* KvMemoPied;
  QGroupBox* GroupBoxMarges;
  QLabel *LabelMargeGauche, *LabelMargeDroite, *LabelMargeHaut, *LabelMargeBas;
  QLineEdit *PanelMargeGauche, *PanelMargeDroite, *PanelMargeHaut, *PanelMargeBas;
  QGroupBox* GroupBoxEntete;
  QCheckBox *CheckBoxEnteteDate, *CheckBoxEntetePage, *CheckBoxEnteteBase, *CheckBoxEnteteEtab;
  // Content.
  QGroupBox* GroupBoxIndisponibilites;
  QCheckBox *CheckBoxIndispo, *CheckBoxVoeux;
  // Layout.
  QGroupBox* GroupBoxOrientation;
  QRadioButton *RadioButtonPortrait, *RadioButtonPaysage;
  QGroupBox* GroupBoxAxes;
  QRadioButton *RadioButtonJoursColonneHeuresLigne, *RadioButtonJoursLigneHeureColonne;
  QGroupBox* GroupBoxPlageAImprimer;
  QComboBox *ComboBoxJourDebut, *ComboBoxJourFin, *ComboBoxHeureDebut, *ComboBoxHeureFin;
  // Presentation.
  QGroupBox* GroupBoxPolice;
  QLabel *LabelPoliceNom, *LabelPoliceTaille, *LabelPoliceSouhaitee, *LabelPoliceAutorisee;
  QComboBox *ComboBoxNomPolice, *ComboBoxTaillePolice, *ComboBoxTailleMinPolice;
  QGroupBox* GroupBoxLignesGrille;
  QCheckBox *CheckBoxLignesGrille, *CheckBoxLignesDemiPension, *CheckBoxCadreJours, *CheckBoxCadreHoraires;

  void Adopter(const TGroupeChoix& g);
  void Adopter(const TGroupeImprimante& g);
  void Adopter(const TOngletPage& p);
  void Adopter(const TGroupesAxes& g);
  void Adopter(const TGroupePlages& g);
  void Adopter(const TGroupeLignes& g);
  // The mock-up (`PanelApercuDispo`, at least `largeur` wide) at the foot of `gauche`, the four
  // tabs in `haut`.
  void CreerApercuEtOnglets(QWidget* fiche, QBoxLayout& gauche, QBoxLayout& haut, int largeur);
  // The unavailability group (unavailabilities "--", wishes "++"), each box writing its mark of the
  // grid's `Disponibilites`; shown from them by `AfficherIndisponibilites`.
  void CreerGroupeIndisponibilites(QWidget* parent, std::function<TRenduGrille&()> grille);
  void AfficherIndisponibilites(const TRenduGrille& grille);
  // The font group: the system's fonts, the desired size " 1" to "20" and, with `minimum`, the
  // minimum size (`LabelPoliceAutorisee`, `ComboBoxTailleMinPolice`; null without). A desired size
  // below the minimum lowers it and a minimum above the desired size raises it; without the minimum
  // the size is both. Every change derives the fonts (`deriver`). Captions are the dialog's.
  void CreerGroupePolice(QWidget* parent, bool minimum, std::function<TPoliceImpression&()> police,
                         std::function<void()> deriver);
  void AfficherPolice(const TPoliceImpression& police);
  // A margin panel by side: 0 left, 1 right, 2 top, 3 bottom.
  QLineEdit* PanelMarge(int cote) const;
};

class TFicheImpressionEmploi : public controls::TFicheModale, public TControlesImpressionGrille {
 public:
  // `imprimante` null: the program's printer. In web mode the pages are published by the
  // publication's report (CrochetsImpressionWeb.CreerRapport), given the dialog's options.
  TFicheImpressionEmploi(QWidget* owner, const TypeDomaineHebdomadaire& periode, bool semainesCalendaires,
                         bool avecPartiesDiplomes, bool modeWeb, uint8_t genreDonnees,
                         platform::Imprimante* imprimante = nullptr);
  ~TFicheImpressionEmploi() override;

  bool AQuelqueChoseAImprimer() const;
  // The rows the data window has selected (relation entries, students' records), counted again and
  // shown; without it, the selection is the resource lists' own.
  void DefinirSelection(const std::vector<int32_t>& entrees);
  // The resources a choice covers.
  std::vector<int32_t> EntreesDuChoix(uint8_t choix) const;
  int32_t NombreRessources(uint8_t choix) const;
  TRapportEmploi& Rapport() { return *Rapport_; }
  TImprimableEmploi& Imprimable() { return Rapport_->GetImprimableEmploi(); }
  TOptionsImprimableEmploi& OptionsEmploi() { return Imprimable().GetOptionsEmploi(); }
  // Fonts, title, footnotes: the printable's own options.
  TOptionsImprimable& OptionsImp() { return Imprimable().Options(); }
  // The grid source's resource kind (0 teachers, 1 groups, 2 classes, 5 rooms, 6 students...).
  uint8_t GenreSource() const { return genreSource_; }

  // Runs the target of a button as its click does.
  void ButtonApercuOuImprimerClick(QPushButton* bouton);
  void DefinirNombreCopies(int32_t n);
  // The e-mail options window's answer: 4 to mail, 0 for nothing.
  uint8_t DemanderOptionsEmail();
  void EnvoyerParEmail(const std::vector<int32_t>& ressources);

  // State.
  uint8_t GenreDonnees = 0;
  int32_t NombresRessources[4][2] = {};
  int32_t NumeroOnglet = 0;
  uint8_t ChoixDonnees = kChoixSelection;
  int32_t NbMaxLignesPied = 0;
  int32_t NbGrillesParPage = 1;
  int32_t NbLignesParGrille = 10;
  bool SautPageChaqueRessource = false, RepeterMemeGrille = false, MaximiserGrilles = false,
       MaximiserLignes = false, IgnorerPlagesSansCours = false, IgnorerJoursSansCours = false,
       IgnorerSemainesSansCours = false, IgnorerGrillesSansCours = false, HorairesEnLignes = true;
  uint8_t ContenuTitre = 0;
  bool AvecDateSeance = false;
  TypeGestionRenvoisImp GestionRenvois = impRenvoisAucun;
  bool RenvoisParBloc = false;
  bool SemainesCalendaires = false;
  bool AvecPartiesDiplomes = false;
  bool InsertSessions = false;
  bool PagesPubliees = false;
  bool ModeWeb = false;
  // Teachers' {Envoi, Mode, TexteImpression, ReduireImage}, then the students'.
  TypeOptionsEmailEmploi OptionsEmail{};
  // The diploma element's style during the last job (rooms print it in italic).
  TFontStyles StyleDiplomePendantJob = 0;

  // Controls (the form's names).
  QLabel *LabelNombreDiplomeOuRegroupement, *LabelNombreComposanteOuParties;
  QLabel* PanelNomRessourceCoursCourant;
  // Content.
  QGroupBox* GroupBoxTitre;
  QCheckBox *CheckBoxTitreCode, *CheckBoxTitreNom, *CheckBoxTitreLibelleLong, *CheckBoxTitreCivilite,
      *CheckBoxTitrePrenom, *CheckBoxTitreCapacite, *CheckBoxTitreDate, *CheckBoxTitreNumeroSemaine,
      *CheckBoxTitrePeriodesCalendrier;
  QWidget* PanelOptions;
  QGroupBox* GroupBoxCoursAImprimer;
  QWidget* PanelOptionsDiplome;
  QLabel *LabelPourUnRegroupement, *LabelPourUnDiplome, *LabelPourUnTD, *LabelPourUneOption;
  QCheckBox* CasesFiltre[9];  // by bit of the course filter
  QGroupBox* OptionsRegroupement;
  QCheckBox* CheckBoxListeComposant;
  QGroupBox* OptionsDuvane;
  QCheckBox *CheckBoxImprimerRecapitulatifDuvane, *CheckBoxAvecCumulDebutAnnee;
  QGroupBox* GroupBoxInformationsCours;
  TVCLTreeControl* VCLTreeControl1;
  // Layout.
  QCheckBox* CheckBoxPlagesUtiles;
  QLabel* LabelPlagesSansCoursIgnorees;
  QGroupBox* GroupBoxDispoBlocs;
  QRadioButton* RadiosDisposition[5];  // by TypeGrilleImprimer
  QLabel* LabelNombreParPage;
  QComboBox* ComboBoxNombreGrilleParPage;
  QCheckBox *CheckBoxCalendrierBasPage, *CheckBoxSautPageChaqueRessource, *CheckBoxMaximiserGrille,
      *CheckBoxMaximiserLigne, *CheckBoxRepeterMemeGrille, *CheckBoxSemaineSansCours, *CheckBoxJoursSansCours,
      *CheckBoxDomainesSansCours, *CheckBoxLibSemaineEnNumero;
  QLabel* LabelPiedGrille;
  QLineEdit* EditPiedGrille;
  QWidget* PanelOptionDisposition;
  QGroupBox* GroupBoxPartieDiplome;
  QCheckBox* CheckBoxRegrouperRessourcesMemeDiplome;
  // Presentation.
  QGroupBox* GroupBoxCouleurs;
  QRadioButton *RadioButtonCouleurAucune, *RadioButtonFondCouleur, *RadioButtonFondCouleurMatiere,
      *RadioButtonFondCouleurTypologie, *RadioButtonFondCouleurSite, *RadioButtonFondCouleurUni,
      *RadioButtonTexteCouleur, *RadioButtonTexteCouleurMatiere, *RadioButtonTexteCouleurTypologie,
      *RadioButtonTexteCouleurSite;
  QPushButton* PanelCouleurFondUni;
  QGroupBox* GroupBoxHoraires;
  QRadioButton *RadioButtonHorairesGrille, *RadioButtonHorairesCours;
  QPushButton* BtnModifierHoraire;
  QGroupBox* GroupBoxRenvois;
  QRadioButton *RadioButtonRenvoisAucun, *RadioButtonRenvoisGrille, *RadioButtonRenvoisPage,
      *RadioButtonRenvoisCumules;
  QLabel* LabelInfoNbLignesSousGrille;
  QCheckBox* CheckBoxRenvoisParBloc;
  // Period.
  QGroupBox* GroupBoxParSemaine;
  controls::TObjetDomaine* DomaineImp;
  // One table per month: the school-year months printed, and their number.
  controls::TCustomDomaine* DomaineMoisImp;
  QLabel* PanelCompteurMois;
  // Buttons.
  QWidget* PanelMailer;
  QPushButton *ButtonMailer, *ButtonImprimer, *ButtonApercu, *ButtonFermer;

  // Handlers a test drives as a click does.
  void RadioButtonSelectionClick();
  void RadioButtonExtractionClick();
  void RadioButtonToutClick();
  void DispositionClick(TypeGrilleImprimer grille);
  void ComboBoxNombreGrilleParPageChange();
  void EditNbCopiesChange();
  // The printer choice: the installed printers, OK selects one and reads its settings back.
  void BtnConfigurerImprimanteClick();
  // A margin panel's entry (0 left, 1 right, 2 top, 3 bottom) validated.
  void MargeSaisie(int cote);
  void VCLTreeControl1MouseUp();
  // The establishment's hours window; the hour lists are filled again afterwards.
  void BtnModifierHoraireClick();
  // The month editor's months become the months printed; the counter follows.
  void DomaineMoisImpPostModification();

  void AfficherOptions();
  void DisposerOngletDisposition();
  void RelireCases();
  void MettreAJourApercu();
  void DeriverPolices();
  void AfficherRenvoisParBloc();
  void AfficherGestionRenvois();
  void AfficherCouleurs();
  void ConstruireArbreInfosCours();
  uint16_t FiltreCoursCoche() const;

 protected:
  // The weekly planning dialog (`planningSemaine`): one line per week only, its settings in set 3,
  // the controls of the other layouts absent.
  TFicheImpressionEmploi(QWidget* owner, const TypeDomaineHebdomadaire& periode, bool semainesCalendaires,
                         bool avecPartiesDiplomes, bool modeWeb, uint8_t genreDonnees, platform::Imprimante* imprimante,
                         bool planningSemaine);
  void showEvent(QShowEvent* e) override;
  void done(int resultat) override;

 private:
  void Construire();
  void ForcerOptionsPlanning();
  void MasquerHorsPlanning();
  TProprietes& ArbreReglages();
  void PreparerPeriode();
  void RemplirListesJoursHeures();
  TRenduCoursTS& Rendu();
  void Traduire();
  void DisposerParGenre();
  void LireProprietesStockees();
  void LireProprietes(const TProprietes& arbre);
  void EcrireProprietes(TProprietes& arbre);
  void CompterRessources();
  void AfficherNombresRessources();
  void AfficherChoix();
  void AfficherPanneauxOptions();
  void AfficherImprimante();
  void AppliquerFiltreCours(bool reduire);
  void AppliquerNoeudInfosCours(int cle, bool valeur);
  void ChangerCouleur();
  void TitreClick(QCheckBox* c);
  void MasquerModeWeb();
  void PreparerJob(uint8_t cible);
  void ExecuterJob(uint8_t cible, const std::vector<int32_t>& ressources);
  TSourcePagesRapport SourcePages();
  void ImprimerCopiesPapier(const std::vector<int32_t>& r);
  void EcrireMarge(int cote, long double valeur);
  long double& Marge(int cote);

  std::unique_ptr<TRapportEmploi> Rapport_;
  TypeDomaineHebdomadaire periode_{};
  uint8_t genreSource_ = 0;
  bool fermetureFaite_ = false;
  bool avecSelection_ = false;
  uint8_t choixStocke_ = kChoixSelection;
  std::vector<int32_t> selection_;
  bool affichageEnCours_ = false;
  const bool planning_ = false;
};

// The web mode's entry: the timetable dialog of that kind of data (3 teachers, 4 diplomas, 7 rooms)
// opened to publish over the period, shown modally; true when pages were published (the folder
// check before and the supervision window after are the caller's).
bool PublierEmploisDuTemps(uint8_t genreDonnees, const TypeDomaineHebdomadaire& periode, bool semainesCalendaires,
                           bool insertSessions = false);

}  // namespace velcor::rapports
