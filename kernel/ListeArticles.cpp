/*
 * Implements the list of article references and the treatments run over it.
 * TListeArticles::Traiter drives everything: it places the treatment on each live row, calls its
 * Traiter, and drops rows that no longer exist. A treatment returns true to stop the walk and
 * keeps its results in its own fields, which the caller reads afterwards. Filters share the same
 * positioning on a current reference, but answer whether a row is to be kept.
 */
#include "kernel/ListeArticles.h"

#include "foundation/Arbre.h"
#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/Table.h"
#include "kernel/TableDeTransitoires.h"

// Duplicates are allowed, so the same row can be listed, and treated, several times.
TListeArticles::TListeArticles(bool ramasser, bool dynamique, int32_t taillePage)
    : TArrayOfReferenceArticle(taillePage, dynamique, false) {
  SetAvecDoublons(true);
  if (ramasser) Ramasser();
}

TListeArticles::TListeArticles(const TListeArticles& autre, bool ramasser) : TListeArticles(ramasser, true, 32) {
  Copier(autre, 0);
}

TListeArticles::~TListeArticles() {
  // Leaves the collector first, so that a list deleted directly is not freed a second time.
  NePlusRamasser();
  etat_ = EI_Detruite;
}

void TListeArticles::Ramasser() { TRamasseMiettes::Detenteur().Ajouter(this); }
void TListeArticles::NePlusRamasser() { TRamasseMiettes::Detenteur().Retirer(this); }
bool TListeArticles::EstRamasse() { return TRamasseMiettes::Detenteur().PositionDe(this) >= 0; }

void* TListeArticles::ObtenirInterface(const TGUID& iid) {
  // The cast gives the address of the IRamassable part, which may differ from that of the object.
  if (iid == IRamassable::IID) return static_cast<IRamassable*>(this);
  return TArrayOfReferenceArticle::ObtenirInterface(iid);
}

// Replaces the content with the elements of autre from debut on: with debut 2 and five elements,
// ranks 2, 3 and 4. A negative debut counts as 0, and one past the end leaves the list empty.
// Since the list is emptied first, autre must be another list.
void TListeArticles::Copier(const TListeArticles& autre, int32_t debut) {
  Vider();
  for (int32_t i = debut < 0 ? 0 : debut; i < autre.NombreElements(); ++i) Ajouter(autre.ElementAuRang(i));
}

void TListeArticles::AjouterArticle(TArticle& article) {
  if (!article.EstValide()) return;
  Ajouter(ReferenceRepresentee(article));
}

// Returns true when a treatment stopped the walk, false at the end. The size is read again at each
// turn because the list changes on the way: if the treatment of the first of A, B, C deletes A, B
// moves to rank 0 and position stays 0. If C went in the same cascade, the existence test drops it
// when its turn comes.
bool TListeArticles::Traiter(TCustomTraiterArticle& traitement, int32_t debut) {
  int32_t position = debut < 0 ? 0 : debut;
  while (position < NombreElements()) {
    const TypeReferenceArticle r = ElementAuRang(position);
    // Rows of transient tables (copies, drafts) are never treated.
    TCustomTable* table = r.Table;
    if (table == nullptr || table->EstTransitoire() || !table->ArticleExiste(r.NumeroArticle)) {
      Supprimer(position);
      continue;
    }
    traitement.SetRang(position);
    traitement.SetReference(r);
    // The answer is kept until the list is updated, so that a row deleted by the treatment leaves
    // the list even when the walk stops on it.
    const bool arret = traitement.Traiter(*this);
    // The treatment may have deleted its row, or a cascade rows further on.
    if (table->ArticleExiste(r.NumeroArticle))
      ++position;
    else
      Supprimer(position);
    if (arret) return true;
  }
  return false;
}

TArticleEtReference::TArticleEtReference() : TObjetTemporaire(true) {}

TArticleEtReference::~TArticleEtReference() = default;

void TArticleEtReference::SetReference(const TypeReferenceArticle& reference) { courante_ = reference; }

// Builds the article on demand, so treatments that need just the reference pay nothing. Numbers in
// references start at 0 and those of articles at 1, so row 0 is asked for as 1; MaxInt is refused
// before that addition could overflow.
TArticle* TArticleEtReference::Article() {
  TCustomTable* table = courante_.Table;
  if (table == nullptr || courante_.NumeroArticle == MaxInt) return nullptr;
  if (auto* indexee = dynamic_cast<TTable*>(table)) return indexee->Article(courante_.NumeroArticle + 1);
  // One free article is moved from row to row while the class stays the same, and replaced when it
  // changes. A pointer obtained for one row must therefore not be kept for the next.
  if (libre_ && &libre_->ClasseArticle() == &table->ClasseArticle())
    libre_->Positionner(table, courante_.NumeroArticle + 1, false);
  else
    libre_.reset(table->ClasseArticle().Creer(table, TArticle::kHandleLibre, courante_.NumeroArticle + 1));
  return libre_.get();
}

