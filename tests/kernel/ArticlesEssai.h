#pragma once
// Small article classes and a table for the kernel table tests: one field of every column
// kind, a referenced class with a default article, a class whose three references carry the
// three deletion rules, and a table whose deletion applies the rules first.

#include "kernel/Article.h"
#include "kernel/CustomTable.h"

class TArticleCible : public TArticle {
  VELCOR_ARTICLE(TArticleCible, TArticle)
 public:
  using TArticle::TArticle;
  std::string Code() const { return GetString(0); }
  void SetCode(const std::string& v) { SetString(0, v); }
  // The row whose code is "DEFAUT", when the table has one.
  static std::unique_ptr<TArticle> ArticleParDefaut(const TClasseArticle& classe, TCustomTable* table);
};

// Every column kind, in the order of the registry's members, then a reference.
class TArticleEssai : public TArticle {
  VELCOR_ARTICLE(TArticleEssai, TArticle)
 public:
  using TArticle::TArticle;
  int32_t Numero() const { return GetInteger(0); }
  void SetNumero(int32_t v) { SetInteger(0, v); }
  uint32_t Compteur() const { return GetCardinal(2); }
  void SetCompteur(uint32_t v) { SetCardinal(2, v); }
  std::string Nom() const { return GetString(9); }
  void SetNom(const std::string& v) { SetString(9, v); }
  TObject* Objet() const { return GetObject(11); }
  void SetObjet(TObject* v) { SetObject(11, v); }
};

// Three references to TArticleCible: RSR_Suppression, RSR_SuppressionInterdite, RSR_ValeurParDefaut.
class TArticleLien : public TArticle {
  VELCOR_ARTICLE(TArticleLien, TArticle)
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe);
};

// A reference to its own class, deleted with the referenced row.
class TArticleChaine : public TArticle {
  VELCOR_ARTICLE(TArticleChaine, TArticle)
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe);
};

// A reference to TArticleLien that forbids the deletion of the referenced row.
class TArticleGarde : public TArticle {
  VELCOR_ARTICLE(TArticleGarde, TArticle)
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe);
};

class TArticleVide : public TArticle {
  VELCOR_ARTICLE(TArticleVide, TArticle)
 public:
  using TArticle::TArticle;
};

// A table whose deletion first applies the deletion rules of the references to the row.
class TTableEssai : public TCustomTable {
 public:
  using TCustomTable::TCustomTable;
  bool EstTransitoire() const override { return false; }
  bool SupprimerNumero(int32_t numero) override {
    if (!DetruireReferencants(numero - 1)) return false;
    return DetruireArticle(numero);
  }
  bool Supprimer(TArticle& article) override { return SupprimerNumero(article.Ligne() + 1); }
  // A new row holding the article's values; its number.
  int32_t Nouveau() {
    int32_t ligne = MaxInt;
    return NouvelArticle(ligne) ? ligne + 1 : MaxInt;
  }
};

// A table that has no row left to hand out.
class TTablePleine : public TTableEssai {
 public:
  using TTableEssai::TTableEssai;
  bool NouvelArticle(int32_t&) override {
    SetCodeErreur(kTablePleine);
    return false;
  }
};

// The whole trace of an error tree, and the tree freed.
std::string TexteErreur(TErreur* erreur);

// Every test of the kernel tables needs the column registry.
