/*
 * Keeps the rows of one article class in step with their indexes, reference columns and handles.
 * AssignerArticle works out one set of changed columns, which then drives the removal from the
 * indexes, the copying of the values and the reinsertion, with a way back if an index refuses.
 * Supprimer tests the row, deletes the rows that depend on it, takes it out of the indexes and
 * only then destroys it. Lines count from 0 and article numbers from 1, and MaxInt stands for none
 * in both. Failed lookups and writes are told by an error code beside the returned value.
 */
#include "kernel/Table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/Arbre.h"
#include "kernel/ArrayOfIndex.h"
#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/FabriqueArticles.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referencants.h"
#include "kernel/TableDeTransitoires.h"
#include "platform/core/Collation.h"
#include "platform/core/DocumentXml.h"

// Zero means that no id has been given out yet, and InitialiserModuleTable reads the first of the
// four as the sign for all of them.
TypeEventId EventAvantModificationArticle = 0;
TypeEventId EventApresModificationArticle = 0;
TypeEventId EventAvantSuppressionArticle = 0;
TypeEventId EventApresSuppressionArticle = 0;

void InitialiserModuleTable() {
  if (EventAvantModificationArticle != 0) return;  // a restart keeps the ids subscribers hold
  EventAvantModificationArticle = TObjetAbonnant::NouvelEventId();
  EventApresModificationArticle = TObjetAbonnant::NouvelEventId();
  EventAvantSuppressionArticle = TObjetAbonnant::NouvelEventId();
  EventApresSuppressionArticle = TObjetAbonnant::NouvelEventId();
}

namespace {

// One row that holds a table's values while they are overwritten, so that a refused write
// can put them back. It is never treated nor referenced: it counts as transient.
class TTableSauvegarde : public TCustomTable {
 public:
  explicit TTableSauvegarde(const TClasseArticle& classe) : TCustomTable(classe, nullptr, 1024, true) {}
};

// The row goes in as a line counted from 0, without the 1 that is added for article numbers
// elsewhere.
TypeReferenceArticle ReferenceDe(TCustomTable* table, int32_t ligne) {
  TypeReferenceArticle r;
  r.NumeroArticle = ligne;
  r.Table = table;
  return r;
}

}  // namespace

TTable::TTable(const TClasseArticle& classeArticle, TBase* base, bool indexParDefaut, int32_t taillePage)
    : TCustomTable(classeArticle, base, taillePage) {
  fabrique_ = std::make_unique<TFabriqueArticles>(this);
  // This table writes every value through the columns' modification hooks: the reference
  // columns can keep their index.
  for (int32_t p = 0; p < NombreColonnes(); ++p)
    if (auto* reference = dynamic_cast<TChampReference*>(Colonne(p))) reference->CreerIndexReferences();
  if (indexParDefaut) CreerIndexParDefaut();
  // Counted once the default index and those added by the class's DefinirIndex are in place, so
  // indexes created later stay out of the exported schema. With Index0 and two more from the class
  // the count is 3, and ExporterXML writes numbers 1 and 2.
  nombreIndexDeclares_ = NombreIndex();
}

TTable::~TTable() {
  etat_ = EI_Detruite;
  // Copies that stand for rows of this table would otherwise keep an origin that dangles.
  TGestionnaireTablesTransitoires::DetacherTable(this);
  // The base class's destructor runs after this body, so the columns still exist while the
  // handles, the indexes and the backup row are released.
  fabrique_.reset();
  index_.clear();
  sauvegarde_.reset();
}

// Index0 has no segments and no uniqueness rule, so it refuses no row for its key. When its
// creation fails, by -1 or MaxInt, the default number keeps its former value.
void TTable::CreerIndexParDefaut() {
  const int32_t numero = CreerIndexSegments("Index0", {}, ruiSansRegle);
  if (numero >= 0 && numero != MaxInt) indexParDefaut_ = numero;
  InitialiserIndex();
  if (ClasseArticle().DefinirIndex != nullptr) ClasseArticle().DefinirIndex(ClasseArticle(), this);
}

