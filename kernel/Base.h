#pragma once
// A base is a named group of kernel tables, at most one registered table per article class
// along each path of the class tree. Its tables register themselves in the referential under
// it; the base finds them there, copies them with itself (Assigner), traces them and frees
// them when it is freed. Only its name and option are serialised, never its tables. The
// class is registered by name with the referential's unit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CustomTraiterInstance.h"
#include "foundation/Serialisable.h"
#include "foundation/Traceur.h"
#include "kernel/ExportableXML.h"
#include "kernel/TypeDBNoyau.h"

class TCustomTable;
class TTable;
struct TClasseArticle;

class TBase : public TObjetInterfacable, public ISerializable, public IExportableXML, public TTracableParDelegue<TBase> {
  VELCOR_CLASSE(TBase, TObjetInterfacable)
 public:
  // A blank base (no name, option false): what a base read back from a stream starts from.
  TBase() : TBase(std::string(), false) {}
  TBase(std::string nom, bool option);
  // Unregisters and frees every table of the base.
  ~TBase() override;

  const std::string& Nom() const { return nom_; }
  void SetNom(std::string nom) { nom_ = std::move(nom); }
  bool Option() const { return option_; }
  void SetOption(bool option) { option_ = option; }
  TypeEtatInstance Etat() const { return etat_; }

  // The class of the tables the base makes.
  virtual const TClasse& ClasseTable() const;
  // A new table of the class for this base, with its default index and pages of 1024, handed
  // to the base, which frees it with itself. nullptr (the table freed at once) when the base
  // already holds a table of that class on its path, as the registry then refuses it.
  virtual TTable* CreerTable(const TClasseArticle& classe);
  // Takes the other's name and option and, unless asked for the names only, copies of its
  // tables in place of its own (references between them re-pointed at the copies).
  virtual void Assigner(const TBase& autre, bool nomsSeulement = false);
  // Every table makes the default articles of its class.
  virtual void CreerArticlesParDefaut();

  // The tables of the class and its descendants in the base; Table answers the one when
  // there is exactly one, else nullptr.
  std::vector<TCustomTable*> TablesDeClasse(const TClasseArticle& classe) const;
  TCustomTable* Table(const TClasseArticle& classe) const;
  int32_t NombreTables() const;
  int32_t VisiterTables(TCustomTraiterInstance& traitement) const;

  // The name (WriteString), then the option (WriteBoolean).
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur);
  // With detail, the full trace of every table; without, TexteCourt.
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur);
  // "<class> contenant <n> tables(s)" while tracing is on.
  virtual std::string TexteCourt();

  // Mode 0: the referential's tree of the base's classes, under the parent itself (the out
  // node). Other modes: "base" with "classe" (the base's class name) and every table of the
  // base in the same mode.
  void ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  TypeEtatInstance etat_ = EI_Valide;
  bool option_ = false;
  std::string nom_;
};
