#pragma once
// Collectables: trees of objects that take part in a collection pass with options. The pass
// (run by the collectables service of the kernel) visits the parts of a collectable whose
// options meet the ones asked, and gathers the errors the parts answer under one error tree.
// The base does no collecting of its own; descendants add it.

#include "foundation/ObjetInterfacable.h"
#include "foundation/Traceur.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class TErreur;

enum TypeOptionCollecte : uint8_t { OC_Globale = 0, OC_AvecDestruction = 1, OC_AvecTrace = 2, OC_AvecMessage = 3 };
// A set of options: bit n for member n.
using TypeOptionsCollecte = uint8_t;

template <typename Option>
constexpr uint8_t EnsembleOptions(std::initializer_list<Option> options) {
  uint8_t ensemble = 0;
  for (Option o : options) ensemble = static_cast<uint8_t>(ensemble | (1u << o));
  return ensemble;
}

// "[A,B..D]": runs of consecutive members as their first and last names joined by "..",
// separated by ",", in brackets; members 0 to 3 of `ensemble`.
std::string TexteEnsembleOptions(uint8_t ensemble, const char* const (&noms)[4]);

// Collectables and verifiables are both lists of parts answering their own interface. These
// serve both: options spread to every part, and a pass over the parts (over the count taken
// at the start) whose errors are gathered under one root named after the operation.
void RassemblerErreur(TErreur*& racine, TErreur* erreurPartie, const char* operation);

template <class I>
void PropagerOptions(const TListeObjetsInterfacable& parties, void (I::*operation)(uint8_t), uint8_t options) {
  for (int i = 0; i < parties.Count(); ++i)
    if (I* partie = Supports<I>(parties.Items(i))) (partie->*operation)(options);
}

template <class I>
void PasserLesParties(const TListeObjetsInterfacable& parties, void (I::*passe)(uint8_t, TErreur*&),
                      uint8_t options, TErreur*& erreur, const char* operation) {
  const int nombre = parties.Count();
  for (int i = 0; i < nombre; ++i) {
    I* partie = Supports<I>(parties.Items(i));
    if (partie == nullptr) continue;
    TErreur* erreurPartie = nullptr;
    (partie->*passe)(options, erreurPartie);
    RassemblerErreur(erreur, erreurPartie, operation);
  }
}

class ICollectable {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{1EE055C0-D5B4-48C8-897A-B737F2B99A5B}");
  virtual TypeOptionsCollecte Options() const = 0;
  virtual void SetOptions(TypeOptionsCollecte options) = 0;
  virtual bool CollecteActive() const = 0;
  virtual void SetCollecteActive(bool active) = 0;
  virtual void AjouterOptions(TypeOptionsCollecte options) = 0;
  virtual void RetirerOptions(TypeOptionsCollecte options) = 0;
  // Runs the pass with the options asked; errors go to `erreur` (made when nil).
  virtual void Collecter(TypeOptionsCollecte options, TErreur*& erreur) = 0;

 protected:
  ~ICollectable() = default;
};

class TChaineCollectable {
 public:
  TChaineCollectable() = delete;
  static std::string NomOption(int option);  // "Inconnu" outside 0..3
  static std::string TexteOptions(TypeOptionsCollecte options);
};

// The common body of collectables and verifiables: a list of parts answering `I` (owned when
// asked at creation), an option set spread to every part, an active flag, the pass over the
// parts with the options in common, and the trace. `Derive` is the class built on it: it names
// the flag, the pass and the change event its own way and writes its own trace properties.
template <class I, class Derive>
class TCorpsParties : public TListeObjetsInterfacable, public I, public TTracableParDelegue<Derive> {
 public:
  std::function<void(I*, TErreur*)> SurErreur;

