#include "network/orders/OrdreReseau.h"

#include "foundation/Formateur.h"
#include "foundation/FormatBinaire.h"
#include "foundation/RegistreClasses.h"
#include "kernel/FormatTableau.h"
#include "network/orders/ObjetsReseau.h"

using velcor::platform::EReadError;
namespace fb = velcor::format_binaire;

const TClasse* ClasseModeRequete() { return &TFSModeRequete::ClasseStatique(); }
const TClasse* ClasseModeReponse() { return &TFSModeReponse::ClasseStatique(); }

// ---------------------------------------------------------------------------------------
// The two forms

namespace {

template <class Interface, class Lire>
TObject* CreerEtLire(const TClasse& classe, IFormatter& formateur, Lire lire) {
  std::unique_ptr<TObject> objet(classe.CreerVierge != nullptr ? classe.CreerVierge() : nullptr);
  Interface* i = Supports<Interface>(objet.get());
  if (i == nullptr) throw EReadError();
  lire(*i, formateur);
  // Made by the reader: the collector frees it unless someone takes it.
  if (auto* s = dynamic_cast<TSerializable*>(objet.get()))
    s->AjouterAuRamasseMiettes();
  return objet.release();
}

}  // namespace

void TFSModeRequete::Ecrire(TObject* objet, IFormatter& formateur) {
  if (auto* i = Supports<ISerialisationRequete>(objet)) i->EcrireRequete(formateur);
}

void TFSModeRequete::Lire(TObject* objet, IFormatter& formateur) {
  if (auto* i = Supports<ISerialisationRequete>(objet)) i->LireRequete(formateur);
}

TObject* TFSModeRequete::Creer(const TClasse& classe, IFormatter& formateur) {
  return CreerEtLire<ISerialisationRequete>(classe, formateur,
                                            [](ISerialisationRequete& i, IFormatter& f) { i.LireRequete(f); });
}

void TFSModeReponse::Ecrire(TObject* objet, IFormatter& formateur) {
  if (auto* i = Supports<ISerialisationReponse>(objet)) i->EcrireReponse(formateur);
}

void TFSModeReponse::Lire(TObject* objet, IFormatter& formateur) {
  if (auto* i = Supports<ISerialisationReponse>(objet)) i->LireReponse(formateur);
}

TObject* TFSModeReponse::Creer(const TClasse& classe, IFormatter& formateur) {
  return CreerEtLire<ISerialisationReponse>(classe, formateur,
                                            [](ISerialisationReponse& i, IFormatter& f) { i.LireReponse(f); });
}

// ---------------------------------------------------------------------------------------
// TOrdreReseau

TOrdreReseau::TOrdreReseau() = default;

TOrdreReseau::~TOrdreReseau() {
  interlocuteurs_.reset();
  delete erreur_;
}

void TOrdreReseau::Serialize(IFormatter& formateur, const TClasse* format) {
  if (format != nullptr)
    EcrireAvecFormat(*format, this, formateur);
  else
    TSerializable::Serialize(formateur, nullptr);
}

void TOrdreReseau::Deserialize(IFormatter& formateur, const TClasse* format) {
  if (format != nullptr)
    LireAvecFormat(*format, this, formateur);
  else
    TSerializable::Deserialize(formateur, nullptr);
}

TListeParametresPublies* TOrdreReseau::CreerParametresPublies() {
  auto* liste = new TListeParametresPubliesReseau(&Classe(), &TParametrePublieReseau::ClasseStatique());
  for (int32_t i = 0; i < liste->NombreElements(); ++i) {
    TParametrePublieReseau* p = liste->Item(i);
    // Placeholders of unused positions carry no value and never travel.
    if (p != nullptr && p->Valeur() != nullptr) p->DefinirTransmission(1, nullptr);
  }
  return liste;
}

TListeParametresPubliesReseau* TOrdreReseau::ParametresReseau() {
  auto* liste = dynamic_cast<TListeParametresPubliesReseau*>(Parametres());
  if (liste == nullptr) {
    // A plain list read over the network one: the order's own list again.
    parametres_.reset(CreerParametresPublies());
    liste = static_cast<TListeParametresPubliesReseau*>(parametres_.get());
  }
  return liste;
}

