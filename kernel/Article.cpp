#include "kernel/Article.h"

#include <map>
#include <set>

#include "foundation/Arbre.h"
#include "kernel/ChampCardinal.h"
#include "kernel/ChampInteger.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampString.h"
#include "kernel/ListeArticles.h"
#include "kernel/MarqueEnCours.h"
#include "kernel/Referencants.h"
#include "kernel/Referentiel.h"
#include "kernel/TableDeTransitoires.h"
#include "platform/core/Collation.h"
#include "platform/core/DocumentXml.h"

namespace {

std::map<const TClasse*, const TClasseArticle*>& Classes() {
  static std::map<const TClasse*, const TClasseArticle*> classes;
  return classes;
}

// The fields of each article class, made once and freed at the end of the run.
struct TChampsDesClasses {
  std::map<const TClasseArticle*, std::unique_ptr<TListeChampsPublies>> listes;
  ~TChampsDesClasses() {
    for (auto& [classe, liste] : listes) liste->LibererProprietes();
  }
};

TChampsDesClasses& ChampsDesClasses() {
  static TChampsDesClasses champs;
  return champs;
}

int32_t CompteurSerie = 0;

// The first refusal among the rows that would be deleted with a row, in their order. Each is
// tested through one plain handle of its class, re-pointed from row to row: a row handle of its
// own would be made (and kept by the table) for every row.
TErreur* PremierRefus(const TReferencantsSuppression& referencants) {
  std::unique_ptr<TArticle> courant;
  for (const TLignesReferencantes& colonne : referencants.Cascade) {
    TCustomTable* table = colonne.Table;
    for (int32_t ligne : colonne.Lignes) {
      if (!table->ArticleExiste(ligne)) continue;
      if (courant && &courant->ClasseArticle() == &table->ClasseArticle())
        courant->Positionner(table, ligne + 1, false);
      else
        courant.reset(table->ClasseArticle().Creer(table, TArticle::kHandleLibre, ligne + 1));
      if (TErreur* refus = courant->TesterSuppression()) return refus;
    }
  }
  return nullptr;
}

}  // namespace

bool TClasseArticle::HeriteDe(const TClasseArticle& autre) const {
  for (const TClasseArticle* c = this; c != nullptr; c = c->Parent)
    if (c == &autre) return true;
  return false;
}

const TListeChampsPublies& TClasseArticle::Champs() const {
  auto& liste = ChampsDesClasses().listes[this];
  if (!liste) liste.reset(ChampsPublies(*this));
  return *liste;
}

const TClasseArticle* TClasseArticle::Trouver(const TClasse& classe) {
  const auto it = Classes().find(&classe);
  return it == Classes().end() ? nullptr : it->second;
}

void TClasseArticle::Enregistrer() const { Classes()[Classe] = this; }

std::span<const TDeclarationPropriete> TArticle::ProprietesPropres() { return {}; }

const TClasseArticle& TArticle::ClasseArticleStatique() {
  static const TClasseArticle classe = [] {
    TClasseArticle c = TClasseArticle::De<TArticle>(nullptr);
    c.Enregistrer();
    return c;
  }();
  return classe;
}

TListeChampsPublies* TArticle::ChampsPublies(const TClasseArticle& classe) {
  return new TListeChampsPublies(classe.Classe, &TChampPublie::ClasseStatique());
}

TArticle::TArticle(TCustomTable* table, uint8_t genre, int32_t numero) : numeroSerie_(++CompteurSerie), genre_(genre) {
  // A transient copy is made by its transient table's factory, on a row of that table.
  table_ = table;
  ligne_ = numero == MaxInt ? MaxInt : numero - 1;
}

TArticle::~TArticle() {
  Detacher();
  table_ = nullptr;
}

bool TArticle::EstValide() const {
  if (etat_ != kEtatValide || table_ == nullptr) return false;
  return genre_ == kCopieTransitoire || table_->ArticleExiste(ligne_);
}

void TArticle::Detacher() {
  etat_ = kEtatLibere;
  ligne_ = MaxInt;
}

TypeReferenceArticle TArticle::Reference() const {
  if (!EstValide() || ligne_ == MaxInt) return TypeReferenceArticle{nullptr, 0, nullptr};
  // A transient copy stands for its origin.
  if (genre_ == kCopieTransitoire) return table_->Reference(ligne_);
  return TypeReferenceArticle{nullptr, ligne_, table_};
}

