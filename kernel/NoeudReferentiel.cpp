#include "kernel/NoeudReferentiel.h"

#include <algorithm>

#include "kernel/ArrayOfClasses.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/ListeChampsPublies.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "kernel/VerificationReferentiel.h"
#include "platform/core/DocumentXml.h"
#include "platform/core/Format.h"

using velcor::platform::Format;
using velcor::platform::NoeudXml;

namespace {

bool EnCours(const std::vector<const TClasseArticle*>& enCours, const TClasseArticle& classe) {
  for (const TClasseArticle* c = &classe; c != nullptr; c = c->Parent)
    if (std::find(enCours.begin(), enCours.end(), c) != enCours.end()) return true;
  return false;
}

// The article class a field refers to, nullptr for a field of another kind.
const TClasseArticle* ClasseReferencee(const TChampPublie* champ) {
  if (champ == nullptr || champ->Type() != tkClass || champ->ClassePropriete() == nullptr) return nullptr;
  if (!champ->ClassePropriete()->HeriteDe(TArticle::ClasseStatique())) return nullptr;
  return TClasseArticle::Trouver(*champ->ClassePropriete());
}

}  // namespace

TNoeudReferentiel::TNoeudReferentiel() = default;
TNoeudReferentiel::TNoeudReferentiel(const TClasseArticle* classe) : classe_(classe) {}

TNoeudReferentiel::~TNoeudReferentiel() {
  destruction_ = true;
  colonnes_.clear();
  verificateur_.reset();
  paires_.clear();
  classesBases_.clear();
  propres_.clear();
}

void* TNoeudReferentiel::ObtenirInterface(const TGUID& iid) {
  if (iid == IVerifiable::IID && !destruction_) return static_cast<IVerifiable*>(&Verificateur());
  return TArbre::ObtenirInterface(iid);
}

TVerifierReferentiel& TNoeudReferentiel::Verificateur() {
  if (!verificateur_) verificateur_ = std::make_unique<TVerifierReferentiel>(this);
  return *verificateur_;
}

std::string TNoeudReferentiel::NomClasse() const { return classe_ != nullptr ? classe_->Nom() : std::string(); }

TNoeudReferentiel* TNoeudReferentiel::Fils(const TClasseArticle& classe) const {
  for (int i = 0; i < NombreFils(); ++i)
    if (FilsNoeud(i)->classe_ == &classe) return FilsNoeud(i);
  return nullptr;
}

TNoeudReferentiel* TNoeudReferentiel::Noeud(const TClasseArticle& classe) {
  if (&classe == classe_) return this;
  const TClasseArticle& racine = TArticle::ClasseArticleStatique();
  if (&classe == &racine) {
    TNoeudReferentiel* sommet = this;
    while (sommet->Pere() != nullptr) sommet = sommet->Pere();
    return sommet->classe_ == &racine ? sommet : nullptr;
  }
  if (classe.Parent == nullptr || !classe.HeriteDe(racine)) return nullptr;
  TNoeudReferentiel* pere = Noeud(*classe.Parent);
  return pere != nullptr ? pere->Fils(classe) : nullptr;
}

TNoeudReferentiel* TNoeudReferentiel::Enregistrer(const TClasseArticle& classe) {
  std::vector<const TClasseArticle*> enCours;
  return EnregistrerAvecEnCours(classe, enCours);
}

TNoeudReferentiel* TNoeudReferentiel::EnregistrerAvecEnCours(const TClasseArticle& classe,
                                                             std::vector<const TClasseArticle*>& enCours) {
  if (TNoeudReferentiel* existant = Noeud(classe)) return existant;
  if (classe.Parent == nullptr || !classe.HeriteDe(TArticle::ClasseArticleStatique())) return nullptr;
  enCours.push_back(&classe);
  const TListeChampsPublies& champs = classe.Champs();
  // Referenced classes first; a class under registration (or below one) waits for its turn.
  for (int32_t p = 0; p < champs.NombreElements(); ++p) {
    const TClasseArticle* referencee = ClasseReferencee(champs.Champ(p));
    if (referencee != nullptr && !EnCours(enCours, *referencee)) EnregistrerAvecEnCours(*referencee, enCours);
  }
  TNoeudReferentiel* pere = EnregistrerAvecEnCours(*classe.Parent, enCours);
  enCours.pop_back();
  if (pere == nullptr) return nullptr;
  // A class met again through its own fields' registration has its node by now.
  if (TNoeudReferentiel* existant = pere->Fils(classe)) return existant;
  const auto n = static_cast<int32_t>(pere->ChampsPublies().size());
  auto* noeud = new TNoeudReferentiel(&classe);
  for (int32_t p = n; p < champs.NombreElements(); ++p) noeud->propres_.push_back(champs.Champ(p));
  pere->AjouterFils(noeud);
  return noeud;
}

