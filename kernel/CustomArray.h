#pragma once
// The typed container template. TCustomArray is the one abstract base of every typed array;
// TCustomArrayOf<Tr> holds the settings and every algorithm (search, add, insert, remove,
// move, compact, sort, copy, compare), written only in terms of the storage operations that
// the plain, paged and fixed forms supply. Slots are numbered from 0 and are occupied or free;
// a rank is the position of an element among the occupied slots, and is always turned into a
// slot (IndiceDuRang) before an operation works.
//
// One instance of the template per element type: the traits Tr give the element type, its
// class names and its element operations:
//   using Element = ...;                         // the element, held by value
//   static constexpr const char* NomTableau, *NomTableauPagine, *NomTableauFixe, *NomPage;
//   static constexpr const char* NomType;        // opens each element's trace block
//   static int8_t Comparer(const Element& a, const Element& b, TypeCritere c, TypeCritere p);
//   static Element Copier(const Element& e, TObject* contexte);
// and, for the instances whose elements travel in streams, the element's stream form:
//   static void Ecrire(const Element& e, IFormatter& f[, TObject* contexte]);
//   static Element Lire(IFormatter& f[, TObject* contexte]);   // read whole, or EReadError
// (without them nothing is written for an element and reading gives the zero element);
// (an instance whose Lire makes what it answers also gives static void LibererLu(Element), and
// only its kinds that free their elements read any: see LireElementPossede);
// and either Texte(e) (the element's trace is the line "Valeur = " + Texte(e)) or
// TracerElement(e, detail, traceur); optionally Identique(a, b), the identity that decides
// ownership (defaults to equality), and EgalEstIdentique = true where two elements that compare
// equal are the same value under every criterion (integers, addresses): their sort may then take
// any order of steps, since every sort ends with the same arrangement.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "foundation/Serialisable.h"
#include "foundation/Traceur.h"
#include "kernel/FormatTableau.h"

// The comparison criterion and parameter: a number for most element types, an object for some.
using TypeCritere = intptr_t;

// Told by an array copy, before each element copy, which slot is being copied.
class IContexteCopie {
 public:
  virtual void SetIndiceCourant(int32_t indice) = 0;

 protected:
  ~IContexteCopie() = default;
};

class TCustomArray : public TObjetInterfacable, public ISerializable {
  VELCOR_CLASSE(TCustomArray, TObjetInterfacable)
 public:
  virtual int32_t NombreTotalElements() const = 0;
  virtual void SetNombreTotalElements(int32_t n) = 0;
  virtual int32_t NombreElements() const = 0;
  virtual bool TriInverse() const = 0;
  virtual void SetTriInverse(bool b) = 0;
  virtual int8_t Comparer(const TCustomArray& autre) const = 0;
  virtual void Vider() = 0;
  virtual void AjouterTableau(const TCustomArray& autre) = 0;
  virtual void RetirerTableau(const TCustomArray& autre) = 0;

 protected:
  void* ObtenirInterface(const TGUID& iid) override {
    if (iid == ISerializable::IID) return static_cast<ISerializable*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
  }
};

template <class Tr>
class TCustomArrayOf : public TCustomArray, public TTracableParDelegue<TCustomArrayOf<Tr>> {
 public:
  using T = typename Tr::Element;

