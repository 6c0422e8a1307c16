#pragma once
// A named index of a kernel table: the table's rows ordered by the values of key columns
// (each ascending or descending, ties by row number), with an optional uniqueness rule.
// Rows written to the table join a pending list and are placed lazily at the next search or
// walk, all at once; an index with a uniqueness rule places each written row at once, since
// its duplicate test needs the sorted rows. Every row of the index is in exactly one of the
// two lists. A deleted row is only marked: the marked rows leave their list (sorted or pending)
// together, in one pass, before the list is next read, so that deleting many rows costs one pass
// and not one block move each. TIndexReferences is the index a reference column keeps over its own rows.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Traceur.h"
#include "kernel/CustomParametre.h"
#include "kernel/ExportableXML.h"
#include "kernel/TableauIndices.h"
#include "kernel/TypeDBNoyau.h"

class TArticle;
class TBase;
class TCustomChamp;
class TCustomTable;
class TCustomFiltreArticle;
class TListeArticles;

// The context of the copy of a table's indexes: the table copy's own parameter (handed
// through), the target table (to which each copied index is bound), the source table and the
// base of the copy.
class TParametreAssignationIndex : public TCustomParametre {
  VELCOR_CLASSE(TParametreAssignationIndex, TCustomParametre)
 public:
  TParametreAssignationIndex() = default;
  TParametreAssignationIndex(TObject* parametre, TCustomTable* cible, TCustomTable* source, TBase* base,
                             bool ramasser = false)
      : TCustomParametre(std::string(), ramasser), parametre_(parametre), cible_(cible), source_(source), base_(base) {}

  TObject* Parametre() const { return parametre_; }
  TCustomTable* TableCible() const { return cible_; }
  TCustomTable* TableSource() const { return source_; }
  TBase* Base() const { return base_; }

 private:
  TObject* parametre_ = nullptr;
  TCustomTable* cible_ = nullptr;
  TCustomTable* source_ = nullptr;
  TBase* base_ = nullptr;
};

struct TypeSegmentIndex {
  int32_t Position = 0;
  uint8_t Sens = 0;  // 0 ascending, 1 descending
  int32_t Mode = 0;  // handed to the column's comparison as its criterion
};

class TIndex : public TCustomTracable, public IExportableXML {
  VELCOR_CLASSE(TIndex, TCustomTracable)
 public:
  struct EntreeCle {
    TCustomChamp* Champ = nullptr;
    int32_t Position = 0;
    uint8_t Sens = 0;
    int32_t Mode = 0;
    // For a derived column: the count of changes on its path when the rows were last sorted.
    uint32_t Generation = 0;
    // The column's direct comparison (TCustomChamp::Directe), resolved once; nil when none.
    int8_t (*Directe)(TCustomChamp&, TCustomChamp&, int32_t, int32_t, intptr_t) = nullptr;
  };

  // With a table, the key entries are added in order and every row of the table (in row
  // order) is made pending; an index with a rule places them at once.
  TIndex(const std::string& nom, TCustomTable* table, const std::vector<TypeSegmentIndex>& segments,
         TypeRegleUniciteIndex regle);
  ~TIndex() override;

  const std::string& Nom() const { return nom_; }
  TCustomTable* Table() const { return table_; }
  TypeEtatInstance Etat() const { return etat_; }
  void SetEtat(TypeEtatInstance etat) { etat_ = etat; }
  TypeRegleUniciteIndex Regle() const { return regle_; }
  const TypeEnsembleChamps& EnsembleCles() const { return cles_; }
  int32_t NombreCles() const { return static_cast<int32_t>(entrees_.size()); }
  const EntreeCle& Entree(int32_t i) const { return entrees_[static_cast<size_t>(i)]; }
  int32_t NombreTries() const { return Triees().NombreElements(); }
  int32_t NombreEnAttente() const { return Attente().NombreElements(); }
  // The program-wide count of index changes (rows put in or taken out, keys added, copies) at
  // this index's last change or its making: while it stays the same, the index holds the same
  // rows, so a listing read from it then still holds.
  uint64_t Estampille() const { return estampille_; }

  void AjouterChamp(int32_t position, uint8_t sens, int32_t mode);

  // Puts a written row back (see the table's write); false when the rule refuses it.
  bool Inserer(int32_t ligne, const TypeEnsembleChamps& changements, bool force, bool creation);
  // Takes a row out before a change of its key columns or before its deletion.
  void Retirer(int32_t ligne, const TypeEnsembleChamps& changements, bool suppression);
  // Status 0 found (rank of the first equal key, or of the article's own row), 1 not found
  // (rank where it would go), 2 past the end (rank MaxInt). The article's rank cache is set.
  uint8_t Chercher(TArticle& article, int32_t& rang, bool& cleEgale);
  // The row at a rank from 1; MaxInt when there is none.
  int32_t NumeroAuRang(int32_t rang);
  // The rank of a row; the sorted count + 1 when it is not sorted.
  int32_t RangDe(int32_t ligne);
  // A new list of the rows in key order, handed to the collector of temporary objects.
  TListeArticles* ListeArticles();
  bool EstDoublon(TArticle& article, const TypeEnsembleChamps& changements);
  bool CleNulle(int32_t ligne);
  bool CleArticleNulle(TArticle& article);
  // Places every pending row that the rule accepts.
  void Trier();
  // Copies everything; the key entries are re-bound to the target table's columns.
  void Assigner(const TIndex& autre, TCustomTable* tableCible);

