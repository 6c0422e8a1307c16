#include "kernel/Referentiel.h"

#include <algorithm>

#include "foundation/RegistreClasses.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/ArrayOfClasses.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/ChampReference.h"
#include "kernel/ListeArticles.h"
#include "kernel/Table.h"
#include "kernel/InfosAcces.h"
#include "platform/core/DocumentXml.h"
#include "platform/core/Format.h"

using velcor::platform::Format;
using velcor::platform::NoeudXml;

namespace {

// The holder is never destroyed, so that tables and columns freed late in the program's end
// still find it (empty once the manager has freed the tree).
std::unique_ptr<TNoeudReferentiel>& RacineGlobale() {
  static auto* racine = new std::unique_ptr<TNoeudReferentiel>();
  return *racine;
}

bool& AVerifierGlobal() {
  static bool a = false;
  return a;
}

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

std::string TNoeudReferentiel::NomClasse() const { return classe_ != nullptr ? classe_->Nom() : std::string(); }

TNoeudReferentiel* TNoeudReferentiel::Fils(const TClasseArticle& classe) const {
  for (int i = 0; i < NombreFils(); ++i)
    if (FilsNoeud(i)->classe_ == &classe) return FilsNoeud(i);
  return nullptr;
}

TNoeudReferentiel* TNoeudReferentiel::Noeud(const TClasseArticle& classe) {
  if (&classe == classe_) return this;
  const TClasseArticle& racine = TArticle::ClasseArticleStatique();
  if (&classe == &racine) return &TReferentiel::Racine();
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

// --- Check ---------------------------------------------------------------------------------

namespace {

void AjouterErreur(TErreur*& racine, const std::string& texte) {
  auto* e = new TErreur(texte);
  if (racine == nullptr)
    racine = e;
  else
    racine->AjouterFils(e);
}

// A table must come after the classes its reference columns point at; the name of the first
// class that comes after it, empty when none does.
std::string ClasseMalOrdonnee(TNoeudReferentiel& noeud, TCustomTable& table) {
  for (int32_t p = 0; p < table.NombreColonnes(); ++p) {
    auto* colonne = dynamic_cast<TChampReference*>(table.Colonne(p));
    if (colonne == nullptr || colonne->ClasseReferencee() == nullptr) continue;
    TNoeudReferentiel* cible = TReferentiel::Noeud(*colonne->ClasseReferencee());
    if (TNoeudReferentiel::ComparerOrdre(&noeud, cible) == 1) return colonne->ClasseReferencee()->Nom();
  }
  return std::string();
}

}  // namespace

// The access paths of the fields of the node's class: the first wrong step of a path is
// reported and ends the walk. (An ancestor's wrong path has ended it at the ancestor's node.)
int32_t TVerifierNoeud::VerifierChemins(TNoeudReferentiel& noeud) {
  if (noeud.ClasseArticle() == nullptr) return 0;
  const std::string faute = VerifierCheminsClasse(*noeud.ClasseArticle());
  if (faute.empty()) return 0;
  AjouterErreur(*erreur_, faute);
  return 1;
}

int32_t TVerifierNoeud::Traiter(TObject* objet) {
  auto* cible = dynamic_cast<TNoeudReferentiel*>(objet);
  if (cible == nullptr) return 0;
  TNoeudReferentiel& noeud = *cible;
  TErreur*& erreur = *erreur_;
  TNoeudReferentiel* pere = noeud.Pere();
  const TClasseArticle* classe = noeud.ClasseArticle();
  if (pere != nullptr && classe != nullptr && classe->Parent != pere->ClasseArticle()) {
    AjouterErreur(erreur, Format("La classe du noeud parent (%s) n'est pas un anc\xEAtre de la classe du noeud (%s)",
                                 {pere->NomClasse(), std::string(classe->Parent ? classe->Parent->Nom() : "")}));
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
    if (paire.Table != nullptr) {
      const std::string referencee = ClasseMalOrdonnee(noeud, *paire.Table);
      if (!referencee.empty())
        AjouterErreur(erreur, Format("Erreur d'ordonnancement des tables dans le r\xE9" "f\xE9" "rentiel : %s --> %s",
                                     {noeud.NomClasse(), referencee}));
    }
  }
  return VerifierChemins(noeud);
}

void TVerifierReferentiel::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  if (TReferentiel::Existe() && noeud_ != nullptr) {
    TVerifierNoeud verifier(erreur);
    noeud_->Visiter(verifier, nullptr);
    TCustomVerifiable::Verifier(options, erreur);
  }
  TReferentiel::SetAVerifier(false);
}

// --- TReferentiel --------------------------------------------------------------------------

TNoeudReferentiel& TReferentiel::Racine() {
  auto& racine = RacineGlobale();
  if (!racine) {
    racine = std::make_unique<TNoeudReferentiel>(&TArticle::ClasseArticleStatique());
    // Errors found by the verifiables service are written whole to the default trace.
    racine->Verificateur().SurErreur = [](IVerifiable*, TErreur* erreur) {
      if (erreur != nullptr) erreur->Tracer(true, ObtenirTraceurParDefaut());
    };
    TServiceVerifiablesApplication::Detenteur().Ajouter(racine.get());
  }
  return *racine;
}

bool TReferentiel::Existe() { return RacineGlobale() != nullptr; }

TNoeudReferentiel* TReferentiel::EnregistrerClasse(const TClasseArticle& classe) { return Racine().Enregistrer(classe); }

TNoeudReferentiel* TReferentiel::Noeud(const TClasseArticle& classe) {
  return Existe() ? Racine().Noeud(classe) : nullptr;
}

std::vector<TChampPublie*> TReferentiel::ChampsPublies(const TClasseArticle& classe) {
  TNoeudReferentiel* noeud = Racine().Noeud(classe);
  return noeud != nullptr ? noeud->ChampsPublies() : std::vector<TChampPublie*>{};
}

TInfosAcces* TReferentiel::CheminChamp(const TClasseArticle& classe, int32_t position) {
  const std::vector<TChampPublie*> champs = ChampsPublies(classe);
  if (position < 0 || position >= static_cast<int32_t>(champs.size()) || champs[position] == nullptr) return nullptr;
  return champs[position]->InfosAcces();
}

void TReferentiel::EnregistrerTable(TCustomTable& table) {
  if (TNoeudReferentiel* noeud = EnregistrerClasse(table.ClasseArticle())) noeud->EnregistrerTable(table);
}

bool TReferentiel::RetirerTable(TCustomTable& table) {
  TNoeudReferentiel* noeud = Noeud(table.ClasseArticle());
  return noeud != nullptr && noeud->RetirerTable(table);
}

void TReferentiel::AjouterReference(TChampReference* colonne, const TClasseArticle* classeReferencee) {
  if (colonne == nullptr || classeReferencee == nullptr) return;
  if (TNoeudReferentiel* noeud = EnregistrerClasse(*classeReferencee)) noeud->AjouterReference(colonne);
}

void TReferentiel::RetirerReference(TChampReference* colonne, const TClasseArticle* classeReferencee) {
  if (colonne == nullptr || classeReferencee == nullptr) return;
  if (TNoeudReferentiel* noeud = Noeud(*classeReferencee)) noeud->RetirerReference(colonne);
}

TListeArticles* TReferentiel::Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                           bool doublons, const TBase* base) {
  auto* liste = new TListeArticles(true, true, 32);
  liste->SetAvecDoublons(doublons);
  TNoeudReferentiel* noeud = reference.Table != nullptr ? Noeud(reference.Table->ClasseArticle()) : nullptr;
  for (; noeud != nullptr; noeud = noeud->Pere()) {
    // A filter may re-point rows; it never adds or removes columns, but the list is copied so
    // that nothing it triggers can pull it away.
    const std::vector<TChampReference*> colonnes = noeud->ColonnesReference();
    for (TChampReference* colonne : colonnes) {
      TCustomTable* table = colonne->Table();
      if (table == nullptr) continue;
      // Transient rows are private copies: they neither cascade nor forbid a deletion.
      if (filtre != nullptr && filtre->IgnorerTransitoires() && table->EstTransitoire()) continue;
      if (base != nullptr && table->Base() != base) continue;
      for (int32_t ligne : colonne->ListerReferencants(reference)) {
        TypeReferenceArticle referencant = ReferenceArticleNulle;
        referencant.NumeroArticle = ligne;
        referencant.Table = table;
        if (filtre != nullptr) {
          filtre->SetReference(referencant);
          if (!filtre->Accepter(colonne)) continue;
        }
        liste->Ajouter(referencant);
      }
    }
  }
  return liste;
}

