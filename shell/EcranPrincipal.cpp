/*
 * Builds the main window, a data area above a bar of week domains, and handles its pictures,
 * title, first display and closing. The bar's events go to functions held in CrochetsPrincipal,
 * looked up when the event happens, so the window itself holds little of the program's logic. The
 * constructor sets up the bar and its callbacks, loads the pictures, then computes the title and
 * lays out the domains. On closing, the window gathers the current state into one structure and a
 * free function decides from it. The install and remove functions at the end fill and empty the
 * hooks that this code answers itself.
 */
#include "shell/EcranPrincipal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/ExceptionApplication.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "grid/FicheCalendrier.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "session/FicheNetClient.h"
#include "platform/core/CalendrierFrancais.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "foundation/Domaine.h"
#include "foundation/Registre.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "platform/ui/ServicesFenetresQt.h"
#include "shell/LegendeDiagnosticDomaine.h"
#include "shell/ModesAffichage.h"
#include "shell/Titre.h"

namespace velcor::shell {

namespace {

// Single pictures, loaded at creation and freed with the window.
constexpr const char* kImages[] = {
    "IMAGEIMPOSE",   "IMAGETJSPOSE",     "IMAGEPOSE",        "IMAGEAPOSER",        "IMAGEENECHEC",
    "IMAGENONPLACABLE", "PAL1521",       "IMAGEPOPUP",       "COURSFIXE",          "COURSVARIABLE",
    "COURSMOBILE",   "COURSCUMULABLE",   "FIXEPLUSBLEU",     "FIXEPLUSMOBILE",     "VARIABLEPLUSBLEU",
    "VARIABLEPLUSMOBILE", "VARIABLEPLUSCUMULABLE", "PROTECT_V", "PROTECT_R",       "OEIL"};

// Image lists: their pictures in order and their transparent colour; each list has the size of
// its first picture.
struct ListeNommee {
  std::vector<const char*> images;
  platform::TColor transparente;
};
// Built once, at the first call. Each entry needs at least one name, because ChargerImages takes
// the first as the list's size and key.
const std::vector<ListeNommee>& Listes() {
  static const std::vector<ListeNommee> listes = {
      {{"IMAGEHENSB"}, platform::clWhite},
      {{"COCHEVERTE"}, platform::clWhite},
      {{"CHECKGRIS"}, platform::clWhite},
      {{"OEIL"}, platform::clWhite},
      {{"OEILBARRE"}, platform::clWhite},
      {{"PROTEGE", "AUTORISE"}, platform::clWhite},
      {{"LIEN"}, platform::clFuchsia},
      {{"LIENAVECETUDIANTS"}, platform::clFuchsia},
      {{"LIENETUDIANTSSANSLIEN"}, platform::clFuchsia},
      {{"LIENETUDIANTSSANSLIENBLANC"}, platform::clFuchsia},
      {{"PETITEMAIN"}, platform::clFuchsia},
      {{"ETUDIANT"}, platform::clFuchsia},
      {{"CRAYONNOSKIN"}, platform::clFuchsia},
  };
  return listes;
}

platform::Police PoliceArial(int pixels, bool gras) {
  platform::Police p;
  p.Nom = "Arial";
  p.Hauteur = pixels;
  p.Gras = gras;
  return p;
}

}  // namespace

// The order of the tests matters: an open in-place edit refuses before any question is put.
// Outside exclusive use, no base means yes at once; with a base, a missing Confirmer counts as
// agreement, and FermerBase runs only after agreement.
bool DecisionFermeture(const EntreesFermeture& e) {
  if (e.SaisieOuverte) return false;
  if (e.HorsModeExclusif) {
    if (!e.BaseChargee) return true;
    if (!(e.Confirmer ? e.Confirmer() : true)) return false;
    if (e.FermerBase) e.FermerBase();
    return true;
  }
  // In exclusive use the callback both acts and decides; without one the window stays open.
  return e.QuitterExclusif ? e.QuitterExclusif() : false;
}

// Keeps the first 32 characters of the first argument and ignores the others; no argument gives an
// empty name.
std::string ServeurDepuisArguments(const std::vector<std::string>& arguments) {
  return arguments.empty() ? std::string() : arguments.front().substr(0, 32);
}

// A point is 1/72 inch: 16 pixels at 96 dpi give 12, and at 120 dpi 9.6, rounded to 10. A
// resolution of zero or less gives 0 instead of a division by zero.
int PointsDePixels(int pixels, int dpi) {
  return dpi <= 0 ? 0 : static_cast<int>(std::lround(pixels * 72.0 / dpi));
}

// At most 1024 by 768, centred in the available area: an area of 1920 by 1040 at the origin gives
// a window at 448, 136. On a smaller screen the window takes the whole width or height.
QRect GeometrieConception(const QRect& disponible) {
  const int largeur = std::min(1024, disponible.width()), hauteur = std::min(768, disponible.height());
  return {disponible.x() + (disponible.width() - largeur) / 2, disponible.y() + (disponible.height() - hauteur) / 2,
          largeur, hauteur};
}

TEcranPrincipal::TEcranPrincipal(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("EcranPrincipal"));
  auto* centre = new QWidget(this);
  auto* disposition = new QVBoxLayout(centre);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  ZoneDonnees = new QWidget(centre);
  ZoneDonnees->setObjectName(QStringLiteral("ZoneDonnees"));
  disposition->addWidget(ZoneDonnees, 1);
  ObjetDomaine = new controls::TObjetDomaine(centre);
  ObjetDomaine->setObjectName(QStringLiteral("ObjetDomaine"));
  ObjetDomaine->setFixedHeight(80);
  disposition->addWidget(ObjetDomaine);
  setCentralWidget(centre);

