/*
 * Checks and walks the access paths that give derived fields their values. A path is checked by
 * EtapeIncorrecte over class descriptions alone; at read time ArticlesAtteints feeds one list of
 * references through TTraitementInfosAcces step after step, the output of one step being the input
 * of the next. The first walk fixes the base, lists the tables of every step and subscribes to
 * their columns. Afterwards a change published by one of those columns marks the walker invalid
 * until the next walk clears the mark.
 */
#include "kernel/InfosAcces.h"

#include <algorithm>

#include "foundation/RegistreClasses.h"
#include "kernel/Article.h"
#include "kernel/ChampPublie.h"
#include "kernel/CustomChamp.h"
#include "kernel/FormatTableau.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "platform/core/Collation.h"
#include "platform/core/Format.h"

// The header declares both templates extern, so these instantiations must stay in one source file
// or users of the array fail to link.
template class TCustomArrayOf<TraitsItemInfoAcces>;
template class TArrayOf<TraitsItemInfoAcces>;

namespace {

// The table is still registered with the referential (under any base). Subscriptions and
// steps only hold registered tables, which stay registered until they are freed.
bool TableVivante(const TCustomTable* table) {
  // Existe is asked before Racine, since a walker may be destroyed when there is no referential to
  // search; every table then counts as gone.
  if (table == nullptr || !TReferentiel::Existe()) return false;
  const int32_t trouve = TReferentiel::Racine().Visiter(
      [table](TNoeudReferentiel& noeud) -> int32_t {
        for (const TypeBaseEtTable& paire : noeud.Paires())
          if (paire.Table == table) return 1;
        return 0;
      },
      nullptr);
  return trouve != 0;
}

// The column is still one of the table's (compared by address only: it may be gone).
bool ColonneVivante(const TCustomTable* table, const TCustomChamp* colonne) {
  // The table is tested first because the loop dereferences it; colonne itself is never
  // dereferenced, so a dangling pointer may be passed.
  if (!TableVivante(table)) return false;
  for (int32_t p = 0; p < table->NombreColonnes(); ++p)
    if (table->Colonne(p) == colonne) return true;
  return false;
}

// The indexed tables of the base holding articles of the class (or of a descendant).
std::vector<TTable*> TablesDeClasse(const TClasseArticle& classe, const TBase* base) {
  std::vector<TTable*> resultat;
  // Tables that are not TTable are left out: the backward step calls Referencants through a TTable
  // pointer.
  for (TCustomTable* t : TReferentiel::TablesDeClasse(classe, base))
    if (auto* table = dynamic_cast<TTable*>(t)) resultat.push_back(table);
  return resultat;
}

// Returns nullptr unless the field is of class type and its class descends from TArticle, so a
// field holding a list or another object does not count as a reference.
const TClasseArticle* ClasseArticleReferencee(const TChampPublie& champ) {
  const TClasse* classe = champ.ClassePropriete();
  if (champ.Type() != tkClass || classe == nullptr || !classe->HeriteDe(TArticle::ClasseStatique())) return nullptr;
  return TClasseArticle::Trouver(*classe);
}

// Descent in either direction is enough, so a step may name an ancestor or a descendant of the
// class reached.
bool Compatibles(const TClasseArticle& a, const TClasseArticle& b) { return a.HeriteDe(b) || b.HeriteDe(a); }

}  // namespace

// --- TInfosAcces ---------------------------------------------------------------------------

int8_t TraitsItemInfoAcces::Comparer(const Element& a, const Element& b, TypeCritere, TypeCritere) {
  // Orders by class name without regard to case, a missing class counting as an empty name. The
  // filter takes no part: two steps that differ by their filter alone compare equal.
  const int r = velcor::platform::ComparerTexteSansCasse(a.ClasseArticle != nullptr ? a.ClasseArticle->Nom() : "",
                                                          b.ClasseArticle != nullptr ? b.ClasseArticle->Nom() : "");
  if (r != 0) return static_cast<int8_t>(r < 0 ? -1 : 1);
  // Positions are compared unsigned, so a negative one sorts last: -1 becomes 4294967295 and comes
  // after 3.
  const auto x = static_cast<uint32_t>(a.NumeroChamp), y = static_cast<uint32_t>(b.NumeroChamp);
  return static_cast<int8_t>(x < y ? -1 : x > y ? 1 : 0);
}

