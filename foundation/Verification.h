#pragma once
// Verifiables and the verification service. A verifiable checks itself, usually by checking
// its parts, with a set of options, and answers an error tree when something is wrong. The
// application verification service ("ServiceVerifiablesApplication", level 0) checks every
// verifiable registered with it at each turn while active; when it finds errors it publishes
// them (EventErreurVerification) and deactivates itself, so that one fault is reported once.

#include "foundation/Collectable.h"
#include "foundation/ServiceParties.h"

#include <functional>
#include <memory>
#include <string>

class TErreur;

// Allocated at the unit's initialisation.
extern TypeEventId EventErreurVerification;

enum TypeOptionVerification : uint8_t { OV_Globale = 0, OV_AvecCorrection = 1, OV_AvecTrace = 2, OV_AvecMessage = 3 };
using TypeOptionsVerification = uint8_t;  // bit n for member n

class IVerifiable {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  virtual TypeOptionsVerification Options() const = 0;
  virtual void SetOptions(TypeOptionsVerification options) = 0;
  virtual bool VerificationActive() const = 0;
  virtual void SetVerificationActive(bool active) = 0;
  virtual void AjouterOptions(TypeOptionsVerification options) = 0;
  virtual void RetirerOptions(TypeOptionsVerification options) = 0;
  // Checks with the options asked; errors go to `erreur` (made when nil).
  virtual void Verifier(TypeOptionsVerification options, TErreur*& erreur) = 0;

 protected:
  ~IVerifiable() = default;
};

class TChaineVerification {
 public:
  TChaineVerification() = delete;
  static std::string NomOption(int option);  // "Inconnu" outside 0..3
  static std::string TexteOptions(TypeOptionsVerification options);
};

// Its items are its parts, themselves verifiables, owned when asked at creation. The base
// checks nothing of its own; descendants check their rows and references.
class TCustomVerifiable : public TCorpsParties<IVerifiable, TCustomVerifiable> {
  VELCOR_CLASSE(TCustomVerifiable, TListeObjetsInterfacable)
 public:
  static constexpr TypeOptionsVerification kOptionsInitiales =
      EnsembleOptions({OV_Globale, OV_AvecTrace, OV_AvecMessage});

  explicit TCustomVerifiable(bool possedeParties = true)
      : TCorpsParties(possedeParties, kOptionsInitiales) {}

  std::function<void(IVerifiable*)> SurChangementVerification;

  bool VerificationActive() const override { return Actif(); }
  // Raises SurChangementVerification when the flag changes.
  void SetVerificationActive(bool active) override {
    if (ChangerActif(active) && SurChangementVerification) SurChangementVerification(this);
  }
  // Nothing when inactive or when the options asked do not meet its own; otherwise each part
  // (over the count taken at the start) checks with the options in common, and the trees they
  // answer are gathered under a "TCustomVerifiable.Verifier" error; SurErreur tells it.
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override {
    PasserParties(options, erreur, &IVerifiable::Verifier, "TCustomVerifiable.Verifier");
  }
  // The lines "Options" and "VerificationActive".
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    return TracerEtat(traceur, &TChaineVerification::TexteOptions, "VerificationActive");
  }
};

// A service over verifiables; itself a verifiable whose active flag is the service's.
class TServiceVerifiables : public TServiceParties<IVerifiable>, public IVerifiable {
  VELCOR_CLASSE(TServiceVerifiables, TServiceInterfaces)
 public:
  TServiceVerifiables(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau);
  ~TServiceVerifiables() override;

  // Checks with the service's options; answers the error tree or nullptr.
  TObject* Traiter() override;
  // The application service publishes the errors, then deactivates itself; others do nothing.
  virtual void Signaler(TErreur* erreur);

  TypeOptionsVerification Options() const override { return TServiceParties::Options(); }
  void SetOptions(TypeOptionsVerification options) override { SetOptionsService(options); }
  bool VerificationActive() const override { return Actif(); }
  void SetVerificationActive(bool active) override { SetActif(active); }
  // The service's options and those of every registered verifiable.
  void AjouterOptions(TypeOptionsVerification options) override { TServiceParties::AjouterOptions(options); }
  void RetirerOptions(TypeOptionsVerification options) override { TServiceParties::RetirerOptions(options); }
  // When the options asked meet the service's, checks every registered verifiable with all the
  // service's options, gathers the trees under a "TServiceVerifiables.Verifier" error and
  // reports it with Signaler.
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
};

// Holder of the application verification service.
class TServiceVerifiablesApplication : public TServiceInterfacesApp {
  VELCOR_CLASSE(TServiceVerifiablesApplication, TServiceInterfacesApp)
 public:
  static TServiceVerifiablesApplication& Detenteur();

  TServiceInterfaces* CreerService() override;
  TServiceInterfaces* Service() const override { return service_; }
  void SetService(TServiceInterfaces* service) override { service_ = service; }

 private:
  TServiceInterfaces* service_ = nullptr;
};

void InitialiserModuleVerification();
