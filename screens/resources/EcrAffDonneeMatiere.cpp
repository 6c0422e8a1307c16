#include "screens/resources/EcrAffDonneeMatiere.h"

#include <QIcon>
#include <QPixmap>
#include <algorithm>
#include <utility>

#include "controls/SaisieSurPlace.h"
#include "foundation/Fiches.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EcrAffContraintesMatiere.h"
#include "shell/ImagesModes.h"

namespace velcor::ecrans {

namespace {

struct BoutonModeMatiere {
  const char* Nom;
  const char* Image;
  const char* Cle;
  uint8_t Code;
};

// By mode (index 0 unused); also the buttons' order from left to right.
constexpr std::array<BoutonModeMatiere, kNombreModesMatiere> kBoutonsMatiere{{
    {"", "", "", shell::kCodeAucun},
    {"BtnAffDonneeEnListe", "AFFICHAGELISTE", "EcrAffDonneeMatiereHintListeMatieres", shell::kCodeListe},
    {"BtnAffDonneeContrainte", "AFFICHAGECONTRAINTE", "EcrAffDonneeMatiereHintContraintesMatieres", kCodeContraintesMatiere},
    {"BtnAffServices", "AFFICHAGESERVICES", "SupConstLesDecomptesHoraires", shell::kCodeDecomptes},
}};

constexpr uint8_t kModeListeMatiere = 1, kModeContraintesMatiere = 2, kModeServicesMatiere = 3;
constexpr int kTailleBoutonMatiere = 25;

void FixerBoutonsMatiere() {
  if (FicheAffichageDonneeMatiere) FicheAffichageDonneeMatiere->FixerBoutonsEnfonces();
}

}  // namespace

EtatDonneeMatiere DonneeMatiere;
std::array<CrochetVueMatiere, 1> VuesMatieres{CrochetVueMatiere("VuesMatieres[3]", "services/Services", shell::TModeAffichage{})};

uint8_t CodeDeModeMatiere(uint8_t mode) {
  return mode < kNombreModesMatiere ? kBoutonsMatiere[mode].Code : shell::kCodeAucun;
}

void FixerModeParDefautMatiere(uint8_t code) {
  if (code == shell::kCodeListe) DonneeMatiere.ModeParDefaut = kModeListeMatiere;
  else if (code == shell::kCodeGrilleDisponibilite) DonneeMatiere.ModeParDefaut = kModeContraintesMatiere;
  else if (code == shell::kCodeDecomptes && reseau::DroitServicesMatieres()) DonneeMatiere.ModeParDefaut = kModeServicesMatiere;
}

bool ModeMatiereDisponible(uint8_t mode) {
  if (mode < 1 || mode >= kNombreModesMatiere) return false;
  if (mode == kModeServicesMatiere && !reseau::DroitServicesMatieres()) return false;
  return static_cast<bool>(DonneeMatiere.Modes[mode].Afficher);
}

void InitialiserModesMatiere() {
  DonneeMatiere.ModeCourant = 0;
  DonneeMatiere.Modes[0] = shell::ModeVide(platform::clBtnFace);
  shell::TModeAffichage liste = shell::CrochetsZone.ModeEnListe();
  shell::TModeAffichage contraintes;
  contraintes.Afficher = &AfficherContraintesMatiere;
  contraintes.Masquer = &MasquerContraintesMatiere;
  contraintes.Rafraichir = [](bool) { RafraichirContraintesMatiere(); };
  contraintes.Dimensionner = &DimensionnerContraintesMatiere;
  shell::TModeAffichage services = VuesMatieres[0]();
  int mode = 1;
  for (shell::TModeAffichage* m : {&liste, &contraintes, &services}) {
    m->Element = 0;
    m->CouleurTitre = shell::kCouleurTitreMode;
    m->Notifier = nullptr;
    DonneeMatiere.Modes[static_cast<std::size_t>(mode++)] = *m;
  }
}

void ChoisirModeMatiere(uint8_t mode, int32_t parametre) {
  EtatDonneeMatiere& d = DonneeMatiere;
  if (mode >= kNombreModesMatiere) return;
  if (mode == d.ModeCourant && parametre == d.Modes[mode].Element) return;
  FermerToutesLesFiches();
  for (uint8_t m = 1; m < kNombreModesMatiere; ++m)
    if (m != mode && d.Modes[m].Masquer) d.Modes[m].Masquer();
  d.ModeCourant = mode;
  shell::NotifierModeAffichage(CodeDeModeMatiere(mode));
  if (mode == 0) return;
  shell::ZoneDonnees.GenreCourant = shell::kGenreMatieres;
  d.Modes[mode].Element = parametre;
  QWidget* panel = FicheAffichageDonneeMatiere ? FicheAffichageDonneeMatiere->PanelDonneeMatiere : nullptr;
  if (d.Modes[mode].Afficher) d.Modes[mode].Afficher(panel, parametre);
  if (FicheAffichageDonneeMatiere) FicheAffichageDonneeMatiere->PanelBoutonsDonneeMatiere->raise();
}

void MasquerModesMatiere() {
  if (DonneeMatiere.ModeCourant != 0) DonneeMatiere.ModeParDefaut = DonneeMatiere.ModeCourant;
  ChoisirModeMatiere(0, 0);
}

void AfficherDonneeMatiere() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreMatieres;
  uint8_t mode = DonneeMatiere.ModeCourant != 0 ? DonneeMatiere.ModeCourant : DonneeMatiere.ModeParDefaut;
  // A mode not given (or no longer permitted) falls back to the list.
  if (!ModeMatiereDisponible(mode)) mode = kModeListeMatiere;
  ChoisirModeMatiere(mode, 0);
  FixerBoutonsMatiere();
}

