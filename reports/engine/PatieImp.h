#pragma once
// "Patientez": the small borderless wait window of the prints that run on the program's own
// printer object (the older timetable and planning path, the rooms' occupancy list, the teaching
// services): a picture, a message and an interrupt button while a routine runs. The routine runs
// inside `AttendreImpression`, which makes the window, shows it, calls the routine and always frees
// the window afterwards; the routine polls `Interrompu` (and may drive the gauge) through
// `PatienterImpCourante`. While shown, the window disables every other window of the program.

#include <QLabel>
#include <functional>
#include <string>

#include "controls/FicheAttente.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/VclJauge.h"

namespace velcor::rapports {

class TPatienterImp : public controls::TFicheAttente {
 public:
  TPatienterImp(QWidget* owner, const std::string& texte);
  ~TPatienterImp() override;

  controls::TOrzPanel* Panel1;
  QWidget* Panel3;
  QLabel* Image1;
  controls::TOrzSpeedButton* Interrompre;
  QLabel* Texte;
  controls::TOrzPanel* PanelJauge;
  QLabel* LabelGeneration;
  controls::TJauge* Jauge;

  // Set once the user confirmed; never cleared by the window (the routine may clear it).
  bool Interrompu = false;
  // Asks for confirmation while not yet interrupted; Yes sets `Interrompu`.
  void InterrompreClick();
};

// The window made by the last `AttendreImpression` (not cleared when it is freed).
extern TPatienterImp* PatienterImpCourante;

using TProcAttendreImpression =
    std::function<void(const std::string& texte, const std::function<void()>& routine, bool avecJauge, bool interruptionVisible)>;
// The routine `AttendreImpression` calls; the default is installed at the first call.
extern TProcAttendreImpression ProcAttendreImpression;

// Runs the routine under the window showing the text; with the gauge, the message gives way to the
// gauge and the interrupt button shows only when asked. An exception of the routine reaches the
// caller after the window is gone.
void AttendreImpression(const std::string& texte, const std::function<void()>& routine, bool avecJauge,
                        bool interruptionVisible);

}  // namespace velcor::rapports
