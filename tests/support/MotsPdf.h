#pragma once
// The words of a PDF page as poppler's `pdftotext -bbox` places them (points from the top left),
// for the tests that read back where a print put its texts.

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/OutilsFichiers.h"

namespace velcor::test {

struct Mot {
  double x0, y0, x1, y1;
  std::string texte;
};

inline std::vector<Mot> MotsPdf(const std::string& pdf, int page = 1) {
  const std::string html =
      SortieCommande("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
  std::vector<Mot> mots;
  const std::regex mot("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), mot); it != std::sregex_iterator(); ++it)
    mots.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  return mots;
}

// The first word of that text; nil when none.
inline const Mot* ChercherMot(const std::vector<Mot>& mots, const std::string& texte) {
  for (const Mot& m : mots)
    if (m.texte == texte) return &m;
  return nullptr;
}

// The words among `noms` in the order they are printed, top to bottom.
inline std::vector<std::string> OrdreImprime(const std::vector<Mot>& mots, const std::vector<std::string>& noms) {
  std::vector<const Mot*> trouves;
  for (const std::string& n : noms)
    if (const Mot* m = ChercherMot(mots, n)) trouves.push_back(m);
  std::sort(trouves.begin(), trouves.end(), [](const Mot* a, const Mot* b) { return a->y0 < b->y0; });
  std::vector<std::string> ordre;
  for (const Mot* m : trouves) ordre.push_back(m->texte);
  return ordre;
}

// The words of a page, each with its place ("word@x,y" in tenths of a point), the time of day left
// out (two prints may straddle a minute): two prints compared word by word.
inline std::vector<std::string> MotsSansHeure(const std::string& pdf, int page = 1) {
  std::vector<std::string> mots;
  const std::regex heure("[0-9]{1,2}[:h][0-9]{2}(:[0-9]{2})?");
  for (const Mot& m : MotsPdf(pdf, page))
    if (!std::regex_match(m.texte, heure))
      mots.push_back(m.texte + "@" + std::to_string(std::lround(m.x0 * 10)) + "," + std::to_string(std::lround(m.y0 * 10)));
  return mots;
}

}  // namespace velcor::test
