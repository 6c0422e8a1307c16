#pragma once
// The modules and curricula page host: two display modes behind buttons at the top right of the
// page, one shown at a time:
//   mode 1 the modules (the kind of data modules), 2 the curricula (the kind of data curricula).
// Both hand the other pages the display-mode code 11. The curricula mode shows the curriculum list
// (EcrListeCursus) in the page, and beside it the view `VuesModuleCursus[1]`, the curriculum sheet;
// the modules mode is wholly the view `VuesModuleCursus[0]` (the module list and its sheet). A view
// not given shows nothing beside the list; the modules' button stays hidden while theirs is not
// given. The page opens in the mode it was left in, the first time in the modules mode when it is
// given, else in the curricula mode.

#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>

#include "foundation/Crochet.h"
#include "shell/HoteModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

inline constexpr int kNombreModesModuleCursus = 3;  // mode 0 (none) and the 2 modes
inline constexpr uint8_t kModeModules = 1;
inline constexpr uint8_t kModeCursus = 2;

using CrochetVueModuleCursus = TCrochet<shell::TModeAffichage()>;
// [0] the modules mode (list and sheet), [1] the curriculum sheet beside the curriculum list.
extern std::array<CrochetVueModuleCursus, 2> VuesModuleCursus;

struct EtatDonneeModuleCursus {
  bool Affiche = false;
  uint8_t ModeCourant = 0;
  uint8_t ModeMemorise = 0;  // 0: not yet shown
  std::array<shell::TModeAffichage, kNombreModesModuleCursus> Modes;
};
extern EtatDonneeModuleCursus DonneeModuleCursus;

uint8_t CodeDeModeModuleCursus(uint8_t mode);
bool ModeModuleCursusDisponible(uint8_t mode);

void InitialiserModesModuleCursus();
void AfficherHoteModuleCursus(QWidget* page);
void MasquerHoteModuleCursus();
void RafraichirHoteModuleCursus(bool argument);
void AjusterHoteModuleCursus();
void ChoisirModeAffichageModuleCursus(uint8_t mode, int32_t element);
// The mode asked by a button or a menu item; the buttons follow the mode shown.
void ActiverModeAffichageModuleCursus(uint8_t mode);

class TFicheAffichageDonneeModuleCursus : public shell::TFicheHoteModes {
 public:
  TFicheAffichageDonneeModuleCursus();
  QWidget* PanelDonneeModuleCursus;
  QWidget* PanelBoutonsDonneeModuleCursus;
  QToolButton* BtnAffDonneeModule;
  QToolButton* BtnAffDonneeCursus;

 protected:
  void ChoisirMode(uint8_t mode) override;
};

inline TFicheAffichageDonneeModuleCursus* FicheAffichageDonneeModuleCursus = nullptr;

// The host of the data window's modules and curricula page.
shell::HotePageDonnees HoteModulesCursus();

}  // namespace velcor::ecrans