void TTable::PreparerClasseArticle() {
  if (ClasseArticle().CreerArticlesParDefaut != nullptr) ClasseArticle().CreerArticlesParDefaut(ClasseArticle(), this);
}

// Gives the new index's number, -1 when the name is taken (case is ignored), or MaxInt when a
// segment names a missing column or the construction throws. With two indexes already there, the
// new one is number 2.
int32_t TTable::CreerIndexSegments(const std::string& nom, const std::vector<TypeSegmentIndex>& segments,
                                   TypeRegleUniciteIndex regle) {
  for (const auto& index : index_)
    if (velcor::platform::ComparerTexteSansCasse(index->Nom(), nom) == 0) return -1;
  try {
    // An index keyed on a column that is not there would order rows by nothing.
    for (const TypeSegmentIndex& s : segments)
      if (Colonne(s.Position) == nullptr) throw std::out_of_range("colonne");
    // The index is fully built before it joins the vector, so an exception leaves index_ as it
    // was.
    index_.push_back(std::make_unique<TIndex>(nom, this, segments, regle));
  } catch (...) {
    return MaxInt;
  }
  return NombreIndex() - 1;
}

namespace {

// The value read as a 32-bit integer, or std::invalid_argument / std::out_of_range.
int32_t EnEntier(const TypeVariant& valeur) {
  // Rounding comes before the range test: 2.5 gives 2, 3.5 gives 4, 2147483647.4 becomes
  // 2147483647 and passes, while 2147483647.5 becomes 2147483648 and is refused. The test must
  // precede the cast, which is undefined for a value out of range.
  auto depuisReel = [](double x) -> int32_t {
    if (!std::isfinite(x)) throw std::invalid_argument("variant");
    const double arrondi = std::nearbyint(x);  // the default rounding: half to even
    if (arrondi < std::numeric_limits<int32_t>::min() || arrondi > std::numeric_limits<int32_t>::max())
      throw std::out_of_range("variant");
    return static_cast<int32_t>(arrondi);
  };
  if (const auto* entier = std::get_if<int64_t>(&valeur)) {
    if (*entier < std::numeric_limits<int32_t>::min() || *entier > std::numeric_limits<int32_t>::max())
      throw std::out_of_range("variant");
    return static_cast<int32_t>(*entier);
  }
  if (const auto* reel = std::get_if<double>(&valeur)) return depuisReel(*reel);
  if (const auto* texte = std::get_if<std::string>(&valeur)) {
    // Only spaces are trimmed, so a tab makes the text invalid. A text that is empty or all spaces
    // has no first character to find and is refused.
    const size_t debut = texte->find_first_not_of(' ');
    const size_t fin = texte->find_last_not_of(' ');
    if (debut == std::string::npos) throw std::invalid_argument("variant");
    const char* premier = texte->data() + debut;
    const char* dernier = texte->data() + fin + 1;
    if (*premier == '+') ++premier;  // from_chars takes a minus sign only
    int64_t entier = 0;
    auto [fin1, erreur1] = std::from_chars(premier, dernier, entier);
    // The integer reading counts only if it used the whole text. For "12.5" it stops at the point,
    // so the text is read again as a real and gives 12. Digits too many for 64 bits also fall
    // through to the real reading, where the range test refuses them.
    if (erreur1 == std::errc() && fin1 == dernier) return EnEntier(TypeVariant(entier));
    double reel = 0;
    auto [fin2, erreur2] = std::from_chars(premier, dernier, reel);
    if (erreur2 == std::errc() && fin2 == dernier) return depuisReel(reel);
    throw std::invalid_argument("variant");
  }
  throw std::invalid_argument("variant");  // no value
}

}  // namespace