std::vector<TChampPublie*> TNoeudReferentiel::ChampsPublies() const {
  std::vector<TChampPublie*> liste = Pere() != nullptr ? Pere()->ChampsPublies() : std::vector<TChampPublie*>{};
  liste.insert(liste.end(), propres_.begin(), propres_.end());
  return liste;
}

void TNoeudReferentiel::Renumeroter() {
  TTraiterAdressageNoeud adressage(profondeur_ + 1, 0);
  Parcourir([&](TObject* fils) { return adressage.Traiter(fils); });
}

int32_t TNoeudReferentiel::AjouterFils(TArbre* noeud) {
  const int32_t position = TArbre::AjouterFils(noeud);
  Renumeroter();
  TReferentiel::AVerifier();
  return position;
}

bool TNoeudReferentiel::RetirerFils(TArbre* noeud) {
  const bool retire = TArbre::RetirerFils(noeud);
  Renumeroter();
  if (!destruction_) TReferentiel::AVerifier();
  return retire;
}

int TNoeudReferentiel::ComparerOrdre(const TNoeudReferentiel* a, const TNoeudReferentiel* b) {
  if (a == nullptr || b == nullptr || a == b) return 0;
  while (a->profondeur_ > b->profondeur_) a = a->Pere();
  while (b->profondeur_ > a->profondeur_) b = b->Pere();
  if (a == b) return 0;  // one was an ancestor of the other
  while (a->Pere() != b->Pere()) {
    a = a->Pere();
    b = b->Pere();
  }
  return a->numero_ < b->numero_ ? 1 : -1;
}

std::string TNoeudReferentiel::Adresse() const {
  std::string adresse = std::to_string(numero_);
  for (const TNoeudReferentiel* n = Pere(); n != nullptr; n = n->Pere())
    adresse = std::to_string(n->numero_) + "." + adresse;
  return adresse;
}

const TypeBaseEtTable* TNoeudReferentiel::Paire(const TBase* base) const {
  for (const auto& p : paires_)
    if (p.Base == base) return &p;
  return nullptr;
}

bool TNoeudReferentiel::ContientBase(const TBase* base) const { return Paire(base) != nullptr; }

namespace {

// Pairs stay sorted by base, at most one per base.
bool AjouterPaire(std::vector<TypeBaseEtTable>& paires, TypeBaseEtTable paire) {
  auto it = std::lower_bound(paires.begin(), paires.end(), paire.Base,
                             [](const TypeBaseEtTable& p, const TBase* b) { return std::less<const TBase*>()(p.Base, b); });
  if (it != paires.end() && it->Base == paire.Base) return false;
  paires.insert(it, paire);
  return true;
}

// Removes the base's pair; with a table, only when the pair is that table's.
bool RetirerPaire(std::vector<TypeBaseEtTable>& paires, const TBase* base, const TCustomTable* table) {
  auto it = std::find_if(paires.begin(), paires.end(), [&](const TypeBaseEtTable& p) { return p.Base == base; });
  if (it == paires.end() || (table != nullptr && it->Table != table)) return false;
  paires.erase(it);
  return true;
}

}  // namespace

bool TNoeudReferentiel::EnregistrerTable(TCustomTable& table) {
  TBase* base = table.Base();
  if (!AjouterPaire(paires_, TypeBaseEtTable{base, &table})) return false;
  if (base != nullptr) {
    const TClasse* classeBase = &base->Classe();
    if (classeBase != &TBase::ClasseStatique() &&
        std::find(classesBases_.begin(), classesBases_.end(), classeBase) == classesBases_.end()) {
      classesBases_.insert(std::upper_bound(classesBases_.begin(), classesBases_.end(), classeBase), classeBase);
    }
    if (Pere() != nullptr) Pere()->AjouterBase(base);
  }
  return true;
}

void TNoeudReferentiel::AjouterBase(TBase* base) {
  if (base == nullptr || ContientBase(base)) return;
  AjouterPaire(paires_, TypeBaseEtTable{base, nullptr});
  if (Pere() != nullptr) Pere()->AjouterBase(base);
}

bool TNoeudReferentiel::RetirerTable(TCustomTable& table) {
  if (!RetirerPaire(paires_, table.Base(), &table)) return false;
  if (Pere() != nullptr) Pere()->RetirerBase(table.Base());
  return true;
}

void TNoeudReferentiel::RetirerBase(TBase* base) {
  if (base == nullptr || CompterTables(base) > 0) return;
  if (RetirerPaire(paires_, base, nullptr) && Pere() != nullptr) Pere()->RetirerBase(base);
}

