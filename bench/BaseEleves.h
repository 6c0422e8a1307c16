#pragma once
// What the students' benchmarks start from: the data units started, every right granted, every
// table created and registered, and the default calendars and resources a base begins with. The
// students, classes and parts each benchmark needs come after.

#include "data/base/ModulesDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "foundation/TableModules.h"
#include "tests/data/DroitsTousAccordes.h"

namespace bench {

inline void PreparerBaseEleves() {
  InitialiserModules(DemarrageDonnees());
  velcor::test::AccorderDroitsDonnees();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  CreerCalendriersParDefaut();
  CreerRessourcesParDefaut();
}

}  // namespace bench
