// Callers call a hook that raises while unset; they do not test it for emptiness first. A caller
// that picks its own answer for an unset hook makes the catalogue's declaration a lie: the hook
// says it raises, the caller answers as if the work were done. Where a default is right, the
// declaration says so (no effect, a fail-closed value), and the caller simply calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Crochet.h"

namespace {

namespace fs = std::filesystem;

bool Identifiant(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The text with comments and string literals blanked, lines kept.
std::string SansCommentaires(const std::string& t) {
  std::string r = t;
  for (size_t i = 0; i < r.size(); ++i) {
    if (r.compare(i, 2, "//") == 0) {
      while (i < r.size() && r[i] != '\n') r[i++] = ' ';
    } else if (r.compare(i, 2, "/*") == 0) {
      const size_t fin = r.find("*/", i + 2);
      const size_t f = fin == std::string::npos ? r.size() : fin + 2;
      for (; i < f; ++i)
        if (r[i] != '\n') r[i] = ' ';
      --i;
    } else if (r[i] == '"' && (i == 0 || r[i - 1] != '\'')) {
      for (++i; i < r.size() && r[i] != '"' && r[i] != '\n'; ++i) {
        if (r[i] == '\\') r[i++] = ' ';
        if (i < r.size()) r[i] = ' ';
      }
    }
  }
  return r;
}

std::string Avant(const std::string& t, size_t debut) {
  size_t i = debut;
  // A namespace's qualification belongs to the name.
  for (;;) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
    if (i >= 2 && t.compare(i - 2, 2, "::") == 0) {
      i -= 2;
      while (i > 0 && Identifiant(t[i - 1])) --i;
      continue;
    }
    break;
  }
  const size_t fin = i;
  while (i > 0 && fin - i < 24 && t[i - 1] != '\n') --i;
  return t.substr(i, fin - i);
}

bool FinitPar(const std::string& s, const std::string& fin) {
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

bool FinitParMot(const std::string& s, const std::string& mot) {
  return FinitPar(s, mot) && (s.size() == mot.size() || !Identifiant(s[s.size() - mot.size() - 1]));
}

// Whether the hook's name at `debut` (length `n`) is tested for emptiness there rather than called.
bool TesteVide(const std::string& t, size_t debut, size_t n) {
  if (debut > 0 && (Identifiant(t[debut - 1]) || t[debut - 1] == '.' || t[debut - 1] == '>')) return false;
  size_t j = debut + n;
  if (j < t.size() && Identifiant(t[j])) return false;
  while (j < t.size() && std::isspace(static_cast<unsigned char>(t[j]))) ++j;
  const std::string apres = t.substr(j, 10);
  const std::string avant = Avant(t, debut);
  auto commence = [&](const char* s) { return apres.rfind(s, 0) == 0; };
  if (commence("(") || commence(".") || commence("->") || commence("::") || commence("[")) return false;
  if (commence("=") && !commence("==")) return false;  // assigned
  if (commence("&&") || commence("||") || commence("?") || commence("== nullptr") || commence("!= nullptr") ||
      commence("==nullptr") || commence("!=nullptr"))
    return true;
  if (FinitPar(avant, "!") && !FinitPar(avant, "!=")) return true;
  if (commence(")"))
    return FinitPar(avant, "&&") || FinitPar(avant, "||") || FinitParMot(avant, "if (") || FinitParMot(avant, "if(") ||
           FinitParMot(avant, "while (") || FinitPar(avant, "static_cast<bool>(");
  if (commence(";")) return FinitParMot(avant, "return") || FinitPar(avant, "&&") || FinitPar(avant, "||");
  return false;
}

struct Site {
  std::string fichier;
  int ligne;
  std::string texte;
};

TEST(AppelsCrochets, NoCallerTestsForEmptinessAHookDeclaredToRaise) {
  std::set<std::string> noms;
  for (const TCrochetBase* c : CatalogueCrochets())
    if (c->Comportement() == ComportementNonBranche::Erreur) noms.insert(c->Nom());
  ASSERT_FALSE(noms.empty());

  // The program's sources, floor by floor, as the build lists them.
  const fs::path racine = VELCOR_SOURCE_DIR;
  std::ifstream cmake(racine / "CMakeLists.txt");
  std::stringstream tampon;
  tampon << cmake.rdbuf();
  const std::string texteCmake = tampon.str();
  const size_t debutDossiers = texteCmake.find("set(VELCOR_FOLDERS");
  ASSERT_NE(debutDossiers, std::string::npos);
  std::istringstream dossiers(
      texteCmake.substr(debutDossiers + 18, texteCmake.find(')', debutDossiers) - debutDossiers - 18));
  std::map<std::string, std::vector<Site>> sites;
  int fichiers = 0;
  for (std::string dossier; dossiers >> dossier;) {
    if (!fs::is_directory(racine / dossier)) continue;
    for (const auto& e : fs::recursive_directory_iterator(racine / dossier)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++fichiers;
      std::ifstream f(e.path(), std::ios::binary);
      std::stringstream contenu;
      contenu << f.rdbuf();
      const std::string t = SansCommentaires(contenu.str());
      for (const std::string& nom : noms) {
        const std::string court = nom.substr(nom.rfind('.') == std::string::npos ? 0 : nom.rfind('.') + 1);
        if (t.find(court) == std::string::npos) continue;
        for (size_t p = t.find(nom); p != std::string::npos; p = t.find(nom, p + 1)) {
          if (!TesteVide(t, p, nom.size())) continue;
          const int ligne = static_cast<int>(std::count(t.begin(), t.begin() + static_cast<long>(p), '\n')) + 1;
          sites[nom].push_back({fs::relative(e.path(), racine).string(), ligne, ""});
        }
      }
    }
  }
  EXPECT_GT(fichiers, 1000);
  for (const auto& [nom, liste] : sites) {
    for (const Site& s : liste)
      ADD_FAILURE() << s.fichier << ":" << s.ligne << " tests " << nom
                    << " for emptiness, but that hook raises while unset: call it, or declare what an unset"
                       " hook does (no effect for a notification, a fail-closed value for a query)";
  }
}

}  // namespace
