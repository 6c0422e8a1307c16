#pragma once
// The search for the rows that reference a row: through every reference column registered on
// the node of the row's table's class and on its ancestors' (the node's columns first), each
// column listing its own referencing rows.

#include <cstdint>
#include <vector>

class TBase;
class TChampReference;
class TCustomFiltreArticle;
class TCustomTable;
class TIndex;
class TListeArticles;
class TNoeudReferentiel;
struct TypeReferenceArticle;

// The rows that hold the reference, from the node (of the reference's table's class) up, as
// the filter accepts them. A filter that skips transient tables skips the columns of transient
// tables; with a base, columns of tables of other bases are skipped. No node: an empty list.
// The list is a temporary handed to the collector (a caller that keeps it adopts it).
TListeArticles* ListerReferencants(TNoeudReferentiel* noeud, const TypeReferenceArticle& reference,
                                   TCustomFiltreArticle* filtre, bool doublons, const TBase* base);

// Whether a column registered from the node up holds the reference in any row (no filter, every
// table); false without a node.
bool ExisteReferencant(TNoeudReferentiel* noeud, const TypeReferenceArticle& reference);

// The rows of one reference column that hold a reference, ascending, and what tells whether a
// listing made now would still find them: the column's reference index and its stamp then.
struct TLignesReferencantes {
  TChampReference* Colonne = nullptr;
  TCustomTable* Table = nullptr;  // the column's table
  const TIndex* Index = nullptr;  // nil: a column that searches its values, never taken as it stands
  uint64_t Estampille = 0;
  std::vector<int32_t> Lignes;
};

// What a row's deletion test reads of its referencing rows, from the node up, skipping the
// columns of transient tables: whether a RSR_SuppressionInterdite column holds the reference,
// and the rows of the RSR_Suppression columns (the rows deleted with it), node's columns first.
// Columns of the other rules are not listed.
struct TReferencantsSuppression {
  bool Interdit = false;
  std::vector<TLignesReferencantes> Cascade;
};
TReferencantsSuppression ListerReferencantsSuppression(TNoeudReferentiel* noeud, const TypeReferenceArticle& reference);

// The rows of the column that hold the reference, ascending (the column's own listing).
TLignesReferencantes ListerLignes(TChampReference* colonne, const TypeReferenceArticle& reference);

// One row's deletion (TTable::Supprimer) lists that row's referencing rows once for both its
// deletion test and the deletion itself. The deletion opens this scope on its stack; the row's
// deletion test (TArticle::TesterSuppression) finds it open for its row and hands it its listing
// (Deposer), which the scope owns from then on and frees when the deletion returns; the deletion
// of the referencing rows (TCustomTable::DetruireReferencants) takes each column's rows out of it
// (Reprendre) when that column's reference index has not changed since the test, and lists the
// column again otherwise. Scopes nest with the cascade; a row finds the innermost one open for it.
class TPartageReferencants {
 public:
  TPartageReferencants(const TCustomTable* table, int32_t ligne);
  ~TPartageReferencants();
  TPartageReferencants(const TPartageReferencants&) = delete;
  TPartageReferencants& operator=(const TPartageReferencants&) = delete;

  // The innermost scope open for the row; nullptr when none.
  static TPartageReferencants* Ouvert(const TCustomTable* table, int32_t ligne);
  void Deposer(TReferencantsSuppression&& liste);
  // The column's rows as the test listed them, moved into `lignes` (true) when the column and its
  // reference index are still those of then and the index has not changed since; false leaves
  // `lignes` alone. Each column's rows are taken once.
  bool Reprendre(TChampReference* colonne, std::vector<int32_t>& lignes);

 private:
  const TCustomTable* table_;
  int32_t ligne_;
  TPartageReferencants* englobant_;
  std::vector<TLignesReferencantes> cascade_;
};
