#include "kernel/TableDeTransitoires.h"

#include <algorithm>
#include <typeinfo>

#include "foundation/RamasseMiettes.h"
#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/ServiceCollectables.h"

TypeReferenceArticle ReferenceRepresentee(TArticle& article) {
  // A plain table (a draft row's, say) is told apart without a search of the class tree: an
  // index search asks this of every article it looks up.
  TCustomTable* table = article.Table();
  if (table == nullptr || typeid(*table) == typeid(TCustomTable)) return article.Reference();
  if (auto* t = dynamic_cast<TTableDeTransitoires*>(table)) return t->Reference(article.Ligne());
  return article.Reference();
}

// ---------------------------------------------------------------------------------------
// TFabriqueTransitoires

TFabriqueTransitoires::TFabriqueTransitoires(TTableDeTransitoires* table)
    : TFabriqueArticles(table), transitoires_(table) {}

TFabriqueTransitoires::~TFabriqueTransitoires() {
  for (TArticle* h : vivants_) Detruire(h);
  vivants_.clear();
  for (TArticle* h : pool_) Detruire(h);
  pool_.clear();
}

void TFabriqueTransitoires::Detruire(TArticle* handle) {
  const int32_t ligne = handle->Ligne();
  if (ligne != MaxInt && transitoires_->ArticleExiste(ligne)) transitoires_->DetruireArticle(ligne + 1);
  delete handle;
}

bool TFabriqueTransitoires::EstVivant(const TArticle* handle) const {
  return std::find(vivants_.begin(), vivants_.end(), handle) != vivants_.end();
}

TArticle* TFabriqueTransitoires::ObtenirTransitoire(TCustomTable* table, int32_t numero) {
  // A copy of "no row" of some table is no request this system makes: refused.
  if (numero == MaxInt && table != nullptr) return nullptr;
  if (numero != MaxInt && (table == nullptr || numero < 1 || !table->ArticleExiste(numero - 1))) return nullptr;
  TArticle* handle = nullptr;
  if (!pool_.empty()) {
    handle = pool_.back();
    pool_.pop_back();
  } else {
    int32_t ligne = MaxInt;
    if (!transitoires_->NouvelArticle(ligne)) return nullptr;
    handle = transitoires_->ClasseArticle().Creer(transitoires_, TArticle::kCopieTransitoire, ligne + 1);
  }
  if (numero != MaxInt)
    transitoires_->Rattacher(numero - 1, table, true, handle->Ligne());
  else
    transitoires_->ViderLigne(handle->Ligne());
  vivants_.push_back(handle);
  return handle;
}

void TFabriqueTransitoires::Recycler(TArticle* handle) {
  const auto it = std::find(vivants_.begin(), vivants_.end(), handle);
  if (it == vivants_.end()) return;
  vivants_.erase(it);
  pool_.push_back(handle);
}

void TFabriqueTransitoires::Collecter(TypeOptionsCollecte, TErreur*&) {
  for (TArticle* h : vivants_) {
    ObtenirTraceurParDefaut()->EcrireFormat("Attention : Collecter d'une instance valide : Class = %s; Handle = %d",
                                            h->ClassName().c_str(), h->NumeroSerie());
    Detruire(h);
  }
  vivants_.clear();
  for (TArticle* h : pool_) Detruire(h);
  pool_.clear();
}

// ---------------------------------------------------------------------------------------
// TTableDeTransitoires

TTableDeTransitoires::TTableDeTransitoires(const TClasseArticle& classe, int32_t taillePage)
    : TCustomTable(classe, nullptr, taillePage, true) {
  fabrique_ = std::make_unique<TFabriqueTransitoires>(this);
  origine_ = std::make_unique<TChampReference>("ArticleOrigine", this, &classe, &taillePage, true,
                                               RSR_ValeurParDefaut, true);
  origine_->CreerIndexReferences();
  if (NombreColonnes() == 0) SetPremiereColonne(origine_.get());
  noeud_ = std::make_unique<TCustomCollectable>();
  TServiceCollectablesApplication::Detenteur().Ajouter(this);
}

