#include "kernel/Referentiel.h"

#include <algorithm>

#include "foundation/RegistreClasses.h"
#include "foundation/ServiceVelcor.h"
#include "platform/core/DocumentXml.h"
#include "platform/core/Format.h"

using velcor::platform::Format;
using velcor::platform::NoeudXml;

namespace {

TCatalogueArticles& CatalogueGlobal() {
  static TCatalogueArticles catalogue;
  return catalogue;
}

TVerifierOrdreTable& VerificationOrdreGlobale() {
  static TVerifierOrdreTable verification;
  return verification;
}

std::unique_ptr<TNoeudReferentiel>& RacineGlobale() {
  static std::unique_ptr<TNoeudReferentiel> racine;
  return racine;
}

bool& AVerifierGlobal() {
  static bool a = false;
  return a;
}

bool EnCours(const std::vector<const TClasse*>& enCours, const TClasse& classe) {
  for (const TClasse* c = &classe; c != nullptr; c = c->Parent)
    if (std::find(enCours.begin(), enCours.end(), c) != enCours.end()) return true;
  return false;
}

}  // namespace

// --- TNoeudReferentiel ---------------------------------------------------------------------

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

TNoeudReferentiel* TNoeudReferentiel::FilsDeClasse(const TClasse& classe) const {
  for (int i = 0; i < NombreFils(); ++i)
    if (FilsNoeud(i)->classe_ == &classe) return FilsNoeud(i);
  return nullptr;
}

TNoeudReferentiel* TNoeudReferentiel::Noeud(const TClasse& classe) {
  if (&classe == classe_) return this;
  const TClasse* racine = TReferentiel::Catalogue().Racine;
  if (&classe == racine) return &TReferentiel::Racine();
  if (classe.Parent == nullptr || racine == nullptr || !classe.HeriteDe(*racine)) return nullptr;
  TNoeudReferentiel* pere = Noeud(*classe.Parent);
  return pere != nullptr ? pere->FilsDeClasse(classe) : nullptr;
}

TNoeudReferentiel* TNoeudReferentiel::Enregistrer(const TClasse& classe) {
  std::vector<const TClasse*> enCours;
  return EnregistrerAvecEnCours(classe, enCours);
}

TNoeudReferentiel* TNoeudReferentiel::EnregistrerAvecEnCours(const TClasse& classe,
                                                             std::vector<const TClasse*>& enCours) {
  if (TNoeudReferentiel* existant = Noeud(classe)) return existant;
  const TCatalogueArticles& catalogue = TReferentiel::Catalogue();
  if (catalogue.Racine == nullptr || !classe.HeriteDe(*catalogue.Racine) || classe.Parent == nullptr) return nullptr;
  enCours.push_back(&classe);
  std::vector<TProprieteReferentiel> champs;
  if (catalogue.ChampsPublies) champs = catalogue.ChampsPublies(classe);
  // Referenced classes first; a class under registration (or below one) waits for its turn.
  for (const auto& champ : champs)
    if (champ.ClasseReferencee != nullptr && !EnCours(enCours, *champ.ClasseReferencee))
      EnregistrerAvecEnCours(*champ.ClasseReferencee, enCours);
  TNoeudReferentiel* pere = EnregistrerAvecEnCours(*classe.Parent, enCours);
  enCours.pop_back();
  if (pere == nullptr) return nullptr;
  const size_t n = pere->ChampsPublies().size();
  auto* noeud = new TNoeudReferentiel(&classe);
  for (size_t i = n; i < champs.size(); ++i) noeud->propres_.push_back(std::move(champs[i]));
  pere->AjouterFils(noeud);
  return noeud;
}

std::vector<TProprieteReferentiel> TNoeudReferentiel::ChampsPublies() const {
  std::vector<TProprieteReferentiel> liste = Pere() != nullptr ? Pere()->ChampsPublies()
                                                               : std::vector<TProprieteReferentiel>{};
  liste.insert(liste.end(), propres_.begin(), propres_.end());
  return liste;
}

