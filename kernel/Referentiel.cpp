/*
 * Gives static access to one tree of class nodes and passes each request to a node or to the free
 * function that does the work. Calls that add a table or a reference column make the class's node
 * on the way. Lookups and removals go through Noeud, which makes nothing, so with no tree or no
 * node they end in a null, false or empty answer. What calls Racine directly throws when there is
 * no tree, unless it tests Existe first.
 */
#include "kernel/Referentiel.h"

#include <stdexcept>

#include "foundation/ServiceVelcor.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/CopieTables.h"
#include "kernel/ExportReferentiel.h"
#include "kernel/InfosAcces.h"
#include "kernel/ListeChampsPublies.h"
#include "kernel/Referencants.h"
#include "kernel/Table.h"
#include "kernel/VerificationReferentiel.h"

namespace {

// The flag lives outside the tree, so it can be set before a root exists and keeps its value when
// Creer replaces the root.
bool& AVerifierGlobal() {
  static bool a = false;
  return a;
}

}  // namespace

// --- The owner -----------------------------------------------------------------------------

TReferentielManager& TReferentielManager::Detenteur() {
  static auto* manager = new TReferentielManager;
  return *manager;
}

void TReferentielManager::Creer() {
  Finaliser();
  // The error handler is set before the root joins the service, so that no check started by the
  // service can run on a root without it.
  racine_ = std::make_unique<TNoeudReferentiel>(&TArticle::ClasseArticleStatique());
  // Errors found by the verifiables service are written whole to the default trace.
  racine_->Verificateur().SurErreur = [](IVerifiable*, TErreur* erreur) {
    if (erreur != nullptr) erreur->Tracer(true, ObtenirTraceurParDefaut());
  };
  TServiceVerifiablesApplication::Detenteur().Ajouter(racine_.get());
}

// A second call finds racine_ null and returns at once, so the unit's end and the class
// finalisations can both come here in either order.
void TReferentielManager::Finaliser() {
  if (!racine_) return;
  // The service must not keep a freed tree.
  TServiceVerifiablesApplication::Detenteur().Retirer(racine_.get());
  racine_.reset();
}

void InitialiserModuleReferentiel() {
  TReferentielManager& manager = TReferentielManager::Detenteur();
  manager.Creer();
  EnregistrerClasseFinalisable(&manager);
  TGestionnaireNomsDeClasse::Enregistrer(TBase::ClasseStatique());
}

void FinaliserModuleReferentiel() { TReferentielManager::Detenteur().Finaliser(); }

// --- Class-level access --------------------------------------------------------------------

TNoeudReferentiel& TReferentiel::Racine() {
  // The pointer is tested on each call because the root can be freed and made again; a caller must
  // not keep the reference across Creer or Finaliser.
  TNoeudReferentiel* racine = TReferentielManager::Detenteur().Racine();
  if (racine == nullptr) throw std::logic_error("the referential is used outside the kernel's start-up");
  return *racine;
}

bool TReferentiel::Existe() { return TReferentielManager::Detenteur().Racine() != nullptr; }

TNoeudReferentiel* TReferentiel::EnregistrerClasse(const TClasseArticle& classe) { return Racine().Enregistrer(classe); }

// Existe is tested first because Racine throws without a tree. This is what lets RetirerTable and
// RetirerReference run quietly after the tree has been freed.
TNoeudReferentiel* TReferentiel::Noeud(const TClasseArticle& classe) {
  return Existe() ? Racine().Noeud(classe) : nullptr;
}

std::vector<TChampPublie*> TReferentiel::ChampsPublies(const TClasseArticle& classe) {
  TNoeudReferentiel* noeud = Noeud(classe);
  return noeud != nullptr ? noeud->ChampsPublies() : std::vector<TChampPublie*>{};
}

// Positions count from 0 over the inherited fields and then the class's own: with three inherited
// and two own fields, position 3 is the first own field and position 5 gives nullptr. The list is
// copied at each call, so a loop over many positions costs less with one call to ChampsPublies.
TInfosAcces* TReferentiel::CheminChamp(const TClasseArticle& classe, int32_t position) {
  const std::vector<TChampPublie*> champs = ChampsPublies(classe);
  if (position < 0 || position >= static_cast<int32_t>(champs.size()) || champs[position] == nullptr) return nullptr;
  return champs[position]->InfosAcces();
}

void TReferentiel::EnregistrerTable(TCustomTable& table) {
  if (TNoeudReferentiel* noeud = EnregistrerClasse(table.ClasseArticle())) noeud->EnregistrerTable(table);
}

// False both when the class has no node and when the node did not hold the table.
bool TReferentiel::RetirerTable(TCustomTable& table) {
  TNoeudReferentiel* noeud = Noeud(table.ClasseArticle());
  return noeud != nullptr && noeud->RetirerTable(table);
}

// A column without a referenced class is ignored here and in RetirerReference, so the two calls
// stay symmetrical for it.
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
  // A reference without a table has no class to start from. The null node is passed on, so the
  // caller still gets a list, an empty one, and not nullptr.
  TNoeudReferentiel* noeud = reference.Table != nullptr ? Noeud(reference.Table->ClasseArticle()) : nullptr;
  return ListerReferencants(noeud, reference, filtre, doublons, base);
}

bool TReferentiel::AReferencants(const TypeReferenceArticle& reference) {
  TNoeudReferentiel* noeud = reference.Table != nullptr ? Noeud(reference.Table->ClasseArticle()) : nullptr;
  return ExisteReferencant(noeud, reference);
}

TListeArticles* TReferentiel::ReferencantsArticle(TArticle& article, TCustomFiltreArticle* filtre, bool doublons,
                                                  const TBase* base) {
  return Referencants(article.Reference(), filtre, doublons, base);
}

int32_t TReferentiel::VisiterTables(TCustomTraiterInstance& traitement, const TBase* base) {
  return Existe() ? Racine().VisiterTables(traitement, base) : 0;
}

std::vector<TCustomTable*> TReferentiel::TablesDeClasse(const TClasseArticle& classe, const TBase* base) {
  TNoeudReferentiel* noeud = Noeud(classe);
  return noeud != nullptr ? noeud->TrouverTables(base) : std::vector<TCustomTable*>{};
}

// The leading :: is needed here and in CopierTables, as the member's name hides the free function
// of the same name. Freeing does nothing without a tree, whereas copying needs one and throws.
void TReferentiel::SupprimerTables(const TBase* base) {
  if (Existe()) ::SupprimerTables(Racine(), base);
}

void TReferentiel::CopierTables(const TBase* source, TBase* cible) { ::CopierTables(Racine(), source, cible); }

void TReferentiel::AVerifier() { AVerifierGlobal() = true; }
bool TReferentiel::EstAVerifier() { return AVerifierGlobal(); }
void TReferentiel::SetAVerifier(bool a) { AVerifierGlobal() = a; }

void TReferentiel::ExporterXMLReferentiel(velcor::platform::NoeudXml& parent, const TBase* base) {
  ExporterArbreXML(Racine(), parent, base);
}

void TReferentiel::ExporterXML(velcor::platform::NoeudXml& parent, int32_t drapeaux, const TBase* base) {
  ExporterReferentielXML(Racine(), parent, drapeaux, base);
}
