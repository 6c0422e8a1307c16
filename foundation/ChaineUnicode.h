#pragma once
// One text held in two encodings at once: 8-bit text in a code page and its UTF-8 form, each
// computed from the other only when asked (state 0: only the code-page text is valid, 1: only
// the UTF-8 text, 2: both). Changing the code page makes the UTF-8 text the reference. The
// class conversions between code pages, UTF-16 and UTF-8 raise EConvertError for a code page
// that is not installed, leaving the object as it was.

#include "foundation/ObjetInterfacable.h"
#include "platform/core/ChainesRessource.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr velcor::platform::ChaineRessource ChaineUnicode_RS_PageDeCodeInconnue_D{
    "ChaineUnicode_RS_PageDeCodeInconnue_D", "La page de code %d n'est pas install\xE9" "e"};

inline constexpr uint32_t PageDeCodeUsAscii = 20127;
inline constexpr uint32_t PageDeCodeUTF8 = 65001;

class TChaineUnicode : public TObject {
  VELCOR_CLASSE(TChaineUnicode, TObject)
 public:
  enum Etat : int32_t { TexteSeul = 0, UTF8Seul = 1, LesDeux = 2 };

  TChaineUnicode() = default;

  void SetTexte(uint32_t pageDeCode, const std::string& texte);
  std::string Texte(uint32_t pageDeCode);
  void SetUTF8(const std::string& utf8);
  std::string UTF8();
  void SetPageDeCode(uint32_t pageDeCode);

  uint32_t PageDeCode() const { return pageDeCode_; }
  Etat EtatCourant() const { return etat_; }

  // The conversions the object uses; each calls the class conversion of the same name.
  virtual std::u16string VersUnicode(const std::string& texte, uint32_t pageDeCode);
  virtual std::string DepuisUnicode(const std::u16string& texte, uint32_t pageDeCode);
  virtual std::string VersUTF8(const std::string& texte, uint32_t pageDeCode);
  virtual std::string DepuisUTF8(const std::string& utf8, uint32_t pageDeCode);

  // Class conversions. Code page 65001 is UTF-8; 20127 is US-ASCII (bytes above 127 read as
  // '?', characters written through the US-ASCII stand-in table); 0 is the system's code page.
  static std::u16string ClasseVersUnicode(std::string_view texte, uint32_t pageDeCode);
  static std::string ClasseDepuisUnicode(std::u16string_view texte, uint32_t pageDeCode);
  static std::string ClasseVersUTF8(std::string_view texte, uint32_t pageDeCode);
  static std::string ClasseDepuisUTF8(std::string_view utf8, uint32_t pageDeCode);

 private:
  std::string texte_;
  std::string utf8_;
  uint32_t pageDeCode_ = 0;
  Etat etat_ = LesDeux;
};
