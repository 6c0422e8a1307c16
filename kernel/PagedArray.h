#pragma once
// The paged form of the typed container template. TPagedArrayOf<Tr> keeps a list of pages,
// each a TPageOf<Tr> of ElementsParPage slots that trims its own storage to nothing when it
// becomes empty; growing appends pages and never moves the whole storage. A paged array
// never destroys elements. Pages carry a class name of their own instance, registered with
// the instance's classes, so that a paged array read back from a stream finds its pages.

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/RegistreClasses.h"
#include "kernel/Array.h"

template <class Tr>
class TPageOf : public TArrayOf<Tr> {
  using Base = TArrayOf<Tr>;

 public:
  static const TClasse& ClasseStatique() {
    static const TClasse classe{Tr::NomPage, &Base::ClasseStatique(), FabriqueVierge<TPageOf>()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  explicit TPageOf(int32_t elementsParPage = 32) : Base(elementsParPage, true, false) {}

  template <class>
  friend class TPagedArrayOf;
};

template <class Tr>
class TPagedArrayOf : public TCustomArrayOf<Tr> {
  using Base = TCustomArrayOf<Tr>;
  using Page = TPageOf<Tr>;

 public:
  using T = typename Tr::Element;

  static const TClasse& ClasseStatique() {
    static const TClasse classe{Tr::NomTableauPagine, &Base::ClasseStatique(), FabriqueVierge<TPagedArrayOf>()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  explicit TPagedArrayOf(int32_t elementsParPage = 32, bool dynamique = false, bool libererElements = false)
      : Base(elementsParPage, dynamique, libererElements) {}
  ~TPagedArrayOf() override {
    if (this->libererElements_) this->Vider();
  }

  int32_t NombrePages() const { return static_cast<int32_t>(pages_.size()); }

  int32_t NombreTotalElements() const override { return NombrePages() * this->elementsParPage_; }
  int32_t NombreElements() const override {
    Cumuler();
    return total_;
  }

  void SetNombreTotalElements(int32_t n) override {
    const int32_t page = this->elementsParPage_;
    const size_t p = n <= 0 ? 0 : static_cast<size_t>((int64_t{n} + page - 1) / page);
    while (pages_.size() < p) pages_.push_back(std::make_unique<Page>(page));
    while (pages_.size() > p) pages_.pop_back();
    Invalider();
  }

  int32_t IndiceDuRang(int32_t rang) const override {
    if (rang < 0) return -1;
    Cumuler();
    if (rang >= total_) return -1;
    // The page holding the rank: the most pages whose elements all come before it, found by a
    // descent of the tree.
    size_t p = 0;
    int32_t reste = rang;
    for (size_t pas = puissance_; pas > 0; pas >>= 1) {
      if (p + pas <= puissance_ && arbre_[p + pas] <= reste) {
        p += pas;
        reste -= arbre_[p];
      }
    }
    return static_cast<int32_t>(p) * this->elementsParPage_ + pages_[p]->IndiceDuRang(reste);
  }
  int32_t RangDeIndice(int32_t indice) const override {
    if (indice < 0) return -1;
    Cumuler();
    const size_t p = static_cast<size_t>(indice / this->elementsParPage_);
    if (p >= pages_.size()) return total_ - 1;
    int32_t avant = 0;
    for (size_t j = p; j > 0; j &= j - 1) avant += arbre_[j];
    return avant + pages_[p]->RangDeIndice(indice % this->elementsParPage_);
  }
  void Ajuster() override {
    while (!pages_.empty() && pages_.back()->NombreElements() == 0) pages_.pop_back();
    Invalider();
  }
  void LibererIndice(int32_t indice) override {
    if (indice < 0 || indice >= NombreTotalElements()) return;
    Page& page = PageDe(indice);
    const int32_t avant = page.NombreElements();
    page.Enlever(indice % this->elementsParPage_, true);
    Compter(static_cast<size_t>(indice / this->elementsParPage_), page.NombreElements() - avant);
  }
  bool EstLibre(int32_t indice) const override {
    if (indice < 0 || indice >= NombreTotalElements()) return true;
    return PageDe(indice).EstLibre(indice % this->elementsParPage_);
  }
  int32_t PremierLibre() const override {
    const int32_t page = this->elementsParPage_;
    for (size_t p = 0; p < pages_.size(); ++p) {
      const int32_t libre = pages_[p]->PremierLibre();
      if (libre < page) return static_cast<int32_t>(p) * page + libre;
    }
    return NombreTotalElements();
  }
  int32_t LibreSuivant(int32_t indice) const override {
    const int32_t page = this->elementsParPage_;
    size_t p = static_cast<size_t>(indice < 0 ? 0 : indice / page);
    int32_t depuis = indice < 0 ? -1 : indice % page;
    for (; p < pages_.size(); ++p, depuis = -1) {
      const Page& pg = *pages_[p];
      // A page trimmed to nothing is all free.
      const int32_t libre = pg.NombreTotalElements() == 0 ? depuis + 1 : pg.LibreSuivant(depuis);
      if (libre < page) return static_cast<int32_t>(p) * page + libre;
    }
    return NombreTotalElements();
  }
  const T& Element(int32_t indice) const override {
    const Page& pg = PageDe(indice);
    const int32_t i = indice % this->elementsParPage_;
    if (i >= pg.NombreTotalElements()) return Nul();
    return pg.Element(i);
  }

 protected:
  void ChangerElementsParPage(int32_t page) override {
    if (page < 1) page = 1;
    if (page == this->elementsParPage_) return;
    std::vector<std::pair<int32_t, T>> elements;
    for (int32_t i = 0; i < NombreTotalElements(); ++i)
      if (!EstLibre(i)) elements.emplace_back(i, Element(i));
    pages_.clear();
    this->elementsParPage_ = page;
    Invalider();
    for (const auto& [i, e] : elements) Stocker(e, i, false);
  }

  void SerializeCorps(IFormatter& f) override {
    f.WriteInteger(NombrePages());
    for (const auto& page : pages_) f.WriteObject(page.get(), nullptr);
  }

  // Pages must be pages of this instance with this array's page size.
  void DeserializeCorps(IFormatter& f, int32_t /*capacite*/) override {
    using velcor::platform::EReadError;
    const int32_t n = format_tableau::LireNombre(f, format_tableau::kTailleReglages);
    // The capacity (pages x page size) is an int32 like every slot number.
    if (int64_t{n} * this->elementsParPage_ > std::numeric_limits<int32_t>::max()) throw EReadError();
    pages_.clear();
    Invalider();
    for (int32_t p = 0; p < n; ++p) {
      std::unique_ptr<TObject> objet(f.ReadObject());
      auto* page = dynamic_cast<Page*>(objet.get());
      if (page == nullptr || page->ElementsParPage() != this->elementsParPage_ ||
          page->NombreTotalElements() > this->elementsParPage_)
        throw EReadError();
      objet.release();
      // A page never owns; it trims itself when it becomes empty.
      page->CopierReglages(this->elementsParPage_, true, false);
      pages_.emplace_back(page);
    }
    Invalider();
  }

  void Stocker(const T& e, int32_t indice, bool /*detruire*/) override {
    if (indice >= NombreTotalElements()) SetNombreTotalElements(indice + 1);
    Page& page = PageDe(indice);
    const int32_t avant = page.NombreElements();
    page.Stocker(e, indice % this->elementsParPage_, false);
    Compter(static_cast<size_t>(indice / this->elementsParPage_), page.NombreElements() - avant);
  }

  // Element by element: the slots above i move down one place through the stores.
  bool RetirerEtDecaler(int32_t k) override {
    const int32_t i = k - 1;
    if (i < 0 || i >= NombreTotalElements()) return false;
    const int32_t dernier = this->DernierOccupe();
    if (i > dernier) return false;
    const bool occupe = !EstLibre(i);
    for (int32_t j = i; j < dernier; ++j) {
      if (EstLibre(j + 1))
        LibererIndice(j);
      else
        Stocker(T(Element(j + 1)), j, false);
    }
    LibererIndice(dernier);
    if (this->dynamique_) Ajuster();
    return occupe;
  }

  void OuvrirPlace(int32_t i) override {
    if (i < 0 || i >= NombreTotalElements()) return;
    const int32_t f = LibreSuivant(i - 1);
    // Slot i keeps its content (and its occupancy) until the caller stores over it.
    for (int32_t k = f - 1; k >= i; --k) Stocker(T(Element(k)), k + 1, false);
  }

  Page& PageDe(int32_t indice) const { return *pages_[static_cast<size_t>(indice / this->elementsParPage_)]; }

  static const T& Nul() {
    static const T nul{};
    return nul;
  }

  // A change of the pages themselves (added, dropped, replaced): the counts are rebuilt at the
  // next look-up.
  void Invalider() const { cumulValide_ = false; }
  // A page's count moved by delta through a store or a release: the tree follows it.
  void Compter(size_t page, int32_t delta) const {
    if (!cumulValide_ || delta == 0) return;
    for (size_t j = page + 1; j <= puissance_; j += j & (~j + 1)) arbre_[j] += delta;
    total_ += delta;
  }
  void Cumuler() const {
    if (cumulValide_) return;
    puissance_ = std::bit_ceil(std::max<size_t>(pages_.size(), 1));
    arbre_.assign(puissance_ + 1, 0);
    total_ = 0;
    for (size_t p = 0; p < pages_.size(); ++p) {
      arbre_[p + 1] = pages_[p]->NombreElements();
      total_ += arbre_[p + 1];
    }
    for (size_t j = 1; j <= puissance_; ++j) {
      const size_t parent = j + (j & (~j + 1));
      if (parent <= puissance_) arbre_[parent] += arbre_[j];
    }
    cumulValide_ = true;
  }

  std::vector<std::unique_ptr<Page>> pages_;
  // The pages' counts as a prefix-count (Fenwick) tree over a power-of-two number of pages (the
  // pages past the end count nothing): arbre_[j] (j from 1) holds pages j - (j & -j) .. j - 1.
  // Kept through single stores and releases, so rank and slot convert in O(log pages) right
  // after a change; rebuilt only after the pages themselves change.
  mutable std::vector<int32_t> arbre_{0};
  mutable size_t puissance_ = 0;
  mutable int32_t total_ = 0;
  mutable bool cumulValide_ = true;
};

// The one compilation of the template for an element type: declared in the instance's
// header, defined in its source.
#define VELCOR_DECLARER_TABLEAUX(Tr)         \
  extern template class TCustomArrayOf<Tr>;  \
  extern template class TArrayOf<Tr>;        \
  extern template class TPageOf<Tr>;         \
  extern template class TPagedArrayOf<Tr>;   \
  extern template class TFixedArrayOf<Tr>

#define VELCOR_DEFINIR_TABLEAUX(Tr)   \
  template class TCustomArrayOf<Tr>;  \
  template class TArrayOf<Tr>;        \
  template class TPageOf<Tr>;         \
  template class TPagedArrayOf<Tr>;   \
  template class TFixedArrayOf<Tr>

// Registers an instance's classes by name so that a stream can name them: its plain array
// (the given public class), paged array, fixed array and page.
template <class Tr, class Tableau = TArrayOf<Tr>>
void EnregistrerTableaux() {
  TGestionnaireNomsDeClasse::Enregistrer(Tableau::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TPagedArrayOf<Tr>::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TFixedArrayOf<Tr>::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TPageOf<Tr>::ClasseStatique());
}