TTableDeTransitoires::~TTableDeTransitoires() {
  TGestionnaireTablesTransitoires::Retirer(ClasseArticle());
  fabrique_.reset();
  TServiceCollectablesApplication::Detenteur().Retirer(this);
  noeud_.reset();
  SetPremiereColonne(nullptr);
  origine_.reset();
}

void* TTableDeTransitoires::ObtenirInterface(const TGUID& iid) {
  if (iid == ICollectable::IID) return static_cast<ICollectable*>(this);
  return TCustomTable::ObtenirInterface(iid);
}

TypeReferenceArticle TTableDeTransitoires::Reference(int32_t ligne) {
  if (!origine_) {
    SetCodeErreur(kPasDeChampOriginal);
    return ReferenceArticleNulle;
  }
  return origine_->Reference(ligne);
}

bool TTableDeTransitoires::NouvelArticle(int32_t& ligne) {
  if (!TCustomTable::NouvelArticle(ligne)) return false;
  // A reused row starts with the null origin, entered in the origin index like any value.
  if (origine_) {
    origine_->AvantModification(ligne, true);
    origine_->NouvelArticle(ligne);
    origine_->ApresModification(ligne);
  }
  return true;
}

bool TTableDeTransitoires::DetruireArticle(int32_t numero) {
  const int32_t ligne = numero - 1;
  // Out of the origin index first: a destroyed row must not stay filed under its old origin.
  if (origine_ && numero >= 1 && ArticleExiste(ligne)) {
    origine_->AvantModification(ligne, true);
    origine_->SetValeur(ligne, ReferenceArticleNulle);
  }
  return TCustomTable::DetruireArticle(numero);
}

bool TTableDeTransitoires::ModifierTransitoire(TArticle& article, int32_t ligne) {
  if (!ArticleExiste(ligne)) {
    SetCodeErreur(kArticleInexistant);
    return false;
  }
  int32_t l = ligne;
  if (!TCustomTable::AssignerArticle(article, l)) {
    SetCodeErreur(kAssignationImpossible);
    return false;
  }
  if (auto* autre = dynamic_cast<TTableDeTransitoires*>(article.Table())) {
    const TypeReferenceArticle r = autre->Reference(article.Ligne());
    origine_->AffecterReference(r.NumeroArticle, r.Table, ligne);
  } else {
    origine_->AffecterArticle(&article, ligne);
  }
  return true;
}

bool TTableDeTransitoires::EcrireArticle(int32_t numero, TArticle& article) {
  if (!origine_) {
    SetCodeErreur(kPasDeChampOriginal);
    return false;
  }
  const TypeReferenceArticle r = origine_->Reference(numero - 1);
  if (r.Table == nullptr || r.NumeroArticle == MaxInt) {
    SetCodeErreur(kPasDArticleOriginal);
    return false;
  }
  return r.Table->EcrireArticle(r.NumeroArticle + 1, article);
}

bool TTableDeTransitoires::Supprimer(TArticle& article) {
  const TypeReferenceArticle r = Reference(article.Ligne());
  if (r.Table == nullptr || r.NumeroArticle == MaxInt) return true;
  if (!r.Table->SupprimerNumero(r.NumeroArticle + 1)) {
    SetCodeErreur(kSuppressionImpossible);
    return false;
  }
  if (ArticleExiste(article.Ligne())) origine_->AffecterReference(MaxInt, nullptr, article.Ligne());
  return true;
}

std::string TTableDeTransitoires::MessageErreur() const {
  switch (CodeErreur()) {
    case kPasDeChampOriginal: return "TableDeTransitoires : Pas de champ original";
    case kPasDArticleOriginal: return "TableDeTransitoires : Pas d'article original";
    default: return TCustomTable::MessageErreur();
  }
}

TArticle* TTableDeTransitoires::Article(TCustomTable* table, int32_t numero) {
  return fabrique_->ObtenirTransitoire(table, numero);
}

void TTableDeTransitoires::LibererArticle(TArticle* handle) {
  if (handle == nullptr || !fabrique_->EstVivant(handle)) return;
  origine_->AffecterArticle(nullptr, handle->Ligne());
  fabrique_->Recycler(handle);
}

