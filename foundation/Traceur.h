#pragma once
// Tracing: objects describe themselves as indented text lines for debugging. A tracer
// (`TCustomTraceur`) formats each line (optional number and timestamp, indentation of its
// level, the text, CR LF) and writes it to memory or to a file it creates. A traceable object
// (`ITracable`, `TCustomTracable`) writes its block: its class name, then one level deeper its
// properties (name = value lines) and its elements, each traced the same way. A class that
// cannot descend from `TCustomTracable` answers `ITracable` through a `TDelegueTracable`.

#include "foundation/ObjetInterfacable.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class TCustomTraceur : public TObject {
  VELCOR_CLASSE(TCustomTraceur, TObject)
 public:
  // With a file name, creates (truncates) the file and writes the lines to it; otherwise
  // keeps them in memory. A file that cannot be created raises std::runtime_error.
  explicit TCustomTraceur(const std::string& nomFichier = std::string());
  ~TCustomTraceur() override;

  // Writes one line: "[ %5d ] " with numbering, "dd/mm/yy hh:nn:ss | " with timestamps, then
  // level × step blanks, the text and CR LF; answers the line. An empty text, or an inactive
  // tracer, writes nothing and answers the empty text.
  virtual std::string EcrireLigne(const std::string& texte);
  // A line holding `valeur`; the tag is not written.
  virtual std::string Ouvrir(const std::string& balise, const std::string& valeur);
  // The line of a printf-style format.
  virtual std::string EcrireFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // This tracer writes no closing line: the empty text.
  virtual std::string Fermer(const std::string& balise);
  // The line "name = value".
  virtual std::string EcrirePaire(const std::string& nom, const std::string& valeur);

  int32_t Niveau() const { return niveau_; }
  void SetNiveau(int32_t niveau) { niveau_ = niveau < 0 ? 0 : niveau; }
  bool Actif() const { return actif_; }
  void SetActif(bool actif) { actif_ = actif; }
  int32_t Pas() const { return pas_; }
  void SetPas(int32_t pas) { pas_ = pas < 0 ? 0 : pas; }
  bool Numerotation() const { return numerotation_; }
  void SetNumerotation(bool avec) { numerotation_ = avec; }
  bool Horodatage() const { return horodatage_; }
  void SetHorodatage(bool avec) { horodatage_ = avec; }
  int32_t NombreLignes() const { return compteur_; }
  // The lines kept in memory (empty for a file tracer).
  const std::string& Contenu() const { return memoire_; }

  // Called with the tracer and each line written.
  std::function<void(TCustomTraceur*, const std::string&)> SurLigne;

 protected:
  // The current local date and time as "dd/mm/yy hh:nn:ss".
  virtual std::string TexteHorodatage();

 private:
  bool actif_ = true;
  int32_t niveau_ = 0;
  int32_t pas_ = 2;
  std::FILE* fichier_ = nullptr;  // owned; nullptr for a memory tracer
  std::string memoire_;
  int32_t compteur_ = 0;
  bool numerotation_ = false;
  bool horodatage_ = false;
};

// The program's default tracer: a memory tracer made on first use.
TCustomTraceur* ObtenirTraceurParDefaut();

// Holder of the default tracer; its class finalisation frees it (a later
// ObtenirTraceurParDefaut makes a new one).
class TTraceurParDefaut : public TObjetInterfacable {
  VELCOR_CLASSE(TTraceurParDefaut, TObjetInterfacable)
 public:
  static void FinaliserClasse();
};

class ITracable {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  virtual bool TraceActive() = 0;
  virtual void SetTraceActive(bool active) = 0;
  virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur) = 0;
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur) = 0;
  virtual std::string TexteCourt() = 0;

 protected:
  ~ITracable() = default;
};

// The block of a traceable object, for every class that traces the common way: a line with
// the object's class name at the tracer's level, then, one level deeper, its properties and
// its elements. A nullptr tracer means the default tracer. (The caller checks its trace flag.)
std::string TracerBloc(const TObject& objet, bool detail, TCustomTraceur* traceur,
                       const std::function<std::string(TCustomTraceur*)>& proprietes,
                       const std::function<std::string(bool, TCustomTraceur*)>& elements);

// The object's trace when it answers ITracable, else the empty text.
std::string TracerObjet(TObject* objet, bool detail, TCustomTraceur* traceur);

class TCustomTracable : public TObjetInterfacable, public ITracable {
  VELCOR_CLASSE(TCustomTracable, TObjetInterfacable)
 public:
  TCustomTracable() = default;

  bool TraceActive() override { return traceActive_; }
  void SetTraceActive(bool active) override { traceActive_ = active; }
  // The base writes no property, no element and no short text.
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerElements(bool detail, TCustomTraceur* traceur) override;
  // The block of TracerBloc; the empty text when the trace is off.
  std::string Tracer(bool detail, TCustomTraceur* traceur) override;
  std::string TexteCourt() override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  bool traceActive_ = true;
};

// The four trace operations of a delegate, forwarded to its owner. `Base` is the delegate's
// own family (a traceable, a verifiable); the other arguments go to its constructor.
template <class Base, class Proprietaire>
class TTraceDuProprietaire : public Base {
 public:
  template <class... Arguments>
  explicit TTraceDuProprietaire(Proprietaire* proprietaire, Arguments&&... arguments)
      : Base(std::forward<Arguments>(arguments)...), proprietaire_(proprietaire) {}
  Proprietaire* ProprietaireDelegue() const { return proprietaire_; }

  std::string TracerProprietes(TCustomTraceur* traceur) override {
    return proprietaire_->TracerProprietes(traceur);
  }
  std::string TracerElements(bool detail, TCustomTraceur* traceur) override {
    return proprietaire_->TracerElements(detail, traceur);
  }
  std::string Tracer(bool detail, TCustomTraceur* traceur) override {
    return proprietaire_->Tracer(detail, traceur);
  }
  std::string TexteCourt() override { return proprietaire_->TexteCourt(); }

 protected:
  Proprietaire* proprietaire_;
};

// Answers ITracable for an owner of another family: its four trace operations are the
// owner's. The owner makes it on first use (DelegueTracable below), frees it with itself and
// answers ITracable through it.
template <class Proprietaire>
class TDelegueTracable : public TTraceDuProprietaire<TCustomTracable, Proprietaire> {
 public:
  explicit TDelegueTracable(Proprietaire* proprietaire)
      : TTraceDuProprietaire<TCustomTracable, Proprietaire>(proprietaire) {}
};

// The owner's delegate, made on first use in `place`.
template <class Proprietaire>
TDelegueTracable<Proprietaire>& DelegueTracable(
    std::unique_ptr<TDelegueTracable<Proprietaire>>& place, Proprietaire* proprietaire) {
  if (!place) place = std::make_unique<TDelegueTracable<Proprietaire>>(proprietaire);
  return *place;
}

// The trace switch of an owner of another family and its ITracable answer, both through a
// delegate made on first use. The owner (`Proprietaire`, the class deriving from this) declares
// its four trace operations; its ObtenirInterface answers ITracable with `&Delegue()`.
template <class Proprietaire>
class TTracableParDelegue {
 public:
  bool TraceActive() { return Delegue().TraceActive(); }
  void SetTraceActive(bool active) { Delegue().SetTraceActive(active); }

 protected:
  TTracableParDelegue() = default;
  ~TTracableParDelegue() = default;
  TDelegueTracable<Proprietaire>& Delegue() {
    return DelegueTracable(delegue_, static_cast<Proprietaire*>(this));
  }

 private:
  std::unique_ptr<TDelegueTracable<Proprietaire>> delegue_;
};