void TraitsItemInfoAcces::Ecrire(const Element& e, IFormatter& f) {
  f.WriteString(e.ClasseArticle != nullptr ? e.ClasseArticle->Nom() : "");
  f.WriteInteger(e.NumeroChamp);
}

TypeItemInfoAcces TraitsItemInfoAcces::Lire(IFormatter& f) {
  TypeItemInfoAcces e;
  // Reads in the order Ecrire wrote, name then position. A name that no longer resolves leaves
  // ClasseArticle null, which EtapeIncorrecte reports and the walk skips.
  const TClasse* classe = TGestionnaireNomsDeClasse::TrouverClasse(format_tableau::LireTexte(f));
  e.ClasseArticle = classe != nullptr ? TClasseArticle::Trouver(*classe) : nullptr;
  e.NumeroChamp = format_tableau::LireEntier(f);
  return e;
}

std::string TraitsItemInfoAcces::TracerElement(const Element& e, bool, TCustomTraceur* traceur) {
  return traceur->EcrirePaire("ClasseArticle", e.ClasseArticle != nullptr ? e.ClasseArticle->Nom() : "") +
         traceur->EcrirePaire("NumeroChamp", std::to_string(e.NumeroChamp));
}

TInfosAcces::TInfosAcces() : TArrayOfItemInfoAcces(32, true, false) {}

TInfosAcces::~TInfosAcces() { TInfosAcces::Vider(); }

void TInfosAcces::Vider() {
  // The filters go before the base class drops the steps, which hold the sole pointers this path
  // has to them.
  for (int32_t i = 0; i < NombreElements(); ++i) delete ElementAuRang(i).Filtre;
  TArrayOfItemInfoAcces::Vider();
}

void TInfosAcces::AjouterEtape(const TClasseArticle& classe, int32_t numeroChamp, TCustomFiltreArticle* filtre) {
  // Taken out of the collector before it is stored; otherwise both the collector and Vider would
  // free it.
  if (filtre != nullptr) filtre->NePlusRamasser();
  Ajouter(TypeItemInfoAcces{&classe, numeroChamp, filtre});
}

int32_t TInfosAcces::NumeroChampFinal() const {
  return NombreElements() > 0 ? ElementAuRang(NombreElements() - 1).NumeroChamp : -1;
}

// Follows the classes without touching a row. For the pupil path of the header, step 0 is
// compatible with TEleve and its field refers to TClasse, so atteinte becomes TClasse; step 1 is
// on TClasse and last, so the type of "Nom" is compared with that of the derived field. An empty
// path gives -1.
int32_t TInfosAcces::EtapeIncorrecte(const TChampPublie& champ, const TClasseArticle& classe) const {
  const TClasseArticle* atteinte = &classe;
  for (int32_t i = 0; i < NombreElements(); ++i) {
    const TypeItemInfoAcces& etape = ElementAuRang(i);
    if (etape.ClasseArticle == nullptr) return i;
    const TChampPublie* propriete = etape.ClasseArticle->Champs().Champ(etape.NumeroChamp);
    if (propriete == nullptr) return i;
    const TClasseArticle* referencee = ClasseArticleReferencee(*propriete);
    const bool derniere = i == NombreElements() - 1;
    if (!derniere && referencee == nullptr) return i;
    const bool enAvant = Compatibles(*etape.ClasseArticle, *atteinte);
    // When the classes do not match forwards, the step is accepted as a backward one if its own
    // field refers to the class reached.
    if (!enAvant && (referencee == nullptr || !Compatibles(*referencee, *atteinte))) return i;
    // A forward step over a reference lands on the class referred to; a backward step, or one over
    // a plain field, lands on the step's own class.
    atteinte = enAvant && referencee != nullptr ? referencee : etape.ClasseArticle;
    if (!derniere) continue;
    // Both the kind and the type name must agree, since two fields of the same kind can have
    // different types.
    const bool memeType = propriete->Type() == champ.Type() &&
                          velcor::platform::ComparerTexteSansCasse(propriete->NomDuType(), champ.NomDuType()) == 0;
    const bool tableau = champ.Type() == tkClass && champ.ClassePropriete() != nullptr &&
                         champ.ClassePropriete()->HeriteDe(TCustomArray::ClasseStatique());
    if (!memeType && !tableau) return i;
  }
  return -1;
}