  static const TClasse& ClasseStatique() {
    static const TClasse classe{"_CUSTOM_ARRAY_CLASS_", &TCustomArray::ClasseStatique(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  explicit TCustomArrayOf(int32_t elementsParPage = 32, bool dynamique = false, bool libererElements = false)
      : elementsParPage_(elementsParPage < 1 ? 1 : elementsParPage),
        dynamique_(dynamique),
        libererElements_(libererElements) {}

  // Settings.
  int32_t ElementsParPage() const { return elementsParPage_; }
  bool Dynamique() const { return dynamique_; }
  bool LibererElements() const { return libererElements_; }
  bool AvecDoublons() const { return avecDoublons_; }
  void SetAvecDoublons(bool b) {
    if (b == avecDoublons_) return;
    // Duplicates cannot be switched off while two equal elements are present.
    avecDoublons_ = b || ContientDoublons();
  }
  bool ToujoursTrie() const { return toujoursTrie_; }
  void SetToujoursTrie(bool b) {
    toujoursTrie_ = b;
    if (b && NombreElements() > 0) {
      Tasser();
      Trier();
    }
  }
  bool TriInverse() const override { return triInverse_; }
  void SetTriInverse(bool b) override {
    if (b == triInverse_) return;
    triInverse_ = b;
    if (toujoursTrie_) Trier();
  }
  TypeCritere CritereComparaison() const { return critere_; }
  void SetCritereComparaison(TypeCritere v) {
    if (v == critere_) return;
    critere_ = v;
    if (toujoursTrie_) Trier();
  }
  TypeCritere ParametreComparaison() const { return parametre_; }
  void SetParametreComparaison(TypeCritere v) {
    if (v == parametre_) return;
    parametre_ = v;
    if (toujoursTrie_) Trier();
  }
  // Declared maximum: stored and copied, never enforced.
  int32_t NombreMaxElements() const { return nombreMax_; }
  void SetNombreMaxElements(int32_t n) { nombreMax_ = n; }

  // Storage, supplied by each form.
  virtual int32_t IndiceDuRang(int32_t rang) const = 0;
  virtual int32_t RangDeIndice(int32_t indice) const = 0;
  virtual void Ajuster() = 0;
  virtual void LibererIndice(int32_t indice) = 0;
  virtual bool EstLibre(int32_t indice) const = 0;
  virtual int32_t PremierLibre() const = 0;
  virtual int32_t LibreSuivant(int32_t indice) const = 0;
  virtual const T& Element(int32_t indice) const = 0;
  // A store by a user of the array: an owning array destroys the element it replaces.
  virtual void ModifierElement(const T& e, int32_t indice) {
    Stocker(e, indice, true);
    // A free slot below the last element ends kept-sorted mode.
    if (toujoursTrie_ && PremierLibre() < NombreElements()) toujoursTrie_ = false;
  }

  const T& ElementAuRang(int32_t rang) const { return Element(IndiceDuRang(rang)); }
  void ModifierAuRang(int32_t rang, const T& e) { ModifierElement(e, IndiceDuRang(rang)); }

  // -1, 0, +1 comparing e with the element at a position (negated under TriInverse);
  // -2 for a free slot asked by index.
  int8_t ComparerA(const T& e, int32_t position, bool parIndice = false) const {
    int8_t r;
    if (parIndice) {
      if (EstLibre(position)) return -2;
      r = Tr::Comparer(e, Element(position), critere_, parametre_);
    } else {
      r = Tr::Comparer(e, Element(IndiceDuRang(position)), critere_, parametre_);
    }
    return triInverse_ ? static_cast<int8_t>(-r) : r;
  }

  // Finds an element equal to e. Unsorted: the first at a rank after `apres`. Kept sorted:
  // binary search; when absent, rang is where e would be inserted.
  bool Chercher(const T& e, int32_t& rang, int32_t apres = -1) const {
    rang = -1;
    const int32_t n = NombreElements();
    if (!toujoursTrie_) {
      int32_t r = apres + 1 < 0 ? 0 : apres + 1;
      if (r >= n) return false;
      // Walk the occupied slots in order rather than converting each rank.
      for (int32_t i = IndiceDuRang(r); r < n; ++i) {
        if (EstLibre(i)) continue;
        if (ComparerA(e, i, true) == 0) {
          rang = r;
          return true;
        }
        ++r;
      }
      return false;
    }
    int32_t bas = 0, haut = n + 1, reponse = -1;
    while (bas + 1 < haut) {
      const int32_t milieu = (bas + haut) / 2;
      reponse = ComparerA(e, milieu - 1, false);
      if (reponse <= 0) haut = milieu;
      if (reponse >= 0) bas = milieu;
    }
    rang = haut - 1;
    return reponse == 0;
  }

  bool ChercherDepuisLaFin(const T& e, int32_t& rang, int32_t avant = -1) const {
    if (toujoursTrie_) return Chercher(e, rang, -1);
    rang = -1;
    const int32_t n = NombreElements();
    int32_t r = (avant == -1 ? n : std::min(avant, n)) - 1;
    if (r < 0) return false;
    for (int32_t i = IndiceDuRang(r); r >= 0; --i) {
      if (EstLibre(i)) continue;
      if (ComparerA(e, i, true) == 0) {
        rang = r;
        return true;
      }
      --r;
    }
    return false;
  }

  bool Contient(const T& e) const {
    int32_t rang;
    return Chercher(e, rang, -1);
  }

  // Adds e at its sorted place (kept sorted) or in the first free slot; -1 when duplicates
  // are refused and an equal element is present. Answers the position used.
  int32_t Ajouter(const T& e) {
    if (!avecDoublons_ && Contient(e)) return -1;
    int32_t p;
    if (toujoursTrie_) {
      // The sorted place is a rank used as a slot: close any gap first so that both agree.
      if (PremierLibre() < NombreElements()) Tasser();
      Chercher(e, p, -1);
      if (p < 0) p = 0;
    } else {
      p = PremierLibre();
    }
    if (EstLibre(p))
      ModifierElement(e, p);
    else
      Inserer(e, p, true);
    return p;
  }

  bool Retirer(const T& e) {
    int32_t rang;
    const bool trouve = Chercher(e, rang, -1);
    if (trouve) Enlever(rang, false);
    return trouve;
  }

  // Puts e at a position, moving the elements from there up one slot. No duplicate test,
  // no order kept.
  void Inserer(const T& e, int32_t position, bool parIndice = false) {
    int32_t i = position;
    if (!parIndice) {
      i = IndiceDuRang(position);
      if (i < 0) {
        Ajouter(e);
        return;
      }
    }
    const int32_t n = NombreElements();
    if (n > 0 && IndiceDuRang(n - 1) == NombreTotalElements() - 1) SetNombreTotalElements(NombreTotalElements() + 1);
    OuvrirPlace(i);
    ModifierElement(e, i);
  }

  // Removes the element at a position and closes the gap; true when the slot was occupied.
  // An owning array destroys the element unless another slot still holds it.
  bool Supprimer(int32_t position, bool parIndice = false) {
    int32_t i = position;
    if (!parIndice) {
      i = IndiceDuRang(position);
      if (i < 0) return false;
    }
    if (i < 0 || i >= NombreTotalElements()) return false;
    const bool occupe = !EstLibre(i);
    T e = occupe ? Element(i) : T{};
    const bool retire = RetirerEtDecaler(i + 1);
    if (retire && occupe) DetruireSiOrphelin(e, -1);
    return retire;
  }

  // Frees a slot without moving the others (by rank on a kept-sorted dynamic array, the gap
  // closes). An owning array destroys the element unless another slot still holds it.
  void Enlever(int32_t position, bool parIndice = false) {
    if (!parIndice) {
      const int32_t i = IndiceDuRang(position);
      if (i < 0) return;
      if (toujoursTrie_ && dynamique_)
        Supprimer(i, true);
      else
        Enlever(i, true);
      return;
    }
    const int32_t i = position;
    if (!EstLibre(i)) {
      T e = Element(i);
      LibererIndice(i);
      DetruireSiOrphelin(e, -1);
    }
    if (dynamique_) Ajuster();
  }

  void Echanger(int32_t p, int32_t q, bool parIndice = false) {
    if (!parIndice) {
      p = IndiceDuRang(p);
      q = IndiceDuRang(q);
    }
    if (p == q) return;
    const bool pLibre = EstLibre(p);
    T e = pLibre ? T{} : Element(p);
    if (EstLibre(q)) {
      LibererIndice(p);
      if (dynamique_) Ajuster();
    } else {
      Stocker(Element(q), p, false);
    }
    if (pLibre) {
      LibererIndice(q);
      if (dynamique_) Ajuster();
    } else {
      Stocker(e, q, false);
    }
  }

  // Moves one element; the target is a position in the array as it was before the removal.
  void Deplacer(int32_t de, int32_t vers, bool parIndice = false) {
    if (de == vers) return;
    if (!parIndice) {
      de = IndiceDuRang(de);
      vers = IndiceDuRang(vers);
    }
    if (de < 0 || vers < 0 || de == vers) return;
    const bool occupe = !EstLibre(de);
    T e = occupe ? Element(de) : T{};
    RetirerEtDecaler(de + 1);
    if (vers > de) --vers;
    const bool trie = toujoursTrie_;
    toujoursTrie_ = false;  // Inserer must not see a transient gap as a user's store
    Inserer(e, vers, true);
    toujoursTrie_ = trie;
    if (!occupe) {
      LibererIndice(vers);
      if (toujoursTrie_ && PremierLibre() < NombreElements()) toujoursTrie_ = false;
    }
  }

  // Closes every gap: the elements end in slots 0..NombreElements-1 in their former order.
  virtual void Tasser() {
    int32_t i = DernierOccupe();
    while (i >= 0) {
      if (i < NombreTotalElements() && EstLibre(i)) {
        RetirerEtDecaler(i + 1);
        i = std::min(i, DernierOccupe());
      } else {
        --i;
      }
    }
  }

  bool ContientDoublons() const {
    const int32_t n = NombreElements();
    for (int32_t i = 0; i + 1 < n; ++i) {
      const T& e = ElementAuRang(i);
      const int32_t fin = toujoursTrie_ ? i + 2 : n;
      for (int32_t j = i + 1; j < fin; ++j)
        if (ComparerA(e, j, false) == 0) return true;
    }
    return false;
  }

  // Hoare's quicksort on ranks with the middle element as pivot; not stable. The elements are
  // gathered from their slots once, sorted with the very steps the sort would take in place, and
  // put back into the same slots: a comparison then costs no turning of a rank into a slot.
  void Trier() {
    const int32_t n = NombreElements();
    if (n <= 1) return;
    if (TrierEnPlace()) return;
    std::vector<int32_t> places;
    std::vector<T> elements;
    places.reserve(static_cast<size_t>(n));
    elements.reserve(static_cast<size_t>(n));
    Rassembler(places, elements);
    if (places.size() < 2) return;
    if (triInverse_)
      TrierTout<true>(elements);
    else
      TrierTout<false>(elements);
    Replacer(places, elements);
  }

  // Whole arrays.
  void Vider() override {
    if (libererElements_) {
      const int32_t capacite = NombreTotalElements();
      for (int32_t i = 0; i < capacite; ++i)
        if (!EstLibre(i)) Enlever(i, true);
    }
    SetNombreTotalElements(0);
  }

  // Becomes a copy of another array of the same instance (settings but NombreMaxElements, and
  // each occupied slot at the same slot number through the instance's Copier).
  void Assigner(const TCustomArray& autre, TObject* contexte = nullptr) {
    const auto& o = dynamic_cast<const TCustomArrayOf&>(autre);
    if (&o == this) return;
    libererElements_ = o.libererElements_;
    ChangerElementsParPage(o.elementsParPage_);
    critere_ = o.critere_;
    parametre_ = o.parametre_;
    avecDoublons_ = o.avecDoublons_;
    toujoursTrie_ = o.toujoursTrie_;
    triInverse_ = o.triInverse_;
    dynamique_ = o.dynamique_;
    SetNombreTotalElements(o.NombreTotalElements());
    auto* ctx = dynamic_cast<IContexteCopie*>(contexte);
    const int32_t capacite = o.NombreTotalElements();
    for (int32_t i = 0; i < capacite; ++i) {
      if (o.EstLibre(i)) continue;
      if (ctx != nullptr) ctx->SetIndiceCourant(i);
      ModifierElement(Tr::Copier(o.Element(i), contexte), i);
    }
  }

  int8_t Comparer(const TCustomArray& autre) const override {
    const auto& o = dynamic_cast<const TCustomArrayOf&>(autre);
    const int32_t n1 = NombreElements(), n2 = o.NombreElements();
    for (int32_t i = 0; i < std::min(n1, n2); ++i) {
      int8_t r = o.ComparerA(ElementAuRang(i), i, false);
      if (o.triInverse_) r = static_cast<int8_t>(-r);
      if (r != 0) return r;
    }
    int8_t r = n1 > n2 ? 1 : (n1 < n2 ? -1 : 0);
    return triInverse_ ? static_cast<int8_t>(-r) : r;
  }

  void AjouterTableau(const TCustomArray& autre) override {
    const auto& o = dynamic_cast<const TCustomArrayOf&>(autre);
    const int32_t n = o.NombreElements();
    for (int32_t r = 0; r < n; ++r) {
      T e = o.ElementAuRang(r);
      Ajouter(e);
    }
  }

  void RetirerTableau(const TCustomArray& autre) override {
    const auto& o = dynamic_cast<const TCustomArrayOf&>(autre);
    const int32_t n = o.NombreElements();
    for (int32_t r = 0; r < n && r < o.NombreElements(); ++r) {
      T e = o.ElementAuRang(r);
      Retirer(e);
      if (&o == this) r = -1;  // removing from itself: start again from the first left
    }
  }

  // The settings, then the form's own part (FormatTableau.h).
  void Serialize(IFormatter& f, const TClasse*) override {
    f.WriteBoolean(libererElements_);
    f.WriteInteger(NombreTotalElements());
    f.WriteBoolean(avecDoublons_);
    f.WriteBoolean(toujoursTrie_);
    f.WriteInteger(elementsParPage_);
    f.WriteBoolean(dynamique_);
    f.WriteInteger(static_cast<int32_t>(critere_));
    f.WriteInteger(nombreMax_);
    SerializeCorps(f);
  }

  // Replaces the array's content by what the stream holds; what it held before is emptied
  // first (an owning array destroys its elements).
  void Deserialize(IFormatter& f, const TClasse*) override {
    namespace ft = format_tableau;
    Vider();
    const bool liberer = ft::LireBooleen(f);
    const int32_t capacite = ft::LireEntier(f);
    const bool doublons = ft::LireBooleen(f);
    const bool trie = ft::LireBooleen(f);
    const int32_t page = ft::LireEntier(f);
    const bool dynamique = ft::LireBooleen(f);
    const int32_t critere = ft::LireEntier(f);
    const int32_t maximum = ft::LireEntier(f);
    if (capacite < 0 || page < 1 || page > ft::kElementsParPageMaximum) throw velcor::platform::EReadError();
    // Who frees what is read is decided by the array's own kind, never by the stream: objects
    // made by the read belong to an array of a kind that frees them, and a kind that never
    // frees refuses them (LireElementPossede).
    if constexpr (kLectureCreeElements)
      libererElements_ = DetruitElements();
    else
      libererElements_ = liberer;
    avecDoublons_ = doublons;
    toujoursTrie_ = trie;
    elementsParPage_ = page;
    dynamique_ = dynamique;
    critere_ = critere;
    nombreMax_ = maximum;
    DeserializeCorps(f, capacite);
  }

  // Tracing, through a delegate made on first use (tracing on from then). Each operation
  // answers its text, and nothing while the tracing is off.
  virtual std::string TracerProprietes(TCustomTraceur* traceur) {
    if (!this->TraceActive()) return std::string();
    if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
    auto booleen = [](bool b) { return std::string(b ? "True" : "False"); };
    std::string texte = traceur->EcrirePaire("LibererElements", booleen(libererElements_));
    texte += traceur->EcrirePaire("Dynamique", booleen(dynamique_));
    texte += traceur->EcrirePaire("AvecDoublons", booleen(avecDoublons_));
    texte += traceur->EcrirePaire("ToujoursTrie", booleen(toujoursTrie_));
    texte += traceur->EcrirePaire("TriInverse", booleen(triInverse_));
    texte += traceur->EcrirePaire("ElementsParPage", std::to_string(elementsParPage_));
    texte += traceur->EcrirePaire("NombreTotalElements", std::to_string(NombreTotalElements()));
    texte += traceur->EcrirePaire("NombreElements", std::to_string(NombreElements()));
    return texte;
  }

  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur) {
    if (!this->TraceActive()) return std::string();
    if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
    std::string texte;
    const int32_t n = NombreElements();
    for (int32_t r = 0; r < n; ++r) {
      texte += traceur->Ouvrir("Element", Tr::NomType);
      traceur->SetNiveau(traceur->Niveau() + 1);
      texte += TracerElement(ElementAuRang(r), detail, traceur);
      traceur->SetNiveau(traceur->Niveau() - 1);
      texte += traceur->Fermer("Element");
    }
    return texte;
  }

  virtual std::string Tracer(bool detail, TCustomTraceur* traceur) {
    if (!this->TraceActive()) return std::string();
    return TracerBloc(
        *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
        [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
  }

  // The full trace on the default tracer when asked with the flag, else nothing; ITracable
  // asks without it.
  virtual std::string TexteCourt(bool detail) {
    if (!detail) return std::string();
    return Tracer(false, ObtenirTraceurParDefaut());
  }
  std::string TexteCourt() { return TexteCourt(false); }

 protected:
  void* ObtenirInterface(const TGUID& iid) override {
    if (iid == ITracable::IID) return static_cast<ITracable*>(&this->Delegue());
    return TCustomArray::ObtenirInterface(iid);
  }

  // A new page size; the paged form re-pages the elements it holds.
  virtual void ChangerElementsParPage(int32_t page) { elementsParPage_ = page < 1 ? 1 : page; }

  virtual void SerializeCorps(IFormatter& f) = 0;
  // Reads the form's own part of an array whose settings have just been read; the capacity
  // read is not negative.
  virtual void DeserializeCorps(IFormatter& f, int32_t capacite) = 0;

  // The element's stream form, with or without a context (arrays pass none).
  static void EcrireElement(const T& e, IFormatter& f) {
    if constexpr (requires { Tr::Ecrire(e, f, static_cast<TObject*>(nullptr)); })
      Tr::Ecrire(e, f, nullptr);
    else if constexpr (requires { Tr::Ecrire(e, f); })
      Tr::Ecrire(e, f);
  }
  static T LireElement(IFormatter& f) {
    if constexpr (requires { Tr::Lire(f, static_cast<TObject*>(nullptr)); })
      return Tr::Lire(f, nullptr);
    else if constexpr (requires { Tr::Lire(f); })
      return Tr::Lire(f);
    else
      return T{};
  }

  // Whether reading an element makes it (an object that someone must free).
  static constexpr bool kLectureCreeElements = requires(T e) { Tr::LibererLu(e); };

  // Whether this kind of array frees its elements when it owns them.
  virtual bool DetruitElements() const { return false; }

  // An element read from a stream, for a slot of this array. An element made by the read is
  // refused (freed, and a read error) by a kind of array that would never free it.
  T LireElementPossede(IFormatter& f) {
    T e = LireElement(f);
    if constexpr (kLectureCreeElements) {
      if (e != T{} && !libererElements_) {
        Tr::LibererLu(e);
        throw velcor::platform::EReadError();
      }
    }
    return e;
  }

  static std::string TracerElement(const T& e, bool detail, TCustomTraceur* traceur) {
    if constexpr (requires { Tr::Texte(e); })
      return traceur->EcrirePaire("Valeur", Tr::Texte(e));
    else
      return Tr::TracerElement(e, detail, traceur);
  }

  // Frees the object an owning array holds; only the object instance does anything.
  virtual void DetruireElement(T& /*element*/) {}
  // Stores e in a slot, growing the capacity when needed. With `detruire` (a user's store)
  // an owning array destroys the element it replaces; the array's own moves never destroy.
  virtual void Stocker(const T& e, int32_t indice, bool detruire) = 0;
  // Removes slot k - 1 and moves the slots above it down one place; answers whether the slot
  // was occupied. Never destroys.
  virtual bool RetirerEtDecaler(int32_t k) = 0;
  // Moves the slots from i up one place; the caller has made room.
  virtual void OuvrirPlace(int32_t i) = 0;

  int32_t DernierOccupe() const {
    const int32_t n = NombreElements();
    return n > 0 ? IndiceDuRang(n - 1) : -1;
  }

  static bool Identiques(const T& a, const T& b) {
    if constexpr (requires { Tr::Identique(a, b); })
      return Tr::Identique(a, b);
    else
      return Tr::Comparer(a, b, 0, 0) == 0;
  }

  // Whether an occupied slot other than `sauf` holds e.
  bool TenuAilleurs(const T& e, int32_t sauf) const {
    const int32_t capacite = NombreTotalElements();
    for (int32_t i = 0; i < capacite; ++i)
      if (i != sauf && !EstLibre(i) && Identiques(Element(i), e)) return true;
    return false;
  }

  // Owning arrays destroy an element that has left the array and that no slot still holds.
  void DetruireSiOrphelin(T& e, int32_t sauf) {
    if (libererElements_ && !TenuAilleurs(e, sauf)) DetruireElement(e);
  }

  // A form that can sort its elements where they lie does so and answers true; the sort then
  // gathers nothing.
  virtual bool TrierEnPlace() { return false; }
  // The sort's gathering: the occupied slots in slot order and their elements. The forms that
  // can read their slots directly do so.
  virtual void Rassembler(std::vector<int32_t>& places, std::vector<T>& elements) const {
    const int32_t n = NombreElements();
    const int32_t capacite = NombreTotalElements();
    for (int32_t i = IndiceDuRang(0); i >= 0 && i < capacite && static_cast<int32_t>(places.size()) < n; ++i) {
      if (EstLibre(i)) continue;
      places.push_back(i);
      elements.push_back(Element(i));
    }
  }
  // Puts the sorted elements back into the gathered slots; moving its own elements never
  // destroys one.
  virtual void Replacer(const std::vector<int32_t>& places, const std::vector<T>& elements) {
    for (size_t k = 0; k < places.size(); ++k) Stocker(elements[k], places[k], false);
  }

  // ComparerA of the pivot and an element, on the gathered elements.
  template <bool kInverse>
  int8_t ComparerPivot(const T& pivot, const T& e) const {
    const int8_t r = Tr::Comparer(pivot, e, critere_, parametre_);
    return kInverse ? static_cast<int8_t>(-r) : r;
  }

  template <bool kInverse>
  void TrierTout(std::vector<T>& v) const {
    if constexpr (requires { requires Tr::EgalEstIdentique; }) {
      std::sort(v.begin(), v.end(), [this](const T& a, const T& b) { return ComparerPivot<kInverse>(a, b) < 0; });
    } else {
      // Equal elements may differ (texts without case, objects by one criterion): the
      // quicksort's own steps decide where each one ends.
      TrierPlage<kInverse>(v, 0, static_cast<int32_t>(v.size()) - 1);
    }
  }

  template <bool kInverse>
  void TrierPlage(std::vector<T>& v, int32_t bas, int32_t haut) const {
    int32_t i;
    do {
      i = bas;
      int32_t j = haut;
      const T pivot = v[static_cast<size_t>((bas + haut) >> 1)];
      do {
        while (ComparerPivot<kInverse>(pivot, v[static_cast<size_t>(i)]) > 0) ++i;
        while (ComparerPivot<kInverse>(pivot, v[static_cast<size_t>(j)]) < 0) --j;
        if (i <= j) {
          if (i != j) std::iter_swap(v.begin() + i, v.begin() + j);
          ++i;
          --j;
        }
      } while (i <= j);
      if (bas < j) TrierPlage<kInverse>(v, bas, j);
      bas = i;
    } while (i < haut);
  }

  void CopierReglages(int32_t elementsParPage, bool dynamique, bool libererElements) {
    elementsParPage_ = elementsParPage < 1 ? 1 : elementsParPage;
    dynamique_ = dynamique;
    libererElements_ = libererElements;
  }

  int32_t elementsParPage_;
  TypeCritere critere_ = 0;
  TypeCritere parametre_ = 0;
  int32_t nombreMax_ = std::numeric_limits<int32_t>::max();
  bool avecDoublons_ = true;
  bool toujoursTrie_ = false;
  bool triInverse_ = false;
  bool dynamique_;
  bool libererElements_;
};
