/*
 * Keeps the state of the subjects page and moves it from one mode to another through the shared
 * host code, which receives that state as a VueHoteMatiere. Opening fills the mode table if
 * needed, creates the form, shows a mode and then reveals the form; closing hides the form, leaves
 * the mode and releases the form. ModeCourant is the mode on show, 0 for none, and ModeParDefaut
 * the one to open in next. HoteMatieres hands these routines to the data window.
 */
#include "screens/resources/EcrAffDonneeMatiere.h"

#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/EcrAffContraintesMatiere.h"

namespace velcor::ecrans {

namespace {

// By mode (index 0 unused); also the buttons' order from left to right.
constexpr std::array<shell::TBoutonMode, kNombreModesMatiere> kBoutonsMatiere{{
    {"", "", "", shell::kCodeAucun},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeMatiereHintListeMatieres", shell::kCodeListe},
    {"BtnAffDonneeContrainte", "AFFICHAGECONTRAINTE", "EcrAffDonneeMatiereHintContraintesMatieres", kCodeContraintesMatiere},
    {"BtnAffServices", "AFFICHAGESERVICES", "SupConstLesDecomptesHoraires", shell::kCodeDecomptes},
}};

// These numbers index both kBoutonsMatiere and DonneeMatiere.Modes, so a change of order has to be
// made in all three places.
constexpr uint8_t kModeListeMatiere = 1, kModeContraintesMatiere = 2, kModeServicesMatiere = 3;
// Does nothing without a form, as when AfficherDonneeMatiere runs before the page has ever been
// opened.
void FixerBoutonsMatiere() {
  if (FicheAffichageDonneeMatiere) FicheAffichageDonneeMatiere->FixerBoutonsEnfonces();
}

// Built at each call, because the form is recreated at every opening.
shell::TVueHoteModes VueHoteMatiere() {
  return {shell::kGenreMatieres, DonneeMatiere.Modes, DonneeMatiere.ModeCourant, &CodeDeModeMatiere,
          FicheAffichageDonneeMatiere};
}

}  // namespace

EtatDonneeMatiere DonneeMatiere;
// The empty display stands for a view not given: it has no show routine, so mode 3 then counts as
// unavailable.
std::array<CrochetVueMatiere, 1> VuesMatieres{CrochetVueMatiere("VuesMatieres[3]", "screens/services/Services", shell::TModeAffichage{})};

uint8_t CodeDeModeMatiere(uint8_t mode) {
  return mode < kNombreModesMatiere ? kBoutonsMatiere[mode].Code : shell::kCodeAucun;
}

// Not the mirror of CodeDeModeMatiere: mode 2 gives out code 14 but is chosen by the
// availability-grid code. A code with no branch here, or the hour accounts without their right,
// leaves the default as it was. The mode on show does not change.
void FixerModeParDefautMatiere(uint8_t code) {
  if (code == shell::kCodeListe) DonneeMatiere.ModeParDefaut = kModeListeMatiere;
  else if (code == shell::kCodeGrilleDisponibilite) DonneeMatiere.ModeParDefaut = kModeContraintesMatiere;
  else if (code == shell::kCodeDecomptes && reseau::DroitServicesMatieres()) DonneeMatiere.ModeParDefaut = kModeServicesMatiere;
}

bool ModeMatiereDisponible(uint8_t mode) {
  // The range is tested before the table is indexed: 0 is the empty mode and 4 lies past the end.
  if (mode < 1 || mode >= kNombreModesMatiere) return false;
  if (mode == kModeServicesMatiere && !reseau::DroitServicesMatieres()) return false;
  return static_cast<bool>(DonneeMatiere.Modes[mode].Afficher);
}

void InitialiserModesMatiere() {
  // The current mode is set to 0 without running its hide routine, so no mode should be on show
  // when this is called.
  DonneeMatiere.ModeCourant = 0;
  DonneeMatiere.Modes[0] = shell::ModeVide(platform::clBtnFace);
  shell::TModeAffichage liste = shell::CrochetsZone.ModeEnListe();
  shell::TModeAffichage contraintes;
  contraintes.Afficher = &AfficherContraintesMatiere;
  contraintes.Masquer = &MasquerContraintesMatiere;
  // The refresh flag is dropped, since the incompatibilities' routine takes none.
  contraintes.Rafraichir = [](bool) { RafraichirContraintesMatiere(); };
  contraintes.Dimensionner = &DimensionnerContraintesMatiere;
  // The hook is asked once, here: a view given later takes effect at the next initialisation.
  shell::TModeAffichage services = VuesMatieres[0]();
  int mode = 1;
  // The order of this list gives the mode numbers: list 1, incompatibilities 2, services 3.
  for (shell::TModeAffichage* m : {&liste, &contraintes, &services}) {
    m->Element = 0;
    m->CouleurTitre = shell::kCouleurTitreMode;
    m->Notifier = nullptr;
    DonneeMatiere.Modes[static_cast<std::size_t>(mode++)] = *m;
  }
}

void ChoisirModeMatiere(uint8_t mode, int32_t parametre) { shell::ChangerModeHote(VueHoteMatiere(), mode, parametre); }

void MasquerModesMatiere() {
  // Saved before the mode changes to 0. The test keeps a second hiding from replacing the
  // remembered mode with 0.
  if (DonneeMatiere.ModeCourant != 0) DonneeMatiere.ModeParDefaut = DonneeMatiere.ModeCourant;
  ChoisirModeMatiere(0, 0);
}

void AfficherDonneeMatiere() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreMatieres;
  // At the first opening ModeCourant is 0, so ModeParDefaut decides and gives mode 2.
  uint8_t mode = DonneeMatiere.ModeCourant != 0 ? DonneeMatiere.ModeCourant : DonneeMatiere.ModeParDefaut;
  // A mode not given (or no longer permitted) falls back to the list.
  if (!ModeMatiereDisponible(mode)) mode = kModeListeMatiere;
  ChoisirModeMatiere(mode, 0);
  FixerBoutonsMatiere();
}

