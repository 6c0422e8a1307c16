/*
 * Opens the timetable print dialog in its weekly planning form; all the behaviour is inherited and
 * selected by the constructor arguments passed here.
 */
#include "reports/timetable/EcrImpressionPlanningSemaine.h"

namespace velcor::rapports {

// Callers cannot choose the `false` or the final `true`: both are fixed here.
TFicheImpressionPlanningSemaine::TFicheImpressionPlanningSemaine(QWidget* owner, const TypeDomaineHebdomadaire& periode,
                                                                 bool semainesCalendaires, bool avecPartiesDiplomes,
                                                                 uint8_t genreDonnees, platform::Imprimante* imprimante)
    : TFicheImpressionEmploi(owner, periode, semainesCalendaires, avecPartiesDiplomes, false, genreDonnees, imprimante,
                             true) {
  setObjectName(QStringLiteral("FicheImpressionPlanningSemaine"));
}

}  // namespace velcor::rapports
