/*
 * Implements a base as a front over the referential: the object holds its name, option and state,
 * and finds its tables by passing itself as the key. Counting and visiting answer 0 when no
 * referential exists. Default articles, detailed traces and exports in modes other than 0 run as
 * treatments handed to VisiterTables, a single treatment object going through the tables.
 */
#include "kernel/Base.h"

#include "foundation/Formateur.h"
#include "kernel/Article.h"
#include "kernel/FormatTableau.h"
#include "kernel/CopieTables.h"
#include "kernel/ExportReferentiel.h"
#include "kernel/Referentiel.h"
#include "kernel/TablesReferentiel.h"
#include "kernel/Table.h"
#include "platform/core/DocumentXml.h"
#include "platform/core/Format.h"

TBase::TBase(std::string nom, bool option) : option_(option), nom_(std::move(nom)) {}

TBase::~TBase() {
  // Set before the tables go, so code reached while they are being freed can see the state through
  // Etat.
  etat_ = EI_Detruite;
  TReferentiel::SupprimerTables(this);
}

const TClasse& TBase::ClasseTable() const { return TTable::ClasseStatique(); }

TTable* TBase::CreerTable(const TClasseArticle& classe) {
  return ConfierTable(std::make_unique<TTable>(classe, this, true, 1024));
}

void TBase::Assigner(const TBase& autre, bool nomsSeulement) {
  // Copying replaces this base's tables with copies of the other's, so a base given itself must
  // stop here.
  if (&autre == this) return;
  nom_ = autre.nom_;
  option_ = autre.option_;
  if (!nomsSeulement) TReferentiel::CopierTables(&autre, this);
}

void TBase::CreerArticlesParDefaut() {
  TCreerArticlesParDefaut creer;
  VisiterTables(creer);
}

std::vector<TCustomTable*> TBase::TablesDeClasse(const TClasseArticle& classe) const {
  return TReferentiel::TablesDeClasse(classe, this);
}

TCustomTable* TBase::Table(const TClasseArticle& classe) const {
  const std::vector<TCustomTable*> tables = TablesDeClasse(classe);
  // Descendants count too: with tables for two sibling classes, asking for their common parent
  // finds 2 and answers nullptr, while asking for either sibling finds its one table.
  return tables.size() == 1 ? tables.front() : nullptr;
}

int32_t TBase::NombreTables() const {
  return TReferentiel::Existe() ? TReferentiel::Racine().CompterTables(this) : 0;
}

int32_t TBase::VisiterTables(TCustomTraiterInstance& traitement) const {
  return TReferentiel::Existe() ? TReferentiel::VisiterTables(traitement, this) : 0;
}

void TBase::Serialize(IFormatter& formateur, const TClasse*) {
  formateur.WriteString(nom_);
  formateur.WriteBoolean(option_);
}

void TBase::Deserialize(IFormatter& formateur, const TClasse*) {
  // The reads must keep the order of Serialize, name then option; tables already held are left
  // alone.
  nom_ = format_tableau::LireTexte(formateur);
  option_ = format_tableau::LireBooleen(formateur);
}

std::string TBase::TracerProprietes(TCustomTraceur*) { return std::string(); }
std::string TBase::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TBase::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (!detail) return TexteCourt();
  // The tracing treatment is a temporary object: the collector frees it.
  auto* tracer = new TTracerInstance(true, traceur, false);
  VisiterTables(*tracer);
  return tracer->Texte();
}

std::string TBase::TexteCourt() {
  if (!TraceActive()) return std::string();
  return velcor::platform::Format("%s contenant %d tables(s)", {ClassName(), NombreTables()});
}

void TBase::ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) {
  if (mode == 0) {
    TReferentiel::ExporterXML(parent, TReferentiel::kExportReferentiel, this);
    sortie = &parent;
    return;
  }
  sortie = parent.AjouterElement("base");
  sortie->DefinirAttribut("classe", ClassName());
  TSaveTableToXMLNode sauvegarde(*sortie, mode);
  VisiterTables(sauvegarde);
}

void* TBase::ObtenirInterface(const TGUID& iid) {
  // The result is an untyped pointer, so each cast has to pick the interface's own subobject
  // first; its address can differ from this. Tracing is answered by the delegate instead.
  if (iid == ISerializable::IID) return static_cast<ISerializable*>(this);
  if (iid == IExportableXML::IID) return static_cast<IExportableXML*>(this);
  if (iid == ITracable::IID) return static_cast<ITracable*>(&Delegue());
  return TObjetInterfacable::ObtenirInterface(iid);
}