void TNoeudReferentiel::Renumeroter() {
  for (int i = 0; i < NombreFils(); ++i) {
    TNoeudReferentiel* fils = FilsNoeud(i);
    fils->profondeur_ = profondeur_ + 1;
    fils->numero_ = i;
    fils->Renumeroter();
  }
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

bool RetirerPaire(std::vector<TypeBaseEtTable>& paires, const TBase* base) {
  auto it = std::find_if(paires.begin(), paires.end(), [&](const TypeBaseEtTable& p) { return p.Base == base; });
  if (it == paires.end()) return false;
  paires.erase(it);
  return true;
}

}  // namespace

bool TNoeudReferentiel::EnregistrerTable(TBase* base, TCustomTable* table, const TClasse* classeBase) {
  if (!AjouterPaire(paires_, TypeBaseEtTable{base, table})) return false;
  if (base != nullptr) {
    if (classeBase != nullptr && std::find(classesBases_.begin(), classesBases_.end(), classeBase) == classesBases_.end()) {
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

bool TNoeudReferentiel::RetirerTable(TBase* base) {
  if (!RetirerPaire(paires_, base)) return false;
  if (Pere() != nullptr) Pere()->RetirerBase(base);
  return true;
}

void TNoeudReferentiel::RetirerBase(TBase* base) {
  if (base == nullptr || CompterTables(base) > 0) return;
  if (RetirerPaire(paires_, base) && Pere() != nullptr) Pere()->RetirerBase(base);
}

int32_t TNoeudReferentiel::Visiter(const std::function<int32_t(TNoeudReferentiel&)>& traiter, const TBase* base) {
  if (base != nullptr && !ContientBase(base)) return 0;
  int32_t reponse = traiter(*this);
  for (int i = 0; reponse == 0 && i < NombreFils(); ++i) reponse = FilsNoeud(i)->Visiter(traiter, base);
  return reponse;
}

int32_t TNoeudReferentiel::VisiterTables(const std::function<int32_t(TCustomTable&)>& traiter, const TBase* base) {
  const TypeBaseEtTable* paire = Paire(base);
  if (paire != nullptr && paire->Table != nullptr) return traiter(*paire->Table);
  int32_t reponse = 0;
  for (int i = 0; reponse == 0 && i < NombreFils(); ++i) reponse = FilsNoeud(i)->VisiterTables(traiter, base);
  return reponse;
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
  element->DefinirAttribut("classe", std::string(classe_ != nullptr ? classe_->Nom : ""));
  for (const auto& champ : propres_) {
    NoeudXml* c = element->AjouterElement("champ");
    c->DefinirAttribut("nom", champ.Nom);
    c->DefinirAttribut("type", champ.NomDuType);
  }
  for (int i = 0; i < NombreFils(); ++i) FilsNoeud(i)->ExporterXML(*element, base);
}

std::string TNoeudReferentiel::TexteCourt() {
  return Format("Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d",
                {std::string(classe_ != nullptr ? classe_->Nom : ""), Adresse(), static_cast<int>(propres_.size()),
                 static_cast<int>(paires_.size())});
}

// --- Check ---------------------------------------------------------------------------------

namespace {

void AjouterErreur(TErreur*& racine, const std::string& texte) {
  auto* e = new TErreur(texte);
  if (racine == nullptr)
    racine = e;
  else
    racine->AjouterFils(e);
}

// The checks of one node; answers non-zero to end the walk.
int32_t VerifierNoeud(TNoeudReferentiel& noeud, TErreur*& erreur) {
  TNoeudReferentiel* pere = noeud.Pere();
  const TClasse* classe = noeud.ClasseArticle();
  if (pere != nullptr && classe != nullptr && classe->Parent != pere->ClasseArticle()) {
    AjouterErreur(erreur, Format("La classe du noeud parent (%s) n'est pas un anc\xEAtre de la classe du noeud (%s)",
                                 {std::string(pere->ClasseArticle() ? pere->ClasseArticle()->Nom : ""),
                                  std::string(classe->Parent ? classe->Parent->Nom : "")}));
  }
  for (const auto& paire : noeud.Paires()) {
    if (paire.Base != nullptr) {
      if (pere != nullptr && !pere->ContientBase(paire.Base))
        AjouterErreur(erreur, Format("Le p\xE8re du noeud devrait avoir la m\xEAme base : %s", {noeud.TexteCourt()}));
      if (paire.Table != nullptr) {
        for (int i = 0; i < noeud.NombreFils(); ++i)
          if (noeud.FilsNoeud(i)->ContientBase(paire.Base)) {
            AjouterErreur(erreur, Format("Un fils du noeud ne doit pas avoir la m\xEAme base : %s", {noeud.TexteCourt()}));
            break;
          }
      }
    } else if (paire.Table == nullptr) {
      AjouterErreur(erreur, Format("Table et Base \xE0 NIL pour le noeud : %s", {noeud.TexteCourt()}));
    }
    if (paire.Table != nullptr && TReferentiel::VerificationOrdre()) {
      const std::string referencee = TReferentiel::VerificationOrdre()(noeud, *paire.Table);
      if (!referencee.empty())
        AjouterErreur(erreur, Format("Erreur d'ordonnancement des tables dans le r\xE9" "f\xE9" "rentiel : %s --> %s",
                                     {std::string(classe != nullptr ? classe->Nom : ""), referencee}));
    }
  }
  return 0;
}

}  // namespace

void TVerifierReferentiel::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  if (TReferentiel::Existe() && noeud_ != nullptr) {
    noeud_->Visiter([&](TNoeudReferentiel& n) { return VerifierNoeud(n, erreur); }, nullptr);
    TCustomVerifiable::Verifier(options, erreur);
  }
  TReferentiel::SetAVerifier(false);
}

// --- TReferentiel --------------------------------------------------------------------------

void TReferentiel::DefinirCatalogue(TCatalogueArticles catalogue) { CatalogueGlobal() = std::move(catalogue); }
const TCatalogueArticles& TReferentiel::Catalogue() { return CatalogueGlobal(); }
void TReferentiel::DefinirVerificationOrdre(TVerifierOrdreTable v) { VerificationOrdreGlobale() = std::move(v); }
const TVerifierOrdreTable& TReferentiel::VerificationOrdre() { return VerificationOrdreGlobale(); }

TNoeudReferentiel& TReferentiel::Racine() {
  auto& racine = RacineGlobale();
  if (!racine) {
    racine = std::make_unique<TNoeudReferentiel>(Catalogue().Racine);
    // Errors found by the verifiables service are written whole to the default trace.
    racine->Verificateur().SurErreur = [](IVerifiable*, TErreur* erreur) {
      if (erreur != nullptr) erreur->Tracer(true, ObtenirTraceurParDefaut());
    };
    TServiceVerifiablesApplication::Detenteur().Ajouter(racine.get());
  }
  return *racine;
}

bool TReferentiel::Existe() { return RacineGlobale() != nullptr; }

TNoeudReferentiel* TReferentiel::EnregistrerClasse(const TClasse& classe) { return Racine().Enregistrer(classe); }

std::vector<TProprieteReferentiel> TReferentiel::ChampsPublies(const TClasse& classe) {
  TNoeudReferentiel* noeud = Racine().Noeud(classe);
  return noeud != nullptr ? noeud->ChampsPublies() : std::vector<TProprieteReferentiel>{};
}

void TReferentiel::AVerifier() { AVerifierGlobal() = true; }
bool TReferentiel::EstAVerifier() { return AVerifierGlobal(); }
void TReferentiel::SetAVerifier(bool a) { AVerifierGlobal() = a; }
void TReferentiel::Liberer() {
  auto& racine = RacineGlobale();
  if (!racine) return;
  // The service must not keep a freed tree.
  TServiceVerifiablesApplication::Detenteur().Retirer(racine.get());
  racine.reset();
}

void TReferentiel::ExporterXMLReferentiel(NoeudXml& parent, const TBase* base) {
  NoeudXml* element = parent.AjouterElement("referentiel");
  Racine().ExporterXML(*element, base);
}

namespace {

// Frees the tree at the end of the program, in its turn among the class finalisations.
class TReferentielManager : public TClasseFinalisable {
  VELCOR_CLASSE(TReferentielManager, TClasseFinalisable)
 public:
  void Finaliser() override { TReferentiel::Liberer(); }
};

}  // namespace

void InitialiserModuleReferentiel() {
  static TReferentielManager manager;
  EnregistrerClasseFinalisable(&manager);
}