void TArticle::Positionner(TCustomTable* table, int32_t numero, bool copier) {
  const int32_t ligne = numero == MaxInt ? MaxInt : numero - 1;
  if (genre_ == kCopieTransitoire) {
    // The copy keeps its own row and stands for the new one: a later write-back goes there.
    if (auto* transitoires = dynamic_cast<TTableDeTransitoires*>(table_); transitoires != nullptr && ligne_ != MaxInt)
      transitoires->Rattacher(ligne, ligne == MaxInt ? nullptr : table, copier && ligne != MaxInt, ligne_);
    return;
  }
  table_ = table;
  ligne_ = ligne;
}

void TArticle::DetacherOrigine() {
  if (genre_ != kCopieTransitoire) return;
  if (auto* transitoires = dynamic_cast<TTableDeTransitoires*>(table_); transitoires != nullptr && ligne_ != MaxInt)
    transitoires->Rattacher(MaxInt, nullptr, false, ligne_);
}

TTableDeTransitoires& TArticle::TableTransitoires(const TClasseArticle& classe) {
  return TGestionnaireTablesTransitoires::TableTransitoires(classe);
}

TArticle* TArticle::ObtenirTransitoire(const TClasseArticle& classe, TCustomTable* table, int32_t numero) {
  return TableTransitoires(classe).Article(table, numero);
}

void TArticle::Liberer() {
  if (!EstValide()) return;
  if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::Trouver(ClasseArticle()))
    transitoires->LibererArticle(this);
}

void TArticle::Reinitialiser() {
  if (genre_ != kCopieTransitoire || table_ == nullptr || ligne_ == MaxInt) return;
  for (int32_t position = 0; position < table_->NombreColonnes(); ++position)
    table_->Colonne(position)->Initialiser(ligne_);
}

bool TArticle::Prendre(TArticle& source, bool avecOrigine) {
  if (!EstValide() || !source.EstValide()) return false;
  if (&source == this) return true;
  if (genre_ != kCopieTransitoire && source.genre_ != kCopieTransitoire && source.table_ == table_ &&
      source.ligne_ == ligne_)
    return true;
  switch (genre_) {
    case kHandleLigne:
      return table_->ModifierArticle(source, ligne_);
    case kCopieTransitoire:
      return avecOrigine ? table_->ModifierTransitoire(source, ligne_) : table_->ModifierArticle(source, ligne_);
    case kHandleLibre:
      table_ = source.table_;
      ligne_ = source.ligne_;
      return true;
    default:
      return false;
  }
}

bool TArticle::Assigner(TArticle& source) { return Prendre(source, false); }

bool TArticle::Affecter(TArticle& source) { return Prendre(source, true); }

TErreur* TArticle::Creer(TCustomTable* table) {
  if (table != nullptr && TCustomTable::CreerArticle(*table, *this) != MaxInt) return nullptr;
  auto* erreur = new TErreur(ClassName() + ".Creer : Impossible de cr\xE9""er l'article");
  if (table != nullptr) erreur->AjouterFils(new TErreur(table->MessageErreur()));
  return erreur;
}

TErreur* TArticle::Modifier(TArticle* source) {
  if (source != nullptr && !Assigner(*source))
    return new TErreur("TArticle.Modifier : Impossible d'assigner l'article");
  // Only a transient copy writes itself back to its origin, through its transient table.
  if (genre_ != kCopieTransitoire || table_ == nullptr) return nullptr;
  if (table_->EcrireArticle(ligne_ + 1, *this)) return nullptr;
  auto* erreur = new TErreur(ClassName() + ".Modifier : Impossible de modifier l'article");
  erreur->AjouterFils(new TErreur(table_->MessageErreur()));
  return erreur;
}

TErreur* TArticle::TesterSuppression() {
  // Rows whose test is under way are not tested again, so that rows deleted with each other
  // in a cycle end the test.
  static TypeLignesEnCours enCours;
  if (table_ == nullptr || !table_->ArticleExiste(ligne_)) return nullptr;
  // A transient copy is tested for the row it stands for.
  const TypeReferenceArticle cible = table_->Reference(ligne_);
  if (cible.Table == nullptr || cible.NumeroArticle == MaxInt) return nullptr;
  // A row no other row refers to has nothing to forbid its deletion or to refuse to go with it
  // (the common case in a cascade: the rows it deletes are seldom referenced themselves).
  if (!TReferentiel::AReferencants(cible)) return nullptr;
  bool interdit = false;
  TErreur* cause = nullptr;
  {
    const TMarqueEnCours marque(enCours, cible.Table, cible.NumeroArticle);
    if (marque.DejaEnCours()) return nullptr;
    TReferencantsSuppression referencants =
        ListerReferencantsSuppression(TReferentiel::Noeud(cible.Table->ClasseArticle()), cible);
    interdit = referencants.Interdit;
    // No forbidding reference: a row that would be deleted with this one may still refuse.
    if (!interdit) cause = PremierRefus(referencants);
    // The row's deletion, when it is what asked, deletes those very rows: it takes the listing.
    if (!interdit && cause == nullptr)
      if (TPartageReferencants* partage = TPartageReferencants::Ouvert(cible.Table, cible.NumeroArticle))
        partage->Deposer(std::move(referencants));
  }
  if (!interdit && cause == nullptr) return nullptr;
  auto* erreur = new TErreur("Suppression article Impossible : " + ClassName());
  if (cause != nullptr) erreur->AjouterFils(cause);
  return erreur;
}

