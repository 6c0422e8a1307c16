/*
 * Expands a template in one pass from left to right, p marking the first character not yet copied.
 */
#include "publication/ProducteurPage.h"

namespace velcor::publication {

std::string ProduirePage(std::string_view modele, const TSurBalise& surBalise) {
  std::string sortie;
  sortie.reserve(modele.size());
  size_t p = 0;
  while (p < modele.size()) {
    const size_t debut = modele.find("<#", p);
    if (debut == std::string_view::npos) break;
    // The first ">" ends the tag, so parameters cannot hold one.
    const size_t fin = modele.find('>', debut + 2);
    if (fin == std::string_view::npos) break;
    sortie.append(modele, p, debut - p);
    const std::string_view interieur = modele.substr(debut + 2, fin - debut - 2);
    const size_t blanc = interieur.find_first_of(" \t\r\n");
    const std::string nom(interieur.substr(0, blanc));
    std::string parametres;
    if (blanc != std::string_view::npos) {
      // Blanks before the parameters are skipped, those after them kept: "NOM  a b " gives the
      // name "NOM" and the parameters "a b ".
      const size_t d = interieur.find_first_not_of(" \t\r\n", blanc);
      if (d != std::string_view::npos) parametres = std::string(interieur.substr(d));
    }
    if (surBalise) sortie += surBalise(nom, parametres);
    p = fin + 1;
  }
  sortie.append(modele, p, std::string_view::npos);
  return sortie;
}

std::string TProducteurPage::Contenu() const { return ProduirePage(Modele, SurBalise); }

}  // namespace velcor::publication
