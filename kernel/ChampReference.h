#pragma once
// The column of references to the articles of another class: each row holds a row reference.
// It records the referenced class, whether the null reference is accepted and the rule applied
// to the referencing rows when the referenced article is deleted. It registers no type name:
// a table makes it for every field whose class is an article class. A column made for a
// referenced class registers with the referential under that class and leaves it when freed.

#include <memory>
#include <vector>

#include "kernel/ArrayOfReferenceArticle.h"
#include "kernel/ChampModele.h"
#include "kernel/Index.h"
#include "kernel/ParametreReferenceArticle.h"

struct TClasseArticle;
class TArticle;

template <>
struct ParametreDuChamp<TraitsReferenceArticle> {
  using Type = TParametreReferenceArticle;
};

extern template class TChampModele<TraitsReferenceArticle>;

class TChampReference : public TChampModele<TraitsReferenceArticle> {
  VELCOR_CLASSE_CHAMP(TChampReference, TChampModele<TraitsReferenceArticle>)
 public:
  TChampReference(const std::string& nom, TCustomTable* table, const void* argument, int32_t entier,
                  bool possedeValeurs);
  TChampReference(const std::string& nom, TCustomTable* table, const TClasseArticle* classeReferencee,
                  const void* argument, bool referenceNulle, TypeRegleSuppressionReference regle,
                  bool referenceIndexee);

  static std::vector<std::string> NomsDeTypesStatique() { return {}; }
  // The referenced class's name.
  std::string NomDeType() const override;
  bool EstReference() const override { return true; }
  TypeReferenceArticle Reference(int32_t ligne) const override { return ValeurStockee(ligne); }
  // The referenced row's values joined by " | "; empty for a reference without table.
  std::string ValeurEnTexte(int32_t ligne) const override;

  const TClasseArticle* ClasseReferencee() const { return classeReferencee_; }
  bool ReferenceNulle() const { return referenceNulle_; }
  TypeRegleSuppressionReference RegleSuppressionReference() const { return regle_; }
  bool ReferenceIndexee() const { return referenceIndexee_; }
  ~TChampReference() override;

  // Starts the reference index over the column's rows (when the column asks for one). Only a
  // table that writes every reference through AvantModification / ApresModification (the
  // indexed tables, the origin column of the transient tables) calls it; the others search
  // the values.
  void CreerIndexReferences();
  TIndexReferences* IndexReferences() const { return index_.get(); }
  // The row leaves the reference index.
  void AvantModification(int32_t ligne, bool suppression) override;
  // The row goes back into the reference index at its new value; false (and left out) for a
  // null reference in a column that refuses null.
  bool ApresModification(int32_t ligne) override;

  // Stores (row, table), or the null reference when either is missing.
  void AffecterReference(int32_t ligneReferencee, TCustomTable* tableReferencee, int32_t ligne);
  // The article's row and table, or the null reference for nullptr.
  void AffecterArticle(TArticle* article, int32_t ligne);
  // The row's reference goes to the default article of the referenced class in the referenced
  // row's table, or to the null reference when the class has none or when that default is the
  // referenced row itself (the deletion rule RSR_ValeurParDefaut).
  void AffecterParDefaut(int32_t ligne);
  // The reference is an acceptable value of the column (used by the reference check).
  bool AccepteReference(const TypeReferenceArticle& reference) const;
  // Every row holding the reference gets the null reference; true when a row changed.
  bool AnnulerReferences(const TypeReferenceArticle& reference);
  // The rows holding the reference, ascending.
  std::vector<int32_t> ListerReferencants(const TypeReferenceArticle& reference) const;
  // Whether a row holds the reference (the listing's search, without the list).
  bool AReferencant(const TypeReferenceArticle& reference) const;

  // The values (re-pointed at the destination base's tables when it has a base), the three
  // attributes and, when the source keeps one, a reference index rebuilt over the copied rows.
  void Assigner(const TCustomChamp& source, const TParametreAssignationChamp& contexte) override;

 protected:
  // Made through the full constructor, so that a copy registers wherever a new reference
  // column does.
  std::unique_ptr<TCustomChamp> NouvelleColonne(TCustomTable* table) const override;

 private:
  const TClasseArticle* classeReferencee_ = nullptr;
  bool referenceNulle_ = true;
  TypeRegleSuppressionReference regle_ = RSR_ValeurParDefaut;
  bool referenceIndexee_ = true;
  std::unique_ptr<TIndexReferences> index_;
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampReference();