void OuvrirDonneeMatiere(QWidget* page) {
  if (DonneeMatiere.Cree) return;
  if (AnnulerLiberationDifferee(FicheAffichageDonneeMatiere)) {
    delete FicheAffichageDonneeMatiere;
    FicheAffichageDonneeMatiere = nullptr;
  }
  DonneeMatiere.Cree = true;
  if (!DonneeMatiere.Modes[1].Afficher) InitialiserModesMatiere();
  FicheAffichageDonneeMatiere = new TFicheAffichageDonneeMatiere();
  TFicheAffichageDonneeMatiere* f = FicheAffichageDonneeMatiere;
  if (page) {
    f->PanelDonneeMatiere->setParent(page);
    f->PanelBoutonsDonneeMatiere->setParent(page);
  }
  AfficherDonneeMatiere();
  f->PanelDonneeMatiere->show();
  f->PanelBoutonsDonneeMatiere->show();
  f->PanelBoutonsDonneeMatiere->raise();
}

void FermerDonneeMatiere() {
  if (!DonneeMatiere.Cree) return;
  TFicheAffichageDonneeMatiere* f = FicheAffichageDonneeMatiere;
  if (f) {
    f->PanelDonneeMatiere->hide();
    f->PanelBoutonsDonneeMatiere->hide();
  }
  MasquerModesMatiere();
  if (f) {
    f->PanelDonneeMatiere->setParent(f);
    f->PanelBoutonsDonneeMatiere->setParent(f);
    DifererLiberation(FicheAffichageDonneeMatiere);
  }
  DonneeMatiere.Cree = false;
}

void RafraichirDonneeMatiere(bool drapeau) {
  if (!DonneeMatiere.Cree) return;
  const shell::TModeAffichage& m = DonneeMatiere.Modes[DonneeMatiere.ModeCourant];
  if (m.Rafraichir) m.Rafraichir(drapeau);
}

void DimensionnerDonneeMatiere() {
  if (!DonneeMatiere.Cree) return;
  shell::ZoneTravail& t = shell::Travail;
  t.HauteurPanelListe = t.Hauteur - 30;
  const shell::TModeAffichage& m = DonneeMatiere.Modes[DonneeMatiere.ModeCourant];
  if (m.Dimensionner) m.Dimensionner();
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
  if (TFicheAffichageDonneeMatiere* f = FicheAffichageDonneeMatiere) {
    f->PanelBoutonsDonneeMatiere->move(t.Largeur - f->PanelBoutonsDonneeMatiere->width() - 5, 0);
    f->PanelDonneeMatiere->setGeometry(0, 30, std::max(t.Largeur, 1), std::max(t.HauteurPanelListe, 1));
  }
  const auto dimensionner = shell::ZoneDonnees.Emplacements[shell::kGenreMatieres].Descripteur.Dimensionner;
  if (dimensionner) dimensionner();
}

