#pragma once
// Visible texts of the controls come from the translation dictionary by key, through `TexteCle`,
// the controls' one crossing to it. A program or a test may put another function in its place
// (`FixerTraduction`); an absent key yields an empty text.

#include <functional>
#include <string>

namespace velcor::controls {

using FonctionTraduction = std::function<std::string(const char* cle)>;

// An empty function gives the dictionary back its place.
void FixerTraduction(FonctionTraduction traduction);
// The text of the key (Windows-1252), empty when the key is absent.
std::string TexteCle(const char* cle);

}  // namespace velcor::controls