// Each group of three values gives a segment's column position, direction and mode. The name is
// tested before the values are read, so a name already taken gives -1 even when the values are
// unusable, and MaxInt tells of a value that cannot be converted.
int32_t TTable::CreerIndex(const std::string& nom, const std::vector<TypeVariant>& triples,
                           TypeRegleUniciteIndex regle) {
  for (const auto& index : index_)
    if (velcor::platform::ComparerTexteSansCasse(index->Nom(), nom) == 0) return -1;
  std::vector<TypeSegmentIndex> segments;
  try {
    // Only whole groups are read: seven values give two segments, from 0 and 3, and the seventh is
    // left aside.
    for (size_t i = 0; i + 3 <= triples.size(); i += 3) {
      TypeSegmentIndex s;
      s.Position = EnEntier(triples[i]);
      const int32_t sens = EnEntier(triples[i + 1]);
      // Tested before the narrowing to 8 bits, which would turn 256 into 0.
      if (sens < 0 || sens > 255) throw std::out_of_range("sens");
      s.Sens = static_cast<uint8_t>(sens);
      s.Mode = EnEntier(triples[i + 2]);
      segments.push_back(s);
    }
  } catch (const std::exception&) {
    return MaxInt;
  }
  return CreerIndexSegments(nom, segments, regle);
}

// Replaces the rows and the indexes by copies of the other table's. Pointers to this table's
// former indexes and handles are no longer valid afterwards.
void TTable::Assigner(const TCustomTable& autre, TBase* base) {
  if (&autre == this) return;
  // The handles given out so far stand for rows that are about to be replaced.
  fabrique_ = std::make_unique<TFabriqueArticles>(this);
  sauvegarde_.reset();
  TCustomTable::Assigner(autre, base);
  std::vector<std::unique_ptr<TIndex>> index;
  const auto* source = dynamic_cast<const TTable*>(&autre);
  if (source != nullptr) {
    // The context names this table as the new owner and the source as the old one, for the index
    // copies to be made against. It is built after the base class's Assigner, so the columns and
    // rows are already the new ones.
    TParametreAssignationIndex contexte(nullptr, this, const_cast<TTable*>(source), base);
    TArrayOfIndex originaux(32, true, false);
    for (const auto& i : source->index_) originaux.Ajouter(i.get());
    TArrayOfIndex copies(32, true, false);
    copies.Assigner(originaux, &contexte);
    // Each copy passes to a unique_ptr, which owns it from here on. The former indexes stay in
    // index_ until the swap and are freed with the local vector at the end.
    for (int32_t i = 0; i < copies.NombreTotalElements(); ++i)
      if (!copies.EstLibre(i)) index.emplace_back(copies.Element(i));
  }
  index_.swap(index);
  // The default number is taken as it stands, which relies on the copies being in the source's
  // order. A source that is not a TTable brings no indexes, hence MaxInt here and 0 declared.
  indexParDefaut_ = source != nullptr ? source->indexParDefaut_ : MaxInt;
  indexRefusant_ = MaxInt;
  nombreIndexDeclares_ = source != nullptr ? source->nombreIndexDeclares_ : 0;
}

TIndex* TTable::Index(int32_t numero) const {
  if (numero < 0 || numero >= NombreIndex()) return nullptr;
  return index_[static_cast<size_t>(numero)].get();
}

// Returns the rank found by the index, with its status in statut. An unknown index gives status 2
// and MaxInt, and the error code tells this case.
int32_t TTable::Chercher(TArticle& article, int32_t numeroIndex, uint8_t& statut) {
  TIndex* index = Index(numeroIndex);
  if (index == nullptr) {
    SetCodeErreur(kIndexInexistant);
    statut = 2;
    return MaxInt;
  }
  int32_t rang = MaxInt;
  bool egale = false;
  statut = index->Chercher(article, rang, egale);
  return rang;
}

