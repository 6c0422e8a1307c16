#pragma once
// What the calculation window decides, kept apart from its widgets: its state (idle, placing,
// resolving), which buttons and settings a state allows, whether it may close, the hour counters, the
// resolver clock's gauge (five minutes from the tick it started at, clipped at the tick counter's
// largest value) and what the stop button does while the resolver works.

#include <cstdint>
#include <string>

#include "placement/CompteursHeures.h"

inline constexpr uint8_t kCalculPlacement = 0;
inline constexpr uint8_t kCalculResolution = 1;
inline constexpr uint8_t kCalculInactif = 3;

inline constexpr uint32_t kDureeHorlogeResolution = 300000;  // ms
inline constexpr uint32_t kDelaiAffichageHorloge = 1000;     // ms before the clock shows

// What the stop button does.
enum class ActionAbandon {
  Rien,                   // the question was cancelled
  InterrompreResolution,  // the resolver leaves this course, the run goes on
  InterrompreEtArreter,   // the resolver stops and so does the run
  DemanderArret,          // the run asks its own question
};
// While resolving the answer to "EcrCalcuConfirmArretResoluteur" decides (6 yes, 7 no, other nothing);
// otherwise the run's stop is requested.
ActionAbandon DecisionAbandon(uint8_t etat, int reponse);

// The resolver gauge at a tick.
struct AffichageHorloge {
  uint32_t Depart = 0;
  uint32_t Fin = 0;
  uint32_t Progression = 0;
  bool Visible = false;  // the gauge and its label show
  bool Ecoule = false;   // the five minutes are over (or the resolution finished)
};

class TEtatFicheCalcul {
 public:
  uint8_t Etat() const { return etat_; }
  bool EnCours() const { return etat_ != kCalculInactif; }
  void BasculerEnCours(bool enCours) { etat_ = enCours ? kCalculPlacement : kCalculInactif; }

  // Buttons and settings by state; "Lancer le calcul" also needs an extracted course to work on.
  bool LancerActif() const { return !EnCours() && Compteurs.CoursExtraitCompte(); }
  bool FermerActif() const { return !EnCours(); }
  bool ArreterActif() const { return EnCours(); }
  bool ReglagesModifiables() const { return !EnCours(); }
  // The window's close query: closing only when idle.
  bool FermetureAutorisee() const { return !EnCours(); }

  // Resolver display on (from the tick `maintenant`) or off.
  void BasculerResolution(bool actif, uint32_t maintenant);
  bool Resolution() const { return etat_ == kCalculResolution; }
  // The gauge at `maintenant`; `termine` puts it at its end.
  AffichageHorloge AvancerHorloge(bool termine, uint32_t maintenant) const;
  const AffichageHorloge& Horloge() const { return horloge_; }

  // The course that stopped the last run (0 for none).
  uint32_t CoursEnEchec = 0;
  bool FicheCoursVisible = false;
  TCompteursHeures Compteurs;

 private:
  uint8_t etat_ = kCalculInactif;
  AffichageHorloge horloge_;
};

// The pass figure of the resolver inside a run: "done/total".
std::string TextePasseCalcul(uint32_t fait, uint32_t total);
