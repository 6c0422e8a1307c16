/*
 * Runs the display modes of the students page: a host panel for the active mode and a strip of
 * buttons to switch, both lent to the page while it is open. The shell drives it through the
 * functions gathered in HoteEleves, and mode changes go through ChangerModeEleve, which hides the
 * other modes, notifies the shell and shows the chosen one. DonneeEleve holds the shared state and
 * outlives the form, so the last mode comes back at the next opening. The mode table must be
 * filled before the form is built, since the buttons' visibility is read from it.
 */
#include "screens/students/students/EcrAffDonneeEleve.h"

#include <algorithm>

#include "controls/SaisieSurPlace.h"
#include "foundation/Fiches.h"
#include "grid/FicheZoom.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/students/students/EcrAffLstParties.h"
#include "shell/ImagesModes.h"

namespace velcor::ecrans {

// Supplies mode 2. With the empty mode given here there is no Afficher, so ModeEleveDisponible(2)
// is false and the button stays hidden. InitialiserModesEleve copies the answer, so a view
// installed afterwards is not seen until the table is filled again.
TCrochet<shell::TModeAffichage()> VueIdentiteEleve{"VueIdentiteEleve", "screens/students/students/EcrAffInfosEleve",
                                                   shell::TModeAffichage{}};
EtatDonneeEleve DonneeEleve;

namespace {

struct BoutonModeEleve {
  const char* Nom;
  const char* Image;
  const char* Cle;
  uint8_t Code;
};

// The index is the mode number: the order must match the array in InitialiserModesEleve and the
// cases of ModeEleveDeCode. Mode 2 shares kCodeAucun with the empty mode 0, so it cannot be found
// again from its code.
constexpr std::array<BoutonModeEleve, kNombreModesEleve> kBoutonsEleve{{
    {"", "", "", shell::kCodeAucun},
    {"BtnListeEleve", "AFFICHAGELISTE", "EcrAffDonneeEleveHintListe", shell::kCodeListe},
    {"BtnIdentiteEleve", "AFFICHAGEELEVE", "EcrAffDonneeEleveHintIdentite", shell::kCodeAucun},
    {"BtnComposanteEleve", "AFFICHAGEPARTITION", "SupConstLesPartiesEtLesRegroupements", shell::kCodePartitions},
    {"BtnZoomEleve", "AFFICHAGEEDT", "EcrAffDonneeEleveHintZoom", shell::kCodeEmploiDuTemps},
    {"BtnCoursRessource", "AFFICHAGECOURS", "SupConstLes_cours2", shell::kCodeCoursRessource},
}};

// In pixels. The strip is one pixel higher, 26, and so fits above the host panel, which starts at
// y = 30.
constexpr int kTailleBoutonEleve = 25;

void FixerBoutonsEleve() {
  if (FicheAffichageDonneeEleve) FicheAffichageDonneeEleve->FixerBoutonsEnfonces();
}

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

// The default answers the remembered mode, so for kCodeAucun MemoriserModeEleve writes back the
// value already there.
uint8_t ModeEleveDeCode(uint8_t code) {
  switch (code) {
    case shell::kCodeListe: return kModeEleveListe;
    case shell::kCodePartitions: return kModeEleveParties;
    case shell::kCodeEmploiDuTemps: return kModeEleveGrille;
    case shell::kCodeCoursRessource: return kModeEleveCours;
    default: return DonneeEleve.ModeMemorise;
  }
}

// Ignored while the page is open: FermerDonneeEleve then saves the mode really in use.
void MemoriserModeEleve(uint8_t code) {
  if (!DonneeEleve.Ouvert) DonneeEleve.ModeMemorise = ModeEleveDeCode(code);
}

bool ModeEleveDisponible(uint8_t mode) {
  return mode >= 1 && mode < kNombreModesEleve && static_cast<bool>(DonneeEleve.Modes[mode].Afficher);
}

// Resets ModeCourant without calling a Masquer, so it belongs to a moment when no mode is on
// display.
void InitialiserModesEleve() {
  DonneeEleve.ModeCourant = 0;
  DonneeEleve.Modes[0] = shell::ModeVide(platform::clBtnFace);
  const shell::TModeAffichage modes[kNombreModesEleve] = {
      shell::TModeAffichage{}, shell::CrochetsZone.ModeEnListe(), VueIdentiteEleve(), ModePartiesEleve(),
      ModeGrilleEleve(),       ModeCoursDeRessource()};
  for (int mode = 1; mode < kNombreModesEleve; ++mode) {
    shell::TModeAffichage m = modes[mode];
    m.Element = 0;
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeEleve.Modes[static_cast<size_t>(mode)] = m;
  }
}

void ChangerModeEleve(uint8_t mode, int32_t argument) {
  EtatDonneeEleve& d = DonneeEleve;
  if (mode >= kNombreModesEleve) return;
  // The same mode with another argument goes on: it is shown again without being hidden first, as
  // the loop below skips it.
  if (mode == d.ModeCourant && argument == d.Modes[mode].Element) return;
  FermerToutesLesFiches();
  // Every other mode is hidden, not just the one being left, so a Masquer must accept being called
  // for a mode that was not displayed.
  for (uint8_t m = 1; m < kNombreModesEleve; ++m)
    if (m != mode && d.Modes[m].Masquer) d.Modes[m].Masquer();
  d.ModeCourant = mode;
  shell::NotifierModeAffichage(CodeDeModeEleve(mode));
  if (mode == 0) return;
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  // Kept so that ChoisirModeAffichageEleve can return to the mode with its last argument, and so
  // that the test above recognises a repeated call.
  d.Modes[mode].Element = argument;
  QWidget* panel = FicheAffichageDonneeEleve ? FicheAffichageDonneeEleve->PanelDonneeEleve : nullptr;
  if (d.Modes[mode].Afficher) d.Modes[mode].Afficher(panel, argument);
  if (FicheAffichageDonneeEleve) FicheAffichageDonneeEleve->PanelBoutonsDonneeEleve->raise();
}

void ChoisirModeAffichageEleve(uint8_t mode) {
  if (mode < kNombreModesEleve && mode != DonneeEleve.ModeCourant) {
    ChangerModeEleve(mode, DonneeEleve.Modes[mode].Element);
    shell::AjusterZoneDeTravail(true);
  }
  FixerBoutonsEleve();
}

void AfficherDonneeEleve() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  // A mode in use wins over the remembered one. After a close in mode 4, ModeCourant is 0 and
  // ModeMemorise 4, so the timetable comes back; a mode without Afficher gives way to the list.
  uint8_t mode = DonneeEleve.ModeCourant != 0 ? DonneeEleve.ModeCourant : DonneeEleve.ModeMemorise;
  if (!ModeEleveDisponible(mode)) mode = kModeEleveListe;
  ChangerModeEleve(mode, 0);
  FixerBoutonsEleve();
}

void OuvrirDonneeEleve(QWidget* page) {
  if (DonneeEleve.Ouvert) return;
  // The form of the previous close may still be waiting for its deferred release; it is deleted
  // now, before a new one takes its place.
  if (AnnulerLiberationDifferee(FicheAffichageDonneeEleve)) {
    delete FicheAffichageDonneeEleve;
    FicheAffichageDonneeEleve = nullptr;
  }
  DonneeEleve.Ouvert = true;
  // Must come before the constructor, which asks ModeEleveDisponible about each button. A filled
  // Modes[1] means the table is kept, arguments included.
  if (!DonneeEleve.Modes[1].Afficher) InitialiserModesEleve();
  FicheAffichageDonneeEleve = new TFicheAffichageDonneeEleve();
  TFicheAffichageDonneeEleve* f = FicheAffichageDonneeEleve;
  if (page) {
    // Qt hides a widget when its parent changes, hence the show calls below, made once the mode is
    // in place.
    f->PanelDonneeEleve->setParent(page);
    f->PanelBoutonsDonneeEleve->setParent(page);
  }
  AfficherDonneeEleve();
  f->PanelDonneeEleve->show();
  f->PanelBoutonsDonneeEleve->show();
  f->PanelBoutonsDonneeEleve->raise();
}

void FermerDonneeEleve() {
  if (!DonneeEleve.Ouvert) return;
  TFicheAffichageDonneeEleve* f = FicheAffichageDonneeEleve;
  if (f) {
    f->PanelDonneeEleve->hide();
    f->PanelBoutonsDonneeEleve->hide();
  }
  // Saved before the change to mode 0, which would lose it. A page closed in mode 0 keeps the mode
  // remembered earlier.
  if (DonneeEleve.ModeCourant != 0) DonneeEleve.ModeMemorise = DonneeEleve.ModeCourant;
  ChangerModeEleve(0, 0);
  if (f) {
    // Taken back from the page, which would otherwise own the panels, so that they are destroyed
    // with the form.
    f->PanelDonneeEleve->setParent(f);
    f->PanelBoutonsDonneeEleve->setParent(f);
    DifererLiberation(FicheAffichageDonneeEleve);
  }
  DonneeEleve.Ouvert = false;
}

// Unlike FermerDonneeEleve, leaves the form in place and ModeMemorise unchanged.
void ViderModeEleve() { ChangerModeEleve(0, 0); }

void ActualiserModeAffichageEleve(bool argument) {
  if (!DonneeEleve.Ouvert) return;
  const shell::TModeAffichage& m = DonneeEleve.Modes[DonneeEleve.ModeCourant];
  if (m.Rafraichir) m.Rafraichir(argument);
}

void DimensionnerDonneeEleve() {
  if (!DonneeEleve.Ouvert) return;
  shell::ZoneTravail& t = shell::Travail;
  t.HauteurPanelListe = t.Hauteur - 20;
  // The host panel first: the mode lays itself out inside it.
  if (TFicheAffichageDonneeEleve* f = FicheAffichageDonneeEleve)
    f->PanelDonneeEleve->setGeometry(0, 30, std::max(t.Largeur, 1), std::max(t.HauteurPanelListe - 10, 1));
  const shell::TModeAffichage& m = DonneeEleve.Modes[DonneeEleve.ModeCourant];
  if (m.Dimensionner) m.Dimensionner();
  // Computed after the mode's own Dimensionner, which may change the list width. With 300 pixels
  // left, LargeurReste and LargeurGrille are 290; with 8 left, LargeurReste is 8 and the grid gets
  // 0.
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
  if (TFicheAffichageDonneeEleve* f = FicheAffichageDonneeEleve) {
    f->PanelBoutonsDonneeEleve->move(t.Largeur - f->PanelBoutonsDonneeEleve->width() - 5, 0);
  }
  const auto dimensionner = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].Descripteur.Dimensionner;
  if (dimensionner) dimensionner();
}

