#pragma once
// The subjects page host: three display modes behind buttons at the top right of the page, one
// shown at a time in the page's panel:
//   mode 1 the subject list, 2 the incompatibilities (beside the list), 3 the hour accounts.
// Each mode hands the other pages its display-mode code (1, 14, 8), and the codes chosen on other
// pages move the mode the page opens in next (1 and 2 as such, 8 with the right to consult the
// subjects' hour accounts). The incompatibilities are shown the first time; the mode left is shown
// again. The hour accounts are the view `VuesMatieres[0]` (mode 3), given by the teaching-services
// screens; not given or not permitted, its button stays hidden.

#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>

#include "foundation/Crochet.h"
#include "shell/HoteModes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

inline constexpr int kNombreModesMatiere = 4;  // mode 0 (none) and the 3 modes
inline constexpr uint8_t kCodeContraintesMatiere = 14;

using CrochetVueMatiere = TCrochet<shell::TModeAffichage()>;
// The views of the modes from 3 (the hour accounts) at index mode - 3; unset, the mode's button
// stays hidden.
extern std::array<CrochetVueMatiere, 1> VuesMatieres;

struct EtatDonneeMatiere {
  bool Cree = false;
  uint8_t ModeCourant = 0;
  uint8_t ModeParDefaut = 2;
  std::array<shell::TModeAffichage, kNombreModesMatiere> Modes;
};
extern EtatDonneeMatiere DonneeMatiere;

uint8_t CodeDeModeMatiere(uint8_t mode);
void FixerModeParDefautMatiere(uint8_t code);
bool ModeMatiereDisponible(uint8_t mode);

void InitialiserModesMatiere();
void OuvrirDonneeMatiere(QWidget* page);
void FermerDonneeMatiere();
void AfficherDonneeMatiere();
void ChoisirModeMatiere(uint8_t mode, int32_t parametre);
void MasquerModesMatiere();
void RafraichirDonneeMatiere(bool drapeau);
void DimensionnerDonneeMatiere();

class TFicheAffichageDonneeMatiere : public shell::TFicheHoteModes {
 public:
  TFicheAffichageDonneeMatiere();
  QWidget* PanelDonneeMatiere;
  QWidget* PanelBoutonsDonneeMatiere;
  QToolButton* BtnAffDonneeEnListe;
  QToolButton* BtnAffDonneeContrainte;
  QToolButton* BtnAffServices;
  QToolButton* BtnAffDonneeCursus;  // served by no mode: never shown

 protected:
  void ChoisirMode(uint8_t mode) override;
};

inline TFicheAffichageDonneeMatiere* FicheAffichageDonneeMatiere = nullptr;

// The host of the data window's subjects page.
shell::HotePageDonnees HoteMatieres();

}  // namespace velcor::ecrans
