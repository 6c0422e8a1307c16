#pragma once
// `TPatienter`: a picture with a caption strip shown while a routine runs (`PatienterPendant`), and
// `AttendreIndefiniment`, which handles messages until the end of the wait is signalled
// (`FinirAttenteIndefinie`: the awaited event, or the user's Escape on the wait window).

#include <QLabel>
#include <functional>
#include <string>

#include "controls/FicheAttente.h"
#include "controls/OrzPanel.h"
#include "controls/graphpan.h"
#include "foundation/Crochet.h"

namespace velcor::controls {

class TPatienter : public TFicheAttente {
 public:
  TPatienter(QWidget* owner, const std::string& texte);
  TOrzPanel* Panel;
  QLabel* Image;
  TGraphicPanel* Texte;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

using Routine = std::function<void()>;
inline TCrochet<void(const std::string&, const Routine&)> PatienterPendantProc{"PatienterPendantProc", "controls/Patience", NonBranche};
inline TCrochet<void(const std::string&, const Routine&)> PatienterPendantMethodeProc{"PatienterPendantMethodeProc", "controls/Patience", NonBranche};
// The wait window in PatienterPendant and PatienterPendantMethode; the controls' start installs it
// (InstallerPatiences).
void InstallerPatience();
// Every wait window of the controls in its routine (this unit's, TPatience2's and the counting one),
// installed by the controls' start, first of the units that wait. Unset, a wait routine raises.
void InstallerPatiences();

void PatienterPendant(const std::string& texte, const Routine& routine);
// The same for a method bound to its object.
void PatienterPendantMethode(const std::string& texte, const Routine& methode);
// Handles messages until `FinirAttenteIndefinie` is called (or the application closes).
void AttendreIndefiniment();
void FinirAttenteIndefinie();

}  // namespace velcor::controls
