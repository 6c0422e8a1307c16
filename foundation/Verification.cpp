/*
 * Runs checks over verifiables and publishes what they find. Traiter starts a pass with the
 * service's own options, Verifier collects the error tree, and a non-null tree goes to Signaler,
 * which notifies subscribers only when the owner is the application holder.
 * InitialiserModuleVerification must run before that: until then the shared event id is 0.
 */
#include "foundation/Verification.h"

#include "foundation/Arbre.h"

TypeEventId EventErreurVerification = 0;

namespace {
// The position is the enum value, hence the bit number: a mask of 13 (1 + 4 + 8) stands for
// entries 0, 2 and 3.
const char* const kNomsOptionsVerification[4] = {"OV_Globale", "OV_AvecCorrection", "OV_AvecTrace", "OV_AvecMessage"};
}  // namespace

std::string TChaineVerification::NomOption(int option) {
  if (option < 0 || option > 3) return "Inconnu";
  return kNomsOptionsVerification[option];
}

std::string TChaineVerification::TexteOptions(TypeOptionsVerification options) {
  return TexteEnsembleOptions(options, kNomsOptionsVerification);
}

// ---------------------------------------------------------------------------------------
// TServiceVerifiables

TServiceVerifiables::TServiceVerifiables(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau)
    : TServiceParties(std::move(nom), proprietaire, niveau, EnsembleOptions({OV_Globale})) {}

TServiceVerifiables::~TServiceVerifiables() { Terminer(); }

TObject* TServiceVerifiables::Traiter() {
  TErreur* erreur = nullptr;
  Verifier(Options(), erreur);
  return erreur;
}

void TServiceVerifiables::Signaler(TErreur* erreur) {
  const TServiceInterfacesApp* proprietaire = Proprietaire();
  if (proprietaire == nullptr || !proprietaire->InheritsFrom(TServiceVerifiablesApplication::ClasseStatique())) return;
  Notifier(EventErreurVerification, erreur);
  SetActif(false);
}

void TServiceVerifiables::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  // A pointer to a virtual method: a call through it reaches the item's own override.
  PasserElements(options, erreur, &IVerifiable::Verifier, "TServiceVerifiables.Verifier");
  if (erreur != nullptr) Signaler(erreur);
}

void* TServiceVerifiables::ObtenirInterface(const TGUID& iid) {
  // The cast moves the pointer to the IVerifiable base, the second one; `this` turned straight
  // into void* would keep another address.
  if (iid == IVerifiable::IID) return static_cast<IVerifiable*>(this);
  return TServiceInterfaces::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// TServiceVerifiablesApplication

TServiceVerifiablesApplication& TServiceVerifiablesApplication::Detenteur() {
  static TServiceVerifiablesApplication detenteur;
  return detenteur;
}

TServiceInterfaces* TServiceVerifiablesApplication::CreerService() {
  // Passing this holder as owner is what makes Signaler publish for the service.
  return new TServiceVerifiables("ServiceVerifiablesApplication", this, 0);
}

void InitialiserModuleVerification() { EventErreurVerification = TObjetAbonnant::NouvelEventId(); }
