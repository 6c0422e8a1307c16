// Feeds arbitrary bytes to the reader of property trees in TLV form (the print settings blocks
// of the user configuration). The reader must refuse or stop, never read past the bytes, nor
// allocate what a count or length announces, nor follow nesting down its stack. A block that
// reads must write back as bytes that read as the same tree: a difference is a finding, as is
// any fault the sanitizers see.

#include <cstdint>
#include <cstdlib>
#include <exception>

#include "platform/core/Flux.h"
#include "reports/engine/SauvegardeurTLV.h"
#include "reports/engine/SauvegardeurXML.h"

using namespace velcor;

namespace {

std::string Ecrit(const rapports::TProprietes& arbre) {
  platform::TMemoryStream flux;
  rapports::TSauvegardeurTLV::EcrireTLV(&arbre, flux);
  return std::string(flux.Octets().begin(), flux.Octets().end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  platform::TMemoryStream flux;
  flux.Write(donnees, static_cast<int64_t>(taille));
  flux.SetPosition(0);
  rapports::TProprietes arbre;
  try {
    rapports::TSauvegardeurTLV::LireTLV(arbre, flux);
  } catch (const rapports::EExceptionPropriete&) {
    return 0;
  } catch (const rapports::EStringListError&) {
    return 0;
  }
  const std::string premier = Ecrit(arbre);
  platform::TMemoryStream relu;
  relu.Write(premier.data(), static_cast<int64_t>(premier.size()));
  relu.SetPosition(0);
  rapports::TProprietes second;
  rapports::TSauvegardeurTLV::LireTLV(second, relu);
  if (Ecrit(second) != premier || relu.Position() != static_cast<int64_t>(premier.size())) std::abort();
  rapports::TSauvegardeurXML::TexteXML(arbre);
  return 0;
}
