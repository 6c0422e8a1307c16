/*
 * Runs the display modes of the groupings page, with a host panel and a button strip lent to the
 * page while it is open. The shell calls the functions gathered in HoteGroupes; opening, button
 * clicks and closing all end in ChangerModeGroupe, which hides the other modes, notifies the shell
 * and shows the chosen one. DonneeGroupe keeps the mode table and the remembered mode from one
 * form to the next. Some modes also depend on the user's rights, so a button shows only if the
 * mode has a view and the right is granted. The table must be filled before the form is built.
 */
#include "screens/students/students/EcrAffDonneeGroupe.h"

#include <algorithm>

#include "controls/SaisieSurPlace.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Fiches.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleDisponibilites.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "shell/ImagesModes.h"

namespace velcor::ecrans {

// Supplies mode 5, as VueElevesDeGroupe does mode 6. Both are read when InitialiserModesGroupe
// fills the table; an empty answer leaves the mode without Afficher, hence unavailable and without
// a visible button.
TCrochet<shell::TModeAffichage()> VueComposantesGroupes{"VueComposantesGroupes", "screens/resources",
                                                        shell::TModeAffichage{}};
TCrochet<shell::TModeAffichage()> VueElevesDeGroupe{"VueElevesDeGroupe", "screens/students/ElevesDePartie",
                                                    shell::TModeAffichage{}};
// Outlives the form: ModeMemorise and the filled table serve the next opening.
EtatDonneeGroupe DonneeGroupe;

namespace {

struct BoutonModeGroupe {
  const char* Nom;
  const char* Image;
  const char* Cle;
  uint8_t Code;
};

// The index is the mode number, shared with the array in InitialiserModesGroupe and with the
// literal modes 4 and 6 tested in this code. Moving an entry means changing all of them together.
constexpr std::array<BoutonModeGroupe, kNombreModesGroupe> kBoutonsGroupe{{
    {"", "", "", shell::kCodeAucun},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeGroupeHintListeGroupes", shell::kCodeListe},
    {"BtnAffDonneeGrilleZeV", "AFFICHAGEGRILLE", "EcrAffDonneeGroupeHintGrilleOccGroupes",
     shell::kCodeGrilleDisponibilite},
    {"BtnAffGrilleZoom", "AFFICHAGEEDT", "SupConstLemploi_du_temps3", shell::kCodeEmploiDuTemps},
    {"BtnAffCoursDeRessource", "AFFICHAGECOURS", "SupConstLes_cours2", shell::kCodeCoursRessource},
    {"BtnAffComposantes", "AFFICHAGEPARTITION", "SupConstLes_parties2", shell::kCodePartitions},
    {"BtnAffElevesDeGroupe", "AFFICHAGEELEVE", "EcrAffDonneeGroupeHintEleves", shell::kCodeElevesPartie},
}};

constexpr int kTailleBoutonGroupe = 25;

// Students without their management, courses without the right to see them: no button.
bool DroitDuModeGroupe(uint8_t mode) {
  // 6 is the students mode and 4 the courses mode, by their rank in kBoutonsGroupe.
  if (mode == 6) return GestionParEleves();
  if (mode == 4) return reseau::DroitConsulterCours();
  return true;
}

void FixerBoutonsGroupe() {
  if (FicheAffichageDonneeGroupe) FicheAffichageDonneeGroupe->FixerBoutonsEnfonces();
}

}  // namespace

uint8_t CodeDeModeGroupe(uint8_t mode) { return mode < kNombreModesGroupe ? kBoutonsGroupe[mode].Code : shell::kCodeAucun; }

// The search starts at 1, so the code of the empty mode is not matched through entry 0. An unknown
// code answers the remembered mode, which makes MemoriserModeGroupe leave it as it was.
uint8_t ModeGroupeDeCode(uint8_t code) {
  for (uint8_t m = 1; m < kNombreModesGroupe; ++m)
    if (kBoutonsGroupe[m].Code == code) return m;
  return DonneeGroupe.ModeMemorise;
}

void MemoriserModeGroupe(uint8_t code) {
  if (!DonneeGroupe.Ouvert) DonneeGroupe.ModeMemorise = ModeGroupeDeCode(code);
}

// The bounds are tested first because the last test indexes Modes. Rights are asked at each call,
// so the answer can change while the table stays the same.
bool ModeGroupeDisponible(uint8_t mode) {
  return mode >= 1 && mode < kNombreModesGroupe && DroitDuModeGroupe(mode) &&
         static_cast<bool>(DonneeGroupe.Modes[mode].Afficher);
}

void InitialiserModesGroupe() {
  DonneeGroupe.ModeCourant = 0;
  DonneeGroupe.Modes[0] = shell::ModeVide(platform::clBtnFace);
  shell::TModeAffichage grille;
  // The lambda drops the element: this view and the timetable below are shown without the argument
  // given to ChangerModeGroupe.
  grille.Afficher = [](QWidget* parent, int32_t) { AfficherDonneeGrilleOrz(parent); };
  grille.Masquer = &MasquerDonneeGrilleOrz;
  grille.Rafraichir = [](bool) { RafraichirDonneeGrilleOrz(); };
  grille.Dimensionner = [] { shell::Travail.LargeurGrille = shell::Travail.ClasseLargeur <= 1 ? 400 : 540; };
  shell::TModeAffichage zoom;
  zoom.Afficher = [](QWidget* parent, int32_t) { AfficherGrilleZoom(parent); };
  zoom.Masquer = &MasquerGrilleZoom;
  zoom.Rafraichir = &RafraichirGrilleZoom;
  zoom.Dimensionner = &DimensionnerGrilleZoom;
  const shell::TModeAffichage modes[kNombreModesGroupe] = {
      shell::TModeAffichage{}, shell::CrochetsZone.ModeEnListe(), grille, zoom, ModeCoursDeRessource(),
      VueComposantesGroupes(), VueElevesDeGroupe()};
  for (int mode = 1; mode < kNombreModesGroupe; ++mode) {
    shell::TModeAffichage m = modes[mode];
    // ChangerModeGroupe compares its argument with this value but does not store a new one. As 0
    // differs from 0xFFFF, a call with 0 for the current mode is not taken for a repeat, and the
    // mode is shown again.
    m.Element = 0xFFFF;
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeGroupe.Modes[static_cast<size_t>(mode)] = m;
  }
}

void ChangerModeGroupe(uint8_t mode, int32_t element) {
  EtatDonneeGroupe& d = DonneeGroupe;
  if (mode >= kNombreModesGroupe) return;
  if (mode == d.ModeCourant && element == d.Modes[mode].Element) return;
  FermerToutesLesFiches();
  // Hiding comes before the new mode is recorded and shown, and covers modes that were not on
  // display too, so their Masquer must accept that.
  for (uint8_t m = 1; m < kNombreModesGroupe; ++m)
    if (m != mode && d.Modes[m].Masquer) d.Modes[m].Masquer();
  d.ModeCourant = mode;
  shell::NotifierModeAffichage(CodeDeModeGroupe(mode));
  // Mode 0 only empties the page: the current kind of data is left alone and no Afficher is
  // called.
  if (mode == 0) return;
  shell::ZoneDonnees.GenreCourant = shell::kGenreRegroupements;
  QWidget* panel = FicheAffichageDonneeGroupe ? FicheAffichageDonneeGroupe->PanelDonneeGroupe : nullptr;
  if (d.Modes[mode].Afficher) d.Modes[mode].Afficher(panel, element);
  // Raised last, so that the strip stays above whatever the mode has just put on the page.
  if (FicheAffichageDonneeGroupe) FicheAffichageDonneeGroupe->PanelBoutonsDonneeGroupe->raise();
}

void ChoisirModeAffichageGroupe(uint8_t mode) {
  if (mode < kNombreModesGroupe && mode != DonneeGroupe.ModeCourant) {
    // Passes the element held in the table, 0xFFFF as long as nothing else has written it.
    ChangerModeGroupe(mode, DonneeGroupe.Modes[mode].Element);
    shell::AjusterZoneDeTravail(true);
  }
  // Also runs when the mode does not change, so that the pressed button matches ModeCourant in
  // either case.
  FixerBoutonsGroupe();
}

void OuvrirDonneeGroupe(QWidget* page) {
  if (DonneeGroupe.Ouvert) return;
  // A form closed shortly before may still await its release; it is deleted at once, so its
  // pointer can be reused for the new one.
  if (AnnulerLiberationDifferee(FicheAffichageDonneeGroupe)) {
    delete FicheAffichageDonneeGroupe;
    FicheAffichageDonneeGroupe = nullptr;
  }
  DonneeGroupe.Ouvert = true;
  // The constructor below reads the table through ModeGroupeDisponible, so it has to be filled by
  // now. Modes[1].Afficher serves as the sign that this was done.
  if (!DonneeGroupe.Modes[1].Afficher) InitialiserModesGroupe();
  FicheAffichageDonneeGroupe = new TFicheAffichageDonneeGroupe();
  TFicheAffichageDonneeGroupe* f = FicheAffichageDonneeGroupe;
  f->PanelDonneeGroupe->hide();
  f->PanelBoutonsDonneeGroupe->hide();
  if (page) {
    f->PanelDonneeGroupe->setParent(page);
    f->PanelBoutonsDonneeGroupe->setParent(page);
  }
  shell::ZoneDonnees.GenreCourant = shell::kGenreRegroupements;
  uint8_t mode = DonneeGroupe.ModeCourant != 0 ? DonneeGroupe.ModeCourant : DonneeGroupe.ModeMemorise;
  // The remembered mode may have lost its right since the last time: a page closed on mode 6
  // reopens on the list, mode 1, if the management by students is now off.
  if (!ModeGroupeDisponible(mode)) mode = 1;
  ChangerModeGroupe(mode, 0);
  FixerBoutonsGroupe();
  f->PanelDonneeGroupe->show();
  f->PanelBoutonsDonneeGroupe->show();
  f->PanelBoutonsDonneeGroupe->raise();
}

void FermerDonneeGroupe() {
  if (!DonneeGroupe.Ouvert) return;
  TFicheAffichageDonneeGroupe* f = FicheAffichageDonneeGroupe;
  if (f) {
    f->PanelDonneeGroupe->hide();
    f->PanelBoutonsDonneeGroupe->hide();
  }
  // Must precede the change to mode 0, after which the mode in use is no longer known. Ouvert
  // falls last, so MemoriserModeGroupe cannot overwrite the saved mode during the close.
  if (DonneeGroupe.ModeCourant != 0) DonneeGroupe.ModeMemorise = DonneeGroupe.ModeCourant;
  ChangerModeGroupe(0, 0);
  if (f) {
    // Qt destroys children with their parent: back under the form, the panels go with it and no
    // longer depend on the page.
    f->PanelDonneeGroupe->setParent(f);
    f->PanelBoutonsDonneeGroupe->setParent(f);
    DifererLiberation(FicheAffichageDonneeGroupe);
  }
  DonneeGroupe.Ouvert = false;
}

// Empties the page without closing it: the form stays and ModeMemorise is not updated.
void QuitterModeGroupe() { ChangerModeGroupe(0, 0); }

void ActualiserModeAffichageGroupe(bool argument) {
  if (!DonneeGroupe.Ouvert) return;
  const shell::TModeAffichage& m = DonneeGroupe.Modes[DonneeGroupe.ModeCourant];
  if (m.Rafraichir) m.Rafraichir(argument);
  if (FicheAffichageDonneeGroupe) {
    // The management by students can change while the page is open, so this button is judged again
    // at each refresh; the strip is then laid out anew to close or open the gap.
    FicheAffichageDonneeGroupe->Boutons[6]->setVisible(ModeGroupeDisponible(6));
    FicheAffichageDonneeGroupe->PlacerBoutons();
  }
}

void DimensionnerDonneeGroupe() {
  if (!DonneeGroupe.Ouvert) return;
  shell::ZoneTravail& t = shell::Travail;
  t.HauteurPanelListe = t.Hauteur - 20;
  // The host panel first: the mode lays itself out inside it.
  if (TFicheAffichageDonneeGroupe* f = FicheAffichageDonneeGroupe)
    f->PanelDonneeGroupe->setGeometry(0, 30, std::max(t.Largeur, 1), std::max(t.Hauteur - 30, 1));
  const shell::TModeAffichage& m = DonneeGroupe.Modes[DonneeGroupe.ModeCourant];
  if (m.Dimensionner) m.Dimensionner();
  // Uses the list width as the mode's Dimensionner left it. With Largeur 1000 and a list of 700,
  // 300 remain and LargeurReste is 290; at 10 or less nothing is taken off and LargeurGrille is 0.
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
  if (TFicheAffichageDonneeGroupe* f = FicheAffichageDonneeGroupe) {
    // Before the move, which needs the final width: a strip of 189 in a Largeur of 1000 goes to x
    // = 806, 5 pixels from the right edge.
    f->PlacerBoutons();
    f->PanelBoutonsDonneeGroupe->move(t.Largeur - f->PanelBoutonsDonneeGroupe->width() - 5, 0);
  }
  // Called last, once the sizes above are written in Travail.
  const auto dimensionner = shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].Descripteur.Dimensionner;
  if (dimensionner) dimensionner();
}

