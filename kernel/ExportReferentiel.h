#pragma once
// The XML export of the referential: the class tree ("referentiel"), the schema of the tables
// and bases ("schema", mode 1) and their rows ("data", mode 2), as the flags ask.

#include <cstdint>
#include <vector>

#include "foundation/CustomTraiterInstance.h"

class TBase;
class TCustomTable;
class TNoeudReferentiel;
struct TClasse;
struct TClasseArticle;
namespace velcor::platform {
class NoeudXml;
}

// Lists what a walk over tables meets, each once in the order first met: the bases of the
// tables that have one (and the classes of those bases), the tables without base (and their
// article classes, which give a table its schema).
class TGetListesBasesEtTables : public TCustomTraiterInstance {
  VELCOR_CLASSE(TGetListesBasesEtTables, TCustomTraiterInstance)
 public:
  int32_t Traiter(TObject* objet) override;
  const std::vector<TBase*>& Bases() const { return bases_; }
  const std::vector<TCustomTable*>& TablesSansBase() const { return tables_; }
  const std::vector<const TClasse*>& ClassesBases() const { return classesBases_; }
  const std::vector<const TClasseArticle*>& ClassesTables() const { return classesTables_; }

 private:
  std::vector<TBase*> bases_;
  std::vector<TCustomTable*> tables_;
  std::vector<const TClasse*> classesBases_;
  std::vector<const TClasseArticle*> classesTables_;
};

// Adds the XML element of each table visited under a parent element, in the given mode.
class TSaveTableToXMLNode : public TCustomTraiterInstance {
  VELCOR_CLASSE(TSaveTableToXMLNode, TCustomTraiterInstance)
 public:
  TSaveTableToXMLNode(velcor::platform::NoeudXml& parent, int32_t mode) : parent_(&parent), mode_(mode) {}
  int32_t Traiter(TObject* objet) override;

 private:
  velcor::platform::NoeudXml* parent_;
  int32_t mode_;
};

// "referentiel" under the parent, then the root's node element (the nodes that hold the base,
// when one is given).
void ExporterArbreXML(TNoeudReferentiel& racine, velcor::platform::NoeudXml& parent, const TBase* base);
// Under the parent, in this order and as the flags of TReferentiel ask: the tree, the schema
// and the data of the base's tables (without base: of the tables that have no base).
void ExporterReferentielXML(TNoeudReferentiel& racine, velcor::platform::NoeudXml& parent, int32_t drapeaux,
                            const TBase* base);
