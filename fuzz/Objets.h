#pragma once
// What the object-stream targets share: the foundation's and the kernel's units started once
// (so every class they register can be named by a stream), and one read of an object record.
// A read error is the expected answer to bad bytes; anything else that escapes, or any
// fault the sanitizers see, is a finding. An object read back is written again and read
// again, and must give the same bytes.

#include "foundation/BoucleApplication.h"
#include "foundation/Formateur.h"
#include "foundation/TableModules.h"
#include "kernel/ModulesNoyau.h"
#include "platform/core/Flux.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace fuzz {

inline void DemarrerNoyau() {
  static const bool demarre = (InitialiserModules({ModulesFondation(), ModulesNoyau()}), true);
  (void)demarre;
}

inline std::unique_ptr<TBinaryFormatter> Formateur(bool avecTailles, velcor::platform::TStream* flux) {
  if (avecTailles) return std::make_unique<TBinaryFormatterWithSize>(flux);
  return std::make_unique<TBinaryFormatter>(flux);
}

// Reads one object record from the stream's start; checks that what it gives writes and
// reads back to the same bytes.
inline void LireObjet(bool avecTailles, velcor::platform::TMemoryStream& flux) {
  flux.SetPosition(0);
  std::unique_ptr<TObject> objet;
  try {
    objet.reset(Formateur(avecTailles, &flux)->ReadObject());
  } catch (const velcor::platform::EReadError&) {
    ExecuterTours(1);
    return;
  }
  auto premier = Formateur(avecTailles, nullptr);
  premier->WriteObject(objet.get(), nullptr);
  premier->SetPosition(0);
  std::unique_ptr<TObject> relu(premier->ReadObject());
  auto second = Formateur(avecTailles, nullptr);
  second->WriteObject(relu.get(), nullptr);
  if (premier->Taille() != second->Taille() ||
      (premier->Taille() > 0 &&
       std::memcmp(premier->Memoire(), second->Memoire(), static_cast<size_t>(premier->Taille())) != 0))
    std::abort();
  objet.reset();
  relu.reset();
  ExecuterTours(1);
}

// The record of an object of a class chosen by the caller: its name and "NIL" (no
// serialiser), then the bytes given as the body.
inline void LireObjetDeClasse(bool avecTailles, std::string_view classe, const uint8_t* corps, size_t taille) {
  velcor::platform::TMemoryStream flux;
  {
    auto entete = Formateur(avecTailles, &flux);
    entete->WriteString(classe);
    entete->WriteString("NIL");
  }
  flux.Write(corps, static_cast<int64_t>(taille));
  LireObjet(avecTailles, flux);
}

}  // namespace fuzz
