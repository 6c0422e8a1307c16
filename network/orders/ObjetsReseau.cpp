#include "network/orders/ObjetsReseau.h"

#include <QUuid>

#include "foundation/Formateur.h"
#include "foundation/FormatBinaire.h"
#include "kernel/AssociationNomClasse.h"
#include "kernel/FormatTableau.h"

using velcor::platform::EReadError;
namespace fb = velcor::format_binaire;

// ---------------------------------------------------------------------------------------
// Identifiers

TypeIdentifiant NouvelIdentifiant() {
  const QUuid u = QUuid::createUuid();
  TypeIdentifiant id;
  fb::EncoderLE<uint32_t>(u.data1, &id.Octets[0]);
  fb::EncoderLE<uint16_t>(u.data2, &id.Octets[4]);
  fb::EncoderLE<uint16_t>(u.data3, &id.Octets[6]);
  for (int i = 0; i < 8; ++i) id.Octets[8 + i] = u.data4[i];
  return id;
}

TGestionnaireIdentificationReseau& TGestionnaireIdentificationReseau::Detenteur() {
  static TGestionnaireIdentificationReseau detenteur;
  return detenteur;
}

bool TGestionnaireIdentificationReseau::Enregistrer(TObject* objet) {
  IIdentifiantReseau* i = Supports<IIdentifiantReseau>(objet);
  if (i == nullptr) return false;
  TypeIdentifiant id = i->LireIdentifiant();
  if (id == IdentifiantNul) {
    id = NouvelIdentifiant();
    i->FixerIdentifiant(id);
  }
  auto& d = Detenteur();
  if (!d.association_) {
    d.association_ = std::make_unique<TAssociationIdentifiantObject>();
    EnregistrerClasseFinalisable(&d);
  }
  d.association_->Affecter(id, objet);
  return true;
}

bool TGestionnaireIdentificationReseau::Retirer(TObject* objet) {
  auto& d = Detenteur();
  IIdentifiantReseau* i = Supports<IIdentifiantReseau>(objet);
  if (!d.association_ || i == nullptr) return false;
  const TypeIdentifiant id = i->LireIdentifiant();
  if (id == IdentifiantNul) return false;
  bool retire = false;
  if (d.association_->Valeur(id) == objet) {
    d.association_->Affecter(id, nullptr);
    retire = true;
  }
  i->FixerIdentifiant(IdentifiantNul);
  return retire;
}

TObject* TGestionnaireIdentificationReseau::ObjetParIdentifiant(const TypeIdentifiant& identifiant) {
  auto& d = Detenteur();
  return d.association_ ? d.association_->Valeur(identifiant) : nullptr;
}

void TGestionnaireIdentificationReseau::Finaliser() { association_.reset(); }

// ---------------------------------------------------------------------------------------
// Declarations

void TInfoDeclarationObjetReseau::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomInfoDeclaration::Serialize(formateur, serialiseur);
  formateur.WriteString(nomClasse_);
  formateur.WriteBuffer(identifiant_.Octets.data(), static_cast<int32_t>(identifiant_.Octets.size()));
}

void TInfoDeclarationObjetReseau::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomInfoDeclaration::Deserialize(formateur, serialiseur);
  std::string nom = format_tableau::LireTexte(formateur);
  TypeIdentifiant id;
  if (formateur.ReadBuffer(id.Octets.data(), static_cast<int32_t>(id.Octets.size())) !=
      static_cast<int32_t>(id.Octets.size()))
    throw EReadError();
  nomClasse_ = std::move(nom);
  identifiant_ = id;
}

void TInfoDeclarationObjetReseau::Create(TObject* objet) {
  IIdentifiantReseau* i = Supports<IIdentifiantReseau>(objet);
  identifiant_ = i != nullptr ? i->LireIdentifiant() : IdentifiantNul;
  nomClasse_ = objet != nullptr ? objet->ClassName() : std::string();
}

void TInfoDeclarationObjetReseau::Appliquer(TObject* objet) {
  IIdentifiantReseau* i = Supports<IIdentifiantReseau>(objet);
  if (i == nullptr) return;
  TGestionnaireIdentificationReseau::Retirer(objet);
  i->FixerIdentifiant(identifiant_);
  TGestionnaireIdentificationReseau::Enregistrer(objet);
}

TDeclarationObjetsReseau::TDeclarationObjetsReseau() : declarations_(std::make_unique<TArrayOfTObject>()) {}

TDeclarationObjetsReseau::~TDeclarationObjetsReseau() { Liberer(); }

void TDeclarationObjetsReseau::Liberer() {
  if (!declarations_) return;
  for (int32_t r = 0; r < declarations_->NombreElements(); ++r) delete declarations_->ElementAuRang(r);
  declarations_->SetNombreTotalElements(0);
}

TInfoDeclarationObjetReseau* TDeclarationObjetsReseau::Declaration(int32_t rang) const {
  if (rang < 0 || rang >= declarations_->NombreElements()) return nullptr;
  return static_cast<TInfoDeclarationObjetReseau*>(declarations_->ElementAuRang(rang));
}

void TDeclarationObjetsReseau::Ajouter(TInfoDeclarationObjetReseau* declaration) {
  declarations_->Ajouter(declaration);
}

void TDeclarationObjetsReseau::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Serialize(formateur, serialiseur);
  EcrireDeclarations(formateur);
}

void TDeclarationObjetsReseau::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Deserialize(formateur, serialiseur);
  LireDeclarations(formateur);
}

void TDeclarationObjetsReseau::EcrireDeclarations(IFormatter& formateur) {
  formateur.WriteObject(declarations_.get(), nullptr);
}