std::string VerifierCheminsClasse(const TClasseArticle& article) {
  const TListeChampsPublies& champs = article.Champs();
  for (int32_t p = 0; p < champs.NombreElements(); ++p) {
    const TChampPublie* champ = champs.Champ(p);
    if (champ == nullptr || !champ->AInfosAcces()) continue;
    const int32_t faute = champ->InfosAcces()->EtapeIncorrecte(*champ, article);
    if (faute < 0) continue;
    const TypeItemInfoAcces& etape = champ->InfosAcces()->Etape(faute);
    // The accented letters are single bytes. Each hex escape ends at the next character that is
    // not a hex digit, here l and m, so rewording the text right after an escape can change the
    // byte.
    return velcor::platform::Format("L'\xE9l\xE9ment (%s, %s) du chemin est incorrect",
                                    {std::string(etape.ClasseArticle != nullptr ? etape.ClasseArticle->Nom() : ""),
                                     std::to_string(etape.NumeroChamp)});
  }
  return std::string();
}

// --- TInfosAccesPourChamp ------------------------------------------------------------------

TInfosAccesPourChamp::TInfosAccesPourChamp(const TInfosAcces* chemin) : chemin_(chemin) {}

TInfosAccesPourChamp::~TInfosAccesPourChamp() {
  // A publisher keeps its subscribers until they leave; a table already freed took its columns
  // with it (a table at the same address with another column there has nothing of ours).
  for (const Abonnement& a : abonnements_)
    if (ColonneVivante(a.Table, a.Colonne)) SeDesabonner(a.Colonne);
}

bool TInfosAccesPourChamp::SurNotification(TObject*, TypeEventId, TObject*) {
  invalide_ = true;
  // Unlike invalide_, the count is never reset by a walk, so an index can still see a change after
  // another reader has cleared the mark.
  ++generation_;
  return true;
}

void TInfosAccesPourChamp::PreparerEtapes() {
  // One entry per step, so that etapes_ and the path share the same index; a step without class
  // keeps an empty list.
  etapes_.assign(static_cast<size_t>(chemin_->NombreEtapes()), {});
  for (int32_t i = 0; i < chemin_->NombreEtapes(); ++i) {
    const TypeItemInfoAcces& etape = chemin_->Etape(i);
    if (etape.ClasseArticle == nullptr) continue;
    auto& tables = etapes_[static_cast<size_t>(i)];
    tables = TablesDeClasse(*etape.ClasseArticle, base_);
    for (TTable* table : tables) {
      TCustomChamp* colonne = table->Colonne(etape.NumeroChamp);
      if (colonne == nullptr) continue;
      SAbonner(colonne, {colonne->EventId()});
      // The table is remembered along with the column because the destructor needs it to tell
      // whether the column still exists.
      abonnements_.push_back(Abonnement{table, colonne});
    }
  }
  prepare_ = true;
}

