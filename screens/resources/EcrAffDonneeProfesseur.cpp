/*
 * Runs the teachers page on a table of fifteen displays, filled from the list hook and from the
 * views that other screens have placed in VuesEnseignants. Display-mode codes coming from other
 * pages are turned into a remembered mode, which is used when the page opens. Each mode change
 * passes through the shared host code with a view of DonneeProfesseur, and each showing checks
 * first that the mode has a routine and that the user holds its right. The modes must be taken
 * before the form is created, because the buttons depend on them.
 */
#include "screens/resources/EcrAffDonneeProfesseur.h"

#include <algorithm>
#include <string>
#include <utility>

#include "network/users/DroitsUtilisateur.h"

namespace velcor::ecrans {

namespace {

// Index i belongs to mode i + 2, so the first name is for mode 2 and the thirteenth for mode 14.
inline constexpr const char* kNomsVuesEnseignants[kNombreModesEnseignant - 2] = {
    "VuesEnseignants[2]",  "VuesEnseignants[3]",  "VuesEnseignants[4]",  "VuesEnseignants[5]",
    "VuesEnseignants[6]",  "VuesEnseignants[7]",  "VuesEnseignants[8]",  "VuesEnseignants[9]",
    "VuesEnseignants[10]", "VuesEnseignants[11]", "VuesEnseignants[12]", "VuesEnseignants[13]",
    "VuesEnseignants[14]"};
// Runs parallel to the names above. A new mode needs an entry in both tables: their size follows
// kNombreModesEnseignant, and an entry left out would be a null pointer.
inline constexpr const char* kProprietairesVuesEnseignants[kNombreModesEnseignant - 2] = {
    "screens/resources/EcrAffInfosProfIdent", "app/Programme", "app/Programme", "app/Programme",
    "app/Programme", "screens/courses/CoursDeRessource", "screens/resources/Occupation", "screens/services/Services",
    "screens/resources/DomainesPresence", "screens/services/ServicesCFA", "screens/services/ServicesCFA", "screens/services/ServicesCFA",
    "screens/services/ServicesCFA"};

// The index pack 0 to 12 expands into thirteen hooks, each built in place from its own name and
// owner, with an empty display for a view not given.
template <std::size_t... I>
std::array<CrochetVueEnseignant, kNombreModesEnseignant - 2> FaireVuesEnseignants(std::index_sequence<I...>) {
  return {CrochetVueEnseignant(kNomsVuesEnseignants[I], kProprietairesVuesEnseignants[I], shell::TModeAffichage{})...};
}

// By mode, 1 to 14 (index 0 unused); also the buttons' order from left to right.
constexpr std::array<shell::TBoutonMode, kNombreModesEnseignant> kBoutonsEnseignant{{
    {"", "", "", shell::kCodeAucun},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeProfesseurHintListeprofesseurs", shell::kCodeListe},
    {"BtnAffIdentiteProf", "AFFICHAGEPROF", "EcrAffDonneeProfesseurHintIdentite", shell::kCodeAucun},
    {"BtnAffDonneeGrilleOrz", "AFFICHAGEGRILLE", "EcrAffDonneeProfesseurHintGrilleOccProfs",
     shell::kCodeGrilleDisponibilite},
    {"BtnAffGrilleZoom", "AFFICHAGEORZ", "SupConstLemploi_du_temps3", shell::kCodeEmploiDuTemps},
    {"BtnAffPlanningEnListe", "AFFICHAGEPLANNING", "EcrAffPlanningProfesseurHintEnListe", shell::kCodePlanningListe},
    {"BtnAffPlanningParSemaine", "AFFICHAGEPLANNINGHEBDO", "EcrAffPlanningProfesseurHintParSemaine",
     shell::kCodePlanningHebdomadaire},
    {"BtnAffCoursDeRessource", "AFFICHAGECOURS", "SupConstLes_cours2", shell::kCodeCoursRessource},
    {"BtnAffDonneeOccupation", "AFFICHAGEOCCSALLES", "EcrAffDonneeSalleHintTauxOccupation", shell::kCodeOccupation},
    {"BtnAffServices", "AFFICHAGESERVICES", "SupConstLesDecomptesHoraires", shell::kCodeDecomptes},
    {"BtnAffDonneeDomaineDePresence", "AFFICHAGEPRESENCE", "EcrAffDonneeProfesseurHintListeDomainesDePresence",
     shell::kCodePresence},
    {"BtnAffDonneeBaseStatutaireCFA", "AFFICHAGELISTE3CA", "SupConstBase_annuelle_statutaire3", shell::kCodeAucun},
    {"BtnAffDonneeSuiviHebdomadaireCFA", "AFFICHAGESUIVIHEBDO", "SupConstSuivi_par_semaine3", shell::kCodeAucun},
    {"BtnAffSupervisionEcartsT3CFA", "AFFICHAGETEMPSNONUTIL", "EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA",
     shell::kCodeAucun},
    {"BtnAffRecapitulatifAnnuelCFA", "AFFICHAGERECAPITULATIF", "SupConstR\xE9""capitulatif_annuel3", shell::kCodeAucun},
}};

// Both bounds are included in the test of rights, so the four modes must stay consecutive.
constexpr uint8_t kPremierModeCFA = 11, kDernierModeCFA = 14;

// What a mode asks of the user's rights: the courses, the services and the four
// apprenticeship-centre views each have their own.
bool DroitDuModeEnseignant(uint8_t mode) {
  // Mode 12, for instance, passes the first two tests and falls in the 11 to 14 range; mode 10
  // matches nothing and needs no right here.
  if (mode == kModeEnseignantCours) return reseau::DroitConsulterCours();
  if (mode == kModeEnseignantServices) return reseau::DroitServicesEnseignants();
  if (mode >= kPremierModeCFA && mode <= kDernierModeCFA) return reseau::DroitConsulterOccupationEnseignants();
  return true;
}

// The form is null until the page is first opened, and there are then no buttons to press.
void FixerBoutonsEnseignant() {
  if (FicheAffichageDonneeProfesseur) FicheAffichageDonneeProfesseur->FixerBoutonsEnfonces();
}

// Gathers what the shared host code needs to act on this page. It is made again at each call,
// since every opening creates a new form.
shell::TVueHoteModes VueHoteEnseignant() {
  return {shell::kGenreEnseignants, DonneeProfesseur.Modes, DonneeProfesseur.ModeCourant, &CodeDeModeEnseignant,
          FicheAffichageDonneeProfesseur};
}

}  // namespace

std::array<CrochetVueEnseignant, kNombreModesEnseignant - 2> VuesEnseignants =
    FaireVuesEnseignants(std::make_index_sequence<kNombreModesEnseignant - 2>{});
EtatDonneeProfesseur DonneeProfesseur;

// Modes 2 and 11 to 14 have no shared code and give kCodeAucun, as does a number outside the
// table.
uint8_t CodeDeModeEnseignant(uint8_t mode) {
  return mode < kNombreModesEnseignant ? kBoutonsEnseignant[mode].Code : shell::kCodeAucun;
}

// Modes 2 and 11 to 14 cannot be reached from a code. A code known only to another page, such as
// the room search, gives the remembered mode, which is 3 in a fresh state.
uint8_t ModeEnseignantDeCode(uint8_t code) {
  switch (code) {
    case shell::kCodeListe: return 1;
    case shell::kCodeGrilleDisponibilite: return 3;
    case shell::kCodeEmploiDuTemps: return 4;
    case shell::kCodePlanningListe: return 5;
    case shell::kCodePlanningHebdomadaire: return 6;
    case shell::kCodeCoursRessource: return 7;
    case shell::kCodeOccupation: return 8;
    case shell::kCodeDecomptes:
      // The right is tested already here, so that a user without it keeps the remembered mode
      // instead of ending on the list.
      return reseau::DroitServicesEnseignants() ? kModeEnseignantServices : DonneeProfesseur.ModeMemorise;
    case shell::kCodePresence: return 10;
    default: return DonneeProfesseur.ModeMemorise;
  }
}

// For a code with no teacher mode this stores the remembered mode back into itself. The mode on
// show stays, and RestaurerModeEnseignant prefers it as long as it is not 0.
void MemoriserCodeModeEnseignant(uint8_t code) { DonneeProfesseur.ModeMemorise = ModeEnseignantDeCode(code); }

bool ModeEnseignantDisponible(uint8_t mode) {
  // Must precede the table access below; mode 0 is refused too, although it has an entry.
  if (mode < 1 || mode >= kNombreModesEnseignant) return false;
  if (!DroitDuModeEnseignant(mode)) return false;
  // True only once InitialiserModesEnseignant has copied the view into the table; a view merely
  // placed in VuesEnseignants does not count yet.
  return static_cast<bool>(DonneeProfesseur.Modes[mode].Afficher);
}

void InitialiserModesEnseignant() {
  // No hide routine runs here, so the page should have no mode on show at this point.
  DonneeProfesseur.ModeCourant = 0;
  DonneeProfesseur.Modes[0] = shell::ModeVide(platform::clBtnFace);
  // Mode 1 comes from the list hook and the others from index mode - 2: mode 10 takes
  // VuesEnseignants[8], the entry that the presence display fills.
  for (int mode = 1; mode < kNombreModesEnseignant; ++mode) {
    shell::TModeAffichage m = mode == 1 ? shell::CrochetsZone.ModeEnListe()
                                        : VuesEnseignants[static_cast<std::size_t>(mode - 2)]();
    // A view not given keeps no routine: its button stays hidden and the mode shows nothing.
    m.Element = 0;
    // Set over whatever the view's owner chose, so the modes share one title colour and none keeps
    // a notification routine.
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeProfesseur.Modes[static_cast<std::size_t>(mode)] = m;
  }
}

// Mode 0 is the empty display, so choosing it takes the current mode off the page.
void ChoisirModeEnseignant(uint8_t mode, int32_t argument) { shell::ChangerModeHote(VueHoteEnseignant(), mode, argument); }

void ActiverModeEnseignant(uint8_t mode) { shell::ChoisirModeHote(VueHoteEnseignant(), mode); }

void RestaurerModeEnseignant() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  // A mode still current is kept; after a closing, the remembered one is used.
  uint8_t mode = DonneeProfesseur.ModeCourant != 0 ? DonneeProfesseur.ModeCourant : DonneeProfesseur.ModeMemorise;
  // A remembered mode whose view is not given (or no longer permitted) falls back to the list.
  if (!ModeEnseignantDisponible(mode)) mode = 1;
  ChoisirModeEnseignant(mode, 0);
  FixerBoutonsEnseignant();
}

