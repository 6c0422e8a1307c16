#include "platform/core/DocumentXml.h"

#include <QByteArray>
#include <QFile>
#include <QXmlStreamWriter>

#include "platform/core/TexteQt.h"

namespace velcor::platform {

NoeudXml* NoeudXml::AjouterElement(const std::string& nom) {
  fils_.push_back(std::make_unique<NoeudXml>(nom));
  fils_.back()->parent_ = this;
  return fils_.back().get();
}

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

void Ecrire(QXmlStreamWriter& w, const NoeudXml& n) {
  w.writeStartElement(VersQString(n.Nom()));
  for (const auto& [nom, valeur] : n.Attributs()) w.writeAttribute(VersQString(nom), VersQString(valeur));
  if (!n.Texte().empty()) w.writeCharacters(VersQString(n.Texte()));
  for (int i = 0; i < n.NombreFils(); ++i) Ecrire(w, *n.Fils(i));
  w.writeEndElement();
}

}  // namespace

std::string EcrireDocumentXml(const NoeudXml& racine) {
  QByteArray octets;
  QXmlStreamWriter w(&octets);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(2);
  w.writeStartDocument();
  Ecrire(w, racine);
  w.writeEndDocument();
  return octets.toStdString();
}

bool EnregistrerDocumentXml(const NoeudXml& racine, const std::string& chemin) {
  QFile f(QString::fromStdString(chemin));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const std::string texte = EcrireDocumentXml(racine);
  return f.write(texte.data(), static_cast<qint64>(texte.size())) == static_cast<qint64>(texte.size());
}

}  // namespace velcor::platform