TFicheAffichageDonneeEleve::TFicheAffichageDonneeEleve() {
  setObjectName(QStringLiteral("FicheAffichageDonneeEleve"));
  PanelDonneeEleve = new QWidget(this);
  PanelDonneeEleve->setObjectName(QStringLiteral("PanelDonneeEleve"));
  PanelBoutonsDonneeEleve = new QWidget(this);
  PanelBoutonsDonneeEleve->setObjectName(QStringLiteral("PanelBoutonsDonneeEleve"));
  PanelBoutonsDonneeEleve->setFixedHeight(kTailleBoutonEleve + 1);
  PanelDonneeEleve->hide();
  PanelBoutonsDonneeEleve->hide();
  for (int mode = 1; mode < kNombreModesEleve; ++mode) {
    const BoutonModeEleve& b = kBoutonsEleve[static_cast<size_t>(mode)];
    auto* bouton = new QToolButton(PanelBoutonsDonneeEleve);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    bouton->setProperty("Tag", mode);
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(kTailleBoutonEleve, kTailleBoutonEleve);
    bouton->setIcon(QIcon(QPixmap::fromImage(shell::ImageModeAffichage(b.Image))));
    bouton->setToolTip(platform::VersQString(TraduireCle(b.Cle)));
    connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnAfficherClick(bouton); });
    // Must be settled before PlacerBoutons, which skips hidden buttons.
    bouton->setVisible(ModeEleveDisponible(static_cast<uint8_t>(mode)));
    Boutons[static_cast<size_t>(mode)] = bouton;
  }
  PlacerBoutons();
}