  uint8_t Options() const override { return options_; }
  void SetOptions(uint8_t options) override { options_ = options; }  // parts unchanged
  // Adds / removes options here and on every part.
  void AjouterOptions(uint8_t options) override {
    options_ = static_cast<uint8_t>(options_ | options);
    PropagerOptions(*this, &I::AjouterOptions, options);
  }
  void RetirerOptions(uint8_t options) override {
    options_ = static_cast<uint8_t>(options_ & ~options);
    PropagerOptions(*this, &I::RetirerOptions, options);
  }

  // Trace: the class name, then one level deeper the derived class's properties, then the full
  // trace of each part. Answers ITracable through its delegate.
  virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur) {
    std::string texte;
    for (int i = 0; i < Count(); ++i) texte += TracerObjet(Items(i), detail, traceur);
    return texte;
  }
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur) {
    if (!this->TraceActive()) return std::string();
    return TracerBloc(
        *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
        [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
  }
  virtual std::string TexteCourt() {
    return this->TraceActive() ? Tracer(false, ObtenirTraceurParDefaut()) : std::string();
  }

 protected:
  TCorpsParties(bool possedeParties, uint8_t options)
      : TListeObjetsInterfacable(possedeParties), options_(options) {}

  bool Actif() const { return actif_; }
  // Answers whether the flag changed.
  bool ChangerActif(bool actif) {
    if (actif == actif_) return false;
    actif_ = actif;
    return true;
  }
  // Nothing when inactive or when the options asked do not meet its own; otherwise each part
  // (over the count taken at the start) runs `passe` with the options in common, and the trees
  // they answer are gathered under an `operation` error; SurErreur tells it.
  void PasserParties(uint8_t options, TErreur*& erreur, void (I::*passe)(uint8_t, TErreur*&),
                     const char* operation) {
    if (!actif_) return;
    const auto effectives = static_cast<uint8_t>(options & options_);
    if (effectives == 0) return;
    PasserLesParties(*this, passe, effectives, erreur, operation);
    if (erreur != nullptr && SurErreur) SurErreur(this, erreur);
  }
  // The lines "Options" (as `texteOptions` writes the set) and `nomActif`.
  std::string TracerEtat(TCustomTraceur* traceur, std::string (*texteOptions)(uint8_t),
                         const char* nomActif) const {
    if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
    std::string texte = traceur->EcrirePaire("Options", texteOptions(options_));
    return texte + traceur->EcrirePaire(nomActif, actif_ ? "True" : "False");
  }

  void* ObtenirInterface(const TGUID& iid) override {
    if (iid == ITracable::IID) return static_cast<ITracable*>(&this->Delegue());
    if (iid == I::IID) return static_cast<I*>(this);
    return TListeObjetsInterfacable::ObtenirInterface(iid);
  }

 private:
  bool actif_ = true;
  uint8_t options_;
};

// Its items are its parts, themselves collectables, owned when asked at creation.
class TCustomCollectable : public TCorpsParties<ICollectable, TCustomCollectable> {
  VELCOR_CLASSE(TCustomCollectable, TListeObjetsInterfacable)
 public:
  static constexpr TypeOptionsCollecte kOptionsInitiales =
      EnsembleOptions({OC_Globale, OC_AvecTrace, OC_AvecMessage});

  explicit TCustomCollectable(bool possedeParties = true)
      : TCorpsParties(possedeParties, kOptionsInitiales) {}

  std::function<void(ICollectable*)> SurChangementCollecte;

  bool CollecteActive() const override { return Actif(); }
  // Raises SurChangementCollecte when the flag changes.
  void SetCollecteActive(bool active) override {
    if (ChangerActif(active) && SurChangementCollecte) SurChangementCollecte(this);
  }
  // Nothing when inactive or when the options asked do not meet its own; otherwise each part
  // (over the count taken at the start) runs with the options in common, and the trees they
  // answer are gathered under a "TCustomCollectable.Collecter" error; SurErreur tells it.
  void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override {
    PasserParties(options, erreur, &ICollectable::Collecter, "TCustomCollectable.Collecter");
  }
  // The lines "Options" and "CollecteActive".
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    return TracerEtat(traceur, &TChaineCollectable::TexteOptions, "CollecteActive");
  }
};
