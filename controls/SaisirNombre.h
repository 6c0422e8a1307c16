#pragma once
// `TFicheSaisieNombre` and `SaisirNombre`: a modal dialog showing a number in a panel; a click on
// the panel opens an in-place numeric entry over it, checked against the dialog's picture mask.

#include <string>

#include "controls/FicheModale.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"

namespace velcor::controls {

class TFicheSaisieNombre : public TFicheModale {
 public:
  explicit TFicheSaisieNombre(QWidget* parent = nullptr);

  TOrzPanel* PanelSaisieNombre;
  TOrzSpeedButton* BtnValider;
  TOrzSpeedButton* BtnAnnuler;
  std::string Masque;
  std::uint8_t TypeDonnee = 0;
  std::int32_t Nombre = 0;

  void FixerNombre(std::int32_t nombre);
  // Runs the in-place numeric entry over the panel (picture mask and data type of the dialog,
  // negatives allowed, required); a validated whole number is shown and kept.
  void PanelSaisieNombreClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
};

// True on OK, the number then written back; cancelled, the number is left as it was.
bool SaisirNombre(const std::string& caption, const std::string& masque, std::uint8_t typeDonnee, std::int32_t& nombre);

}  // namespace velcor::controls
