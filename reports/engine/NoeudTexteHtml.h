#pragma once
// A text node of the HTML and XML the reports write: an HTML fragment that knows how to escape
// a plain text for element content, or for an attribute between double quotes.

#include <string>
#include <string_view>

#include "kernel/EntiteHtml.h"

namespace velcor::rapports {

class TNoeudTexteHtml : public TFragmentHtml {
  VELCOR_CLASSE(TNoeudTexteHtml, TFragmentHtml)
 public:
  using TFragmentHtml::TFragmentHtml;

  // "&" by "&amp;", "<" by "&lt;", ">" by "&gt;", and with `avecGuillemets` the double quote by
  // "&quot;". The entity table is not consulted (other characters stay as they are).
  static void EchapperTexte(const TEntitesHtml* entites, std::string_view texte, std::string& resultat,
                            bool avecGuillemets);
};

}  // namespace velcor::rapports
