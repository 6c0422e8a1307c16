#pragma once
// The class library's strict text-to-number conversions.
// A text that is not a number raises EConvertError with the library's French message;
// callers that must not raise use the Essayer… form.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/EConvertError.h"

namespace velcor::platform {

// Leading blanks, an optional sign, then decimal digits up to the end of the text;
// nothing else (no trailing blank, no empty text), and the value must fit in 32 bits.
std::optional<int32_t> EssayerTexteEnEntier(std::string_view texte);

// As above; raises EConvertError "'<texte>' n'est pas une valeur entière correcte" on failure.
int32_t TexteEnEntier(std::string_view texte);

}  // namespace velcor::platform
