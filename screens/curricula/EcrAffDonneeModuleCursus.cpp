/*
 * Runs the data page that switches between a modules mode and a curricula mode. HoteModulesCursus
 * gives the shell the entry points; opening the page builds the mode table if needed, recreates
 * the window and enters a mode, and closing it does the reverse. All of them share
 * DonneeModuleCursus, which holds the modes, the current and remembered mode numbers and whether
 * the page is shown. The views come from the hooks in VuesModuleCursus, and an empty one is
 * tolerated.
 */
#include "screens/curricula/EcrAffDonneeModuleCursus.h"

#include "screens/curricula/EcrListeCursus.h"

namespace velcor::ecrans {

namespace {

// By mode (index 0 unused); also the buttons' order from left to right.
constexpr std::array<shell::TBoutonMode, kNombreModesModuleCursus> kBoutonsModuleCursus{{
    {"", "", "", shell::kCodeAucun},
    {"BtnAffDonneeModule", "AFFICHAGEMODULE", "EcrAffDonneeModuleCursusHintModule", shell::kCodeApportsMatieres},
    {"BtnAffDonneeCursus", "AFFICHAGECURSUS", "EcrAffDonneeModuleCursusHintCursus", shell::kCodeApportsMatieres},
}};

// Mode 0, where nothing is displayed, also counts as modules.
shell::TypeGenreDonnees GenreDuModeModuleCursus(uint8_t mode) {
  return mode == kModeCursus ? shell::kGenreCursus : shell::kGenreModules;
}

shell::TVueHoteModes VueHoteModuleCursus(uint8_t mode) {
  return {GenreDuModeModuleCursus(mode), DonneeModuleCursus.Modes, DonneeModuleCursus.ModeCourant,
          &CodeDeModeModuleCursus, FicheAffichageDonneeModuleCursus};
}

void FixerBoutonsModuleCursus() {
  if (FicheAffichageDonneeModuleCursus) FicheAffichageDonneeModuleCursus->FixerBoutonsEnfonces();
}

// The curriculum sheet given by its screen, taken at each use.
shell::TModeAffichage FicheCursusDonnee() { return VuesModuleCursus[1](); }

// The curricula mode: the list in the page, the sheet (when given) in the mode's panel.
shell::TModeAffichage ModeCursus() {
  shell::TModeAffichage m;
  // The list is opened before the sheet, in the page that contains the mode's panel; without a
  // panel there is no page to pass on.
  m.Afficher = [](QWidget* panel, int32_t element) {
    shell::ChangerGenreDonnees(shell::kGenreCursus, panel != nullptr ? panel->parentWidget() : nullptr, &CreerListeCursus);
    const shell::TModeAffichage fiche = FicheCursusDonnee();
    if (fiche.Afficher) fiche.Afficher(panel, element);
  };
  m.Masquer = [] {
    const shell::TModeAffichage fiche = FicheCursusDonnee();
    if (fiche.Masquer) fiche.Masquer();
    // The sheet is hidden before the list is left. The test keeps this from closing another data
    // kind that has become current in the meantime.
    if (shell::ZoneDonnees.GenreCourant == shell::kGenreCursus) shell::QuitterGenreDonnees();
  };
  m.Rafraichir = [](bool argument) {
    const shell::TModeAffichage fiche = FicheCursusDonnee();
    if (fiche.Rafraichir) fiche.Rafraichir(argument);
  };
  m.Dimensionner = [] {
    // Without the sheet the list has the page to itself.
    shell::Travail.LargeurPanelListe = 0;
    const shell::TModeAffichage fiche = FicheCursusDonnee();
    if (fiche.Dimensionner) fiche.Dimensionner();
  };
  return m;
}

}  // namespace

EtatDonneeModuleCursus DonneeModuleCursus;
// The array counts from 0 but modes from 1: the modules view is element 0 and the curricula sheet
// element 1. The default value has no Afficher, which is how the rest of the code recognises an
// absent view.
std::array<CrochetVueModuleCursus, 2> VuesModuleCursus{
    CrochetVueModuleCursus("VuesModuleCursus[1]", "screens/curricula/FicheModule", shell::TModeAffichage{}),
    CrochetVueModuleCursus("VuesModuleCursus[2]", "screens/curricula/FicheCursus", shell::TModeAffichage{})};

// The bound is tested before the table is indexed; mode 0 and numbers out of range both give
// kCodeAucun.
uint8_t CodeDeModeModuleCursus(uint8_t mode) {
  return mode < kNombreModesModuleCursus ? kBoutonsModuleCursus[mode].Code : shell::kCodeAucun;
}

// The curricula mode is always available because its list works without the sheet; the modules
// mode needs a view that can be displayed.
bool ModeModuleCursusDisponible(uint8_t mode) {
  if (mode == kModeCursus) return true;
  return mode == kModeModules && static_cast<bool>(VuesModuleCursus[0]().Afficher);
}

// Resets the current mode to 0 without hiding what it displayed, so a mode in use must be left
// beforehand.
void InitialiserModesModuleCursus() {
  DonneeModuleCursus.ModeCourant = 0;
  DonneeModuleCursus.Modes[0] = shell::ModeVide(platform::clBtnFace);
  shell::TModeAffichage modules = VuesModuleCursus[0]();
  if (!modules.Afficher) modules = shell::ModeVide(shell::kCouleurTitreOngletDonnees);
  shell::TModeAffichage cursus = ModeCursus();
  int mode = 1;
  // The order of this list sets the mode numbers, modules 1 and curricula 2, and must agree with
  // kBoutonsModuleCursus.
  for (shell::TModeAffichage* m : {&modules, &cursus}) {
    m->Element = 0;
    m->CouleurTitre = shell::kCouleurTitreOngletDonnees;
    m->Notifier = nullptr;
    DonneeModuleCursus.Modes[static_cast<std::size_t>(mode++)] = *m;
  }
}

void ChoisirModeAffichageModuleCursus(uint8_t mode, int32_t element) {
  // The view is built for the mode being entered, so the data kind passed on is the new one, not
  // that of the mode being left.
  shell::ChangerModeHote(VueHoteModuleCursus(mode), mode, element);
}

void ActiverModeAffichageModuleCursus(uint8_t mode) {
  if (ModeModuleCursusDisponible(mode) && mode != DonneeModuleCursus.ModeCourant) {
    ChoisirModeAffichageModuleCursus(mode, DonneeModuleCursus.Modes[mode].Element);
    shell::AjusterZoneDeTravail(true);
  }
  // Done even when the mode does not change, so that a click on the current or an unavailable mode
  // puts the buttons back in line with the current mode.
  FixerBoutonsModuleCursus();
}

void AfficherHoteModuleCursus(QWidget* page) {
  if (DonneeModuleCursus.Affiche) return;
  // Set before the work begins, so a nested call returns at once.
  DonneeModuleCursus.Affiche = true;
  // ModeCursus always fills Afficher, so an empty one means that the modes have not been built
  // yet.
  if (!DonneeModuleCursus.Modes[kModeCursus].Afficher) InitialiserModesModuleCursus();
  shell::RecreerFicheHote(FicheAffichageDonneeModuleCursus)->Docker(page);
  // The current mode wins, then the one remembered at the last closing, then modules. On a first
  // opening without a modules view, 0 becomes 1 and then falls back to 2.
  uint8_t mode = DonneeModuleCursus.ModeCourant != 0 ? DonneeModuleCursus.ModeCourant : DonneeModuleCursus.ModeMemorise;
  if (mode == 0) mode = kModeModules;
  if (!ModeModuleCursusDisponible(mode)) mode = kModeCursus;
  ChoisirModeAffichageModuleCursus(mode, 0);
  FixerBoutonsModuleCursus();
  FicheAffichageDonneeModuleCursus->Montrer();
}

void MasquerHoteModuleCursus() {
  if (!DonneeModuleCursus.Affiche) return;
  if (FicheAffichageDonneeModuleCursus) FicheAffichageDonneeModuleCursus->Cacher();
  // Remembered before mode 0 is entered below; afterwards the number would be lost and the page
  // would reopen on its default.
  if (DonneeModuleCursus.ModeCourant != 0) DonneeModuleCursus.ModeMemorise = DonneeModuleCursus.ModeCourant;
  ChoisirModeAffichageModuleCursus(0, 0);
  // Released only after the mode has been left, because the mode's view is displayed through this
  // window.
  shell::RelacherFicheHote(FicheAffichageDonneeModuleCursus);
  DonneeModuleCursus.Affiche = false;
}

void RafraichirHoteModuleCursus(bool argument) {
  if (DonneeModuleCursus.Affiche) shell::RafraichirModeHote(VueHoteModuleCursus(DonneeModuleCursus.ModeCourant), argument);
}

void AjusterHoteModuleCursus() {
  if (!DonneeModuleCursus.Affiche) return;
  shell::DimensionnerHote(VueHoteModuleCursus(DonneeModuleCursus.ModeCourant), 30, shell::PlacePanelHote::ADroiteDeLaListe);
}

TFicheAffichageDonneeModuleCursus::TFicheAffichageDonneeModuleCursus()
    : TFicheHoteModes("FicheAffichageDonneeModuleCursus", "PanelDonneeModuleCursus", "PanelBoutonsDonneeModuleCursus",
                      kBoutonsModuleCursus, DonneeModuleCursus.ModeCourant, shell::TDispositionBoutons{25, 3, 3, 0, true}),
      PanelDonneeModuleCursus(PanelDonnee),
      PanelBoutonsDonneeModuleCursus(PanelBoutons),
      BtnAffDonneeModule(Boutons[kModeModules]),
      BtnAffDonneeCursus(Boutons[kModeCursus]) {
  // The base class is built before the members and this body, so its buttons already exist here.
  // Visibility is decided before PlacerBoutons arranges them.
  BtnAffDonneeModule->setVisible(ModeModuleCursusDisponible(kModeModules));
  PlacerBoutons();
}

// Goes through the checked path, so an unavailable mode is refused and the buttons are corrected.
void TFicheAffichageDonneeModuleCursus::ChoisirMode(uint8_t mode) { ActiverModeAffichageModuleCursus(mode); }

shell::HotePageDonnees HoteModulesCursus() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &AfficherHoteModuleCursus;
  hote.Fermer = &MasquerHoteModuleCursus;
  hote.Rafraichir = &RafraichirHoteModuleCursus;
  hote.Dimensionner = &AjusterHoteModuleCursus;
  hote.Initialiser = &InitialiserModesModuleCursus;
  // Only leaves the current mode; the window and the shown flag are handled by
  // MasquerHoteModuleCursus.
  hote.Liberer = [] { ChoisirModeAffichageModuleCursus(0, 0); };
  hote.ModeCourant = [] { return DonneeModuleCursus.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
