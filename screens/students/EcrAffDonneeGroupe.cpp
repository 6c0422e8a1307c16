/*
 * Runs the groupings page as a host that shows one view at a time, with the user's rights deciding
 * which views can be reached. A mode is available when its right is held and its view has been
 * given; that single test serves the buttons, the opening and the later refresh. DonneeGroupe
 * holds the mode table, the mode in use and the one remembered between openings. Opening goes from
 * table to window to view, and closing goes back the other way after keeping the mode. HoteGroupes
 * gives the data window its access to all this.
 */
#include "screens/students/EcrAffDonneeGroupe.h"

#include <algorithm>

#include "data/tables/ServicesRessources.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleDisponibilites.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/EcrAffCoursDeRessource.h"

namespace velcor::ecrans {

TCrochet<shell::TModeAffichage()> VueComposantesGroupes{"VueComposantesGroupes", "screens/resources",
                                                        shell::TModeAffichage{}};
TCrochet<shell::TModeAffichage()> VueElevesDeGroupe{"VueElevesDeGroupe", "screens/students/ElevesDePartie",
                                                    shell::TModeAffichage{}};
EtatDonneeGroupe DonneeGroupe;

namespace {

// Indexed by mode number. ModeGroupeDeCode also searches these codes and takes the first match, so
// two modes with the same code would make the second unreachable by code.
constexpr std::array<shell::TBoutonMode, kNombreModesGroupe> kBoutonsGroupe{{
    {"", "", "", shell::kCodeAucun},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeGroupeHintListeGroupes", shell::kCodeListe},
    {"BtnAffDonneeGrilleZeV", "AFFICHAGEGRILLE", "EcrAffDonneeGroupeHintGrilleOccGroupes",
     shell::kCodeGrilleDisponibilite},
    {"BtnAffGrilleZoom", "AFFICHAGEEDT", "SupConstLemploi_du_temps3", shell::kCodeEmploiDuTemps},
    {"BtnAffCoursDeRessource", "AFFICHAGECOURS", "SupConstLes_cours2", shell::kCodeCoursRessource},
    {"BtnAffComposantes", "AFFICHAGEPARTITION", "SupConstLes_parties2", shell::kCodePartitions},
    {"BtnAffElevesDeGroupe", "AFFICHAGEELEVE", "EcrAffDonneeGroupeHintEleves", shell::kCodeElevesPartie},
}};

// Students without their management, courses without the right to see them: no button.
bool DroitDuModeGroupe(uint8_t mode) {
  if (mode == 6) return GestionParEleves();
  if (mode == 4) return reseau::DroitConsulterCours();
  return true;
}

// Does nothing while no window exists, so it can be called at any stage.
void FixerBoutonsGroupe() {
  if (FicheAffichageDonneeGroupe) FicheAffichageDonneeGroupe->FixerBoutonsEnfonces();
}

// The element shown is not kept: a mode button shows its mode's first element again.
shell::TVueHoteModes VueHoteGroupe() {
  return {shell::kGenreRegroupements, DonneeGroupe.Modes, DonneeGroupe.ModeCourant, &CodeDeModeGroupe,
          FicheAffichageDonneeGroupe, false};
}

}  // namespace

uint8_t CodeDeModeGroupe(uint8_t mode) { return mode < kNombreModesGroupe ? kBoutonsGroupe[mode].Code : shell::kCodeAucun; }

uint8_t ModeGroupeDeCode(uint8_t code) {
  // The search starts at 1 so that the empty entry is not taken for a mode. A code without a match
  // keeps the memorised mode.
  for (uint8_t m = 1; m < kNombreModesGroupe; ++m)
    if (kBoutonsGroupe[m].Code == code) return m;
  return DonneeGroupe.ModeMemorise;
}

void MemoriserModeGroupe(uint8_t code) {
  // While the page is open the code is ignored, because closing overwrites the memorised mode with
  // the one in use.
  if (!DonneeGroupe.Ouvert) DonneeGroupe.ModeMemorise = ModeGroupeDeCode(code);
}

bool ModeGroupeDisponible(uint8_t mode) {
  // The right is asked for at each call and not stored, so a change of rights takes effect at the
  // next test.
  return mode >= 1 && mode < kNombreModesGroupe && DroitDuModeGroupe(mode) &&
         static_cast<bool>(DonneeGroupe.Modes[mode].Afficher);
}

void InitialiserModesGroupe() {
  // No view is hidden here, so a view still displayed should be taken down first, as
  // QuitterModeGroupe does.
  DonneeGroupe.ModeCourant = 0;
  DonneeGroupe.Modes[0] = shell::ModeVide(platform::clBtnFace);
  shell::TModeAffichage grille;
  grille.Afficher = [](QWidget* parent, int32_t) { AfficherDonneeGrilleOrz(parent); };
  grille.Masquer = &MasquerDonneeGrilleOrz;
  grille.Rafraichir = [](bool) { RafraichirDonneeGrilleOrz(); };
  grille.Dimensionner = [] {
    // The width goes into the shared work area before the grid is sized: class 1 gives 400, class
    // 2 and above give 540.
    shell::Travail.LargeurGrille = shell::Travail.ClasseLargeur <= 1 ? 400 : 540;
    DimensionnerDonneeGrilleOrz();
  };
  shell::TModeAffichage zoom;
  zoom.Afficher = [](QWidget* parent, int32_t) { AfficherGrilleZoom(parent); };
  zoom.Masquer = &MasquerGrilleZoom;
  zoom.Rafraichir = &RafraichirGrilleZoom;
  zoom.Dimensionner = &DimensionnerGrilleZoom;
  // The position in this array is the mode number. The two hooks are called here, so they must be
  // wired before the table is filled; otherwise their modes stay unavailable until the next
  // filling.
  const shell::TModeAffichage modes[kNombreModesGroupe] = {
      shell::TModeAffichage{}, shell::CrochetsZone.ModeEnListe(), grille, zoom, ModeCoursDeRessource(),
      VueComposantesGroupes(), VueElevesDeGroupe()};
  for (int mode = 1; mode < kNombreModesGroupe; ++mode) {
    shell::TModeAffichage m = modes[mode];
    // The page sets these fields itself, over the values that came with the view.
    m.Element = 0xFFFF;
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeGroupe.Modes[static_cast<size_t>(mode)] = m;
  }
}

void ChangerModeGroupe(uint8_t mode, int32_t element) { shell::ChangerModeHote(VueHoteGroupe(), mode, element); }

void ChoisirModeAffichageGroupe(uint8_t mode) { shell::ChoisirModeHote(VueHoteGroupe(), mode); }

void OuvrirDonneeGroupe(QWidget* page) {
  // A second opening without a closing in between changes nothing.
  if (DonneeGroupe.Ouvert) return;
  DonneeGroupe.Ouvert = true;
  // The window's constructor tests the availability of each mode, so the table has to be ready
  // before the window is created.
  if (!DonneeGroupe.Modes[1].Afficher) InitialiserModesGroupe();
  shell::RecreerFicheHote(FicheAffichageDonneeGroupe)->Docker(page);
  shell::ZoneDonnees.GenreCourant = shell::kGenreRegroupements;
  uint8_t mode = DonneeGroupe.ModeCourant != 0 ? DonneeGroupe.ModeCourant : DonneeGroupe.ModeMemorise;
  // A remembered mode may no longer be allowed: mode 4 kept from an earlier opening falls back to
  // the list once the right to see courses is gone.
  if (!ModeGroupeDisponible(mode)) mode = 1;
  ChangerModeGroupe(mode, 0);
  // Done after the mode change, so that the pressed button matches the view really shown.
  FixerBoutonsGroupe();
  // The window is shown last, with its view and buttons already in place.
  FicheAffichageDonneeGroupe->Montrer();
}

void FermerDonneeGroupe() {
  if (!DonneeGroupe.Ouvert) return;
  if (FicheAffichageDonneeGroupe) FicheAffichageDonneeGroupe->Cacher();
  // The mode must be copied before the change to 0 below. When the page was already emptied the
  // current mode is 0, and the earlier memory is kept.
  if (DonneeGroupe.ModeCourant != 0) DonneeGroupe.ModeMemorise = DonneeGroupe.ModeCourant;
  ChangerModeGroupe(0, 0);
  // The view leaves the window first; releasing the window before that would take away the parent
  // it was displayed in.
  shell::RelacherFicheHote(FicheAffichageDonneeGroupe);
  DonneeGroupe.Ouvert = false;
}

// Takes the view down without closing the page: the window stays and the memorised mode is
// untouched.
void QuitterModeGroupe() { ChangerModeGroupe(0, 0); }

void ActualiserModeAffichageGroupe(bool argument) {
  if (!DonneeGroupe.Ouvert) return;
  shell::RafraichirModeHote(VueHoteGroupe(), argument);
  // The students' button follows the management by students, which can change meanwhile.
  if (FicheAffichageDonneeGroupe) {
    // Buttons share their index with the modes, so 6 is the students' button. The same test as at
    // construction is applied again.
    FicheAffichageDonneeGroupe->Boutons[6]->setVisible(ModeGroupeDisponible(6));
    // Showing or hiding a button changes the row, so the buttons are laid out again.
    FicheAffichageDonneeGroupe->PlacerBoutons();
  }
}

void DimensionnerDonneeGroupe() {
  // A closed page has no window to size, hence the test.
  if (DonneeGroupe.Ouvert) shell::DimensionnerHote(VueHoteGroupe(), 20, shell::PlacePanelHote::ToutLeLarge);
}

TFicheAffichageDonneeGroupe::TFicheAffichageDonneeGroupe()
    : TFicheHoteModes("FicheAffichageDonneeGroupe", "PanelDonneeGroupe", "PanelBoutonsDonneeGroupe", kBoutonsGroupe,
                      DonneeGroupe.ModeCourant),
      PanelDonneeGroupe(PanelDonnee),
      PanelBoutonsDonneeGroupe(PanelBoutons) {
  // Starts at 1 because entry 0 is no real mode. A button hidden here for want of a right or a
  // view is left out before the row is placed.
  for (int mode = 1; mode < kNombreModesGroupe; ++mode)
    Boutons[static_cast<size_t>(mode)]->setVisible(ModeGroupeDisponible(static_cast<uint8_t>(mode)));
  PlacerBoutons();
}

void TFicheAffichageDonneeGroupe::ChoisirMode(uint8_t mode) { ChoisirModeAffichageGroupe(mode); }

shell::HotePageDonnees HoteGroupes() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeGroupe;
  hote.Fermer = &FermerDonneeGroupe;
  hote.Rafraichir = &ActualiserModeAffichageGroupe;
  hote.Dimensionner = &DimensionnerDonneeGroupe;
  hote.MemoriserCode = &MemoriserModeGroupe;
  hote.Initialiser = &InitialiserModesGroupe;
  hote.Liberer = &QuitterModeGroupe;
  // Evaluated when the data window asks, so it follows later mode changes.
  hote.ModeCourant = [] { return DonneeGroupe.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
