// Format patterns, which come from language modules (downloaded data). The whole input is the
// pattern, given arguments of every kind; a pattern that does not fit its arguments raises
// EConvertError, and no pattern may make a text past the cap.

#include "platform/core/Format.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  namespace pf = velcor::platform;
  static const int marque = 0;
  const pf::ArgumentFormat arguments[] = {42,
                                          -7,
                                          3.5,
                                          "texte \xE9t\xE9",
                                          'c',
                                          static_cast<const void*>(&marque),
                                          std::numeric_limits<uint64_t>::max(),
                                          std::numeric_limits<int64_t>::min(),
                                          -1e300,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          1000000,
                                          std::string(300, 'x')};
  const std::string_view motif(reinterpret_cast<const char*>(donnees), taille);
  try {
    const std::string texte = pf::Format(motif, arguments);
    if (texte.size() > pf::kTailleMaximaleFormat) std::abort();
  } catch (const pf::EConvertError&) {
  }
  return 0;
}
