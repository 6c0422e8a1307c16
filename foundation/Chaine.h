#pragma once
// TMethodesChaine: text operations of fixed-width exports and prints and of the week-set
// text reader — padding to a width, copying into a fixed character buffer, trimming blanks
// and tabs with a count, and cutting a text at a character. Texts are 8-bit strings.

#include <string>
#include <string_view>

class TMethodesChaine {
 public:
  TMethodesChaine() = delete;

  // The text followed by blanks up to the width; unchanged when already as long.
  static void CompleterABlancs(const std::string& texte, std::string& resultat, int largeur);

  // Fills positions 0..dernier of the buffer (dernier + 1 characters): the start of the
  // text, then blanks when it is shorter. No terminating zero is written.
  static void CopierDansTampon(const std::string& texte, char* tampon, int dernier);

  // Each answers how many blanks and tabs it removed.
  static int SupprimerBlancsDebut(std::string& texte);
  static int SupprimerBlancsFin(std::string& texte);
  static int SupprimerBlancs(std::string& texte);

  // Cuts the text at the first occurrence of the character: the part before it goes to
  // `partie`, the text keeps what follows it. Without the character, the whole text is the
  // part and the text becomes empty.
  static void ExtraireJusqua(std::string& texte, char caractere, std::string& partie);
};

// Every occurrence of `de` replaced by `vers`, left to right, never rescanning what was put in.
std::string RemplacerTout(std::string texte, std::string_view de, std::string_view vers);
