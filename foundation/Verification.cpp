#include "foundation/Verification.h"

#include "foundation/Arbre.h"

TypeEventId EventErreurVerification = 0;

namespace {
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
// TCustomVerifiable

TCustomVerifiable::TCustomVerifiable(bool possedeParties) : TListeObjetsInterfacable(possedeParties) {}

void TCustomVerifiable::SetVerificationActive(bool active) {
  if (active == verificationActive_) return;
  verificationActive_ = active;
  if (SurChangementVerification) SurChangementVerification(this);
}

void TCustomVerifiable::AjouterOptions(TypeOptionsVerification options) {
  options_ = static_cast<TypeOptionsVerification>(options_ | options);
  PropagerOptions(*this, &IVerifiable::AjouterOptions, options);
}

void TCustomVerifiable::RetirerOptions(TypeOptionsVerification options) {
  options_ = static_cast<TypeOptionsVerification>(options_ & ~options);
  PropagerOptions(*this, &IVerifiable::RetirerOptions, options);
}

void TCustomVerifiable::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  if (!verificationActive_) return;
  const auto effectives = static_cast<TypeOptionsVerification>(options & options_);
  if (effectives == 0) return;
  PasserLesParties(*this, &IVerifiable::Verifier, effectives, erreur, "TCustomVerifiable.Verifier");
  if (erreur != nullptr && SurErreur) SurErreur(this, erreur);
}

std::string TCustomVerifiable::TracerProprietes(TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = traceur->EcrirePaire("Options", TChaineVerification::TexteOptions(options_));
  return texte + traceur->EcrirePaire("VerificationActive", verificationActive_ ? "True" : "False");
}

std::string TCustomVerifiable::TracerElements(bool detail, TCustomTraceur* traceur) {
  std::string texte;
  for (int i = 0; i < Count(); ++i) texte += TracerObjet(Items(i), detail, traceur);
  return texte;
}

std::string TCustomVerifiable::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

std::string TCustomVerifiable::TexteCourt() { return TraceActive() ? Tracer(false, ObtenirTraceurParDefaut()) : std::string(); }

void* TCustomVerifiable::ObtenirInterface(const TGUID& iid) {
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  if (iid == IVerifiable::IID) return static_cast<IVerifiable*>(this);
  return TListeObjetsInterfacable::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// TServiceVerifiables

TServiceVerifiables::TServiceVerifiables(std::string nom, TServiceInterfacesApp* proprietaire, uint8_t niveau)
    : TServiceInterfaces(std::move(nom), proprietaire, niveau) {}

TServiceVerifiables::~TServiceVerifiables() { Terminer(); }

TObject* TServiceVerifiables::Traiter() {
  TErreur* erreur = nullptr;
  Verifier(options_, erreur);
  return erreur;
}

bool TServiceVerifiables::Ajouter(TObject* objet) {
  if (Supports<IVerifiable>(objet) == nullptr) return false;
  return TServiceInterfaces::Ajouter(objet);
}

bool TServiceVerifiables::Retirer(TObject* objet) {
  if (Supports<IVerifiable>(objet) == nullptr) return false;
  return TServiceInterfaces::Retirer(objet);
}

void TServiceVerifiables::Signaler(TErreur* erreur) {
  const TServiceInterfacesApp* proprietaire = Proprietaire();
  if (proprietaire == nullptr || !proprietaire->InheritsFrom(TServiceVerifiablesApplication::ClasseStatique())) return;
  Notifier(EventErreurVerification, erreur);
  SetActif(false);
}

void TServiceVerifiables::AjouterOptions(TypeOptionsVerification options) {
  options_ = static_cast<TypeOptionsVerification>(options_ | options);
  for (int i = 0; i < Nombre(); ++i)
    if (IVerifiable* v = Supports<IVerifiable>(Element(i))) v->AjouterOptions(options);
}

void TServiceVerifiables::RetirerOptions(TypeOptionsVerification options) {
  options_ = static_cast<TypeOptionsVerification>(options_ & ~options);
  for (int i = 0; i < Nombre(); ++i)
    if (IVerifiable* v = Supports<IVerifiable>(Element(i))) v->RetirerOptions(options);
}

void TServiceVerifiables::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  if ((options & options_) == 0) return;
  const int nombre = Nombre();
  for (int i = 0; i < nombre; ++i) {
    IVerifiable* verifiable = Supports<IVerifiable>(Element(i));
    if (verifiable == nullptr) continue;
    TErreur* erreurPartie = nullptr;
    verifiable->Verifier(options_, erreurPartie);
    RassemblerErreur(erreur, erreurPartie, "TServiceVerifiables.Verifier");
  }
  if (erreur != nullptr) Signaler(erreur);
}

void* TServiceVerifiables::ObtenirInterface(const TGUID& iid) {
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
  return new TServiceVerifiables("ServiceVerifiablesApplication", this, 0);
}

void InitialiserModuleVerification() { EventErreurVerification = TObjetAbonnant::NouvelEventId(); }
