#pragma once
// The XML form of a property tree: one element per entry, in the level's sorted order, named
// after the value's kind ("Integer", "Cardinal", "Int64", "Extended", "String", "Boolean",
// "Proprietes", "Set", "Blob"), with the entry's name in "nom" and a number or Boolean in "val",
// or a content (escaped text, nested elements, capital hexadecimal digits). Nothing between
// elements: no declaration, line break or enclosing element, which are the caller's. Numbers
// are written with "." and Booleans as -1 and 0 whatever the user's locale, so that a file
// reads the same on every machine; a "," is still taken as the decimal separator on reading.
//   <Boolean nom="a" val="-1"/><Proprietes nom="p"><String nom="t">x &lt; y</String></Proprietes>

#include <QDomNode>
#include <string>

#include "platform/core/Flux.h"
#include "reports/engine/Proprietes.h"

namespace velcor::rapports {

class EExceptionSauvegardeurXML : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};

class TSauvegardeurXML {
 public:
  // Appends the elements of the tree at the stream's position; nothing for a null tree.
  static void EcrireXML(const TProprietes* arbre, platform::TStream& flux);
  // The same elements as a text (Windows-1252 bytes, as the tree holds them).
  static std::string TexteXML(const TProprietes& arbre);
  // A number as its "val" is written: 15 significant digits, "." as the decimal separator.
  static std::string TexteExtended(long double x);
  // Empties the tree and fills it from the child nodes of a node of a parsed document. A child
  // that is not one of the nine elements raises EExceptionSauvegardeurXML; a value that does
  // not convert raises the platform's EConvertError.
  static void LireXML(TProprietes& arbre, const QDomNode& noeud);
};

}  // namespace velcor::rapports
