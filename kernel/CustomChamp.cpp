/*
 * Implements the part of a table column that does not depend on its value type: identity, links to
 * derived values, copying, tracing and export, plus a process-wide registry from type names to
 * column classes. A column takes its position from its table when built and, if the article field
 * there has an access path, gets both the path information and a set of rows already computed.
 * Copies are made through the class descriptor and then filled by the virtual Assigner. The
 * registry has to be created by the start function before a class is registered.
 */
#include "kernel/CustomChamp.h"

#include <stdexcept>

#include "kernel/Article.h"
#include "kernel/CustomTable.h"
#include "kernel/InfosAcces.h"
#include "kernel/ListeArticles.h"
#include "kernel/NomTypeEtClasseChamp.h"
#include "kernel/ProprietePubliee.h"
#include "platform/core/DocumentXml.h"
#include "platform/core/EInvalidCast.h"

namespace {

// Returned by reference so that the start and end functions can replace the pointer itself. It is
// null before the start and after the end, and callers test for that.
std::unique_ptr<TArrayOfTypeNomTypeEtClasseChamp>& Registre() {
  static std::unique_ptr<TArrayOfTypeNomTypeEtClasseChamp> registre;
  return registre;
}

}  // namespace

TCustomChamp::TCustomChamp(const std::string& nom, TCustomTable* table, const void* /*argument*/, int32_t entier,
                           bool /*possedeValeurs*/)
    : nom_(nom), table_(table), entier_(entier) {
  (void)entier_;
  // The column must be built before it is added to the table: with 3 columns present it takes
  // position 3, which is also the field number looked up below.
  position_ = table != nullptr ? table->NombreColonnes() : 0;
  // The field at this position of the article class may be derived through an access path.
  if (table != nullptr) {
    const TChampPublie* champ = table->ClasseArticle().Champs().Champ(position_);
    if (champ != nullptr && champ->AInfosAcces()) {
      infosAcces_ = std::make_unique<TInfosAccesPourChamp>(champ->InfosAcces());
      // Created and reset together with infosAcces_, so one is non-null exactly when the other is.
      // Kept sorted and without duplicates, it holds a row once however often it is marked.
      calcules_ = std::make_unique<TArrayOfInteger>(32, true, false);
      calcules_->SetAvecDoublons(false);
      calcules_->SetToujoursTrie(true);
    }
  }
  eventId_ = table != nullptr && table->EstTransitoire() ? -2 : TObjetAbonnant::NouvelEventId();
}

// Defined here because the header only forward-declares TInfosAccesPourChamp, and unique_ptr needs
// the complete type to delete it.
TCustomChamp::~TCustomChamp() = default;

TParametreAssignationChamp::TParametreAssignationChamp(int32_t valeur1, int32_t valeur2, TCustomTable* source,
                                                       TCustomTable* destination, bool ramasser)
    : TCustomParametre(std::string(), ramasser),
      valeur1_(valeur1),
      valeur2_(valeur2),
      source_(source),
      destination_(destination) {}

// Goes through the descriptor so that the new object has the concrete class. A class that does not
// override ClasseChamp yields a null descriptor and ends in the exception.
std::unique_ptr<TCustomChamp> TCustomChamp::NouvelleColonne(TCustomTable* table) const {
  const TClasseChamp* classe = ClasseChamp();
  if (classe == nullptr || classe->Creer == nullptr) throw velcor::platform::EInvalidCast();
  return std::unique_ptr<TCustomChamp>(classe->Creer(nom_, table, nullptr, entier_, false));
}

std::unique_ptr<TCustomChamp> TCustomChamp::Copier(const TParametreAssignationChamp& contexte) const {
  std::unique_ptr<TCustomChamp> copie = NouvelleColonne(contexte.TableDestination());
  // Assigner is virtual, so a derived class adds its values here. It also replaces the position
  // the constructor took from the destination's column count with the source's.
  copie->Assigner(*this, contexte);
  return copie;
}

void TCustomChamp::Assigner(const TCustomChamp& source, const TParametreAssignationChamp& contexte) {
  nom_ = source.nom_;
  table_ = contexte.TableDestination();
  position_ = source.position_;
  entier_ = source.entier_;
  // A copy holds values only: the path looked up at creation was that of the destination's
  // position then, not of this column's.
  infosAcces_.reset();
  calcules_.reset();
}

bool TCustomChamp::InfosAccesInvalides() const { return infosAcces_ != nullptr && infosAcces_->Invalide(); }

// Without an access path there is no set, and every row is reported as not computed.
bool TCustomChamp::NonCalcule(int32_t ligne) const {
  int32_t rang = -1;
  return calcules_ == nullptr || !calcules_->Chercher(ligne, rang);
}

// If row 2 refers to article 7 of another table, the result is that table's column at the same
// position, and the caller must use row 7, read from the reference. The reference is filled in
// even when nullptr is returned.
TCustomChamp* TCustomChamp::ColonneDuCalcul(int32_t ligne, TypeReferenceArticle& reference) const {
  reference = table_ != nullptr ? table_->Reference(ligne) : ReferenceArticleNulle;
  if (reference.Table == nullptr || reference.NumeroArticle == MaxInt) return nullptr;
  TCustomChamp* colonne = reference.Table->Colonne(position_);
  return colonne != nullptr && colonne->AInfosAcces() ? colonne : nullptr;
}

