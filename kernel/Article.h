#pragma once
// An article is the handle through which one row of a kernel table is read and written. An
// article class (a descendant of TArticle declared with VELCOR_ARTICLE) lists its published
// fields once, with VELCOR_PROPRIETES, each at the column position given by its index; its
// tables are built from that list and its typed accessors go straight to the column of that
// position at the article's row. A handle is a row handle (0), a transient copy (1) or a plain
// handle (2) that can be re-pointed freely.
//
//   class TPersonne : public TArticle {
//     VELCOR_ARTICLE(TPersonne, TArticle)
//    public:
//     using TArticle::TArticle;
//     std::string Nom() const { return GetString(0); }
//   };
//   VELCOR_PROPRIETES(TPersonne, Propriete(0, "Nom", "STRING", tkLString))   // in the .cpp

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "foundation/ObjetInterfacable.h"
#include "foundation/Traceur.h"
#include "kernel/CustomTable.h"
#include "kernel/ExportableXML.h"
#include "kernel/ListeChampsPublies.h"
#include "kernel/ProprietesDeclarees.h"
#include "platform/core/EInvalidCast.h"

class TArticle;
class TErreur;
class TListeArticles;
class TTableDeTransitoires;

// An article class: its class, its parent's descriptor, its maker and its class-level
// operations, each called with the descriptor of the class it is asked of.
struct TClasseArticle {
  const TClasse* Classe = nullptr;
  const TClasseArticle* Parent = nullptr;
  TArticle* (*Creer)(TCustomTable* table, uint8_t genre, int32_t numero) = nullptr;
  TListeChampsPublies* (*ChampsPublies)(const TClasseArticle& classe) = nullptr;
  void (*DefinirIndex)(const TClasseArticle& classe, TCustomTable* table) = nullptr;
  void (*CreerArticlesParDefaut)(const TClasseArticle& classe, TCustomTable* table) = nullptr;
  std::unique_ptr<TArticle> (*ArticleParDefaut)(const TClasseArticle& classe, TCustomTable* table) = nullptr;

  const char* Nom() const { return Classe->Nom; }
  bool HeriteDe(const TClasseArticle& autre) const;
  // The class's fields in column order, made once by ChampsPublies and kept for the run.
  const TListeChampsPublies& Champs() const;
  // The descriptor of an article class that has been used, nullptr otherwise.
  static const TClasseArticle* Trouver(const TClasse& classe);

  // The descriptor of C, declared to the property registry and to Trouver.
  template <class C>
  static TClasseArticle De(const TClasseArticle* parent) {
    TClasseArticle c;
    c.Classe = &C::ClasseStatique();
    c.Parent = parent;
    c.Creer = [](TCustomTable* table, uint8_t genre, int32_t numero) -> TArticle* {
      return new C(table, genre, numero);
    };
    c.ChampsPublies = &C::ChampsPublies;
    c.DefinirIndex = &C::DefinirIndex;
    c.CreerArticlesParDefaut = &C::CreerArticlesParDefaut;
    c.ArticleParDefaut = &C::ArticleParDefaut;
    DeclarerProprietes(C::ClasseStatique(), &C::ProprietesPropres);
    return c;
  }
  void Enregistrer() const;
};

// Placed first in the body of an article class; the class defines ProprietesPropres with
// VELCOR_PROPRIETES and may hide the class-level operations of TArticle with its own.
#define VELCOR_ARTICLE(NomClasse, NomParent)                                                   \
  VELCOR_CLASSE(NomClasse, NomParent)                                                          \
 public:                                                                                       \
  static std::span<const TDeclarationPropriete> ProprietesPropres();                           \
  static const ::TClasseArticle& ClasseArticleStatique() {                                     \
    static const ::TClasseArticle classe = [] {                                                \
      ::TClasseArticle c = ::TClasseArticle::De<NomClasse>(&NomParent::ClasseArticleStatique()); \
      c.Enregistrer();                                                                         \
      return c;                                                                                \
    }();                                                                                       \
    return classe;                                                                             \
  }                                                                                            \
  const ::TClasseArticle& ClasseArticle() const override { return ClasseArticleStatique(); }   \
                                                                                               \
 private:

// A field of an article class: its class is made known with it.
template <class C>
TDeclarationPropriete ProprieteArticle(int32_t index, const char* nom) {
  return TDeclarationPropriete{index, nom, C::ClasseStatique().Nom, tkClass, []() -> const TClasse& {
                                 C::ClasseArticleStatique();
                                 return C::ClasseStatique();
                               }};
}

class TArticle : public TObjetInterfacable, public IExportableXML {
  VELCOR_CLASSE(TArticle, TObjetInterfacable)
 public:
  static constexpr uint8_t kHandleLigne = 0;
  static constexpr uint8_t kCopieTransitoire = 1;
  static constexpr uint8_t kHandleLibre = 2;
  static constexpr uint8_t kEtatValide = 0;
  static constexpr uint8_t kEtatLibere = 2;

  // A handle of the given kind on row numero - 1 of the table (MaxInt: no row).
  TArticle(TCustomTable* table, uint8_t genre, int32_t numero);
  ~TArticle() override;

  static std::span<const TDeclarationPropriete> ProprietesPropres();
  static const TClasseArticle& ClasseArticleStatique();
  virtual const TClasseArticle& ClasseArticle() const { return ClasseArticleStatique(); }