int32_t TTable::NumeroAuRang(int32_t rang, int32_t numeroIndex) {
  if (rang < 1 || rang == MaxInt) {
    SetCodeErreur(kArticleInexistant);
    return MaxInt;
  }
  TIndex* index = Index(numeroIndex);
  if (index == nullptr) {
    SetCodeErreur(kIndexInexistant);
    return MaxInt;
  }
  const int32_t ligne = index->NumeroAuRang(rang);
  return ligne == MaxInt ? MaxInt : ligne + 1;
}

TArticle* TTable::Article(int32_t numero, bool transitoire) {
  // The transient path takes the article number, while the factory takes the line. A transient
  // request for a missing row falls through to the next statement, which gives nullptr for it and
  // sets the error code.
  if (transitoire && numero >= 1 && numero != MaxInt && ArticleExiste(numero - 1))
    return TGestionnaireTablesTransitoires::TableTransitoires(ClasseArticle()).Article(this, numero);
  TArticle* article = numero >= 1 && numero != MaxInt && !transitoire ? fabrique_->Article(numero - 1) : nullptr;
  if (article == nullptr) SetCodeErreur(kArticleInexistant);
  return article;
}

TArticle* TTable::ArticleAuRang(int32_t numeroIndex, int32_t rang, bool transitoire) {
  TIndex* index = Index(numeroIndex);
  if (index == nullptr) {
    SetCodeErreur(kIndexInexistant);
    return nullptr;
  }
  const int32_t ligne = index->NumeroAuRang(rang);
  TArticle* article = nullptr;
  if (ligne != MaxInt)
    article = transitoire ? TGestionnaireTablesTransitoires::TableTransitoires(ClasseArticle()).Article(this, ligne + 1)
                          : fabrique_->Article(ligne);
  if (article == nullptr) {
    SetCodeErreur(kArticleInexistant);
    return nullptr;
  }
  // The handle is told the rank it was reached by, which depends on the index used and not on the
  // row alone.
  article->SetRang(rang);
  return article;
}

TListeArticles* TTable::ListeArticles(int32_t numeroIndex) {
  TIndex* index = Index(numeroIndex);
  if (index == nullptr) {
    SetCodeErreur(kIndexInexistant);
    return nullptr;
  }
  return index->ListeArticles();
}

// The list belongs to this method, which deletes it after the walk. False comes back for an
// unknown index as well as for the treatment's own false result; the error code set by
// ListeArticles marks the first case.
bool TTable::Parcourir(int32_t numeroIndex, TCustomTraiterArticle& traitement) {
  TListeArticles* liste = ListeArticles(numeroIndex);
  if (liste == nullptr) return false;
  const bool arret = liste->Traiter(traitement);
  delete liste;
  return arret;
}

// Gives nullptr when the position is not a reference column, and an empty list when it is one but
// no row matches.
TListeArticles* TTable::Referencants(const TypeReferenceArticle& reference, int32_t position,
                                     TCustomFiltreArticle* filtre) {
  auto* colonne = dynamic_cast<TChampReference*>(Colonne(position));
  if (colonne == nullptr) return nullptr;
  auto* liste = new TListeArticles(true, true, 32);
  for (int32_t ligne : colonne->ListerReferencants(reference)) {
    if (filtre != nullptr) {
      // The filter must be given the row before it is asked, since Accepter receives only the
      // column.
      filtre->SetReference(ReferenceDe(this, ligne));
      if (!filtre->Accepter(colonne)) continue;
    }
    liste->Ajouter(ReferenceDe(this, ligne));
  }
  return liste;
}

// The set that governs a whole write. A creation has no earlier values to compare with, so its
// columns are all marked. Otherwise a column is marked when the comparison answers -1 or 1, and
// any other answer leaves it out. If only column 1 of three differs, the set is {1}. The set
// covers positions 0 to 255.
TypeEnsembleChamps TTable::Changements(TArticle& article, int32_t ligne, bool creation) {
  TypeEnsembleChamps changements;
  TCustomTable* source = article.Table();
  const int32_t n = std::min(NombreColonnes(), 256);
  for (int32_t p = 0; p < n; ++p) {
    if (creation) {
      changements.set(static_cast<size_t>(p));
      continue;
    }
    TCustomChamp* autre = source->Colonne(p);
    if (autre == nullptr) continue;
    const int8_t r = Colonne(p)->Comparer(*autre, article.Ligne(), ligne, 0, 0);
    if (r == -1 || r == 1) changements.set(static_cast<size_t>(p));
  }
  return changements;
}

