#pragma once
// The client's application object: the start-up checks, the hooks it installs for the lower
// floors and the long-lived forms it creates under a wait window, in this order: the network
// data module, the main window (the main form), the start window, the identification window,
// the connection wait window, the globals holder, the data window, the splash, the menus and the
// two selection pop-ups; Finaliser frees them with the globals holder last. The forms that later
// units build are reached through CrochetsClient; a hook left empty creates nothing.

#include <QSize>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "shell/ApplicationCommune.h"

namespace velcor::platform {
class TStream;
}

namespace velcor::shell {

// How one form is created and freed; unset, the form is not made.
struct CrochetFiche {
  CrochetFiche(const char* creer, const char* liberer, const char* proprietaire)
      : Creer{creer, proprietaire, SansEffet}, Liberer{liberer, proprietaire, SansEffet} {}
  // A pair of routines to assign to a declared pair; empty, it unsets both.
  CrochetFiche(std::function<void()> creer = nullptr, std::function<void()> liberer = nullptr)
      : Creer(std::move(creer)), Liberer(std::move(liberer)) {}
  TCrochet<void()> Creer;
  TCrochet<void()> Liberer;
};

struct CrochetsClient {
  // The network data module (controller and data channels).
  CrochetFiche ModuleReseau{"Crochets.ModuleReseau.Creer", "Crochets.ModuleReseau.Liberer", "screens/admin/BrancherClient"};
  // The start window, holder of the connection state.
  CrochetFiche EcranClient{"Crochets.EcranClient.Creer", "Crochets.EcranClient.Liberer", "screens/admin/BrancherClient"};
  // The identification window.
  CrochetFiche EcranLicence{"Crochets.EcranLicence.Creer", "Crochets.EcranLicence.Liberer", "screens/admin/BrancherClient"};
  // The connection wait window.
  CrochetFiche PatienceConnexion{"Crochets.PatienceConnexion.Creer", "Crochets.PatienceConnexion.Liberer", "screens/admin/BrancherClient"};
  // The globals holder (document files, timers).
  CrochetFiche Globales{"Crochets.Globales.Creer", "Crochets.Globales.Liberer", "shell/FicheGlobales"};
  // The data window.
  CrochetFiche Donnees{"Crochets.Donnees.Creer", "Crochets.Donnees.Liberer", "shell/FicheDonnees"};
  // The menus and their commands.
  CrochetFiche Menus{"Crochets.Menus.Creer", "Crochets.Menus.Liberer", "shell/FicheMenus"};
  // The pop-up selection list (a tracked form).
  CrochetFiche Selection{"Crochets.Selection.Creer", "Crochets.Selection.Liberer", "shell/FicheSelection"};
  // The small drop-down selection (a tracked form).
  CrochetFiche SrvSelection{"Crochets.SrvSelection.Creer", "Crochets.SrvSelection.Liberer", "shell/FicheSelection"};
  // Leaves the tracked forms (the two pop-ups and the course sheet) for deferred freeing.
  TCrochet<void()> OublierFichesSuivies{"Crochets.OublierFichesSuivies", "shell/FicheSelection", SansEffet};
  // A replacement of the writer of the database's general section (tests); unset, the base globals'.
  std::function<void(platform::TStream&)> EcrireGlobalesBase;
  // The default hour labels of the base globals.
  TCrochet<void()> InitialiserLibellesHeures{"Crochets.InitialiserLibellesHeures", "data/base/LibellesHeures", SansEffet};
  // The application's activation: shows the course sheet again when courses are on screen.
  TCrochet<void()> ReafficherFicheCoursSurActivation{"Crochets.ReafficherFicheCoursSurActivation", "screens/courses", SansEffet};
  // Recomputes the work area (forced).
  TCrochet<void(bool forcer)> AjusterZoneDeTravail{"Crochets.AjusterZoneDeTravail", "shell/EcranPrincipal", SansEffet};
};
inline CrochetsClient Crochets;

// The program's clock: the local date and time now, as days since 30 December 1899.
double MaintenantLocal();
// Gives the lower floors the program's clock (today's date of the base parameters, the courses'
// time stamps), whether the application is ending, and the program's version record; the unit's
// end takes them back.
void InstallerServicesApplication();
void RetirerServicesApplication();

// The screen must be at least 1024 × 768 pixels.
bool ResolutionSuffisante(QSize ecran);

// The application's title (its short name).
inline std::string TitreApplication;

// True when the screen runs at 96 pixels per inch (recorded at start-up; screens choose their
// font sizes by it).
inline bool PolicesNormales = true;

class TApplicationClient : public TApplicationTs {
  VELCOR_CLASSE(TApplicationClient, TApplicationTs)
 public:
  TApplicationClient();
  ~TApplicationClient() override;

  void Initialiser() override;
  void Finaliser() override;

  // The size of the screen the program runs on (the primary screen unless a test says otherwise).
  std::function<QSize()> TailleEcran;

 private:
  void CreerFiches();
  bool fichesCreees_ = false;
};

}  // namespace velcor::shell
