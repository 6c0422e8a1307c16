#pragma once
// The data area of the main window: it shows one main tab at a time (0 nothing, 1 the data
// window), and in the data window one kind of data at a time, served by the page host of its
// page. This unit holds what the hosts share: the display-mode entries and their empty routines,
// the main tabs with the remembered tab and element, the ten per-kind slots with their list
// descriptors and the lists-follow flag, the one redraw after a change (RafraichirAffichageCourant),
// the notification of display-mode codes between hosts and the work area with its size classes.
// No widget is made here: the data window and the hosts install their routines into the tables.
//
// Kinds of data and their pages (kind 9, curricula, shares the modules page):
//   kind  0 none | 1 subjects p0 | 2 modules p1 | 3 teachers p2 | 4 diplomas p3 | 5 students p4
//         6 groupings p5 | 7 rooms p6 | 8 courses p7 | 9 curricula p1
// Size classes: the number of leading breakpoints not above the size (width: 1, 640, 800, 1024,
// 1152, 1280, 16000; height: 1, 480, 600, 768, 964, 1024, 1200): a width of 639 is class 1, 640
// class 2, 1100 class 4, 1280 class 6, 16000 and more class 7.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"
#include "platform/ui/Couleurs.h"

namespace velcor::shell {

using TypeGenreDonnees = uint8_t;
inline constexpr TypeGenreDonnees kGenreAucun = 0;
inline constexpr TypeGenreDonnees kGenreMatieres = 1;
inline constexpr TypeGenreDonnees kGenreModules = 2;
inline constexpr TypeGenreDonnees kGenreEnseignants = 3;
inline constexpr TypeGenreDonnees kGenreDiplomes = 4;
inline constexpr TypeGenreDonnees kGenreEleves = 5;
inline constexpr TypeGenreDonnees kGenreRegroupements = 6;
inline constexpr TypeGenreDonnees kGenreSalles = 7;
inline constexpr TypeGenreDonnees kGenreCours = 8;
inline constexpr TypeGenreDonnees kGenreCursus = 9;
inline constexpr int kNombreGenresDonnees = 10;
inline constexpr int kNombrePagesDonnees = 8;

// Display-mode codes: the type of view, the same on every page.
inline constexpr uint8_t kCodeAucun = 0;
inline constexpr uint8_t kCodeListe = 1;
inline constexpr uint8_t kCodeGrilleDisponibilite = 2;
inline constexpr uint8_t kCodeEmploiDuTemps = 3;
inline constexpr uint8_t kCodePlanningListe = 4;
inline constexpr uint8_t kCodePlanningHebdomadaire = 5;
inline constexpr uint8_t kCodeCoursRessource = 6;
inline constexpr uint8_t kCodeOccupation = 7;
inline constexpr uint8_t kCodeDecomptes = 8;
inline constexpr uint8_t kCodePresence = 9;
inline constexpr uint8_t kCodeApportsMatieres = 11;
inline constexpr uint8_t kCodePartitions = 13;
inline constexpr uint8_t kCodeEquipePedagogique = 15;
inline constexpr uint8_t kCodeRechercheSalles = 16;
inline constexpr uint8_t kCodeElevesPartie = 17;

// Title colours of the list panels: none shown, the data tab, a display mode.
inline constexpr platform::TColor kCouleurTitreOngletDonnees = 52479;
inline constexpr platform::TColor kCouleurTitreMode = 65535;

// One display mode (or main tab): what it shows and its routines; an empty routine is skipped.
struct TModeAffichage {
  int32_t Element = 0;
  platform::TColor CouleurTitre = platform::clBtnFace;
  std::function<void(QWidget* parent, int32_t element)> Afficher;
  std::function<void()> Masquer;
  std::function<void(bool argument)> Rafraichir;
  std::function<void()> Dimensionner;
  std::function<void(uint8_t code)> Notifier;
};

// The routines of "no mode": they do nothing.
void AfficherModeVide(QWidget* parent, int32_t element);
void MasquerModeVide();
void RafraichirModeVide(bool argument);
// An entry with the empty routines (no notify) and that title colour.
TModeAffichage ModeVide(platform::TColor couleurTitre = platform::clBtnFace);
// The title colour of the current main tab: the lists' title panels take it.
platform::TColor CouleurTitreOngletCourant();

// The list a page host shows for its kind, installed by the list's creator and put back to the
// default (every routine empty, no control) when the kind is left.
struct TypeDescripteurListe {
  QWidget* Liste = nullptr;
  std::function<void()> Configurer;
  std::function<void(int drapeau)> AppliquerColonnes;  // 0 normal, 1 keep as is
  std::function<void()> Dimensionner;
  std::function<void(EnsembleCardinaux& ensemble)> SauverSelection;
  std::function<void(const EnsembleCardinaux& ensemble)> SelectionnerEnsemble;
  std::function<void(int32_t& a, int32_t& b, int32_t& c, int32_t& d)> Requete;  // default: all 0
  // With the lists-follow flag set: keep the list's selection; cleared: select the remembered
  // elements of the slot.
  std::function<void(bool drapeau)> Rafraichir;
  std::function<void()> Quitter;  // hides and frees the list, puts the default back
};

struct TypeEmplacementGenreDonnees {
  EnsembleCardinaux SelectionARestaurer;
  EnsembleCardinaux ElementsMemorises;
  uint32_t ElementCourant = 0;
  TypeDescripteurListe Descripteur;
};

// The state of the data area (one for the process).
struct EtatZoneDonnees {
  TypeGenreDonnees GenreCourant = kGenreAucun;
  uint8_t PageDonnees = 2;  // the teachers' page at the main window's creation
  uint8_t ListesSuivent = 1;
  uint8_t GenreRessourceListe = 0;  // 0 teachers, 1 groupings, 2 classes, 5 rooms
  int32_t NombreSallesListe = 0;
  bool AvecNombreSalles = false;
  std::array<bool, 6> DrapeauxListes{false, false, false, false, false, true};
  std::array<TypeEmplacementGenreDonnees, kNombreGenresDonnees> Emplacements;

