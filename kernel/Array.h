#pragma once
// The plain and fixed forms of the typed container template. TArrayOf<Tr> keeps its slots in
// one block whose capacity is a whole number of pages of ElementsParPage slots, with one
// occupancy bit per slot; shifts are single block moves of the slots and of the bits.
// TFixedArrayOf<Tr> has a fixed number of slots, all occupied from creation on.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/ArrayOfBit.h"
#include "kernel/CustomArray.h"

template <class Tr>
class TArrayOf : public TCustomArrayOf<Tr> {
  using Base = TCustomArrayOf<Tr>;

 public:
  using T = typename Tr::Element;

  static const TClasse& ClasseStatique() {
    static const TClasse classe{Tr::NomTableau, &Base::ClasseStatique(), FabriqueVierge<TArrayOf>()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  explicit TArrayOf(int32_t elementsParPage = 32, bool dynamique = false, bool libererElements = false)
      : Base(elementsParPage, dynamique, libererElements) {}
  ~TArrayOf() override {
    // Each form empties itself while its own operations are still there.
    if (this->libererElements_) this->Vider();
  }

  // The storage accessors are final, so that calls through a plain array (the columns' values)
  // are direct: a column comparison makes several per step of a search.
  int32_t NombreTotalElements() const final { return capacite_; }
  int32_t NombreElements() const override { return nombre_; }

  void SetNombreTotalElements(int32_t n) override {
    if (n == capacite_) return;
    const int32_t page = this->elementsParPage_;
    const int32_t c = n <= 0 ? 0 : static_cast<int32_t>((int64_t{n} + page - 1) / page * page);
    if (c == capacite_) return;
    Redimensionner(c);
    nombre_ = occupation_->CompterUns(TArrayOfBit::MinInt, TArrayOfBit::MinInt);
  }

  int32_t IndiceDuRang(int32_t rang) const override {
    if (nombre_ == 0 || !occupation_) return -1;
    return occupation_->PositionDuNieme(rang + 1);
  }
  int32_t RangDeIndice(int32_t indice) const override {
    if (!occupation_) return -1;
    return occupation_->CompterUns(0, indice) - 1;
  }
  void Ajuster() override { SetNombreTotalElements(occupation_ ? occupation_->DernierUn() + 1 : 0); }
  void LibererIndice(int32_t indice) override {
    if (!EstLibre(indice)) {
      occupation_->MettreZero(indice);
      --nombre_;
    }
  }
  bool EstLibre(int32_t indice) const final {
    return !occupation_ || indice < 0 || indice >= capacite_ || !occupation_->EstUn(indice);
  }
  int32_t PremierLibre() const override { return occupation_ ? occupation_->PremierZero() : nombre_; }
  int32_t LibreSuivant(int32_t indice) const override {
    if (!occupation_) return capacite_;
    const int32_t p = occupation_->NiemeZeroApres(1, indice);
    return p < 0 ? capacite_ : p;
  }
  const T& Element(int32_t indice) const final { return slots_[static_cast<size_t>(indice)].v; }
  // ComparerA by slot, with direct calls: -1, 0, +1 comparing e with the slot's element
  // (negated under TriInverse), -2 for a free slot.
  int8_t ComparerAIndice(const T& e, int32_t indice) const {
    if (EstLibre(indice)) return -2;
    const int8_t r = Tr::Comparer(e, Element(indice), this->critere_, this->parametre_);
    return this->triInverse_ ? static_cast<int8_t>(-r) : r;
  }

  void Tasser() override {
    const int32_t dernier = this->DernierOccupe();
    int32_t cible = 0;
    for (int32_t i = 0; i <= dernier; ++i) {
      if (!occupation_->EstUn(i)) continue;
      if (cible != i) slots_[static_cast<size_t>(cible)].v = std::move(slots_[static_cast<size_t>(i)].v);
      ++cible;
    }
    if (cible == dernier + 1) return;  // no gap
    for (int32_t i = cible; i <= dernier; ++i) {
      slots_[static_cast<size_t>(i)].v = T{};
      occupation_->MettreZero(i);
    }
    for (int32_t i = 0; i < cible; ++i) occupation_->MettreUn(i);
    Ajuster();
  }

 protected:
  void SerializeCorps(IFormatter& f) override {
    f.WriteInteger(nombre_);
    for (int32_t i = 0; i < capacite_; ++i) f.WriteBoolean(!EstLibre(i));
    for (int32_t i = 0; i < capacite_; ++i) {
      if (EstLibre(i)) continue;
      f.WriteInteger(i);
      Base::EcrireElement(Element(i), f);
    }
  }

  void DeserializeCorps(IFormatter& f, int32_t capacite) override {
    namespace ft = format_tableau;
    using velcor::platform::EReadError;
    const int32_t nombre = ft::LireEntier(f);
    if (capacite > f.Restant() || nombre < 0 || nombre > capacite) throw EReadError();
    std::vector<bool> occupe(static_cast<size_t>(capacite));
    int32_t uns = 0;
    for (int32_t i = 0; i < capacite; ++i) uns += (occupe[static_cast<size_t>(i)] = ft::LireBooleen(f)) ? 1 : 0;
    if (uns != nombre || int64_t{nombre} * 4 > f.Restant()) throw EReadError();  // slot numbers
    this->SetNombreTotalElements(0);
    this->SetNombreTotalElements(capacite);
    for (int32_t i = 0; i < capacite_; ++i) {  // the fixed form comes back all occupied
      if (occupation_->EstUn(i)) {
        occupation_->MettreZero(i);
        --nombre_;
      }
    }
    int32_t precedent = -1;
    for (int32_t k = 0; k < nombre; ++k) {
      const int32_t slot = ft::LireEntier(f);
      if (slot <= precedent || slot >= capacite || !occupe[static_cast<size_t>(slot)]) throw EReadError();
      precedent = slot;
      Stocker(this->LireElementPossede(f), slot, false);
    }
  }

  // Resizes the block and the bits to c slots (new slots zero, dropped slots forgotten).
  virtual void Redimensionner(int32_t c) {
    if (c == 0) {
      std::vector<Case>().swap(slots_);
    } else {
      slots_.resize(static_cast<size_t>(c));
      if (slots_.capacity() / 2 > slots_.size()) slots_.shrink_to_fit();
    }
    if (!occupation_) occupation_ = std::make_unique<TArrayOfBit>();
    occupation_->SetTaille(c);
    capacite_ = c;
  }

  void Stocker(const T& e, int32_t indice, bool detruire) override {
    if (indice >= capacite_) SetNombreTotalElements(indice + 1);
    T& slot = slots_[static_cast<size_t>(indice)].v;
    if (occupation_->EstUn(indice)) {
      if (detruire && this->libererElements_ && !Base::Identiques(e, slot) && !this->TenuAilleurs(slot, indice)) {
        T ancien = slot;
        this->DetruireElement(ancien);
      }
    } else {
      occupation_->MettreUn(indice);
      ++nombre_;
    }
    slot = e;
  }

  // Elements whose equal ones are the same value sort in the block itself: any sort leaves
  // them in the same arrangement, so the slots need not be gathered. The occupied slots are
  // packed to the front of the block (each free slot's stale value put aside), sorted there,
  // and spread back to their slots from the last one down; the free slots get their values back.
  bool TrierEnPlace() override {
    if constexpr (requires { requires Tr::EgalEstIdentique; }) {
      if (this->triInverse_)
        TrierBloc<true>();
      else
        TrierBloc<false>();
      return true;
    } else {
      return false;
    }
  }

  template <bool kInverse>
  void TrierBloc() {
    const int32_t fin = occupation_->DernierUn() + 1;  // slots past the last occupied one stay as they are
    Case* bloc = slots_.data();
    auto avant = [this](const Case& a, const Case& b) { return this->template ComparerPivot<kInverse>(a.v, b.v) < 0; };
    if (fin == nombre_) {
      std::sort(bloc, bloc + nombre_, avant);
      return;
    }
    std::vector<T> libres;
    libres.reserve(static_cast<size_t>(fin - nombre_));
    int32_t k = 0;
    for (int32_t i = 0; i < fin; ++i) {
      if (occupation_->EstUn(i))
        bloc[k++].v = bloc[i].v;
      else
        libres.push_back(bloc[i].v);
    }
    std::sort(bloc, bloc + nombre_, avant);
    // From the top: the k-th occupied slot is at or above k, so no element is overwritten
    // before it is moved.
    k = nombre_;
    for (int32_t i = fin - 1; i >= 0 && k > 0; --i)
      if (occupation_->EstUn(i)) bloc[i].v = bloc[--k].v;
    size_t l = 0;
    for (int32_t i = 0; i < fin; ++i)
      if (!occupation_->EstUn(i)) bloc[i].v = libres[l++];
  }

  void Rassembler(std::vector<int32_t>& places, std::vector<T>& elements) const override {
    for (int32_t i = 0; i < capacite_ && static_cast<int32_t>(places.size()) < nombre_; ++i) {
      if (!occupation_->EstUn(i)) continue;
      places.push_back(i);
      elements.push_back(slots_[static_cast<size_t>(i)].v);
    }
  }
  // Every gathered slot is occupied: putting back is a plain store.
  void Replacer(const std::vector<int32_t>& places, const std::vector<T>& elements) override {
    for (size_t k = 0; k < places.size(); ++k) slots_[static_cast<size_t>(places[k])].v = elements[k];
  }

  bool RetirerEtDecaler(int32_t k) override {
    const int32_t i = k - 1;
    if (i < 0 || i >= capacite_) return false;
    const int32_t dernier = this->DernierOccupe();
    if (i > dernier) return false;
    if (i == dernier) {
      LibererIndice(dernier);
      if (this->dynamique_) Ajuster();
      return true;
    }
    const bool occupe = occupation_->EstUn(i);
    std::move(slots_.begin() + i + 1, slots_.begin() + dernier + 1, slots_.begin() + i);
    slots_[static_cast<size_t>(dernier)].v = T{};
    occupation_->RetirerBit(i);
    if (occupe) --nombre_;
    Ajuster();
    return occupe;
  }

  void OuvrirPlace(int32_t i) override {
    if (i < 0 || i >= capacite_) return;
    const int32_t dernier = this->DernierOccupe();
    if (i > dernier) return;
    std::move_backward(slots_.begin() + i, slots_.begin() + dernier + 1, slots_.begin() + dernier + 2);
    slots_[static_cast<size_t>(i)].v = T{};
    occupation_->InsererBit(i);
  }

  int32_t capacite_ = 0;
  int32_t nombre_ = 0;
  std::unique_ptr<TArrayOfBit> occupation_;  // made at the first capacity change
  // Each slot wrapped, so that booleans are bytes of their own (no packed vector<bool>).
  struct Case {
    T v{};
  };
  std::vector<Case> slots_;
};

template <class Tr>
class TFixedArrayOf : public TArrayOf<Tr> {
  using Base = TArrayOf<Tr>;

 public:
  using T = typename Tr::Element;

  static const TClasse& ClasseStatique() {
    static const TClasse classe{Tr::NomTableauFixe, &Base::ClasseStatique(), FabriqueVierge<TFixedArrayOf>()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  TFixedArrayOf() : Base(32, false, false) {}
  explicit TFixedArrayOf(int32_t taille, bool libererElements = false) : Base(32, false, libererElements) {
    SetNombreTotalElements(taille);
    this->SetNombreMaxElements(taille);
  }

  void SetNombreTotalElements(int32_t n) override {
    if (n <= 0) {
      this->Redimensionner(0);
      this->nombre_ = 0;
      return;
    }
    if (n == this->capacite_) return;
    this->Redimensionner(n);
    for (int32_t i = 0; i < n; ++i) this->occupation_->MettreUn(i);
    this->nombre_ = n;
  }

  // Not owning: every slot back to zero, all still occupied.
  void Vider() override {
    if (this->libererElements_) {
      Base::Vider();
      return;
    }
    for (auto& c : this->slots_) c.v = T{};
  }
};
