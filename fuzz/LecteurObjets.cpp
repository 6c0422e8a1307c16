// The object stream, with every class of the foundation and the kernel registered. The first
// byte chooses the formatter (even: plain, odd: with sizes); the rest is one object record.

#include "fuzz/Objets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::DemarrerNoyau();
  if (taille == 0) return 0;
  velcor::platform::TMemoryStream flux;
  flux.Write(donnees + 1, static_cast<int64_t>(taille - 1));
  fuzz::LireObjet((donnees[0] & 1) != 0, flux);
  return 0;
}
