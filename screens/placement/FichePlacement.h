#pragma once
// The placement properties of a course or a selection: a fixed or a variable place, mobile sessions
// and, for a variable place, cumulable sessions. The course sheet and the course screens open it
// through `ChoisirProprietesPlacement` and apply the answer with their own commands. A help window
// explains the properties with their pictures. Its decisions are placement/EtatFichePlacement.h.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "controls/FicheModale.h"
#include "foundation/Crochet.h"
#include "placement/EtatFichePlacement.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace velcor::ecrans {

class TFichePlacement : public controls::TFicheModale {
 public:
  TFichePlacement(bool placeModifiable, uint8_t permises, bool placeVariable, uint8_t mobilite, QWidget* parent = nullptr);

  void BtnPlaceFixeClick();
  void BtnPlaceVariableClick();
  void CheckBoxMobilesVariableClick();
  void CheckBoxCumulablesClick();
  void BtnAideProprietesPlacementClick();
  void BtnValiderClick();

  TEtatFichePlacement Etat;

  QLabel* IconeFixe = nullptr;
  QLabel* IconeVariable = nullptr;
  QRadioButton* BtnPlaceFixe = nullptr;
  QRadioButton* BtnPlaceVariable = nullptr;
  QCheckBox* CheckBoxMobilesFixe = nullptr;
  QCheckBox* CheckBoxMobilesVariable = nullptr;
  QCheckBox* CheckBoxCumulables = nullptr;
  QWidget* PanelSeparateur = nullptr;
  QPushButton* BtnAideProprietesPlacement = nullptr;
  QPushButton* BtnValider = nullptr;
  QPushButton* BtnAnnule = nullptr;

 private:
  // The boxes show the state.
  void Montrer();
};

class TFicheInfosProprietesPlacement : public controls::TFicheModale {
 public:
  explicit TFicheInfosProprietesPlacement(QWidget* parent = nullptr);

  QLabel* Images[5] = {};
  QLabel* Titres[5] = {};
  QLabel* Textes[5] = {};
  QWidget* PanelSeparateur = nullptr;
  QPushButton* BtnFermer = nullptr;
};

// Shows the dialog; true when it closed with OK, `placeVariable` and `mobilite` then holding the
// answers (unchanged otherwise). The course's own mobility is always allowed.
bool ChoisirProprietesPlacement(bool placeModifiable, uint8_t permises, bool& placeVariable, uint8_t& mobilite);
// A test's stand-in for the dialog's answer (not a hook of the program: unset, the dialog is shown).
inline std::function<int(TFichePlacement&)> ExecuterFichePlacement;

// Deletes a pop-up menu's items one by one, the first each time.
void ViderMenuSurgissant(QMenu* menu);

}  // namespace velcor::ecrans
