/*
 * Produces the text of a desktop entry and, separately, splits a Windows-style command line into
 * arguments. Entry values pass through two layers: Exec arguments are quoted first, then the whole
 * value is escaped like the other free texts. The functions share no state and touch no file.
 */
#include "platform/core/FichierDesktop.h"

namespace velcor::platform {

namespace {

bool Controle(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string EchapperValeurDesktop(std::string_view utf8) {
  std::string sortie;
  sortie.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '\\': sortie += "\\\\"; break;
      case '\n': sortie += "\\n"; break;
      case '\t': sortie += "\\t"; break;
      case '\r': sortie += "\\r"; break;
      // Only a leading space needs the escape, since readers ignore blanks after the equals sign.
      case ' ': sortie += i == 0 ? "\\s" : " "; break;
      default: sortie += Controle(static_cast<unsigned char>(c)) ? ' ' : c;
    }
  }
  return sortie;
}

std::string ArgumentExecDesktop(std::string_view utf8) {
  std::string sortie = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') sortie += '\\';
    // A single % would start a field code such as %f, so 50% is written "50%%".
    if (c == '%') sortie += '%';
    sortie += c;
  }
  return sortie + '"';
}

std::string TexteFichierDesktop(const ContenuFichierDesktop& contenu) {
  std::string exec = ArgumentExecDesktop(contenu.cible);
  for (const std::string& a : contenu.arguments) exec += ' ' + ArgumentExecDesktop(a);
  std::string texte = "[Desktop Entry]\nType=Application\n";
  texte += "Name=" + EchapperValeurDesktop(contenu.nom) + '\n';
  if (!contenu.description.empty())
    texte += "Comment=" + EchapperValeurDesktop(contenu.description) + '\n';
  // Quoting comes before escaping, as readers undo them in reverse: one backslash in an argument
  // becomes two, then four.
  texte += "Exec=" + EchapperValeurDesktop(exec) + '\n';
  if (!contenu.dossierTravail.empty())
    texte += "Path=" + EchapperValeurDesktop(contenu.dossierTravail) + '\n';
  if (!contenu.icone.empty()) texte += "Icon=" + EchapperValeurDesktop(contenu.icone) + '\n';
  texte += "Terminal=false\n";
  return texte;
}

std::vector<std::string> DecouperLigneDeCommande(std::string_view ligne) {
  std::vector<std::string> arguments;
  std::string courant;
  // dansArgument is kept apart from courant's length so that a pair of quotes with nothing inside
  // still yields an empty argument.
  bool dansArgument = false, entreGuillemets = false;
  for (std::size_t i = 0; i < ligne.size();) {
    const char c = ligne[i];
    if (!entreGuillemets && (c == ' ' || c == '\t')) {
      if (dansArgument) arguments.push_back(std::move(courant));
      courant.clear();
      dansArgument = false;
      ++i;
      continue;
    }
    dansArgument = true;
    if (c == '\\') {
      std::size_t n = 0;
      while (i < ligne.size() && ligne[i] == '\\') ++n, ++i;
      // Backslashes are special only before a quote: each pair gives one, and an odd one left over
      // makes the quote literal. After an even run the quote stays unread, and the next turn
      // toggles the quoting.
      if (i < ligne.size() && ligne[i] == '"') {
        courant.append(n / 2, '\\');
        if (n % 2) {
          courant += '"';
          ++i;
        }
      } else {
        courant.append(n, '\\');
      }
      continue;
    }
    if (c == '"') {
      entreGuillemets = !entreGuillemets;
      ++i;
      continue;
    }
    courant += c;
    ++i;
  }
  // Also keeps the last argument when its closing quote is absent.
  if (dansArgument) arguments.push_back(std::move(courant));
  return arguments;
}

}  // namespace velcor::platform
