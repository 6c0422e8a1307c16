#pragma once
// The courses page host: five display modes of the course selection, chosen with five buttons at
// the top right of the page: 1 the course list, 2 the availability grid, 3 the timetable grid,
// 4 the general planning, 5 the free-room search (hidden in consultation and without the right to
// search rooms for existing courses). Each mode's display-mode code is shared by every page:
//   mode  1  2  3  4  5        code  1  2  3  4,5  16  ->  mode 1 2 3 4 5 (16: 5 only in
//   code  1  2  3  4  16       modification with the right, else 1); any other code: the
// remembered mode, which starts as 2 and is the mode shown when the page opens.
// The list mode is the list host; the others are views of the grids, plannings and resource
// lists, which their owners give in VuesCours; a view not given shows nothing.

#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>

#include "shell/HoteModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

inline constexpr int kNombreModesCours = 6;

// The views of modes 2 to 5, at index mode - 2 (owners: the availability grid, the zoom grid, the
// general planning, the free-room search); unset, an empty mode.
extern std::array<TCrochet<shell::TModeAffichage()>, kNombreModesCours - 2> VuesCours;

struct EtatDonneeCours {
  bool Affiche = false;
  uint8_t ModeCourant = 0;
  uint8_t ModeMemorise = 2;
  std::array<shell::TModeAffichage, kNombreModesCours> Modes;
};
extern EtatDonneeCours DonneeCours;

uint8_t CodeDeModeCours(uint8_t mode);
uint8_t ModeCoursDeCode(uint8_t code);
void MemoriserCodeModeCours(uint8_t code);

void InitialiserModesCours();
void FermerModesCours();
void AfficherDonneeCours(QWidget* page);
void MasquerDonneeCours();
void RafraichirAffichageCours(bool argument);
void DimensionnerDonneeCours();
void ChoisirModeAffichageCours(uint8_t mode);
void ChangerModeCours(uint8_t mode, int32_t element);
void AfficherModeCourantCours();
void QuitterModeCours();

class TFicheAffichageDonneeCours : public shell::TFicheHoteModes {
 public:
  TFicheAffichageDonneeCours();
  QWidget* PanelDonneeCours;
  QWidget* PanelBoutonsDonneeCours;
  QToolButton* BtnAffDonneeEnListe;
  QToolButton* BtnAffDonneeGrilleOrz;
  QToolButton* BtnAffGrilleZoom;
  QToolButton* BtnAffPlanningGeneral;
  QToolButton* BtnRechercheSalle;

 protected:
  void ChoisirMode(uint8_t mode) override;
};

inline TFicheAffichageDonneeCours* FicheAffichageDonneeCours = nullptr;

}  // namespace velcor::ecrans
