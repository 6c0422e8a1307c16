/*
 * Stores references to rows of other tables and keeps two registrations in step with them: the
 * column in the referential, under its referenced class, and its rows in the reference index when
 * index_ exists. A write goes through AvantModification, SetValeur, then ApresModification, so
 * that the row leaves the index under its old value and returns under the new one.
 * AffecterReference and AnnulerReferences follow that order themselves, while SetValeur alone does
 * not touch the index. Searches use the index when there is one and scan the values otherwise.
 */
#include "kernel/ChampReference.h"

#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/CustomTable.h"
#include "kernel/Referentiel.h"

template class TChampModele<TraitsReferenceArticle>;

// Leaves the referenced class null and registers nothing; Assigner can later supply the class and
// register the column.
TChampReference::TChampReference(const std::string& nom, TCustomTable* table, const void* argument, int32_t entier,
                                 bool possedeValeurs)
    : TChampModele(nom, table, argument, entier, possedeValeurs) {}

TChampReference::TChampReference(const std::string& nom, TCustomTable* table, const TClasseArticle* classeReferencee,
                                 const void* argument, bool referenceNulle, TypeRegleSuppressionReference regle,
                                 bool referenceIndexee)
    : TChampModele(nom, table, argument, 0, false),
      classeReferencee_(classeReferencee),
      referenceNulle_(referenceNulle),
      regle_(regle),
      referenceIndexee_(referenceIndexee) {
  TReferentiel::AjouterReference(this, classeReferencee_);
}

TChampReference::~TChampReference() { TReferentiel::RetirerReference(this, classeReferencee_); }

void TChampReference::CreerIndexReferences() {
  // A second call keeps the index already there, and a column without a table gets none.
  if (referenceIndexee_ && !index_ && Table() != nullptr) index_ = std::make_unique<TIndexReferences>(this);
}

void TChampReference::AvantModification(int32_t ligne, bool) {
  if (index_) index_->Retirer(ligne, TypeEnsembleChamps(), true);
}

bool TChampReference::ApresModification(int32_t ligne) {
  if (!index_) return true;
  // The value is already stored at this point: a refused null stays in the row and is only kept
  // out of the index.
  if (!referenceNulle_ && ValeurStockee(ligne).Table == nullptr) return false;
  return index_->Inserer(ligne, TypeEnsembleChamps(), true, false);
}

std::string TChampReference::NomDeType() const {
  return classeReferencee_ != nullptr ? classeReferencee_->Nom() : std::string();
}

std::string TChampReference::ValeurEnTexte(int32_t ligne) const {
  const TypeReferenceArticle& r = ValeurStockee(ligne);
  if (r.Table == nullptr) return std::string();
  return r.Table->TexteArticle(r.NumeroArticle);
}

void TChampReference::AffecterReference(int32_t ligneReferencee, TCustomTable* tableReferencee, int32_t ligne) {
  AvantModification(ligne, true);
  TypeReferenceArticle r = ReferenceArticleNulle;
  // MaxInt stands for a missing row. Both parts must be present, so a table without a row gives
  // the full null reference, not half of one.
  if (tableReferencee != nullptr && ligneReferencee != MaxInt) {
    r.NumeroArticle = ligneReferencee;
    r.Table = tableReferencee;
  }
  SetValeur(ligne, r);
  ApresModification(ligne);
}

void TChampReference::AffecterArticle(TArticle* article, int32_t ligne) {
  if (article == nullptr)
    AffecterReference(MaxInt, nullptr, ligne);
  else
    AffecterReference(article->Ligne(), article->Table(), ligne);
}

void TChampReference::AffecterParDefaut(int32_t ligne) {
  // Copied before the write below replaces it, since its table is needed to find the default
  // article and its row to recognise that article as the one referenced.
  const TypeReferenceArticle valeur = Reference(ligne);
  const TClasseArticle* classe = classeReferencee_;
  std::unique_ptr<TArticle> defaut =
      classe != nullptr && classe->ArticleParDefaut != nullptr ? classe->ArticleParDefaut(*classe, valeur.Table) : nullptr;
  // The article being deleted cannot be its own replacement.
  if (defaut != nullptr && defaut->Table() == valeur.Table && defaut->Ligne() == valeur.NumeroArticle) defaut.reset();
  // After the reset above this passes nullptr, which stores the null reference: a row pointing at
  // article 3 of a table whose default is also article 3 ends up null.
  AffecterArticle(defaut.get(), ligne);
}

bool TChampReference::AccepteReference(const TypeReferenceArticle& reference) const {
  if (referenceNulle_) return true;
  if (regle_ == RSR_ValeurParDefaut) {
    // A reference to an existing row is always acceptable; a null one only where the class
    // has a default article to stand for it.
    if (!EstReferenceArticleNulle(reference)) return true;
    // The reference is null here, so its table, if it still names one, is the only lead to a
    // default article.
    if (reference.Table == nullptr || classeReferencee_ == nullptr || classeReferencee_->ArticleParDefaut == nullptr)
      return false;
    return classeReferencee_->ArticleParDefaut(*classeReferencee_, reference.Table) != nullptr;
  }
  // Under the other rules only the table is examined, not the row number.
  return reference.Table != nullptr;
}

