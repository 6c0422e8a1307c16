#pragma once
// The small entries of the course list and the course menu: the headcount of a course
// (`TFicheSaisieEffectifCours`), the headcount typed straight into a cell of the list, and the
// grouping name of the selected courses (`TFicheSaisieGroupementCours`). They only collect a value;
// the callers apply it. Each window posts a click to its entry panel as it shows, so that the entry
// opens at once; the grouping window first ends a drag still holding the mouse.

#include <QLabel>
#include <cstdint>
#include <string>

#include "controls/FicheModale.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"

namespace velcor::controls {
class TOrzStringList;
}

namespace velcor::ecrans {

// A typed headcount: a whole number, 0 when the text is not one; shown as "-" when 0.
int32_t EffectifDeTexte(const std::string& texte);
std::string TexteEffectifSaisi(int32_t effectif);

class TFicheSaisieEffectifCours : public controls::TFicheModale {
 public:
  explicit TFicheSaisieEffectifCours(QWidget* parent = nullptr);
  QLabel* MsgAide;
  controls::TOrzPanel* PanelSaisieEffectif;
  controls::TOrzSpeedButton* BtnValider;
  controls::TOrzSpeedButton* BtnAnnuler;
  int32_t Effectif = 0;
  void FixerEffectif(int32_t effectif);
  // The in-place entry over the panel (at most 5 characters).
  void PanelSaisieEffectifClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
};

// The headcount window: the headcount shown at the end is given back whatever the outcome; true
// only when it closed with OK.
bool SaisirEffectifCours(int32_t& effectif);
// The entry over the headcount cell of a list row: true with the headcount when validated.
bool SaisirEffectifCellule(controls::TOrzStringList* liste, int col, int row, int32_t& effectif);

class TFicheSaisieGroupementCours : public controls::TFicheModale {
 public:
  explicit TFicheSaisieGroupementCours(QWidget* parent = nullptr);
  QLabel* LabelAide;
  controls::TOrzPanel* PanelSaisie;
  controls::TOrzSpeedButton* BtnSelectionGroupementCours;
  controls::TOrzSpeedButton* BtnValider;
  controls::TOrzSpeedButton* BtnAnnuler;
  std::string Nom;
  void FixerNom(const std::string& nom);
  // The in-place entry over the panel (at most 8 characters).
  void PanelSaisieClick();
  // The groupings by name under the panel; a chosen one becomes the name.
  void BtnSelectionGroupementCoursClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
};

// The grouping window for the selected courses, starting from `depart` (the first selected course's
// grouping): true with the name when the user validated a name worth applying (a changed one, or
// any with several courses); otherwise the name is emptied.
bool SaisirNomRegroupement(const std::string& depart, int32_t nombreSelectionnes, std::string& nom);

}  // namespace velcor::ecrans
