#pragma once
// The INI text of the exchange formats: a line "[Section]" opens a section, each value is a line
// "Key=Value"; section and key names compare without case (the Windows-1252 letters folded);
// texts are Windows-1252 bytes, kept as they stand. Sections and keys keep the order of their
// first write. Lines end with CR LF when written; a lone LF is accepted on reading, blanks
// around names and values are dropped, lines starting with ";" and lines outside a section
// are passed over.
//
// Example, written by EcrireEntier("General", "Type", 2) then EcrireBooleen("Groupe0", "Col1_0", true):
//   [General]\r\nType=2\r\n[Groupe0]\r\nCol1_0=1\r\n

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velcor::echange {

class TFichierIni {
 public:
  // The text of a file; false when it exists and cannot be read (an absent file reads as empty).
  bool Charger(const std::string& nomFichier);
  void LireTexte(const std::string& texte);
  std::string Texte() const;
  // Writes the text to a temporary file beside the file, then renames it over the file, so that a
  // failed save leaves the former file whole; false when any step failed.
  bool Sauver(const std::string& nomFichier) const;

  std::optional<std::string> Lire(const std::string& section, const std::string& cle) const;
  // A whole decimal number (an optional sign, then digits); none when absent or not one.
  std::optional<int32_t> LireEntier(const std::string& section, const std::string& cle) const;
  void Ecrire(const std::string& section, const std::string& cle, const std::string& valeur);
  void EcrireEntier(const std::string& section, const std::string& cle, int32_t valeur);
  void EcrireBooleen(const std::string& section, const std::string& cle, bool valeur);

  // The section names in their order.
  std::vector<std::string> Sections() const;

 private:
  struct Section {
    std::string Nom;
    std::vector<std::pair<std::string, std::string>> Valeurs;
  };
  Section* Trouver(const std::string& nom);
  const Section* Trouver(const std::string& nom) const;
  std::vector<Section> sections_;
};

// Names compared as the INI files compare them.
bool NomsIniEgaux(const std::string& a, const std::string& b);

}  // namespace velcor::echange
