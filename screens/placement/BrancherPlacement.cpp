/*
 * Joins the placement calculation to its windows by filling tables of callbacks that the
 * calculation calls for questions, counters, progress and waiting. The callbacks read the global
 * window pointers when they run, not when they are installed, so they can be set before a window
 * exists, and those that need a window do nothing without one. InstallerFichesPlacement fills the
 * tables and RetirerFichesPlacement empties them again.
 */
#include "screens/placement/BrancherPlacement.h"

#include <QTimer>
#include <QElapsedTimer>
#include <memory>

#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "controls/VclJauge.h"
#include "courses/FractionnementCours.h"
#include "courses/PeriodeTravail.h"
#include "foundation/Fiches.h"
#include "placement/PlacementAuto.h"
#include "placement/PoserCours.h"
#include "placement/Resoluteur.h"
#include "session/FicheNetClient.h"
#include "network/transport/CommunicationTcp.h"
#include "platform/core/TexteQt.h"
#include "controls/TexteCle.h"
#include "screens/admin/BrancherClient.h"
#include "screens/placement/FicheCalcul.h"
#include "screens/placement/FichesResolution.h"
#include "screens/placement/ServicesFichesPlacement.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

CrochetsFichesPlacement ServicesFichesPlacement;

namespace {

// Milliseconds since the first call, which starts the clock, so only the difference between two
// readings has a meaning. The 32-bit value wraps after about 49.7 days; an unsigned subtraction
// still gives the right difference across one wrap.
uint32_t TickParDefaut() {
  static QElapsedTimer horloge;
  if (!horloge.isValid()) horloge.start();
  return static_cast<uint32_t>(horloge.elapsed());
}

// Owns the waiting window between DebutAttente and FinAttente. A second DebutAttente replaces the
// first window, and FinAttente without a window does nothing.
std::unique_ptr<controls::TPatienter> attenteCalcul;

// Stricter than the FenetreExiste hook, which accepts a window that exists but is hidden.
bool CalculEnFenetre() { return FicheCalcul != nullptr && FicheCalcul->isVisible(); }

// The exclusive use of the base for placement, asked of the network module after a test of the
// user's right; a base opened without a server answers yes at once. No module: refused.
bool DemanderUsageExclusifPlacement() {
  reseau::TFicheNetClient* module = ModuleConnexion();
  if (module == nullptr) return false;
  // The reason is passed through a field of the module, not as an argument, so it is set before
  // the request.
  module->RaisonUsageExclusif = reseau::kRaisonPlacementAutomatique;
  return module->ChangerModeUsageExclusif(false, reseau::AE_ChangementManuelMode, true);
}

}  // namespace

uint32_t (*TickPlacement)() = TickParDefaut;