void TDeclarationObjetsReseau::LireDeclarations(IFormatter& formateur) {
  std::unique_ptr<TObject> lu(formateur.ReadObject());
  auto* tableau = dynamic_cast<TArrayOfTObject*>(lu.get());
  if (tableau == nullptr) throw EReadError();
  for (int32_t r = 0; r < tableau->NombreElements(); ++r) {
    TObject* e = tableau->ElementAuRang(r);
    if (e != nullptr && dynamic_cast<TInfoDeclarationObjetReseau*>(e) == nullptr) throw EReadError();
  }
  Liberer();
  lu.release();
  declarations_.reset(tableau);
}

void* TDeclarationObjetsReseau::ObtenirInterface(const TGUID& iid) {
  if (iid == IDeclarationObjets::IID) return static_cast<IDeclarationObjets*>(this);
  return TCustomSerializable::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// Formats

void TFSDeclarationObjet::Ecrire(TObject* objet, IFormatter& formateur) {
  if (auto* d = Supports<IDeclarationObjets>(objet)) d->EcrireDeclarations(formateur);
}

void TFSDeclarationObjet::Lire(TObject* objet, IFormatter& formateur) {
  if (auto* d = Supports<IDeclarationObjets>(objet)) d->LireDeclarations(formateur);
}

TObject* TFSDeclarationObjet::Creer(const TClasse& classe, IFormatter& formateur) {
  std::unique_ptr<TObject> objet(classe.CreerVierge != nullptr ? classe.CreerVierge() : nullptr);
  auto* d = Supports<IDeclarationObjets>(objet.get());
  if (d == nullptr) throw EReadError();
  d->LireDeclarations(formateur);
  return objet.release();
}

void TFSObjetParReference::Ecrire(TObject* objet, IFormatter& formateur) {
  if (auto* r = Supports<IObjetParReference>(objet)) r->EcrireReference(formateur);
}

void TFSObjetParReference::Lire(TObject* objet, IFormatter& formateur) {
  if (auto* r = Supports<IObjetParReference>(objet)) r->LireReference(formateur);
}

namespace {

// The temporary of a read by reference: a blank instance that has read its reference with
// the by-reference format, and the registered object it names (nullptr when none).
struct ReferenceLue {
  std::unique_ptr<TObject> temporaire;
  TObject* objet = nullptr;
};

ReferenceLue LireReference(const TClasse& classe, IFormatter& formateur) {
  ReferenceLue r;
  if (classe.CreerVierge == nullptr) throw EReadError();
  r.temporaire.reset(classe.CreerVierge());
  if (auto* s = Supports<ISerializable>(r.temporaire.get()))
    s->Deserialize(formateur, &TFSObjetParReference::ClasseStatique());
  if (auto* i = Supports<IIdentifiantReseau>(r.temporaire.get())) {
    r.objet = TGestionnaireIdentificationReseau::ObjetParIdentifiant(i->LireIdentifiant());
    // The temporary must not stand for the registered object when it goes.
    i->FixerIdentifiant(IdentifiantNul);
  }
  return r;
}

}  // namespace

TObject* TFSObjetParReference::Creer(const TClasse& classe, IFormatter& formateur) {
  return LireReference(classe, formateur).objet;
}

void TFSContenuObjet::Ecrire(TObject* objet, IFormatter& formateur) {
  TFSObjetParReference::Ecrire(objet, formateur);
  if (auto* c = Supports<IContenuObjet>(objet)) c->EcrireContenu(formateur);
}

void TFSContenuObjet::Lire(TObject* objet, IFormatter& formateur) {
  TFSObjetParReference::Lire(objet, formateur);
  if (auto* c = Supports<IContenuObjet>(objet)) c->LireContenu(formateur);
}

TObject* TFSContenuObjet::Creer(const TClasse& classe, IFormatter& formateur) {
  ReferenceLue r = LireReference(classe, formateur);
  TObject* cible = r.objet != nullptr ? r.objet : r.temporaire.get();
  if (auto* c = Supports<IContenuObjet>(cible)) c->LireContenu(formateur);
  return r.objet;
}

// ---------------------------------------------------------------------------------------
// TParametreObjetReseau

void TraitsParametreObjetReseau::TracerValeur(const Valeur& v, TCustomTraceur& traceur, std::string& texte) {
  texte += TracerObjet(v, true, &traceur);
}

void TraitsParametreObjetReseau::Lire(IFormatter& f, Valeur& v) { v = f.ReadObject(); }

void TParametreObjetReseau::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomParametre::Serialize(formateur, serialiseur);
  formateur.WriteObject(Valeur(), serialiseur);
}

void TParametreObjetReseau::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomParametre::Deserialize(formateur, serialiseur);
  // The serializer's name tells a new object (its own form, "NIL") from one found by reference.
  const int32_t debut = formateur.Position();
  const std::string nom = format_tableau::LireTexte(formateur);
  const bool nouveau = nom != fb::kNomNil && format_tableau::LireTexte(formateur) == fb::kNomNil;
  formateur.SetPosition(debut);
  TObject* objet = formateur.ReadObject();
  if (nouveau && objet != nullptr) TRamasseMiettes::Detenteur().Ajouter(objet);
  SetValeur(objet);
}

void InitialiserModuleObjetsReseau() {
  TGestionnaireNomsDeClasse::Enregistrer(TFSDeclarationObjet::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TFSContenuObjet::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TFSObjetParReference::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TInfoDeclarationObjetReseau::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TDeclarationObjetsReseau::ClasseStatique());
  // First as the value class of "TObject", then by name.
  EnregistrerClasseParametre(&TParametreObjetReseau::ClasseStatique(), "TObject");
  TGestionnaireNomsDeClasse::Enregistrer(TParametreObjetReseau::ClasseStatique());
}
