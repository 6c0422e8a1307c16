/*
 * Manages the rooms page: its ten modes, the rights two of them need, and the mode to come back
 * to. The table in DonneeSalle is filled from the list hook and VuesSalles, and mode changes then
 * go through the shared host code, which is given a view of that state. ModeSalleCourant is the
 * mode on show; DernierModeSalle takes it over at closing, or receives a mode from another page's
 * code. Opening must fill the table before it creates the form, whose buttons are shown or hidden
 * from it.
 */
#include "screens/resources/EcrAffDonneeSalle.h"

#include <utility>

#include "network/users/DroitsUtilisateur.h"

namespace velcor::ecrans {

namespace {

// The number in each name is the mode, not the index: "VuesSalles[7]" stands at index 5.
inline constexpr const char* kNomsVuesSalles[kNombreModesSalle - 2] = {
    "VuesSalles[2]", "VuesSalles[3]", "VuesSalles[4]", "VuesSalles[5]", "VuesSalles[6]",
    "VuesSalles[7]", "VuesSalles[8]", "VuesSalles[9]", "VuesSalles[10]"};
// Kept in the same order as the names, since both are read with one index; an entry missing at the
// end would be a null pointer.
inline constexpr const char* kProprietairesVuesSalles[kNombreModesSalle - 2] = {
    "grid/GrilleDisponibilites", "app/Programme",          "grid/Planning",
    "grid/PlanningHebdomadaire", "screens/resources/Occupation", "screens/services/Services",
    "screens/resources/EquipePedagogique", "screens/resources/RechercheSallesLibres", "screens/resources/EcrGener"};

// Expands the indexes 0 to 8 into nine hooks for modes 2 to 10, pairing name and owner by
// position.
template <std::size_t... I>
std::array<CrochetVueSalle, kNombreModesSalle - 2> FaireVuesSalles(std::index_sequence<I...>) {
  return {CrochetVueSalle(kNomsVuesSalles[I], kProprietairesVuesSalles[I], shell::TModeAffichage{})...};
}

// By mode, 1 to 10 (index 0 unused); also the buttons' order from left to right.
constexpr std::array<shell::TBoutonMode, kNombreModesSalle> kBoutonsSalle{{
    {"", "", "", shell::kCodeAucun},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeSalleHintListeSalles", shell::kCodeListe},
    {"BtnAffDonneeGrilleZeV", "AFFICHAGEGRILLE", "EcrAffDonneeSalleHintGrilleOccSalles", shell::kCodeGrilleDisponibilite},
    {"BtnAffGrilleZoom", "AFFICHAGEEDT", "SupConstLemploi_du_temps3", shell::kCodeEmploiDuTemps},
    {"BtnAffPlanningEnListe", "AFFICHAGEPLANNING", "EcrAffPlanningSalleHintEnListe", shell::kCodePlanningListe},
    {"BtnAffPlanningParSemaine", "AFFICHAGEPLANNINGHEBDO", "EcrAffPlanningSalleHintParSemaine",
     shell::kCodePlanningHebdomadaire},
    {"BtnAffDonneeOccupation", "AFFICHAGEOCCSALLES", "EcrAffDonneeSalleHintTauxOccupation", shell::kCodeOccupation},
    {"BtnAffServices", "AFFICHAGESERVICES", "SupConstLesDecomptesHoraires", shell::kCodeDecomptes},
    {"BtnAffIntervenant", "AFFICHAGEEQUIPEPEDAGOGIQUE", "EcrAffDonneeClasseHintListeIntervenants",
     shell::kCodeEquipePedagogique},
    {"BtnRechercheSalle", "AFFICHAGESALLELIBRE", "EcrAffDonneeSalleHintRechercheSalle", shell::kCodeRechercheSalles},
    {"BtnGroupeSalle", "AFFICHAGEGROUPESALLES", "EcrAffDonneeClasseHintGroupeSalle", shell::kCodeAucun},
}};

// The two modes that depend on a right; the numbers must match their places in kBoutonsSalle.
constexpr uint8_t kModeServicesSalle = 7, kModeRechercheSalle = 9;

bool ServicesSallesPermis() { return reseau::DroitServicesSalles(); }

// The right asked for depends on the access mode: in consultation, seeing the room reservations is
// enough; in any other mode, the right to reserve is needed.
bool RecherchePermise() {
  return reseau::ModeAccesCourant == reseau::ModeConsultation ? reseau::DroitVisualiserReservationsSalles()
                                                              : reseau::DroitReserverSalles();
}

// The form may be null, since AfficherHoteSalle can be called with no page open.
void FixerBoutonsSalle() {
  if (FicheAffichageDonneeSalle) FicheAffichageDonneeSalle->FixerBoutonsEnfonces();
}

// The form is read at the time of the call, so a view should not be kept across a closing and
// reopening.
shell::TVueHoteModes VueHoteSalle() {
  return {shell::kGenreSalles, DonneeSalle.Modes, DonneeSalle.ModeSalleCourant, &CodeDeModeSalle,
          FicheAffichageDonneeSalle};
}

}  // namespace

std::array<CrochetVueSalle, kNombreModesSalle - 2> VuesSalles =
    FaireVuesSalles(std::make_index_sequence<kNombreModesSalle - 2>{});
EtatDonneeSalle DonneeSalle;

// Mode 10 has no shared code, so leaving the page on it gives other pages kCodeAucun.
uint8_t CodeDeModeSalle(uint8_t mode) { return mode < kNombreModesSalle ? kBoutonsSalle[mode].Code : shell::kCodeAucun; }

// Mode numbers differ between pages, and the codes bridge them: the planning as a list is mode 4
// here but mode 5 for the teachers.
uint8_t ModeSalleDeCode(uint8_t code) {
  switch (code) {
    case shell::kCodeListe: return 1;
    case shell::kCodeGrilleDisponibilite: return 2;
    case shell::kCodeEmploiDuTemps: return 3;
    case shell::kCodePlanningListe: return 4;
    case shell::kCodePlanningHebdomadaire: return 5;
    case shell::kCodeOccupation: return 6;
    case shell::kCodeEquipePedagogique: return 8;
    // The two codes that need a right fall back differently: the services keep the last mode,
    // while the room search gives the list.
    case shell::kCodeDecomptes: return ServicesSallesPermis() ? kModeServicesSalle : DonneeSalle.DernierModeSalle;
    case shell::kCodeRechercheSalles: return RecherchePermise() ? kModeRechercheSalle : 1;
    default: return DonneeSalle.DernierModeSalle;
  }
}

// Only the mode for a later opening changes. A code without a room mode leaves it as it was.
void MemoriserCodeModeSalle(uint8_t code) { DonneeSalle.DernierModeSalle = ModeSalleDeCode(code); }

bool ModeSalleDisponible(uint8_t mode) {
  // Guards the table access at the end: 10 is the last valid mode, and 11 would read past the
  // table.
  if (mode < 1 || mode >= kNombreModesSalle) return false;
  if (mode == kModeServicesSalle && !ServicesSallesPermis()) return false;
  if (mode == kModeRechercheSalle && !RecherchePermise()) return false;
  // The rights are asked again at each call, but the view is the one copied at the last
  // initialisation.
  return static_cast<bool>(DonneeSalle.Modes[mode].Afficher);
}

void InitialiserModesSalle() {
  // Assumes that no mode is on show: the number is reset without calling a hide routine.
  DonneeSalle.ModeSalleCourant = 0;
  DonneeSalle.Modes[0] = shell::ModeVide(platform::clBtnFace);
  // Mode 2 reads VuesSalles[0] and mode 10 reads VuesSalles[8]; mode 1 has no entry there because
  // the list comes from its own hook.
  for (int mode = 1; mode < kNombreModesSalle; ++mode) {
    shell::TModeAffichage m =
        mode == 1 ? shell::CrochetsZone.ModeEnListe() : VuesSalles[static_cast<std::size_t>(mode - 2)]();
    // A view not given keeps no routine: its button stays hidden and the mode shows nothing.
    m.Element = 0;
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeSalle.Modes[static_cast<std::size_t>(mode)] = m;
  }
}

void ChangerModeSalle(uint8_t mode, int32_t parametre) { shell::ChangerModeHote(VueHoteSalle(), mode, parametre); }

void SelectionnerModeSalle(uint8_t mode) { shell::ChoisirModeHote(VueHoteSalle(), mode); }

// Does not update DernierModeSalle, so a later showing uses the mode remembered before.
// FermerHoteSalle does store it.
void MasquerModesSalle() { ChangerModeSalle(0, 0); }

void AfficherHoteSalle() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  // With no current mode and DernierModeSalle at 9, the search is asked for; if its right is gone,
  // the test below turns 9 into 1.
  uint8_t mode = DonneeSalle.ModeSalleCourant != 0 ? DonneeSalle.ModeSalleCourant : DonneeSalle.DernierModeSalle;
  // A remembered mode whose view is not given (or no longer permitted) falls back to the list.
  if (!ModeSalleDisponible(mode)) mode = 1;
  ChangerModeSalle(mode, 0);
  FixerBoutonsSalle();
}

