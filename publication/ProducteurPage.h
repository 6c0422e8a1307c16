#pragma once
// A page producer of "<#" tags: a template whose every tag (the characters "<#", a tag name, then
// optional blank-separated parameters, and ">") is replaced by the text the tag handler gives for
// that name. The text between tags is copied as it stands; a "<#" never closed by ">" stays as
// text. The replaced text is not scanned again, so a value holding "<#" adds no tag.
//
//   "To: <#DESTINATAIRE>" with DESTINATAIRE -> "<a@b.example>" gives "To: <a@b.example>"

#include <functional>
#include <string>
#include <string_view>

namespace velcor::publication {

// (tag name, its parameters as written, empty without) -> the replacing text.
using TSurBalise = std::function<std::string(const std::string& balise, const std::string& parametres)>;

class TProducteurPage {
 public:
  TProducteurPage() = default;
  TProducteurPage(std::string modele, TSurBalise surBalise) : Modele(std::move(modele)), SurBalise(std::move(surBalise)) {}
  // The template with its tags replaced; without a handler every tag becomes empty.
  std::string Contenu() const;

  std::string Modele;
  TSurBalise SurBalise;
};

// The same over one template.
std::string ProduirePage(std::string_view modele, const TSurBalise& surBalise);

}  // namespace velcor::publication
