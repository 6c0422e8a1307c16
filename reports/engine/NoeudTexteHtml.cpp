/*
 * Escapes in a single pass over the source, so the ampersand of an entity just written is never
 * escaped again; `texte` must not view `resultat`, which is emptied first.
 */
#include "reports/engine/NoeudTexteHtml.h"

namespace velcor::rapports {

void TNoeudTexteHtml::EchapperTexte(const TEntitesHtml* /*entites*/, std::string_view texte, std::string& resultat,
                                    bool avecGuillemets) {
  resultat.clear();
  resultat.reserve(texte.size());
  for (char c : texte) {
    switch (c) {
      case '&': resultat += "&amp;"; break;
      case '<': resultat += "&lt;"; break;
      case '>': resultat += "&gt;"; break;
      case '"':
        if (avecGuillemets) {
          resultat += "&quot;";
          break;
        }
        // Without `avecGuillemets` a double quote is copied unchanged.
        [[fallthrough]];
      default: resultat += c; break;
    }
  }
}

}  // namespace velcor::rapports
