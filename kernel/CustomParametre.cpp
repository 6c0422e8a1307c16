#include "kernel/CustomParametre.h"

#include "foundation/Formateur.h"
#include "kernel/FormatTableau.h"
#include "kernel/AssociationNomClasse.h"

TCustomParametre::TCustomParametre(std::string nom, bool ramasser) : nom_(std::move(nom)) {
  if (ramasser) Ramasser();
}

TCustomParametre::~TCustomParametre() {
  if (ramasse_) NePlusRamasser();
}

TCustomParametre* TCustomParametre::CreerRamasse(bool ramasser) { return new TCustomParametre(std::string(), ramasser); }

TCustomParametre* TCustomParametre::Creer(const TClasse& classe, const std::string& nom, bool ramasser) {
  if (classe.CreerVierge == nullptr) return nullptr;
  std::unique_ptr<TObject> objet(classe.CreerVierge());
  auto* parametre = dynamic_cast<TCustomParametre*>(objet.get());
  if (parametre == nullptr) return nullptr;
  objet.release();
  parametre->nom_ = nom;
  if (ramasser) parametre->Ramasser();
  return parametre;
}

void TCustomParametre::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Serialize(formateur, serialiseur);
  formateur.WriteString(nom_);
  formateur.WriteInteger(indiceCourant_);
  formateur.WriteBoolean(ramasse_);
}

void TCustomParametre::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Deserialize(formateur, serialiseur);
  // Read whole or a read error, as every value after it.
  nom_ = format_tableau::LireTexte(formateur);
  indiceCourant_ = format_tableau::LireEntier(formateur);
  // The writer's collector is not the reader's: the flag is read past, and the reader owns
  // what it reads (handing it over on the stream's word would free it under the reader).
  format_tableau::LireBooleen(formateur);
}

void TCustomParametre::Assigner(const TCustomParametre& source) { nom_ = source.nom_; }

std::string TCustomParametre::TracerProprietes(TCustomTraceur*) { return std::string(); }

std::string TCustomParametre::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TCustomParametre::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

std::string TCustomParametre::TexteCourt() {
  if (!TraceActive()) return std::string();
  return Tracer(false, nullptr);
}

void TCustomParametre::Ramasser() {
  TRamasseMiettes::Detenteur().Ajouter(this);
  ramasse_ = true;
}

void TCustomParametre::NePlusRamasser() {
  TRamasseMiettes::Detenteur().Retirer(this);
  ramasse_ = false;
}

bool TCustomParametre::EstRamasse() { return TRamasseMiettes::Detenteur().PositionDe(this) >= 0; }

void* TCustomParametre::ObtenirInterface(const TGUID& iid) {
  if (iid == IRamassable::IID) return static_cast<IRamassable*>(this);
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  return TCustomSerializable::ObtenirInterface(iid);
}

void InitialiserModuleCustomParametre() { EnregistrerClasseFinalisable(&TAssociationNomClasse::Detenteur()); }
