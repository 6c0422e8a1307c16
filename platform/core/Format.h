#pragma once
// Format builds a text from a pattern and a list of arguments, the way the system's
// messages are written: "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d u x e f g n m s p and "%%" for a percent sign; "*" for width or precision takes the next
// argument. Every directive is checked against its argument before anything is written:
// a missing argument or an argument of the wrong kind raises EConvertError, so a pattern
// that comes from a language module can never read memory it was not given.

#include "platform/core/EConvertError.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace velcor::platform {

// One argument of Format: an integer, a floating value, a text (Windows-1252 bytes),
// a character or an address.
class ArgumentFormat {
 public:
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  ArgumentFormat(T valeur) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>)
      valeur_ = static_cast<std::int64_t>(valeur);
    else
      valeur_ = static_cast<std::uint64_t>(valeur);
  }
  ArgumentFormat(double valeur) : valeur_(valeur) {}           // NOLINT
  ArgumentFormat(char valeur) : valeur_(valeur) {}             // NOLINT
  ArgumentFormat(const char* valeur) : valeur_(std::string(valeur ? valeur : "")) {}  // NOLINT
  ArgumentFormat(std::string_view valeur) : valeur_(std::string(valeur)) {}  // NOLINT
  ArgumentFormat(const std::string& valeur) : valeur_(valeur) {}              // NOLINT
  ArgumentFormat(const void* valeur) : valeur_(valeur) {}                     // NOLINT
  ArgumentFormat(bool) = delete;

  using Valeur = std::variant<std::int64_t, std::uint64_t, double, std::string, char, const void*>;
  const Valeur& valeur() const { return valeur_; }

 private:
  Valeur valeur_;
};

// Separators used by the floating types; the French user locale by default.
struct ParametresFormat {
  char separateurDecimal = ',';
  char separateurMilliers = '\xA0';  // no-break space
  std::string symboleMonetaire = "\x80";  // euro sign, written after the amount and a blank
};

// The longest text Format makes: a pattern whose text would pass it (by widths, precisions or
// arguments) raises EConvertError instead.
inline constexpr std::size_t kTailleMaximaleFormat = 1 << 20;

std::string Format(std::string_view motif, std::span<const ArgumentFormat> arguments,
                   const ParametresFormat& parametres = {});
std::string Format(std::string_view motif, std::initializer_list<ArgumentFormat> arguments,
                   const ParametresFormat& parametres = {});

}  // namespace velcor::platform
