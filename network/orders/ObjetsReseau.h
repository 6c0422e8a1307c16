#pragma once
// Objects known on the network by a 16-byte identifier. TGestionnaireIdentificationReseau keeps
// the program-wide association from identifier to object (it owns none of them); a declaration
// (TInfoDeclarationObjetReseau) carries an object's class name and identifier so that the other
// side can give its own object the same identity. Three serialisation formats write an object
// by declaration, by reference (what IObjetParReference writes: its identity), or by reference
// and content; reading by reference answers the object already registered under the
// identifier read, never a new one. TParametreObjetReseau is the value object of published
// properties of class type: it writes the object it refers to with the format its parameter
// asks for.
//
// Identifier order: two signed 64-bit little-endian integers compared in turn (bytes 0-7, then
// 8-15), so 00 00 00 00 00 00 00 80 ... (negative) comes before 00 ... 00 (nul).
// Declaration body: String class name, then the 16 identifier bytes as they are.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Association.h"
#include "foundation/RegistreClasses.h"
#include "kernel/ArrayOfObject.h"
#include "kernel/Parametre.h"
#include "network/orders/ParametresPublies.h"

class IIdentifiantReseau {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E110}");
  virtual TypeIdentifiant LireIdentifiant() = 0;
  virtual void FixerIdentifiant(const TypeIdentifiant& identifiant) = 0;

 protected:
  ~IIdentifiantReseau() = default;
};

// Class-level only: the program-wide identifier association, made on first use and freed by
// the class finalisation.
class TGestionnaireIdentificationReseau : public TClasseFinalisable {
  VELCOR_CLASSE(TGestionnaireIdentificationReseau, TClasseFinalisable)
 public:
  static TGestionnaireIdentificationReseau& Detenteur();

  // False for an object without IIdentifiantReseau. A nul identifier is first replaced by a
  // new GUID; the object then stands under its identifier (replacing another one there).
  static bool Enregistrer(TObject* objet);
  // True when the object itself stood under its identifier and was removed. Unless the object
  // has no IIdentifiantReseau, no association exists or its identifier is nul, its identifier
  // becomes nul in every case.
  static bool Retirer(TObject* objet);
  // The object under the identifier, or nullptr.
  static TObject* ObjetParIdentifiant(const TypeIdentifiant& identifiant);

  void Finaliser() override;

 private:
  std::unique_ptr<TAssociationIdentifiantObject> association_;
};

// A new GUID from the system's generator, in its 16-byte memory layout.
TypeIdentifiant NouvelIdentifiant();

class TCustomInfoDeclaration : public TCustomSerializable {
  VELCOR_CLASSE(TCustomInfoDeclaration, TCustomSerializable)
 public:
  // Takes what the declaration carries from the object.
  virtual void Create(TObject* objet) = 0;
  // Gives the declared identity to the object.
  virtual void Appliquer(TObject* objet) = 0;
};

class TInfoDeclarationObjetReseau : public TCustomInfoDeclaration {
  VELCOR_CLASSE(TInfoDeclarationObjetReseau, TCustomInfoDeclaration)
 public:
  TInfoDeclarationObjetReseau() = default;

  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  // Each value read whole, or EReadError.
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;
  // The object's identifier (nul without IIdentifiantReseau) and class name.
  void Create(TObject* objet) override;
  // With IIdentifiantReseau: the object leaves the association, takes the declared identifier
  // and is registered under it.
  void Appliquer(TObject* objet) override;

  const TypeIdentifiant& Identifiant() const { return identifiant_; }
  const std::string& NomClasse() const { return nomClasse_; }

 private:
  TypeIdentifiant identifiant_{};
  std::string nomClasse_;
};

class IDeclarationObjets {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E111}");
  virtual void EcrireDeclarations(IFormatter& formateur) = 0;
  virtual void LireDeclarations(IFormatter& formateur) = 0;

 protected:
  ~IDeclarationObjets() = default;
};

// An owned array of declarations.
class TDeclarationObjetsReseau : public TCustomSerializable, public IDeclarationObjets {
  VELCOR_CLASSE(TDeclarationObjetsReseau, TCustomSerializable)
 public:
  TDeclarationObjetsReseau();
  ~TDeclarationObjetsReseau() override;

  TArrayOfTObject& Declarations() { return *declarations_; }
  int32_t Nombre() const { return declarations_->NombreElements(); }
  TInfoDeclarationObjetReseau* Declaration(int32_t rang) const;
  // Takes the declaration.
  void Ajouter(TInfoDeclarationObjetReseau* declaration);

  // The array as an object with no format. Reading replaces the array; every element read
  // must be a declaration (or nil), else EReadError.
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void EcrireDeclarations(IFormatter& formateur) override;
  void LireDeclarations(IFormatter& formateur) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  void Liberer();
  std::unique_ptr<TArrayOfTObject> declarations_;
};

class TFSDeclarationObjet : public TCustomFormatSerialisation {
  VELCOR_CLASSE(TFSDeclarationObjet, TCustomFormatSerialisation)
 public:
  void Ecrire(TObject* objet, IFormatter& formateur) override;
  void Lire(TObject* objet, IFormatter& formateur) override;
  // A blank instance that reads its declarations; EReadError for a class without them.
  TObject* Creer(const TClasse& classe, IFormatter& formateur) override;
};

class TFSObjetParReference : public TCustomFormatSerialisation {
  VELCOR_CLASSE(TFSObjetParReference, TCustomFormatSerialisation)
 public:
  void Ecrire(TObject* objet, IFormatter& formateur) override;
  void Lire(TObject* objet, IFormatter& formateur) override;
  // A temporary blank instance reads itself with this format; the answer is the registered
  // object under its identifier (nullptr when none, or without IIdentifiantReseau). The
  // temporary is freed; the caller does not own the answer.
  TObject* Creer(const TClasse& classe, IFormatter& formateur) override;
};

class TFSContenuObjet : public TFSObjetParReference {
  VELCOR_CLASSE(TFSContenuObjet, TFSObjetParReference)
 public:
  void Ecrire(TObject* objet, IFormatter& formateur) override;
  void Lire(TObject* objet, IFormatter& formateur) override;
  // The referenced object, then its content. When no object stands under the identifier the
  // content is read into the temporary and dropped, so the stream stays in step; nullptr.
  TObject* Creer(const TClasse& classe, IFormatter& formateur) override;
};

struct TraitsParametreObjetReseau {
  using Valeur = TObject*;
  static constexpr const char* Libelle = "IObjetReseau";
  static void TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte);
  static void Ecrire(IFormatter& f, const Valeur& v) { f.WriteObject(v, nullptr); }
  static void Lire(IFormatter& f, Valeur& v);
};

// The value object of a property of class type: a reference it does not own. Written after
// the parameter's base part as an object with the format given to Serialize; an object read
// in its own form (a new one) is handed to the collector, one read by reference is not.
class TParametreObjetReseau : public TParametre<TraitsParametreObjetReseau> {
  VELCOR_CLASSE(TParametreObjetReseau, TParametre<TraitsParametreObjetReseau>)
 public:
  using TParametre<TraitsParametreObjetReseau>::TParametre;

  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;
};

void InitialiserModuleObjetsReseau();
