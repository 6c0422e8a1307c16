#include "foundation/Arbre.h"

#include "foundation/FormatBinaire.h"
#include "foundation/Formateur.h"

using velcor::platform::EReadError;
namespace fb = velcor::format_binaire;

// ---------------------------------------------------------------------------------------
// TArbre

TArbre::TArbre() : fils_(std::make_unique<TListeObjetsInterfacable>(true)) {}

TArbre::~TArbre() {
  // A node freed by someone else than its parent leaves the parent's children.
  if (parent_ != nullptr && parent_->fils_) parent_->fils_->Extract(this);
  fils_.reset();
}

TArbre* TArbre::Fils(int index) const { return static_cast<TArbre*>(fils_->Items(index)); }

void TArbre::SetParent(TArbre* parent) { parent_ = parent; }

int32_t TArbre::AjouterFils(TArbre* noeud) {
  if (noeud == nullptr || noeud == this || noeud->parent_ == this) return -1;
  if (noeud->Contient(this)) {
    if (parent_ != nullptr) parent_->RetirerFils(this);
    if (noeud->parent_ != nullptr) noeud->parent_->AjouterFils(this);
  }
  if (noeud->parent_ != nullptr) noeud->parent_->RetirerFils(noeud);
  noeud->SetParent(this);
  return fils_->Add(noeud);
}

bool TArbre::RetirerFils(TArbre* noeud) {
  if (noeud == nullptr || !Contient(noeud)) return false;
  if (noeud->parent_ != nullptr) {
    noeud->parent_->fils_->Extract(noeud);
    noeud->SetParent(nullptr);
  }
  return true;
}

bool TArbre::Contient(const TArbre* noeud) const {
  if (noeud == this) return true;
  for (int i = 0; i < fils_->Count(); ++i)
    if (Fils(i)->Contient(noeud)) return true;
  return false;
}

int32_t TArbre::Parcourir(const std::function<int32_t(TObject*)>& traiter) const {
  for (int i = 0; i < fils_->Count(); ++i) {
    const int32_t reponse = traiter(fils_->Items(i));
    if (reponse != 0) return reponse;
  }
  return 0;
}

void TArbre::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  formateur.WriteInteger(fils_->Count());
  for (int i = 0; i < fils_->Count(); ++i) formateur.WriteObject(fils_->Items(i), serialiseur);
}

void TArbre::Deserialize(IFormatter& formateur, const TClasse*) {
  fils_ = std::make_unique<TListeObjetsInterfacable>(true);
  int32_t nombre = 0;
  if (formateur.ReadInteger(nombre) != fb::kTailleLongueur) throw EReadError();
  if (nombre < 0 || nombre > formateur.Restant() / fb::kTailleMinimaleObjet) throw EReadError();
  for (int32_t i = 0; i < nombre; ++i) {
    std::unique_ptr<TObject> objet(formateur.ReadObject());
    if (objet == nullptr) continue;
    auto* noeud = dynamic_cast<TArbre*>(objet.get());
    if (noeud == nullptr) throw EReadError();
    objet.release();
    AjouterFils(noeud);
  }
}

std::string TArbre::TracerProprietes(TCustomTraceur*) { return std::string(); }

std::string TArbre::TracerElements(bool detail, TCustomTraceur* traceur) {
  std::string texte;
  for (int i = 0; i < fils_->Count(); ++i) texte += TracerObjet(fils_->Items(i), detail, traceur);
  return texte;
}

std::string TArbre::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

std::string TArbre::TexteCourt() { return TraceActive() ? Tracer(false, ObtenirTraceurParDefaut()) : std::string(); }

void* TArbre::ObtenirInterface(const TGUID& iid) {
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  return TCustomSerializable::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// TArbreTemporaire

TArbreTemporaire::TArbreTemporaire() { Ramasser(); }

TArbreTemporaire::~TArbreTemporaire() { NePlusRamasser(); }

void TArbreTemporaire::SetParent(TArbre* parent) {
  if (parent != nullptr)
    NePlusRamasser();
  else
    Ramasser();
  TArbre::SetParent(parent);
}

void TArbreTemporaire::Ramasser() { TRamasseMiettes::Detenteur().Ajouter(this); }

void TArbreTemporaire::NePlusRamasser() { TRamasseMiettes::Detenteur().Retirer(this); }

bool TArbreTemporaire::EstRamasse() { return TRamasseMiettes::Detenteur().PositionDe(this) >= 0; }

void* TArbreTemporaire::ObtenirInterface(const TGUID& iid) {
  if (iid == IRamassable::IID) return static_cast<IRamassable*>(this);
  return TArbre::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// TErreur

TErreur::TErreur(std::string message) : message_(message.empty() ? kMessageParDefaut : std::move(message)) {}

void TErreur::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  formateur.WriteString(message_);
  TArbre::Serialize(formateur, serialiseur);
}

void TErreur::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  std::string message;
  const int32_t lus = formateur.ReadString(message);
  if (lus < 0 || static_cast<size_t>(lus) != message.size()) throw EReadError();
  message_ = std::move(message);
  TArbre::Deserialize(formateur, serialiseur);
}

std::string TErreur::TracerProprietes(TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  return traceur->EcrirePaire("Message", message_);
}

void InitialiserModuleArbre() {
  TGestionnaireNomsDeClasse::Enregistrer(TArbre::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TArbreTemporaire::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TErreur::ClasseStatique());
}
