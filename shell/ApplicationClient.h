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

#include "shell/ApplicationCommune.h"

namespace velcor::platform {
class TStream;
}

namespace velcor::shell {

// How one form is created and freed.
struct CrochetFiche {
  std::function<void()> Creer;
  std::function<void()> Liberer;
};

struct CrochetsClient {
  CrochetFiche ModuleReseau;        // the network data module (controller and data channels)
  CrochetFiche EcranClient;         // the start window, holder of the connection state
  CrochetFiche EcranLicence;        // the identification window
  CrochetFiche PatienceConnexion;   // the connection wait window
  CrochetFiche Globales;            // the globals holder (document files, timers)
  CrochetFiche Donnees;             // the data window
  CrochetFiche Menus;               // the menus and their commands
  CrochetFiche Selection;           // the pop-up selection list (a tracked form)
  CrochetFiche SrvSelection;        // the small drop-down selection (a tracked form)
  // Leaves the tracked forms (the two pop-ups and the course sheet) for deferred freeing.
  std::function<void()> OublierFichesSuivies;
  // The writer of the database's general section.
  std::function<void(platform::TStream&)> EcrireGlobalesBase;
  // The default hour labels of the base globals.
  std::function<void()> InitialiserLibellesHeures;
  // The application's activation: shows the course sheet again when courses are on screen.
  std::function<void()> ReafficherFicheCoursSurActivation;
  // Recomputes the work area (forced).
  std::function<void(bool forcer)> AjusterZoneDeTravail;
};
inline CrochetsClient Crochets;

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
