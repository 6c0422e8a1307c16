#pragma once
// Access paths of derived fields. A path (TInfosAcces) is a list of steps, each an article class,
// a column position in that class and an optional filter; walking it from a row's article gives
// the articles reached, whose column at the last step's position is the derived value. A derived
// column keeps a TInfosAccesPourChamp, which subscribes to the columns on the path and is marked
// invalid as soon as one of them publishes a change, so that the column's cached values are
// dropped at the next read.
//
//   auto* chemin = new TInfosAcces;                          // the row's class → its class's name
//   chemin->AjouterEtape(TEleve::ClasseArticleStatique(), 1);   // reference column "Classe"
//   chemin->AjouterEtape(TClasse::ClasseArticleStatique(), 0);  // its "Nom"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjetAbonnant.h"
#include "kernel/Array.h"
#include "kernel/ListeArticles.h"

struct TClasseArticle;
class TBase;
class TChampPublie;
class TCustomChamp;
class TCustomTable;
class TTable;

// One step: the class of the articles met, the column position in it, the filter (owned by
// the path; nullptr accepts every article).
struct TypeItemInfoAcces {
  const TClasseArticle* ClasseArticle = nullptr;
  int32_t NumeroChamp = 0;
  TCustomFiltreArticle* Filtre = nullptr;
};

struct TraitsItemInfoAcces {
  using Element = TypeItemInfoAcces;
  static constexpr const char* NomTableau = "TArrayOfItemInfoAcces";
  static constexpr const char* NomType = "TypeItemInfoAcces";
  static int8_t Comparer(const Element& a, const Element& b, TypeCritere, TypeCritere);
  static Element Copier(const Element& e, TObject*) { return e; }
  // The class name, then NumeroChamp; the filter is not written, and an unknown class reads nil.
  static void Ecrire(const Element& e, IFormatter& f);
  static Element Lire(IFormatter& f);
  static std::string TracerElement(const Element& e, bool detail, TCustomTraceur* traceur);
};

extern template class TCustomArrayOf<TraitsItemInfoAcces>;
extern template class TArrayOf<TraitsItemInfoAcces>;
using TArrayOfItemInfoAcces = TArrayOf<TraitsItemInfoAcces>;

class TInfosAcces : public TArrayOfItemInfoAcces {
  VELCOR_CLASSE(TInfosAcces, TArrayOfItemInfoAcces)
 public:
  TInfosAcces();
  // Frees every step's filter, then the steps.
  ~TInfosAcces() override;
  // The steps' filters go with the steps: also when a path is read back over its former steps.
  void Vider() override;

  // Appends a step; the path takes the filter back from the collector and owns it.
  void AjouterEtape(const TClasseArticle& classe, int32_t numeroChamp, TCustomFiltreArticle* filtre = nullptr);
  int32_t NombreEtapes() const { return NombreElements(); }
  const TypeItemInfoAcces& Etape(int32_t i) const { return ElementAuRang(i); }
  // The column position of the last step; -1 for a path without step.
  int32_t NumeroChampFinal() const;

  // The first wrong step of the path of a field of the class, -1 when every step is right.
  // Every step but the last is over a field of an article class; a step is right when its
  // class and the class of the articles reached so far descend one from the other (forwards),
  // or when its field refers to such a class (backwards: the articles of the step's class that
  // refer to those reached). The last field holds a value of the derived field's own type, or
  // the derived field is an array (a list of articles is one).
  int32_t EtapeIncorrecte(const TChampPublie& champ, const TClasseArticle& classe) const;
};

// The check of the access paths of an article class's fields (the referential's node check):
// Format("L'élément (%s, %s) du chemin est incorrect", [class of the first wrong step, its
// position]) for the first field whose path has a wrong step; empty when every path is right.
std::string VerifierCheminsClasse(const TClasseArticle& classe);

// The walk of one derived column's path, and its subscriptions to the columns on the path.
class TInfosAccesPourChamp : public TObjetAbonne {
  VELCOR_CLASSE(TInfosAccesPourChamp, TObjetAbonne)
 public:
  // The path stays the field's.
  explicit TInfosAccesPourChamp(const TInfosAcces* chemin);
  // Takes itself out of the columns it subscribed to that still exist.
  ~TInfosAccesPourChamp() override;

  const TInfosAcces& Chemin() const { return *chemin_; }
  bool Invalide() const { return invalide_; }
  // Counts the changes published on the path; a holder of values sorted by this column (an
  // index) compares it with the count it saw, since any read of a value clears Invalide.
  uint32_t Generation() const { return generation_; }
  TBase* Base() const { return base_; }
  // A column on the path changed: the column's derived values are all to be computed again.
  bool SurNotification(TObject* editeur, TypeEventId id, TObject* donnee) override;

  // For each step, the base's tables of the step's class, and a subscription to their column
  // at the step's position. Tables added later are not subscribed.
  void PreparerEtapes();
  // The articles reached from the reference at the end of the path (a new list handed to the
  // collector). The first walk takes the base of the reference's table and prepares the steps.
  // Clears Invalide.
  TListeArticles* ArticlesAtteints(const TypeReferenceArticle& depart);

 private:
  struct Abonnement {
    TCustomTable* Table;
    TCustomChamp* Colonne;
  };

  bool invalide_ = false;
  uint32_t generation_ = 0;
  const TInfosAcces* chemin_;
  TBase* base_ = nullptr;
  bool prepare_ = false;
  std::vector<std::vector<TTable*>> etapes_;
  std::vector<Abonnement> abonnements_;
};

// One step over each article of the current list: backwards (the article is not of the step's
// class), the rows of the step's tables whose reference column refers to it; forwards, the
// article its reference column refers to (itself over another column), when the filter accepts
// it. Gathers articles, or (without TousLesArticles, over a column that is not a reference) the
// column's values in an array of that column's kind. Never stops the walk.
class TTraitementInfosAcces : public TCustomTraiterArticle {
  VELCOR_CLASSE(TTraitementInfosAcces, TCustomTraiterArticle)
 public:
  explicit TTraitementInfosAcces(bool tousLesArticles);
  ~TTraitementInfosAcces() override;

  void DefinirEtape(const TypeItemInfoAcces& etape, const std::vector<TTable*>* tables);
  bool Traiter(TListeArticles& liste) override;

  bool TousLesArticles() const { return tousLesArticles_; }
  // The gathered articles; nullptr before the first.
  TListeArticles* Articles() const { return articles_.get(); }
  // The gathered values; nullptr before the first.
  TCustomArray* Valeurs() const { return valeurs_.get(); }

 private:
  void AjouterArticle(const TypeReferenceArticle& reference);

  const TClasseArticle* classe_ = nullptr;
  int32_t numeroChamp_ = 0;
  TCustomFiltreArticle* filtre_ = nullptr;
  const std::vector<TTable*>* tables_ = nullptr;
  bool tousLesArticles_;
  std::unique_ptr<TListeArticles> articles_;
  std::unique_ptr<TCustomArray> valeurs_;
  int32_t nombreValeurs_ = 0;
};
