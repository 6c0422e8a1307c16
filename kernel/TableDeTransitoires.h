#pragma once
// Transient copies: a private copy of a row, kept in a row of the transient table of the
// article's class, that its user changes freely and then writes back to the row it stands
// for (its origin), uses as a search key or writes as a new row. One transient table per
// article class (made on demand by the manager); each row's origin is held in an origin
// column outside the table's columns. Copies last until they are given back or until the
// next collection, which frees them; a transient table that a collection finds empty is
// handed to the collector of temporary objects.
// A transient row that is destroyed leaves the origin column's index, and a reused row comes
// back with the null origin, so an edit never lands in the copy of another row.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Collectable.h"
#include "foundation/RegistreClasses.h"
#include "kernel/CustomTable.h"
#include "kernel/FabriqueArticles.h"

class TChampReference;

// The factory of a transient table: its live copies and the pool of given-back ones.
class TFabriqueTransitoires : public TFabriqueArticles {
  VELCOR_CLASSE(TFabriqueTransitoires, TFabriqueArticles)
 public:
  explicit TFabriqueTransitoires(class TTableDeTransitoires* table);
  ~TFabriqueTransitoires() override;

  // A copy of row numero - 1 of the table, or, with no table and MaxInt, a blank copy that
  // stands for no row; nil for MaxInt with a table.
  TArticle* ObtenirTransitoire(TCustomTable* table, int32_t numero);
  // Back to the pool when it is a live copy.
  void Recycler(TArticle* handle);
  // Frees every copy (a warning line through the default tracer for each live one) and
  // destroys their rows.
  void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override;
  int32_t NombreVivants() const { return static_cast<int32_t>(vivants_.size()); }
  bool EstVivant(const TArticle* handle) const;

 private:
  void Detruire(TArticle* handle);

  class TTableDeTransitoires* transitoires_;
  std::vector<TArticle*> vivants_;
  std::vector<TArticle*> pool_;
};

class TTableDeTransitoires : public TCustomTable, public ICollectable {
  VELCOR_CLASSE(TTableDeTransitoires, TCustomTable)
 public:
  static constexpr int32_t kPasDeChampOriginal = -8;
  static constexpr int32_t kPasDArticleOriginal = -9;

  explicit TTableDeTransitoires(const TClasseArticle& classe, int32_t taillePage = 1024);
  ~TTableDeTransitoires() override;

  TChampReference* ColonneOrigine() const { return origine_.get(); }
  TFabriqueTransitoires& Fabrique() { return *fabrique_; }

  // Copies nothing: transient rows stand for rows of one table and belong to their copies.
  void Assigner(const TCustomTable&, TBase*) override {}
  // The row's origin.
  TypeReferenceArticle Reference(int32_t ligne) override;
  bool NouvelArticle(int32_t& ligne) override;
  bool DetruireArticle(int32_t numero) override;
  bool ModifierTransitoire(TArticle& article, int32_t ligne) override;
  // Writes the article into the origin of row numero - 1 through the origin's table.
  bool EcrireArticle(int32_t numero, TArticle& article) override;
  // Deletes the origin of the article's row; a copy without origin answers true.
  bool Supprimer(TArticle& article) override;
  std::string MessageErreur() const override;

  TArticle* Article(TCustomTable* table, int32_t numero);
  void LibererArticle(TArticle* handle);
  bool Rattacher(int32_t ligneOrigine, TCustomTable* tableOrigine, bool copier, int32_t ligne);
  // Every copy whose origin is (row, table) gets the null origin.
  void DetacherOrigine(int32_t ligne, TCustomTable* table);
  // Every copy whose origin is a row of the table gets the null origin.
  void DetacherTable(const TCustomTable* table);
  TCustomTable* TableOrigine(int32_t ligne);
  int32_t NumeroOrigine(int32_t ligne);
  void ViderLigne(int32_t ligne);

  // ICollectable, on the collectable node; Collecter hands an empty table to the collector.
  TypeOptionsCollecte Options() const override { return noeud_->Options(); }
  void SetOptions(TypeOptionsCollecte options) override { noeud_->SetOptions(options); }
  bool CollecteActive() const override { return noeud_->CollecteActive(); }
  void SetCollecteActive(bool active) override { noeud_->SetCollecteActive(active); }
  void AjouterOptions(TypeOptionsCollecte options) override { noeud_->AjouterOptions(options); }
  void RetirerOptions(TypeOptionsCollecte options) override { noeud_->RetirerOptions(options); }
  void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  std::unique_ptr<TFabriqueTransitoires> fabrique_;
  std::unique_ptr<TChampReference> origine_;
  std::unique_ptr<TCustomCollectable> noeud_;
};

// The transient table of each article class, made on first request.
class TGestionnaireTablesTransitoires : public TClasseFinalisable {
  VELCOR_CLASSE(TGestionnaireTablesTransitoires, TClasseFinalisable)
 public:
  static TTableDeTransitoires& TableTransitoires(const TClasseArticle& classe);
  // The class's table when there is one.
  static TTableDeTransitoires* Trouver(const TClasseArticle& classe);
  static void Retirer(const TClasseArticle& classe);
  // Every copy of every transient table that stands for a row of the table (being freed) gets
  // the null origin.
  static void DetacherTable(const TCustomTable* table);
  // Frees every transient table still alive.
  void Finaliser() override;

 private:
  static TGestionnaireTablesTransitoires& Detenteur();
  std::map<const TClasseArticle*, TTableDeTransitoires*> tables_;
};

// The row an article stands for: its origin for a transient copy, else its own row.
TypeReferenceArticle ReferenceRepresentee(TArticle& article);
