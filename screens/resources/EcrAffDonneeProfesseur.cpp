#include "screens/resources/EcrAffDonneeProfesseur.h"

#include <algorithm>
#include <string>
#include <utility>

#include "controls/SaisieSurPlace.h"
#include "foundation/Fiches.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "shell/ImagesModes.h"

namespace velcor::ecrans {

namespace {

inline constexpr const char* kNomsVuesEnseignants[kNombreModesEnseignant - 2] = {
    "VuesEnseignants[2]",  "VuesEnseignants[3]",  "VuesEnseignants[4]",  "VuesEnseignants[5]",
    "VuesEnseignants[6]",  "VuesEnseignants[7]",  "VuesEnseignants[8]",  "VuesEnseignants[9]",
    "VuesEnseignants[10]", "VuesEnseignants[11]", "VuesEnseignants[12]", "VuesEnseignants[13]",
    "VuesEnseignants[14]"};
inline constexpr const char* kProprietairesVuesEnseignants[kNombreModesEnseignant - 2] = {
    "screens/resources/EcrAffInfosProfIdent", "app/Programme", "app/Programme", "app/Programme",
    "app/Programme", "screens/courses/CoursDeRessource", "screens/resources/Occupation", "services/Services",
    "screens/resources/DomainesPresence", "services/ServicesCFA", "services/ServicesCFA", "services/ServicesCFA",
    "services/ServicesCFA"};

template <std::size_t... I>
std::array<CrochetVueEnseignant, kNombreModesEnseignant - 2> FaireVuesEnseignants(std::index_sequence<I...>) {
  return {CrochetVueEnseignant(kNomsVuesEnseignants[I], kProprietairesVuesEnseignants[I], shell::TModeAffichage{})...};
}

struct BoutonModeEnseignant {
  const char* Nom;
  const char* Image;
  const char* Cle;
  uint8_t Code;
};

// By mode, 1 to 14 (index 0 unused); also the buttons' order from left to right.
constexpr std::array<BoutonModeEnseignant, kNombreModesEnseignant> kBoutonsEnseignant{{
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

constexpr uint8_t kPremierModeCFA = 11, kDernierModeCFA = 14;
constexpr int kTailleBoutonEnseignant = 25;

// What a mode asks of the user's rights: the courses, the services and the four
// apprenticeship-centre views each have their own.
bool DroitDuModeEnseignant(uint8_t mode) {
  if (mode == kModeEnseignantCours) return reseau::DroitConsulterCours();
  if (mode == kModeEnseignantServices) return reseau::DroitServicesEnseignants();
  if (mode >= kPremierModeCFA && mode <= kDernierModeCFA) return reseau::DroitConsulterOccupationEnseignants();
  return true;
}

void FixerBoutonsEnseignant() {
  if (FicheAffichageDonneeProfesseur) FicheAffichageDonneeProfesseur->FixerBoutonsEnfonces();
}

}  // namespace

std::array<CrochetVueEnseignant, kNombreModesEnseignant - 2> VuesEnseignants =
    FaireVuesEnseignants(std::make_index_sequence<kNombreModesEnseignant - 2>{});
EtatDonneeProfesseur DonneeProfesseur;

uint8_t CodeDeModeEnseignant(uint8_t mode) {
  return mode < kNombreModesEnseignant ? kBoutonsEnseignant[mode].Code : shell::kCodeAucun;
}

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
      return reseau::DroitServicesEnseignants() ? kModeEnseignantServices : DonneeProfesseur.ModeMemorise;
    case shell::kCodePresence: return 10;
    default: return DonneeProfesseur.ModeMemorise;
  }
}

void MemoriserCodeModeEnseignant(uint8_t code) { DonneeProfesseur.ModeMemorise = ModeEnseignantDeCode(code); }

bool ModeEnseignantDisponible(uint8_t mode) {
  if (mode < 1 || mode >= kNombreModesEnseignant) return false;
  if (!DroitDuModeEnseignant(mode)) return false;
  return static_cast<bool>(DonneeProfesseur.Modes[mode].Afficher);
}

void InitialiserModesEnseignant() {
  DonneeProfesseur.ModeCourant = 0;
  DonneeProfesseur.Modes[0] = shell::ModeVide(platform::clBtnFace);
  for (int mode = 1; mode < kNombreModesEnseignant; ++mode) {
    shell::TModeAffichage m = mode == 1 ? shell::CrochetsZone.ModeEnListe()
                                        : VuesEnseignants[static_cast<std::size_t>(mode - 2)]();
    // A view not given keeps no routine: its button stays hidden and the mode shows nothing.
    m.Element = 0;
    m.CouleurTitre = shell::kCouleurTitreMode;
    m.Notifier = nullptr;
    DonneeProfesseur.Modes[static_cast<std::size_t>(mode)] = m;
  }
}

void ChoisirModeEnseignant(uint8_t mode, int32_t argument) {
  EtatDonneeProfesseur& d = DonneeProfesseur;
  if (mode >= kNombreModesEnseignant) return;
  if (mode == d.ModeCourant && argument == d.Modes[mode].Element) return;
  FermerToutesLesFiches();
  for (uint8_t m = 1; m < kNombreModesEnseignant; ++m)
    if (m != mode && d.Modes[m].Masquer) d.Modes[m].Masquer();
  d.ModeCourant = mode;
  shell::NotifierModeAffichage(CodeDeModeEnseignant(mode));
  if (mode == 0) return;
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  d.Modes[mode].Element = argument;
  QWidget* panel = FicheAffichageDonneeProfesseur ? FicheAffichageDonneeProfesseur->PanelDonneeProfesseur : nullptr;
  if (d.Modes[mode].Afficher) d.Modes[mode].Afficher(panel, argument);
  if (FicheAffichageDonneeProfesseur) FicheAffichageDonneeProfesseur->PanelBoutonsDonneeProfesseur->raise();
}

void ActiverModeEnseignant(uint8_t mode) {
  if (mode < kNombreModesEnseignant && mode != DonneeProfesseur.ModeCourant) {
    ChoisirModeEnseignant(mode, DonneeProfesseur.Modes[mode].Element);
    shell::AjusterZoneDeTravail(true);
  }
  FixerBoutonsEnseignant();
}

void RestaurerModeEnseignant() {
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  uint8_t mode = DonneeProfesseur.ModeCourant != 0 ? DonneeProfesseur.ModeCourant : DonneeProfesseur.ModeMemorise;
  // A remembered mode whose view is not given (or no longer permitted) falls back to the list.
  if (!ModeEnseignantDisponible(mode)) mode = 1;
  ChoisirModeEnseignant(mode, 0);
  FixerBoutonsEnseignant();
}

void OuvrirDonneeProfesseur(QWidget* page) {
  if (DonneeProfesseur.Ouvert) return;
  if (AnnulerLiberationDifferee(FicheAffichageDonneeProfesseur)) {
    delete FicheAffichageDonneeProfesseur;
    FicheAffichageDonneeProfesseur = nullptr;
  }
  DonneeProfesseur.Ouvert = true;
  // A page opened before any base was loaded has not taken its modes yet.
  if (!DonneeProfesseur.Modes[1].Afficher) InitialiserModesEnseignant();
  FicheAffichageDonneeProfesseur = new TFicheAffichageDonneeProfesseur();
  TFicheAffichageDonneeProfesseur* f = FicheAffichageDonneeProfesseur;
  if (page) {
    f->PanelDonneeProfesseur->setParent(page);
    f->PanelBoutonsDonneeProfesseur->setParent(page);
  }
  RestaurerModeEnseignant();
  f->PanelDonneeProfesseur->show();
  f->PanelBoutonsDonneeProfesseur->show();
  f->PanelBoutonsDonneeProfesseur->raise();
}

void FermerDonneeProfesseur() {
  if (!DonneeProfesseur.Ouvert) return;
  TFicheAffichageDonneeProfesseur* f = FicheAffichageDonneeProfesseur;
  if (f) {
    f->PanelDonneeProfesseur->hide();
    f->PanelBoutonsDonneeProfesseur->hide();
  }
  if (DonneeProfesseur.ModeCourant != 0) DonneeProfesseur.ModeMemorise = DonneeProfesseur.ModeCourant;
  ChoisirModeEnseignant(0, 0);
  if (f) {
    f->PanelDonneeProfesseur->setParent(f);
    f->PanelBoutonsDonneeProfesseur->setParent(f);
    DifererLiberation(FicheAffichageDonneeProfesseur);
  }
  DonneeProfesseur.Ouvert = false;
}

void RafraichirDonneeProfesseur(bool drapeau) {
  if (!DonneeProfesseur.Ouvert) return;
  const shell::TModeAffichage& m = DonneeProfesseur.Modes[DonneeProfesseur.ModeCourant];
  if (m.Rafraichir) m.Rafraichir(drapeau);
}

void DimensionnerDonneeProfesseur() {
  if (!DonneeProfesseur.Ouvert) return;
  shell::ZoneTravail& t = shell::Travail;
  t.HauteurPanelListe = t.Hauteur - 30;
  const shell::TModeAffichage& m = DonneeProfesseur.Modes[DonneeProfesseur.ModeCourant];
  if (m.Dimensionner) m.Dimensionner();
  const int32_t reste = t.Largeur - t.LargeurPanelListe;
  t.LargeurReste = reste > 10 ? reste - 10 : reste;
  t.LargeurGrille = reste > 10 ? t.LargeurReste : 0;
  t.HauteurGrille = t.HauteurReste;
  if (TFicheAffichageDonneeProfesseur* f = FicheAffichageDonneeProfesseur) {
    f->PanelBoutonsDonneeProfesseur->move(t.Largeur - f->PanelBoutonsDonneeProfesseur->width() - 5, 0);
    f->PanelDonneeProfesseur->setGeometry(0, 30, std::max(t.Largeur, 1), std::max(t.HauteurPanelListe, 1));
  }
  const auto dimensionner = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur.Dimensionner;
  if (dimensionner) dimensionner();
}

TFicheAffichageDonneeProfesseur::TFicheAffichageDonneeProfesseur() {
  setObjectName(QStringLiteral("FicheAffichageDonneeProfesseur"));
  PanelDonneeProfesseur = new QWidget(this);
  PanelDonneeProfesseur->setObjectName(QStringLiteral("PanelDonneeProfesseur"));
  PanelBoutonsDonneeProfesseur = new QWidget(this);
  PanelBoutonsDonneeProfesseur->setObjectName(QStringLiteral("PanelBoutonsDonneeProfesseur"));
  PanelBoutonsDonneeProfesseur->setFixedHeight(kTailleBoutonEnseignant + 1);
  PanelDonneeProfesseur->hide();
  PanelBoutonsDonneeProfesseur->hide();
  for (int mode = 1; mode < kNombreModesEnseignant; ++mode) {
    const BoutonModeEnseignant& b = kBoutonsEnseignant[static_cast<std::size_t>(mode)];
    auto* bouton = new QToolButton(PanelBoutonsDonneeProfesseur);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    bouton->setProperty("Tag", mode);
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(kTailleBoutonEnseignant, kTailleBoutonEnseignant);
    bouton->setIcon(QIcon(QPixmap::fromImage(shell::ImageModeAffichage(b.Image))));
    bouton->setToolTip(platform::VersQString(Traduire(b.Cle)));
    connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnAfficherClick(bouton); });
    bouton->setVisible(ModeEnseignantDisponible(static_cast<uint8_t>(mode)));
    Boutons[static_cast<std::size_t>(mode)] = bouton;
  }
  PlacerBoutons();
}