void TTable::Desindexer(int32_t ligne, const TypeEnsembleChamps& changements, bool suppression) {
  for (auto& index : index_) index->Retirer(ligne, changements, suppression);
}

// Used for the write itself and for putting the backup back. Columns with an access path are
// skipped, since they hold no stored value. AvantModification must come while the old value is
// still there and ApresModification once the new one is: the reference columns keep their index
// through these two calls.
void TTable::EcrireColonnes(TCustomTable& source, int32_t ligneSource, int32_t ligne,
                            const TypeEnsembleChamps& changements) {
  const int32_t n = std::min(NombreColonnes(), 256);
  for (int32_t p = 0; p < n; ++p) {
    if (!changements.test(static_cast<size_t>(p))) continue;
    TCustomChamp* colonne = Colonne(p);
    TCustomChamp* autre = source.Colonne(p);
    if (autre == nullptr || colonne->AInfosAcces()) continue;
    colonne->AvantModification(ligne, false);
    colonne->CopierValeur(*autre, ligneSource, ligne);
    colonne->ApresModification(ligne);
  }
}

TCustomTable& TTable::Sauvegarde() {
  if (!sauvegarde_) {
    sauvegarde_ = std::make_unique<TTableSauvegarde>(ClasseArticle());
    int32_t ligne = MaxInt;
    sauvegarde_->NouvelArticle(ligne);
  }
  return *sauvegarde_;
}

bool TTable::AvecRegleUnicite() const {
  return std::any_of(index_.begin(), index_.end(), [](const auto& i) { return i->Regle() != ruiSansRegle; });
}

