#pragma once
// One published field of an article class: a published property with the attributes that a
// reference column made from it needs (indexed, null accepted, deletion rule). A field made
// from a declared property gets the defaults: indexed, null accepted, RSR_ValeurParDefaut.
// A field with an access path (kernel/InfosAcces.h) is derived and not stored.

#include <memory>

#include "kernel/ProprietePubliee.h"
#include "kernel/TypeDBNoyau.h"

class TInfosAcces;

class TChampPublie : public TProprietePubliee {
  VELCOR_CLASSE(TChampPublie, TProprietePubliee)
 public:
  TChampPublie();
  ~TChampPublie() override;

  void CreerDepuisInfo(const TClasse* classeProprietaire, const TDeclarationPropriete& info) override;
  virtual void Create(const TClasse* classeProprietaire, const std::string& libelle, const std::string& nomDuType,
                      uint8_t type, const TClasse* classe, bool stockee, bool referenceIndexee, bool referenceNulle,
                      TypeRegleSuppressionReference regle, TInfosAcces* infosAcces = nullptr);
  using TProprietePubliee::Create;

  bool ReferenceIndexee() const { return referenceIndexee_; }
  void SetReferenceIndexee(bool b) { referenceIndexee_ = b; }
  bool ReferenceNulle() const { return referenceNulle_; }
  void SetReferenceNulle(bool b) { referenceNulle_ = b; }
  TypeRegleSuppressionReference RegleSuppressionReference() const { return regle_; }
  void SetRegleSuppressionReference(TypeRegleSuppressionReference r) { regle_ = r; }
  bool AInfosAcces() const { return infosAcces_ != nullptr; }
  TInfosAcces* InfosAcces() const { return infosAcces_.get(); }
  // Takes the path (freeing another one held) and makes the field not stored.
  void SetInfosAcces(TInfosAcces* infosAcces);

  std::string TracerProprietes(TCustomTraceur* traceur) override;

 private:
  bool referenceIndexee_ = true;
  bool referenceNulle_ = true;
  TypeRegleSuppressionReference regle_ = RSR_ValeurParDefaut;
  std::unique_ptr<TInfosAcces> infosAcces_;
};
