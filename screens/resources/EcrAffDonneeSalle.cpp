#include "screens/resources/EcrAffDonneeSalle.h"

#include <utility>

#include "controls/SaisieSurPlace.h"
#include "foundation/Fiches.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "shell/ImagesModes.h"

namespace velcor::ecrans {

namespace {

inline constexpr const char* kNomsVuesSalles[kNombreModesSalle - 2] = {
    "VuesSalles[2]", "VuesSalles[3]", "VuesSalles[4]", "VuesSalles[5]", "VuesSalles[6]",
    "VuesSalles[7]", "VuesSalles[8]", "VuesSalles[9]", "VuesSalles[10]"};
inline constexpr const char* kProprietairesVuesSalles[kNombreModesSalle - 2] = {
    "grid/GrilleDisponibilites", "app/Programme",          "grid/Planning",
    "grid/PlanningHebdomadaire", "screens/resources/Occupation", "services/Services",
    "screens/resources/EquipePedagogique", "screens/resources/RechercheSallesLibres", "screens/resources/GroupesSalles"};

template <std::size_t... I>
std::array<CrochetVueSalle, kNombreModesSalle - 2> FaireVuesSalles(std::index_sequence<I...>) {
  return {CrochetVueSalle(kNomsVuesSalles[I], kProprietairesVuesSalles[I], shell::TModeAffichage{})...};
}

struct BoutonModeSalle {
  const char* Nom;
  const char* Image;
  const char* Cle;
  uint8_t Code;
};

// By mode, 1 to 10 (index 0 unused); also the buttons' order from left to right.
constexpr std::array<BoutonModeSalle, kNombreModesSalle> kBoutonsSalle{{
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

constexpr uint8_t kModeServicesSalle = 7, kModeRechercheSalle = 9;
constexpr int kTailleBoutonSalle = 25;

bool ServicesSallesPermis() { return reseau::DroitServicesSalles(); }

bool RecherchePermise() {
  return reseau::ModeAccesCourant == reseau::ModeConsultation ? reseau::DroitVisualiserReservationsSalles()
                                                              : reseau::DroitReserverSalles();
}

void FixerBoutonsSalle() {
  if (FicheAffichageDonneeSalle) FicheAffichageDonneeSalle->FixerBoutonsEnfonces();
}

}  // namespace

std::array<CrochetVueSalle, kNombreModesSalle - 2> VuesSalles =
    FaireVuesSalles(std::make_index_sequence<kNombreModesSalle - 2>{});
EtatDonneeSalle DonneeSalle;

uint8_t CodeDeModeSalle(uint8_t mode) { return mode < kNombreModesSalle ? kBoutonsSalle[mode].Code : shell::kCodeAucun; }

uint8_t ModeSalleDeCode(uint8_t code) {
  switch (code) {
    case shell::kCodeListe: return 1;
    case shell::kCodeGrilleDisponibilite: return 2;
    case shell::kCodeEmploiDuTemps: return 3;
    case shell::kCodePlanningListe: return 4;
    case shell::kCodePlanningHebdomadaire: return 5;
    case shell::kCodeOccupation: return 6;
    case shell::kCodeEquipePedagogique: return 8;
    case shell::kCodeDecomptes: return ServicesSallesPermis() ? kModeServicesSalle : DonneeSalle.DernierModeSalle;
    case shell::kCodeRechercheSalles: return RecherchePermise() ? kModeRechercheSalle : 1;
    default: return DonneeSalle.DernierModeSalle;
  }
}

void MemoriserCodeModeSalle(uint8_t code) { DonneeSalle.DernierModeSalle = ModeSalleDeCode(code); }

bool ModeSalleDisponible(uint8_t mode) {
  if (mode < 1 || mode >= kNombreModesSalle) return false;
  if (mode == kModeServicesSalle && !ServicesSallesPermis()) return false;
  if (mode == kModeRechercheSalle && !RecherchePermise()) return false;
  return static_cast<bool>(DonneeSalle.Modes[mode].Afficher);
}

void InitialiserModesSalle() {
  DonneeSalle.ModeSalleCourant = 0;
  DonneeSalle.Modes[0] = shell::ModeVide(platform::clBtnFace);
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

void ChangerModeSalle(uint8_t mode, int32_t parametre) {
  EtatDonneeSalle& d = DonneeSalle;
  if (mode >= kNombreModesSalle) return;
  if (mode == d.ModeSalleCourant && parametre == d.Modes[mode].Element) return;
  FermerToutesLesFiches();
  for (uint8_t m = 1; m < kNombreModesSalle; ++m)
    if (m != mode && d.Modes[m].Masquer) d.Modes[m].Masquer();
  d.ModeSalleCourant = mode;
  shell::NotifierModeAffichage(CodeDeModeSalle(mode));
  if (mode == 0) return;
  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  d.Modes[mode].Element = parametre;
  QWidget* panel = FicheAffichageDonneeSalle ? FicheAffichageDonneeSalle->PanelDonneeSalle : nullptr;
  if (d.Modes[mode].Afficher) d.Modes[mode].Afficher(panel, parametre);
  if (FicheAffichageDonneeSalle) FicheAffichageDonneeSalle->PanelBoutonsDonneeSalle->raise();
}

void SelectionnerModeSalle(uint8_t mode) {
  if (mode < kNombreModesSalle && mode != DonneeSalle.ModeSalleCourant) {
    ChangerModeSalle(mode, DonneeSalle.Modes[mode].Element);
    shell::AjusterZoneDeTravail(true);
  }
  FixerBoutonsSalle();
}

void MasquerModesSalle() { ChangerModeSalle(0, 0); }

void AfficherHoteSalle() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  uint8_t mode = DonneeSalle.ModeSalleCourant != 0 ? DonneeSalle.ModeSalleCourant : DonneeSalle.DernierModeSalle;
  // A remembered mode whose view is not given (or no longer permitted) falls back to the list.
  if (!ModeSalleDisponible(mode)) mode = 1;
  ChangerModeSalle(mode, 0);
  FixerBoutonsSalle();
}

void OuvrirHoteSalle(QWidget* page) {
  if (DonneeSalle.Ouvert) return;
  if (AnnulerLiberationDifferee(FicheAffichageDonneeSalle)) {
    delete FicheAffichageDonneeSalle;
    FicheAffichageDonneeSalle = nullptr;
  }
  DonneeSalle.Ouvert = true;
  // A page opened before any base was loaded has not taken its modes yet.
  if (!DonneeSalle.Modes[1].Afficher) InitialiserModesSalle();
  FicheAffichageDonneeSalle = new TFicheAffichageDonneeSalle();
  TFicheAffichageDonneeSalle* f = FicheAffichageDonneeSalle;
  if (page) {
    f->PanelDonneeSalle->setParent(page);
    f->PanelBoutonsDonneeSalle->setParent(page);
  }
  AfficherHoteSalle();
  f->PanelDonneeSalle->show();
  f->PanelBoutonsDonneeSalle->show();
  f->PanelBoutonsDonneeSalle->raise();
}

void FermerHoteSalle() {
  if (!DonneeSalle.Ouvert) return;
  TFicheAffichageDonneeSalle* f = FicheAffichageDonneeSalle;
  if (f) {
    f->PanelDonneeSalle->hide();
    f->PanelBoutonsDonneeSalle->hide();
  }
  if (DonneeSalle.ModeSalleCourant != 0) DonneeSalle.DernierModeSalle = DonneeSalle.ModeSalleCourant;
  ChangerModeSalle(0, 0);
  if (f) {
    f->PanelDonneeSalle->setParent(f);
    f->PanelBoutonsDonneeSalle->setParent(f);
    DifererLiberation(FicheAffichageDonneeSalle);
  }
  DonneeSalle.Ouvert = false;
}

void RafraichirModeSalle(bool drapeau) {
  if (!DonneeSalle.Ouvert) return;
  const shell::TModeAffichage& m = DonneeSalle.Modes[DonneeSalle.ModeSalleCourant];
  if (m.Rafraichir) m.Rafraichir(drapeau);
}

void DimensionnerHoteSalle() {
  if (!DonneeSalle.Ouvert) return;
  shell::ZoneTravail& t = shell::Travail;
  t.HauteurPanelListe = t.Hauteur - 30;
  const shell::TModeAffichage& m = DonneeSalle.Modes[DonneeSalle.ModeSalleCourant];
  if (m.Dimensionner) m.Dimensionner();
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
  if (TFicheAffichageDonneeSalle* f = FicheAffichageDonneeSalle) {
    f->PanelBoutonsDonneeSalle->move(t.Largeur - f->PanelBoutonsDonneeSalle->width() - 5, 0);
    f->PanelDonneeSalle->setGeometry(0, 30, std::max(t.Largeur, 1), std::max(t.HauteurPanelListe, 1));
  }
  const auto dimensionner = shell::ZoneDonnees.Emplacements[shell::kGenreSalles].Descripteur.Dimensionner;
  if (dimensionner) dimensionner();
}

TFicheAffichageDonneeSalle::TFicheAffichageDonneeSalle() {
  setObjectName(QStringLiteral("FicheAffichageDonneeSalle"));
  PanelDonneeSalle = new QWidget(this);
  PanelDonneeSalle->setObjectName(QStringLiteral("PanelDonneeSalle"));
  PanelBoutonsDonneeSalle = new QWidget(this);
  PanelBoutonsDonneeSalle->setObjectName(QStringLiteral("PanelBoutonsDonneeSalle"));
  PanelBoutonsDonneeSalle->setFixedHeight(kTailleBoutonSalle + 1);
  PanelDonneeSalle->hide();
  PanelBoutonsDonneeSalle->hide();
  for (int mode = 1; mode < kNombreModesSalle; ++mode) {
    const BoutonModeSalle& b = kBoutonsSalle[static_cast<std::size_t>(mode)];
    auto* bouton = new QToolButton(PanelBoutonsDonneeSalle);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    bouton->setProperty("Tag", mode);
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(kTailleBoutonSalle, kTailleBoutonSalle);
    bouton->setIcon(QIcon(QPixmap::fromImage(shell::ImageModeAffichage(b.Image))));
    bouton->setToolTip(platform::VersQString(Traduire(b.Cle)));
    connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnAfficherClick(bouton); });
    bouton->setVisible(ModeSalleDisponible(static_cast<uint8_t>(mode)));
    Boutons[static_cast<std::size_t>(mode)] = bouton;
  }
  PlacerBoutons();
}

void TFicheAffichageDonneeSalle::PlacerBoutons() {
  // The visible buttons from left to right, 3 pixels from the left, 6 between them.
  int droite = -3;
  for (int mode = 1; mode < kNombreModesSalle; ++mode) {
    QToolButton* b = Boutons[static_cast<std::size_t>(mode)];
    if (b->isHidden()) continue;
    const int gauche = droite + 6;
    b->move(gauche, 0);
    droite = gauche + b->width();
  }
  PanelBoutonsDonneeSalle->setFixedWidth(std::max(droite + 6, 1));
}

void TFicheAffichageDonneeSalle::FixerBoutonsEnfonces() {
  for (int mode = 1; mode < kNombreModesSalle; ++mode)
    Boutons[static_cast<std::size_t>(mode)]->setChecked(mode == DonneeSalle.ModeSalleCourant);
}

void TFicheAffichageDonneeSalle::BtnAfficherClick(QToolButton* bouton) {
  shell::MemoriserVueRetour();
  if (controls::TerminerSaisieSurPlace(true)) {
    bouton->setChecked(false);
    FixerBoutonsEnfonces();
    return;
  }
  bouton->setChecked(true);
  SelectionnerModeSalle(static_cast<uint8_t>(bouton->property("Tag").toInt()));
}

shell::HotePageDonnees HoteSalles() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirHoteSalle;
  hote.Fermer = &FermerHoteSalle;
  hote.Rafraichir = &RafraichirModeSalle;
  hote.Dimensionner = &DimensionnerHoteSalle;
  hote.MemoriserCode = &MemoriserCodeModeSalle;
  hote.Initialiser = &InitialiserModesSalle;
  hote.Liberer = [] { ChangerModeSalle(0, 0); };
  hote.ModeCourant = [] { return DonneeSalle.ModeSalleCourant; };
  return hote;
}

}  // namespace velcor::ecrans