void OuvrirHoteSalle(QWidget* page) {
  // An opening while already open returns at once and does not move the form to the new page.
  if (DonneeSalle.Ouvert) return;
  DonneeSalle.Ouvert = true;
  // A page opened before any base was loaded has not taken its modes yet.
  if (!DonneeSalle.Modes[1].Afficher) InitialiserModesSalle();
  // The form must exist before AfficherHoteSalle, which passes it to the host code and then sets
  // its buttons.
  shell::RecreerFicheHote(FicheAffichageDonneeSalle)->Docker(page);
  AfficherHoteSalle();
  FicheAffichageDonneeSalle->Montrer();
}

void FermerHoteSalle() {
  if (!DonneeSalle.Ouvert) return;
  // The form disappears first, so the change to the empty mode is not seen.
  if (FicheAffichageDonneeSalle) FicheAffichageDonneeSalle->Cacher();
  // Has to come before the change to mode 0, which would otherwise lose the mode to come back to.
  // A current mode of 0 is not stored.
  if (DonneeSalle.ModeSalleCourant != 0) DonneeSalle.DernierModeSalle = DonneeSalle.ModeSalleCourant;
  ChangerModeSalle(0, 0);
  // Last use of the form: the mode change above still needed it.
  shell::RelacherFicheHote(FicheAffichageDonneeSalle);
  DonneeSalle.Ouvert = false;
}