  // Never shown: it only carries a font of known pixel size for PolicesNormales to measure.
  LabelTestPolice = new QLabel(this);
  QFont times(QStringLiteral("Times New Roman"));
  times.setPixelSize(16);
  LabelTestPolice->setFont(times);
  LabelTestPolice->hide();
  PanelFocus = new QWidget(this);
  PanelFocus->setGeometry(0, 0, 1, 1);
  PanelFocus->setFocusPolicy(Qt::StrongFocus);

  ObjetDomaine->SetBevelInner(platform::bvLowered);
  ObjetDomaine->SetBevelOuter(platform::bvLowered);
  ObjetDomaine->SetBevelWidth(2);
  ObjetDomaine->SetAfficherTotal(true);
  ObjetDomaine->SetAvecCopie(true);
  ObjetDomaine->SetCellHint(true);
  ObjetDomaine->SetOptionDomaine(controls::OdEdition);
  ObjetDomaine->SetOrientationBoutons(controls::ObDroite);
  ObjetDomaine->SetLeftDomaines(125);
  ObjetDomaine->SetFont(PoliceArial(11, true));
  ObjetDomaine->SetFontInfosMois(PoliceArial(11, true));
  ObjetDomaine->SetFontNombres(PoliceArial(9, false));
  ObjetDomaine->SetFontLibelleBouton(PoliceArial(11, true));
  ObjetDomaine->SetCouleurFondMois(8454143);
  ObjetDomaine->SetFeriesSurCroixSouples(false);
  ObjetDomaine->SetNombreDomaines(3);
  // The accent is written as one byte, so these texts are in a single-byte encoding and not UTF-8.
  // The escape ends at the r, which is not a hexadecimal digit.
  ObjetDomaine->SetLibelleDomaines({"Filtre de travail", "P\xE9riode du cours", "Ressource ..."});
  // This callback and those after it capture no hook: each reads CrochetsPrincipal when it fires,
  // so a hook filled or removed after the window's creation is taken into account.
  ObjetDomaine->SurPreModificationDomaine = [](controls::TObjetDomaine*, int n) {
    if (CrochetsPrincipal.PreModificationDomaine) CrochetsPrincipal.PreModificationDomaine(n);
  };
  ObjetDomaine->SurPostModificationDomaine = [](controls::TObjetDomaine*, int n) {
    if (CrochetsPrincipal.PostModificationDomaine) CrochetsPrincipal.PostModificationDomaine(n);
  };
  ObjetDomaine->SurSaisieValeurHorsInterval = [](controls::TObjetDomaine*, int n) {
    if (CrochetsPrincipal.SaisieValeurHorsInterval) CrochetsPrincipal.SaisieValeurHorsInterval(n);
  };
  ObjetDomaine->SurAccederInfoFantome = [](controls::TObjetDomaine*, int, int semaine) {
    return CrochetsPrincipal.InfoSemaine(semaine);
  };
  ObjetDomaine->SurDrawItemCalendrier = [](controls::TObjetDomaine*, QPainter& p, int index, const QRect& r) {
    if (CrochetsPrincipal.DessinerCalendrier) CrochetsPrincipal.DessinerCalendrier(p, index, r);
  };
  ObjetDomaine->SurChangeCalendrier = [](controls::TObjetDomaine* panel, int index) {
    if (CrochetsPrincipal.ChangerCalendrier) CrochetsPrincipal.ChangerCalendrier(panel, index);
  };
  ObjetDomaine->SurClickInfoDomaine = [](controls::TObjetDomaine*) { OuvrirLegendeDiagnosticDomaine(); };
  // The calendars window; afterwards the bar's list follows the calendars, on its chosen one.
  const auto calendriers = [this](bool baseExigee) {
    // Only the edit button requires a loaded base; the other calendar button passes false and
    // opens the window without one.
    if (baseExigee && !(CrochetsPrincipal.BaseChargee())) return;
    controls::TObjetDomaine* barre = ObjetDomaine;
    grille::OuvrirFicheCalendrier([barre] {
      if (CalendrierChoisi == 0 || TableCalendriers == nullptr || !CrochetsPrincipal.ChangerCalendrier) return;
      // The rank counts from 1 and the bar's list from 0, so rank 3 selects item 2; below 1 the
      // calendar has no rank and the list is left alone.
      const int32_t rang = XiRangDuNumero(TableCalendriers, CalendrierChoisi, kIndexNomCalendrier);
      if (rang >= 1) CrochetsPrincipal.ChangerCalendrier(barre, rang - 1);
    });
    if (TableCalendriers == nullptr) return;
    // The refresh reads the table's current record to find the item to select. The table is
    // therefore moved to the chosen calendar first, and its own position is saved before and
    // restored after.
    SauverPositionCalendriers();
    if (CalendrierChoisi != 0) XiAllerA(TableCalendriers, CalendrierChoisi);
    if (ActualiserCalendriers) ActualiserCalendriers();
    RestaurerPositionCalendriers();
  };
  ObjetDomaine->SurClickEditer = [calendriers](controls::TObjetDomaine*) { calendriers(true); };
  ObjetDomaine->SurClickBoutonCalendrier2 = [calendriers](controls::TObjetDomaine*) { calendriers(false); };

