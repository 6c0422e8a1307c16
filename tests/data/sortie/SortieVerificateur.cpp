// A program whose exit destroys a table check after the holder of the verification service it
// joined: the check lives in a static smart pointer (built before any dynamic initialisation,
// so destroyed after every function-local static), and the holder is first made by the check's
// own registration. Under the sanitizers an unsound exit fails the run.

#include <memory>

#include "data/base/VerificateurNetXi.h"
#include "foundation/Verification.h"

namespace {
std::unique_ptr<TVerificateurNetXi> verificateurStatique;
}

int main() {
  verificateurStatique = std::make_unique<TVerificateurNetXi>(0);
  TServiceInterfaces* service = TServiceVerifiablesApplication::Detenteur().Service();
  return service != nullptr && service->Nombre() == 1 ? 0 : 2;
}
