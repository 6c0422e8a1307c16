/*
 * Runs the students page as a host that shows one view at a time and remembers the last one
 * between openings. DonneeEleve is the shared state: its mode table is filled from the hooks and
 * view builders, opening picks a mode from it, and the shell's shared host routines swap the
 * views. Closing keeps the mode in use, empties the page, then releases the window. HoteEleves
 * hands these routines to the data window, which drives the page through them.
 */
#include "screens/students/EcrAffDonneeEleve.h"

#include <algorithm>

#include "grid/FicheZoom.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/students/EcrAffLstParties.h"

namespace velcor::ecrans {

TCrochet<shell::TModeAffichage()> VueIdentiteEleve{"VueIdentiteEleve", "screens/students/EcrAffInfosEleve",
                                                   shell::TModeAffichage{}};
EtatDonneeEleve DonneeEleve;

namespace {

// Indexed by mode number, so the order must follow the kModeEleve constants; entry 0 stands for no
// mode.
constexpr std::array<shell::TBoutonMode, kNombreModesEleve> kBoutonsEleve{{
    {"", "", "", shell::kCodeAucun},
    {"BtnListeEleve", "AFFICHAGELISTE", "EcrAffDonneeEleveHintListe", shell::kCodeListe},
    {"BtnIdentiteEleve", "AFFICHAGEELEVE", "EcrAffDonneeEleveHintIdentite", shell::kCodeAucun},
    {"BtnComposanteEleve", "AFFICHAGEPARTITION", "SupConstLesPartiesEtLesRegroupements", shell::kCodePartitions},
    {"BtnZoomEleve", "AFFICHAGEEDT", "EcrAffDonneeEleveHintZoom", shell::kCodeEmploiDuTemps},
    {"BtnCoursRessource", "AFFICHAGECOURS", "SupConstLes_cours2", shell::kCodeCoursRessource},
}};

void FixerBoutonsEleve() {
  if (FicheAffichageDonneeEleve) FicheAffichageDonneeEleve->FixerBoutonsEnfonces();
}

// Built anew for each call, so that it carries the present window pointer, which changes when the
// page is reopened.
shell::TVueHoteModes VueHoteEleve() {
  return {shell::kGenreEleves, DonneeEleve.Modes, DonneeEleve.ModeCourant, &CodeDeModeEleve, FicheAffichageDonneeEleve};
}

// The grid's own routine takes no element, so a small adapter drops the second argument.
shell::TModeAffichage ModeGrilleEleve() {
  shell::TModeAffichage mode;
  mode.Afficher = [](QWidget* parent, int32_t) { AfficherGrilleZoom(parent); };
  mode.Masquer = &MasquerGrilleZoom;
  mode.Rafraichir = &RafraichirGrilleZoom;
  mode.Dimensionner = &DimensionnerGrilleZoom;
  return mode;
}

shell::TModeAffichage ModePartiesEleve() {
  shell::TModeAffichage mode;
  mode.Afficher = [](QWidget* parent, int32_t) { AfficherPartiesEleves(parent); };
  mode.Masquer = &MasquerPartiesEleves;
  mode.Rafraichir = [](bool) { RafraichirPartiesEleves(); };
  mode.Dimensionner = &DimensionnerPartiesEleves;
  return mode;
}

}  // namespace

uint8_t CodeDeModeEleve(uint8_t mode) { return mode < kNombreModesEleve ? kBoutonsEleve[mode].Code : shell::kCodeAucun; }

// The identity sheet carries kCodeAucun, so no code leads to it; it comes back only when it is the
// memorised mode.
uint8_t ModeEleveDeCode(uint8_t code) {
  switch (code) {
    case shell::kCodeListe: return kModeEleveListe;
    case shell::kCodePartitions: return kModeEleveParties;
    case shell::kCodeEmploiDuTemps: return kModeEleveGrille;
    case shell::kCodeCoursRessource: return kModeEleveCours;
    default: return DonneeEleve.ModeMemorise;
  }
}

void MemoriserModeEleve(uint8_t code) {
  // Ignored while the page is open, since closing stores the mode then in use.
  if (!DonneeEleve.Ouvert) DonneeEleve.ModeMemorise = ModeEleveDeCode(code);
}

bool ModeEleveDisponible(uint8_t mode) {
  return mode >= 1 && mode < kNombreModesEleve && static_cast<bool>(DonneeEleve.Modes[mode].Afficher);
}

void InitialiserModesEleve() {
  // The mode is reset without hiding a view, so a view still on the page should be taken down
  // first, as ViderModeEleve does.
  DonneeEleve.ModeCourant = 0;
  DonneeEleve.Modes[0] = shell::ModeVide(platform::clBtnFace);
  // Listed in mode order. The hooks are read here, so a view wired after this call appears only
  // once the table is filled again.
  const shell::TModeAffichage modes[kNombreModesEleve] = {
      shell::TModeAffichage{}, shell::CrochetsZone.ModeEnListe(), VueIdentiteEleve(), ModePartiesEleve(),
      ModeGrilleEleve(),       ModeCoursDeRessource()};
  for (int mode = 1; mode < kNombreModesEleve; ++mode) {
    shell::TModeAffichage m = modes[mode];
    // These fields belong to the page and replace whatever the view's builder put in them.
    m.Element = 0;
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeEleve.Modes[static_cast<size_t>(mode)] = m;
  }
}

void ChangerModeEleve(uint8_t mode, int32_t argument) { shell::ChangerModeHote(VueHoteEleve(), mode, argument); }

void ChoisirModeAffichageEleve(uint8_t mode) { shell::ChoisirModeHote(VueHoteEleve(), mode); }

void AfficherDonneeEleve() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  // The current mode comes first, then the memorised one. On a first opening these are 0 and 4,
  // which gives the timetable, or the list if that view is missing.
  uint8_t mode = DonneeEleve.ModeCourant != 0 ? DonneeEleve.ModeCourant : DonneeEleve.ModeMemorise;
  if (!ModeEleveDisponible(mode)) mode = kModeEleveListe;
  ChangerModeEleve(mode, 0);
  FixerBoutonsEleve();
}

