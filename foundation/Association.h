#pragma once
// The sorted map of the object model. An association holds (key, value) entries in a slot
// array that never moves them, reached through an index of slot numbers sorted by key and,
// when asked, a second index sorted by value, both searched by bisection. Absence is the
// null value: asking an absent key answers it, storing it removes the key, it is never stored.
// One template, `TTemplateAssoc<Traits>`, serves every pair of types; each use is a named class
// deriving from it (`TAssociationCardinalObjet`, ...). Traits give the two types and the two
// comparators (-1, 0, +1), and optionally `LibererValeur` for associations that own values.

#include "foundation/Comparai.h"
#include "foundation/Domaine.h"
#include "foundation/ObjetInterfacable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

template <class Traits>
class TTemplateAssoc : public TObjetInterfacable {
 public:
  using TypeCle = typename Traits::TypeCle;
  using TypeValeur = typename Traits::TypeValeur;

  TTemplateAssoc(const TypeValeur& valeurNulle, bool clesUniques, bool possedeValeurs,
                 bool indexValeursActif)
      : nulle_(valeurNulle),
        clesUniques_(clesUniques),
        possede_(possedeValeurs),
        indexValeursActif_(indexValeursActif) {}
  // Releases owned values through the traits' LibererValeur; a descendant that replaces the
  // virtual LibererValeur calls Vider in its own destructor.
  ~TTemplateAssoc() override { Vider(); }

  const TypeValeur& ValeurNulle() const { return nulle_; }
  bool ClesUniques() const { return clesUniques_; }
  bool PossedeValeurs() const { return possede_; }
  bool IndexValeursActif() const { return indexValeursActif_; }

  // Sets the key's value: inserts, changes in place, or (null value) removes its first entry.
  // A value replaced by another is not released, even when the association owns values.
  void Affecter(const TypeCle& cle, const TypeValeur& valeur) {
    Position p = ChercherCle(cle);
    if (!EstNulle(valeur)) {
      if (!p.trouve)
        Inserer(p.pos, cle, valeur);
      else if (Traits::ComparerValeurs(ValeurA(p.pos), valeur) != 0)
        ChangerValeur(p.pos, valeur);
    } else if (p.trouve) {
      Retirer(p.pos);
    }
  }

  // The value of the key's first entry, or the null value.
  TypeValeur Valeur(const TypeCle& cle) const {
    Position p = ChercherCle(cle);
    return p.trouve ? ValeurA(p.pos) : nulle_;
  }

  // Removes every entry of the key; answers how many.
  int32_t SupprimerCle(const TypeCle& cle) {
    Position p = ChercherCle(cle);
    if (!p.trouve) return 0;
    int32_t n = 0;
    do {
      Retirer(p.pos);
      ++n;
    } while (!clesUniques_ && p.pos < Vivantes() && Traits::ComparerCles(CleA(p.pos), cle) == 0);
    return n;
  }

  // For associations whose keys repeat: adds the pair (present) or removes it (not present);
  // the null value removes every entry of the key.
  void AffecterCouple(const TypeCle& cle, const TypeValeur& valeur, bool present) {
    if (EstNulle(valeur)) {
      SupprimerCle(cle);
      return;
    }
    Position p = ChercherCouple(cle, valeur);
    if (present && !p.trouve)
      Inserer(p.pos, cle, valeur);
    else if (!present && p.trouve)
      Retirer(p.pos);
  }

  // Removes everything and forgets pending removals; owned values are released once each.
  void Vider() {
    std::vector<TypeValeur> aLiberer;
    if (possede_) {
      if (indexValeursActif_) {
        for (size_t i = 0; i < indexValeurs_.size(); ++i) {
          const TypeValeur& v = entrees_[Ind(indexValeurs_[i])].second;
          if (i == 0 || Traits::ComparerValeurs(v, entrees_[Ind(indexValeurs_[i - 1])].second) != 0)
            aLiberer.push_back(v);
        }
      } else {
        for (const auto& e : entrees_)
          if (!EstNulle(e.second)) aLiberer.push_back(e.second);
      }
    }
    // Emptied before the values go, so that a value's destructor sees an empty association.
    entrees_.clear();
    retraits_.clear();
    libres_.clear();
    indexCles_.clear();
    indexValeurs_.clear();
    curseurCle_ = -1;
    curseurValeur_ = -1;
    for (TypeValeur& v : aLiberer) LibererValeur(v);
  }

