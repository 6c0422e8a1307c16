#pragma once
// The standard weekly grid (`TFicheStandard`, caption "EcrStandDisponibilites"): the default week of
// unavailabilities and wishes a new teacher (or, from the diplomas' page, a new diploma) is given,
// held as the intervals of the kind's reference resource. The user paints rectangles of unavailable
// or wished slots; validating writes the week back. The logic is the plain class
// `TEditionGrilleStandard`; the form only shows and forwards. The Editer menu's "Grille standard"
// (`CmdGrilleStandardClick`) opens it once the program calls `InstallerGrilleStandard`.

#include <QDialog>
#include <cstdint>

#include "data/tables/Ressources.h"
#include "grid/MotsCreneaux.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TGrilleSemaine;

namespace velcor::shell {

class TEditionGrilleStandard {
 public:
  TEditionGrilleStandard();
  ~TEditionGrilleStandard();
  TEditionGrilleStandard(const TEditionGrilleStandard&) = delete;
  TEditionGrilleStandard& operator=(const TEditionGrilleStandard&) = delete;

  // The reference resource of the kind made current and its week read (no course values); false
  // when the kind has no reference resource.
  bool Charger(TypeGenreRessource genre);
  // A drag: pressed on a place, moved over places, released.
  void Appuyer(int32_t place);
  void Deplacer(int32_t place);
  void Relacher();
  // Writes the week back when painted; false when a command was refused (`Refusee` its code), the
  // rest of the week then not written.
  bool Valider();

  TypeMotsCreneaux Mots = nullptr;
  uint8_t ModePeinture = 1;
  bool Modifiee = false;
  bool Glisser = false;
  bool PeintureAjoute = true;
  int32_t Ancre = -1, Courant = -1;
  uint32_t Refusee = 0;
  TypeGenreRessource Genre = kGenreEnseignant;

 private:
  TypeMotsCreneaux sauvegarde_ = nullptr;
};

class TFicheStandard : public QDialog {
 public:
  explicit TFicheStandard(TypeGenreRessource genre, QWidget* parent = nullptr);

  QWidget* PanelFondGStandard;
  QLabel* TitreGrilleDisponibilites;
  QLabel* LabelCommentaire;
  TGrilleSemaine* GrilleStandard;
  QPushButton* BtnValider;
  QWidget* PanelDisponibilites;
  QWidget* PanelBtnIndisp;
  QRadioButton* BtnIndisp;
  QWidget* PanelBtnVoeux;
  QRadioButton* BtnVoeux;

  TEditionGrilleStandard Edition;

  void BtnIndispClick(int tag);
  void BtnValiderClick();
};

// Opens the window for the kind of the data page shown (diplomas, else teachers), modal; a validated
// window refreshes the current display.
void AfficherGrilleStandard();
void InstallerGrilleStandard();

}  // namespace velcor::shell
