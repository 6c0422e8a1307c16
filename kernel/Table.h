#pragma once
// The kernel table in use: a TCustomTable with named indexes (index 0, "Index0", has no key
// and lists the rows in row order), writes by change set with key-uniqueness checks, events
// before and after every write and deletion (none for a write that changes nothing), the
// deletion rules of the references that point at its rows, and article handles by number or
// by rank, made by its article factory and valid until the end of the current turn.
// A write refused part-way leaves the table as it was: the row keeps its old values and its
// place in every index, and a refused creation leaves no row behind.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "kernel/CustomTable.h"
#include "kernel/Index.h"

class TFabriqueArticles;

// A loose value as callers hand key triples over: no value, an integer, a float or a text.
using TypeVariant = std::variant<std::monostate, int64_t, double, std::string>;
class TListeArticles;
class TCustomTraiterArticle;
class TCustomFiltreArticle;
class TErreur;

// Published with the article being written (before / after) or deleted (before); after a
// deletion with no object.
extern TypeEventId EventAvantModificationArticle;
extern TypeEventId EventApresModificationArticle;
extern TypeEventId EventAvantSuppressionArticle;
extern TypeEventId EventApresSuppressionArticle;
// Takes the four event ids (once per run).
void InitialiserModuleTable();

class TTable : public TCustomTable {
  VELCOR_CLASSE(TTable, TCustomTable)
 public:
  static constexpr int32_t kDoublon = -2;
  static constexpr int32_t kErreurIndexation = -3;
  static constexpr int32_t kIndexInexistant = -4;

  TTable(const TClasseArticle& classeArticle, TBase* base, bool indexParDefaut = true, int32_t taillePage = 1024);
  ~TTable() override;

  TypeEtatInstance Etat() const { return etat_; }
  void SetEtat(TypeEtatInstance etat) { etat_ = etat; }

  // Indexes.
  void CreerIndexParDefaut();
  virtual void InitialiserIndex() {}
  // The article class makes its default articles in this table.
  virtual void PreparerClasseArticle();
  // The new index's number; -1 when the name is taken (without case), MaxInt when it fails
  // (a segment whose position names no column among them).
  int32_t CreerIndexSegments(const std::string& nom, const std::vector<TypeSegmentIndex>& segments,
                             TypeRegleUniciteIndex regle);
  // The same from (position, direction, mode) triples of loose values, each read as an integer
  // (a float rounded half to even, a text that spells a number); as many segments as whole
  // triples, a remainder ignored. MaxInt when a value reads as no integer (no value, another
  // text, beyond 32 bits, a direction beyond a byte) or as a position that names no column.
  int32_t CreerIndex(const std::string& nom, const std::vector<TypeVariant>& triples, TypeRegleUniciteIndex regle);
  int32_t NombreIndex() const { return static_cast<int32_t>(index_.size()); }
  TIndex* Index(int32_t numero) const;
  int32_t IndexParDefaut() const { return indexParDefaut_; }
  int32_t IndexRefusant() const { return indexRefusant_; }
  int32_t NombreIndexDeclares() const { return nombreIndexDeclares_; }

  // Searches: the rank (MaxInt past the end), and the status (0 found, 1 not, 2 past the end).
  int32_t Chercher(TArticle& article, int32_t numeroIndex, uint8_t& statut);
  int32_t NumeroAuRang(int32_t rang, int32_t numeroIndex);
  // The row handle of a number (nil with -1 when there is no such row); with `transitoire`, a
  // transient copy of the row from the transient table of the article class.
  TArticle* Article(int32_t numero, bool transitoire = false);
  // The article of the row at that rank of the index, as Article gives it, its rank cache set;
  // nil with -4 when there is no such index, with -1 when no row has that rank.
  TArticle* ArticleAuRang(int32_t numeroIndex, int32_t rang, bool transitoire = false);
  TListeArticles* ListeArticles(int32_t numeroIndex);
  bool Parcourir(int32_t numeroIndex, TCustomTraiterArticle& traitement);
  // The rows holding the reference in the reference column at that position, filtered.
  TListeArticles* Referencants(const TypeReferenceArticle& reference, int32_t position, TCustomFiltreArticle* filtre);
  TFabriqueArticles& Fabrique() { return *fabrique_; }

  // A deep copy of the other table (TCustomTable::Assigner) with a new article factory and a
  // copy of each of its indexes, bound to this table's columns.
  void Assigner(const TCustomTable& autre, TBase* base) override;

  // Writes and deletion.
  bool AssignerArticle(TArticle& article, int32_t& ligne) override;
  bool Supprimer(TArticle& article) override;
  bool SupprimerNumero(int32_t numero) override;
  std::string MessageErreur() const override;

  // Walks index 0 with an article verifier: the errors of the articles (reference checks and
  // their own Verifier) come under the given tree, or under a new "Erreur Verification
  // Articles" one, which `erreur` then holds.
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;
  // "Nombre Articles" = row count.
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // A "TTable (<class>)" line, then one level deeper every article's trace in index 0 order.
  std::string TracerElements(bool detail, TCustomTraceur* traceur) override;
  // With detail the full block; without, the table's one-line text (TCustomTable::TexteCourt).
  std::string Tracer(bool detail, TCustomTraceur* traceur) override;
  // Every article's short text, one per line.
  std::string TexteCourt() override;

  // "table" with "classe"; mode 1 adds the declared indexes other than index 0, mode 2 one
  // "article" per row in index 0 order.
  void ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) override;

 private:
  TypeEnsembleChamps Changements(TArticle& article, int32_t ligne, bool creation);
  void Desindexer(int32_t ligne, const TypeEnsembleChamps& changements, bool suppression);
  // Copies the changed stored columns of the source row into the row, each bracketed by the
  // column's AvantModification / ApresModification.
  void EcrireColonnes(TCustomTable& source, int32_t ligneSource, int32_t ligne, const TypeEnsembleChamps& changements);
  // The row as it was before a write, kept so that a refused write can be undone.
  TCustomTable& Sauvegarde();
  bool AvecRegleUnicite() const;

  TypeEtatInstance etat_ = EI_Valide;
  std::vector<std::unique_ptr<TIndex>> index_;
  int32_t indexParDefaut_ = MaxInt;
  int32_t indexRefusant_ = MaxInt;
  int32_t nombreIndexDeclares_ = 0;
  std::unique_ptr<TFabriqueArticles> fabrique_;
  std::unique_ptr<TCustomTable> sauvegarde_;
  // The plain handle SupprimerNumero deletes through when the row has no row handle.
  std::unique_ptr<TArticle> libreSuppression_;
};