  // FormCreate.
  hide();
  // Without a saved place the restore keeps the window's bounds as they stand: its design size,
  // not the few pixels a window shown for the first time would get.
  if (const QScreen* ecran = screen()) setGeometry(GeometrieConception(ecran->availableGeometry()));
  // Fonts are recomputed as 7 points at the real resolution: at 120 dpi that is 11.67, so 12
  // pixels, and the numbers lose 2 points, 3 pixels, to give 9. The lower bound of 1 keeps the
  // height positive. The bar then starts hidden.
  if (!PolicesNormales()) {
    const int dpi = logicalDpiY();
    const int sept = static_cast<int>(std::lround(7 * dpi / 72.0));
    ObjetDomaine->SetFont(PoliceArial(sept, true));
    ObjetDomaine->SetFontInfosMois(PoliceArial(sept, true));
    ObjetDomaine->SetFontNombres(PoliceArial(std::max(1, sept - static_cast<int>(std::lround(2 * dpi / 72.0))), false));
    ObjetDomaine->hide();
  }
  ChargerImages();
  // Must be false before the next call, which returns without a title when it is set.
  titreEnCours_ = false;
  RafraichirTitre();
  // Comes after the bar's setup above because it takes over the last domain's caption, options and
  // weeks.
  InitialiserObjetDomaine(false, true, 0);
  QStringList arguments = QCoreApplication::arguments();
  std::vector<std::string> suite;
  // Starts at 1, as argument 0 is the program itself.
  for (qsizetype i = 1; i < arguments.size(); ++i) suite.push_back(platform::DepuisQString(arguments[i]));
  ServeurAChoisir = ServeurDepuisArguments(suite);
}