void OuvrirDonneeProfesseur(QWidget* page) {
  // The flag makes a repeated opening harmless: the form is not made twice, and another page
  // passed then is ignored.
  if (DonneeProfesseur.Ouvert) return;
  DonneeProfesseur.Ouvert = true;
  // A page opened before any base was loaded has not taken its modes yet.
  if (!DonneeProfesseur.Modes[1].Afficher) InitialiserModesEnseignant();
  // Created after the modes are known, since the constructor asks ModeEnseignantDisponible for
  // each button.
  shell::RecreerFicheHote(FicheAffichageDonneeProfesseur)->Docker(page);
  RestaurerModeEnseignant();
  // Revealed last, once its mode is in place.
  FicheAffichageDonneeProfesseur->Montrer();
}

void FermerDonneeProfesseur() {
  if (!DonneeProfesseur.Ouvert) return;
  if (FicheAffichageDonneeProfesseur) FicheAffichageDonneeProfesseur->Cacher();
  // Remembered before the change to 0 below: closing on mode 7 stores 7, and the next opening asks
  // for 7 again. If no mode was on show, the earlier memory stays.
  if (DonneeProfesseur.ModeCourant != 0) DonneeProfesseur.ModeMemorise = DonneeProfesseur.ModeCourant;
  ChoisirModeEnseignant(0, 0);
  // Released after the mode has been left, because that change still passes the form to the host
  // code.
  shell::RelacherFicheHote(FicheAffichageDonneeProfesseur);
  DonneeProfesseur.Ouvert = false;
}

