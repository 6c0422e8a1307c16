#include "screens/courses/EcrAffDonneeCours.h"

#include "controls/SaisieSurPlace.h"
#include "foundation/Fiches.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/BrancherActionsCours.h"
#include "shell/ImagesModes.h"

namespace velcor::ecrans {

std::array<TCrochet<shell::TModeAffichage()>, kNombreModesCours - 2> VuesCours = {
    TCrochet<shell::TModeAffichage()>("VuesCours[2]", "grid/GrilleDisponibilites", shell::TModeAffichage{}),
    TCrochet<shell::TModeAffichage()>("VuesCours[3]", "grid/GrilleZoom", shell::TModeAffichage{}),
    TCrochet<shell::TModeAffichage()>("VuesCours[4]", "grid/Planning", shell::TModeAffichage{}),
    TCrochet<shell::TModeAffichage()>("VuesCours[5]", "screens/resources/RechercheSallesLibres",
                                      shell::TModeAffichage{})};
EtatDonneeCours DonneeCours;

namespace {

struct BoutonModeCours {
  const char* Nom;
  const char* Image;
  const char* Cle;
};

constexpr std::array<BoutonModeCours, kNombreModesCours> kBoutonsCours{{
    {"", "", ""},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeCoursHintListeCours"},
    {"BtnAffDonneeGrilleOrz", "AFFICHAGEGRILLE", "EcrAffDonneeCoursHintGrilleOccCours"},
    {"BtnAffGrilleZoom", "AFFICHAGEORZ", "SupConstLemploi_du_temps3"},
    {"BtnAffPlanningGeneral", "AFFICHAGEPLANNING", "EcrAffDonneeCoursPlanningGeneral"},
    {"BtnRechercheSalle", "AFFICHAGESALLELIBRE", "EcrAffDonneeCoursHintRechercheSalle"},
}};

constexpr int kTailleBoutonCours = 25;

bool RechercheSallesPermise() {
  return reseau::ModeAccesCourant == reseau::ModeModification && reseau::DroitRechercherSalles();
}

void FixerBoutonsCours() {
  if (FicheAffichageDonneeCours) FicheAffichageDonneeCours->FixerBoutonsEnfonces();
}

}  // namespace

uint8_t CodeDeModeCours(uint8_t mode) {
  switch (mode) {
    case 1: return shell::kCodeListe;
    case 2: return shell::kCodeGrilleDisponibilite;
    case 3: return shell::kCodeEmploiDuTemps;
    case 4: return shell::kCodePlanningListe;
    case 5: return shell::kCodeRechercheSalles;
    default: return shell::kCodeAucun;
  }
}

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

void InitialiserModesCours() {
  DonneeCours.ModeCourant = 0;
  DonneeCours.Modes[0] = shell::ModeVide(platform::clBtnFace);
  for (int mode = 1; mode < kNombreModesCours; ++mode) {
    const shell::TModeAffichage vue =
        mode == 1 ? shell::CrochetsZone.ModeEnListe() : VuesCours[static_cast<std::size_t>(mode - 2)]();
    shell::TModeAffichage m = vue.Afficher ? vue : shell::ModeVide(shell::kCouleurTitreMode);
    m.Element = 0;
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeCours.Modes[static_cast<std::size_t>(mode)] = m;
  }
}

void ChangerModeCours(uint8_t mode, int32_t element) {
  EtatDonneeCours& d = DonneeCours;
  if (mode >= kNombreModesCours) return;
  if (mode == d.ModeCourant && element == d.Modes[mode].Element) return;
  FermerToutesLesFiches();
  for (uint8_t m = 1; m < kNombreModesCours; ++m)
    if (m != mode && d.Modes[m].Masquer) d.Modes[m].Masquer();
  d.ModeCourant = mode;
  shell::NotifierModeAffichage(CodeDeModeCours(mode));
  if (mode == 0) return;
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  QWidget* panel = FicheAffichageDonneeCours ? FicheAffichageDonneeCours->PanelDonneeCours : nullptr;
  if (d.Modes[mode].Afficher) d.Modes[mode].Afficher(panel, element);
  if (FicheAffichageDonneeCours) FicheAffichageDonneeCours->PanelBoutonsDonneeCours->raise();
}

void ChoisirModeAffichageCours(uint8_t mode) {
  if (mode < kNombreModesCours && mode != DonneeCours.ModeCourant) {
    ChangerModeCours(mode, DonneeCours.Modes[mode].Element);
    shell::AjusterZoneDeTravail(true);
  }
  FixerBoutonsCours();
}

void AfficherModeCourantCours() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  const uint8_t mode = DonneeCours.ModeCourant != 0 ? DonneeCours.ModeCourant : DonneeCours.ModeMemorise;
  ChangerModeCours(mode, 0);
  FixerBoutonsCours();
}

void QuitterModeCours() {
  DonneeCours.ModeMemorise = DonneeCours.ModeCourant;
  ChangerModeCours(0, 0);
}

void FermerModesCours() { ChangerModeCours(0, 0); }