void TFicheAffichageDonneeProfesseur::PlacerBoutons() {
  // The visible buttons from left to right: the first at 3, each next 3 pixels after the previous
  // one's right edge plus 3; the row ends 3 pixels after the last.
  int droite = -3;
  for (int mode = 1; mode < kNombreModesEnseignant; ++mode) {
    QToolButton* b = Boutons[static_cast<std::size_t>(mode)];
    if (b->isHidden()) continue;
    const int gauche = droite + 6;
    b->move(gauche, 0);
    droite = gauche + b->width();
  }
  PanelBoutonsDonneeProfesseur->setFixedWidth(std::max(droite + 3, 1));
}

void TFicheAffichageDonneeProfesseur::FixerBoutonsEnfonces() {
  for (int mode = 1; mode < kNombreModesEnseignant; ++mode)
    Boutons[static_cast<std::size_t>(mode)]->setChecked(mode == DonneeProfesseur.ModeCourant);
}

void TFicheAffichageDonneeProfesseur::BtnAfficherClick(QToolButton* bouton) {
  shell::MemoriserVueRetour();
  if (controls::TerminerSaisieSurPlace(true)) {
    bouton->setChecked(false);
    FixerBoutonsEnfonces();
    return;
  }
  const auto mode = static_cast<uint8_t>(bouton->property("Tag").toInt());
  // The services are activated without pressing their button first: their display presses it.
  if (mode != kModeEnseignantServices) bouton->setChecked(true);
  ActiverModeEnseignant(mode);
}

shell::HotePageDonnees HoteEnseignants() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &OuvrirDonneeProfesseur;
  hote.Fermer = &FermerDonneeProfesseur;
  hote.Rafraichir = &RafraichirDonneeProfesseur;
  hote.Dimensionner = &DimensionnerDonneeProfesseur;
  hote.MemoriserCode = &MemoriserCodeModeEnseignant;
  hote.Initialiser = &InitialiserModesEnseignant;
  hote.Liberer = [] { ChoisirModeEnseignant(0, 0); };
  hote.ModeCourant = [] { return DonneeProfesseur.ModeCourant; };
  return hote;
}

}  // namespace velcor::ecrans
