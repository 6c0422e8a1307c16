#pragma once
// The diplomas page host: the page's fourteen display modes of the classes, chosen with mode
// buttons at the top right of the page, one shown at a time beside the class list:
//   mode 1 list, 2 availability grid, 3 timetable, 4 planning as a list, 5 weekly planning,
//   6 courses of the resource, 7 occupancy, 8 hour counts, 9 partitions, 10 subject contributions,
//   11 links between parts, 12 presence weeks, 13 teaching team, 14 students of a part.
// Each mode has a display-mode code shared by every page (Mode -> code below), so that a page
// opened later shows the same type of view. The list mode is the course screens' list host; every
// other mode is a view of another screen, which its owner gives in VuesDiplomes; a view not given
// shows nothing.
//   mode  1  2  3  4  5  6  7  8  9 10 11 12 13 14
//   code  1  2  3  4  5  6  7  8 13 11  0  9 15 17

#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>

#include "shell/HoteModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {

inline constexpr int kNombreModesClasse = 15;  // mode 0 (none) and the 14 modes
inline constexpr uint8_t kModeClasseApports = 10;  // the subject contributions

// The views of the modes 2 to 14, at index mode - 2 (owners: the grids, plannings, course,
// resource, student and report screens); unset, an empty mode. Mode 1 is CrochetsZone.ModeEnListe.
using CrochetVue = TCrochet<TModeAffichage()>;
extern std::array<CrochetVue, kNombreModesClasse - 2> VuesDiplomes;

struct EtatDonneeClasse {
  bool Ouvert = false;
  uint8_t ModeCourant = 0;
  uint8_t ModeMemorise = 2;
  std::array<TModeAffichage, kNombreModesClasse> Modes;
};
extern EtatDonneeClasse DonneeClasse;

uint8_t CodeDeModeClasse(uint8_t mode);
// A code without a mode (and code 8 without the right to the hour counts) gives the remembered mode.
uint8_t ModeClasseDeCode(uint8_t code);
void MemoriserCodeModeClasse(uint8_t code);

void InitialiserModesClasse();
void OuvrirDonneeClasse(QWidget* page);
void FermerDonneeClasse();
void ActiverDonneeClasse();
void ChangerModeClasse(uint8_t mode, int32_t element);
void ChoisirModeAffichageClasse(uint8_t mode);
void RafraichirDonneeClasse(bool argument);
void DimensionnerDonneeClasse();

class TFicheAffichageDonneeClasse : public TFicheHoteModes {
 public:
  TFicheAffichageDonneeClasse();
  QWidget* PanelDonneeClasse;
  void AppliquerVisibiliteBoutons();

 protected:
  void ChoisirMode(uint8_t mode) override;
};

// The hook names and owners of the views.
inline constexpr const char* kNomsVuesDiplomes[kNombreModesClasse - 2] = {
    "VuesDiplomes[2]", "VuesDiplomes[3]", "VuesDiplomes[4]",  "VuesDiplomes[5]",  "VuesDiplomes[6]",
    "VuesDiplomes[7]", "VuesDiplomes[8]", "VuesDiplomes[9]",  "VuesDiplomes[10]", "VuesDiplomes[11]",
    "VuesDiplomes[12]", "VuesDiplomes[13]", "VuesDiplomes[14]"};
inline constexpr const char* kProprietairesVuesDiplomes[kNombreModesClasse - 2] = {
    "grid/GrilleDisponibilites", "grid/GrilleZoom", "grid/Planning", "grid/PlanningHebdomadaire",
    "screens/courses/CoursDeRessource", "screens/resources/Occupation", "screens/services/Services",
    "screens/students/Partitions", "screens/curricula/EcrApports", "screens/diplomas/EcrAffLiens",
    "screens/resources/DomainesPresence", "screens/resources/EquipePedagogique", "screens/students/ElevesDePartie"};

// The host's form while the page is open, nullptr otherwise.
inline TFicheAffichageDonneeClasse* FicheAffichageDonneeClasse = nullptr;

// Puts the host into the data window's page 3.
void InstallerHoteDiplomes();

}  // namespace velcor::shell