TParametrePublieReseau* TOrdreReseau::ParametreReseau(int32_t position) {
  return ParametresReseau()->Item(position);
}

void TOrdreReseau::EcrireRequete(IFormatter& formateur) {
  ParametresReseau()->Serialize(formateur, ClasseModeRequete());
}

void TOrdreReseau::LireRequete(IFormatter& formateur) {
  ParametresReseau()->Deserialize(formateur, ClasseModeRequete());
}

void TOrdreReseau::EcrireReponse(IFormatter& formateur) {
  ParametresReseau()->Serialize(formateur, ClasseModeReponse());
  formateur.WriteObject(erreur_, nullptr);
}

void TOrdreReseau::LireReponse(IFormatter& formateur) {
  ParametresReseau()->Deserialize(formateur, ClasseModeReponse());
  FixerErreur(nullptr);
  std::unique_ptr<TObject> lu(formateur.ReadObject());
  if (lu != nullptr && dynamic_cast<TErreur*>(lu.get()) == nullptr) throw EReadError();
  FixerErreur(static_cast<TErreur*>(lu.release()));
}

void TOrdreReseau::FixerErreur(TErreur* erreur) {
  if (erreur == erreur_) return;
  delete erreur_;
  erreur_ = erreur;
  if (erreur_ != nullptr) erreur_->NePlusRamasser();
}

TErreur* TOrdreReseau::ExtraireErreur() {
  TErreur* e = erreur_;
  erreur_ = nullptr;
  if (e != nullptr && e->Parent() == nullptr) e->Ramasser();
  return e;
}

TListeObjetsInterfacable& TOrdreReseau::Interlocuteurs() {
  if (!interlocuteurs_) interlocuteurs_ = std::make_unique<TListeObjetsInterfacable>(true);
  return *interlocuteurs_;
}

void TOrdreReseau::AjouterInterlocuteur(TInterlocuteurReseau* interlocuteur) { Interlocuteurs().Add(interlocuteur); }

TErreur* TOrdreReseau::Traiter(const TClasse* comportement) {
  return TComportementCS::Traiter(comportement != nullptr ? *comportement
                                                          : TComportementOrdreParDefaut::ClasseStatique(),
                                  this, nullptr);
}

TErreur* TOrdreReseau::TraiterLocalement(TObject*) {
  FixerErreur(Executer());
  return erreur_;
}

TErreur* TOrdreReseau::TraiterParDefaut() {
  TErreur* rassemblement = nullptr;
  TListeObjetsInterfacable& liste = Interlocuteurs();
  for (int i = 0; i < liste.Count(); ++i) {
    auto* interlocuteur = dynamic_cast<TInterlocuteurReseau*>(liste.Items(i));
    if (interlocuteur == nullptr) continue;
    TErreur* e = interlocuteur->TraiterOrdre(this);
    if (e == nullptr) continue;
    // The order's own error changes owner: the gathering error adopts it.
    if (e == erreur_) ExtraireErreur();
    if (rassemblement == nullptr) rassemblement = new TErreur("TOrdreReseau.TraiterParDefaut");
    rassemblement->AjouterFils(e);
  }
  return rassemblement;
}

void* TOrdreReseau::ObtenirInterface(const TGUID& iid) {
  if (iid == ITraitementLocal::IID) return static_cast<ITraitementLocal*>(this);
  if (iid == IOrdreParDefaut::IID) return static_cast<IOrdreParDefaut*>(this);
  if (iid == ISerialisationRequete::IID) return static_cast<ISerialisationRequete*>(this);
  if (iid == ISerialisationReponse::IID) return static_cast<ISerialisationReponse*>(this);
  return TSerializable::ObtenirInterface(iid);
}

void EnregistrerClasseOrdre(const TClasse& classe, TFonctionProprietes proprietes) {
  if (!classe.HeriteDe(TOrdreReseau::ClasseStatique())) return;
  if (proprietes != nullptr) DeclarerProprietes(classe, proprietes);
  TGestionnaireNomsDeClasse::Enregistrer(classe);
}