// With ligne at MaxInt a row is created and ligne receives its line; otherwise that row is
// modified. If an index refuses a new row, ligne goes back to MaxInt. A modification that changes
// nothing succeeds without events or index work.
bool TTable::AssignerArticle(TArticle& article, int32_t& ligne) {
  if (article.Table() == nullptr) {
    SetCodeErreur(kAssignationImpossible);
    return false;
  }
  const bool creation = ligne == MaxInt;
  if (!creation && !ArticleExiste(ligne)) {
    SetCodeErreur(kArticleInexistant);
    return false;
  }
  const TypeEnsembleChamps changements = Changements(article, ligne, creation);
  if (changements.none()) return true;

  // This search for duplicates comes before any write, so a refusal here has nothing to undo. A
  // table being loaded skips it and relies on the insertions below to refuse a row. The count
  // starts at 1 because Index0, when made, is number 0 and accepts duplicates.
  if (etat_ != EI_EnChargement) {
    for (int32_t i = 1; i < NombreIndex(); ++i) {
      if (index_[static_cast<size_t>(i)]->EstDoublon(article, changements)) {
        indexRefusant_ = i;
        SetCodeErreur(kDoublon);
        return false;
      }
    }
  }

  // The old values, kept only where an index may still refuse the new ones.
  const bool sauver = !creation && AvecRegleUnicite();
  if (creation) {
    if (!NouvelArticle(ligne)) return false;
  } else {
    if (sauver) {
      TCustomTable& s = Sauvegarde();
      for (int32_t p = 0; p < std::min(NombreColonnes(), 256); ++p)
        if (changements.test(static_cast<size_t>(p)) && !Colonne(p)->AInfosAcces())
          s.Colonne(p)->CopierValeur(*Colonne(p), ligne, 0);
    }
    // The row leaves the indexes while its columns still hold the values it was sorted by; after
    // EcrireColonnes those keys would be gone.
    Desindexer(ligne, changements, false);
  }

  Notifier(EventAvantModificationArticle, &article);
  EcrireColonnes(*article.Table(), article.Ligne(), ligne, changements);

  bool ok = true;
  // The loop stops at the first refusal. The indexes before it then hold the new key and those
  // after it do not yet, which is the state that the two branches below undo.
  for (int32_t i = 0; i < NombreIndex() && ok; ++i) {
    if (index_[static_cast<size_t>(i)]->Inserer(ligne, changements, false, creation)) continue;
    ok = false;
    indexRefusant_ = i;
    SetCodeErreur(kErreurIndexation);
    if (creation) {
      // No half-made row: out of every index, its columns told, then destroyed.
      Desindexer(ligne, changements, true);
      for (int32_t p = 0; p < NombreColonnes(); ++p) Colonne(p)->AvantModification(ligne, true);
      TCustomTable::DetruireArticle(ligne + 1);
      // Set again so that the caller reads the indexing refusal, whatever the destruction did to
      // the code.
      SetCodeErreur(kErreurIndexation);
      ligne = MaxInt;
    } else {
      // Back to the old values, and back into every index the change concerned.
      for (auto& index : index_)
        if ((index->EnsembleCles() & changements).any()) index->Retirer(ligne, changements, true);
      // The row was taken out above while the new values were still in place, and goes back in
      // below once the old ones are restored. If index 2 refuses after index 1 accepted, both are
      // emptied of the row and both receive the old key. Indexes whose keys the change does not
      // touch never move.
      if (sauver) EcrireColonnes(Sauvegarde(), 0, ligne, changements);
      for (auto& index : index_)
        if ((index->EnsembleCles() & changements).any()) index->Inserer(ligne, changements, false, false);
    }
  }
  // Sent after a refusal too, so a subscriber that prepared something at the earlier event can
  // finish with it. A subscriber cannot take this event as proof of a change.
  Notifier(EventApresModificationArticle, &article);
  return ok;
}

bool TTable::Supprimer(TArticle& article) {
  // A handle of another table, or one with no row, is turned into MaxInt and refused before any
  // event is sent.
  const int32_t ligne = article.Table() == this ? article.Ligne() : MaxInt;
  if (ligne == MaxInt || !ArticleExiste(ligne)) {
    SetCodeErreur(kArticleInexistant);
    return false;
  }
  // The deletion test lists the referencing rows; the deletion below takes that listing over.
  TPartageReferencants partage(this, ligne);
  if (TErreur* refus = article.TesterSuppression()) {
    // The test's error object is owned here. Only the fact of the refusal is kept, as the error
    // code.
    delete refus;
    SetCodeErreur(kSuppressionImpossible);
    return false;
  }
  Notifier(EventAvantSuppressionArticle, &article);
  if (!DetruireReferencants(ligne)) {
    SetCodeErreur(kSuppressionImpossible);
    return false;
  }
  // A cascade may have come back to this row and deleted it already.
  if (!ArticleExiste(ligne)) return true;
  // The columns and the indexes are told while the row's values can still be read. The transient
  // copies then lose their origin, and only after that is the line given back, because a later row
  // may take the same line.
  for (int32_t p = 0; p < NombreColonnes(); ++p) Colonne(p)->AvantModification(ligne, true);
  // The change set is empty, so it is the last argument that tells the indexes the row is leaving
  // for good.
  Desindexer(ligne, TypeEnsembleChamps(), true);
  if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::Trouver(ClasseArticle()))
    transitoires->DetacherOrigine(ligne, this);
  const bool ok = TCustomTable::DetruireArticle(ligne + 1);
  // The handle is let go only when the row is really gone; after a failed destruction it still
  // stands for a row.
  if (ok) fabrique_->Liberer(ligne);
  // No article is passed, since the row it would stand for has been destroyed.
  Notifier(EventApresSuppressionArticle, nullptr);
  if (!ok) SetCodeErreur(kSuppressionImpossible);
  return ok;
}

