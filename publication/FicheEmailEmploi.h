#pragma once
// The options window of e-mailed timetables ("Imprimer/Mailer"): who receives the timetables
// (the teaching team, the students), the paper copies and the line addressed to the person, and
// the full-width images. Teachers' timetables show the teachers' group alone, without its send
// box; students' timetables the students' group alone; diplomas both. OK is enabled while at
// least one send box is ticked; it copies the controls back into the options.

#include <QDialog>

#include "publication/EmailEmploi.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velcor::publication {

class TFicheEmailEmploi : public QDialog {
 public:
  TFicheEmailEmploi(QWidget* parent, uint8_t genre, const TypeOptionsEmailEmploi& options, bool optionsEnvoi);

  // The options as the controls stand (what OK keeps).
  TypeOptionsEmailEmploi OptionsDesControles() const;
  const TypeOptionsEmailEmploi& Options() const { return options_; }
  void ButtonOKClick();

  QWidget *PanelEnseignant, *PanelEtudiant, *PanelMessagerie, *PanelAnnulerOK;
  QCheckBox *CheckBoxEnseignant, *CheckBoxEtudiant, *CheckBoxTxtEnseignant, *CheckBoxTxtEtudiant, *CheckBoxReduireImage;
  QGroupBox *GroupBoxEnseignant, *GroupBoxEtudiant, *GroupBoxMessagerie;
  QLabel *LabelEnseignant, *LabelEnseignantSuite, *LabelEtudiant, *LabelEtudiantSuite;
  QRadioButton *RadioButtonOption1Enseignant, *RadioButtonOption2Enseignant, *RadioButtonOption3Enseignant;
  QRadioButton *RadioButtonOption1Etudiant, *RadioButtonOption2Etudiant, *RadioButtonOption3Etudiant;
  QWidget *PanelSeparation1, *PanelSeparation2;
  QPushButton *ButtonAnnuler, *ButtonOK;

 private:
  void ActualiserOK();
  uint8_t genre_;
  TypeOptionsEmailEmploi options_;
  bool optionsEnvoi_;
};

// The window shown modally; true with the options taken back when OK closed it.
bool ChoisirOptionsEmailEmploi(QWidget* parent, uint8_t genre, TypeOptionsEmailEmploi& options, bool optionsEnvoi);

}  // namespace velcor::publication
