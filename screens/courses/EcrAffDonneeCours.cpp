/*
 * Drives the courses page: which display mode it shows, how it enters and leaves one, and the form
 * with the mode buttons. The state is in DonneeCours: the table of modes, the current mode (0 for
 * none), the memorised one and whether the page is shown. InitialiserModesCours fills the table
 * from the hooks, then the shell's host functions work on it through VueHoteCours. Showing the
 * page creates the form before entering a mode; hiding it memorises and leaves the mode before
 * releasing the form.
 */
#include "screens/courses/EcrAffDonneeCours.h"

#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/BrancherActionsCours.h"

namespace velcor::ecrans {

// Modes 0 and 1 have no hook here, so a mode's hook is at its number less 2: mode 3 is at index 1.
std::array<TCrochet<shell::TModeAffichage()>, kNombreModesCours - 2> VuesCours = {
    TCrochet<shell::TModeAffichage()>("VuesCours[2]", "grid/GrilleDisponibilites", shell::TModeAffichage{}),
    TCrochet<shell::TModeAffichage()>("VuesCours[3]", "grid/GrilleZoom", shell::TModeAffichage{}),
    TCrochet<shell::TModeAffichage()>("VuesCours[4]", "grid/Planning", shell::TModeAffichage{}),
    TCrochet<shell::TModeAffichage()>("VuesCours[5]", "screens/resources/RechercheSallesLibres",
                                      shell::TModeAffichage{})};
EtatDonneeCours DonneeCours;

namespace {

// By mode (index 0 unused); also the buttons' order from left to right.
constexpr std::array<shell::TBoutonMode, kNombreModesCours> kBoutonsCours{{
    {"", "", "", shell::kCodeAucun},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeCoursHintListeCours", shell::kCodeListe},
    {"BtnAffDonneeGrilleOrz", "AFFICHAGEGRILLE", "EcrAffDonneeCoursHintGrilleOccCours", shell::kCodeGrilleDisponibilite},
    {"BtnAffGrilleZoom", "AFFICHAGEORZ", "SupConstLemploi_du_temps3", shell::kCodeEmploiDuTemps},
    {"BtnAffPlanningGeneral", "AFFICHAGEPLANNING", "EcrAffDonneeCoursPlanningGeneral", shell::kCodePlanningListe},
    {"BtnRechercheSalle", "AFFICHAGESALLELIBRE", "EcrAffDonneeCoursHintRechercheSalle", shell::kCodeRechercheSalles},
}};

// Needs both the modification access mode and the user's right; read at each call, so a change of
// access counts at once.
bool RechercheSallesPermise() {
  return reseau::ModeAccesCourant == reseau::ModeModification && reseau::DroitRechercherSalles();
}

void FixerBoutonsCours() {
  if (FicheAffichageDonneeCours) FicheAffichageDonneeCours->FixerBoutonsEnfonces();
}

// The element shown is not kept: a mode button shows its mode's first element again.
shell::TVueHoteModes VueHoteCours() {
  return {shell::kGenreCours, DonneeCours.Modes, DonneeCours.ModeCourant, &CodeDeModeCours, FicheAffichageDonneeCours,
          false};
}

}  // namespace

// Mode 0 and any number past the table give kCodeAucun.
uint8_t CodeDeModeCours(uint8_t mode) { return mode < kNombreModesCours ? kBoutonsCours[mode].Code : shell::kCodeAucun; }

// Codes 4 and 5 both lead to mode 4. Code 16 falls back to the list when the room search is not
// permitted, and an unknown code leaves the memorised mode as it was.
uint8_t ModeCoursDeCode(uint8_t code) {
  switch (code) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4:
    case 5: return 4;
    case 16: return RechercheSallesPermise() ? 5 : 1;
    default: return DonneeCours.ModeMemorise;
  }
}

void MemoriserCodeModeCours(uint8_t code) { DonneeCours.ModeMemorise = ModeCoursDeCode(code); }