TFicheAffichageDonneeGroupe::TFicheAffichageDonneeGroupe() {
  setObjectName(QStringLiteral("FicheAffichageDonneeGroupe"));
  PanelDonneeGroupe = new QWidget(this);
  PanelDonneeGroupe->setObjectName(QStringLiteral("PanelDonneeGroupe"));
  PanelBoutonsDonneeGroupe = new QWidget(this);
  PanelBoutonsDonneeGroupe->setObjectName(QStringLiteral("PanelBoutonsDonneeGroupe"));
  PanelBoutonsDonneeGroupe->setFixedHeight(kTailleBoutonGroupe + 1);
  PanelDonneeGroupe->hide();
  PanelBoutonsDonneeGroupe->hide();
  for (int mode = 1; mode < kNombreModesGroupe; ++mode) {
    const BoutonModeGroupe& b = kBoutonsGroupe[static_cast<size_t>(mode)];
    auto* bouton = new QToolButton(PanelBoutonsDonneeGroupe);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    bouton->setProperty("Tag", mode);
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(kTailleBoutonGroupe, kTailleBoutonGroupe);
    bouton->setIcon(QIcon(QPixmap::fromImage(shell::ImageModeAffichage(b.Image))));
    bouton->setToolTip(platform::VersQString(TraduireCle(b.Cle)));
    connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnAfficherClick(bouton); });
    // The rights are applied here by hiding the button, not by leaving it out, so Boutons has an
    // entry for each mode from 1 up and the loops need no null test.
    bouton->setVisible(ModeGroupeDisponible(static_cast<uint8_t>(mode)));
    Boutons[static_cast<size_t>(mode)] = bouton;
  }
  PlacerBoutons();
}

