#pragma once
// Whole-table work walks a list of row references with a treatment object, whose Traiter
// answers true to stop. A walk tolerates deletions: references whose row no longer exists (or
// that point into a table that is not a TTable) are dropped as they are met, so a treatment
// may delete the row it is given and cascades may delete rows further on. Filters decide,
// for a reference column, which referencing rows a deletion test or a deletion keeps.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Verification.h"
#include "foundation/RamasseMiettes.h"
#include "kernel/ArrayOfReferenceArticle.h"

class TArticle;
class TCustomChamp;
namespace velcor::platform {
class NoeudXml;
}
class TErreur;

// A list of row references; handed to the collector of temporary objects when asked.
class TListeArticles : public TArrayOfReferenceArticle, public IRamassable {
 public:
  TListeArticles(bool ramasser, bool dynamique, int32_t taillePage);
  TListeArticles(const TListeArticles& autre, bool ramasser);
  ~TListeArticles() override;

  void Ramasser() override;
  void NePlusRamasser() override;
  bool EstRamasse() override;

  TypeEtatInstance Etat() const { return etat_; }
  int32_t Nombre() const { return NombreElements(); }
  const TypeReferenceArticle& Reference(int32_t position) const { return ElementAuRang(position); }
  // Holds the other's references from `debut` on (none when debut is past its end).
  void Copier(const TListeArticles& autre, int32_t debut);
  // Appends the article's reference when the article is valid.
  void AjouterArticle(TArticle& article);
  // Walks from `debut`; true when the treatment stopped the walk.
  bool Traiter(class TCustomTraiterArticle& traitement, int32_t debut = 0);

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  TypeEtatInstance etat_ = EI_Valide;
};

// The current row of a walk or a filter, and an article handle on it.
class TArticleEtReference : public TObjetTemporaire {
  VELCOR_CLASSE(TArticleEtReference, TObjetTemporaire)
 public:
  TArticleEtReference();
  ~TArticleEtReference() override;

  const TypeReferenceArticle& ReferenceCourante() const { return courante_; }
  void SetReference(const TypeReferenceArticle& reference);
  // The row handle of the current row (valid for the current turn); nullptr without table. A
  // table without article factory gets a plain handle of this object's, re-pointed each row.
  TArticle* Article();
  int32_t Numero() const { return courante_.NumeroArticle == MaxInt ? MaxInt : courante_.NumeroArticle + 1; }

 private:
  TypeReferenceArticle courante_ = ReferenceArticleNulle;
  std::unique_ptr<TArticle> libre_;
};

class TCustomTraiterArticle : public TArticleEtReference {
  VELCOR_CLASSE(TCustomTraiterArticle, TArticleEtReference)
 public:
  int32_t Rang() const { return rang_; }
  void SetRang(int32_t rang) { rang_ = rang; }
  // Treats the current article; true stops the walk.
  virtual bool Traiter(TListeArticles& liste) = 0;

 private:
  int32_t rang_ = 0;
};

class TCustomFiltreArticle : public TArticleEtReference {
  VELCOR_CLASSE(TCustomFiltreArticle, TArticleEtReference)
 public:
  bool IgnorerTransitoires() const { return ignorerTransitoires_; }
  // Asked for the current row with the column that references; true keeps it.
  virtual bool Accepter(TCustomChamp* colonne);

 private:
  bool ignorerTransitoires_ = true;
};

// Deletes the current row through its table; stops at the first failure.
class TTraiterDestruction : public TCustomTraiterArticle {
  VELCOR_CLASSE(TTraiterDestruction, TCustomTraiterArticle)
 public:
  bool Traiter(TListeArticles& liste) override;
};

// Gathers, in a list of its own, the references of the articles whose deletion test passes.
class TListerArticleSupprimable : public TCustomTraiterArticle {
  VELCOR_CLASSE(TListerArticleSupprimable, TCustomTraiterArticle)
 public:
  TListerArticleSupprimable();
  ~TListerArticleSupprimable() override;
  TListeArticles& Liste() { return *liste_; }
  bool Traiter(TListeArticles& liste) override;

 private:
  TListeArticles* liste_;
};

// Checks each article: its table's reference check, then the article's own Verifier with the
// options, which may add to that tree; each tree found goes under the walk's tree, made as
// "Erreur Verification Articles" when none was given.
class TVerifierArticle : public TCustomTraiterArticle {
  VELCOR_CLASSE(TVerifierArticle, TCustomTraiterArticle)
 public:
  TVerifierArticle(TypeOptionsVerification options, TErreur* erreur);
  TErreur* Erreur() const { return erreur_; }
  bool Traiter(TListeArticles& liste) override;

 private:
  TypeOptionsVerification options_;
  TErreur* erreur_;
};

// Stops at the first article whose deletion test fails, keeping its error tree.
class TTesterSuppressionImpossible : public TCustomTraiterArticle {
  VELCOR_CLASSE(TTesterSuppressionImpossible, TCustomTraiterArticle)
 public:
  ~TTesterSuppressionImpossible() override;
  TErreur* Erreur() const { return erreur_; }
  // The error tree, now the caller's.
  TErreur* PrendreErreur();
  bool Traiter(TListeArticles& liste) override;

 private:
  TErreur* erreur_ = nullptr;
};

// Gathers the short texts (CR LF between them) or the traces of the articles.
class TTracerArticle : public TCustomTraiterArticle {
  VELCOR_CLASSE(TTracerArticle, TCustomTraiterArticle)
 public:
  TTracerArticle(TCustomTraceur* traceur, bool detail, bool court);
  const std::string& Texte() const { return texte_; }
  bool Traiter(TListeArticles& liste) override;

 private:
  TCustomTraceur* traceur_;
  bool detail_;
  bool court_;
  std::string texte_;
};

// Adds the XML element of each article under a parent element, in the given mode.
class TSaveArticleToXMLNode : public TCustomTraiterArticle {
  VELCOR_CLASSE(TSaveArticleToXMLNode, TCustomTraiterArticle)
 public:
  TSaveArticleToXMLNode(velcor::platform::NoeudXml& parent, int32_t mode) : parent_(&parent), mode_(mode) {}
  bool Traiter(TListeArticles& liste) override;

 private:
  velcor::platform::NoeudXml* parent_;
  int32_t mode_;
};

// Deletion test: keeps the rows of RSR_Suppression and RSR_SuppressionInterdite columns and
// records that a RSR_SuppressionInterdite column forbids the deletion.
class TFiltreSuppressionReferencant : public TCustomFiltreArticle {
  VELCOR_CLASSE(TFiltreSuppressionReferencant, TCustomFiltreArticle)
 public:
  bool Interdit() const { return interdit_; }
  bool Accepter(TCustomChamp* colonne) override;

 private:
  bool interdit_ = false;
};

// Deletion: keeps the rows of RSR_Suppression columns (deleted in cascade), re-points those
// of RSR_ValeurParDefaut columns at the default article (or the null reference).
class TFiltreDestructionReferencant : public TCustomFiltreArticle {
  VELCOR_CLASSE(TFiltreDestructionReferencant, TCustomFiltreArticle)
 public:
  bool Accepter(TCustomChamp* colonne) override;
};