bool TTableDeTransitoires::Rattacher(int32_t ligneOrigine, TCustomTable* tableOrigine, bool copier, int32_t ligne) {
  if (!origine_) {
    SetCodeErreur(kPasDeChampOriginal);
    return false;
  }
  origine_->AffecterReference(ligneOrigine, tableOrigine, ligne);
  if (copier && tableOrigine != nullptr) CopierArticle(*tableOrigine, ligneOrigine, ligne);
  return true;
}

void TTableDeTransitoires::DetacherOrigine(int32_t ligne, TCustomTable* table) {
  if (!origine_ || table == nullptr || ligne == MaxInt) return;
  TypeReferenceArticle r;
  r.NumeroArticle = ligne;
  r.Table = table;
  origine_->AnnulerReferences(r);
}

void TTableDeTransitoires::DetacherTable(const TCustomTable* table) {
  if (!origine_ || table == nullptr) return;
  std::vector<int32_t> lignes;
  if (TIndexReferences* index = origine_->IndexReferences()) {
    // References sort by table first: the rows of one table are one run of the index.
    TypeReferenceArticle debut;
    debut.NumeroArticle = 0;
    debut.Table = const_cast<TCustomTable*>(table);
    int32_t rang = MaxInt;
    bool trouve = false;
    index->ChercherReference(debut, rang, trouve);
    for (int32_t i = rang; rang != MaxInt && i <= index->NombreTries(); ++i) {
      const auto ligne = static_cast<int32_t>(index->Tries().Element(i));
      if (origine_->Reference(ligne).Table != table) break;
      lignes.push_back(ligne);
    }
  }
  for (int32_t ligne : lignes) origine_->AffecterReference(MaxInt, nullptr, ligne);
}

TCustomTable* TTableDeTransitoires::TableOrigine(int32_t ligne) { return Reference(ligne).Table; }

int32_t TTableDeTransitoires::NumeroOrigine(int32_t ligne) {
  if (!origine_) {
    SetCodeErreur(kPasDeChampOriginal);
    return MaxInt;
  }
  const TypeReferenceArticle r = origine_->Reference(ligne);
  return r.NumeroArticle == MaxInt ? MaxInt : r.NumeroArticle + 1;
}

void TTableDeTransitoires::ViderLigne(int32_t ligne) {
  if (ligne == MaxInt) return;
  for (int32_t p = 0; p < NombreColonnes(); ++p) Colonne(p)->Initialiser(ligne);
  if (origine_) origine_->AffecterReference(MaxInt, nullptr, ligne);
}

void TTableDeTransitoires::Collecter(TypeOptionsCollecte, TErreur*&) {
  if (!noeud_->CollecteActive()) return;
  if (NombreArticles() == 0) TRamasseMiettes::Detenteur().Ajouter(this);
}

// ---------------------------------------------------------------------------------------
// TGestionnaireTablesTransitoires

TGestionnaireTablesTransitoires& TGestionnaireTablesTransitoires::Detenteur() {
  static TGestionnaireTablesTransitoires detenteur;
  return detenteur;
}

TTableDeTransitoires& TGestionnaireTablesTransitoires::TableTransitoires(const TClasseArticle& classe) {
  TGestionnaireTablesTransitoires& d = Detenteur();
  if (d.tables_.empty()) EnregistrerClasseFinalisable(&d);
  auto it = d.tables_.find(&classe);
  if (it != d.tables_.end()) return *it->second;
  auto* table = new TTableDeTransitoires(classe);
  d.tables_[&classe] = table;
  return *table;
}

TTableDeTransitoires* TGestionnaireTablesTransitoires::Trouver(const TClasseArticle& classe) {
  TGestionnaireTablesTransitoires& d = Detenteur();
  auto it = d.tables_.find(&classe);
  return it == d.tables_.end() ? nullptr : it->second;
}

void TGestionnaireTablesTransitoires::Retirer(const TClasseArticle& classe) { Detenteur().tables_.erase(&classe); }

void TGestionnaireTablesTransitoires::DetacherTable(const TCustomTable* table) {
  for (auto& [classe, transitoires] : Detenteur().tables_) transitoires->DetacherTable(table);
}

void TGestionnaireTablesTransitoires::Finaliser() {
  while (!tables_.empty()) {
    TTableDeTransitoires* table = tables_.begin()->second;
    TRamasseMiettes::Detenteur().Retirer(table);
    delete table;  // its destructor takes it out of the map
  }
}