TEcranPrincipal::~TEcranPrincipal() = default;

// The label's 16 pixels round to 12 points from 93 to 100 dpi: 1152 / 93 is 12.39 and 1152 / 100
// is 11.52. Any other resolution counts as not normal.
bool TEcranPrincipal::PolicesNormales() const {
  return PointsDePixels(LabelTestPolice->font().pixelSize(), LabelTestPolice->logicalDpiY()) == 12;
}

void TEcranPrincipal::ChargerImages() {
  for (const char* nom : kImages) images_[nom] = platform::ChargerImageNommee(nom);
  for (const ListeNommee& liste : Listes()) {
    // Loaded once here for its size, then again in the loop as the list's first member.
    const QImage premiere = platform::ChargerImageNommee(liste.images.front());
    auto l = std::make_unique<platform::ListeImages>(premiere.width(), premiere.height());
    for (const char* nom : liste.images) l->AddMasked(platform::ChargerImageNommee(nom), liste.transparente);
    // A list is found by the name of its first picture only: AUTORISE is reached through PROTEGE.
    // OEIL exists both as a single picture and as a list, in separate maps.
    listes_[liste.images.front()] = std::move(l);
  }
}

// An unknown name gives a shared empty picture, so the returned reference is valid in both cases.
const QImage& TEcranPrincipal::Image(const std::string& nom) const {
  static const QImage vide;
  const auto it = images_.find(nom);
  return it == images_.end() ? vide : it->second;
}

// The window keeps ownership of the list; an unknown name gives nullptr, which the caller must
// test.
const platform::ListeImages* TEcranPrincipal::ListeImagesNommee(const std::string& nom) const {
  const auto it = listes_.find(nom);
  return it == listes_.end() ? nullptr : it->second.get();
}

void TEcranPrincipal::InitialiserObjetDomaine(bool avecPotentiel, bool editable, int valeurEdition) {
  // The resource domain keeps its weeks, caption and options across the re-layout.
  controls::TCustomDomaine* ancienne = ObjetDomaine->GetDomaine(ObjetDomaine->NombreDomaines());
  // Copied before the number of domains changes, because the resource domain is always the last
  // one: it moves from place 3 to 4 when the potential is added, and back when it is removed.
  const TypeDomaineHebdomadaire valeur = ancienne ? ancienne->Domaine() : kDomaineVide;
  const TypeDomaineHebdomadaire actif = ancienne ? ancienne->DomaineActif() : kDomaineVide;
  const auto options = ancienne ? ancienne->Options() : controls::EnsembleOption(controls::Ocd_Rect3d);
  const auto accesValeur = ancienne ? ancienne->SurAccederValeurCellule : controls::TChaineCelluleEvent();
  std::string libelleRessource = ancienne ? ancienne->Libelle() : std::string();
  if (libelleRessource.empty()) libelleRessource = Traduire("SupConstRessource...4");

  // With the potential the order is filter, potential, period, resource; without it the period and
  // the resource each move up one place. The captions below must follow the same order.
  const int nombre = avecPotentiel ? 4 : 3;
  ObjetDomaine->setFixedHeight(avecPotentiel ? 88 : 80);
  ObjetDomaine->SetNombreDomaines(nombre);
  std::vector<std::string> libelles{Traduire("EcranSupFiltreTravail")};
  if (avecPotentiel) libelles.push_back(Traduire("SupConstPotentiel1"));
  libelles.push_back(Traduire("SupConstP\xE9riode_cours3"));
  libelles.push_back(libelleRessource);
  ObjetDomaine->SetLibelleDomaines(libelles);

  // Runs before the settings of each domain, so that every one starts disabled and with the same
  // unselected colour, whatever it held in the previous layout.
  for (int i = 1; i <= nombre; ++i) {
    controls::TCustomDomaine* d = ObjetDomaine->GetDomaine(i);
    d->setEnabled(false);
    d->SetCouleurNonSelection(12632256);
  }
  controls::TCustomDomaine* filtre = ObjetDomaine->GetDomaine(1);
  filtre->SetOptions(filtre->Options() | 2);
  filtre->SetDomaine(kDomaineComplet);
  filtre->SetCouleurSelection(255);
  if (avecPotentiel) ObjetDomaine->GetDomaine(2)->SetCouleurSelection(12418114);
  // The period is next to last in both layouts: place 2 of 3, or 3 of 4.
  controls::TCustomDomaine* periode = ObjetDomaine->GetDomaine(nombre - 1);
  periode->SetCouleurSelection(65280);
  periode->SetEditionValeur(editable);
  periode->SetValeur(valeurEdition);
  periode->SetValeurMaximale(-1);
  controls::TCustomDomaine* ressource = ObjetDomaine->GetDomaine(nombre);
  ressource->SetCouleurSelection(65535);
  // Puts back what was copied at the top; without these lines a change of layout would lose the
  // weeks of the resource on display.
  ressource->SetDomaine(valeur);
  ressource->SetDomaineActif(actif);
  ressource->SetOptions(options);
  ressource->SurAccederValeurCellule = accesValeur;

  ObjetDomaine->SetPremierJour(CrochetsPrincipal.PremierJourBase());
  ObjetDomaine->SetSur1Chiffre(false);
  ObjetDomaine->SetFeriesSurCroixSouples(
      !(CrochetsPrincipal.FeriesSansCroixSouples()));
}

