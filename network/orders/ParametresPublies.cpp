/*
 * Gives serialisable objects a list of published parameters, built on first use, and moves the
 * parameters' values to and from a formatter. In the full form an object writes its list as an
 * object and a parameter writes its value the same way, so reading replaces both. In the network
 * form a mode class is passed down instead: the list walks its items, an item checks whether it
 * travels in that mode, and an instance of the mode class calls back the item's request or
 * response methods, which write the bare value. Nothing in that form marks a skipped parameter, so
 * both sides need the same parameters, order and transmission settings.
 */
#include "network/orders/ParametresPublies.h"

#include <stdexcept>

#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "kernel/AssociationNomClasse.h"
#include "kernel/FormatTableau.h"

using velcor::platform::EReadError;

namespace {

// A class without CreerVierge leaves the instance null, the cast of null gives null, and the same
// exception covers both that case and a class that is no format. On the exception the instance is
// still owned and is freed.
std::unique_ptr<TCustomFormatSerialisation> InstanceFormat(const TClasse& format) {
  std::unique_ptr<TObject> instance(format.CreerVierge != nullptr ? format.CreerVierge() : nullptr);
  auto* fs = dynamic_cast<TCustomFormatSerialisation*>(instance.get());
  if (fs == nullptr) throw std::invalid_argument(std::string(format.Nom) + " n'est pas un format de s\xE9rialisation");
  // Ownership moves to the pointer of the cast type; without the release two owners would delete
  // the same object.
  instance.release();
  return std::unique_ptr<TCustomFormatSerialisation>(fs);
}

}  // namespace

// The format instance lives for this one call and is freed even when Ecrire throws, so a format
// class can keep no state from one object to the next.
void EcrireAvecFormat(const TClasse& format, TObject* objet, IFormatter& formateur) {
  InstanceFormat(format)->Ecrire(objet, formateur);
}

void LireAvecFormat(const TClasse& format, TObject* objet, IFormatter& formateur) {
  InstanceFormat(format)->Lire(objet, formateur);
}

// ---------------------------------------------------------------------------------------
// TSerializable

TSerializable::~TSerializable() {
  // An object still listed by the collector must leave it before its memory goes, or the collector
  // would hold a dangling pointer.
  if (ramasse_) RetirerDuRamasseMiettes();
}

void TSerializable::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Serialize(formateur, serialiseur);
  // Order of the full form: what the base writes, the collector flag, then the list. Deserialize
  // reads in exactly this order.
  formateur.WriteBoolean(ramasse_);
  // Parametres() builds the list if needed, so writing an object that was never asked for its
  // parameters also creates them.
  formateur.WriteObject(Parametres(), serialiseur);
}

void TSerializable::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Deserialize(formateur, serialiseur);
  // The flag is read only to advance the stream. Being collected is a matter of this instance in
  // this process, so ramasse_ keeps its own value.
  format_tableau::LireBooleen(formateur);
  std::unique_ptr<TObject> lu(formateur.ReadObject());
  // The check comes before the member is touched: an object of a wrong class is freed by lu and
  // the former list stays in place. A nil object is accepted and clears the list, which
  // Parametres() then rebuilds on its next call.
  if (lu != nullptr && dynamic_cast<TListeParametresPublies*>(lu.get()) == nullptr) throw EReadError();
  parametres_.reset(static_cast<TListeParametresPublies*>(lu.release()));
}

TListeParametresPublies* TSerializable::Parametres() {
  if (!parametres_) parametres_.reset(CreerParametresPublies());
  return parametres_.get();
}

TCustomParametre* TSerializable::Parametre(int32_t position) { return Parametres()->Parametre(position); }

// Classe() is the class of the actual object, so a derived class gets its own properties
// described. TOrdreReseau overrides this to supply a network list.
TListeParametresPublies* TSerializable::CreerParametresPublies() {
  return new TListeParametresPublies(&Classe(), &TParametrePublie::ClasseStatique());
}

void TSerializable::AjouterAuRamasseMiettes() {
  TRamasseMiettes::Detenteur().Ajouter(this);
  ramasse_ = true;
}

void TSerializable::RetirerDuRamasseMiettes() {
  TRamasseMiettes::Detenteur().Retirer(this);
  ramasse_ = false;
}

std::string TSerializable::TracerProprietes(TCustomTraceur*) { return std::string(); }

std::string TSerializable::TracerElements(bool detail, TCustomTraceur* traceur) {
  std::string texte;
  TListeParametresPublies* liste = Parametres();
  for (int32_t i = 0; i < liste->NombreElements(); ++i)
    if (TParametrePublie* p = liste->Item(i)) texte += p->Tracer(detail, traceur);
  return texte;
}

