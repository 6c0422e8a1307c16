/*
 * Checks that a plain routine wrapped by TAppelRoutine and a member function bound to an object
 * can both be called through a MethodeAppel, directly or from a BlocMethode that carries the
 * argument. Arguments are small integers cast to pointers and back.
 */
#include "foundation/AppelRoutine.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

int32_t Doubler(void* argument) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(argument)) * 2; }

struct Compteur {
  int32_t base = 100;
  int32_t Ajouter(void* argument) { return base + static_cast<int32_t>(reinterpret_cast<intptr_t>(argument)); }
};

}  // namespace

TEST(AppelRoutine, RoutineCommeMethodeEtMethodeDuBloc) {
  TAppelRoutine appel(Doubler);
  MethodeAppel methode;
  appel.CommeMethode(methode);
  EXPECT_EQ(methode.Objet, &appel);
  EXPECT_EQ(methode(reinterpret_cast<void*>(21)), 42);
  EXPECT_EQ(appel.Appeler(reinterpret_cast<void*>(-4)), -8);

  Compteur c;
  // The block supplies the argument itself: base 100 plus Valeur 23 gives 123.
  BlocMethode bloc{MethodeAppel::De<&Compteur::Ajouter>(&c), 23};
  EXPECT_EQ(AppelerMethodeDuBloc(&bloc), 123);
  bloc.Methode = methode;
  bloc.Valeur = -7;
  EXPECT_EQ(AppelerMethodeDuBloc(&bloc), -14);
}
