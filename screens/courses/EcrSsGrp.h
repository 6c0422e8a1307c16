#pragma once
// `TFicheSaisieGroupe`: the small modal window that asks a grouping's name (at most 30 characters)
// for naming or renaming the grouping of the selected course. It shows and forwards; the commands
// that use the name are screens/courses/RegroupementsSelection.h.

#include <functional>
#include <string>

#include "controls/FicheModale.h"

class QLineEdit;

namespace velcor::controls {
class TOrzSpeedButton;
}

namespace velcor::ecrans {

inline constexpr int kLongueurNomGroupeSaisi = 30;

class TFicheSaisieGroupe : public controls::TFicheModale {
 public:
  explicit TFicheSaisieGroupe(QWidget* parent = nullptr);

  controls::TOrzSpeedButton* OKBtn;
  controls::TOrzSpeedButton* CancelBtn;
  QLineEdit* SaisieNomGroupe;
};

// Replaces how the window is run once made (tests type in it offscreen); unset, it is shown
// modally. Answers the modal result.
extern std::function<int(TFicheSaisieGroupe&)> ExecuterFicheSaisieGroupe;

// Hides the course sheet, asks the name in an empty field; the name entered, empty when cancelled.
std::string SaisirNomGroupe();

}  // namespace velcor::ecrans