void RafraichirModeSalle(bool drapeau) {
  // Ignored while the page is closed, since there is then no mode to refresh.
  if (DonneeSalle.Ouvert) shell::RafraichirModeHote(VueHoteSalle(), drapeau);
}

void DimensionnerHoteSalle() {
  if (DonneeSalle.Ouvert) shell::DimensionnerHote(VueHoteSalle(), 30, shell::PlacePanelHote::ToutLeLarge);
}

// The named panels point to the widgets the base class has already built; nothing is created
// twice.
TFicheAffichageDonneeSalle::TFicheAffichageDonneeSalle()
    : TFicheHoteModes("FicheAffichageDonneeSalle", "PanelDonneeSalle", "PanelBoutonsDonneeSalle", kBoutonsSalle,
                      DonneeSalle.ModeSalleCourant),
      PanelDonneeSalle(PanelDonnee),
      PanelBoutonsDonneeSalle(PanelBoutons) {
  // Starts at 1 because entry 0 of the button table is only a filler. A room search without its
  // right is hidden here and also refused by AfficherHoteSalle.
  for (int mode = 1; mode < kNombreModesSalle; ++mode)
    Boutons[static_cast<std::size_t>(mode)]->setVisible(ModeSalleDisponible(static_cast<uint8_t>(mode)));
  PlacerBoutons();
}

// Sends a button's mode to the shared choosing routine, which differs from ChangerModeSalle in
// taking no parameter.
void TFicheAffichageDonneeSalle::ChoisirMode(uint8_t mode) { SelectionnerModeSalle(mode); }

shell::HotePageDonnees HoteSalles() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirHoteSalle;
  hote.Fermer = &FermerHoteSalle;
  hote.Rafraichir = &RafraichirModeSalle;
  hote.Dimensionner = &DimensionnerHoteSalle;
  hote.MemoriserCode = &MemoriserCodeModeSalle;
  hote.Initialiser = &InitialiserModesSalle;
  // Goes to the empty mode but keeps the form and the Ouvert flag, which only FermerHoteSalle
  // clears.
  hote.Liberer = [] { ChangerModeSalle(0, 0); };
  hote.ModeCourant = [] { return DonneeSalle.ModeSalleCourant; };
  return hote;
}

}  // namespace velcor::ecrans