TListeArticles* TReferentiel::ReferencantsArticle(TArticle& article, TCustomFiltreArticle* filtre, bool doublons,
                                                  const TBase* base) {
  return Referencants(article.Reference(), filtre, doublons, base);
}

int32_t TReferentiel::VisiterTables(TCustomTraiterInstance& traitement, const TBase* base) {
  return Racine().VisiterTables(traitement, base);
}

std::vector<TCustomTable*> TReferentiel::TablesDeClasse(const TClasseArticle& classe, const TBase* base) {
  TNoeudReferentiel* noeud = Noeud(classe);
  return noeud != nullptr ? noeud->TrouverTables(base) : std::vector<TCustomTable*>{};
}

void TReferentiel::SupprimerTables(const TBase* base) {
  if (!Existe()) return;
  // Gathered first: each freed table changes the pairs the walk goes through.
  TTrouverTables trouver(base);
  Racine().VisiterTables(trouver, base);
  TSupprimerTable supprimer;
  for (TCustomTable* table : trouver.Tables()) supprimer.Traiter(table);
}

void TReferentiel::CopierTables(const TBase* source, TBase* cible) {
  if (source == nullptr || cible == nullptr || source == cible) return;
  SupprimerTables(cible);
  for (TCustomTable* table : Racine().TrouverTables(source)) {
    // A table of the same class, registered for the target at its construction, then made a
    // copy of the source's.
    auto* copie = new TTable(table->ClasseArticle(), cible, false, 1024);
    copie->Assigner(*table, cible);
  }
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

// --- Instance treatments -------------------------------------------------------------------

int32_t TTrouverTables::Traiter(TObject* objet) {
  if (auto* table = dynamic_cast<TCustomTable*>(objet)) tables_.push_back(table);
  return 0;
}

int32_t TSupprimerTable::Traiter(TObject* objet) {
  auto* table = dynamic_cast<TCustomTable*>(objet);
  if (table != nullptr && TReferentiel::RetirerTable(*table)) delete table;
  return 0;
}

int32_t TCreerArticlesParDefaut::Traiter(TObject* objet) {
  if (auto* table = dynamic_cast<TTable*>(objet)) table->PreparerClasseArticle();
  return 0;
}

int32_t TTraiterAdressageNoeud::Traiter(TObject* objet) {
  auto* noeud = dynamic_cast<TNoeudReferentiel*>(objet);
  if (noeud == nullptr) return 0;
  noeud->profondeur_ = profondeur_;
  noeud->numero_ = numero_++;
  noeud->Renumeroter();
  return 0;
}

int32_t TVerifierPresenceBase::Traiter(TObject* objet) {
  auto* noeud = dynamic_cast<TNoeudReferentiel*>(objet);
  if (noeud == nullptr) return 0;
  return noeud->ContientBase(base_) != inverse_ ? 1 : 0;
}

// --- XML export ----------------------------------------------------------------------------

namespace {

template <class T>
bool AjouterUnique(std::vector<T>& liste, T element) {
  if (std::find(liste.begin(), liste.end(), element) != liste.end()) return false;
  liste.push_back(element);
  return true;
}

}  // namespace

int32_t TGetListesBasesEtTables::Traiter(TObject* objet) {
  auto* table = dynamic_cast<TCustomTable*>(objet);
  if (table == nullptr) return 0;
  if (TBase* base = table->Base(); base != nullptr) {
    if (AjouterUnique(bases_, base)) AjouterUnique(classesBases_, &base->Classe());
  } else if (AjouterUnique(tables_, table)) {
    AjouterUnique(classesTables_, &table->ClasseArticle());
  }
  return 0;
}

int32_t TSaveTableToXMLNode::Traiter(TObject* objet) {
  auto* table = dynamic_cast<TCustomTable*>(objet);
  if (table == nullptr) return 0;
  NoeudXml* element = nullptr;
  table->ExporterXML(*parent_, mode_, element);
  return 0;
}

void TReferentiel::ExporterXML(NoeudXml& parent, int32_t drapeaux, const TBase* base) {
  if ((drapeaux & kExportReferentiel) != 0) ExporterXMLReferentiel(parent, base);
  if ((drapeaux & ~kExportReferentiel) == 0) return;
  TGetListesBasesEtTables listes;
  VisiterTables(listes, base);
  NoeudXml* element = nullptr;
  if ((drapeaux & kExportSchema) != 0) {
    NoeudXml* schema = parent.AjouterElement("schema");
    // One table per article class and one base per base class show the structure.
    for (const TClasseArticle* classe : listes.ClassesTables())
      for (TCustomTable* table : listes.TablesSansBase())
        if (&table->ClasseArticle() == classe) {
          table->ExporterXML(*schema, 1, element);
          break;
        }
    for (const TClasse* classe : listes.ClassesBases())
      for (TBase* b : listes.Bases())
        if (&b->Classe() == classe) {
          b->ExporterXML(*schema, 1, element);
          break;
        }
  }
  if ((drapeaux & kExportDonnees) != 0) {
    NoeudXml* donnees = parent.AjouterElement("data");
    for (TCustomTable* table : listes.TablesSansBase()) table->ExporterXML(*donnees, 2, element);
    for (TBase* b : listes.Bases()) b->ExporterXML(*donnees, 2, element);
  }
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
  TGestionnaireNomsDeClasse::Enregistrer(TBase::ClasseStatique());
}
