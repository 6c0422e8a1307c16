/*
 * Starts and stops the client around one main window. Initialiser checks the screen, sets the
 * hooks of the general section, then runs CreerFiches under a wait window; Finaliser frees the
 * forms and clears those hooks. The clock, ending and version services are installed and withdrawn
 * separately by two free functions. The forms other units own are reached through Crochets, while
 * the main window and the splash are created and deleted here.
 */
#include "shell/ApplicationClient.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <QDateTime>

#include "controls/Patience.h"
#include "courses/EnvironnementCours.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "network/transport/CommunicationIp.h"
#include "network/users/NetUser.h"
#include "controls/VclDialogue.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "foundation/Fiches.h"
#include "foundation/TableModules.h"
#include "foundation/NetBases.h"
#include "foundation/Registre.h"
#include "foundation/Verification.h"
#include "kernel/Traduction.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "platform/ui/Ressources.h"
#include "shell/EcranPrincipal.h"
#include "shell/Logo.h"
#include "shell/VersionProduit.h"

namespace velcor::shell {

double MaintenantLocal() {
  static const QDateTime origine(QDate(1899, 12, 30), QTime(0, 0));
  return static_cast<double>(origine.msecsTo(QDateTime::currentDateTime())) / 86400000.0;
}

void InstallerServicesApplication() {
  DateDuJour = &MaintenantLocal;
  // The forms' creation starts from the default hour labels ("8h00" onwards).
  Crochets.InitialiserLibellesHeures = &LibellesHeuresParDefaut;
  EnvironnementCours.Maintenant = &MaintenantLocal;
  // No application object, or one whose loop has not been told to end: not ending.
  reseau::ApplicationSeTermine = [] {
    return TInstanceApplicationVelcor::Existe() && TInstanceApplicationVelcor::Instance()->Termine();
  };
  // The two TypeVersion are distinct types, so the record is copied field by field, in the order
  // of the network one.
  reseau::VersionProduit = [] {
    const TypeVersion v = shell::VersionProduit();
    return reseau::TypeVersion{v.Produit, v.Majeure, v.Mineure, v.Release, v.Build};
  };
}

// Mirrors InstallerServicesApplication: a service added there has to be withdrawn here too.
void RetirerServicesApplication() {
  DateDuJour = nullptr;
  Crochets.InitialiserLibellesHeures = nullptr;
  EnvironnementCours.Maintenant = nullptr;
  reseau::ApplicationSeTermine = nullptr;
  reseau::VersionProduit = nullptr;
}

namespace {

void CreerFicheCrochet(const CrochetFiche& fiche) {
  if (fiche.Creer) fiche.Creer();
}

void LibererFicheCrochet(const CrochetFiche& fiche) {
  if (fiche.Liberer) fiche.Liberer();
}

QSize TailleEcranPrincipal() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->size() : QSize();
}

}  // namespace

// Both sides must pass: 1280 by 720 fails on its height. A default QSize, which is -1 by -1, fails
// as well, so having no primary screen counts as too small.
bool ResolutionSuffisante(QSize ecran) { return ecran.width() >= 1024 && ecran.height() >= 768; }

TApplicationClient::TApplicationClient() : TailleEcran(&TailleEcranPrincipal) {}

TApplicationClient::~TApplicationClient() = default;

void TApplicationClient::Initialiser() {
  TApplicationTs::Initialiser();
  // The verifiable objects are not checked on every turn of the loop.
  if (TServiceInterfaces* service = TServiceVerifiablesApplication::Detenteur().Instance()) service->SetActif(false);
  // The main window stays hidden until the connection state machine shows it.
  AfficherFichePrincipale = false;
  TitreApplication = Traduire("NomCourtTSClient");
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(platform::ChargerImageNommee("TSCLIENT"))));
  if (!ResolutionSuffisante(TailleEcran ? TailleEcran() : QSize())) {
    controls::OrzMessageDlg(true, Traduire("EcranSupMauvaiseR\xE9solution"), Traduire("EcranSupErreur"),
                            controls::GM_InformationOuConfirmation, controls::mdbOk, nullptr, 0, 0, 0, true);
    // Thrown before CreerFiches, so fichesCreees_ is still false and a later Finaliser skips the
    // freeing of the forms.
    throw EDemarrageRefuse("Mauvaise r\xE9solution");
  }
  InstallerRoutineVersion(&VersionProduit);
  InitialiserRegistre(&VersionProduit);
  // A stand-alone base's file holds the whole general section, read and written by the base globals.
  EcrireSectionGeneraleBase = Crochets.EcrireGlobalesBase ? Crochets.EcrireGlobalesBase : EcrireGlobalesBase;
  LireSectionGeneraleBase = LireGlobalesBase;
  // What the general section asks of the users and of the main window's week bar.
  CrochetsGlobales.UtilisateurCourantEstAdministrateur = [] { return reseau::UtilisateurCourantEstAdministrateur(); };
  CrochetsGlobales.FixerPremierJourEditeurs = [](double premiereDate) {
    // The main window is null until CreerFiches makes it and again after Finaliser; a call at such
    // a time does nothing.
    if (EcranPrincipal != nullptr && EcranPrincipal->ObjetDomaine != nullptr)
      EcranPrincipal->ObjetDomaine->SetPremierJour(platform::DateCourte(premiereDate));
  };
  controls::PatienterPendant(Traduire("SupFichierChargementEnCours"), [this] { CreerFiches(); });
}

