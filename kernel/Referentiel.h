#pragma once
// The referential is the kernel's schema: one tree of nodes (NoeudReferentiel.h), one per
// article class, with the tables registered under the nodes of their classes and the
// reference columns under the nodes of the classes they point at. TReferentiel is the class
// through which the kernel reaches the one tree; the work is done by one unit per job: the
// tree itself (NoeudReferentiel), the walks of the registered tables (TablesReferentiel), the
// search for referencing rows (Referencants), the freeing and copying of a base's tables
// (CopieTables), the check (VerificationReferentiel) and the XML export (ExportReferentiel).
//
// The root has one owner, the manager, which the unit's start creates with the root and the
// unit's end frees: outside the kernel's start-up there is no tree. Then Existe() is false, the
// queries answer nullptr or nothing, tables and columns that leave late find nothing to leave,
// and Racine() (and what needs a tree to register into) raises std::logic_error.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/RegistreClasses.h"
#include "kernel/NoeudReferentiel.h"

class TArticle;
class TBase;
class TChampPublie;
class TChampReference;
class TCustomFiltreArticle;
class TCustomTable;
class TInfosAcces;
class TListeArticles;
struct TClasseArticle;
struct TypeReferenceArticle;
namespace velcor::platform {
class NoeudXml;
}

// The owner of the root, one for the program (never freed, so that tables and columns freed
// late still find it, empty). The unit's start makes the root (Creer) and registers the
// manager as a finalisable class; the unit's end frees the root (Finaliser), as do the class
// finalisations when a program ends without ending its units.
class TReferentielManager : public TClasseFinalisable {
  VELCOR_CLASSE(TReferentielManager, TClasseFinalisable)
 public:
  static TReferentielManager& Detenteur();
  // A new, empty tree in place of the current one (freed first), in the verifiables service.
  void Creer();
  // Takes the tree out of the verifiables service and frees it.
  void Finaliser() override;
  TNoeudReferentiel* Racine() const { return racine_.get(); }

 private:
  std::unique_ptr<TNoeudReferentiel> racine_;
};

// Class-level access to the one tree.
class TReferentiel {
 public:
  TReferentiel() = delete;

  // The root, of the root article class, in the application's verifiables. Raises
  // std::logic_error outside the kernel's start-up.
  static TNoeudReferentiel& Racine();
  static bool Existe();
  // The class's node, made when missing (referenced classes first, then the parent class).
  static TNoeudReferentiel* EnregistrerClasse(const TClasseArticle& classe);
  // The node of the class when the tree and the node exist.
  static TNoeudReferentiel* Noeud(const TClasseArticle& classe);
  // The fields of a class, its ancestors' first; empty when the class has no node.
  static std::vector<TChampPublie*> ChampsPublies(const TClasseArticle& classe);
  // The access path of the field at that position of that list; nullptr for a stored field
  // or past the end.
  static TInfosAcces* CheminChamp(const TClasseArticle& classe, int32_t position);

  // Tables register at their construction under the node of their class (made when
  // missing) and their base, and leave at their destruction.
  static void EnregistrerTable(TCustomTable& table);
  // True when the table was registered.
  static bool RetirerTable(TCustomTable& table);
  // Reference columns register under the node of the class they refer to.
  static void AjouterReference(TChampReference* colonne, const TClasseArticle* classeReferencee);
  static void RetirerReference(TChampReference* colonne, const TClasseArticle* classeReferencee);

  // The rows that hold the reference (Referencants.h). The list is a temporary handed to the
  // collector: a caller that keeps it past the current turn adopts it (Adopter).
  static TListeArticles* Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                      bool doublons, const TBase* base);
  static TListeArticles* ReferencantsArticle(TArticle& article, TCustomFiltreArticle* filtre, bool doublons,
                                             const TBase* base);
  // Whether any row at all (of any table, transient ones included) holds the reference: when
  // none does, a listing would find nothing whatever its filter, and is not worth making.
  static bool AReferencants(const TypeReferenceArticle& reference);

  // The base's tables (from the root), each once.
  static int32_t VisiterTables(TCustomTraiterInstance& traitement, const TBase* base);
  // The tables of the class and its descendants in the base.
  static std::vector<TCustomTable*> TablesDeClasse(const TClasseArticle& classe, const TBase* base);
  // Unregisters and frees every table of the base (CopieTables.h).
  static void SupprimerTables(const TBase* base);
  // Frees the target's tables, then hands it a copy of each table of the source (CopieTables.h).
  static void CopierTables(const TBase* source, TBase* cible);

  // Marks the tree as to be checked by the verifiables service.
  static void AVerifier();
  static bool EstAVerifier();
  static void SetAVerifier(bool a);

  // The flags of the export.
  static constexpr int32_t kExportReferentiel = 1;  // "referentiel": the class tree
  static constexpr int32_t kExportSchema = 2;       // "schema": tables and bases in mode 1
  static constexpr int32_t kExportDonnees = 4;      // "data": tables and bases in mode 2
  // "referentiel" under the parent, then the root's node element.
  static void ExporterXMLReferentiel(velcor::platform::NoeudXml& parent, const TBase* base);
  // Adds under the parent, in this order and as the flags ask, the tree of the base's
  // classes, then the schema and the data of its tables (ExportReferentiel.h).
  static void ExporterXML(velcor::platform::NoeudXml& parent, int32_t drapeaux, const TBase* base);
};

// Start of the unit: the manager and the root are made, the base class is registered by name.
void InitialiserModuleReferentiel();
// End of the unit: the manager and the tree are freed.
void FinaliserModuleReferentiel();