  std::array<TModeAffichage, 2> Onglets;
  uint8_t OngletCourant = 0;
  uint8_t OngletMemorise = 1;
  int32_t ElementMemorise = 0;
};
extern EtatZoneDonnees ZoneDonnees;

// The work area, recomputed from the main window's client size.
struct ZoneTravail {
  int32_t Largeur = 0, Hauteur = 0;
  int32_t ClasseLargeur = 1, ClasseHauteur = 1;
  int32_t EmplacementColonne = 0;  // width class - 1: the column widths' slot
  int32_t LargeurPanelListe = 0, HauteurPanelListe = 0;
  int32_t LargeurReste = 0, HauteurReste = 0;
  int32_t LargeurGrille = 0, HauteurGrille = 0;
};
extern ZoneTravail Travail;

inline constexpr std::array<int32_t, 8> kPalliersLargeur{1, 640, 800, 1024, 1152, 1280, 16000, 0};
inline constexpr std::array<int32_t, 8> kPalliersHauteur{1, 480, 600, 768, 964, 1024, 1200, 0};
// The number of leading breakpoints not above the size (the table ends at 0).
int32_t ClasseTaille(const std::array<int32_t, 8>& palliers, int32_t taille);

// One page of the data window: the routines of the host that serves it (an empty routine does
// nothing; a host without Ouvrir shows nothing on its page).
struct HotePageDonnees {
  std::function<void(QWidget* page)> Ouvrir;
  std::function<void()> Fermer;
  std::function<void(bool argument)> Rafraichir;
  std::function<void()> Dimensionner;
  std::function<void(uint8_t code)> MemoriserCode;
  // Its display state at the load and at the close of a base.
  std::function<void()> Initialiser;
  std::function<void()> Liberer;
  // Its current display mode (0 when it shows none).
  std::function<uint8_t()> ModeCourant;
};

// Hooks answering an entry of a table are named by their index ("CrochetsZone.Hotes[7]").
inline constexpr const char* kNomsHotes[kNombrePagesDonnees] = {
    "CrochetsZone.Hotes[0]", "CrochetsZone.Hotes[1]", "CrochetsZone.Hotes[2]", "CrochetsZone.Hotes[3]",
    "CrochetsZone.Hotes[4]", "CrochetsZone.Hotes[5]", "CrochetsZone.Hotes[6]", "CrochetsZone.Hotes[7]"};
inline constexpr const char* kProprietairesHotes[kNombrePagesDonnees] = {
    "screens/resources",   "screens/curricula", "screens/resources", "shell/EcrAffDonneeClasse",
    "screens/students",    "screens/resources", "screens/resources", "screens/courses/BrancherAffichageCours"};
using CrochetHotePage = TCrochet<HotePageDonnees()>;
std::array<CrochetHotePage, kNombrePagesDonnees> FaireHotesPages();

// The data area's size from the work area when the main window does not give it.
int32_t LargeurTravailParDefaut();
int32_t HauteurTravailParDefaut();

struct CrochetsZoneDonnees {
  // The host of each page; unset, an empty host (the page shows nothing).
  std::array<CrochetHotePage, kNombrePagesDonnees> Hotes = FaireHotesPages();
  // The creator of each kind's list (docks it into the panel, installs the kind's descriptor);
  // unset, the kind shows no list. Modules and curricula have none: their page host makes
  // the curriculum list itself.
  TCrochet<void(QWidget*)> CreerListeMatieres{"CrochetsZone.CreerListeMatieres", "screens/resources", SansEffet};
  TCrochet<void(QWidget*)> CreerListeEnseignants{"CrochetsZone.CreerListeEnseignants", "screens/resources", SansEffet};
  TCrochet<void(QWidget*)> CreerListeClasses{"CrochetsZone.CreerListeClasses", "screens/students/ListeClasses",
                                             SansEffet};
  TCrochet<void(QWidget*)> CreerListeEleves{"CrochetsZone.CreerListeEleves", "screens/students", SansEffet};
  TCrochet<void(QWidget*)> CreerListeGroupes{"CrochetsZone.CreerListeGroupes", "screens/resources", SansEffet};
  TCrochet<void(QWidget*)> CreerListeSalles{"CrochetsZone.CreerListeSalles", "screens/resources", SansEffet};
  TCrochet<void(QWidget*)> CreerListeCours{"CrochetsZone.CreerListeCours", "screens/courses/ListeCours", SansEffet};
  // The four routines of the list display mode (the list host); unset, an empty mode.
  TCrochet<TModeAffichage()> ModeEnListe{"CrochetsZone.ModeEnListe", "screens/courses/BrancherAffichageCours",
                                         TModeAffichage{}};
  // The resource visibility applied again at a load; unset, the visibility flags stay as read.
  TCrochet<void()> AppliquerVisibiliteRessources{"CrochetsZone.AppliquerVisibiliteRessources",
                                                 "shell/VisibiliteDonnees", SansEffet};
  // The views of other screens that PageDeGenreDonneesCourant asks about; unset, not shown.
  TCrochet<bool()> PlanningGeneralAffiche{"CrochetsZone.PlanningGeneralAffiche", "grid/Planning", false};
  TCrochet<bool()> ServicesAffiches{"CrochetsZone.ServicesAffiches", "screens/services/Services", false};
  TCrochet<uint8_t()> GenreRessourceServices{"CrochetsZone.GenreRessourceServices", "screens/services/Services",
                                             uint8_t{0xFF}};
  TCrochet<bool()> ListeModulesAffichee{"CrochetsZone.ListeModulesAffichee", "screens/curricula", false};

