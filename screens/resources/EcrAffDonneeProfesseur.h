#pragma once
// The teachers page host: the fourteen display modes of the teachers, chosen with mode buttons at
// the top right of the page, one shown at a time in the page's mode area:
//   mode 1 list, 2 identity sheet, 3 availability grid, 4 timetable, 5 planning as a list,
//   6 weekly planning, 7 courses of the resource, 8 occupancy, 9 teaching services, 10 presence
//   weeks, 11 statutory base, 12 weekly follow-up, 13 T3 supervision, 14 annual recapitulation
//   (the last four: apprenticeship-centre hours).
// Each mode has the display-mode code shared by every page, so that a page opened later shows the
// same type of view; reading a code back depends on the right to the services:
//   mode  1  2  3  4  5  6  7  8  9 10 11 12 13 14
//   code  1  0  2  3  4  5  6  7  8  9  0  0  0  0
// The list mode is the course screens' list host; every other mode is a view its owner gives in
// VuesEnseignants. A view not given keeps its button hidden and its mode is never shown (the host
// falls back to the list), as is a mode the user holds no right to.

#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>

#include "foundation/Crochet.h"
#include "shell/HoteModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

inline constexpr int kNombreModesEnseignant = 15;  // mode 0 (none) and the 14 modes
inline constexpr uint8_t kModeEnseignantIdentite = 2;
inline constexpr uint8_t kModeEnseignantCours = 7;
inline constexpr uint8_t kModeEnseignantOccupation = 8;
inline constexpr uint8_t kModeEnseignantServices = 9;

using CrochetVueEnseignant = TCrochet<shell::TModeAffichage()>;
// The views of the modes 2 to 14, at index mode - 2; unset, the mode's button stays hidden.
extern std::array<CrochetVueEnseignant, kNombreModesEnseignant - 2> VuesEnseignants;

struct EtatDonneeProfesseur {
  bool Ouvert = false;
  uint8_t ModeCourant = 0;
  uint8_t ModeMemorise = 3;  // the availability grid at the first showing
  std::array<shell::TModeAffichage, kNombreModesEnseignant> Modes;
};
extern EtatDonneeProfesseur DonneeProfesseur;

uint8_t CodeDeModeEnseignant(uint8_t mode);
// The teacher mode of a code; a code without a mode (and the services' code without their right)
// gives the remembered mode.
uint8_t ModeEnseignantDeCode(uint8_t code);
void MemoriserCodeModeEnseignant(uint8_t code);
// Whether a mode can be shown: its view is given and the user holds its right.
bool ModeEnseignantDisponible(uint8_t mode);

void InitialiserModesEnseignant();
void OuvrirDonneeProfesseur(QWidget* page);
void FermerDonneeProfesseur();
void RestaurerModeEnseignant();
void ChoisirModeEnseignant(uint8_t mode, int32_t argument);
void ActiverModeEnseignant(uint8_t mode);
void RafraichirDonneeProfesseur(bool drapeau);
void DimensionnerDonneeProfesseur();

class TFicheAffichageDonneeProfesseur : public shell::TFicheHoteModes {
 public:
  TFicheAffichageDonneeProfesseur();
  QWidget* PanelDonneeProfesseur;
  QWidget* PanelBoutonsDonneeProfesseur;

 protected:
  void ChoisirMode(uint8_t mode) override;
  // The services are activated without pressing their button first: their display presses it.
  bool PresseParSonAffichage(uint8_t mode) const override { return mode == kModeEnseignantServices; }
};

inline TFicheAffichageDonneeProfesseur* FicheAffichageDonneeProfesseur = nullptr;

// The host of the data window's teachers page.
shell::HotePageDonnees HoteEnseignants();

}  // namespace velcor::ecrans