void AfficherDonneeCours(QWidget* page) {
  if (DonneeCours.Affiche) return;
  if (AnnulerLiberationDifferee(FicheAffichageDonneeCours)) {
    delete FicheAffichageDonneeCours;
    FicheAffichageDonneeCours = nullptr;
  }
  DonneeCours.Affiche = true;
  FicheAffichageDonneeCours = new TFicheAffichageDonneeCours();
  TFicheAffichageDonneeCours* f = FicheAffichageDonneeCours;
  f->PanelDonneeCours->hide();
  f->PanelBoutonsDonneeCours->hide();
  if (page) {
    f->PanelDonneeCours->setParent(page);
    f->PanelBoutonsDonneeCours->setParent(page);
  }
  AfficherModeCourantCours();
  f->PanelDonneeCours->show();
  f->PanelBoutonsDonneeCours->show();
  f->PanelBoutonsDonneeCours->raise();
}

void MasquerDonneeCours() {
  if (!DonneeCours.Affiche) return;
  TFicheAffichageDonneeCours* f = FicheAffichageDonneeCours;
  if (f) {
    f->PanelDonneeCours->hide();
    f->PanelBoutonsDonneeCours->hide();
  }
  QuitterModeCours();
  if (f) {
    f->PanelDonneeCours->setParent(f);
    f->PanelBoutonsDonneeCours->setParent(f);
    f->PanelDonneeCours->show();
    f->PanelBoutonsDonneeCours->show();
    DifererLiberation(FicheAffichageDonneeCours);
  }
  DonneeCours.Affiche = false;
}

void RafraichirAffichageCours(bool argument) {
  if (!DonneeCours.Affiche) return;
  const shell::TModeAffichage& m = DonneeCours.Modes[DonneeCours.ModeCourant];
  if (m.Rafraichir) m.Rafraichir(argument);
}

void DimensionnerDonneeCours() {
  if (!DonneeCours.Affiche) return;
  shell::ZoneTravail& t = shell::Travail;
  t.HauteurPanelListe = t.Hauteur - 30;
  const shell::TModeAffichage& m = DonneeCours.Modes[DonneeCours.ModeCourant];
  if (m.Dimensionner) m.Dimensionner();
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
  if (TFicheAffichageDonneeCours* f = FicheAffichageDonneeCours) {
    QWidget* boutons = f->PanelBoutonsDonneeCours;
    boutons->move(t.Largeur - boutons->width() - 5, 0);
    f->PanelDonneeCours->setGeometry(t.Largeur - t.LargeurPanelListe, t.Hauteur - t.HauteurPanelListe,
                                     t.LargeurPanelListe, t.HauteurPanelListe);
  }
  const auto dimensionner = shell::ZoneDonnees.Emplacements[shell::kGenreCours].Descripteur.Dimensionner;
  if (dimensionner) dimensionner();
}

TFicheAffichageDonneeCours::TFicheAffichageDonneeCours() {
  setObjectName(QStringLiteral("FicheAffichageDonneeCours"));
  PanelDonneeCours = new QWidget(this);
  PanelDonneeCours->setObjectName(QStringLiteral("PanelDonneeCours"));
  PanelBoutonsDonneeCours = new QWidget(this);
  PanelBoutonsDonneeCours->setObjectName(QStringLiteral("PanelBoutonsDonneeCours"));
  PanelBoutonsDonneeCours->setFixedHeight(26);
  PanelDonneeCours->hide();
  PanelBoutonsDonneeCours->hide();
  for (int mode = 1; mode < kNombreModesCours; ++mode) {
    const BoutonModeCours& b = kBoutonsCours[static_cast<std::size_t>(mode)];
    auto* bouton = new QToolButton(PanelBoutonsDonneeCours);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    bouton->setProperty("Tag", mode);
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(kTailleBoutonCours, kTailleBoutonCours);
    bouton->setIcon(QIcon(QPixmap::fromImage(shell::ImageModeAffichage(b.Image))));
    bouton->setToolTip(platform::VersQString(Traduire(b.Cle)));
    connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnAfficherClick(bouton); });
    Boutons[static_cast<std::size_t>(mode)] = bouton;
  }
  BtnAffDonneeEnListe = Boutons[1];
  BtnAffDonneeGrilleOrz = Boutons[2];
  BtnAffGrilleZoom = Boutons[3];
  BtnAffPlanningGeneral = Boutons[4];
  BtnRechercheSalle = Boutons[5];
  BtnRechercheSalle->setVisible(reseau::ModeAccesCourant != reseau::ModeConsultation && reseau::DroitRechercherSalles());
  int x = 0;
  for (int mode = 1; mode < kNombreModesCours; ++mode) {
    QToolButton* bouton = Boutons[static_cast<std::size_t>(mode)];
    if (bouton->isHidden()) continue;
    const int gauche = x + 3;
    bouton->move(gauche, 1);
    x = gauche + bouton->width() + 3;
  }
  PanelBoutonsDonneeCours->setFixedWidth(x + 3);
  // The actions on the selected courses, from the page itself until the menus offer them.
  AttacherMenuActionsCours(PanelDonneeCours);
}

void TFicheAffichageDonneeCours::FixerBoutonsEnfonces() {
  for (int mode = 1; mode < kNombreModesCours; ++mode)
    Boutons[static_cast<std::size_t>(mode)]->setChecked(mode == DonneeCours.ModeCourant);
}

void TFicheAffichageDonneeCours::BtnAfficherClick(QToolButton* bouton) {
  shell::MemoriserVueRetour();
  if (controls::TerminerSaisieSurPlace(false)) {
    bouton->setChecked(false);
    FixerBoutonsEnfonces();
    return;
  }
  bouton->setChecked(true);
  ChoisirModeAffichageCours(static_cast<uint8_t>(bouton->property("Tag").toInt()));
}

}  // namespace velcor::ecrans