TFicheAffichageDonneeMatiere::TFicheAffichageDonneeMatiere() {
  setObjectName(QStringLiteral("FicheAffichageDonneeMatiere"));
  PanelDonneeMatiere = new QWidget(this);
  PanelDonneeMatiere->setObjectName(QStringLiteral("PanelDonneeMatiere"));
  PanelBoutonsDonneeMatiere = new QWidget(this);
  PanelBoutonsDonneeMatiere->setObjectName(QStringLiteral("PanelBoutonsDonneeMatiere"));
  PanelBoutonsDonneeMatiere->setFixedHeight(kTailleBoutonMatiere + 1);
  PanelDonneeMatiere->hide();
  PanelBoutonsDonneeMatiere->hide();
  for (int mode = 1; mode < kNombreModesMatiere; ++mode) {
    const BoutonModeMatiere& b = kBoutonsMatiere[static_cast<std::size_t>(mode)];
    auto* bouton = new QToolButton(PanelBoutonsDonneeMatiere);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    bouton->setProperty("Tag", mode);
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(kTailleBoutonMatiere, kTailleBoutonMatiere);
    bouton->setIcon(QIcon(QPixmap::fromImage(shell::ImageModeAffichage(b.Image))));
    bouton->setToolTip(platform::VersQString(TraduireCle(b.Cle)));
    connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnAfficherClick(bouton); });
    bouton->setVisible(ModeMatiereDisponible(static_cast<uint8_t>(mode)));
    Boutons[static_cast<std::size_t>(mode)] = bouton;
  }
  BtnAffDonneeEnListe = Boutons[1];
  BtnAffDonneeContrainte = Boutons[2];
  BtnAffServices = Boutons[3];
  BtnAffDonneeCursus = new QToolButton(PanelBoutonsDonneeMatiere);
  BtnAffDonneeCursus->setObjectName(QStringLiteral("BtnAffDonneeCursus"));
  BtnAffDonneeCursus->setProperty("Tag", 4);
  BtnAffDonneeCursus->hide();
  PlacerBoutons();
}

void TFicheAffichageDonneeMatiere::PlacerBoutons() {
  // The visible buttons from left to right, 3 pixels from the left, 6 between them.
  int droite = -3;
  for (int mode = 1; mode < kNombreModesMatiere; ++mode) {
    QToolButton* b = Boutons[static_cast<std::size_t>(mode)];
    if (b->isHidden()) continue;
    const int gauche = droite + 6;
    b->move(gauche, 0);
    droite = gauche + b->width();
  }
  PanelBoutonsDonneeMatiere->setFixedWidth(std::max(droite + 6, 1));
}

void TFicheAffichageDonneeMatiere::FixerBoutonsEnfonces() {
  for (int mode = 1; mode < kNombreModesMatiere; ++mode)
    Boutons[static_cast<std::size_t>(mode)]->setChecked(mode == DonneeMatiere.ModeCourant);
}

void TFicheAffichageDonneeMatiere::BtnAfficherClick(QToolButton* bouton) {
  shell::MemoriserVueRetour();
  if (controls::TerminerSaisieSurPlace(true)) {
    bouton->setChecked(false);
    FixerBoutonsEnfonces();
    return;
  }
  bouton->setChecked(true);
  const auto mode = static_cast<uint8_t>(bouton->property("Tag").toInt());
  if (mode != DonneeMatiere.ModeCourant) {
    ChoisirModeMatiere(mode, DonneeMatiere.Modes[mode].Element);
    shell::AjusterZoneDeTravail(true);
  }
  FixerBoutonsEnfonces();
}

shell::HotePageDonnees HoteMatieres() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeMatiere;
  hote.Fermer = &FermerDonneeMatiere;
  hote.Rafraichir = &RafraichirDonneeMatiere;
  hote.Dimensionner = &DimensionnerDonneeMatiere;
  hote.MemoriserCode = &FixerModeParDefautMatiere;
  hote.Initialiser = &InitialiserModesMatiere;
  hote.Liberer = [] { ChoisirModeMatiere(0, 0); };
  hote.ModeCourant = [] { return DonneeMatiere.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