// The current rank counts from 1: 3 selects item 2. Rank 0, no current calendar, selects the first
// item.
void TEcranPrincipal::RafraichirCalendriers(int nombre, int courant) {
  ObjetDomaine->SetNombreCalendriers(nombre);
  ObjetDomaine->SetItemIndexCalendriers(courant > 0 ? courant - 1 : 0);
}

void TEcranPrincipal::ViderCalendriers() {
  ObjetDomaine->SetNombreCalendriers(0);
  // Here -1 leaves nothing selected, unlike a refresh with rank 0.
  ObjetDomaine->SetItemIndexCalendriers(-1);
}

// The title comes last, so that it is computed after the hook has reacted to the file's opening or
// closing.
void TEcranPrincipal::FichierOrzCharge(bool charge) {
  if (CrochetsPrincipal.FichierOrzCharge) CrochetsPrincipal.FichierOrzCharge(charge);
  if (!charge) ObjetDomaine->SetItemIndexCalendriers(-1);
  RafraichirTitre();
}

void TEcranPrincipal::RafraichirTitre() {
  // Computing or setting the title can lead back here; the inner call returns at once instead of
  // recursing.
  if (titreEnCours_) return;
  titreEnCours_ = true;
  std::string titre;
  TitreFenetre(titre);
  setWindowTitle(platform::VersQString(titre));
  titreEnCours_ = false;
}

// Once the state machine is installed it takes over completely, including the showing of the
// window and the value of fini, which is otherwise left as received.
void TEcranPrincipal::Idle(bool& fini) {
  if (CrochetsPrincipal.MachineEtats) {
    CrochetsPrincipal.MachineEtats(fini);
    return;
  }
  // Until the connection state machine is installed, the frame is all there is to show.
  if (!montree_) {
    // Remembered so that a later idle turn does not show again a window that has since been
    // hidden.
    montree_ = true;
    show();
  }
}

