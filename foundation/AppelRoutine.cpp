#include "foundation/AppelRoutine.h"

#include <cstring>

void TAppelRoutine::CommeMethode(MethodeAppel& methode) {
  methode = MethodeAppel::De<&TAppelRoutine::Appeler>(this);
}

int32_t TAppelRoutine::Appeler(void* argument) { return Routine(argument); }

int32_t AppelerMethodeDuBloc(const void* bloc) {
  BlocMethode b;
  std::memcpy(&b, bloc, sizeof b);
  return b.Methode(reinterpret_cast<void*>(static_cast<intptr_t>(b.Valeur)));
}