void InstallerFichesPlacement() {
  // After a run the shown data is redrawn; a changed placement setting marks the user
  // configuration for saving.
  ServicesFichesPlacement.RafraichirAffichageCourant = [] {
    shell::RafraichirAffichageCourant(false, false, true, true);
  };
  ServicesFichesPlacement.MarquerConfigurationModifiee = [] {
    if (shell::FicheGlobales) shell::FicheGlobales->FichierCFG.SetModifie(true);
  };
  CrochetsCalcul& c = EnvironnementCalcul;
  c.DemanderUsageExclusif = DemanderUsageExclusifPlacement;
  EnvironnementResolution.DemanderUsageExclusif = DemanderUsageExclusifPlacement;
  // Any answer other than Yes counts as a refusal, and the calculation is told not to stop.
  c.ConfirmerInterruption = [] {
    return controls::OrzMessageDlg(true, controls::TexteCle("SupConstVoulez-vous_interrompre_le_placement_aut6"),
                                   std::string(), controls::GM_Confirmation,
                                   controls::mdbYes | controls::mdbNo) == controls::mrYes;
  };
  c.FenetreExiste = [] { return FicheCalcul != nullptr; };
  c.InitialiserCompteurs = [](const TypeDomaineHebdomadaire& semaines) {
    if (FicheCalcul) FicheCalcul->RecompterHeures(semaines);
  };
  c.ActualiserCompteurs = [] {
    if (FicheCalcul) FicheCalcul->AfficherHeures();
  };
  c.MontrerCours = [](uint32_t cours) {
    if (FicheCalcul) FicheCalcul->Etat.CoursEnEchec = cours;
  };
  c.DebutAttente = [](const char* cle) {
    attenteCalcul = std::make_unique<controls::TPatienter>(FicheCalcul, controls::TexteCle(cle));
    attenteCalcul->AfficherEtPeindre();
  };
  c.FinAttente = [] { attenteCalcul.reset(); };
  c.BasculerResolution = [] {
    if (CalculEnFenetre()) FicheCalcul->BasculerResolution(true);
  };
  // The clock is advanced a last time before the resolution display is switched off; a hidden
  // window is left as it is.
  c.FinResolution = [] {
    if (!CalculEnFenetre()) return;
    FicheCalcul->AvancerHorlogeResolution(true);
    FicheCalcul->BasculerResolution(false);
  };

  // The counters follow the run's placements, and the splits made while the window is open.
  EnvironnementPose.MettreAJourCompteurs = [](uint8_t ancienEtat, const TypeDomaineHebdomadaire& anciennes) {
    if (MiseAJourFenetre && FicheCalcul) FicheCalcul->MettreAJourHeures(ancienEtat, anciennes, FicheCalcul->SemainesCompteurs);
  };
  EnvironnementFractionnement.MettreAJourHeures = [](uint8_t ancienEtat, const TypeDomaineHebdomadaire& anciennes) {
    if (FicheCalcul) FicheCalcul->MettreAJourHeures(ancienEtat, anciennes, SemainesConsiderees);
  };

  CrochetsResolution& r = EnvironnementResolution;
  r.AfficherProgression = [](uint32_t total, uint32_t restants, uint32_t sansSolution, uint32_t aTraiter, uint32_t traites) {
    if (FicheSolutioneur) FicheSolutioneur->AfficherProgression(total, restants, sansSolution, aTraiter, traites);
  };
  // The solver window comes first and shows the pass alone. Without it the calculation window
  // shows the pass with its maximum, provided there is one: (3, 10) is shown, (3, 0) is not.
  r.AfficherPasse = [](uint32_t passe, uint32_t maximum) {
    if (FicheSolutioneur)
      FicheSolutioneur->AfficherPasse(passe);
    else if (maximum > 0 && FicheCalcul)
      FicheCalcul->AfficherPasse(passe, maximum);
  };
  r.MontrerFenetreAmenagement = [] {
    LibererDifferes();
    // Deleting a null pointer does nothing, so the first run needs no test.
    delete FichePlacerEtAmenager;
    FichePlacerEtAmenager = new TFichePlacerEtAmenager;
    FichePlacerEtAmenager->Horloge->show();
    FichePlacerEtAmenager->LeTimer->start();
    FichePlacerEtAmenager->show();
  };
  // The timer is stopped before the window is hidden, so it no longer ticks for a finished run.
  // The release is deferred rather than done here, as code of the window could still be on the
  // call stack.
  r.CacherFenetreAmenagement = [] {
    if (!FichePlacerEtAmenager) return;
    FichePlacerEtAmenager->LeTimer->stop();
    FichePlacerEtAmenager->hide();
    DifererLiberation(FichePlacerEtAmenager);
  };
  r.AfficherNiveau = [](uint32_t niveau) {
    if (FichePlacerEtAmenager) FichePlacerEtAmenager->AfficherNiveau(niveau);
  };
  // The end is at least 1. The test comes before the cast, so -5 gives 1 and not 4294967291.
  r.RedemarrerJauge = [](int32_t fin) {
    if (!FichePlacerEtAmenager) return;
    FichePlacerEtAmenager->Jauge->SetProgress(0);
    FichePlacerEtAmenager->Jauge->SetArrive(static_cast<uint32_t>(fin > 0 ? fin : 1));
  };
  // Stops at the end set by RedemarrerJauge: with an end of 3, a fourth call leaves the progress
  // at 3.
  r.AvancerJauge = [] {
    if (!FichePlacerEtAmenager) return;
    controls::TJauge* j = FichePlacerEtAmenager->Jauge;
    if (j->Progress() < j->Arrive()) j->SetProgress(j->Progress() + 1);
  };
  // Looks the service up at each call instead of copying it, so replacing or clearing it there
  // takes effect here too.
  r.RafraichirAffichage = [] {
    if (ServicesFichesPlacement.RafraichirAffichageCourant) ServicesFichesPlacement.RafraichirAffichageCourant();
  };
  r.SelectionnerCours = [](uint32_t cours) {
    if (ServicesFichesPlacement.SelectionnerListeCours) ServicesFichesPlacement.SelectionnerListeCours({cours});
  };
}

void RetirerFichesPlacement() {
  ServicesFichesPlacement.RafraichirAffichageCourant = nullptr;
  ServicesFichesPlacement.MarquerConfigurationModifiee = nullptr;
  // Destroys a waiting window still open now, rather than at static destruction, when the Qt
  // application may be gone.
  attenteCalcul.reset();
  // This table is cleared hook by hook, so one added in InstallerFichesPlacement needs its line
  // here too. EnvironnementResolution is reset as a whole below, which also returns its other
  // fields to their defaults.
  CrochetsCalcul& c = EnvironnementCalcul;
  c.DemanderUsageExclusif = nullptr;
  c.ConfirmerInterruption = nullptr;
  c.FenetreExiste = nullptr;
  c.InitialiserCompteurs = nullptr;
  c.ActualiserCompteurs = nullptr;
  c.MontrerCours = nullptr;
  c.DebutAttente = nullptr;
  c.FinAttente = nullptr;
  c.BasculerResolution = nullptr;
  c.FinResolution = nullptr;
  EnvironnementPose.MettreAJourCompteurs = nullptr;
  EnvironnementFractionnement.MettreAJourHeures = nullptr;
  EnvironnementResolution = {};
}

}  // namespace velcor::ecrans
