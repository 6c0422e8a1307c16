#pragma once
// One published property of a class, as an object: owner class, name, upper-case type name,
// type kind, class (for a property of class type) and stored flag. Made blank by a list's
// element class, then filled by the virtual Create or CreerDepuisInfo, so that a descendant
// (the field of an article class) sees every property as it is made.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ObjetInterfacable.h"
#include "foundation/Serialisable.h"
#include "foundation/Traceur.h"
#include "kernel/ProprietesDeclarees.h"

// ASCII letters to upper case, as the class library's UpperCase.
std::string MajusculesAscii(std::string texte);

// Registers the unit's serialisable classes by name.
void InitialiserModuleProprietePubliee();

class TProprietePubliee : public TCustomSerializable, public TTracableParDelegue<TProprietePubliee> {
  VELCOR_CLASSE(TProprietePubliee, TCustomSerializable)
 public:
  TProprietePubliee() = default;
  ~TProprietePubliee() override;

  virtual void Create(const TClasse* classeProprietaire, const std::string& libelle, const std::string& nomDuType,
                      uint8_t type, const TClasse* classe, bool stockee);
  // From a declared property: its class for kind 7 (TObject otherwise).
  virtual void CreerDepuisInfo(const TClasse* classeProprietaire, const TDeclarationPropriete& info);

  // The owner class's name, the name, the type name, the kind as an integer and, for kind 7,
  // the class's name; the stored flag is not written. Classes are found back by name
  // (nullptr when unknown); a class named "TObject" leaves the field as it is.
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

  const TClasse* ClasseProprietaire() const { return classeProprietaire_; }
  const std::string& Libelle() const { return libelle_; }
  const std::string& NomDuType() const { return nomDuType_; }
  uint8_t Type() const { return type_; }
  const TClasse* ClassePropriete() const { return classe_; }
  bool Stockee() const { return stockee_; }

  // Tracing, through a delegate made on first use.
  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur);
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur);
  virtual std::string TexteCourt();
  // "NULL" for nullptr.
  static std::string TexteCourt(TProprietePubliee* propriete);

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

  const TClasse* classeProprietaire_ = nullptr;
  std::string libelle_;
  std::string nomDuType_;
  uint8_t type_ = tkUnknown;
  const TClasse* classe_ = &TObject::ClasseStatique();
  bool stockee_ = false;

 private:
};
