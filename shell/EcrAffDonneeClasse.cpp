#include "shell/EcrAffDonneeClasse.h"

#include <utility>

#include "controls/SaisieSurPlace.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "foundation/Fiches.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "shell/ImagesModes.h"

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

struct BoutonModeClasse {
  const char* Nom;
  const char* Image;
  const char* Cle;
  uint8_t Code;
};

// By mode, 1 to 14 (index 0 unused); also the buttons' order from left to right.
constexpr std::array<BoutonModeClasse, kNombreModesClasse> kBoutonsClasse{{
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

constexpr int kModeDecomptes = 8, kModeCoursRessource = 6, kModeApports = 10, kModeElevesPartie = 14;
constexpr int kTailleBouton = 25;

bool DecomptesPermis() { return reseau::DroitServicesDiplomes(); }

void FixerBoutons() {
  if (FicheAffichageDonneeClasse) FicheAffichageDonneeClasse->FixerBoutonsEnfonces();
}

}  // namespace

uint8_t CodeDeModeClasse(uint8_t mode) { return mode < kNombreModesClasse ? kBoutonsClasse[mode].Code : kCodeAucun; }

uint8_t ModeClasseDeCode(uint8_t code) {
  // Code 0 names no view (a host leaving its modes), so it keeps the remembered mode.
  if (code != kCodeAucun)
    for (uint8_t mode = 1; mode < kNombreModesClasse; ++mode)
      if (kBoutonsClasse[mode].Code == code) {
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
    m.Element = 0;
    m.CouleurTitre = kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeClasse.Modes[static_cast<std::size_t>(mode)] = m;
  }
}

void ChangerModeClasse(uint8_t mode, int32_t element) {
  EtatDonneeClasse& d = DonneeClasse;
  if (mode >= kNombreModesClasse) return;
  if (mode == d.ModeCourant && element == d.Modes[mode].Element) return;
  FermerToutesLesFiches();
  for (uint8_t m = 1; m < kNombreModesClasse; ++m)
    if (m != mode && d.Modes[m].Masquer) d.Modes[m].Masquer();
  d.ModeCourant = mode;
  NotifierModeAffichage(CodeDeModeClasse(mode));
  if (mode == 0) return;
  ZoneDonnees.GenreCourant = kGenreDiplomes;
  d.Modes[mode].Element = element;
  QWidget* panel = FicheAffichageDonneeClasse ? FicheAffichageDonneeClasse->PanelDonneeClasse : nullptr;
  if (d.Modes[mode].Afficher) d.Modes[mode].Afficher(panel, element);
  if (FicheAffichageDonneeClasse) FicheAffichageDonneeClasse->PanelBoutons->raise();
}

void ChoisirModeAffichageClasse(uint8_t mode) {
  if (mode != DonneeClasse.ModeCourant) {
    ChangerModeClasse(mode, DonneeClasse.Modes[mode < kNombreModesClasse ? mode : 0].Element);
    AjusterZoneDeTravail(true);
  }
  FixerBoutons();
}

void ActiverDonneeClasse() {
  ZoneDonnees.GenreCourant = kGenreDiplomes;
  const uint8_t mode = DonneeClasse.ModeCourant != 0 ? DonneeClasse.ModeCourant : DonneeClasse.ModeMemorise;
  ChangerModeClasse(mode, DonneeClasse.Modes[mode].Element);
  FixerBoutons();
}

void OuvrirDonneeClasse(QWidget* page) {
  if (DonneeClasse.Ouvert) return;
  if (AnnulerLiberationDifferee(FicheAffichageDonneeClasse)) {
    delete FicheAffichageDonneeClasse;
    FicheAffichageDonneeClasse = nullptr;
  }
  DonneeClasse.Ouvert = true;
  FicheAffichageDonneeClasse = new TFicheAffichageDonneeClasse();
  TFicheAffichageDonneeClasse* f = FicheAffichageDonneeClasse;
  if (page) {
    f->PanelDonneeClasse->setParent(page);
    f->PanelBoutons->setParent(page);
  }
  ActiverDonneeClasse();
  f->PanelDonneeClasse->show();
  f->PanelBoutons->show();
  f->PanelBoutons->raise();
}

void FermerDonneeClasse() {
  if (!DonneeClasse.Ouvert) return;
  TFicheAffichageDonneeClasse* f = FicheAffichageDonneeClasse;
  if (f) {
    f->PanelDonneeClasse->hide();
    f->PanelBoutons->hide();
  }
  DonneeClasse.ModeMemorise = DonneeClasse.ModeCourant != 0 ? DonneeClasse.ModeCourant : DonneeClasse.ModeMemorise;
  ChangerModeClasse(0, 0);
  if (f) {
    f->PanelDonneeClasse->setParent(f);
    f->PanelBoutons->setParent(f);
    DifererLiberation(FicheAffichageDonneeClasse);
  }
  DonneeClasse.Ouvert = false;
}

void RafraichirDonneeClasse(bool argument) {
  if (!DonneeClasse.Ouvert) return;
  if (FicheAffichageDonneeClasse) {
    FicheAffichageDonneeClasse->AppliquerVisibiliteBoutons();
    FicheAffichageDonneeClasse->PlacerBoutons();
  }
  const TModeAffichage& m = DonneeClasse.Modes[DonneeClasse.ModeCourant];
  if (m.Rafraichir) m.Rafraichir(argument);
}

void DimensionnerDonneeClasse() {
  if (!DonneeClasse.Ouvert) return;
  ZoneTravail& t = Travail;
  t.HauteurPanelListe = t.Hauteur - 30;
  const TModeAffichage& m = DonneeClasse.Modes[DonneeClasse.ModeCourant];
  if (m.Dimensionner) m.Dimensionner();
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
  if (TFicheAffichageDonneeClasse* f = FicheAffichageDonneeClasse) {
    f->PanelBoutons->move(t.Largeur - f->PanelBoutons->width() - 5, 0);
    f->PanelDonneeClasse->setGeometry(t.Largeur - t.LargeurPanelListe, 30, t.LargeurPanelListe, t.HauteurPanelListe);
  }
  const auto dimensionner = ZoneDonnees.Emplacements[kGenreDiplomes].Descripteur.Dimensionner;
  if (dimensionner) dimensionner();
}

TFicheAffichageDonneeClasse::TFicheAffichageDonneeClasse() {
  setObjectName(QStringLiteral("FicheAffichageDonneeClasse"));
  PanelDonneeClasse = new QWidget(this);
  PanelDonneeClasse->setObjectName(QStringLiteral("PanelDonneeClasse"));
  PanelBoutons = new QWidget(this);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutonsDonneeClasse"));
  PanelBoutons->setFixedHeight(kTailleBouton + 1);
  PanelDonneeClasse->hide();
  PanelBoutons->hide();
  for (int mode = 1; mode < kNombreModesClasse; ++mode) {
    const BoutonModeClasse& b = kBoutonsClasse[static_cast<std::size_t>(mode)];
    auto* bouton = new QToolButton(PanelBoutons);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    bouton->setProperty("Tag", mode);
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(kTailleBouton, kTailleBouton);
    bouton->setIcon(QIcon(QPixmap::fromImage(ImageModeAffichage(b.Image))));
    std::string bulle = Traduire(b.Cle);
    if (mode == 11) bulle += " ";
    bouton->setToolTip(platform::VersQString(bulle));
    connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnAfficherClick(bouton); });
    Boutons[static_cast<std::size_t>(mode)] = bouton;
  }
  Boutons[kModeCoursRessource]->setVisible(reseau::DroitConsulterCours());
  Boutons[kModeDecomptes]->setVisible(DecomptesPermis());
  AppliquerVisibiliteBoutons();
  PlacerBoutons();
}

