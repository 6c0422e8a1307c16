/*
 * Writes the referential to XML in up to three parts, chosen by flags: the class tree, the schema
 * and the data. One walk over the tables fills the lists of TGetListesBasesEtTables, and both the
 * schema and the data are written from those lists, so they start from the same bases and tables.
 */
#include "kernel/ExportReferentiel.h"

#include <algorithm>

#include "kernel/Base.h"
#include "kernel/NoeudReferentiel.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "platform/core/DocumentXml.h"

using velcor::platform::NoeudXml;

namespace {

template <class T>
bool AjouterUnique(std::vector<T>& liste, T element) {
  if (std::find(liste.begin(), liste.end(), element) != liste.end()) return false;
  liste.push_back(element);
  return true;
}

}  // namespace

int32_t TGetListesBasesEtTables::Traiter(TObject* objet) {
  auto* table = dynamic_cast<TCustomTable*>(objet);
  if (table == nullptr) return 0;
  if (TBase* base = table->Base(); base != nullptr) {
    // A table with a base is not listed itself: its base stands for it. The class is looked at
    // only when the base is new.
    if (AjouterUnique(bases_, base)) AjouterUnique(classesBases_, &base->Classe());
  } else if (AjouterUnique(tables_, table)) {
    AjouterUnique(classesTables_, &table->ClasseArticle());
  }
  return 0;
}

int32_t TSaveTableToXMLNode::Traiter(TObject* objet) {
  auto* table = dynamic_cast<TCustomTable*>(objet);
  if (table == nullptr) return 0;
  NoeudXml* element = nullptr;
  table->ExporterXML(*parent_, mode_, element);
  return 0;
}

void ExporterArbreXML(TNoeudReferentiel& racine, NoeudXml& parent, const TBase* base) {
  NoeudXml* element = parent.AjouterElement("referentiel");
  racine.ExporterXML(*element, base);
}

void ExporterReferentielXML(TNoeudReferentiel& racine, NoeudXml& parent, int32_t drapeaux, const TBase* base) {
  if ((drapeaux & TReferentiel::kExportReferentiel) != 0) ExporterArbreXML(racine, parent, base);
  // Without a flag other than the tree's, the walk over the tables is skipped.
  if ((drapeaux & ~TReferentiel::kExportReferentiel) == 0) return;
  TGetListesBasesEtTables listes;
  racine.VisiterTables(listes, base);
  NoeudXml* element = nullptr;
  if ((drapeaux & TReferentiel::kExportSchema) != 0) {
    NoeudXml* schema = parent.AjouterElement("schema");
    // One table per article class and one base per base class show the structure.
    for (const TClasseArticle* classe : listes.ClassesTables())
      for (TCustomTable* table : listes.TablesSansBase())
        if (&table->ClasseArticle() == classe) {
          // The first table listed for the class speaks for it; the break keeps a second table of
          // that class from writing its schema again.
          table->ExporterXML(*schema, 1, element);
          break;
        }
    for (const TClasse* classe : listes.ClassesBases())
      for (TBase* b : listes.Bases())
        if (&b->Classe() == classe) {
          b->ExporterXML(*schema, 1, element);
          break;
        }
  }
  if ((drapeaux & TReferentiel::kExportDonnees) != 0) {
    NoeudXml* donnees = parent.AjouterElement("data");
    // Tables without base come before the bases, each group in the order first met.
    for (TCustomTable* table : listes.TablesSansBase()) table->ExporterXML(*donnees, 2, element);
    for (TBase* b : listes.Bases()) b->ExporterXML(*donnees, 2, element);
  }
}