  // The shell's own: the data window's routines of main tab 1, and the main window's client size
  // (the height less tool bar and week bar).
  TModeAffichage OngletDonnees;
  TCrochet<int32_t()> LargeurClient{"CrochetsZone.LargeurClient", "shell/BrancherZoneDonnees", Repli(&LargeurTravailParDefaut)};
  TCrochet<int32_t()> HauteurDisponible{"CrochetsZone.HauteurDisponible", "shell/BrancherZoneDonnees", Repli(&HauteurTravailParDefaut)};
};
// The creator of a kind's list, empty for a kind without one.
std::function<void(QWidget*)> CreateurListe(TypeGenreDonnees genre);
extern CrochetsZoneDonnees CrochetsZone;

// The view the menus' display switch comes back to: remembered by a mode button of a page
// host, unless the hour counts are shown or the page already shows its occupancy view.
struct VueMemorisee {
  uint8_t Onglet = 0;
  TypeGenreDonnees Genre = kGenreAucun;
  uint8_t Mode = 0;
};
extern VueMemorisee VueRetour;
void MemoriserVueRetour();

// Main tabs. The tab and element shown are kept in the user configuration's header (offsets 112
// and 116: default tab 1, element 0), so that the next load of a base comes back to them.
inline constexpr int32_t kOffsetOngletConfiguration = 112;
inline constexpr int32_t kOffsetElementConfiguration = 116;
void ActiverOngletPrincipal(uint8_t onglet, int32_t element, bool force);
// Notes the current tab and its element in the configuration (nothing while no tab is shown).
void NoterOngletConfiguration();
void DimensionnerOngletCourant();
// The redraw after any change: with `genreDabord` and a current kind, the kind's list refresh
// under the lists-follow flag `garderSelection`; otherwise the current tab's refresh.
void RafraichirAffichageCourant(bool genreDabord, bool garderSelection, bool argumentGenre, bool argumentOnglet);
// Counts the redraws after a change: what was computed over whole tables since the last one
// still holds (the menus keep such answers between changes by it).
inline uint64_t RafraichissementsAffichage = 0;
void ChangerGenreDonnees(TypeGenreDonnees genre, QWidget* parent, const std::function<void(QWidget*)>& createur);
void QuitterGenreDonnees();
void NotifierModeAffichage(uint8_t code);

TypeGenreDonnees GenreDonneesDeGenreRessource(int32_t genreRessource);
int32_t GenreRessourceDeGenreDonnees(TypeGenreDonnees genre);
uint8_t PageDonneesCourante();
uint8_t PageDeGenreDonneesCourant();
uint8_t GenreFamillePageCourante();
// The page of a kind (9 shares page 1); -1 for none.
int32_t PageDuGenre(TypeGenreDonnees genre);

// The base document file was loaded or unloaded.
void InitialiserZoneDonnees();
void FermerZoneDonnees();

// Recomputes the work area from the main window; lays out the current tab when it changed or
// when forced. The sized form takes the sizes directly.
void AjusterZoneDeTravail(bool forcer);
void AjusterZoneDeTravail(int32_t largeurClient, int32_t hauteurDisponible, bool forcer);

// Called by the unit's start and end.
void InitialiserModuleModesAffichage();
void FinaliserModuleModesAffichage();

}  // namespace velcor::shell
