#pragma once
// The students page host: five display modes chosen with mode buttons at the top right of the
// page, one shown at a time beside the student list:
//   mode 1 list, 2 identity and schooling sheet, 3 parts and groupings, 4 timetable, 5 courses.
// Each mode has the display-mode code shared by every page, so that a page opened later shows the
// same type of view:
//   mode  1  2  3  4  5
//   code  1  0 13  3  6      (a code received gives back 1, 3, 4 or 5; any other keeps the last)
// The first showing is the timetable (mode 4). A mode whose view is not given keeps its button
// hidden and is never shown (the host falls back to the list).

#include <QWidget>
#include <array>
#include <cstdint>

#include "foundation/Crochet.h"
#include "shell/HoteModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

inline constexpr int kNombreModesEleve = 6;  // mode 0 (none) and the five modes
inline constexpr uint8_t kModeEleveListe = 1, kModeEleveIdentite = 2, kModeEleveParties = 3, kModeEleveGrille = 4,
                         kModeEleveCours = 5;

// The identity sheet's view (mode 2); unset, its button stays hidden.
extern TCrochet<shell::TModeAffichage()> VueIdentiteEleve;

struct EtatDonneeEleve {
  bool Ouvert = false;
  uint8_t ModeCourant = 0;
  uint8_t ModeMemorise = kModeEleveGrille;
  std::array<shell::TModeAffichage, kNombreModesEleve> Modes;
};
extern EtatDonneeEleve DonneeEleve;

uint8_t CodeDeModeEleve(uint8_t mode);
uint8_t ModeEleveDeCode(uint8_t code);
void MemoriserModeEleve(uint8_t code);
bool ModeEleveDisponible(uint8_t mode);

// Fills the mode table: the list host, the identity view, the parts list, the zoom grid and the
// courses of the resource.
void InitialiserModesEleve();
void OuvrirDonneeEleve(QWidget* page);
void FermerDonneeEleve();
void AfficherDonneeEleve();
void ChoisirModeAffichageEleve(uint8_t mode);
void ChangerModeEleve(uint8_t mode, int32_t argument);
void ActualiserModeAffichageEleve(bool argument);
void DimensionnerDonneeEleve();
void ViderModeEleve();

class TFicheAffichageDonneeEleve : public shell::TFicheHoteModes {
 public:
  TFicheAffichageDonneeEleve();
  QWidget* PanelDonneeEleve;
  QWidget* PanelBoutonsDonneeEleve;

 protected:
  void ChoisirMode(uint8_t mode) override;
};

inline TFicheAffichageDonneeEleve* FicheAffichageDonneeEleve = nullptr;

// The host of the data window's students page.
shell::HotePageDonnees HoteEleves();

}  // namespace velcor::ecrans