bool TCustomFiltreArticle::Accepter(TCustomChamp*) { return true; }

bool TTraiterDestruction::Traiter(TListeArticles&) {
  TCustomTable* table = ReferenceCourante().Table;
  // Stops at the first row that cannot be deleted; rows deleted before it stay deleted.
  return table == nullptr || !table->SupprimerNumero(Numero());
}

TListerArticleSupprimable::TListerArticleSupprimable() : liste_(new TListeArticles(true, true, 32)) {}

TListerArticleSupprimable::~TListerArticleSupprimable() { delete liste_; }

bool TListerArticleSupprimable::Traiter(TListeArticles&) {
  TArticle* article = Article();
  if (article == nullptr) return false;
  // A returned error means the article cannot be deleted. It belongs to the caller, so it is freed
  // here once it has answered the question.
  if (TErreur* erreur = article->TesterSuppression())
    delete erreur;
  else
    liste_->Ajouter(ReferenceCourante());
  return false;
}

TVerifierArticle::TVerifierArticle(TypeOptionsVerification options, TErreur* erreur)
    : options_(options), erreur_(erreur) {}

bool TVerifierArticle::Traiter(TListeArticles&) {
  TCustomTable* table = ReferenceCourante().Table;
  if (table == nullptr) return false;
  TErreur* erreur = table->VerifierReferences(ReferenceCourante().NumeroArticle);
  if (TArticle* article = Article()) article->Verifier(options_, erreur);
  if (erreur != nullptr) {
    // The parent error is created at the first faulty row, or supplied to the constructor; with
    // neither, it stays null. The walk goes on, so one pass gathers the errors of all rows.
    if (erreur_ == nullptr) erreur_ = new TErreur("Erreur Verification Articles");
    erreur_->AjouterFils(erreur);
  }
  return false;
}

TTesterSuppressionImpossible::~TTesterSuppressionImpossible() { delete erreur_; }

// Hands the error over to the caller; a second call returns nullptr, and the destructor then has
// nothing to free.
TErreur* TTesterSuppressionImpossible::PrendreErreur() {
  TErreur* erreur = erreur_;
  erreur_ = nullptr;
  return erreur;
}

bool TTesterSuppressionImpossible::Traiter(TListeArticles&) {
  TArticle* article = Article();
  // Frees the error of an earlier call that nobody took, before the pointer is overwritten.
  delete erreur_;
  erreur_ = article != nullptr ? article->TesterSuppression() : nullptr;
  // Stops at the first article that refuses deletion, leaving its error for PrendreErreur. A row
  // without article counts as no obstacle.
  return erreur_ != nullptr;
}

TTracerArticle::TTracerArticle(TCustomTraceur* traceur, bool detail, bool court)
    : traceur_(traceur), detail_(detail), court_(court) {}

bool TSaveArticleToXMLNode::Traiter(TListeArticles&) {
  TArticle* article = Article();
  if (article == nullptr) return false;
  velcor::platform::NoeudXml* element = nullptr;
  article->ExporterXML(*parent_, mode_, element);
  return false;
}

bool TTracerArticle::Traiter(TListeArticles&) {
  TArticle* article = Article();
  if (article == nullptr) return false;
  if (court_) {
    // The line break goes before every text but the first, so three short texts are joined by two
    // breaks with none at the end.
    if (!texte_.empty()) texte_ += "\r\n";
    // The article traces when its table does.
    article->SetTraceActive(true);
    texte_ += article->TexteCourt();
  } else {
    article->SetTraceActive(true);
    texte_ += article->Tracer(detail_, traceur_);
  }
  return false;
}

// Selects the referring rows that a deletion concerns. A null column, or one that is not a
// reference, is refused, as the cast then gives nullptr.
bool TFiltreSuppressionReferencant::Accepter(TCustomChamp* colonne) {
  auto* reference = dynamic_cast<TChampReference*>(colonne);
  if (reference == nullptr) return false;
  switch (reference->RegleSuppressionReference()) {
    case RSR_Suppression: return true;
    // The row is accepted all the same; interdit_ records that a rule forbids the deletion, and
    // later rows do not reset it.
    case RSR_SuppressionInterdite: interdit_ = true; return true;
    default: return false;
  }
}

bool TFiltreDestructionReferencant::Accepter(TCustomChamp* colonne) {
  auto* reference = dynamic_cast<TChampReference*>(colonne);
  if (reference == nullptr) return false;
  switch (reference->RegleSuppressionReference()) {
    case RSR_Suppression: return true;
    case RSR_ValeurParDefaut:
      // This filter acts as well as selects: the referring row gets its default value and is then
      // refused, so it is not among the rows to destroy. The current reference must be that row
      // before the call.
      reference->AffecterParDefaut(ReferenceCourante().NumeroArticle);
      return false;
    default: return false;
  }
}
