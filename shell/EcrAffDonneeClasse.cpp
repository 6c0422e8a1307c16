/*
 * Runs the diplomas page of the data area: which of its views is shown, which buttons are visible
 * and which mode comes back at the next opening. kBoutonsClasse ties each mode number to its
 * button and view code, DonneeClasse holds the state, and VueHoteClasse hands both to the shared
 * host routines that do the switching. The data area reaches all this through the record
 * HoteDiplomes returns. InitialiserModesClasse has to fill the modes before one is activated.
 */
#include "shell/EcrAffDonneeClasse.h"

#include <utility>

#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "network/users/DroitsUtilisateur.h"

namespace velcor::shell {

namespace {
template <std::size_t... I>
std::array<CrochetVue, kNombreModesClasse - 2> FaireVuesDiplomes(std::index_sequence<I...>) {
  return {CrochetVue(kNomsVuesDiplomes[I], kProprietairesVuesDiplomes[I], TModeAffichage{})...};
}
}  // namespace

std::array<CrochetVue, kNombreModesClasse - 2> VuesDiplomes =
    FaireVuesDiplomes(std::make_index_sequence<kNombreModesClasse - 2>{});
EtatDonneeClasse DonneeClasse;

namespace {

// By mode, 1 to 14 (index 0 unused); also the buttons' order from left to right.
constexpr std::array<TBoutonMode, kNombreModesClasse> kBoutonsClasse{{
    {"", "", "", 0},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeClasseHintListeClasses", kCodeListe},
    {"BtnAffDonneeGrilleOrz", "AFFICHAGEGRILLE", "EcrAffDonneeClasseHintGrilleOccClasse", kCodeGrilleDisponibilite},
    {"BtnAffGrilleZoom", "AFFICHAGEORZ", "SupConstLemploi_du_temps3", kCodeEmploiDuTemps},
    {"BtnAffPlanningEnListe", "AFFICHAGEPLANNING", "EcrAffPlanningClasseHintEnListe", kCodePlanningListe},
    {"BtnAffPlanningParSemaine", "AFFICHAGEPLANNINGHEBDO", "EcrAffPlanningClasseHintParSemaine",
     kCodePlanningHebdomadaire},
    {"BtnAffCoursDeRessource", "AFFICHAGECOURS", "SupConstLes_cours2", kCodeCoursRessource},
    {"BtnAffDonneeOccupation", "AFFICHAGEOCCSALLES", "EcrAffDonneeSalleHintTauxOccupation", kCodeOccupation},
    {"BtnAffServices", "AFFICHAGESERVICES", "SupConstLesDecomptesHoraires", kCodeDecomptes},
    {"BtnAffPartitions", "AFFICHAGEPARTITION", "EcrAffDonneeClasseHintPartitions", kCodePartitions},
    {"BtnAffApportMatieres", "AFFICHAGECURSUS", "SupConstLes_apports_mati\xE8re4", kCodeApportsMatieres},
    {"BtnAffLiens", "AFFICHAGELIEN", "SupConstLes_liens_entre_parties4", kCodeAucun},
    {"BtnAffDonneeDomaineDePresence", "AFFICHAGEPRESENCE", "EcrAffDonneeClasseHintListeDomainesPresence",
     kCodePresence},
    {"BtnAffEquipePedagogique", "AFFICHAGEEQUIPEPEDAGOGIQUE", "EcrAffDonneeClasseHintListeIntervenants",
     kCodeEquipePedagogique},
    {"BtnAffElevesDePartie", "AFFICHAGEELEVE", "EcrAffDonneeClasseHintEleves", kCodeElevesPartie},
}};

// Row numbers in kBoutonsClasse, also used to index Boutons; moving a row there means changing
// these.
constexpr int kModeDecomptes = 8, kModeCoursRessource = 6, kModeApports = 10, kModeElevesPartie = 14;

bool DecomptesPermis() { return reseau::DroitServicesDiplomes(); }

void FixerBoutons() {
  if (FicheAffichageDonneeClasse) FicheAffichageDonneeClasse->FixerBoutonsEnfonces();
}

// Built anew for each call, so it carries the window pointer as it stands at that moment.
TVueHoteModes VueHoteClasse() {
  return {kGenreDiplomes, DonneeClasse.Modes, DonneeClasse.ModeCourant, &CodeDeModeClasse, FicheAffichageDonneeClasse};
}

}  // namespace

uint8_t CodeDeModeClasse(uint8_t mode) { return mode < kNombreModesClasse ? kBoutonsClasse[mode].Code : kCodeAucun; }

// The reverse of CodeDeModeClasse. A code found in no row gives the remembered mode; mode 11 has
// kCodeAucun itself, so no code leads to it.
uint8_t ModeClasseDeCode(uint8_t code) {
  // Code 0 names no view (a host leaving its modes), so it keeps the remembered mode.
  if (code != kCodeAucun)
    for (uint8_t mode = 1; mode < kNombreModesClasse; ++mode)
      if (kBoutonsClasse[mode].Code == code) {
        // Without the right the search ends and the remembered mode is returned, not the hidden
        // view.
        if (mode == kModeDecomptes && !DecomptesPermis()) break;
        return mode;
      }
  return DonneeClasse.ModeMemorise;
}

void MemoriserCodeModeClasse(uint8_t code) { DonneeClasse.ModeMemorise = ModeClasseDeCode(code); }

void InitialiserModesClasse() {
  DonneeClasse.ModeCourant = 0;
  DonneeClasse.Modes[0] = ModeVide(platform::clBtnFace);
  for (int mode = 1; mode < kNombreModesClasse; ++mode) {
    const TModeAffichage vue =
        mode == 1 ? CrochetsZone.ModeEnListe() : VuesDiplomes[static_cast<std::size_t>(mode - 2)]();
    TModeAffichage m = vue.Afficher ? vue : ModeVide(kCouleurTitreMode);
    // Each mode starts with no element and no notification, whatever the hook returned.
    m.Element = 0;
    m.CouleurTitre = kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeClasse.Modes[static_cast<std::size_t>(mode)] = m;
  }
}

void ChangerModeClasse(uint8_t mode, int32_t element) { ChangerModeHote(VueHoteClasse(), mode, element); }

void ChoisirModeAffichageClasse(uint8_t mode) { ChoisirModeHote(VueHoteClasse(), mode); }

void ActiverDonneeClasse() {
  ZoneDonnees.GenreCourant = kGenreDiplomes;
  // Mode 0 means no view is shown, as after a closing; the remembered mode then takes over. The
  // element passed below is the one kept for that mode.
  const uint8_t mode = DonneeClasse.ModeCourant != 0 ? DonneeClasse.ModeCourant : DonneeClasse.ModeMemorise;
  ChangerModeClasse(mode, DonneeClasse.Modes[mode].Element);
  FixerBoutons();
}

void OuvrirDonneeClasse(QWidget* page) {
  if (DonneeClasse.Ouvert) return;
  // Set before the window is made, so a nested call to open returns at once. The window is docked
  // before a mode is activated, because the mode's view needs its panel, and is shown last.
  DonneeClasse.Ouvert = true;
  RecreerFicheHote(FicheAffichageDonneeClasse)->Docker(page);
  ActiverDonneeClasse();
  FicheAffichageDonneeClasse->Montrer();
}

void FermerDonneeClasse() {
  if (!DonneeClasse.Ouvert) return;
  if (FicheAffichageDonneeClasse) FicheAffichageDonneeClasse->Cacher();
  // Saved before the change to mode 0, which would lose it. The window is released only after the
  // view has left it.
  if (DonneeClasse.ModeCourant != 0) DonneeClasse.ModeMemorise = DonneeClasse.ModeCourant;
  ChangerModeClasse(0, 0);
  RelacherFicheHote(FicheAffichageDonneeClasse);
  DonneeClasse.Ouvert = false;
}

void RafraichirDonneeClasse(bool argument) {
  if (!DonneeClasse.Ouvert) return;
  if (FicheAffichageDonneeClasse) {
    // The settings behind two of the buttons may have changed since the last display, so
    // visibility is applied again, and then the places, which depend on it.
    FicheAffichageDonneeClasse->AppliquerVisibiliteBoutons();
    FicheAffichageDonneeClasse->PlacerBoutons();
  }
  RafraichirModeHote(VueHoteClasse(), argument);
}

void DimensionnerDonneeClasse() {
  if (DonneeClasse.Ouvert) DimensionnerHote(VueHoteClasse(), 30, PlacePanelHote::ADroiteDeLaListe);
}

TFicheAffichageDonneeClasse::TFicheAffichageDonneeClasse()
    : TFicheHoteModes("FicheAffichageDonneeClasse", "PanelDonneeClasse", "PanelBoutonsDonneeClasse", kBoutonsClasse,
                      DonneeClasse.ModeCourant),
      PanelDonneeClasse(PanelDonnee) {
  // The links' hint ends with a space: it must not read as the partitions' one.
  Boutons[11]->setToolTip(Boutons[11]->toolTip() + QStringLiteral(" "));
  // These two rights are read only here; a change in them shows on the buttons when the window is
  // next made.
  Boutons[kModeCoursRessource]->setVisible(reseau::DroitConsulterCours());
  Boutons[kModeDecomptes]->setVisible(DecomptesPermis());
  AppliquerVisibiliteBoutons();
  PlacerBoutons();
}

void TFicheAffichageDonneeClasse::ChoisirMode(uint8_t mode) { ChoisirModeAffichageClasse(mode); }

void TFicheAffichageDonneeClasse::AppliquerVisibiliteBoutons() {
  // Unlike the rights, these two settings are read again at each refresh of the page.
  Boutons[kModeElevesPartie]->setVisible(Reglages.GestionParEleves != 0);
  Boutons[kModeApports]->setVisible(ParametresDeLaBase().GestionModulesEtCursus() != 0);
}

HotePageDonnees HoteDiplomes() {
  HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeClasse;
  hote.Fermer = &FermerDonneeClasse;
  hote.Rafraichir = &RafraichirDonneeClasse;
  hote.Dimensionner = &DimensionnerDonneeClasse;
  hote.MemoriserCode = &MemoriserCodeModeClasse;
  hote.Initialiser = &InitialiserModesClasse;
  // Leaves the current view without touching Ouvert or ModeMemorise, unlike FermerDonneeClasse.
  hote.Liberer = [] { ChangerModeClasse(0, 0); };
  hote.ModeCourant = [] { return DonneeClasse.ModeCourant; };
  return hote;
}

// The slot holds the function, not its result; RetirerZoneDonnees empties the same index.
void InstallerHoteDiplomes() { CrochetsZone.Hotes[3] = &HoteDiplomes; }

}  // namespace velcor::shell