void TCustomChamp::OublierCalculsInvalides() {
  // No null test is needed on calcules_: it exists whenever infosAcces_ does, and
  // InfosAccesInvalides is false without the latter.
  if (InfosAccesInvalides()) calcules_->Vider();
}

void TCustomChamp::MarquerCalcule(int32_t ligne) {
  if (calcules_ != nullptr) calcules_->Ajouter(ligne);
}

void TCustomChamp::OublierCalcul(int32_t ligne) {
  if (calcules_ != nullptr) calcules_->Retirer(ligne);
}

TListeArticles* TCustomChamp::ArticlesAtteints(const TypeReferenceArticle& reference) {
  return infosAcces_ != nullptr ? infosAcces_->ArticlesAtteints(reference) : nullptr;
}

int32_t TCustomChamp::NumeroChampFinal() const {
  return infosAcces_ != nullptr ? infosAcces_->Chemin().NumeroChampFinal() : -1;
}

TCustomChamp* TCustomChamp::ColonneArticle(const TListeArticles& liste, int32_t rang, int32_t position,
                                           int32_t& ligne) {
  // Set first so that an early return never leaves an old row number in the caller's variable. The
  // row can still be set when the table has no such column, so callers must test the returned
  // pointer.
  ligne = MaxInt;
  if (rang < 0 || rang >= liste.NombreElements()) return nullptr;
  const TypeReferenceArticle& r = liste.ElementAuRang(rang);
  if (r.Table == nullptr || r.NumeroArticle == MaxInt) return nullptr;
  ligne = r.NumeroArticle;
  return r.Table->Colonne(position);
}

int32_t TCustomChamp::NombreArticles(const TListeArticles& liste) { return liste.NombreElements(); }

std::string TCustomChamp::NomDeType() const {
  const TClasseChamp* classe = ClasseChamp();
  if (classe == nullptr || classe->NomsDeTypes == nullptr) return std::string();
  const auto noms = classe->NomsDeTypes();
  return noms.empty() ? std::string() : noms.front();
}

std::string TCustomChamp::TracerProprietes(TCustomTraceur*) { return std::string(); }
std::string TCustomChamp::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TCustomChamp::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

std::string TCustomChamp::TexteCourt() {
  if (!TraceActive()) return std::string();
  return Tracer(false, ObtenirTraceurParDefaut());
}

void* TCustomChamp::ObtenirInterface(const TGUID& iid) {
  // The casts matter because the result is a void pointer: each interface lives at its own
  // address, and the caller can no longer adjust it.
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  if (iid == IExportableXML::IID) return static_cast<IExportableXML*>(this);
  return TObjetAbonnant::ObtenirInterface(iid);
}

void TCustomChamp::ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) {
  sortie = parent.AjouterElement("champ");
  sortie->DefinirAttribut("nom", nom_);
  if (mode != 2) sortie->DefinirAttribut("type", NomDeType());
}

// The registry keeps the descriptor's address, not a copy, so the descriptor must outlive it. The
// static one made by VELCOR_CLASSE_CHAMP does.
void TCustomChamp::EnregistrerClasseChamp(const TClasseChamp& classe) {
  auto& registre = Registre();
  if (!registre) throw std::logic_error("column class registered before the unit CustomChamp started");
  if (classe.NomsDeTypes == nullptr) return;
  for (const std::string& nom : classe.NomsDeTypes())
    registre->Ajouter(TypeNomTypeEtClasseChamp{MajusculesAscii(nom), &classe});
}

const TClasseChamp* TCustomChamp::ClasseDeType(const std::string& nomDeType) {
  const auto& registre = Registre();
  if (!registre) return nullptr;
  int32_t rang = -1;
  // The search key has a null class, so the lookup depends on entries being compared by name
  // alone.
  if (!registre->Chercher(TypeNomTypeEtClasseChamp{MajusculesAscii(nomDeType), nullptr}, rang)) return nullptr;
  return registre->ElementAuRang(rang).Classe;
}

std::vector<std::pair<std::string, const TClasseChamp*>> TCustomChamp::TypesEnregistres() {
  std::vector<std::pair<std::string, const TClasseChamp*>> types;
  const auto& registre = Registre();
  if (!registre) return types;
  for (int32_t r = 0; r < registre->NombreElements(); ++r)
    types.emplace_back(registre->ElementAuRang(r).Nom, registre->ElementAuRang(r).Classe);
  return types;
}

void InitialiserModuleCustomChamp() {
  auto& registre = Registre();
  // Starting again replaces the registry and drops what was registered. Sorting and the refusal of
  // duplicates are set while it is still empty, so they apply from the first entry.
  registre = std::make_unique<TArrayOfTypeNomTypeEtClasseChamp>(32, true, false);
  registre->SetToujoursTrie(true);
  registre->SetAvecDoublons(false);
}

// Afterwards lookups return nullptr, the list of types is empty and registering throws, as before
// the start.
void FinaliserModuleCustomChamp() { Registre().reset(); }