void TFicheAffichageDonneeClasse::AppliquerVisibiliteBoutons() {
  Boutons[kModeElevesPartie]->setVisible(Reglages.GestionParEleves != 0);
  Boutons[kModeApports]->setVisible(ParametresDeLaBase().GestionModulesEtCursus() != 0);
}

void TFicheAffichageDonneeClasse::PlacerBoutons() {
  int x = 0;
  for (int mode = 1; mode < kNombreModesClasse; ++mode) {
    QToolButton* b = Boutons[static_cast<std::size_t>(mode)];
    // Hidden buttons take no room; visibility is asked of the button itself, not of its window.
    if (b->isHidden()) continue;
    const int gauche = x + 3;
    b->move(gauche, 0);
    x = gauche + b->width() + 3;
  }
  PanelBoutons->setFixedWidth(x + 3);
}

void TFicheAffichageDonneeClasse::FixerBoutonsEnfonces() {
  for (int mode = 1; mode < kNombreModesClasse; ++mode)
    Boutons[static_cast<std::size_t>(mode)]->setChecked(mode == DonneeClasse.ModeCourant);
}

void TFicheAffichageDonneeClasse::BtnAfficherClick(QToolButton* bouton) {
  MemoriserVueRetour();
  if (controls::TerminerSaisieSurPlace(true)) {
    bouton->setChecked(false);
    FixerBoutonsEnfonces();
    return;
  }
  bouton->setChecked(true);
  ChoisirModeAffichageClasse(static_cast<uint8_t>(bouton->property("Tag").toInt()));
}

HotePageDonnees HoteDiplomes() {
  HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeClasse;
  hote.Fermer = &FermerDonneeClasse;
  hote.Rafraichir = &RafraichirDonneeClasse;
  hote.Dimensionner = &DimensionnerDonneeClasse;
  hote.MemoriserCode = &MemoriserCodeModeClasse;
  hote.Initialiser = &InitialiserModesClasse;
  hote.Liberer = [] { ChangerModeClasse(0, 0); };
  hote.ModeCourant = [] { return DonneeClasse.ModeCourant; };
  return hote;
}

void InstallerHoteDiplomes() { CrochetsZone.Hotes[3] = &HoteDiplomes; }

}  // namespace velcor::shell