void OuvrirDonneeEleve(QWidget* page) {
  if (DonneeEleve.Ouvert) return;
  DonneeEleve.Ouvert = true;
  // The table must be filled before the window is created, because the window's constructor reads
  // it to decide which buttons to show.
  if (!DonneeEleve.Modes[1].Afficher) InitialiserModesEleve();
  shell::RecreerFicheHote(FicheAffichageDonneeEleve)->Docker(page);
  AfficherDonneeEleve();
  FicheAffichageDonneeEleve->Montrer();
}

void FermerDonneeEleve() {
  if (!DonneeEleve.Ouvert) return;
  if (FicheAffichageDonneeEleve) FicheAffichageDonneeEleve->Cacher();
  // Kept before the change to mode 0, after which the mode in use would be lost.
  if (DonneeEleve.ModeCourant != 0) DonneeEleve.ModeMemorise = DonneeEleve.ModeCourant;
  ChangerModeEleve(0, 0);
  // Released after the view has been taken down, since the view was displayed inside this window.
  shell::RelacherFicheHote(FicheAffichageDonneeEleve);
  DonneeEleve.Ouvert = false;
}

// Empties the page but leaves it open and keeps the memorised mode.
void ViderModeEleve() { ChangerModeEleve(0, 0); }

void ActualiserModeAffichageEleve(bool argument) {
  if (DonneeEleve.Ouvert) shell::RafraichirModeHote(VueHoteEleve(), argument);
}

void DimensionnerDonneeEleve() {
  if (DonneeEleve.Ouvert) shell::DimensionnerHote(VueHoteEleve(), 20, shell::PlacePanelHote::ToutLeLarge);
}

TFicheAffichageDonneeEleve::TFicheAffichageDonneeEleve()
    : TFicheHoteModes("FicheAffichageDonneeEleve", "PanelDonneeEleve", "PanelBoutonsDonneeEleve", kBoutonsEleve,
                      DonneeEleve.ModeCourant, {.Ecart = 3, .Fin = 3}),
      PanelDonneeEleve(PanelDonnee),
      PanelBoutonsDonneeEleve(PanelBoutons) {
  // Visibility is settled before the buttons are placed, so the layout can take account of the
  // hidden ones.
  for (int mode = 1; mode < kNombreModesEleve; ++mode)
    Boutons[static_cast<size_t>(mode)]->setVisible(ModeEleveDisponible(static_cast<uint8_t>(mode)));
  PlacerBoutons();
}

// Passes the choice made in the window to the free function, so both ways of choosing a mode share
// one path.
void TFicheAffichageDonneeEleve::ChoisirMode(uint8_t mode) { ChoisirModeAffichageEleve(mode); }

shell::HotePageDonnees HoteEleves() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeEleve;
  hote.Fermer = &FermerDonneeEleve;
  hote.Rafraichir = &ActualiserModeAffichageEleve;
  hote.Dimensionner = &DimensionnerDonneeEleve;
  hote.MemoriserCode = &MemoriserModeEleve;
  hote.Initialiser = &InitialiserModesEleve;
  hote.Liberer = &ViderModeEleve;
  // Read at the time of the call, so the data window gets the present mode and not the one at
  // wiring time.
  hote.ModeCourant = [] { return DonneeEleve.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
