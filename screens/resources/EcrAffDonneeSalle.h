#pragma once
// The rooms page host: the ten display modes of the rooms, chosen with mode buttons at the top
// right of the page, one shown at a time in the page's panel:
//   mode 1 list, 2 occupation grid, 3 timetable, 4 planning as a list, 5 weekly planning,
//   6 occupancy rates, 7 teaching services, 8 teaching team, 9 free-room search, 10 group rooms.
// Each mode has the display-mode code shared by every page (below), so that a page opened later
// shows the same type of view; the codes read back depend on the user's rights (the services and
// the free-room search). The list mode is the course screens' list host; every other mode is a
// view of another screen, given in VuesSalles; a view not given keeps its button hidden.
//   mode  1  2  3  4  5  6  7  8  9 10
//   code  1  2  3  4  5  7  8 15 16  0

#include <QWidget>
#include <array>
#include <cstdint>

#include "foundation/Crochet.h"
#include "shell/HoteModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

inline constexpr int kNombreModesSalle = 11;  // mode 0 (none) and the 10 modes

using CrochetVueSalle = TCrochet<shell::TModeAffichage()>;
// The views of the modes 2 to 10, at index mode - 2; unset, the mode's button stays hidden.
extern std::array<CrochetVueSalle, kNombreModesSalle - 2> VuesSalles;

struct EtatDonneeSalle {
  bool Ouvert = false;
  uint8_t ModeSalleCourant = 0;
  uint8_t DernierModeSalle = 2;  // the grid at the first showing
  std::array<shell::TModeAffichage, kNombreModesSalle> Modes;
};
extern EtatDonneeSalle DonneeSalle;

uint8_t CodeDeModeSalle(uint8_t mode);
// A code without a mode (and the services or free-room codes without their rights) gives the last
// mode, or the list for the free-room code.
uint8_t ModeSalleDeCode(uint8_t code);
void MemoriserCodeModeSalle(uint8_t code);
// Whether a mode can be shown: its view is given and the user holds its right.
bool ModeSalleDisponible(uint8_t mode);

void InitialiserModesSalle();
void OuvrirHoteSalle(QWidget* page);
void FermerHoteSalle();
void AfficherHoteSalle();
void ChangerModeSalle(uint8_t mode, int32_t parametre);
void SelectionnerModeSalle(uint8_t mode);
void MasquerModesSalle();
void RafraichirModeSalle(bool drapeau);
void DimensionnerHoteSalle();

class TFicheAffichageDonneeSalle : public shell::TFicheHoteModes {
 public:
  TFicheAffichageDonneeSalle();
  QWidget* PanelDonneeSalle;
  QWidget* PanelBoutonsDonneeSalle;

 protected:
  void ChoisirMode(uint8_t mode) override;
};

inline TFicheAffichageDonneeSalle* FicheAffichageDonneeSalle = nullptr;

// The host of the data window's rooms page.
shell::HotePageDonnees HoteSalles();

}  // namespace velcor::ecrans
