#pragma once
// A hook: a function a lower floor calls and a floor above fills when the program is wired.
// Each hook is declared once with its name, its owner (the unit that fills it) and what it does
// while unset, and it joins the one catalogue of hooks, which the program's wiring test reads to
// find every hook left unset. Unset, a hook never answers as if the work were done: it raises
// ECrochetNonBranche, or answers a fail-closed value (no right held, a check refuses, "in use"
// answers used), or, for a notification nobody needs to hear, does nothing.
//
// TCrochet<R(A...)> stands in for a std::function member: assigned from a callable or nullptr,
// called with the same syntax, tested with `if (hook)`. A copy takes the function and the
// declaration but stays out of the catalogue, and assigning one hook to another copies only the
// function, so a test may save a hook's function and put it back.
//
//   TCrochet<bool(DroitRessource)> Droit{"ServicesRessources.Droit", "shell/BrancherUtilisateurs", false};
//   TCrochet<void()> Rafraichir{"X.Rafraichir", "screens/...", SansEffet};
//   TCrochet<int32_t(uint32_t)> Compter{"X.Compter", "courses/...", NonBranche};

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// What an unset hook does.
enum class ComportementNonBranche : uint8_t {
  Erreur,     // raises ECrochetNonBranche
  Valeur,     // answers the fail-closed value given with the declaration
  SansEffet,  // a notification: nothing happens (void hooks only)
  Repli,      // a fallback routine given with the declaration, which must not pretend the work done
};

// Raised by calling a hook declared NonBranche while it is unset. It is a bad_function_call,
// which an empty std::function raised before, so callers that caught that still do.
class ECrochetNonBranche : public std::bad_function_call {
 public:
  ECrochetNonBranche(const char* nom, const char* proprietaire);
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The declaration tags.
struct TNonBranche {};
inline constexpr TNonBranche NonBranche{};
struct TSansEffet {};
inline constexpr TSansEffet SansEffet{};
// A fallback routine: `Repli([](A...) { ... })`.
template <class F>
struct TRepli {
  F routine;
};
template <class F>
TRepli<std::decay_t<F>> Repli(F&& f) {
  return {std::forward<F>(f)};
}

// The part of a hook the catalogue reads, whatever its signature.
class TCrochetBase {
 public:
  const char* Nom() const { return nom_; }
  const char* Proprietaire() const { return proprietaire_; }
  ComportementNonBranche Comportement() const { return comportement_; }
  virtual bool Branche() const = 0;

 protected:
  TCrochetBase(const char* nom, const char* proprietaire, ComportementNonBranche comportement);
  // A function that no declaration names, out of the catalogue, to be assigned to a declared hook.
  TCrochetBase() : nom_(""), proprietaire_(""), comportement_(ComportementNonBranche::Erreur) {}
  // A copy carries the declaration but is not in the catalogue.
  TCrochetBase(const TCrochetBase& autre);
  TCrochetBase& operator=(const TCrochetBase&) { return *this; }
  virtual ~TCrochetBase();
  [[noreturn]] void LeverNonBranche() const;

 private:
  friend std::vector<const TCrochetBase*> CatalogueCrochets();
  const char* nom_;
  const char* proprietaire_;
  ComportementNonBranche comportement_;
  bool inscrit_ = false;
  TCrochetBase* precedent_ = nullptr;
  TCrochetBase* suivant_ = nullptr;
};

// Every declared hook alive, in no particular order. The catalogue is a list threaded through
// the hooks themselves, so a hook joins it whenever its object is made, in any order of static
// construction, and leaves it when destroyed.
std::vector<const TCrochetBase*> CatalogueCrochets();
// The declared hooks still unset.
std::vector<const TCrochetBase*> CrochetsNonBranches();
// The declared hook of that name, nullptr when there is none.
const TCrochetBase* TrouverCrochet(const std::string& nom);
// "raises", "fail-closed value", "no effect", "fallback": for reports.
const char* TexteComportement(ComportementNonBranche comportement);

template <class Signature>
class TCrochet;

template <class R, class... A>
class TCrochet<R(A...)> final : public TCrochetBase {
 public:
  using Fonction = std::function<R(A...)>;

  TCrochet(const char* nom, const char* proprietaire, TNonBranche)
      : TCrochetBase(nom, proprietaire, ComportementNonBranche::Erreur) {}
  TCrochet(const char* nom, const char* proprietaire, TSansEffet)
      : TCrochetBase(nom, proprietaire, ComportementNonBranche::SansEffet) {
    static_assert(std::is_void_v<R>, "only a notification may do nothing while unset");
  }
  template <class F>
  TCrochet(const char* nom, const char* proprietaire, TRepli<F> repli)
      : TCrochetBase(nom, proprietaire, ComportementNonBranche::Repli), siVide_(std::move(repli.routine)) {}
  // The fail-closed answer of an unset hook.
  template <class V>
    requires(!std::is_void_v<R> && std::is_convertible_v<V, R>)
  TCrochet(const char* nom, const char* proprietaire, V valeur)
      : TCrochetBase(nom, proprietaire, ComportementNonBranche::Valeur),
        siVide_([v = std::decay_t<R>(std::move(valeur))](A...) -> R { return v; }) {}

  // A function no declaration names, out of the catalogue: what a caller builds to assign to a
  // declared hook (a pair of routines, a saved function).
  explicit TCrochet(Fonction f) : fonction_(std::move(f)) {}

  TCrochet(const TCrochet&) = default;
  TCrochet& operator=(const TCrochet& autre) {
    fonction_ = autre.fonction_;
    return *this;
  }
  TCrochet& operator=(std::nullptr_t) {
    fonction_ = nullptr;
    return *this;
  }
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TCrochet> && std::is_constructible_v<Fonction, F &&>)
  TCrochet& operator=(F&& f) {
    fonction_ = std::forward<F>(f);
    return *this;
  }

  R operator()(A... a) const {
    if (fonction_) return fonction_(std::forward<A>(a)...);
    if (siVide_) return siVide_(std::forward<A>(a)...);
    if constexpr (std::is_void_v<R>) {
      if (Comportement() == ComportementNonBranche::SansEffet) return;
    }
    LeverNonBranche();
  }

  explicit operator bool() const noexcept { return static_cast<bool>(fonction_); }
  bool Branche() const override { return static_cast<bool>(fonction_); }
  friend bool operator==(const TCrochet& c, std::nullptr_t) noexcept { return !c.fonction_; }
  // The function itself, to hand on where a std::function is wanted.
  const Fonction& FonctionBranchee() const { return fonction_; }

 private:
  Fonction fonction_;
  Fonction siVide_;
};
