#pragma once
// A small XML element tree that the kernel's exports fill by adding elements at the end of a
// parent, then writes as one UTF-8 document. Names, attribute values and texts are held as
// Windows-1252 bytes like every other text of the core and converted only when written.
// Attributes keep their order of first setting; setting one again replaces its value.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velcor::platform {

class NoeudXml {
 public:
  explicit NoeudXml(std::string nom) : nom_(std::move(nom)) {}
  NoeudXml(const NoeudXml&) = delete;
  NoeudXml& operator=(const NoeudXml&) = delete;

  const std::string& Nom() const { return nom_; }
  NoeudXml* Parent() const { return parent_; }

  // A new element appended as the last child; owned by this node.
  NoeudXml* AjouterElement(const std::string& nom);
  void DefinirAttribut(const std::string& nom, const std::string& valeur);
  void DefinirAttribut(const std::string& nom, long long valeur);
  // The attribute's value, empty when absent.
  std::string Attribut(const std::string& nom) const;
  const std::vector<std::pair<std::string, std::string>>& Attributs() const { return attributs_; }
  void DefinirTexte(const std::string& texte) { texte_ = texte; }
  const std::string& Texte() const { return texte_; }

  int NombreFils() const { return static_cast<int>(fils_.size()); }
  NoeudXml* Fils(int index) const;  // nullptr outside 0..NombreFils-1

 private:
  std::string nom_;
  NoeudXml* parent_ = nullptr;
  std::vector<std::pair<std::string, std::string>> attributs_;
  std::string texte_;
  std::vector<std::unique_ptr<NoeudXml>> fils_;
};

// Whether a Windows-1252 text is an XML name (a letter, '_' or ':' first, then letters, digits,
// '.', '-', '_', ':' or the middle dot; no blank).
bool NomXmlValide(std::string_view nom);

// The element and its subtree as a UTF-8 document with its declaration, one element per line
// indented by two spaces. Empty when the document would not be well formed: an element or
// attribute name that is not an XML name, or a control character in a text or value.
std::string EcrireDocumentXml(const NoeudXml& racine);
// Writes the document to a file, whole or not at all; false when the document would not be
// well formed (as above) or the file cannot be written.
bool EnregistrerDocumentXml(const NoeudXml& racine, const std::string& chemin);

}  // namespace velcor::platform