  // Sorted rows, then pending rows, in their order (for checks and traces).
  const TTableauIndices& Tries() const { return Triees(); }
  const TTableauIndices& EnAttente() const { return Attente(); }

  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerElements(bool detail, TCustomTraceur* traceur) override;

  // Mode 1 only: "index" with "nom" and "unicite" ("sans", "unique", "saufzero"), then one
  // "champ" per key entry, in key order, with "sens" and "mode" added. Nothing in other modes.
  void ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
  // Key order of two rows of the table: -1 when a sorts before b.
  int8_t ComparerLignes(int32_t a, int32_t b);
  // The article's columns under each key entry, each checked once by the column's own comparison
  // before the direct one serves (one per search). Kept on the searcher's stack for keys of up to
  // kEnPlace columns, so that a search allocates nothing.
  class ColonnesArticle {
   public:
    static constexpr size_t kEnPlace = 4;
    ColonnesArticle() = default;
    ColonnesArticle(const ColonnesArticle&) = delete;
    ColonnesArticle& operator=(const ColonnesArticle&) = delete;
    void Dimensionner(size_t nombre);
    TCustomChamp*& Colonne(size_t k) { return colonnes_ != nullptr ? colonnes_[k] : plus_[k].first; }
    uint8_t& Verifiee(size_t k) { return colonnes_ != nullptr ? verifiees_[k] : plus_[k].second; }

   private:
    TCustomChamp* enPlace_[kEnPlace] = {};
    uint8_t verifiees_[kEnPlace] = {};
    TCustomChamp** colonnes_ = enPlace_;
    std::vector<std::pair<TCustomChamp*, uint8_t>> plus_;
  };
  void ResoudreArticle(TArticle& article, ColonnesArticle& colonnes) const;
  // Key order of the article's values against a row of the table.
  int8_t ComparerArticle(TArticle& article, int32_t ligne);
  int8_t ComparerArticle(TArticle& article, int32_t ligne, ColonnesArticle& colonnes);
  // Where a row goes among the sorted rows (1-based insertion rank); `trouve` when the row
  // itself sits there, `egale` when an equal key was met.
  int32_t Position(int32_t ligne, bool& trouve, bool& egale);
  // The same in tries_ as it stands, deleted rows included.
  int32_t PositionBrute(int32_t ligne, bool& trouve, bool& egale);
  bool Placer(int32_t ligne);
  // The position of a sorted row, 0 when it is not among the sorted rows (brute: in tries_ as it
  // stands).
  int32_t PositionTriee(int32_t ligne, bool brute = false);
  // When a derived key column's path changed since the rows were sorted, their order cannot be
  // trusted: every sorted row goes back to the pending list. True when it did.
  bool ReprendreSiCheminChange();
  // The sorted rows, without the rows marked as deleted.
  TTableauIndices& Triees() const {
    if (!aRetirer_.empty() || !lignesARetirer_.empty()) Compacter();
    return tries_;
  }
  void Compacter() const;
  // The pending rows, without the rows deleted since they were last read.
  TTableauIndices& Attente() const {
    if (!attenteARetirer_.empty()) CompacterAttente();
    return enAttente_;
  }
  void CompacterAttente() const;
  void ResoudreDirecte(EntreeCle& e);
  void Changer() { estampille_ = ++horloge_; }

  static inline uint64_t horloge_ = 0;
  uint64_t estampille_ = ++horloge_;
  std::string nom_;
  TCustomTable* table_ = nullptr;
  TypeEtatInstance etat_ = EI_Valide;
  TypeRegleUniciteIndex regle_ = ruiSansRegle;
  TypeEnsembleChamps cles_;
  std::vector<EntreeCle> entrees_;
  mutable TTableauIndices tries_{512};
  mutable TTableauIndices enAttente_{512};
  // Deleted rows still in tries_ (see Triees): the first by its position, found while its key
  // was still there to search by (tries_ does not change while marks wait, so it stays right);
  // the next ones by row number, since the deleted rows left in tries_ would mislead a search.
  mutable std::vector<int32_t> aRetirer_;
  mutable std::vector<uint32_t> lignesARetirer_;
  // Deleted rows still in enAttente_, by position (see Attente): it is sorted by row number and
  // changes only through Attente, which drops them first, so the positions stay right.
  mutable std::vector<int32_t> attenteARetirer_;
  // Where the last duplicate test found no equal key: the rank at which a row holding the key it
  // tested goes, unless the sorted rows changed since (0: none). Placer checks it against the
  // two neighbours before it trusts it.
  int32_t placePrevue_ = 0;
};

class TIndexReferences : public TIndex {
  VELCOR_CLASSE(TIndexReferences, TIndex)
 public:
  // An unnamed index of the column's table over the column, filled by the column itself.
  explicit TIndexReferences(TCustomChamp* colonne);

  // Status 0 found (rank of the first row holding the reference), 1 not found (insertion
  // rank), 2 past the end (rank MaxInt).
  uint8_t ChercherReference(const TypeReferenceArticle& reference, int32_t& rang, bool& trouve);
  // The rows holding the reference that the filter accepts (every row when nil), ascending.
  std::vector<int32_t> Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre);
};
