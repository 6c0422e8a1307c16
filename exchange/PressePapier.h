#pragma once
// The clipboard's text, as the importer reads it and the exporter writes it: an interface, so that
// a test gives its own, and the system's clipboard behind it in the program (Windows-1252 texts on
// our side).

#include <optional>
#include <string>

namespace velcor::echange {

class IPressePapier {
 public:
  virtual ~IPressePapier() = default;
  // The clipboard's text; nothing when it holds none or cannot be read.
  virtual std::optional<std::string> LireTexte() = 0;
  // Replaces the clipboard's contents with the text; false when it cannot be written.
  virtual bool EcrireTexte(const std::string& texte) = 0;
};

// The system's clipboard (it needs the application object; without one nothing is read or written).
IPressePapier& PressePapierSysteme();

}  // namespace velcor::echange