void TFicheAffichageDonneeGroupe::PlacerBoutons() {
  // From left 3, each next one 6 pixels right of the previous one's right edge; the panel 6 wider.
  int droite = -3;
  for (int mode = 1; mode < kNombreModesGroupe; ++mode) {
    QToolButton* b = Boutons[static_cast<size_t>(mode)];
    // Tests the button's own state, which stays meaningful while the strip is hidden. With all six
    // shown they start at 3, 34, 65, 96, 127 and 158, and the strip is 189 wide; without modes 4
    // and 6 it is 127.
    if (b->isHidden()) continue;
    b->move(droite + 6, 0);
    droite = b->x() + b->width();
  }
  PanelBoutonsDonneeGroupe->setFixedWidth(std::max(droite + 6, 1));
}

void TFicheAffichageDonneeGroupe::FixerBoutonsEnfonces() {
  for (int mode = 1; mode < kNombreModesGroupe; ++mode)
    Boutons[static_cast<size_t>(mode)]->setChecked(mode == DonneeGroupe.ModeCourant);
}

void TFicheAffichageDonneeGroupe::BtnAfficherClick(QToolButton* bouton) {
  shell::MemoriserVueRetour();
  // When the answer is true the mode must not change: the click has already toggled the button, so
  // it is released and the pressed states are set again from ModeCourant.
  if (controls::TerminerSaisieSurPlace(true)) {
    bouton->setChecked(false);
    FixerBoutonsEnfonces();
    return;
  }
  bouton->setChecked(true);
  // Tag holds the mode number given at construction, so one handler serves all the buttons.
  ChoisirModeAffichageGroupe(static_cast<uint8_t>(bouton->property("Tag").toInt()));
}

shell::HotePageDonnees HoteGroupes() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeGroupe;
  hote.Fermer = &FermerDonneeGroupe;
  hote.Rafraichir = &ActualiserModeAffichageGroupe;
  hote.Dimensionner = &DimensionnerDonneeGroupe;
  hote.MemoriserCode = &MemoriserModeGroupe;
  hote.Initialiser = &InitialiserModesGroupe;
  hote.Liberer = &QuitterModeGroupe;
  hote.ModeCourant = [] { return DonneeGroupe.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
