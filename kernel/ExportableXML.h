#pragma once
// The kernel's XML export: an exportable object (column, article, index, table, base) adds its
// own element at the end of a parent element and gives that element back, so a caller can put
// more under it. The mode says what it writes: 0 the element alone, 1 the schema (column types,
// a table's declared indexes), 2 the data (a table's rows, value texts without types).

#include <cstdint>

#include "foundation/ObjetInterfacable.h"

namespace velcor::platform {
class NoeudXml;
}

class IExportableXML {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{1B27371E-5703-4E17-93EA-891D3BC3D737}");
  // Adds the object's element under `parent` and sets `sortie` to it (to `parent` itself for
  // an object that only adds elements around it; nullptr when it adds nothing).
  virtual void ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) = 0;

 protected:
  ~IExportableXML() = default;
};