// With tracing off the answer is empty and the parameter list is not built for the sake of the
// trace.
std::string TSerializable::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

std::string TSerializable::TexteCourt() {
  if (!TraceActive()) return std::string();
  return Tracer(false, ObtenirTraceurParDefaut());
}

void* TSerializable::ObtenirInterface(const TGUID& iid) {
  // The result travels as void*, so the cast to the exact interface must happen here: with several
  // bases each interface may sit at a different address. ITracable is answered by the object
  // Delegue() returns, not necessarily this one.
  if (iid == IRamassable::IID) return static_cast<IRamassable*>(this);
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  return TCustomSerializable::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// TParametrePublie

TParametrePublie::~TParametrePublie() = default;

void TParametrePublie::Create(const TClasse* classeProprietaire, const std::string& libelle,
                              const std::string& nomDuType, uint8_t type, const TClasse* classe, bool stockee) {
  TProprietePubliee::Create(classeProprietaire, libelle, nomDuType, type, classe, stockee);
  // Looked up by type name once the base has set it. A class type with no entry of its own falls
  // back on the entry for TObject; another unknown type leaves valeur_ null, and the network read
  // and write methods then throw.
  const TClasse* classeValeur = ClasseParametreDeType(NomDuType());
  if (classeValeur == nullptr && type == tkClass) classeValeur = ClasseParametreDeType(MajusculesNomType("TObject"));
  valeur_.reset(classeValeur != nullptr ? TCustomParametre::Creer(*classeValeur, libelle, false) : nullptr);
}

void TParametrePublie::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TProprietePubliee::Serialize(formateur, serialiseur);
  formateur.WriteObject(valeur_.get(), serialiseur);
}

void TParametrePublie::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TProprietePubliee::Deserialize(formateur, serialiseur);
  std::unique_ptr<TObject> lu(formateur.ReadObject());
  if (lu != nullptr && dynamic_cast<TCustomParametre*>(lu.get()) == nullptr) throw EReadError();
  valeur_.reset(static_cast<TCustomParametre*>(lu.release()));
}

std::string TParametrePublie::TracerProprietes(TCustomTraceur* traceur) {
  std::string texte = TProprietePubliee::TracerProprietes(traceur);
  if (!TraceActive()) return texte;
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  return texte + traceur->EcrirePaire("Parametre", valeur_ ? valeur_->TexteCourt() : std::string("NIL"));
}

// ---------------------------------------------------------------------------------------
// TListeParametresPublies

TListeParametresPublies::TListeParametresPublies(const TClasse* classeDecrite, const TClasse* classeElement)
    : TListeProprietesPubliees(classeDecrite,
                               classeElement != nullptr ? classeElement : &TParametrePublie::ClasseStatique()) {}

TListeParametresPublies::~TListeParametresPublies() { LibererProprietes(); }

TParametrePublie* TListeParametresPublies::Item(int32_t position) const {
  return dynamic_cast<TParametrePublie*>(Propriete(position));
}

// Null both when the item is not a TParametrePublie and when it has no value, so callers must test
// the result.
TCustomParametre* TListeParametresPublies::Parametre(int32_t position) const {
  TParametrePublie* p = Item(position);
  return p != nullptr ? p->Valeur() : nullptr;
}

// ---------------------------------------------------------------------------------------
// TParametrePublieReseau

TParametrePublieReseau::TParametrePublieReseau() { transmission_.Affecter(nullptr, nullptr); }

// In the table a null format means "travels in plain form", while the class TObject means "does
// not travel"; the two must not be confused. Example: genre 2 with format F gives TObject for
// requests and F for responses, so the request skips the parameter and the response writes it with
// F. Another genre than 1, 2 or 3 leaves the settings as they were.
void TParametrePublieReseau::DefinirTransmission(int32_t genre, const TClasse* format) {
  const TClasse* requete = ClasseModeRequete();
  const TClasse* reponse = ClasseModeReponse();
  const TClasse* absent = &TObject::ClasseStatique();
  switch (genre) {
    case 1:
      transmission_.Affecter(requete, format);
      transmission_.Affecter(reponse, absent);
      break;
    case 2:
      transmission_.Affecter(requete, absent);
      transmission_.Affecter(reponse, format);
      break;
    case 3:
      transmission_.Affecter(requete, format);
      transmission_.Affecter(reponse, format);
      break;
    default:
      break;
  }
}

bool TParametrePublieReseau::Transmis(const TClasse* mode) const {
  return transmission_.Valeur(mode) != &TObject::ClasseStatique();
}