void TFicheAffichageDonneeEleve::PlacerBoutons() {
  // From the left, 3 pixels apart; the panel 3 pixels wider than the last visible button.
  int droite = 0;
  for (int mode = 1; mode < kNombreModesEleve; ++mode) {
    QToolButton* b = Boutons[static_cast<size_t>(mode)];
    // isHidden looks at the button's own state; isVisible would be false for all of them while the
    // strip itself is hidden, as it is during construction. Five buttons land at 3, 31, 59, 87 and
    // 115, and the strip is 143 wide.
    if (b->isHidden()) continue;
    b->move(droite + 3, 0);
    droite = b->x() + b->width();
  }
  PanelBoutonsDonneeEleve->setFixedWidth(std::max(droite + 3, 1));
}

void TFicheAffichageDonneeEleve::FixerBoutonsEnfonces() {
  for (int mode = 1; mode < kNombreModesEleve; ++mode)
    Boutons[static_cast<size_t>(mode)]->setChecked(mode == DonneeEleve.ModeCourant);
}

void TFicheAffichageDonneeEleve::BtnAfficherClick(QToolButton* bouton) {
  shell::MemoriserVueRetour();
  // A true answer drops the click. Qt has already toggled the checkable button by then, so the
  // pressed states are set again from ModeCourant.
  if (controls::TerminerSaisieSurPlace(true)) {
    FixerBoutonsEnfonces();
    return;
  }
  bouton->setChecked(true);
  ChoisirModeAffichageEleve(static_cast<uint8_t>(bouton->property("Tag").toInt()));
}

shell::HotePageDonnees HoteEleves() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeEleve;
  hote.Fermer = &FermerDonneeEleve;
  hote.Rafraichir = &ActualiserModeAffichageEleve;
  hote.Dimensionner = &DimensionnerDonneeEleve;
  hote.MemoriserCode = &MemoriserModeEleve;
  hote.Initialiser = &InitialiserModesEleve;
  hote.Liberer = &ViderModeEleve;
  hote.ModeCourant = [] { return DonneeEleve.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
