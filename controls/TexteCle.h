#pragma once
// Visible texts of the controls come from the translation dictionary by key. The dictionary lives in
// a lower floor that fills this hook at start-up; until it is set, every key yields an empty text,
// as an absent key does.

#include <functional>
#include <string>

namespace velcor::controls {

using FonctionTraduction = std::function<std::string(const char* cle)>;

void FixerTraduction(FonctionTraduction traduction);
// The text of the key (Windows-1252), empty when the key is absent or no dictionary is set.
std::string TexteCle(const char* cle);

}  // namespace velcor::controls