// Gathers the facts and callbacks for DecisionFermeture. The selection list is hidden first, so it
// goes away even when the closing is then refused.
bool TEcranPrincipal::AccepterFermeture() {
  if (CrochetsPrincipal.MasquerListeSelection) CrochetsPrincipal.MasquerListeSelection();
  EntreesFermeture e;
  e.SaisieOuverte = controls::EstSaisieSurPlaceEnCours();
  e.HorsModeExclusif = CrochetsPrincipal.HorsModeExclusif();
  e.BaseChargee = CrochetsPrincipal.BaseChargee();
  // Passed as a function so that the question appears only if the decision gets that far: with no
  // base loaded it is never asked. When questions are turned off, the answer is yes.
  e.Confirmer = [] {
    if (!CrochetsPrincipal.QuestionsAffichees()) return true;
    return controls::OrzMessageDlg(true, Traduire("SupConstVoulez-vous_vraiment_quitter_?6"), std::string(),
                                   controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) ==
           controls::mrYes;
  };
  // These two may be empty, and the decision treats them differently: no exclusive exit refuses
  // the closing, while no FermerBase merely skips that step.
  e.QuitterExclusif = CrochetsPrincipal.QuitterExclusifEtFermerBase.FonctionBranchee();
  e.FermerBase = CrochetsPrincipal.FermerBase.FonctionBranchee();
  return DecisionFermeture(e);
}

void TEcranPrincipal::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Spontaneous events come from the window system, for example when a minimised window returns;
  // restoring the saved place then would undo a move the user has made.
  if (e->spontaneous()) return;
  RestaurerFenetrePrincipale(platform::EnFenetre(this));
  if (CrochetsPrincipal.PrendreProfilServeur) CrochetsPrincipal.PrendreProfilServeur();
}

void TEcranPrincipal::closeEvent(QCloseEvent* e) {
  // Stays false if the check throws: the exception is reported, does not escape into Qt's event
  // loop, and the window remains open.
  bool accepte = false;
  try {
    accepte = AccepterFermeture();
  } catch (...) {
    controls::TraiterExceptionApplication(std::current_exception());
  }
  if (!accepte) {
    e->ignore();
    return;
  }
  e->accept();
  hide();
  setMenuBar(nullptr);
  // Called last, once the closing is accepted and the window is hidden without its menu bar.
  if (SurFermetureFichePrincipale) SurFermetureFichePrincipale();
}

void TEcranPrincipal::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (CrochetsPrincipal.AfficherResolution)
    CrochetsPrincipal.AfficherResolution(std::to_string(width()) + " * " + std::to_string(height()));
}

// The functions capture nothing and look up the window and tables when called, so they do not
// depend on the window existing at installation.
void InstallerServicesEcranPrincipal() {
  // A calendar created, renamed or deleted: the week bar's list follows, on the current calendar.
  ActualiserCalendriers = [] {
    if (!EcranPrincipal) return;
    // Gives the 1-based rank that RafraichirCalendriers expects, or 0 when the table is absent or
    // has no current record.
    const int32_t courant =
        TableCalendriers && XiNumeroCourant(TableCalendriers) != 0 ? XiRang(TableCalendriers, 1) : 0;
    EcranPrincipal->RafraichirCalendriers(NombreCalendriers(), courant);
  };
  CrochetsPrincipal.PremierJourBase = [] { return platform::DateCourte(ParametresDeLaBase().PremiereDate()); };
  // Without a data channel no client can hold the exclusive use.
  // Without a server session (no link filled) nothing is held exclusively.
  CrochetsPrincipal.HorsModeExclusif = [] {
    // An unfilled link counts as outside exclusive use, so closing then goes through the ordinary
    // question about the base and not through QuitterExclusif.
    return !Liaison.EstHorsModeExclusif.Branche() || Liaison.EstHorsModeExclusif() != 0;
  };
  // The user's settings read again or reset while a base is open: the current display shows them.
  // While a base loads, its display is built afterwards.
  RafraichirApresConfiguration = [] {
    if (CrochetsPrincipal.BaseChargee()) RafraichirAffichageCourant(true, true, true, false);
  };
}

// Empties the same four hooks that InstallerServicesEcranPrincipal fills; one added there must be
// emptied here as well.
void RetirerServicesEcranPrincipal() {
  ActualiserCalendriers = nullptr;
  CrochetsPrincipal.PremierJourBase = nullptr;
  CrochetsPrincipal.HorsModeExclusif = nullptr;
  RafraichirApresConfiguration = nullptr;
}

}  // namespace velcor::shell
