// Checks the include rules of the tree: a folder includes only folders listed before it in
// VELCOR_FOLDERS of the root CMakeLists.txt, and no folder below the first UI folder (other
// than platform/ui) includes a Qt Widgets, Gui or PrintSupport header. A test folder
// tests/<folder> is held to its folder's rules.
//
//   verifier_couches <root> <first UI folder> [<Qt header folder>...]
//
// The Qt header folders (QtGui, QtWidgets, QtPrintSupport) give the header names that are
// forbidden below the UI; "QtGui/…" style includes are recognised without them. Prints one
// line per breach, "<file>:<line>: <what>", sorted, and exits with 1 when there is any.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders of `set(VELCOR_FOLDERS …)` in the root CMakeLists.txt, in their order.
std::vector<std::string> LireOrdre(const fs::path& racine) {
  std::ifstream flux(racine / "CMakeLists.txt");
  std::stringstream tampon;
  tampon << flux.rdbuf();
  const std::string texte = tampon.str();
  const std::string cle = "set(VELCOR_FOLDERS";
  const size_t debut = texte.find(cle);
  if (debut == std::string::npos) return {};
  const size_t fin = texte.find(')', debut);
  std::istringstream liste(texte.substr(debut + cle.size(), fin - debut - cle.size()));
  std::vector<std::string> ordre;
  std::string ligne;
  while (std::getline(liste, ligne)) {
    ligne = ligne.substr(0, ligne.find('#'));
    std::istringstream mots(ligne);
    std::string mot;
    while (mots >> mot) ordre.push_back(mot);
  }
  return ordre;
}

class Couches {
 public:
  explicit Couches(std::vector<std::string> ordre) : ordre_(std::move(ordre)) {}

  // The index of the folder holding `chemin` (relative to the root, '/'-separated): the
  // longest listed folder that is a prefix of it, by whole components.
  std::optional<size_t> Rang(const std::string& chemin) const {
    std::optional<size_t> rang;
    size_t longueur = 0;
    for (size_t i = 0; i < ordre_.size(); ++i) {
      const std::string& dossier = ordre_[i];
      if (chemin.size() > dossier.size() && chemin.compare(0, dossier.size(), dossier) == 0 &&
          chemin[dossier.size()] == '/' && dossier.size() > longueur) {
        rang = i;
        longueur = dossier.size();
      }
    }
    return rang;
  }
  const std::vector<std::string>& Ordre() const { return ordre_; }

 private:
  std::vector<std::string> ordre_;
};

bool EstSource(const fs::path& fichier) {
  static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
  return extensions.count(fichier.extension().string()) != 0;
}

std::string Relatif(const fs::path& chemin, const fs::path& racine) {
  return chemin.lexically_normal().lexically_relative(racine).generic_string();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: verifier_couches <root> <first UI folder> [<Qt header folder>...]\n";
    return 2;
  }
  const fs::path racine = fs::absolute(argv[1]).lexically_normal();
  const Couches couches(LireOrdre(racine));
  if (couches.Ordre().empty()) {
    std::cerr << "no VELCOR_FOLDERS list in " << (racine / "CMakeLists.txt") << "\n";
    return 2;
  }
  const auto& ordre = couches.Ordre();
  const auto premierUi = std::find(ordre.begin(), ordre.end(), std::string(argv[2]));
  if (premierUi == ordre.end()) {
    std::cerr << argv[2] << " is not in VELCOR_FOLDERS\n";
    return 2;
  }
  const size_t rangUi = static_cast<size_t>(premierUi - ordre.begin());

  // Names of the widget and painting headers, and their module prefixes.
  std::set<std::string> nomsQtUi;
  std::set<std::string> modulesQtUi = {"QtGui", "QtWidgets", "QtPrintSupport", "QtOpenGL", "QtOpenGLWidgets", "QtSvg"};
  for (int i = 3; i < argc; ++i) {
    std::error_code erreur;
    for (const auto& entree : fs::directory_iterator(argv[i], erreur))
      if (entree.is_regular_file()) nomsQtUi.insert(entree.path().filename().string());
    if (erreur) {
      std::cerr << "cannot list " << argv[i] << "\n";
      return 2;
    }
  }

  const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> breches;
  size_t fichiers = 0;
  for (size_t rang = 0; rang < ordre.size(); ++rang) {
    for (const fs::path& dossier : {racine / ordre[rang], racine / "tests" / ordre[rang]}) {
      if (!fs::is_directory(dossier)) continue;
      for (const auto& entree : fs::recursive_directory_iterator(dossier)) {
        if (!entree.is_regular_file() || !EstSource(entree.path())) continue;
        const std::string nom = Relatif(entree.path(), racine);
        // A folder listed inside another listed folder would be a floor of its own: its files are
        // checked at that floor, not at the enclosing folder's.
        const std::string sansTests = nom.rfind("tests/", 0) == 0 ? nom.substr(6) : nom;
        if (couches.Rang(sansTests) != rang) continue;
        ++fichiers;
        std::ifstream flux(entree.path());
        std::string ligne;
        for (int numero = 1; std::getline(flux, ligne); ++numero) {
          std::smatch m;
          if (!std::regex_search(ligne, m, directive)) continue;
          const std::string inclus = m[2].str();
          const std::string ici = nom + ":" + std::to_string(numero) + ": ";

          // A folder of the tree: by its path from the root, or relative to the including file.
          std::optional<size_t> rangInclus = couches.Rang(inclus);
          if (!rangInclus && m[1] == "\"") {
            const std::string voisin = Relatif(entree.path().parent_path() / inclus, racine);
            if (voisin.rfind("..", 0) != 0) rangInclus = couches.Rang(voisin);
          }
          if (rangInclus && *rangInclus > rang)
            breches.push_back(ici + "includes \"" + inclus + "\" of " + ordre[*rangInclus] + ", a floor above " +
                              ordre[rang]);

          // Widgets and painting stay in platform/ui and the UI floors.
          if (rang >= rangUi || ordre[rang] == "platform/ui") continue;
          const std::string module = inclus.substr(0, inclus.find('/'));
          if (modulesQtUi.count(module) != 0 || (inclus.find('/') == std::string::npos && nomsQtUi.count(inclus) != 0))
            breches.push_back(ici + "includes <" + inclus + ">, a Qt widget or painting header, below the UI floors");
        }
      }
    }
  }
  std::sort(breches.begin(), breches.end());
  for (const std::string& b : breches) std::cout << b << "\n";
  std::cout << breches.size() << " layering breach(es) in " << fichiers << " files\n";
  return breches.empty() ? 0 : 1;
}
