/*
 * Converts between Windows-1252 bytes and UTF-16 units through the Cp1252 tables.
 */
#include "platform/core/TexteQt.h"

#include "platform/core/Cp1252.h"

namespace velcor::platform {

QString VersQString(std::string_view texte) {
  QString sortie(static_cast<qsizetype>(texte.size()), Qt::Uninitialized);
  QChar* d = sortie.data();
  // One byte gives exactly one QChar, so this loop fills the whole uninitialized buffer.
  for (unsigned char o : texte) *d++ = QChar(static_cast<char16_t>(Cp1252VersUnicode(o)));
  return sortie;
}

std::string DepuisQString(const QString& texte) {
  return Utf16VersCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(texte.utf16()),
                                             static_cast<size_t>(texte.size())));
}

}  // namespace velcor::platform
