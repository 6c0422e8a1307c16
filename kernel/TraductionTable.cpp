/*
 * Stores translations as rows of a kernel table and finds them by key, or by resource identifier
 * and module, through two indexes. A search yields a rank, which becomes a row number and then,
 * less one, a line of the object columns; MaxInt stands for no row. Some lookups load the row into
 * the caller's article, others answer just its number through the shared key article cle_, so
 * those need the translation lock. The table owns the texts and fragments its columns point to.
 */
#include "kernel/TraductionTable.h"

#include "foundation/ChaineUnicode.h"
#include "kernel/ChampObject.h"
#include "kernel/EntiteHtml.h"
#include "kernel/TypeDBNoyau.h"

VELCOR_PROPRIETES(TTraduction, Propriete(TTraduction::kCle, "Cle", "STRING", tkLString),
                  Propriete(TTraduction::kIdRessource, "IdRessource", "INTEGER", tkInteger),
                  Propriete(TTraduction::kModule, "Module", "CARDINAL", tkInteger),
                  ProprieteObjet<TChaineUnicode>(TTraduction::kChaineUnicode, "ChaineUnicode"),
                  ProprieteObjet<TFragmentHtml>(TTraduction::kFragmentHtml, "FragmentHtml"))

TChaineUnicode* TTraduction::ChaineUnicode() const { return dynamic_cast<TChaineUnicode*>(GetObject(kChaineUnicode)); }

TFragmentHtml* TTraduction::FragmentHtml() const { return dynamic_cast<TFragmentHtml*>(GetObject(kFragmentHtml)); }

void TTraduction::SetChaineUnicode(TChaineUnicode* chaine) { SetObject(kChaineUnicode, chaine); }

void TTraduction::SetFragmentHtml(TFragmentHtml* fragment) { SetObject(kFragmentHtml, fragment); }

// Tied to no base and no row (MaxInt); the caller must give the article back with Liberer.
TTraduction* TTraduction::Transitoire() {
  return static_cast<TTraduction*>(TArticle::ObtenirTransitoire(ClasseArticleStatique(), nullptr, MaxInt));
}

TTableTraductions::TTableTraductions() : TTable(TTraduction::ClasseArticleStatique(), nullptr, true, 1024) {
  indexParCle_ = CreerIndexSegments("IDX_TraductionParCle", {{TTraduction::kCle, 0, 0}}, ruiSansRegle);
  // ChargerChaines gives its rows identifier 0 and module 0, so uniqueness must not apply to that
  // shared pair.
  indexParIdRessource_ = CreerIndexSegments(
      "IDX_TraductionParIdRessource", {{TTraduction::kIdRessource, 0, 0}, {TTraduction::kModule, 0, 0}},
      ruiCleUniqueSiNonNulle);
  // cle_ needs a line to hold its values; a separate table provides it, so setting a search key
  // never touches a translation row.
  recherche_ = std::make_unique<TCustomTable>(TTraduction::ClasseArticleStatique(), nullptr, 1, true);
  int32_t ligne = MaxInt;
  recherche_->NouvelArticle(ligne);
  cle_.reset(static_cast<TTraduction*>(
      TTraduction::ClasseArticleStatique().Creer(recherche_.get(), TArticle::kHandleLibre, ligne + 1)));
}

TTableTraductions::~TTableTraductions() {
  // The object columns do not own their values: the rows' texts and fragments go first.
  TCustomChamp* chaines = Colonne(TTraduction::kChaineUnicode);
  TCustomChamp* fragments = Colonne(TTraduction::kFragmentHtml);
  for (int32_t numero = 1; numero <= NombreArticles(); ++numero) {
    const int32_t rang = NumeroAuRang(numero, 0);
    if (rang == MaxInt) continue;
    const int32_t ligne = rang - 1;
    for (TCustomChamp* colonne : {chaines, fragments}) {
      auto& objets = velcor::platform::Transtyper<TChampObject>(colonne);
      delete objets.Valeur(ligne);
      // Cleared so that the column keeps no pointer to a freed object while the base class is torn
      // down.
      objets.SetValeur(ligne, nullptr);
    }
  }
}

// True only for an exact match (status 0). Status 2 gives up before positioning; any other status
// loads the row at the rank found, so after false the article may hold a neighbour's values.
bool TTableTraductions::Chercher(TTraduction& article, int32_t index) {
  uint8_t statut = 2;
  const int32_t rang = TTable::Chercher(article, index, statut);
  if (statut == 2) return false;
  const int32_t numero = NumeroAuRang(rang, index);
  if (numero != MaxInt) article.Positionner(this, numero, true);
  return statut == 0;
}

int32_t TTableTraductions::Numero(TArticle& cle, int32_t index) {
  uint8_t statut = 2;
  const int32_t rang = TTable::Chercher(cle, index, statut);
  return statut == 0 ? NumeroAuRang(rang, index) : MaxInt;
}

int32_t TTableTraductions::NumeroParCle(std::string_view cle) {
  cle_->SetCle(std::string(cle));
  return Numero(*cle_, indexParCle_);
}

int32_t TTableTraductions::NumeroParRessource(int32_t idRessource, velcor::platform::HandleModule module) {
  cle_->SetIdRessource(idRessource);
  cle_->SetModule(module);
  return Numero(*cle_, indexParIdRessource_);
}

TObject* TTableTraductions::Objet(int32_t numero, int32_t position) const {
  if (numero < 1 || numero == MaxInt || !ArticleExiste(numero - 1)) return nullptr;
  return velcor::platform::Transtyper<TChampObject>(Colonne(position)).Valeur(numero - 1);
}

TChaineUnicode* TTableTraductions::ChaineUnicode(int32_t numero) const {
  return dynamic_cast<TChaineUnicode*>(Objet(numero, TTraduction::kChaineUnicode));
}

TFragmentHtml* TTableTraductions::FragmentHtml(int32_t numero) const {
  return dynamic_cast<TFragmentHtml*>(Objet(numero, TTraduction::kFragmentHtml));
}

bool TTableTraductions::ChercherParCle(std::string_view cle, TTraduction& article) {
  article.SetCle(std::string(cle));
  return Chercher(article, indexParCle_);
}

bool TTableTraductions::ChercherParRessource(int32_t idRessource, velcor::platform::HandleModule module,
                                             TTraduction& article) {
  article.SetIdRessource(idRessource);
  article.SetModule(module);
  return Chercher(article, indexParIdRessource_);
}

bool TTableTraductions::Ajouter(TTraduction& article) {
  // Creer answers nullptr on success; the row then owns the text and fragment.
  if (article.Creer(this) == nullptr) return true;
  // Refused: nobody holds the text and the fragment now.
  delete article.ChaineUnicode();
  delete article.FragmentHtml();
  // The caller may reuse the article, so it must not keep the freed pointers.
  article.SetChaineUnicode(nullptr);
  article.SetFragmentHtml(nullptr);
  return false;
}

TTraduction* TTableTraductions::Traduction(int32_t numero) { return dynamic_cast<TTraduction*>(Article(numero)); }
