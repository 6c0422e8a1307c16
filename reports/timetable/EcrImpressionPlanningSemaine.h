#pragma once
// The weekly planning print dialog: the plannings of teachers, diplomas (with their parts) or rooms
// drawn as one line per week, a number of weeks per page, the hours on the other axis; previewed,
// printed, or mailed with paper copies for the others. It is the timetable print dialog held to that
// one layout: the other layouts and their options are absent, the footnotes under each grid follow
// the stored grids per page, a margin is bounded along its own axis, and its settings are one
// property tree per resource kind in set 3 of the grid print settings store, read when the dialog is
// made and written when it closes.

#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/ui/Imprimante.h"
#include "reports/timetable/EcrImpressionEmploi.h"

namespace velcor::rapports {

class TFicheImpressionPlanningSemaine : public TFicheImpressionEmploi {
 public:
  // `genreDonnees`: 3 teachers, 4 diplomas, 7 rooms. `imprimante` null: the program's printer.
  TFicheImpressionPlanningSemaine(QWidget* owner, const TypeDomaineHebdomadaire& periode, bool semainesCalendaires,
                                  bool avecPartiesDiplomes, uint8_t genreDonnees, platform::Imprimante* imprimante = nullptr);
};

}  // namespace velcor::rapports