void OuvrirDonneeMatiere(QWidget* page) {
  if (DonneeMatiere.Cree) return;
  DonneeMatiere.Cree = true;
  // The list's show routine tells whether the modes were ever taken. This must come before the
  // form is created, as its constructor reads the mode table to decide which buttons to show.
  if (!DonneeMatiere.Modes[1].Afficher) InitialiserModesMatiere();
  shell::RecreerFicheHote(FicheAffichageDonneeMatiere)->Docker(page);
  AfficherDonneeMatiere();
  FicheAffichageDonneeMatiere->Montrer();
}

void FermerDonneeMatiere() {
  if (!DonneeMatiere.Cree) return;
  if (FicheAffichageDonneeMatiere) FicheAffichageDonneeMatiere->Cacher();
  // Hidden while the form still exists, because the view passed to the host code carries it; the
  // release follows.
  MasquerModesMatiere();
  shell::RelacherFicheHote(FicheAffichageDonneeMatiere);
  DonneeMatiere.Cree = false;
}

void RafraichirDonneeMatiere(bool drapeau) {
  // A refresh of a closed page is ignored; opening it shows the mode afresh.
  if (DonneeMatiere.Cree) shell::RafraichirModeHote(VueHoteMatiere(), drapeau);
}

void DimensionnerDonneeMatiere() {
  if (DonneeMatiere.Cree) shell::DimensionnerHote(VueHoteMatiere(), 30, shell::PlacePanelHote::ToutLeLarge);
}

TFicheAffichageDonneeMatiere::TFicheAffichageDonneeMatiere()
    : TFicheHoteModes("FicheAffichageDonneeMatiere", "PanelDonneeMatiere", "PanelBoutonsDonneeMatiere", kBoutonsMatiere,
                      DonneeMatiere.ModeCourant),
      PanelDonneeMatiere(PanelDonnee),
      PanelBoutonsDonneeMatiere(PanelBoutons) {
  // Availability is read once for the buttons, so a right that changes later alters them only when
  // the form is next created.
  for (int mode = 1; mode < kNombreModesMatiere; ++mode)
    Boutons[static_cast<std::size_t>(mode)]->setVisible(ModeMatiereDisponible(static_cast<uint8_t>(mode)));
  BtnAffDonneeEnListe = Boutons[1];
  BtnAffDonneeContrainte = Boutons[2];
  BtnAffServices = Boutons[3];
  // Owned by its Qt parent and kept out of Boutons, so the loop above never makes it visible. Its
  // tag, 4, lies just past the last mode.
  BtnAffDonneeCursus = new QToolButton(PanelBoutonsDonneeMatiere);
  BtnAffDonneeCursus->setObjectName(QStringLiteral("BtnAffDonneeCursus"));
  BtnAffDonneeCursus->setProperty("Tag", 4);
  BtnAffDonneeCursus->hide();
  PlacerBoutons();
}

void TFicheAffichageDonneeMatiere::ChoisirMode(uint8_t mode) { shell::ChoisirModeHote(VueHoteMatiere(), mode); }

shell::HotePageDonnees HoteMatieres() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeMatiere;
  hote.Fermer = &FermerDonneeMatiere;
  hote.Rafraichir = &RafraichirDonneeMatiere;
  hote.Dimensionner = &DimensionnerDonneeMatiere;
  hote.MemoriserCode = &FixerModeParDefautMatiere;
  hote.Initialiser = &InitialiserModesMatiere;
  // Leaves the shown mode without remembering it, unlike MasquerModesMatiere.
  hote.Liberer = [] { ChoisirModeMatiere(0, 0); };
  hote.ModeCourant = [] { return DonneeMatiere.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