// Null here covers both the plain form and a parameter that does not travel; Transmis tells them
// apart.
const TClasse* TParametrePublieReseau::FormatDuMode(const TClasse* mode) const {
  const TClasse* format = transmission_.Valeur(mode);
  return format == &TObject::ClasseStatique() ? nullptr : format;
}

void TParametrePublieReseau::Serialize(IFormatter& formateur, const TClasse* mode) {
  if (mode == nullptr || !Transmis(mode)) return;
  EcrireAvecFormat(*mode, this, formateur);
}

void TParametrePublieReseau::Deserialize(IFormatter& formateur, const TClasse* mode) {
  // Must skip under the same condition as Serialize: reading a value that was not written would
  // consume the bytes of the next parameter.
  if (mode == nullptr || !Transmis(mode)) return;
  LireAvecFormat(*mode, this, formateur);
}

void TParametrePublieReseau::EcrireValeur(IFormatter& formateur, const TClasse* format) {
  if (!valeur_) throw std::logic_error("TParametrePublieReseau : le param\xE8tre " + Libelle() + " n'a pas de valeur");
  valeur_->Serialize(formateur, format);
}

// Reads into the existing value and passes no format, whichever one the writer used; a format
// given to DefinirTransmission must therefore produce what the value's plain Deserialize can read.
void TParametrePublieReseau::LireValeur(IFormatter& formateur) {
  if (!valeur_) throw EReadError();
  valeur_->Deserialize(formateur, nullptr);
}

void TParametrePublieReseau::EcrireRequete(IFormatter& formateur) {
  EcrireValeur(formateur, FormatDuMode(ClasseModeRequete()));
}
void TParametrePublieReseau::LireRequete(IFormatter& formateur) { LireValeur(formateur); }
void TParametrePublieReseau::EcrireReponse(IFormatter& formateur) {
  EcrireValeur(formateur, FormatDuMode(ClasseModeReponse()));
}
void TParametrePublieReseau::LireReponse(IFormatter& formateur) { LireValeur(formateur); }
// The content form ignores the transmission settings: the value is written plain even if it
// travels in neither mode.
void TParametrePublieReseau::EcrireContenu(IFormatter& formateur) { EcrireValeur(formateur, nullptr); }
void TParametrePublieReseau::LireContenu(IFormatter& formateur) { LireValeur(formateur); }

void* TParametrePublieReseau::ObtenirInterface(const TGUID& iid) {
  if (iid == ISerialisationRequete::IID) return static_cast<ISerialisationRequete*>(this);
  if (iid == ISerialisationReponse::IID) return static_cast<ISerialisationReponse*>(this);
  if (iid == IContenuObjet::IID) return static_cast<IContenuObjet*>(this);
  if (iid == IObjetParReference::IID) return static_cast<IObjetParReference*>(this);
  return TParametrePublie::ObtenirInterface(iid);
}

// ---------------------------------------------------------------------------------------
// TListeParametresPubliesReseau

TListeParametresPubliesReseau::TListeParametresPubliesReseau(const TClasse* classeDecrite,
                                                             const TClasse* classeElement)
    : TListeParametresPublies(classeDecrite, classeElement != nullptr
                                                 ? classeElement
                                                 : &TParametrePublieReseau::ClasseStatique()) {}

TParametrePublieReseau* TListeParametresPubliesReseau::Item(int32_t position) const {
  return dynamic_cast<TParametrePublieReseau*>(Propriete(position));
}

// Writes no count and no names, only the values in list order. Example: three parameters of genres
// 1, 2 and 3 give a request with the first and third values and a response with the second and
// third. Without a mode nothing is written.
void TListeParametresPubliesReseau::Serialize(IFormatter& formateur, const TClasse* mode) {
  if (mode == nullptr) return;
  for (int32_t i = 0; i < NombreElements(); ++i)
    if (TParametrePublieReseau* p = Item(i)) p->Serialize(formateur, mode);
}

// Creates no items: the list must already describe the same class as the writer's. If a value
// fails to read, the exception leaves the earlier parameters already changed.
void TListeParametresPubliesReseau::Deserialize(IFormatter& formateur, const TClasse* mode) {
  if (mode == nullptr) return;
  for (int32_t i = 0; i < NombreElements(); ++i)
    if (TParametrePublieReseau* p = Item(i)) p->Deserialize(formateur, mode);
}

void InitialiserModuleParametresPublies() {
  TGestionnaireNomsDeClasse::Enregistrer(TParametrePublie::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TListeParametresPublies::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TListeParametresPubliesReseau::ClasseStatique());
}
