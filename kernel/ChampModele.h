#pragma once
// The column template: a column whose values are the elements of a typed array of one
// instance (traits Tr, array class Tab), at the slot whose number is the row. A row that
// never got a value, or whose value was removed, is free; a new row holds the null value.
// Each member (ChampInteger.h, ChampString.h, …) gives its type names and, where it differs
// from the array's element text, its value text.

#include <memory>
#include <string>
#include <typeinfo>

#include "kernel/Array.h"
#include "kernel/CustomChamp.h"
#include "platform/core/EInvalidCast.h"

// The parameter class that carries a value of the column kind Tr: `using Type = TParametre…;`,
// specialised beside each member. Values pass by static_cast (the same type but for the
// interface column, whose reference is the object that answers the interface).
template <class Tr>
struct ParametreDuChamp;

template <class Tr, class Tab = TArrayOf<Tr>>
class TChampModele : public TCustomChamp {
 public:
  using T = typename Tr::Element;
  using Tableau = Tab;

  static const TClasse& ClasseStatique() {
    static const TClasse classe{"_CHAMP_CLASS_", &TCustomChamp::ClasseStatique(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  // Values in pages of 1024, owned by the column when the flag is set.
  TChampModele(const std::string& nom, TCustomTable* table, const void* argument, int32_t entier, bool possedeValeurs)
      : TCustomChamp(nom, table, argument, entier, possedeValeurs),
        valeurs_(std::make_unique<Tab>(1024, true, possedeValeurs)) {}
  ~TChampModele() override = default;

  static const T& ValeurNulle() {
    static const T nul{};
    return nul;
  }

  // The row's value; a free row gives what it last held, a row beyond the storage the null value.
  // A derived column computes the value from its access path when it is not up to date.
  const T& Valeur(int32_t ligne) const {
    if (!AInfosAcces()) return ValeurStockee(ligne);
    // The stored values of a derived column are a cache: reading may fill it.
    return const_cast<TChampModele*>(this)->ValeurDerivee(ligne);
  }
  const T& ValeurStockee(int32_t ligne) const {
    if (ligne < 0 || ligne >= valeurs_->NombreTotalElements()) return ValeurNulle();
    return valeurs_->Element(ligne);
  }
  // Stores the value at the row; publishes nothing.
  virtual void SetValeur(int32_t ligne, const T& valeur) { valeurs_->ModifierElement(valeur, ligne); }
  // Stores a derived value and counts the row as up to date.
  void StockerValeurCalculee(int32_t ligne, const T& valeur) {
    SetValeur(ligne, valeur);
    MarquerCalcule(ligne);
  }
  // The value of the column at `position` of the first article's table at that article's row;
  // the null value for an empty list. EInvalidCast when that column is of another kind.
  virtual T ValeurReferencee(TListeArticles& liste, int32_t position) const {
    int32_t ligne = MaxInt;
    TCustomChamp* colonne = ColonneArticle(liste, 0, position, ligne);
    if (colonne == nullptr) return ValeurNulle();
    return velcor::platform::Transtyper<TChampModele>(colonne).Valeur(ligne);
  }

  void Vider() { valeurs_->Vider(); }
  int32_t Ajouter(const T& valeur) { return valeurs_->Ajouter(valeur); }
  void Enlever(int32_t ligne) { valeurs_->Enlever(ligne, true); }

  int8_t ComparerValeur(int32_t ligne, TypeCritere critere, TypeCritere parametre, const T& valeur) {
    valeurs_->SetCritereComparaison(critere);
    valeurs_->SetParametreComparaison(parametre);
    if (AInfosAcces()) {
      // The derived value may be kept by another column (a transient copy reads its origin's),
      // so the computed value is compared, not this column's own slot; a free row has none.
      if (valeurs_->EstLibre(ligne)) return -2;
      const T derivee = Valeur(ligne);
      const int8_t r = Tr::Comparer(valeur, derivee, critere, parametre);
      return valeurs_->TriInverse() ? static_cast<int8_t>(-r) : r;
    }
    return valeurs_->ComparerAIndice(valeur, ligne);
  }

  // The first row after `depart` (MaxInt: from the first row) holding the value; MaxInt when none.
  bool Chercher(int32_t depart, const T& valeur, int32_t& ligne) const {
    ligne = MaxInt;
    const int32_t apres = depart == MaxInt ? -1 : RangAvant(depart + 1) - 1;
    int32_t rang = -1;
    if (!valeurs_->Chercher(valeur, rang, apres)) return false;
    ligne = valeurs_->IndiceDuRang(rang);
    return true;
  }
  // The last row before `depart` (MaxInt: from the last row) holding the value; MaxInt when none.
  bool ChercherDepuisLaFin(int32_t depart, const T& valeur, int32_t& ligne) const {
    ligne = MaxInt;
    const int32_t avant = depart == MaxInt ? -1 : RangAvant(depart);
    if (avant == 0) return false;
    int32_t rang = -1;
    if (!valeurs_->ChercherDepuisLaFin(valeur, rang, avant)) return false;
    ligne = valeurs_->IndiceDuRang(rang);
    return true;
  }

  const Tab& Valeurs() const { return *valeurs_; }

  int32_t Nombre() const override { return valeurs_->NombreElements(); }
  bool EstLibre(int32_t ligne) const override { return valeurs_->EstLibre(ligne); }
  int32_t PremierLibre() const override { return valeurs_->PremierLibre(); }
  // A row made or freed again has no derived value yet.
  void Initialiser(int32_t ligne) override {
    OublierCalcul(ligne);
    SetValeur(ligne, ValeurNulle());
  }
  void NouvelArticle(int32_t ligne) override {
    OublierCalcul(ligne);
    SetValeur(ligne, ValeurNulle());
  }
  bool SupprimerArticle(int32_t ligne) override {
    OublierCalcul(ligne);
    const bool tenu = !valeurs_->EstLibre(ligne);
    if (tenu) valeurs_->Enlever(ligne, true);
    Notifier(EventId(), nullptr);
    return tenu;
  }
  bool EstNul(int32_t ligne) override {
    if (valeurs_->EstLibre(ligne)) return false;
    if (AInfosAcces())  // computed, wherever the value is kept (see ComparerValeur)
      return Tr::Comparer(ValeurNulle(), Valeur(ligne), valeurs_->CritereComparaison(),
                          valeurs_->ParametreComparaison()) == 0;
    return Tr::Comparer(ValeurNulle(), valeurs_->Element(ligne), valeurs_->CritereComparaison(),
                        valeurs_->ParametreComparaison()) == 0;
  }
  int8_t Comparer(TCustomChamp& autre, int32_t autreLigne, int32_t ligne, TypeCritere critere,
                  TypeCritere parametre) override {
    return ComparerValeur(ligne, critere, parametre, Source(autre).Valeur(autreLigne));
  }
  ComparaisonDirecte Directe() const override {
    return [](TCustomChamp& colonne, TCustomChamp& autre, int32_t autreLigne, int32_t ligne,
              TypeCritere critere) -> int8_t {
      auto& source = static_cast<TChampModele&>(autre);
      auto& moi = static_cast<TChampModele&>(colonne);
      if (moi.AInfosAcces() || source.AInfosAcces()) return moi.ComparerValeur(ligne, critere, 0, source.Valeur(autreLigne));
      // Two stored values: ComparerValeur's own steps, inline.
      moi.valeurs_->SetCritereComparaison(critere);
      moi.valeurs_->SetParametreComparaison(0);
      return moi.valeurs_->ComparerAIndice(source.ValeurStockee(autreLigne), ligne);
    };
  }
  void CopierValeur(TCustomChamp& autre, int32_t autreLigne, int32_t ligne) override {
    TChampModele& source = Source(autre);
    if (&source != this && !source.AInfosAcces()) {
      // Another column's stored value: nothing this column stores can move it.
      SetValeur(ligne, source.ValeurStockee(autreLigne));
    } else {
      const T valeur = source.Valeur(autreLigne);
      SetValeur(ligne, valeur);
    }
    Notifier(EventId(), nullptr);
  }
  std::unique_ptr<TCustomArray> CreerTableau(int32_t nombre) const override {
    auto tableau = std::make_unique<Tab>(32, true, false);
    for (int32_t i = 0; i < nombre; ++i) tableau->ModifierElement(ValeurNulle(), i);
    return tableau;
  }
  void AjouterAuTableau(int32_t ligne, TCustomArray& tableau, int32_t position) const override {
    auto& cible = velcor::platform::Transtyper<Tab>(&tableau);
    if (position >= 0 && position < cible.NombreElements())
      cible.ModifierAuRang(position, Valeur(ligne));
    else
      cible.Ajouter(Valeur(ligne));
  }
  std::string ValeurEnTexte(int32_t ligne) const override {
    if constexpr (requires(const T& v) { Tr::Texte(v); })
      return Tr::Texte(Valeur(ligne));
    else
      return std::string();
  }
  std::string TracerElements(bool detail, TCustomTraceur* traceur) override {
    return valeurs_->Tracer(detail, traceur);
  }

  // The name, position and extra integer, then the values into a new array of the instance
  // (which takes the source array's settings), each copied with the same context.
  void Assigner(const TCustomChamp& source, const TParametreAssignationChamp& contexte) override {
    const auto& autre = velcor::platform::Transtyper<const TChampModele>(&source);
    TCustomChamp::Assigner(source, contexte);
    auto valeurs = std::make_unique<Tab>(32, true, false);
    TParametreAssignationChamp copie(contexte.Valeur1(), contexte.Valeur2(), contexte.TableSource(),
                                     contexte.TableDestination());
    valeurs->Assigner(*autre.valeurs_, &copie);
    valeurs_ = std::move(valeurs);
  }
  void VersParametre(int32_t ligne, TCustomParametre& parametre) const override {
    using P = typename ParametreDuChamp<Tr>::Type;
    auto& cible = velcor::platform::Transtyper<P>(&parametre);
    cible.SetValeur(static_cast<typename P::TypeValeur>(Valeur(ligne)));
  }
  void DepuisParametre(int32_t ligne, const TCustomParametre& parametre) override {
    using P = typename ParametreDuChamp<Tr>::Type;
    const auto& source = velcor::platform::Transtyper<const P>(&parametre);
    SetValeur(ligne, static_cast<T>(source.Valeur()));
  }

 protected:
  // The other column as a column of this template, EInvalidCast when it is not one. A column of
  // the very class of this one (the usual case: a row copied or compared within one table's
  // class) needs no search of the class tree.
  TChampModele& Source(TCustomChamp& autre) const {
    if (typeid(autre) == typeid(*this)) return static_cast<TChampModele&>(autre);
    return velcor::platform::Transtyper<TChampModele>(&autre);
  }

  // The derived value of a row, kept by the column of the row's reference (Valeur). A row
  // that does not exist has none: storing one would make its free slot look taken again.
  const T& ValeurDerivee(int32_t ligne) {
    TypeReferenceArticle reference;
    auto* cache = dynamic_cast<TChampModele*>(ColonneDuCalcul(ligne, reference));
    if (cache == nullptr) return ValeurNulle();
    const int32_t rangee = reference.NumeroArticle;
    if (cache->valeurs_->EstLibre(rangee)) return ValeurNulle();
    cache->OublierCalculsInvalides();
    if (cache->NonCalcule(rangee)) {
      TListeArticles* atteints = cache->ArticlesAtteints(reference);
      cache->StockerValeurCalculee(rangee, cache->ValeurReferencee(*atteints, cache->NumeroChampFinal()));
    }
    return cache->ValeurStockee(rangee);
  }

  // The number of occupied slots below the row.
  int32_t RangAvant(int32_t ligne) const {
    if (ligne <= 0) return 0;
    const int32_t fin = std::min(ligne, valeurs_->NombreTotalElements());
    if (fin <= 0) return 0;
    return valeurs_->RangDeIndice(fin - 1) + 1;
  }

  std::unique_ptr<Tab> valeurs_;
};