bool TChampReference::AnnulerReferences(const TypeReferenceArticle& reference) {
  bool change = false;
  // The rows come as a separate list, so the loop can change the values and the index without
  // disturbing the search that found them.
  for (int32_t ligne : ListerReferencants(reference)) {
    AvantModification(ligne, false);
    SetValeur(ligne, ReferenceArticleNulle);
    ApresModification(ligne);
    change = true;
  }
  return change;
}

std::vector<int32_t> TChampReference::ListerReferencants(const TypeReferenceArticle& reference) const {
  if (index_) return index_->Referencants(reference, nullptr);
  // The search matches references as such, whatever column a comparison by parameter left set.
  valeurs_->SetParametreComparaison(0);
  std::vector<int32_t> lignes;
  int32_t ligne = MaxInt;
  int32_t depart = MaxInt;
  // Each search resumes strictly after the last row found. With the reference in rows 2 and 5, a
  // start of MaxInt finds 2, a start of 2 finds 5, and a start of 5 finds nothing and ends the
  // loop.
  while (Chercher(depart, reference, ligne)) {
    lignes.push_back(ligne);
    depart = ligne;
  }
  return lignes;
}

bool TChampReference::AReferencant(const TypeReferenceArticle& reference) const {
  if (index_) {
    int32_t rang = MaxInt;
    bool trouve = false;
    return index_->ChercherReference(reference, rang, trouve) == 0;
  }
  valeurs_->SetParametreComparaison(0);
  int32_t ligne = MaxInt;
  return Chercher(MaxInt, reference, ligne);
}

std::unique_ptr<TCustomChamp> TChampReference::NouvelleColonne(TCustomTable* table) const {
  // The new column has no index yet; Assigner builds one if its source keeps one.
  return std::make_unique<TChampReference>(Nom(), table, classeReferencee_, nullptr, referenceNulle_, regle_,
                                           referenceIndexee_);
}


void TChampReference::Assigner(const TCustomChamp& source, const TParametreAssignationChamp& contexte) {
  const auto& autre = velcor::platform::Transtyper<const TChampReference>(&source);
  // Runs first because it gives this column its own array, so the re-pointing below changes the
  // copy and not the source.
  TChampModele::Assigner(source, contexte);
  // The copy registers under the class it refers to (and leaves the one it referred to).
  if (classeReferencee_ != autre.classeReferencee_) TReferentiel::RetirerReference(this, classeReferencee_);
  classeReferencee_ = autre.classeReferencee_;
  TReferentiel::AjouterReference(this, classeReferencee_);
  referenceNulle_ = autre.referenceNulle_;
  regle_ = autre.regle_;
  referenceIndexee_ = autre.referenceIndexee_;
  // A copy that belongs to a base points at that base's tables: a base copy must not keep
  // references into the base it was copied from (which may be freed before it).
  TBase* base = Table() != nullptr ? Table()->Base() : nullptr;
  if (base != nullptr) {
    for (int32_t ligne = 0; ligne < valeurs_->NombreTotalElements(); ++ligne) {
      // Writing to a free slot would make it look taken, so free rows are passed over.
      if (valeurs_->EstLibre(ligne)) continue;
      TypeReferenceArticle r = valeurs_->Element(ligne);
      if (r.Table == nullptr || r.Table->Base() == base) continue;
      // The table is matched by article class and the row number is kept: row 7 of the source
      // base's table becomes row 7 of this base's table for the same class, or null when the base
      // has none.
      r.Table = base->Table(r.Table->ClasseArticle());
      if (r.Table == nullptr) r = ReferenceArticleNulle;
      valeurs_->ModifierElement(r, ligne);
    }
  }
  // The index is rebuilt rather than copied: its order follows the referenced tables, which
  // the copy may have changed.
  index_.reset();
  // The source must actually keep an index; referenceIndexee_ alone only says that one may be
  // started.
  if (autre.index_ && Table() != nullptr) {
    index_ = std::make_unique<TIndexReferences>(this);
    for (int32_t ligne = 0; ligne < valeurs_->NombreTotalElements(); ++ligne) {
      if (valeurs_->EstLibre(ligne)) continue;
      // Same rule as ApresModification: a refused null stays out of the index.
      if (!referenceNulle_ && valeurs_->Element(ligne).Table == nullptr) continue;
      index_->Inserer(ligne, TypeEnsembleChamps(), false, true);
    }
  }
}

void InitialiserModuleChampReference() { TCustomChamp::EnregistrerClasseChamp(TChampReference::ClasseChampStatique()); }
