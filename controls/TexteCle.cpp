/*
 * Keeps one replaceable lookup function in a function-local static, built on first use, and turns
 * to the dictionary while that function is empty.
 */
#include "controls/TexteCle.h"

#include "kernel/Traduction.h"

namespace velcor::controls {

namespace {
FonctionTraduction& Traduction() {
  static FonctionTraduction traduction;
  return traduction;
}
}  // namespace

void FixerTraduction(FonctionTraduction traduction) { Traduction() = std::move(traduction); }

std::string TexteCle(const char* cle) {
  const FonctionTraduction& t = Traduction();
  return t ? t(cle) : TraduireCle(cle);
}

}  // namespace velcor::controls