  // With unique keys the number of entries, else the number of distinct keys.
  int32_t NombreCles() const {
    if (clesUniques_) return Vivantes();
    int32_t n = 0;
    for (int32_t i = 0; i < Vivantes(); ++i)
      if (i == 0 || Traits::ComparerCles(CleA(i), CleA(i - 1)) != 0) ++n;
    return n;
  }

  // Walks. One key-order walk (keys or entries) and one value-order walk at a time; each
  // answers false at its end and puts its cursor back to -1. A change made during a walk
  // shifts positions under the cursor: record removals with AjouterRetrait instead.
  bool PremiereCle(TypeCle& cle) {
    curseurCle_ = -1;
    return CleSuivanteDe(0, cle);
  }
  bool CleSuivante(TypeCle& cle) {
    if (curseurCle_ < 0) return false;
    int32_t p = curseurCle_ + 1;
    if (!clesUniques_)
      while (p < Vivantes() && Traits::ComparerCles(CleA(p), cle) == 0) ++p;
    return CleSuivanteDe(p, cle);
  }
  bool Premier(TypeCle& cle, TypeValeur& valeur) {
    curseurCle_ = -1;
    return EntreeSuivanteDe(0, cle, valeur);
  }
  bool Suivant(TypeCle& cle, TypeValeur& valeur) {
    if (curseurCle_ < 0) return false;
    return EntreeSuivanteDe(curseurCle_ + 1, cle, valeur);
  }
  // Distinct values in value order; false when the value index is off.
  bool PremiereValeur(TypeValeur& valeur) {
    curseurValeur_ = -1;
    return ValeurSuivanteDe(0, valeur);
  }
  bool ValeurSuivante(TypeValeur& valeur) {
    if (curseurValeur_ < 0) return false;
    int32_t p = curseurValeur_ + 1;
    while (p < Vivantes() && Traits::ComparerValeurs(ValeurParValeurA(p), valeur) == 0) ++p;
    return ValeurSuivanteDe(p, valeur);
  }
  // Every entry in value order; false when the value index is off.
  bool PremierParValeur(TypeCle& cle, TypeValeur& valeur) {
    curseurValeur_ = -1;
    return ParValeurSuivantDe(0, cle, valeur);
  }
  bool SuivantParValeur(TypeCle& cle, TypeValeur& valeur) {
    if (curseurValeur_ < 0) return false;
    return ParValeurSuivantDe(curseurValeur_ + 1, cle, valeur);
  }
  void ReinitialiserParcours() { curseurCle_ = -1; }

