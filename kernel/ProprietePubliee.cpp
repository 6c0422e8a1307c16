#include "kernel/ProprietePubliee.h"

#include "foundation/RegistreClasses.h"
#include "kernel/FormatTableau.h"
#include "kernel/ListeChampsPublies.h"

std::string MajusculesAscii(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texte;
}

TProprietePubliee::~TProprietePubliee() = default;

void InitialiserModuleProprietePubliee() {
  TGestionnaireNomsDeClasse::Enregistrer(TProprietePubliee::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TListeProprietesPubliees::ClasseStatique());
  // The fields of article classes and their lists read back as such.
  TGestionnaireNomsDeClasse::Enregistrer(TChampPublie::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TListeChampsPublies::ClasseStatique());
}

void TProprietePubliee::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Serialize(formateur, serialiseur);
  formateur.WriteString(classeProprietaire_ != nullptr ? classeProprietaire_->Nom : "");
  formateur.WriteString(libelle_);
  formateur.WriteString(nomDuType_);
  formateur.WriteInteger(type_);
  if (type_ == tkClass) formateur.WriteString(classe_ != nullptr ? classe_->Nom : "");
}

void TProprietePubliee::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Deserialize(formateur, serialiseur);
  // Each value read whole, or a read error.
  std::string nom = format_tableau::LireTexte(formateur);
  classeProprietaire_ = TGestionnaireNomsDeClasse::TrouverClasse(nom);
  libelle_ = format_tableau::LireTexte(formateur);
  nomDuType_ = format_tableau::LireTexte(formateur);
  type_ = static_cast<uint8_t>(format_tableau::LireEntier(formateur));
  if (type_ == tkClass) {
    nom = format_tableau::LireTexte(formateur);
    if (nom != "TObject") classe_ = TGestionnaireNomsDeClasse::TrouverClasse(nom);
  }
}

void TProprietePubliee::Create(const TClasse* classeProprietaire, const std::string& libelle,
                               const std::string& nomDuType, uint8_t type, const TClasse* classe, bool stockee) {
  classeProprietaire_ = classeProprietaire;
  libelle_ = libelle;
  nomDuType_ = MajusculesAscii(nomDuType);
  type_ = type;
  classe_ = classe;
  stockee_ = stockee;
}

void TProprietePubliee::CreerDepuisInfo(const TClasse* classeProprietaire, const TDeclarationPropriete& info) {
  const TClasse* classe = &TObject::ClasseStatique();
  if (info.Type == tkClass && info.Classe != nullptr) classe = &info.Classe();
  Create(classeProprietaire, info.Nom, info.NomDuType, info.Type, classe, info.Stockee);
}

std::string TProprietePubliee::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = traceur->EcrirePaire("Libelle", libelle_);
  texte += traceur->EcrirePaire("NomDuType", nomDuType_);
  texte += traceur->EcrirePaire("Type", NomTypeKind(type_));
  if (type_ == tkClass) texte += traceur->EcrirePaire("Classe", classe_ != nullptr ? classe_->Nom : "");
  return texte;
}

std::string TProprietePubliee::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TProprietePubliee::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

std::string TProprietePubliee::TexteCourt() {
  if (!TraceActive()) return std::string();
  return Tracer(false, ObtenirTraceurParDefaut());
}

std::string TProprietePubliee::TexteCourt(TProprietePubliee* propriete) {
  return propriete == nullptr ? std::string("NULL") : propriete->TexteCourt();
}

void* TProprietePubliee::ObtenirInterface(const TGUID& iid) {
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  return TCustomSerializable::ObtenirInterface(iid);
}