  // Class-level operations (the first argument is the class asked).
  static TListeChampsPublies* ChampsPublies(const TClasseArticle& classe);
  static void DefinirIndex(const TClasseArticle&, TCustomTable*) {}
  static void CreerArticlesParDefaut(const TClasseArticle&, TCustomTable*) {}
  static std::unique_ptr<TArticle> ArticleParDefaut(const TClasseArticle&, TCustomTable*) { return nullptr; }

  int32_t NumeroSerie() const { return numeroSerie_; }
  uint8_t Genre() const { return genre_; }
  TCustomTable* Table() const { return table_; }
  int32_t Ligne() const { return ligne_; }
  int32_t Rang() const { return rang_; }
  void SetRang(int32_t rang) { rang_ = rang; }
  uint8_t Etat() const { return etat_; }

  bool EstValide() const;
  void Detacher();
  // The zero reference (row 0, no table) when the article is not valid or has no row.
  TypeReferenceArticle Reference() const;
  // Designates row numero - 1 of the table from now on. A transient copy takes that row as
  // its origin instead, and its values too when `copier` is set.
  void Positionner(TCustomTable* table, int32_t numero, bool copier);
  // A transient copy stands for no row from now on (its values stay); nothing for the others.
  void DetacherOrigine();

  // The transient table of the class, a transient copy of row numero - 1 of a table from it,
  // and the giving back of a copy to its class's transient table.
  static TTableDeTransitoires& TableTransitoires(const TClasseArticle& classe);
  static TArticle* ObtenirTransitoire(const TClasseArticle& classe, TCustomTable* table, int32_t numero);
  void Liberer();

  // A transient copy's row goes back to the null values; nothing for the other kinds.
  virtual void Reinitialiser();
  // Takes the source's values: a row handle writes them into its row, a transient copy into
  // its own row (its origin unchanged); a plain handle designates the source's row instead.
  virtual bool Assigner(TArticle& source);
  // As Assigner, except that a transient copy also takes the row the source stands for as
  // its origin (the source's origin when the source is itself a transient copy).
  virtual bool Affecter(TArticle& source);

  // The operations that report an error tree (handed to the collector) or nullptr.
  // Writes the article as a new row of the table and designates that row.
  virtual TErreur* Creer(TCustomTable* table);
  // With a source, first takes its values (Assigner).
  virtual TErreur* Modifier(TArticle* source);
  // Whether the row may be deleted: refused when a reference forbids it, or when a row that
  // would be deleted with it refuses its own deletion (its error under the refusal).
  virtual TErreur* TesterSuppression();
  // Deletes the row through its table; on success the handle loses its table and row.
  virtual TErreur* Supprimer();

  // 0 for the same object; same class: the first differing column decides; different
  // classes: the other's class name against this one's, without case.
  int Comparer(TArticle& autre);

  // Typed access to the column at a position (EInvalidCast when it is not a column of that
  // kind, or when the article has no table).
  template <class Champ>
  Champ& ColonneDe(int32_t position) const {
    return velcor::platform::Transtyper<Champ>(table_ != nullptr ? table_->Colonne(position) : nullptr);
  }
  template <class Champ>
  typename Champ::T GetValeur(int32_t position) const {
    return ColonneDe<Champ>(position).Valeur(ligne_);
  }
  template <class Champ>
  void SetValeur(int32_t position, const typename Champ::T& valeur) {
    ColonneDe<Champ>(position).SetValeur(ligne_, valeur);
  }
  uint32_t GetCardinal(int32_t position) const;
  void SetCardinal(int32_t position, uint32_t valeur);
  int32_t GetInteger(int32_t position) const;
  void SetInteger(int32_t position, int32_t valeur);
  std::string GetString(int32_t position) const;
  void SetString(int32_t position, const std::string& valeur);
  TObject* GetObject(int32_t position) const;
  void SetObject(int32_t position, TObject* valeur);

  // The article's own checks, run by its verifiable delegate and by the table's walk with
  // the tree of its reference checks (to which it may add); nothing in the base.
  virtual void Verifier(TypeOptionsVerification options, TErreur*& erreur);
  // Every article whose deletion test passes, in the list's order, in a new list handed to the
  // collector of temporary objects.
  virtual TListeArticles* ListerSupprimables(TListeArticles& liste);

  // The article is IVerifiable through a delegate made on first use, and ITracable through
  // that delegate's own trace delegate.
  IVerifiable& Verifiable() { return Delegue(); }
  bool TraceActive() { return Delegue().TraceActive(); }
  void SetTraceActive(bool active) { Delegue().SetTraceActive(active); }
  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur);
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur);
  virtual std::string TexteCourt();

  // "article" with "numero" (the row's number; a transient copy's origin's; MaxInt when the
  // article is not valid), then one "champ" per column holding the row's value text. A
  // transient copy shows its own values, unsaved edits included.
  void ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
  TDelegueVerifiable<TArticle>& Delegue() { return DelegueVerifiable(delegue_, this); }

 private:
  int32_t numeroSerie_;
  uint8_t genre_;
  TCustomTable* table_ = nullptr;
  int32_t ligne_ = MaxInt;
  int32_t rang_ = 0;
  uint8_t etat_ = kEtatValide;
  std::unique_ptr<TDelegueVerifiable<TArticle>> delegue_;

  // Assigner and Affecter differ only for a transient copy (`avecOrigine`).
  bool Prendre(TArticle& source, bool avecOrigine);
};
