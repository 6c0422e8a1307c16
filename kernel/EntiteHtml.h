#pragma once
// The character entities of HTML 4.01 and texts held as HTML fragments. TEntitesHtml maps
// each of the 252 named entities to its character code and back. A TFragmentHtml holds HTML
// that can be read in any code page: its UTF-8 form holds real characters above 127, and the
// text it gives in a code page holds an entity for every character that page cannot hold
// (named where HTML 4.01 has a name). Malformed entities raise EConvertError.

#include "kernel/HooksTraduction.h"
#include "foundation/ChaineUnicode.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

inline constexpr TChaineRessource EntiteHtml_RS_EntiteHtmlNonTerminee_SD{
    "EntiteHtml_RS_EntiteHtmlNonTerminee_SD", 65194,
    "Une entité html n'est pas terminée dans la chaîne '%0:s' à la position %1:d"};
inline constexpr TChaineRessource EntiteHtml_RS_EntiteHtmlHorsBorne_SSD{
    "EntiteHtml_RS_EntiteHtmlHorsBorne_SSD", 65195,
    "L'entité HTML '&#%0:s;' est invalide, chaîne '%1:s', position %2:d"};
inline constexpr TChaineRessource EntiteHtml_RS_EntiteHtmlInconnue_S{
    "EntiteHtml_RS_EntiteHtmlInconnue_S", 65196, "L'entité HTML '%s' est inconnue"};

class TEntitesHtml {
 public:
  TEntitesHtml();  // the 252 entities of HTML 4.01

  std::size_t Nombre() const { return parCode_.size(); }
  // "&eacute;" for 233; empty when the code has no name.
  std::string EntiteDeCode(std::uint32_t code) const;
  // Entity texts compare byte by byte: "&Eacute;" is not "&eacute;".
  std::optional<std::uint32_t> CodeDEntite(std::string_view entite) const;

  std::string NommeesVersNumeriques(std::string_view texte) const;
  std::string NumeriquesVersNommees(std::string_view texte) const;
  std::u16string NumeriquesVersNommeesW(std::u16string_view texte) const;

 private:
  std::map<std::uint32_t, std::string> parCode_;
  std::map<std::string, std::uint32_t, std::less<>> parEntite_;
};

// The program-wide table, made on first use.
const TEntitesHtml& EntitesHtmlParDefaut();

class TFragmentHtml : public TChaineUnicode {
  VELCOR_CLASSE(TFragmentHtml, TChaineUnicode)
 public:
  // nullptr means the default table. The table is not owned.
  explicit TFragmentHtml(const TEntitesHtml* entites = nullptr);

  // Plain text (system code page) to HTML in a code page: & < > escaped, and every
  // character the code page cannot hold as an entity.
  static std::string TexteEnHtml(const TEntitesHtml* entites, std::string_view texte, uint32_t pageDeCode);
  // HTML (system code page) to plain text: entities of characters above 127 resolved,
  // &lt; &gt; &amp; turned back into their signs; other entities up to 127 stay.
  static std::string HtmlEnTexte(const TEntitesHtml* entites, std::string_view html);

 public:
  std::u16string VersUnicode(const std::string& texte, uint32_t pageDeCode) override;
  std::string DepuisUnicode(const std::u16string& texte, uint32_t pageDeCode) override;
  std::string VersUTF8(const std::string& texte, uint32_t pageDeCode) override;
  std::string DepuisUTF8(const std::string& utf8, uint32_t pageDeCode) override;

 private:
  const TEntitesHtml* entites_;
};

