#pragma once
// Passing a plain routine where a method (code bound to an object) is expected, and the converse.
// A method is a pair (code, object) called as Code(Objet, argument). TAppelRoutine wraps a routine so
// that it can be handed out as a method; callers create the wrapper, hand its method to the operation
// that expects one, and free the wrapper when the operation returns.

#include <cstdint>

// A plain routine: one pointer-sized argument in, one 32-bit result out.
using RoutineAppel = int32_t (*)(void* argument);

// A method: code bound to an object.
struct MethodeAppel {
  int32_t (*Code)(void* objet, void* argument) = nullptr;
  void* Objet = nullptr;

  int32_t operator()(void* argument) const { return Code(Objet, argument); }

  // The method that calls Membre on the given object.
  template <auto Membre, class C>
  static MethodeAppel De(C* objet) {
    return {[](void* o, void* a) -> int32_t { return (static_cast<C*>(o)->*Membre)(a); }, objet};
  }
};

class TAppelRoutine {
 public:
  explicit TAppelRoutine(RoutineAppel routine) : Routine(routine) {}

  // Fills a method whose object is this wrapper and whose code calls Appeler.
  void CommeMethode(MethodeAppel& methode);
  // The wrapped routine's result for that argument.
  int32_t Appeler(void* argument);

 private:
  RoutineAppel Routine;
};

// Layout of the block read by AppelerMethodeDuBloc: a MethodeAppel, then a 32-bit value.
struct BlocMethode {
  MethodeAppel Methode;
  int32_t Valeur = 0;
};

// Calls the method stored at the start of the block with the 32-bit value stored after it (passed as
// the pointer-sized argument) and answers the method's result.
int32_t AppelerMethodeDuBloc(const void* bloc);
