#pragma once
// Objects that write themselves to a formatter and read themselves back. A TCustomSerializable
// writes and reads its own fields in Serialize / Deserialize; a formatter's WriteObject records
// its class name so that ReadObject can make a blank instance of the registered class and let
// it read its fields. A serializer class (TCustomFormatSerialisation) writes and reads objects
// in its own way in place of their Serialize / Deserialize.

#include "foundation/ObjetInterfacable.h"

class IFormatter;

class ISerializable {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{F891A438-1D4D-4C8A-AE52-642A95678D76}");
  virtual void Serialize(IFormatter& formateur, const TClasse* serialiseur) = 0;
  virtual void Deserialize(IFormatter& formateur, const TClasse* serialiseur) = 0;

 protected:
  ~ISerializable() = default;
};

class TCustomSerializable : public TObjetInterfacable, public ISerializable {
  VELCOR_CLASSE(TCustomSerializable, TObjetInterfacable)
 public:
  // Descendants write and read their own fields; a class read back starts from a blank
  // instance, so Deserialize sets every field it keeps.
  void Serialize(IFormatter&, const TClasse*) override {}
  void Deserialize(IFormatter&, const TClasse*) override {}

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
};

// The marker of serializer classes.
class IFormatSerialisation {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{47EAA48A-A1F3-4B50-9C73-988CEA865FCE}");

 protected:
  ~IFormatSerialisation() = default;
};

// A serializer class. Its three operations belong to the class: the formatter calls them on a
// blank instance that it makes from the registered class and frees right after.
class TCustomFormatSerialisation : public TObjetInterfacable, public IFormatSerialisation {
  VELCOR_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)
 public:
  // Writes the object in the serializer's way.
  virtual void Ecrire(TObject* objet, IFormatter& formateur);
  // Reads into an existing object.
  virtual void Lire(TObject* objet, IFormatter& formateur);
  // Makes a new object of `classe` and reads it; the caller owns it.
  virtual TObject* Creer(const TClasse& classe, IFormatter& formateur);

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
};