TListeArticles* TArticle::ListerSupprimables(TListeArticles& liste) {
  TListerArticleSupprimable lister;
  liste.Traiter(lister);
  return new TListeArticles(lister.Liste(), true);
}

void TArticle::Verifier(TypeOptionsVerification, TErreur*&) {}

TErreur* TArticle::Supprimer() {
  if (table_ != nullptr && table_->Supprimer(*this)) {
    if (genre_ != kCopieTransitoire) {
      table_ = nullptr;
      ligne_ = MaxInt;
    }
    return nullptr;
  }
  auto* erreur = new TErreur(ClassName() + ".Supprimer : Impossible de supprimer l'article");
  if (table_ != nullptr) erreur->AjouterFils(new TErreur(table_->MessageErreur()));
  return erreur;
}

int TArticle::Comparer(TArticle& autre) {
  if (&autre == this) return 0;
  if (&autre.ClasseArticle() == &ClasseArticle()) {
    if (table_ == nullptr) return 0;
    return table_->ComparerArticle(ligne_, autre);
  }
  return velcor::platform::ComparerTexteSansCasse(autre.ClassName(), ClassName());
}

uint32_t TArticle::GetCardinal(int32_t position) const { return GetValeur<TChampCardinal>(position); }
void TArticle::SetCardinal(int32_t position, uint32_t valeur) { SetValeur<TChampCardinal>(position, valeur); }
int32_t TArticle::GetInteger(int32_t position) const { return GetValeur<TChampInteger>(position); }
void TArticle::SetInteger(int32_t position, int32_t valeur) { SetValeur<TChampInteger>(position, valeur); }
std::string TArticle::GetString(int32_t position) const { return GetValeur<TChampString>(position); }
void TArticle::SetString(int32_t position, const std::string& valeur) { SetValeur<TChampString>(position, valeur); }
TObject* TArticle::GetObject(int32_t position) const { return GetValeur<TChampObject>(position); }
void TArticle::SetObject(int32_t position, TObject* valeur) { SetValeur<TChampObject>(position, valeur); }

std::string TArticle::TracerProprietes(TCustomTraceur*) { return std::string(); }
std::string TArticle::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TArticle::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (detail) return table_ != nullptr ? table_->TracerArticle(ligne_, traceur) : std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

std::string TArticle::TexteCourt() {
  if (!TraceActive() || table_ == nullptr) return std::string();
  return table_->TexteArticle(ligne_);
}

void TArticle::ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) {
  sortie = parent.AjouterElement("article");
  const bool valide = EstValide() && ligne_ != MaxInt;
  int32_t numero = MaxInt;
  if (valide) {
    auto* transitoires = genre_ == kCopieTransitoire ? dynamic_cast<TTableDeTransitoires*>(table_) : nullptr;
    numero = transitoires != nullptr ? transitoires->NumeroOrigine(ligne_) : ligne_ + 1;
  }
  sortie->DefinirAttribut("numero", static_cast<long long>(numero));
  if (!valide) return;
  // The values are read where the article keeps them: a transient copy's own row holds its
  // edits, which its origin's row does not have yet (both tables have the same columns).
  for (int32_t position = 0; position < table_->NombreColonnes(); ++position) {
    TCustomChamp* colonne = table_->Colonne(position);
    velcor::platform::NoeudXml* champ = nullptr;
    colonne->ExporterXML(*sortie, mode, champ);
    champ->DefinirTexte(colonne->ValeurEnTexte(ligne_));
  }
}

void* TArticle::ObtenirInterface(const TGUID& iid) {
  if (iid == IVerifiable::IID) return Delegue().Verifiable();
  if (iid == ITracable::IID) return Delegue().Tracable();
  if (iid == IExportableXML::IID) return static_cast<IExportableXML*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}