// ---------------------------------------------------------------------------------------
// Behaviours

TErreur* TComportementCS::Traiter(const TClasse& comportement, TObject* objet, TObject* interlocuteur) {
  std::unique_ptr<TObject> instance(comportement.CreerVierge != nullptr ? comportement.CreerVierge() : nullptr);
  auto* c = dynamic_cast<TComportementCS*>(instance.get());
  if (c == nullptr)
    return new TErreur(std::string("Le comportement client serveur ") + comportement.Nom +
                       " n'est pas un comportement");
  return c->TraiterObjet(objet, interlocuteur);
}

TErreur* TComportementCS::NonImplemente(TObject* objet) const {
  return new TErreur(std::string("Le comportement client serveur ") + Classe().Nom +
                     " n'est pas impl\xE9ment\xE9 par la classe " + (objet != nullptr ? objet->ClassName() : "nil"));
}

TErreur* TComportementLocal::TraiterObjet(TObject* objet, TObject* interlocuteur) {
  if (auto* i = Supports<ITraitementLocal>(interlocuteur)) return i->TraiterLocalement(objet);
  if (auto* o = Supports<ITraitementLocal>(objet)) return o->TraiterLocalement(objet);
  return NonImplemente(objet);
}

TErreur* TComportementOrdreParDefaut::TraiterObjet(TObject* objet, TObject*) {
  if (auto* o = Supports<IOrdreParDefaut>(objet)) return o->TraiterParDefaut();
  return NonImplemente(objet);
}

TErreur* TComportementEnvoiRequete::TraiterObjet(TObject* objet, TObject* interlocuteur) {
  if (auto* i = Supports<IEnvoiRequete>(interlocuteur)) return i->EnvoyerOrdreRequete(objet);
  return NonImplemente(interlocuteur);
}

// ---------------------------------------------------------------------------------------
// TInterlocuteurReseau

TInterlocuteurReseau::TInterlocuteurReseau(TObject* partenaire, const TClasse* comportement)
    : partenaire_(partenaire),
      comportement_(comportement != nullptr ? comportement : &TComportementLocal::ClasseStatique()) {}

TErreur* TInterlocuteurReseau::TraiterOrdre(TObject* ordre) {
  return TComportementCS::Traiter(*comportement_, ordre, this);
}

TErreur* TInterlocuteurReseau::EnvoyerOrdreRequete(TObject* ordre) {
  if (auto* p = Supports<IInterlocuteurReseau>(partenaire_)) return p->EnvoyerOrdreReseauSynchrone(ordre);
  return nullptr;
}

TErreur* TInterlocuteurReseau::TraiterLocalement(TObject* ordre) {
  auto* o = dynamic_cast<TOrdreReseau*>(ordre);
  if (o == nullptr) return TComportementCS::Traiter(TComportementLocal::ClasseStatique(), ordre, nullptr);
  return o->Traiter(&TComportementLocal::ClasseStatique());
}

TErreur* TInterlocuteurReseau::EnvoyerOrdreReseauSynchrone(TObject* ordre) {
  if (auto* p = Supports<IInterlocuteurReseau>(partenaire_)) return p->EnvoyerOrdreReseauSynchrone(ordre);
  return new TErreur(std::string("L'interface IInterlocuteurReseau n'est pas impl\xE9ment\xE9"
                                 "e par la classe ") +
                     (partenaire_ != nullptr ? partenaire_->ClassName() : "nil"));
}

void TInterlocuteurReseau::EnvoyerOrdreReseauAsynchrone(TObject* ordre) {
  if (auto* p = Supports<IInterlocuteurReseau>(partenaire_)) p->EnvoyerOrdreReseauAsynchrone(ordre);
}

