#pragma once
// The calculation window: the user starts and stops the automatic placement here and follows it by
// the hours of teaching per course state (for the extracted courses and for all), a gauge of the hours
// placed, and, while the resolver works inside the run, a five-minute clock. It hosts the settings
// tabs and the automatic placement options, editable only while no run is under way, disables the
// other windows while it shows and cannot be closed during a run. Its decisions are
// placement/EtatFicheCalcul.h; the run reaches it through the hooks that BrancherPlacement fills.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Domaine.h"
#include "placement/EtatFicheCalcul.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace velcor::platform {
class DesactivationFenetres;
}
namespace velcor::controls {
class TJauge;
}

namespace velcor::ecrans {

class TFicheCalcuOnglet;
class TFicheParametresPlacementAutomatique;

class TFicheCalcul : public QWidget {
 public:
  explicit TFicheCalcul(QWidget* parent = nullptr);
  ~TFicheCalcul() override;

  void BoutonLancerCalculClick();
  void BoutonAbandonnerClick();
  void BoutonAnnulerClick() { hide(); }

  void RecompterHeures(const TypeDomaineHebdomadaire& semaines);
  void MettreAJourHeures(uint8_t ancienEtat, const TypeDomaineHebdomadaire& anciennesPlacees,
                         const TypeDomaineHebdomadaire& semaines);
  void AfficherHeures();
  void BasculerEnCours(bool enCours);
  void BasculerResolution(bool actif);
  bool AvancerHorlogeResolution(bool termine);
  void AfficherPasse(uint32_t fait, uint32_t total);
  // Before the menu's automatic placement shows the window: the criteria tab, editable.
  void OuvrirCalcul();

  TEtatFicheCalcul Etat;
  // The weeks the counters were made for.
  TypeDomaineHebdomadaire SemainesCompteurs;

  QGroupBox* GroupeCompteurs = nullptr;
  QLabel* LabelExtraits = nullptr;
  QLabel* LabelTotal = nullptr;
  QLabel* LabelsEtats[4] = {};
  QLabel* HeuresExtraits[4] = {};
  QLabel* HeuresTous[4] = {};
  QLabel* LabelCalcul = nullptr;
  controls::TJauge* JaugeCalcul = nullptr;
  QLabel* LabelPlacementCours = nullptr;
  QLabel* LabelCaption1 = nullptr;
  QLabel* LabelCaption2 = nullptr;
  QLabel* PanelServeur = nullptr;
  QLabel* LabelResolution = nullptr;
  controls::TJauge* JaugeResolution = nullptr;
  TFicheCalcuOnglet* Onglets = nullptr;
  QGroupBox* GroupeOptions = nullptr;
  TFicheParametresPlacementAutomatique* Options = nullptr;
  QPushButton* BoutonAnnuler = nullptr;
  QPushButton* BoutonLancerCalcul = nullptr;
  QPushButton* BoutonAbandonner = nullptr;
  // The 2-second clock of the resolver display.
  QTimer* HorlogeResolution = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CouleurCaptions(bool rouge);
  std::unique_ptr<platform::DesactivationFenetres> desactivation_;
  bool curseurPose_ = false;
};

// The one calculation window while it exists.
extern TFicheCalcul* FicheCalcul;
// Creates the window when needed and shows it.
TFicheCalcul* OuvrirFicheCalcul(bool criteres);

}  // namespace velcor::ecrans
