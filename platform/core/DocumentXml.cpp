/*
 * Holds an element tree and writes it out through Qt's stream writer. The whole tree is checked
 * before the first byte is written, so an invalid name or text yields an empty string instead of a
 * partial document. Checking and writing are both recursive and visit the children in order.
 * Saving to a file relies on that empty string as its only sign of refusal.
 */
#include "platform/core/DocumentXml.h"

#include <QByteArray>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "platform/core/Cp1252.h"
#include "platform/core/TexteQt.h"

namespace velcor::platform {

// The returned pointer stays valid while the parent lives: the vector may move its unique_ptrs as
// it grows, but not the nodes they own.
NoeudXml* NoeudXml::AjouterElement(const std::string& nom) {
  fils_.push_back(std::make_unique<NoeudXml>(nom));
  fils_.back()->parent_ = this;
  return fils_.back().get();
}

// Replacing in place keeps names unique within an element, which well-formed XML requires.
void NoeudXml::DefinirAttribut(const std::string& nom, const std::string& valeur) {
  for (auto& a : attributs_)
    if (a.first == nom) {
      a.second = valeur;
      return;
    }
  attributs_.emplace_back(nom, valeur);
}

void NoeudXml::DefinirAttribut(const std::string& nom, long long valeur) {
  DefinirAttribut(nom, std::to_string(valeur));
}

// An absent attribute and one set to an empty value give the same answer.
std::string NoeudXml::Attribut(const std::string& nom) const {
  for (const auto& a : attributs_)
    if (a.first == nom) return a.second;
  return {};
}

NoeudXml* NoeudXml::Fils(int index) const {
  if (index < 0 || index >= NombreFils()) return nullptr;
  return fils_[static_cast<size_t>(index)].get();
}

namespace {

// Takes a code point, not a byte. The gaps at 0xD7 and 0xF7 leave out the multiplication and
// division signs.
bool DebutDeNom(char32_t c) {
  return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD);
}

bool SuiteDeNom(char32_t c) {
  return DebutDeNom(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 || (c >= 0x300 && c <= 0x36F) ||
         c == 0x203F || c == 0x2040;
}

// Characters XML 1.0 has no way to hold, even escaped: the controls but tab and line ends.
bool TexteValide(std::string_view texte) {
  // Unsigned, because accented letters held in a signed char would be negative and refused as
  // controls.
  for (unsigned char c : texte)
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  return true;
}

bool ArbreValide(const NoeudXml& n) {
  if (!NomXmlValide(n.Nom()) || !TexteValide(n.Texte())) return false;
  for (const auto& [nom, valeur] : n.Attributs())
    if (!NomXmlValide(nom) || !TexteValide(valeur)) return false;
  for (int i = 0; i < n.NombreFils(); ++i)
    if (!ArbreValide(*n.Fils(i))) return false;
  return true;
}

// Attributes must follow the start tag directly, before any content. An element's text comes ahead
// of its children, whatever order they were set in.
void Ecrire(QXmlStreamWriter& w, const NoeudXml& n) {
  w.writeStartElement(VersQString(n.Nom()));
  for (const auto& [nom, valeur] : n.Attributs()) w.writeAttribute(VersQString(nom), VersQString(valeur));
  if (!n.Texte().empty()) w.writeCharacters(VersQString(n.Texte()));
  for (int i = 0; i < n.NombreFils(); ++i) Ecrire(w, *n.Fils(i));
  w.writeEndElement();
}

}  // namespace

bool NomXmlValide(std::string_view nom) {
  if (nom.empty() || !DebutDeNom(Cp1252VersUnicode(static_cast<unsigned char>(nom[0])))) return false;
  for (unsigned char c : nom.substr(1))
    if (!SuiteDeNom(Cp1252VersUnicode(c))) return false;
  return true;
}

std::string EcrireDocumentXml(const NoeudXml& racine) {
  if (!ArbreValide(racine)) return {};
  QByteArray octets;
  QXmlStreamWriter w(&octets);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(2);
  w.writeStartDocument();
  Ecrire(w, racine);
  w.writeEndDocument();
  return octets.toStdString();
}

// The path is taken as UTF-8, unlike the tree's texts, which are Windows-1252.
bool EnregistrerDocumentXml(const NoeudXml& racine, const std::string& chemin) {
  const std::string texte = EcrireDocumentXml(racine);
  if (texte.empty()) return false;
  // Written beside and put in place at the end: a failed write leaves no half document.
  QSaveFile f(QString::fromStdString(chemin));
  if (!f.open(QIODevice::WriteOnly)) return false;
  // Returning without commit makes QSaveFile drop its temporary file, so an existing document
  // stays as it was.
  if (f.write(texte.data(), static_cast<qint64>(texte.size())) != static_cast<qint64>(texte.size())) return false;
  return f.commit();
}

}  // namespace velcor::platform
