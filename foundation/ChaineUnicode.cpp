/*
 * Converts text between code pages, UTF-16 and UTF-8, and keeps one text in two forms that are
 * refreshed on demand. The class conversions do the work, with UTF-16 as the pivot between a code
 * page and UTF-8. The object reaches them through its virtual methods, and its state tells which
 * of the two stored strings may be read; the other may be stale until it is recomputed.
 */
#include "foundation/ChaineUnicode.h"

#include "foundation/TableUsAscii.h"
#include "platform/core/EConvertError.h"
#include "platform/core/PageDeCode.h"

#include <string>

using velcor::platform::EConvertError;

namespace {

[[noreturn]] void PageDeCodeInconnue(uint32_t page) {
  // The format comes from the dictionary: only its first %d is honoured, so a translated
  // text can never make the formatting read what it was not given.
  std::string format = velcor::platform::ChargerChaineRessource(ChaineUnicode_RS_PageDeCodeInconnue_D);
  std::string message;
  size_t p = format.find("%d");
  message = p == std::string::npos ? format
                                   : format.substr(0, p) + std::to_string(static_cast<int32_t>(page)) + format.substr(p + 2);
  throw EConvertError(message);
}

}  // namespace

// ---- Class conversions ---------------------------------------------------------------------

std::u16string TChaineUnicode::ClasseVersUnicode(std::string_view texte, uint32_t page) {
  if (page == PageDeCodeUTF8) return velcor::platform::Utf8VersUtf16(texte);
  if (page == PageDeCodeUsAscii) {
    std::u16string sortie;
    sortie.reserve(texte.size());
    // Reading bytes as unsigned matters: byte 233 would be negative as a signed char, pass the
    // test and not become '?'.
    for (unsigned char o : texte) sortie += o < 128 ? static_cast<char16_t>(o) : u'?';
    return sortie;
  }
  auto sortie = velcor::platform::PageDeCodeVersUtf16(texte, page);
  if (!sortie) PageDeCodeInconnue(page);
  return *sortie;
}

std::string TChaineUnicode::ClasseDepuisUnicode(std::u16string_view texte, uint32_t page) {
  if (page == PageDeCodeUTF8) return velcor::platform::Utf16VersUtf8(texte);
  if (page == PageDeCodeUsAscii) {
    const auto& table = TableUsAscii();
    std::string sortie;
    sortie.reserve(texte.size());
    // The lookup is per UTF-16 unit, so a character stored as a surrogate pair is looked up twice.
    for (char16_t u : texte) sortie += table[u];
    return sortie;
  }
  auto sortie = velcor::platform::Utf16VersPageDeCode(texte, page, '?');
  if (!sortie) PageDeCodeInconnue(page);
  return *sortie;
}

std::string TChaineUnicode::ClasseVersUTF8(std::string_view texte, uint32_t page) {
  if (page == PageDeCodeUTF8) return std::string(texte);
  return velcor::platform::Utf16VersUtf8(ClasseVersUnicode(texte, page));
}

std::string TChaineUnicode::ClasseDepuisUTF8(std::string_view utf8, uint32_t page) {
  if (page == PageDeCodeUTF8) return std::string(utf8);
  return ClasseDepuisUnicode(velcor::platform::Utf8VersUtf16(utf8), page);
}

// ---- Object conversions ----------------------------------------------------------------------

std::u16string TChaineUnicode::VersUnicode(const std::string& texte, uint32_t page) {
  // This and the next three are the points a descendant can override. The class conversions call
  // one another directly, so overriding VersUnicode alone does not change what VersUTF8 answers.
  return ClasseVersUnicode(texte, page);
}
std::string TChaineUnicode::DepuisUnicode(const std::u16string& texte, uint32_t page) {
  return ClasseDepuisUnicode(texte, page);
}
std::string TChaineUnicode::VersUTF8(const std::string& texte, uint32_t page) {
  return ClasseVersUTF8(texte, page);
}
std::string TChaineUnicode::DepuisUTF8(const std::string& utf8, uint32_t page) {
  return ClasseDepuisUTF8(utf8, page);
}

// ---- Lazy states -----------------------------------------------------------------------------

void TChaineUnicode::SetPageDeCode(uint32_t page) {
  if (page == pageDeCode_) return;
  // The UTF-8 form must be made with the old page, before pageDeCode_ changes, because texte_ can
  // only be read in that page.
  if (etat_ == TexteSeul) utf8_ = VersUTF8(texte_, pageDeCode_);  // may raise: nothing changed
  etat_ = UTF8Seul;
  pageDeCode_ = page;
}

// Asking for a page also makes it the object's page. The UTF-8 form stays the reference, so a
// lossy page does no lasting harm: after SetTexte in 1252, reading in 20127 and then in 1252 again
// converts from the same UTF-8 text.
std::string TChaineUnicode::Texte(uint32_t page) {
  SetPageDeCode(page);
  if (etat_ == UTF8Seul) {
    texte_ = DepuisUTF8(utf8_, pageDeCode_);
    etat_ = LesDeux;
  }
  return texte_;
}

void TChaineUnicode::SetTexte(uint32_t page, const std::string& texte) {
  // In state UTF8Seul texte_ is stale, so comparing with it would prove nothing. Setting the same
  // text in the same page changes nothing and keeps a UTF-8 form already computed.
  if (etat_ == UTF8Seul || page != pageDeCode_ || texte != texte_) {
    pageDeCode_ = page;
    texte_ = texte;
    etat_ = TexteSeul;
  }
}

std::string TChaineUnicode::UTF8() {
  if (etat_ == TexteSeul) {
    utf8_ = VersUTF8(texte_, pageDeCode_);
    etat_ = LesDeux;
  }
  return utf8_;
}

void TChaineUnicode::SetUTF8(const std::string& utf8) {
  if (etat_ == TexteSeul || utf8 != utf8_) {
    utf8_ = utf8;
    etat_ = UTF8Seul;
  }
}
