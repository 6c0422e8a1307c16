#pragma once
// The placement parameters page: holidays allowed, the minimum spacing between two courses of a class
// and of a teacher (in slots, shown as a time), and the grouping of courses around the half-day or as
// early as possible. Its panel is lent to the window that shows it. The spacing and grouping need an
// administrator of the server profile outside the consultation mode; the holidays box only the mode.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace velcor::ecrans {

// Whether the spacing and grouping controls may change (enabled asked, administrator, not consulting).
bool ParametresCommunsModifiables(bool actif, bool administrateur, bool consultation);
bool FeriesModifiables(bool actif, bool consultation);

class TFicheParametresPlacementCommun : public QWidget {
 public:
  explicit TFicheParametresPlacementCommun(QWidget* parent = nullptr);
  void AutoriserParametres(bool actif);
  // The controls show the settings again.
  void Relire();

  void CheckBoxAutoriserCalculateurClick();
  void ComboBoxEspacementMinimumClasseChange();
  void ComboBoxEspacementMinimumProfesseurChange();
  void RadioButtonAutourDemiJourneeClick();

  QCheckBox* CheckBoxAutoriserCalculateur = nullptr;
  QLabel* LabelEspacement = nullptr;
  QLabel* LabelDiplomes = nullptr;
  QLabel* LabelEnseignants = nullptr;
  QComboBox* ComboBoxEspacementMinimumClasse = nullptr;
  QComboBox* ComboBoxEspacementMinimumProfesseur = nullptr;
  QLabel* LabelRegrouper = nullptr;
  QRadioButton* RadioButtonAutourDemiJournee = nullptr;
  QRadioButton* RadioButtonAuPlusTot = nullptr;

 private:
  bool relecture_ = false;
};

}  // namespace velcor::ecrans