void TApplicationClient::CreerFiches() {
  if (Crochets.InitialiserLibellesHeures) Crochets.InitialiserLibellesHeures();
  // Set before the first creation, so that Finaliser runs its freeing sequence even if one of the
  // steps below throws.
  fichesCreees_ = true;
  CreerFicheCrochet(Crochets.ModuleReseau);
  EcranPrincipal = new TEcranPrincipalClient();
  FichePrincipale = EcranPrincipal;
  platform::FixerFenetrePrincipale(EcranPrincipal);
  // Closing the main window ends the application.
  SurFermetureFichePrincipale = [this] { Terminer(); };
  CreerFicheCrochet(Crochets.EcranClient);
  CreerFicheCrochet(Crochets.EcranLicence);
  CreerFicheCrochet(Crochets.PatienceConnexion);
  CreerFicheCrochet(Crochets.Globales);
  // Asked of the main window, so it can only be recorded once that exists.
  PolicesNormales = EcranPrincipal->PolicesNormales();
  CreerFicheCrochet(Crochets.Donnees);
  // Built on the main window's ZoneDonnees, which is why Finaliser deletes the splash before that
  // window.
  FicheLogo = new TFicheLogo(EcranPrincipal->ZoneDonnees);
  CreerFicheCrochet(Crochets.Menus);
  CreerFicheCrochet(Crochets.Selection);
  CreerFicheCrochet(Crochets.SrvSelection);
  SurInactivite = [](bool& fini) {
    if (EcranPrincipal) EcranPrincipal->Idle(fini);
  };
  // The main window is the context object of the connection, so Qt drops the connection when the
  // window is destroyed. The hook is tested at each activation, since it may be unset.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, EcranPrincipal, [](Qt::ApplicationState etat) {
    if (etat == Qt::ApplicationActive && Crochets.ReafficherFicheCoursSurActivation)
      Crochets.ReafficherFicheCoursSurActivation();
  });
  if (Crochets.AjusterZoneDeTravail) Crochets.AjusterZoneDeTravail(true);
}

void TApplicationClient::Finaliser() {
  if (fichesCreees_) {
    // Lowered first, so a second call does not free the forms again.
    fichesCreees_ = false;
    // The tracked forms must be handed over for deferred freeing before LibererDifferes runs, or
    // that call would not find them.
    if (Crochets.OublierFichesSuivies) Crochets.OublierFichesSuivies();
    LibererDifferes();
    LibererFicheCrochet(Crochets.SrvSelection);
    LibererFicheCrochet(Crochets.Selection);
    LibererFicheCrochet(Crochets.Menus);
    delete FicheLogo;
    FicheLogo = nullptr;
    LibererFicheCrochet(Crochets.Donnees);
    LibererFicheCrochet(Crochets.PatienceConnexion);
    LibererFicheCrochet(Crochets.EcranLicence);
    LibererFicheCrochet(Crochets.EcranClient);
    // The callbacks and pointers to the main window are cleared before its deletion, so nothing
    // can reach it through them while it is destroyed, nor call Terminer from its closing.
    SurInactivite = nullptr;
    SurFermetureFichePrincipale = nullptr;
    FichePrincipale = nullptr;
    platform::FixerFenetrePrincipale(nullptr);
    delete EcranPrincipal;
    EcranPrincipal = nullptr;
    // Created first but freed after the windows, so the network module outlives them.
    LibererFicheCrochet(Crochets.ModuleReseau);
    LibererFicheCrochet(Crochets.Globales);
  }
  // Outside the test on purpose of order: these hooks are set before the forms are created and
  // must be cleared even when no form was made.
  EcrireSectionGeneraleBase = nullptr;
  LireSectionGeneraleBase = nullptr;
  CrochetsGlobales = CrochetsGlobalesBase{};
  TApplicationTs::Finaliser();
}

}  // namespace velcor::shell
