#pragma once
// The TLV form of a property tree (layout in FormatTLV.h): written and read by the class
// operations of TSauvegardeurTLV, at a stream's position. A block that does not read raises
// EExceptionSauvegardeurTLV and leaves the tree partly filled: a caller that must keep its
// trees reads into a tree of its own first.

#include "platform/core/Flux.h"
#include "reports/engine/Proprietes.h"

namespace velcor::rapports {

class EExceptionSauvegardeurTLV : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};

class TSauvegardeurTLV {
 public:
  // The tree as one level with its nested levels; nothing for a null tree. An empty name or a
  // kind outside 0 to 8 raises EExceptionSauvegardeurTLV.
  static void EcrireTLV(const TProprietes* arbre, platform::TStream& flux);
  // Empties the tree and reads one level into it; answers the number of entries of unknown
  // kind it passed over, nested levels included. The stream is left just after the level.
  static int LireTLV(TProprietes& arbre, platform::TStream& flux);
};

}  // namespace velcor::rapports
