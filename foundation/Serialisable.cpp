/*
 * Supplies do-nothing defaults for the serialisation bases, so descendants override just what they
 * need; interface queries answer the class's own GUID first and otherwise go up to the parent.
 */
#include "foundation/Serialisable.h"

void* TCustomSerializable::ObtenirInterface(const TGUID& iid) {
  if (iid == ISerializable::IID) return static_cast<ISerializable*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}

void TCustomFormatSerialisation::Ecrire(TObject*, IFormatter&) {}

void TCustomFormatSerialisation::Lire(TObject*, IFormatter&) {}

TObject* TCustomFormatSerialisation::Creer(const TClasse&, IFormatter&) { return nullptr; }

void* TCustomFormatSerialisation::ObtenirInterface(const TGUID& iid) {
  if (iid == IFormatSerialisation::IID) return static_cast<IFormatSerialisation*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}
