#pragma once
// Resource strings: the messages units declare with a name ("Unite_RS_Message") and a
// French default text. Loading one asks the translator that the translation layer installs
// at start-up; until then (and in tests) the default text is the answer.

#include <string>
#include <string_view>

namespace velcor::platform {

struct ChaineRessource {
  std::string_view Nom;
  std::string_view Texte;  // Windows-1252
};

// The translator answers the text of a resource string in the current language.
using TraducteurRessources = std::string (*)(const ChaineRessource& chaine);

// nullptr restores the default texts.
void InstallerTraducteurRessources(TraducteurRessources traducteur);

std::string ChargerChaineRessource(const ChaineRessource& chaine);

}  // namespace velcor::platform
