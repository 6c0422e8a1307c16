#pragma once
// The groupings page host: six display modes chosen with mode buttons at the top right of the page:
//   mode 1 list, 2 availability grid, 3 timetable, 4 courses of the grouping, 5 components of the
//   groupings, 6 students of the grouping (with the management by students only; the courses
//   with the right to see them).
// Each mode has the display-mode code shared by every page:
//   mode  1  2  3  4  5  6
//   code  1  2  3  6 13 17      (a code received gives back its mode; any other keeps the last)
// The first showing is the availability grid (mode 2). A mode whose view is not given keeps its
// button hidden and is never shown (the host falls back to the list).

#include <QWidget>
#include <array>
#include <cstdint>

#include "foundation/Crochet.h"
#include "shell/HoteModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

inline constexpr int kNombreModesGroupe = 7;

// The views other screens give: the components of the groupings (mode 5) and the students of a
// grouping (mode 6); unset, their buttons stay hidden.
extern TCrochet<shell::TModeAffichage()> VueComposantesGroupes;
extern TCrochet<shell::TModeAffichage()> VueElevesDeGroupe;

struct EtatDonneeGroupe {
  bool Ouvert = false;
  uint8_t ModeCourant = 0;
  uint8_t ModeMemorise = 2;
  std::array<shell::TModeAffichage, kNombreModesGroupe> Modes;
};
extern EtatDonneeGroupe DonneeGroupe;

uint8_t CodeDeModeGroupe(uint8_t mode);
uint8_t ModeGroupeDeCode(uint8_t code);
void MemoriserModeGroupe(uint8_t code);
bool ModeGroupeDisponible(uint8_t mode);

void InitialiserModesGroupe();
void OuvrirDonneeGroupe(QWidget* page);
void FermerDonneeGroupe();
void ChoisirModeAffichageGroupe(uint8_t mode);
void ChangerModeGroupe(uint8_t mode, int32_t element);
void ActualiserModeAffichageGroupe(bool argument);
void DimensionnerDonneeGroupe();
void QuitterModeGroupe();

class TFicheAffichageDonneeGroupe : public shell::TFicheHoteModes {
 public:
  TFicheAffichageDonneeGroupe();
  QWidget* PanelDonneeGroupe;
  QWidget* PanelBoutonsDonneeGroupe;

 protected:
  void ChoisirMode(uint8_t mode) override;
};

inline TFicheAffichageDonneeGroupe* FicheAffichageDonneeGroupe = nullptr;

shell::HotePageDonnees HoteGroupes();

}  // namespace velcor::ecrans
