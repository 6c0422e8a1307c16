/*
 * Orders wide texts by their Windows-1252 form first, then by UTF-16 units where that form hides a
 * difference.
 */
#include "kernel/ArrayOfWideString.h"

#include "platform/core/Collation.h"
#include "platform/core/Cp1252.h"

VELCOR_DEFINIR_TABLEAUX(TraitsWideString);

int8_t TraitsWideString::Comparer(const std::u16string& a, const std::u16string& b, TypeCritere, TypeCritere) {
  using namespace velcor::platform;
  const int r = ComparerTexteSansCasse(Utf16VersCp1252(a), Utf16VersCp1252(b));
  if (r != 0 || a == b) return static_cast<int8_t>(r);
  auto horsCodePage = [](const std::u16string& t) {
    for (char16_t c : t)
      if (UnicodeVersCp1252(c) < 0) return true;
    return false;
  };
  // Texts wholly inside the code page differ here only in what the locale order ignores, such as
  // case, so they stay equal.
  if (!horsCodePage(a) && !horsCodePage(b)) return 0;
  return a < b ? -1 : 1;
}

std::string TraitsWideString::Texte(const std::u16string& e) { return velcor::platform::Utf16VersCp1252(e); }

std::u16string TraitsWideString::Lire(IFormatter& f) { return format_tableau::LireTexteLarge(f); }
