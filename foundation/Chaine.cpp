/*
 * Pads, trims, cuts and replaces in 8-bit strings, working on bytes with no regard to locale. The
 * trimming methods change the text in place and answer a count, so that a caller can follow its
 * position in the original text.
 */
#include "foundation/Chaine.h"

#include <algorithm>

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void TMethodesChaine::CompleterABlancs(const std::string& texte, std::string& resultat, int largeur) {
  resultat = texte;
  // The sign is tested first, since a negative width cast to size_t would become a huge one.
  if (largeur > 0 && resultat.size() < static_cast<size_t>(largeur)) resultat.resize(largeur, ' ');
}

void TMethodesChaine::CopierDansTampon(const std::string& texte, char* tampon, int dernier) {
  if (dernier < 0) return;
  const size_t taille = static_cast<size_t>(dernier) + 1;
  const size_t copies = std::min(taille, texte.size());
  std::copy_n(texte.data(), copies, tampon);
  std::fill(tampon + copies, tampon + taille, ' ');
}

int TMethodesChaine::SupprimerBlancsDebut(std::string& texte) {
  size_t n = 0;
  while (n < texte.size() && EstBlanc(texte[n])) ++n;
  texte.erase(0, n);
  return static_cast<int>(n);
}

int TMethodesChaine::SupprimerBlancsFin(std::string& texte) {
  size_t garde = texte.size();
  while (garde > 0 && EstBlanc(texte[garde - 1])) --garde;
  const size_t n = texte.size() - garde;
  texte.resize(garde);
  return static_cast<int>(n);
}

int TMethodesChaine::SupprimerBlancs(std::string& texte) {
  const int debut = SupprimerBlancsDebut(texte);
  return debut + SupprimerBlancsFin(texte);
}

void TMethodesChaine::ExtraireJusqua(std::string& texte, char caractere, std::string& partie) {
  const size_t position = texte.find(caractere);
  if (position == std::string::npos) {
    partie = std::move(texte);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    texte.clear();
    return;
  }
  partie = texte.substr(0, position);
  // The character itself is dropped: "a;b" cut at ';' gives the part "a" and leaves "b".
  texte.erase(0, position + 1);
}

std::string RemplacerTout(std::string texte, std::string_view de, std::string_view vers) {
  // An empty pattern is found at every position, so the loop would never end.
  if (de.empty()) return texte;
  size_t pos = 0;
  while ((pos = texte.find(de, pos)) != std::string::npos) {
    texte.replace(pos, de.size(), vers);
    // Resuming after the inserted text lets "a" become "aa" without matching its own output.
    pos += vers.size();
  }
  return texte;
}
