/*
 * Turns a property tree into a run of XML elements and fills a tree back from the nodes of a
 * parsed document. Both directions share one table of names indexed by value kind: writing looks a
 * name up by its kind, reading finds the kind from the name's position. Writing recurses into one
 * growing string, which reaches the stream only once the whole tree has become text. Reading
 * empties each tree before filling it, goes down nested levels to a fixed depth, and leaves in the
 * tree what it had already read when an exception is raised.
 */
#include "reports/engine/SauvegardeurXML.h"

#include <QDomElement>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/core/Collation.h"
#include "platform/core/Conversions.h"
#include "platform/core/Format.h"
#include "platform/core/TexteQt.h"
#include "reports/engine/FormatTLV.h"
#include "reports/engine/NoeudTexteHtml.h"

namespace velcor::rapports {

using platform::EConvertError;
using platform::Format;

namespace {

const auto& kNomsElements = kNomsTypesValeur;

void EcrireNiveau(const TProprietes& arbre, std::string& sortie) {
  std::string echappe;
  for (int i = 0; i < arbre.Nombre(); ++i) {
    const ValeurPropriete& v = arbre.ValeurElement(i);
    // The cast to unsigned makes a negative kind fail the same test as one that is too large,
    // before either can index the table of names.
    if (static_cast<unsigned>(v.Type) >= kNombreTypesValeur)
      throw EExceptionSauvegardeurXML(Format("Tag de type %d inconnu dans EcrireXML", {static_cast<int>(v.Type)}));
    const char* element = kNomsElements[v.Type];
    // The name is escaped like a quoted value: the program's names hold none of these signs,
    // and a name that did would otherwise make the whole file unreadable.
    TNoeudTexteHtml::EchapperTexte(nullptr, arbre.NomElement(i), echappe, true);
    sortie += '<';
    sortie += element;
    sortie += " nom=\"";
    sortie += echappe;
    sortie += '"';
    // The texts given here come from numbers and Booleans, so they go into the attribute without
    // escaping.
    auto val = [&](const std::string& texte) {
      sortie += " val=\"";
      sortie += texte;
      sortie += "\"/>";
    };
    auto contenu = [&](const std::string& texte) {
      // An empty string or a blob of no bytes gives a self-closed element, which reading takes
      // back as an empty content.
      if (texte.empty()) {
        sortie += "/>";
        return;
      }
      sortie += '>';
      sortie += texte;
      sortie += "</";
      sortie += element;
      sortie += '>';
    };
    switch (v.Type) {
      case tvInteger: val(std::to_string(v.Integer)); break;
      case tvCardinal: val(std::to_string(v.Cardinal)); break;
      case tvInt64: val(std::to_string(v.Int64)); break;
      case tvExtended: val(TSauvegardeurXML::TexteExtended(v.Extended)); break;
      case tvBoolean: val(v.Boolean ? "-1" : "0"); break;
      case tvString:
        // The escaped name is already in the output, so its buffer can be used again for the
        // content.
        TNoeudTexteHtml::EchapperTexte(nullptr, v.String, echappe, false);
        contenu(echappe);
        break;
      case tvSet:
        contenu(format_tlv::Hexa(v.Set, kTailleEnsemble));
        break;
      case tvBlob:
        contenu(format_tlv::Hexa(v.Blob.data(), v.Blob.size()));
        break;
      case tvProprietes:
        sortie += '>';
        EcrireNiveau(*v.Proprietes, sortie);
        sortie += "</Proprietes>";
        break;
    }
  }
}

std::string_view SansBlancs(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

[[noreturn]] void PasEntier(std::string_view texte) {
  throw EConvertError("'" + std::string(texte) + "' n'est pas une valeur enti\xE8re correcte");
}

int64_t TexteEnEntier64(std::string_view texte) {
  // from_chars takes no leading plus sign, hence its removal, and it has to consume the whole
  // text: " +42 " gives 42, while "42a", an empty text or a number beyond 64 bits raises
  // EConvertError.
  std::string_view t = SansBlancs(texte);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int64_t v = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || fin != t.data() + t.size()) PasEntier(texte);
  return v;
}

long double TexteEnEtendu(std::string_view texte) {
  std::string t(SansBlancs(texte));
  // Only the separator is replaced: "3,5" gives 3.5, but "1.234,5" becomes "1.234.5", which is not
  // read to its end and raises EConvertError.
  std::replace(t.begin(), t.end(), ',', '.');
  if (!t.empty() && t.front() == '+') t.erase(0, 1);
  long double v = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || fin != t.data() + t.size())
    throw EConvertError("'" + std::string(texte) + "' n'est pas une valeur en virgule flottante correcte");
  return v;
}

// "0" and "-1" as written; any other number is true when not zero, and the words of the two
// locales the program speaks are taken too.
bool TexteEnBooleen(std::string_view texte) {
  // The words are tried first because the numeric conversion would refuse them. "2" is true, "0,0"
  // is false, and an empty text, such as that of a missing "val", raises EConvertError.
  const std::string_view t = SansBlancs(texte);
  for (const char* mot : {"true", "vrai"})
    if (platform::ComparerTexteSansCasse(t, mot) == 0) return true;
  for (const char* mot : {"false", "faux"})
    if (platform::ComparerTexteSansCasse(t, mot) == 0) return false;
  try {
    return TexteEnEtendu(t) != 0;
  } catch (const EConvertError&) {
    // The literal is cut after the escape because the "e" that follows is itself a hexadecimal
    // digit and would be read as part of it.
    throw EConvertError("'" + std::string(texte) + "' n'est pas une valeur bool\xE9" "enne correcte");
  }
}

int ChiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Pairs of digits into at most `n` bytes; stops at the first character that is not a digit.
void HexaEnOctets(std::string_view texte, uint8_t* octets, size_t n) {
  // "4F0" gives the single byte 0x4F, as the last digit has no partner. Bytes that are not reached
  // keep the value the caller gave them.
  for (size_t i = 0; i < n && 2 * i + 1 < texte.size(); ++i) {
    const int haut = ChiffreHexa(texte[2 * i]);
    const int bas = ChiffreHexa(texte[2 * i + 1]);
    if (haut < 0 || bas < 0) return;
    octets[i] = static_cast<uint8_t>(haut << 4 | bas);
  }
}

void LireNiveau(TProprietes& arbre, const QDomNode& noeud, int profondeur) {
  arbre.Vider();
  for (QDomNode fils = noeud.firstChild(); !fils.isNull(); fils = fils.nextSibling()) {
    const std::string nomNoeud = platform::DepuisQString(fils.nodeName());
    const auto type = std::find(std::begin(kNomsElements), std::end(kNomsElements), nomNoeud);
    // Text and comment nodes are refused like an unknown element.
    if (!fils.isElement() || type == std::end(kNomsElements))
      throw EExceptionSauvegardeurXML(Format("Tag de type inconnu : %s", {nomNoeud}));
    const QDomElement e = fils.toElement();
    const std::string val = platform::DepuisQString(e.attribute(QStringLiteral("val")));
    ValeurPropriete v;
    switch (static_cast<TypeValeurPropriete>(type - std::begin(kNomsElements))) {
      case tvInteger: v = ValeurInteger(platform::TexteEnEntier(val)); break;
      case tvCardinal: v = ValeurCardinal(static_cast<uint32_t>(TexteEnEntier64(val))); break;
      case tvInt64: v = ValeurInt64(TexteEnEntier64(val)); break;
      case tvExtended: v = ValeurExtended(TexteEnEtendu(val)); break;
      case tvBoolean: v = ValeurBoolean(TexteEnBooleen(val)); break;
      case tvString: v = ValeurString(platform::DepuisQString(e.text())); break;
      case tvSet: {
        v = ValeurEnsemble(nullptr, 0);
        HexaEnOctets(platform::DepuisQString(e.text()), v.Set, kTailleEnsemble);
        break;
      }
      case tvBlob: {
        const std::string hexa = platform::DepuisQString(e.text());
        // The vector starts zeroed, so bytes from an invalid digit onwards stay 0 while the size
        // still follows the length of the text.
        v = ValeurBlob(std::vector<uint8_t>(hexa.size() / 2));
        HexaEnOctets(hexa, v.Blob.data(), v.Blob.size());
        break;
      }
      case tvProprietes: {
        // The top level counts as 1, so a document may hold kProfondeurMaximale levels in all.
        // Testing before the recursion bounds the depth of the calls.
        if (profondeur >= format_tlv::kProfondeurMaximale)
          throw EExceptionSauvegardeurXML(
              Format("Corruption : plus de %d niveaux imbriqu\xE9s", {format_tlv::kProfondeurMaximale}));
        // The unique_ptr frees the subtree if a deeper level raises; it is released only when that
        // level is complete.
        auto sousArbre = std::make_unique<TProprietes>();
        LireNiveau(*sousArbre, fils, profondeur + 1);
        v = ValeurProprietes(sousArbre.release());  // owned by the value made of it
        break;
      }
    }
    arbre.AjouterValeur(platform::DepuisQString(e.attribute(QStringLiteral("nom"))),
                        std::make_unique<TValeurProp>(std::move(v)), false);
  }
}

}  // namespace

std::string TSauvegardeurXML::TexteXML(const TProprietes& arbre) {
  std::string sortie;
  EcrireNiveau(arbre, sortie);
  return sortie;
}

void TSauvegardeurXML::EcrireXML(const TProprietes* arbre, platform::TStream& flux) {
  if (arbre == nullptr) return;
  const std::string texte = TexteXML(*arbre);
  flux.WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
}

std::string TSauvegardeurXML::TexteExtended(long double x) {
  platform::ParametresFormat p;
  p.separateurDecimal = '.';
  // Formatting works on a double, so any precision a long double holds beyond it is not written.
  return Format("%g", {static_cast<double>(x)}, p);
}

void TSauvegardeurXML::LireXML(TProprietes& arbre, const QDomNode& noeud) { LireNiveau(arbre, noeud, 1); }

}  // namespace velcor::rapports