bool TTable::SupprimerNumero(int32_t numero) {
  // A row whose handle nobody has asked for, in a table nobody listens to: no one can meet the
  // handle its deletion is given, so a plain one of the table's serves and the row gets no row
  // handle kept to the end of the turn (a cascade deletes its rows by number, thousands at once).
  if (numero >= 1 && numero != MaxInt && ArticleExiste(numero - 1) && !fabrique_->Tient(numero - 1) && !AAbonnes()) {
    // The spare plain handle, or a new one when a deletion further up (a cascade coming back to
    // this table) holds it.
    std::unique_ptr<TArticle> libre = std::move(libreSuppression_);
    if (libre)
      libre->Positionner(this, numero, false);
    else
      libre.reset(ClasseArticle().Creer(this, TArticle::kHandleLibre, numero));
    const bool ok = Supprimer(*libre);
    // In a cascade that returns to this table, the outer deletion holds the spare handle, so the
    // inner one makes its own and stores it here. The outer one then finds the place taken and its
    // handle is freed on return, leaving one spare.
    if (!libreSuppression_) libreSuppression_ = std::move(libre);
    return ok;
  }
  TArticle* article = Article(numero);
  if (article == nullptr) return false;
  return Supprimer(*article);
}

std::string TTable::MessageErreur() const {
  switch (CodeErreur()) {
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the "a" of the next part is one.
    case kDoublon: return "Table : Cr\xE9" "ation d'un doublon";
    case kErreurIndexation: return "Table : Erreur sur indexation";
    case kIndexInexistant: return "Table : Index non existant";
    default: return TCustomTable::MessageErreur();
  }
}

std::string TTable::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  return traceur->EcrirePaire("Nombre Articles", std::to_string(NombreArticles())) +
         TCustomTable::TracerProprietes(traceur);
}

void TTable::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  TVerifierArticle verificateur(options, erreur);
  Parcourir(IndexParDefaut(), verificateur);
  // Read back because the walk may have made the error tree when the caller passed none.
  erreur = verificateur.Erreur();
}

std::string TTable::TracerElements(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  // Ouvrir runs before the walk and Fermer after it, so a tracer that writes as it goes keeps the
  // rows between the two. The level is raised for the rows only and must be lowered again for the
  // caller.
  std::string texte = traceur->Ouvrir("table", "TTable (" + std::string(ClasseArticle().Nom()) + ")");
  traceur->SetNiveau(traceur->Niveau() + 1);
  TTracerArticle articles(traceur, detail, false);
  Parcourir(IndexParDefaut(), articles);
  traceur->SetNiveau(traceur->Niveau() - 1);
  return texte + articles.Texte() + traceur->Fermer("table");
}

std::string TTable::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return detail ? TCustomTable::Tracer(detail, traceur) : TCustomTable::TexteCourt();
}

std::string TTable::TexteCourt() {
  if (!TraceActive()) return std::string();
  TTracerArticle traceur(nullptr, false, true);
  Parcourir(IndexParDefaut(), traceur);
  return traceur.Texte();
}

void TTable::ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) {
  // The base class goes first because it supplies sortie, the node under which the indexes or the
  // rows are then written.
  TCustomTable::ExporterXML(parent, mode, sortie);
  if (mode == 1) {
    // Only the indexes of the table's schema: those that existed when construction ended.
    for (int32_t numero = 1; numero < nombreIndexDeclares_ && numero < NombreIndex(); ++numero) {
      velcor::platform::NoeudXml* index = nullptr;
      index_[static_cast<size_t>(numero)]->ExporterXML(*sortie, mode, index);
    }
  } else if (mode == 2) {
    TSaveArticleToXMLNode sauvegarde(*sortie, mode);
    Parcourir(IndexParDefaut(), sauvegarde);
  }
}