// Sets the current mode to 0 without hiding anything, so it belongs before a mode is shown.
void InitialiserModesCours() {
  DonneeCours.ModeCourant = 0;
  DonneeCours.Modes[0] = shell::ModeVide(platform::clBtnFace);
  for (int mode = 1; mode < kNombreModesCours; ++mode) {
    const shell::TModeAffichage vue =
        mode == 1 ? shell::CrochetsZone.ModeEnListe() : VuesCours[static_cast<std::size_t>(mode - 2)]();
    // A hook that returns no Afficher gets an empty mode, so its button still has an entry to
    // switch to.
    shell::TModeAffichage m = vue.Afficher ? vue : shell::ModeVide(shell::kCouleurTitreMode);
    m.Element = 0;
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeCours.Modes[static_cast<std::size_t>(mode)] = m;
  }
}

void ChangerModeCours(uint8_t mode, int32_t element) { shell::ChangerModeHote(VueHoteCours(), mode, element); }

void ChoisirModeAffichageCours(uint8_t mode) { shell::ChoisirModeHote(VueHoteCours(), mode); }

void AfficherModeCourantCours() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  // A current mode wins over the memorised one. After leaving mode 3 the current mode is 0 and the
  // memorised one 3, so the page reopens on 3.
  const uint8_t mode = DonneeCours.ModeCourant != 0 ? DonneeCours.ModeCourant : DonneeCours.ModeMemorise;
  ChangerModeCours(mode, 0);
  FixerBoutonsCours();
}

void QuitterModeCours() {
  // Must come before the change to mode 0, or the mode to reopen would be lost.
  DonneeCours.ModeMemorise = DonneeCours.ModeCourant;
  ChangerModeCours(0, 0);
}

// Unlike QuitterModeCours, leaves the memorised mode untouched.
void FermerModesCours() { ChangerModeCours(0, 0); }

void AfficherDonneeCours(QWidget* page) {
  if (DonneeCours.Affiche) return;
  // Set before the mode is entered, so that a refresh or resize asked for meanwhile is not skipped
  // by its own test of this flag.
  DonneeCours.Affiche = true;
  shell::RecreerFicheHote(FicheAffichageDonneeCours)->Docker(page);
  AfficherModeCourantCours();
  FicheAffichageDonneeCours->Montrer();
}

void MasquerDonneeCours() {
  if (!DonneeCours.Affiche) return;
  if (FicheAffichageDonneeCours) FicheAffichageDonneeCours->Cacher();
  // The mode is left while the form still exists, since VueHoteCours hands that form to the shell.
  QuitterModeCours();
  shell::RelacherFicheHote(FicheAffichageDonneeCours);
  DonneeCours.Affiche = false;
}

void RafraichirAffichageCours(bool argument) {
  if (DonneeCours.Affiche) shell::RafraichirModeHote(VueHoteCours(), argument);
}

void DimensionnerDonneeCours() {
  if (DonneeCours.Affiche) shell::DimensionnerHote(VueHoteCours(), 30, shell::PlacePanelHote::ADroiteDeLaListe);
}

TFicheAffichageDonneeCours::TFicheAffichageDonneeCours()
    : TFicheHoteModes("FicheAffichageDonneeCours", "PanelDonneeCours", "PanelBoutonsDonneeCours", kBoutonsCours,
                      DonneeCours.ModeCourant, {.Haut = 1, .AnnulerSaisie = false}),
      PanelDonneeCours(PanelDonnee),
      PanelBoutonsDonneeCours(PanelBoutons) {
  // Boutons is indexed by mode, so index 0 is skipped.
  BtnAffDonneeEnListe = Boutons[1];
  BtnAffDonneeGrilleOrz = Boutons[2];
  BtnAffGrilleZoom = Boutons[3];
  BtnAffPlanningGeneral = Boutons[4];
  BtnRechercheSalle = Boutons[5];
  BtnRechercheSalle->setVisible(reseau::ModeAccesCourant != reseau::ModeConsultation && reseau::DroitRechercherSalles());
  PlacerBoutons();
  // The actions on the selected courses, from the page itself until the menus offer them.
  AttacherMenuActionsCours(PanelDonneeCours);
}

void TFicheAffichageDonneeCours::ChoisirMode(uint8_t mode) { ChoisirModeAffichageCours(mode); }

}  // namespace velcor::ecrans
