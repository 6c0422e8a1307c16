#pragma once
// Typed arrays of object references, compared through TCustomComparable::ComparerObjets with
// CritereComparaison as criterion. TArrayOfTObject alone frees its objects when it owns them
// (LibererElements): an object leaves the array destroyed once no slot holds it any more. An
// array of objects read from a stream owns the objects it read (a TArrayOfTObject) or holds
// none (the other forms, which never free: a stream giving them objects is a read error).

#include "kernel/Comparable.h"
#include "kernel/PagedArray.h"

struct TraitsObject {
  using Element = TObject*;
  static constexpr const char* NomTableau = "TArrayOfTObject";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfTObject";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfTObject";
  static constexpr const char* NomPage = "TPageOfTObject";
  static constexpr const char* NomType = "TObject";
  static int8_t Comparer(TObject* a, TObject* b, TypeCritere critere, TypeCritere) {
    return TCustomComparable::ComparerObjets(a, b, critere);
  }
  static TObject* Copier(TObject* e, TObject*) { return e; }
  static void Ecrire(TObject* e, IFormatter& f) { f.WriteObject(e, nullptr); }
  static TObject* Lire(IFormatter& f) { return f.ReadObject(); }
  static void LibererLu(TObject* e) { delete e; }
  static std::string TracerElement(TObject* e, bool detail, TCustomTraceur* traceur) {
    return TracerObjet(e, detail, traceur);
  }
  // Ownership goes by identity: two distinct objects that compare equal are two objects.
  static bool Identique(TObject* a, TObject* b) { return a == b; }
};

VELCOR_DECLARER_TABLEAUX(TraitsObject);

class TArrayOfTObject : public TArrayOf<TraitsObject> {
  VELCOR_CLASSE(TArrayOfTObject, TArrayOf<TraitsObject>)
 public:
  using TArrayOf<TraitsObject>::TArrayOf;
  ~TArrayOfTObject() override;

 protected:
  bool DetruitElements() const override { return true; }
  void DetruireElement(TObject*& element) override;
};

using TPagedArrayOfTObject = TPagedArrayOf<TraitsObject>;
using TFixedArrayOfTObject = TFixedArrayOf<TraitsObject>;