void RafraichirDonneeProfesseur(bool drapeau) {
  // Without this test a refresh could reach the host code while no page is open.
  if (DonneeProfesseur.Ouvert) shell::RafraichirModeHote(VueHoteEnseignant(), drapeau);
}

void DimensionnerDonneeProfesseur() {
  if (DonneeProfesseur.Ouvert) shell::DimensionnerHote(VueHoteEnseignant(), 30, shell::PlacePanelHote::ToutLeLarge);
}

// The two public panels are the base class's own panels under this page's names, not further
// widgets; the base is constructed first, so they can be read here.
TFicheAffichageDonneeProfesseur::TFicheAffichageDonneeProfesseur()
    : TFicheHoteModes("FicheAffichageDonneeProfesseur", "PanelDonneeProfesseur", "PanelBoutonsDonneeProfesseur",
                      kBoutonsEnseignant, DonneeProfesseur.ModeCourant, {.Fin = 3}),
      PanelDonneeProfesseur(PanelDonnee),
      PanelBoutonsDonneeProfesseur(PanelBoutons) {
  // Sets each button once, for the rights held at this moment. A right lost later is caught by the
  // test in RestaurerModeEnseignant, while the button stays as it is until the form is recreated.
  for (int mode = 1; mode < kNombreModesEnseignant; ++mode)
    Boutons[static_cast<std::size_t>(mode)]->setVisible(ModeEnseignantDisponible(static_cast<uint8_t>(mode)));
  PlacerBoutons();
}

// Called by the base class with the mode of the chosen button.
void TFicheAffichageDonneeProfesseur::ChoisirMode(uint8_t mode) { ActiverModeEnseignant(mode); }

shell::HotePageDonnees HoteEnseignants() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeProfesseur;
  hote.Fermer = &FermerDonneeProfesseur;
  hote.Rafraichir = &RafraichirDonneeProfesseur;
  hote.Dimensionner = &DimensionnerDonneeProfesseur;
  hote.MemoriserCode = &MemoriserCodeModeEnseignant;
  hote.Initialiser = &InitialiserModesEnseignant;
  // Leaves the mode without storing it in ModeMemorise, which FermerDonneeProfesseur does.
  hote.Liberer = [] { ChoisirModeEnseignant(0, 0); };
  // Reads the state at the time of the call, so the host record never holds an outdated mode.
  hote.ModeCourant = [] { return DonneeProfesseur.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
