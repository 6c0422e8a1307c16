#pragma once
// The data floor's rights (tests/data/DroitsTousAccordes.h) and the course floor's own: creating,
// changing and deleting subjects and courses.

#include "courses/EnvironnementCours.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::test {

inline void AccorderDroitsMatieresEtCours() {
  EnvironnementCours.DroitCreerMatieres = [] { return true; };
  EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
  EnvironnementCours.DroitModifierMatieres = [] { return true; };
  EnvironnementCours.DroitModifierCours = [] { return true; };
  EnvironnementCours.DroitSupprimerCours = [] { return true; };
}

inline void AccorderDroitsCours() {
  AccorderDroitsDonnees();
  AccorderDroitsMatieresEtCours();
}

}  // namespace velcor::test
