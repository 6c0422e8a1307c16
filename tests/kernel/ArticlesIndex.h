#pragma once
// Article classes and helpers for the tests of indexed tables: clients with a code and an age;
// orders of a client and lines of an order (both deleted with what they reference); blocks
// that forbid the deletion of an order; notes re-pointed at the default client.

#include <memory>
#include <string>

#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/Table.h"

class TClientIdx : public TArticle {
  VELCOR_ARTICLE(TClientIdx, TArticle)
 public:
  using TArticle::TArticle;
  // The row whose code is "DEFAUT", when the table has one.
  static std::unique_ptr<TArticle> ArticleParDefaut(const TClasseArticle& classe, TCustomTable* table);
};

class TCommandeIdx : public TArticle {
  VELCOR_ARTICLE(TCommandeIdx, TArticle)
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe);
};

class TLigneIdx : public TArticle {
  VELCOR_ARTICLE(TLigneIdx, TArticle)
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe);
};

class TBlocageIdx : public TArticle {
  VELCOR_ARTICLE(TBlocageIdx, TArticle)
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe);
};

class TNoteIdx : public TArticle {
  VELCOR_ARTICLE(TNoteIdx, TArticle)
 public:
  using TArticle::TArticle;
};

// Rows holding the values to write, as the users of a table hold them in their copies.
class TBrouillonIdx : public TCustomTable {
 public:
  explicit TBrouillonIdx(const TClasseArticle& classe) : TCustomTable(classe, nullptr, 1024, true) {}
  // A fresh blank row and a handle on it (owned by the caller).
  std::unique_ptr<TArticle> Nouveau();
};

TypeReferenceArticle RefIdx(TCustomTable* table, int32_t ligne);
// A client draft with code and age.
std::unique_ptr<TArticle> Client(TBrouillonIdx& brouillon, const std::string& code, int32_t age);
// A draft whose reference column 0 points at (table, row).
std::unique_ptr<TArticle> Lien(TBrouillonIdx& brouillon, TCustomTable* table, int32_t ligne);
// Writes the draft as a new row; its row, MaxInt when refused.
int32_t Creer(TTable& table, TArticle& brouillon);