void* TInterlocuteurReseau::ObtenirInterface(const TGUID& iid) {
  if (iid == IEnvoiRequete::IID) return static_cast<IEnvoiRequete*>(this);
  if (iid == ITraitementLocal::IID) return static_cast<ITraitementLocal*>(this);
  if (iid == IInterlocuteurReseau::IID) return static_cast<IInterlocuteurReseau*>(this);
  return TInterlocuteur::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// Bodies

namespace {

std::string Octets(TBinaryFormatter& f) {
  return std::string(reinterpret_cast<const char*>(f.Memoire()), static_cast<size_t>(f.Taille()));
}

// The two names at the head of an object record, read whole (EReadError otherwise).
void LireNoms(IFormatter& f, std::string& classe, std::string& format) {
  classe = format_tableau::LireTexte(f);
  format = classe == fb::kNomNil ? std::string() : format_tableau::LireTexte(f);
}

}  // namespace

std::string CorpsRequeteOrdre(TObject* ordre) {
  TBinaryFormatter f;
  f.WriteObject(ordre, ClasseModeRequete());
  return Octets(f);
}

std::string CorpsReponseOrdre(TObject* ordre) {
  TBinaryFormatter f;
  f.WriteObject(ordre, ClasseModeReponse());
  return Octets(f);
}

std::string CorpsRefusOrdre(const std::string& nomClasse, const std::string& message) {
  TBinaryFormatter f;
  f.WriteString(nomClasse);
  f.WriteString(ClasseModeReponse()->Nom);
  TErreur erreur(message);
  erreur.NePlusRamasser();
  f.WriteObject(&erreur, nullptr);
  return Octets(f);
}

std::unique_ptr<TOrdreReseau> LireOrdreRecu(const std::string& nomClasse, const std::string& corps,
                                            std::string& refus) {
  const TClasse* classe = TGestionnaireNomsDeClasse::TrouverClasse(nomClasse);
  if (classe == nullptr || !classe->HeriteDe(TOrdreReseau::ClasseStatique()) || classe->CreerVierge == nullptr) {
    refus = "La classe " + nomClasse + " n'est pas un ordre r\xE9seau enregistr\xE9";
    return nullptr;
  }
  try {
    TBinaryFormatter f;
    f.WriteBuffer(corps.data(), static_cast<int32_t>(corps.size()));
    f.SetPosition(0);
    std::string nomCorps, format;
    LireNoms(f, nomCorps, format);
    if (nomCorps != nomClasse || format != ClasseModeRequete()->Nom) {
      refus = "Le corps de l'ordre " + nomClasse + " n'est pas une requ\xEAte de cette classe";
      return nullptr;
    }
    std::unique_ptr<TOrdreReseau> ordre(static_cast<TOrdreReseau*>(TFSModeRequete().Creer(*classe, f)));
    ordre->RetirerDuRamasseMiettes();  // its reader keeps it for the exchange
    if (f.Restant() != 0) {
      refus = "Le corps de l'ordre " + nomClasse + " n'est pas lu en entier";
      return nullptr;
    }
    return ordre;
  } catch (const EReadError&) {
    refus = "Le corps de l'ordre " + nomClasse + " est illisible";
    return nullptr;
  }
}

bool LireReponseDansOrdre(TObject* ordre, const std::string& corps) {
  try {
    TBinaryFormatter lu;
    lu.WriteBuffer(corps.data(), static_cast<int32_t>(corps.size()));
    lu.SetPosition(0);
    std::string nom, format;
    LireNoms(lu, nom, format);
    if (nom != ordre->ClassName() || format != ClasseModeReponse()->Nom) return false;
    std::unique_ptr<TObject> reponse(TFSModeReponse().Creer(ordre->Classe(), lu));
    if (lu.Restant() != 0) return false;
    // The temporary written again in the response form, and that read into the caller's order.
    TBinaryFormatter second;
    second.WriteObject(reponse.get(), ClasseModeReponse());
    second.SetPosition(0);
    LireNoms(second, nom, format);
    LireAvecFormat(*ClasseModeReponse(), ordre, second);
    return true;
  } catch (const EReadError&) {
    return false;
  }
}

void InitialiserModuleOrdreReseau() {
  TGestionnaireNomsDeClasse::Enregistrer(TFSModeRequete::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TFSModeReponse::ClasseStatique());
}