  // The first entry whose key comes after `*apres` (the first entry when `apres` is nullptr),
  // found by bisection without touching the cursors: a walk that stays right whatever the
  // work done between two steps adds or removes, and that may be nested.
  bool EntreeApres(const TypeCle* apres, TypeCle& cle, TypeValeur& valeur) const {
    int32_t lo = 0, hi = Vivantes() - 1;
    while (apres != nullptr && lo <= hi) {
      int32_t mid = (lo + hi) / 2;
      if (Traits::ComparerCles(CleA(mid), *apres) <= 0)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
    if (lo >= Vivantes()) return false;
    cle = CleA(lo);
    valeur = ValeurA(lo);
    return true;
  }

  // Calls the routine on each entry in key order; true at the first entry it accepts.
  bool Trouver(const std::function<bool(const TypeCle&, const TypeValeur&)>& routine) const {
    for (int32_t i = 0; i < Vivantes(); ++i)
      if (routine(CleA(i), ValeurA(i))) return true;
    return false;
  }

  // Deferred removal: requests recorded during a walk, applied after it. A request with the
  // null value removes every entry of its key; otherwise the exact pair when present.
  // AppliquerRetraits answers the number of entries removed and forgets the requests.
  void AjouterRetrait(const TypeCle& cle, const TypeValeur& valeur) {
    retraits_.emplace_back(cle, valeur);
  }
  int32_t AppliquerRetraits() {
    std::vector<std::pair<TypeCle, TypeValeur>> retraits;
    retraits.swap(retraits_);
    int32_t n = 0;
    for (const auto& [cle, valeur] : retraits) {
      if (EstNulle(valeur)) {
        n += SupprimerCle(cle);
      } else {
        Position p = ChercherCouple(cle, valeur);
        if (p.trouve) {
          Retirer(p.pos);
          ++n;
        }
      }
    }
    return n;
  }
  int32_t NombreRetraits() const { return static_cast<int32_t>(retraits_.size()); }

 protected:
  // Releases a value the association owns. Uses the traits' LibererValeur when they have one.
  virtual void LibererValeur(TypeValeur& valeur) {
    if constexpr (requires(TypeValeur& v) { Traits::LibererValeur(v); }) Traits::LibererValeur(valeur);
  }

 private:
  struct Position {
    bool trouve;
    int32_t pos;
  };

  static size_t Ind(int32_t i) { return static_cast<size_t>(i); }
  int32_t Vivantes() const { return static_cast<int32_t>(indexCles_.size()); }
  bool EstNulle(const TypeValeur& v) const { return Traits::ComparerValeurs(v, nulle_) == 0; }
  const TypeCle& CleA(int32_t pos) const { return entrees_[Ind(indexCles_[Ind(pos)])].first; }
  const TypeValeur& ValeurA(int32_t pos) const { return entrees_[Ind(indexCles_[Ind(pos)])].second; }
  const TypeValeur& ValeurParValeurA(int32_t pos) const {
    return entrees_[Ind(indexValeurs_[Ind(pos)])].second;
  }

  // Bisection over `index`; `comparer(slot)` compares the slot's entry with the sought one.
  // With `premier`, ends on the first equal entry; otherwise stops at any equal entry.
  template <class Comparer>
  Position Chercher(const std::vector<int32_t>& index, bool premier, Comparer comparer) const {
    int32_t lo = 0, hi = static_cast<int32_t>(index.size()) - 1;
    bool trouve = false;
    while (lo <= hi) {
      int32_t mid = (lo + hi) / 2;
      int c = comparer(index[Ind(mid)]);
      if (c < 0) {
        lo = mid + 1;
      } else {
        if (c == 0) {
          trouve = true;
          if (!premier) return {true, mid};
        }
        hi = mid - 1;
      }
    }
    return {trouve, lo};
  }
  Position ChercherCle(const TypeCle& cle) const {
    return Chercher(indexCles_, !clesUniques_,
                    [&](int32_t s) { return Traits::ComparerCles(entrees_[Ind(s)].first, cle); });
  }
  Position ChercherValeur(const TypeValeur& valeur) const {
    return Chercher(indexValeurs_, true,
                    [&](int32_t s) { return Traits::ComparerValeurs(entrees_[Ind(s)].second, valeur); });
  }
  Position ChercherCouple(const TypeCle& cle, const TypeValeur& valeur) const {
    return Chercher(indexCles_, true, [&](int32_t s) {
      int c = Traits::ComparerCles(entrees_[Ind(s)].first, cle);
      return c != 0 ? c : Traits::ComparerValeurs(entrees_[Ind(s)].second, valeur);
    });
  }
  Position ChercherValeurCle(const TypeValeur& valeur, const TypeCle& cle) const {
    return Chercher(indexValeurs_, true, [&](int32_t s) {
      int c = Traits::ComparerValeurs(entrees_[Ind(s)].second, valeur);
      return c != 0 ? c : Traits::ComparerCles(entrees_[Ind(s)].first, cle);
    });
  }
  // Position of the slot itself in the value index (among entries equal to it).
  int32_t PositionDansIndexValeurs(int32_t slot) const {
    const auto& e = entrees_[Ind(slot)];
    int32_t p = ChercherValeurCle(e.second, e.first).pos;
    while (p < static_cast<int32_t>(indexValeurs_.size()) && indexValeurs_[Ind(p)] != slot) ++p;
    return p;
  }

  // Taken by value: the key or value given may live in the slot array, which may move.
  void Inserer(int32_t pos, TypeCle cle, TypeValeur valeur) {
    int32_t slot;
    if (!libres_.empty()) {
      slot = libres_.back();
      libres_.pop_back();
      entrees_[Ind(slot)] = {std::move(cle), std::move(valeur)};
    } else {
      slot = static_cast<int32_t>(entrees_.size());
      entrees_.emplace_back(std::move(cle), std::move(valeur));
    }
    if (indexValeursActif_) {
      const auto& e = entrees_[Ind(slot)];
      int32_t pv = ChercherValeurCle(e.second, e.first).pos;
      indexValeurs_.insert(indexValeurs_.begin() + pv, slot);
    }
    indexCles_.insert(indexCles_.begin() + pos, slot);
  }

  void Retirer(int32_t pos) {
    int32_t slot = indexCles_[Ind(pos)];
    if (indexValeursActif_)
      indexValeurs_.erase(indexValeurs_.begin() + PositionDansIndexValeurs(slot));
    indexCles_.erase(indexCles_.begin() + pos);
    TypeValeur ancienne = nulle_;
    std::swap(ancienne, entrees_[Ind(slot)].second);
    libres_.push_back(slot);
    if (!possede_ || EstNulle(ancienne)) return;
    // With the value index, the same value may still be held under another key.
    if (indexValeursActif_ && ChercherValeur(ancienne).trouve) return;
    LibererValeur(ancienne);
  }

  void ChangerValeur(int32_t pos, TypeValeur valeur) {
    int32_t slot = indexCles_[Ind(pos)];
    auto& e = entrees_[Ind(slot)];
    if (clesUniques_ && !indexValeursActif_) {
      e.second = std::move(valeur);
      return;
    }
    if (indexValeursActif_)
      indexValeurs_.erase(indexValeurs_.begin() + PositionDansIndexValeurs(slot));
    indexCles_.erase(indexCles_.begin() + pos);
    int32_t pc = ChercherCouple(e.first, valeur).pos;
    indexCles_.insert(indexCles_.begin() + pc, slot);
    if (indexValeursActif_) {
      int32_t pv = ChercherValeurCle(valeur, e.first).pos;
      indexValeurs_.insert(indexValeurs_.begin() + pv, slot);
    }
    e.second = std::move(valeur);
  }

  bool CleSuivanteDe(int32_t p, TypeCle& cle) {
    if (p >= Vivantes()) return (curseurCle_ = -1, false);
    curseurCle_ = p;
    cle = CleA(p);
    return true;
  }
  bool EntreeSuivanteDe(int32_t p, TypeCle& cle, TypeValeur& valeur) {
    if (p >= Vivantes()) return (curseurCle_ = -1, false);
    curseurCle_ = p;
    cle = CleA(p);
    valeur = ValeurA(p);
    return true;
  }
  bool ValeurSuivanteDe(int32_t p, TypeValeur& valeur) {
    if (!indexValeursActif_ || p >= Vivantes()) return (curseurValeur_ = -1, false);
    curseurValeur_ = p;
    valeur = ValeurParValeurA(p);
    return true;
  }
  bool ParValeurSuivantDe(int32_t p, TypeCle& cle, TypeValeur& valeur) {
    if (!indexValeursActif_ || p >= Vivantes()) return (curseurValeur_ = -1, false);
    curseurValeur_ = p;
    cle = entrees_[Ind(indexValeurs_[Ind(p)])].first;
    valeur = ValeurParValeurA(p);
    return true;
  }

  std::vector<std::pair<TypeCle, TypeValeur>> entrees_;   // slots; a freed slot holds the null value
  std::vector<std::pair<TypeCle, TypeValeur>> retraits_;  // pending removal requests
  std::vector<int32_t> libres_;                           // freed slots, last freed reused first
  std::vector<int32_t> indexCles_;                        // by key (then value when keys repeat)
  std::vector<int32_t> indexValeurs_;                     // by value, then key
  int32_t curseurCle_ = -1;
  int32_t curseurValeur_ = -1;
  TypeValeur nulle_;
  bool clesUniques_;
  bool possede_;
  bool indexValeursActif_;
};

// ---- Comparators shared by the instances ------------------------------------------------

template <class T>
constexpr int ComparerOrdre(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
// Objects and class references compare as unsigned machine addresses.
inline int ComparerAdresses(const void* a, const void* b) {
  return ComparerOrdre(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b));
}
// Byte-wise, case-sensitive order of 8-bit texts.
inline int ComparerOctets(const std::string& a, const std::string& b) {
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// A network identifier: 16 bytes ordered as two signed 64-bit little-endian integers compared
// in turn (bytes 0 to 7, then 8 to 15).
struct TypeIdentifiant {
  std::array<uint8_t, 16> Octets{};
  friend bool operator==(const TypeIdentifiant&, const TypeIdentifiant&) = default;
};
inline constexpr TypeIdentifiant IdentifiantNul{};
int ComparerIdentifiants(const TypeIdentifiant& a, const TypeIdentifiant& b);

// ---- The instances -----------------------------------------------------------------------

struct TraitsAssociationStringClass {
  using TypeCle = std::string;
  using TypeValeur = const TClasse*;
  static int ComparerCles(const TypeCle& a, const TypeCle& b) { return ComparerOctets(a, b); }
  static int ComparerValeurs(TypeValeur a, TypeValeur b) { return ComparerAdresses(a, b); }
};
// Class name → class; absent is nullptr.
class TAssociationStringClass : public TTemplateAssoc<TraitsAssociationStringClass> {
  VELCOR_CLASSE(TAssociationStringClass, TObjetInterfacable)
 public:
  TAssociationStringClass() : TTemplateAssoc(nullptr, true, false, false) {}
};

struct TraitsAssociationCardinalObjet {
  using TypeCle = uint32_t;
  using TypeValeur = TObject*;
  static int ComparerCles(TypeCle a, TypeCle b) { return ComparerOrdre(a, b); }
  static int ComparerValeurs(TypeValeur a, TypeValeur b) { return ComparerAdresses(a, b); }
  static void LibererValeur(TypeValeur& v) {
    delete v;
    v = nullptr;
  }
};
// Number → object; absent is nullptr; may own (and then frees) its objects.
class TAssociationCardinalObjet : public TTemplateAssoc<TraitsAssociationCardinalObjet> {
  VELCOR_CLASSE(TAssociationCardinalObjet, TObjetInterfacable)
 public:
  explicit TAssociationCardinalObjet(bool possedeValeurs = false, bool indexValeursActif = false)
      : TTemplateAssoc(nullptr, true, possedeValeurs, indexValeursActif) {}
};

struct TraitsAssociationCardinalString {
  using TypeCle = uint32_t;
  using TypeValeur = std::string;
  static int ComparerCles(TypeCle a, TypeCle b) { return ComparerOrdre(a, b); }
  static int ComparerValeurs(const TypeValeur& a, const TypeValeur& b) { return ComparerOctets(a, b); }
};
// Number (a character code) → short text.
class TAssociationCardinalString : public TTemplateAssoc<TraitsAssociationCardinalString> {
  VELCOR_CLASSE(TAssociationCardinalString, TObjetInterfacable)
 public:
  explicit TAssociationCardinalString(const std::string& valeurNulle = std::string(),
                                      bool indexValeursActif = false)
      : TTemplateAssoc(valeurNulle, true, false, indexValeursActif) {}
};

struct TraitsAssociationIdentifiantObject {
  using TypeCle = TypeIdentifiant;
  using TypeValeur = TObject*;
  static int ComparerCles(const TypeCle& a, const TypeCle& b) { return ComparerIdentifiants(a, b); }
  static int ComparerValeurs(TypeValeur a, TypeValeur b) { return ComparerAdresses(a, b); }
  static void LibererValeur(TypeValeur& v) {
    delete v;
    v = nullptr;
  }
};
// Network identifier → object; absent is nullptr; may own its objects.
class TAssociationIdentifiantObject : public TTemplateAssoc<TraitsAssociationIdentifiantObject> {
  VELCOR_CLASSE(TAssociationIdentifiantObject, TObjetInterfacable)
 public:
  explicit TAssociationIdentifiantObject(bool possedeValeurs = false, bool indexValeursActif = false)
      : TTemplateAssoc(nullptr, true, possedeValeurs, indexValeursActif) {}
};

struct TraitsAssociationClasseClasse {
  using TypeCle = const TClasse*;
  using TypeValeur = const TClasse*;
  static int ComparerCles(TypeCle a, TypeCle b) { return ComparerAdresses(a, b); }
  static int ComparerValeurs(TypeValeur a, TypeValeur b) { return ComparerAdresses(a, b); }
};
// Class → class; absent is the root class TObject, so that an entry whose value is
// "no class" (nullptr) differs from an absent one.
class TAssociationClasseClasse : public TTemplateAssoc<TraitsAssociationClasseClasse> {
  VELCOR_CLASSE(TAssociationClasseClasse, TObjetInterfacable)
 public:
  TAssociationClasseClasse() : TTemplateAssoc(&TObject::ClasseStatique(), true, false, false) {}
};

struct TraitsAssociationCardinalCardinal {
  using TypeCle = uint32_t;
  using TypeValeur = uint32_t;
  static int ComparerCles(TypeCle a, TypeCle b) { return ComparerOrdre(a, b); }
  static int ComparerValeurs(TypeValeur a, TypeValeur b) { return ComparerOrdre(a, b); }
};
// Number → number, one value per key.
class TAssociationCardinalCardinal : public TTemplateAssoc<TraitsAssociationCardinalCardinal> {
  VELCOR_CLASSE(TAssociationCardinalCardinal, TObjetInterfacable)
 public:
  explicit TAssociationCardinalCardinal(uint32_t valeurNulle, bool indexValeursActif = false)
      : TTemplateAssoc(valeurNulle, true, false, indexValeursActif) {}
};
// Pairs of numbers, several per key, no pair twice (AffecterCouple).
class TMultiAssociationCardinalCardinal : public TTemplateAssoc<TraitsAssociationCardinalCardinal> {
  VELCOR_CLASSE(TMultiAssociationCardinalCardinal, TObjetInterfacable)
 public:
  explicit TMultiAssociationCardinalCardinal(uint32_t valeurNulle, bool indexValeursActif = false)
      : TTemplateAssoc(valeurNulle, false, false, indexValeursActif) {}
};

struct TraitsAssociationCardinalDomaine {
  using TypeCle = uint32_t;
  using TypeValeur = TypeDomaineHebdomadaire;
  static int ComparerCles(TypeCle a, TypeCle b) { return ComparerOrdre(a, b); }
  // As week sets: only weeks 1 to 52 count.
  static int ComparerValeurs(const TypeValeur& a, const TypeValeur& b) {
    return ComparerDomaines(&a, &b, kTailleDomaine);
  }
};
// Number (a course) → week set; absent is the given week set (the empty one by default).
class TAssociationCardinalDomaine : public TTemplateAssoc<TraitsAssociationCardinalDomaine> {
  VELCOR_CLASSE(TAssociationCardinalDomaine, TObjetInterfacable)
 public:
  explicit TAssociationCardinalDomaine(const TypeDomaineHebdomadaire& valeurNulle = kDomaineVide)
      : TTemplateAssoc(valeurNulle, true, false, false) {}
};