int32_t TNoeudReferentiel::Visiter(const std::function<int32_t(TNoeudReferentiel&)>& traiter, const TBase* base) {
  if (base != nullptr && !ContientBase(base)) return 0;
  int32_t reponse = traiter(*this);
  for (int i = 0; reponse == 0 && i < NombreFils(); ++i) reponse = FilsNoeud(i)->Visiter(traiter, base);
  return reponse;
}

int32_t TNoeudReferentiel::Visiter(TCustomTraiterInstance& traitement, const TBase* base) {
  return Visiter([&](TNoeudReferentiel& n) { return traitement.Traiter(&n); }, base);
}

int32_t TNoeudReferentiel::VisiterTables(const std::function<int32_t(TCustomTable&)>& traiter, const TBase* base) {
  const TypeBaseEtTable* paire = Paire(base);
  if (paire != nullptr && paire->Table != nullptr) return traiter(*paire->Table);
  int32_t reponse = 0;
  for (int i = 0; reponse == 0 && i < NombreFils(); ++i) reponse = FilsNoeud(i)->VisiterTables(traiter, base);
  return reponse;
}

int32_t TNoeudReferentiel::VisiterTables(TCustomTraiterInstance& traitement, const TBase* base) {
  return VisiterTables([&](TCustomTable& t) { return traitement.Traiter(&t); }, base);
}

int32_t TNoeudReferentiel::CompterTables(const TBase* base) {
  int32_t n = 0;
  VisiterTables([&](TCustomTable&) { ++n; return 0; }, base);
  return n;
}

std::vector<TCustomTable*> TNoeudReferentiel::TrouverTables(const TBase* base) {
  std::vector<TCustomTable*> tables;
  VisiterTables([&](TCustomTable& t) { tables.push_back(&t); return 0; }, base);
  return tables;
}

void TNoeudReferentiel::AjouterReference(TChampReference* colonne) {
  if (std::find(colonnes_.begin(), colonnes_.end(), colonne) == colonnes_.end()) colonnes_.push_back(colonne);
  TReferentiel::AVerifier();
}

void TNoeudReferentiel::RetirerReference(TChampReference* colonne) {
  colonnes_.erase(std::remove(colonnes_.begin(), colonnes_.end(), colonne), colonnes_.end());
  TReferentiel::AVerifier();
}

void TNoeudReferentiel::ExporterXML(NoeudXml& parent, const TBase* base) {
  if (base != nullptr && !ContientBase(base)) return;
  NoeudXml* element = parent.AjouterElement("noeud");
  element->DefinirAttribut("classe", NomClasse());
  for (const TChampPublie* champ : propres_) {
    NoeudXml* c = element->AjouterElement("champ");
    c->DefinirAttribut("nom", champ != nullptr ? champ->Libelle() : std::string());
    c->DefinirAttribut("type", champ != nullptr ? champ->NomDuType() : std::string());
  }
  for (int i = 0; i < NombreFils(); ++i) FilsNoeud(i)->ExporterXML(*element, base);
}

std::string TNoeudReferentiel::TracerProprietes(TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = TArbre::TracerProprietes(traceur);
  texte += traceur->EcrirePaire("Classe", NomClasse());
  texte += traceur->EcrirePaire("Adresse", Adresse());
  TListeChampsPublies propres;
  for (TChampPublie* champ : propres_) propres.Ajouter(champ);
  texte += propres.Tracer(true, traceur);
  TArrayOfClasses bases;
  for (const TClasse* classe : classesBases_) bases.Ajouter(classe);
  texte += bases.Tracer(true, traceur);
  for (const auto& paire : paires_) {
    texte += traceur->Ouvrir("Element", "TypeBaseEtTable");
    traceur->SetNiveau(traceur->Niveau() + 1);
    texte += traceur->EcrirePaire("Base", paire.Base != nullptr ? paire.Base->TexteCourt() : std::string("NIL"));
    texte += traceur->EcrirePaire(
        "Table", paire.Table != nullptr
                     ? Format("%s de %s", {paire.Table->ClassName(), std::string(paire.Table->ClasseArticle().Nom())})
                     : std::string("NIL"));
    traceur->SetNiveau(traceur->Niveau() - 1);
    texte += traceur->Fermer("Element");
  }
  return texte;
}

std::string TNoeudReferentiel::TexteCourt() {
  return Format("Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d",
                {NomClasse(), Adresse(), static_cast<int>(propres_.size()), static_cast<int>(paires_.size())});
}

int32_t TTraiterAdressageNoeud::Traiter(TObject* objet) {
  auto* noeud = dynamic_cast<TNoeudReferentiel*>(objet);
  if (noeud == nullptr) return 0;
  noeud->profondeur_ = profondeur_;
  noeud->numero_ = numero_++;
  noeud->Renumeroter();
  return 0;
}