TListeArticles* TInfosAccesPourChamp::ArticlesAtteints(const TypeReferenceArticle& depart) {
  // The list belongs to the collector, so the caller does not delete it. It keeps duplicates: an
  // article reached by two routes appears twice.
  auto* liste = new TListeArticles(true, true, 32);
  liste->Ajouter(depart);
  auto traitement = std::make_unique<TTraitementInfosAcces>(true);
  if (!prepare_) {
    // The base must be set before PreparerEtapes, which looks for tables in it. It is taken once
    // and kept for later walks.
    base_ = depart.Table != nullptr ? depart.Table->Base() : nullptr;
    PreparerEtapes();
  }
  // Declared outside the loop because the treatment keeps a pointer to it while the list is being
  // walked.
  std::vector<TTable*> tables;
  for (int32_t i = 0; i < chemin_->NombreEtapes(); ++i) {
    // A table freed since the steps were prepared is passed over.
    tables.clear();
    for (TTable* table : etapes_[static_cast<size_t>(i)])
      if (TableVivante(table)) tables.push_back(table);
    traitement->DefinirEtape(chemin_->Etape(i), &tables);
    liste->Traiter(*traitement);
    // The input of the step is dropped, then replaced by what the step gathered. Emptying atteints
    // matters as much: the same treatment serves the next step, which would otherwise add to the
    // old results. Without any step, the list returned holds just the start.
    liste->Vider();
    if (TListeArticles* atteints = traitement->Articles()) {
      liste->AjouterTableau(*atteints);
      atteints->Vider();
    }
  }
  invalide_ = false;
  return liste;
}

// --- TTraitementInfosAcces -----------------------------------------------------------------

TTraitementInfosAcces::TTraitementInfosAcces(bool tousLesArticles) : tousLesArticles_(tousLesArticles) {}

TTraitementInfosAcces::~TTraitementInfosAcces() = default;

void TTraitementInfosAcces::DefinirEtape(const TypeItemInfoAcces& etape, const std::vector<TTable*>* tables) {
  classe_ = etape.ClasseArticle;
  numeroChamp_ = etape.NumeroChamp;
  filtre_ = etape.Filtre;
  tables_ = tables;
}

void TTraitementInfosAcces::AjouterArticle(const TypeReferenceArticle& reference) {
  // Not given to the collector, since the unique_ptr owns it.
  if (!articles_) articles_ = std::make_unique<TListeArticles>(false, true, 32);
  articles_->Ajouter(reference);
}

bool TTraitementInfosAcces::Traiter(TListeArticles&) {
  const TypeReferenceArticle article = ReferenceCourante();
  TCustomTable* table = article.Table;
  if (table == nullptr || classe_ == nullptr) return false;
  TCustomChamp* colonne = table->Colonne(numeroChamp_);
  // The direction is chosen for each article: a class that descends from the step's class goes
  // forwards, any other backwards. Backwards, numeroChamp_ is a position in the tables of the
  // step, not in the article's own table.
  if (!table->ClasseArticle().HeriteDe(*classe_)) {
    // Backwards: the articles of the step's class that refer to this one.
    if (tables_ == nullptr) return false;
    for (TTable* t : *tables_) {
      TListeArticles* referencants = t->Referencants(article, numeroChamp_, filtre_);
      if (referencants == nullptr) continue;
      for (int32_t i = 0; i < referencants->NombreElements(); ++i) AjouterArticle(referencants->ElementAuRang(i));
      delete referencants;
    }
    return false;
  }
  const bool reference = colonne != nullptr && colonne->EstReference();
  const TypeReferenceArticle cible = reference ? colonne->Reference(article.NumeroArticle) : article;
  if (filtre_ != nullptr) {
    // The filter judges the target, not the article walked from, and must be positioned first
    // because Accepter may read its current reference.
    filtre_->SetReference(cible);
    if (!filtre_->Accepter(colonne)) return false;
  }
  if (reference || tousLesArticles_) {
    AjouterArticle(cible);
  } else if (colonne != nullptr) {
    // One null value first, which the first value replaces; the others are appended.
    if (!valeurs_) valeurs_ = colonne->CreerTableau(1);
    colonne->AjouterAuTableau(article.NumeroArticle, *valeurs_, nombreValeurs_ == 0 ? 0 : valeurs_->NombreElements());
    // This count is needed because the array already holds its initial null value: its size is 1
    // both before and after the first real value. Three articles thus fill ranks 0, 1 and 2.
    ++nombreValeurs_;
  }
  return false;
}
