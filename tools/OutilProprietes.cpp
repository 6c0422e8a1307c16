// outil_proprietes: prints a property tree as an indented tree, one entry a line (name, kind,
// value), from a TLV block (a file that starts with "TLVtlv", or the block found at the offset
// given) or from an XML parameter file (each element whose children are the property elements
// is read as a tree; the other elements are printed as headings over what they hold).
//   outil_proprietes <file> [offset]

#include <QByteArray>
#include <QDomDocument>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Flux.h"
#include "platform/core/TexteQt.h"
#include "reports/engine/FormatTLV.h"
#include "reports/engine/SauvegardeurTLV.h"
#include "reports/engine/SauvegardeurXML.h"

using namespace velcor;
using namespace velcor::rapports;

namespace {

constexpr std::size_t kTailleMaximale = 64u << 20;
void Afficher(const TProprietes& arbre, int niveau) {
  for (int i = 0; i < arbre.Nombre(); ++i) {
    const ValeurPropriete& v = arbre.ValeurElement(i);
    std::string ligne = std::string(2 * niveau, ' ') + arbre.NomElement(i) + " (" + kNomsTypesValeur[v.Type] + ")";
    switch (v.Type) {
      case tvInteger: ligne += " = " + std::to_string(v.Integer); break;
      case tvCardinal: ligne += " = " + std::to_string(v.Cardinal); break;
      case tvInt64: ligne += " = " + std::to_string(v.Int64); break;
      case tvExtended: ligne += " = " + TSauvegardeurXML::TexteExtended(v.Extended); break;
      case tvString: ligne += " = \"" + v.String + "\""; break;
      case tvBoolean: ligne += v.Boolean ? " = vrai" : " = faux"; break;
      case tvSet: ligne += " = " + format_tlv::Hexa(v.Set, kTailleEnsemble); break;
      case tvBlob: ligne += " = " + format_tlv::Hexa(v.Blob.data(), v.Blob.size()); break;
      case tvProprietes: break;
    }
    std::printf("%s\n", ligne.c_str());
    if (v.Type == tvProprietes) Afficher(*v.Proprietes, niveau + 1);
  }
}

bool EstElementPropriete(const QDomNode& n) {
  if (!n.isElement()) return false;
  const std::string nom = platform::DepuisQString(n.nodeName());
  for (const char* type : kNomsTypesValeur)
    if (nom == type) return true;
  return false;
}

// An element whose children are property elements is a tree; any other shows its name and
// goes on below.
void AfficherXml(const QDomElement& element, int niveau) {
  const QDomNode premier = element.firstChild();
  if (!premier.isNull() && EstElementPropriete(premier)) {
    TProprietes arbre;
    TSauvegardeurXML::LireXML(arbre, element);
    Afficher(arbre, niveau);
    return;
  }
  for (QDomElement fils = element.firstChildElement(); !fils.isNull(); fils = fils.nextSiblingElement()) {
    std::printf("%s<%s>\n", std::string(2 * niveau, ' ').c_str(), platform::DepuisQString(fils.tagName()).c_str());
    AfficherXml(fils, niveau + 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "Usage : %s fichier [d\xE9" "calage]\n", argv[0]);
    return 2;
  }
  const auto octets = platform::LireFichierBorne(argv[1], kTailleMaximale);
  if (!octets) {
    std::fprintf(stderr, "Fichier illisible : %s\n", argv[1]);
    return 1;
  }
  const long long decalage = argc == 3 ? std::atoll(argv[2]) : 0;
  if (decalage < 0 || static_cast<size_t>(decalage) > octets->size()) {
    std::fprintf(stderr, "D\xE9" "calage hors du fichier : %s\n", argv[2]);
    return 2;
  }
  try {
    if (argc == 3 || octets->compare(0, 6, "TLVtlv") == 0) {
      platform::TMemoryStream flux;
      flux.WriteBuffer(octets->data(), static_cast<int64_t>(octets->size()));
      flux.SetPosition(decalage);
      TProprietes arbre;
      const int nonInterpretes = TSauvegardeurTLV::LireTLV(arbre, flux);
      Afficher(arbre, 0);
      if (nonInterpretes > 0) std::printf("(%d entr\xE9" "es de type inconnu)\n", nonInterpretes);
      return 0;
    }
    QDomDocument document;
    QString erreur;
    int ligne = 0, colonne = 0;
    if (!document.setContent(QByteArray::fromStdString(*octets), &erreur, &ligne, &colonne)) {
      std::fprintf(stderr, "XML mal form\xE9 (ligne %d, colonne %d) : %s\n", ligne, colonne,
                   platform::DepuisQString(erreur).c_str());
      return 1;
    }
    std::printf("<%s>\n", platform::DepuisQString(document.documentElement().tagName()).c_str());
    AfficherXml(document.documentElement(), 1);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
