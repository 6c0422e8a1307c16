#include "kernel/Article.h"

#include <map>

#include "kernel/ChampCardinal.h"
#include "kernel/ChampInteger.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampString.h"
#include "platform/core/Collation.h"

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
  if (genre_ == kCopieTransitoire) return;  // transient tables are not built yet: no table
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
  return TypeReferenceArticle{nullptr, ligne_, table_};
}

void TArticle::Positionner(TCustomTable* table, int32_t numero, bool /*copier*/) {
  if (genre_ == kCopieTransitoire) return;
  table_ = table;
  ligne_ = numero == MaxInt ? MaxInt : numero - 1;
}

void TArticle::DetacherOrigine() {}

void TArticle::Reinitialiser() {}

bool TArticle::Assigner(TArticle& source) {
  if (!EstValide() || !source.EstValide()) return false;
  if (&source == this) return true;
  if (genre_ != kCopieTransitoire && source.genre_ != kCopieTransitoire && source.table_ == table_ &&
      source.ligne_ == ligne_)
    return true;
  switch (genre_) {
    case kHandleLigne:
      return table_->ModifierArticle(source, ligne_);
    case kHandleLibre:
      table_ = source.table_;
      ligne_ = source.ligne_;
      return true;
    default:
      return false;
  }
}

bool TArticle::Affecter(TArticle& source) { return Assigner(source); }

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

void* TArticle::ObtenirInterface(const TGUID& iid) {
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  return TObjetInterfacable::ObtenirInterface(iid);
}
