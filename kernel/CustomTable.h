#pragma once
// The abstract base of every kernel table: the rows of an article class stored column by
// column, one column per published field of the class (ancestors' fields first). It hands out
// row numbers (the most recently freed first), creates, copies, overwrites and destroys rows,
// checks and cascades the references that point at its rows, and keeps the code of its last
// failure with a fixed text (MessageErreur). Rows are numbered from 0 inside; operations that
// take a "numero" take the row plus one. Nothing is raised.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjetAbonnant.h"
#include "foundation/Traceur.h"
#include "kernel/CustomChamp.h"
#include "kernel/DelegueVerifiable.h"
#include "kernel/ExportableXML.h"
#include "kernel/TypeDBNoyau.h"

class TArticle;
class TBase;
class TErreur;
struct TClasseArticle;

class TCustomTable : public TObjetAbonnant, public IExportableXML {
  VELCOR_CLASSE(TCustomTable, TObjetAbonnant)
 public:
  static constexpr int32_t kArticleInexistant = -1;
  static constexpr int32_t kSuppressionImpossible = -5;
  static constexpr int32_t kAssignationImpossible = -6;
  static constexpr int32_t kTablePleine = -7;

  // Builds one column per published field of the class; a field whose type no column class
  // stores gets no column. The page size is handed to the columns, which ignore it.
  // A transient table says so here: its columns are made before any override can answer.
  // The class is registered in the referential, and the table too unless it is transient;
  // the destructor unregisters it.
  TCustomTable(const TClasseArticle& classeArticle, TBase* base, int32_t taillePage = 1024,
               bool transitoire = false);
  ~TCustomTable() override;

  const TClasseArticle& ClasseArticle() const { return *classeArticle_; }
  TBase* Base() const { return base_; }
  int32_t NombreArticles() const { return nombreArticles_; }
  int32_t CodeErreur() const { return codeErreur_; }

  TCustomChamp* Colonne(int32_t position) const;
  int32_t NombreColonnes() const { return static_cast<int32_t>(colonnes_.size()); }
  // The column named so (without case), nullptr when none.
  TCustomChamp* ColonneNommee(const std::string& nom) const;
  // The row exists: the first column holds it.
  bool ArticleExiste(int32_t ligne) const;

  // Copies the stored columns of a source row into a row, position by position.
  virtual bool CopierArticle(TCustomTable& source, int32_t ligneSource, int32_t ligne);
  // Writes the article's values into the row; a row of MaxInt asks for a new row first.
  virtual bool AssignerArticle(TArticle& article, int32_t& ligne);
  // Becomes a deep copy of the other table, as a table of the given base: same article class,
  // each column copied (values and all) and bound to this table, the same rows free and in
  // use. The base is set first, so that copied references re-point at its tables. What this
  // table held before is dropped.
  virtual void Assigner(const TCustomTable& autre, TBase* base);
  virtual TypeReferenceArticle Reference(int32_t ligne);
  // A row: the most recently freed one, else the next after the rows in use. -7 when none.
  virtual bool NouvelArticle(int32_t& ligne);
  // Destroys row numero - 1; -1 when it does not exist.
  virtual bool DetruireArticle(int32_t numero);
  // Overwrites an existing row with the article's values: -1 when absent, -6 when the write fails.
  virtual bool ModifierArticle(TArticle& article, int32_t ligne);
  virtual bool ModifierTransitoire(TArticle& article, int32_t ligne);
  // Writes the article into row numero - 1 without the existence test.
  virtual bool EcrireArticle(int32_t numero, TArticle& article);
  virtual bool Supprimer(TArticle& article);
  virtual bool SupprimerNumero(int32_t numero);
  // The text of the last failure's code; empty for a code without text.
  virtual std::string MessageErreur() const;
  // The flag given at creation (tables with indexes answer false, transient tables true).
  virtual bool EstTransitoire() const { return transitoire_; }

  // Compares this row with the article's row column by column: the first non-zero answer.
  int8_t ComparerArticle(int32_t ligne, TArticle& article);
  // Applies the deletion rules of the reference columns that point at the row: referencing
  // rows of RSR_Suppression columns are deleted through their tables (which cascade in turn),
  // those of RSR_ValeurParDefaut columns are re-pointed at the default article (or the null
  // reference), those of RSR_SuppressionInterdite are left. -1 when the row does not exist,
  // -5 when a referencing row's deletion fails.
  bool DetruireReferencants(int32_t ligne);
  // Checks the row's references against their columns: nullptr when all are accepted, else
  // an error tree (handed to the collector) with one child per refused reference.
  TErreur* VerifierReferences(int32_t ligne);
  // Writes the article as a new row of the table and re-points it there: the new number, or
  // MaxInt when the write failed.
  static int32_t CreerArticle(TCustomTable& table, TArticle& article);

  // Checks the table; nothing here (tables with indexes check their articles).
  virtual void Verifier(TypeOptionsVerification options, TErreur*& erreur);
  // The table is IVerifiable through a delegate made on first use, and ITracable through that
  // delegate's own trace delegate.
  IVerifiable& Verifiable() { return DelegueV(); }
  bool TraceActive() { return DelegueV().TraceActive(); }
  void SetTraceActive(bool active) { DelegueV().SetTraceActive(active); }
  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur);
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur);
  // "Table de '<class>' (<n> élément(s))" while tracing is on.
  virtual std::string TexteCourt();
  // The row as a "classe" block with one line per column (name = value text).
  std::string TracerArticle(int32_t ligne, TCustomTraceur* traceur);
  // The value texts of the row joined by " | ".
  std::string TexteArticle(int32_t ligne) const;

  // "table" with "classe" (the article class's name); tables with indexes add their schema
  // or their rows under it.
  void ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
  void SetCodeErreur(int32_t code) { codeErreur_ = code; }
  // For a table without columns: the column that tells whether a row exists.
  void SetPremiereColonne(TCustomChamp* colonne) { premiere_ = colonne; }

 private:
  TDelegueVerifiable<TCustomTable>& DelegueV() { return DelegueVerifiable(verifiable_, this); }

  const TClasseArticle* classeArticle_;
  TBase* base_;
  std::vector<std::unique_ptr<TCustomChamp>> colonnes_;
  TCustomChamp* premiere_ = nullptr;
  int32_t nombreArticles_ = 0;
  std::vector<int32_t> libres_;  // stack of freed rows, top at the back
  int32_t codeErreur_ = 0;
  bool transitoire_;
  std::unique_ptr<TDelegueVerifiable<TCustomTable>> verifiable_;
};
