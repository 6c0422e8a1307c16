// Feeds arbitrary bytes to ReadObject. The first byte chooses the formatter (even: plain,
// odd: with sizes). A read error is the expected answer to bad bytes; anything else that
// escapes, or any fault the sanitizers see, is a finding. An object read back is written
// again and read again, and must give the same bytes.

#include "foundation/BoucleApplication.h"
#include "foundation/Formateur.h"
#include "foundation/TableModules.h"
#include "platform/core/Flux.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<TBinaryFormatter> Formateur(bool avecTailles, velcor::platform::TStream* flux) {
  if (avecTailles) return std::make_unique<TBinaryFormatterWithSize>(flux);
  return std::make_unique<TBinaryFormatter>(flux);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool demarre = (InitialiserModules({ModulesFondation()}), true);
  (void)demarre;
  if (taille == 0) return 0;
  const bool avecTailles = (donnees[0] & 1) != 0;

  velcor::platform::TMemoryStream flux;
  flux.Write(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.SetPosition(0);
  std::unique_ptr<TObject> objet;
  try {
    objet.reset(Formateur(avecTailles, &flux)->ReadObject());
  } catch (const velcor::platform::EReadError&) {
    ExecuterTours(1);
    return 0;
  }

  auto premier = Formateur(avecTailles, nullptr);
  premier->WriteObject(objet.get(), nullptr);
  premier->SetPosition(0);
  std::unique_ptr<TObject> relu(premier->ReadObject());
  auto second = Formateur(avecTailles, nullptr);
  second->WriteObject(relu.get(), nullptr);
  if (premier->Taille() != second->Taille() ||
      (premier->Taille() > 0 && std::memcmp(premier->Memoire(), second->Memoire(), static_cast<size_t>(premier->Taille())) != 0))
    std::abort();

  objet.reset();
  relu.reset();
  ExecuterTours(1);
  return 0;
}
