#pragma once
// The referential is the kernel's schema: one tree of nodes, one per article class, shaped
// like the class hierarchy under the root article class. A node keeps the fields its class
// declares itself, the (base, table) pairs of the tables of its class, and the reference
// columns that point at its class; its address ("0.1.0") is its path of child numbers from the
// root. Registering a class registers the classes its fields reference first; classes in the
// middle of their registration are skipped there, so classes that reference each other (or
// themselves) register once instead of recursing without end.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Arbre.h"
#include "foundation/CustomTraiterInstance.h"
#include "foundation/Verification.h"

class TArticle;
class TBase;
class TChampPublie;
class TChampReference;
class TCustomFiltreArticle;
class TCustomTable;
class TInfosAcces;
class TListeArticles;
class TNoeudReferentiel;
struct TClasseArticle;
struct TypeReferenceArticle;
namespace velcor::platform {
class NoeudXml;
}

// A table registered under a node for a base; no table marks a base that has tables below,
// no base a table without base.
struct TypeBaseEtTable {
  TBase* Base = nullptr;
  TCustomTable* Table = nullptr;
};

// The checker of the tree: each node in pre-order, the first error becoming the tree's root.
class TVerifierReferentiel : public TCustomVerifiable {
  VELCOR_CLASSE(TVerifierReferentiel, TCustomVerifiable)
 public:
  explicit TVerifierReferentiel(TNoeudReferentiel* noeud = nullptr) : TCustomVerifiable(false), noeud_(noeud) {}
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;

 private:
  TNoeudReferentiel* noeud_;
};

class TNoeudReferentiel : public TArbre {
  VELCOR_CLASSE(TNoeudReferentiel, TArbre)
 public:
  TNoeudReferentiel() = default;
  explicit TNoeudReferentiel(const TClasseArticle* classe) : classe_(classe) {}
  ~TNoeudReferentiel() override;

  const TClasseArticle* ClasseArticle() const { return classe_; }
  // The class name ("" for a node without class).
  std::string NomClasse() const;
  TNoeudReferentiel* Pere() const { return static_cast<TNoeudReferentiel*>(Parent()); }
  TNoeudReferentiel* FilsNoeud(int index) const { return static_cast<TNoeudReferentiel*>(Fils(index)); }
  int32_t Profondeur() const { return profondeur_; }
  int32_t Numero() const { return numero_; }

  // The node of the class: this one, the root for the root class, else the parent class's
  // node's child; nullptr when a class on the way has none.
  TNoeudReferentiel* Noeud(const TClasseArticle& classe);
  // The child of that class, nullptr when none (Fils(int) is still the child at a position).
  using TArbre::Fils;
  TNoeudReferentiel* Fils(const TClasseArticle& classe) const;
  // The class's node, made when missing (referenced classes first, then the parent class).
  TNoeudReferentiel* Enregistrer(const TClasseArticle& classe);

  // The fields of the class: the parent's then the node's own. The descriptions are those of
  // the classes' field lists, which live for the whole run.
  std::vector<TChampPublie*> ChampsPublies() const;
  const std::vector<TChampPublie*>& ChampsPropres() const { return propres_; }

  // Tree operations that renumber the children (depth and number, recursively).
  int32_t AjouterFils(TArbre* noeud) override;
  bool RetirerFils(TArbre* noeud) override;

  // 0 for the same node or an ancestor/descendant; +1 when a comes first among the siblings
  // its ancestors meet at, -1 when b does.
  static int ComparerOrdre(const TNoeudReferentiel* a, const TNoeudReferentiel* b);
  // "0", "0.1", "0.1.0": the numbers from the root down.
  std::string Adresse() const;

  // Pairs and bases.
  const std::vector<TypeBaseEtTable>& Paires() const { return paires_; }
  const std::vector<const TClasse*>& ClassesBases() const { return classesBases_; }
  bool ContientBase(const TBase* base) const;
  const TypeBaseEtTable* Paire(const TBase* base) const;
  // Registers the table under the pair of its base; refused (false) when the node already
  // has a pair for that base. The parent is then marked with the base.
  bool EnregistrerTable(TCustomTable& table);
  void AjouterBase(TBase* base);
  // Removes the table's pair, only when it is this table's (a table whose registration was
  // refused leaves the registered one in place), and unmarks the parent.
  bool RetirerTable(TCustomTable& table);
  void RetirerBase(TBase* base);

  // Pre-order walk; a node lacking the base (when one is given) is skipped with its subtree.
  // The first non-zero answer ends the walk and is returned.
  int32_t Visiter(const std::function<int32_t(TNoeudReferentiel&)>& traiter, const TBase* base);
  int32_t Visiter(TCustomTraiterInstance& traitement, const TBase* base);
  // The tables of the base: a node holding one answers it, its subtree is not visited.
  int32_t VisiterTables(const std::function<int32_t(TCustomTable&)>& traiter, const TBase* base);
  int32_t VisiterTables(TCustomTraiterInstance& traitement, const TBase* base);
  int32_t CompterTables(const TBase* base);
  std::vector<TCustomTable*> TrouverTables(const TBase* base);

  // Reference columns pointing at this class, in registration order.
  const std::vector<TChampReference*>& ColonnesReference() const { return colonnes_; }
  void AjouterReference(TChampReference* colonne);
  void RetirerReference(TChampReference* colonne);

  // "noeud" with "classe", its own fields as "champ" ("nom", "type"), then its children.
  void ExporterXML(velcor::platform::NoeudXml& parent, const TBase* base);

  // After the tree node's lines: "Classe", "Adresse", the own fields, the base classes and
  // one "Element" block per pair ("Base", "Table").
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // "Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d".
  std::string TexteCourt() override;

  // Through its verifier (made on first use) the node is a verifiable.
  TVerifierReferentiel& Verificateur();

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  friend class TTraiterAdressageNoeud;
  TNoeudReferentiel* EnregistrerAvecEnCours(const TClasseArticle& classe, std::vector<const TClasseArticle*>& enCours);
  void Renumeroter();

  const TClasseArticle* classe_ = nullptr;
  std::vector<TChampPublie*> propres_;
  std::vector<const TClasse*> classesBases_;
  std::vector<TypeBaseEtTable> paires_;
  std::vector<TChampReference*> colonnes_;
  int32_t profondeur_ = 0;
  int32_t numero_ = 0;
  bool destruction_ = false;
  std::unique_ptr<TVerifierReferentiel> verificateur_;
};

// Class-level access to the one tree.
class TReferentiel {
 public:
  TReferentiel() = delete;

  // The root, of the root article class (made on first use, added to the application's
  // verifiables).
  static TNoeudReferentiel& Racine();
  static bool Existe();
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

  // The rows that hold the reference, through every reference column registered on the node
  // of the reference's table's class and on its ancestors' (the node's columns first), as
  // accepted by the filter. A filter that skips transient tables skips the columns of
  // transient tables; with a base, columns of tables of other bases are skipped. The list is
  // handed to the collector.
  static TListeArticles* Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                      bool doublons, const TBase* base);
  static TListeArticles* ReferencantsArticle(TArticle& article, TCustomFiltreArticle* filtre, bool doublons,
                                             const TBase* base);

  // The base's tables (from the root), each once.
  static int32_t VisiterTables(TCustomTraiterInstance& traitement, const TBase* base);
  // The tables of the class and its descendants in the base.
  static std::vector<TCustomTable*> TablesDeClasse(const TClasseArticle& classe, const TBase* base);
  // Unregisters and frees every table of the base.
  static void SupprimerTables(const TBase* base);
  // Frees the target's tables, then gives it a copy of each table of the source, in the
  // tree's order: the tables a table refers to are copied before it, so that its copied
  // references re-point at the target's copies.
  static void CopierTables(const TBase* source, TBase* cible);

  // Marks the tree as to be checked by the verifiables service.
  static void AVerifier();
  static bool EstAVerifier();
  static void SetAVerifier(bool a);
  // Frees the tree (the manager's class-level finalisation).
  static void Liberer();
  // "referentiel" under the parent, then the root's node element.
  static void ExporterXMLReferentiel(velcor::platform::NoeudXml& parent, const TBase* base);

  // The flags of the export.
  static constexpr int32_t kExportReferentiel = 1;  // "referentiel": the class tree
  static constexpr int32_t kExportSchema = 2;       // "schema": tables and bases in mode 1
  static constexpr int32_t kExportDonnees = 4;      // "data": tables and bases in mode 2
  // Adds under the parent, in this order and as the flags ask, the tree of the base's
  // classes, then the schema and the data of its tables. Without base: the tables that have
  // no base.
  static void ExporterXML(velcor::platform::NoeudXml& parent, int32_t drapeaux, const TBase* base);
};

// Instance treatments of the referential's walks.
// Gathers the tables visited (not owned).
class TTrouverTables : public TCustomTraiterInstance {
  VELCOR_CLASSE(TTrouverTables, TCustomTraiterInstance)
 public:
  explicit TTrouverTables(const TBase* base = nullptr) : base_(base) {}
  int32_t Traiter(TObject* objet) override;
  const std::vector<TCustomTable*>& Tables() const { return tables_; }

 private:
  const TBase* base_;
  std::vector<TCustomTable*> tables_;
};

// Unregisters the table visited and frees it when it was registered.
class TSupprimerTable : public TCustomTraiterInstance {
  VELCOR_CLASSE(TSupprimerTable, TCustomTraiterInstance)
 public:
  int32_t Traiter(TObject* objet) override;
};

// The default articles of the article class of each table visited.
class TCreerArticlesParDefaut : public TCustomTraiterInstance {
  VELCOR_CLASSE(TCreerArticlesParDefaut, TCustomTraiterInstance)
 public:
  int32_t Traiter(TObject* objet) override;
};

// Answers non-zero for a node that holds the base (inverted: that lacks it).
class TVerifierPresenceBase : public TCustomTraiterInstance {
  VELCOR_CLASSE(TVerifierPresenceBase, TCustomTraiterInstance)
 public:
  TVerifierPresenceBase(const TBase* base = nullptr, bool inverse = false) : base_(base), inverse_(inverse) {}
  int32_t Traiter(TObject* objet) override;

 private:
  const TBase* base_;
  bool inverse_;
};

// Gives each node visited the depth and the next number, and its children, recursively, the
// next depth and their positions: how a node's children are renumbered after a change.
class TTraiterAdressageNoeud : public TCustomTraiterInstance {
  VELCOR_CLASSE(TTraiterAdressageNoeud, TCustomTraiterInstance)
 public:
  explicit TTraiterAdressageNoeud(int32_t profondeur = 0, int32_t numero = 0)
      : profondeur_(profondeur), numero_(numero) {}
  int32_t Traiter(TObject* objet) override;

 private:
  int32_t profondeur_;
  int32_t numero_;
};

// The checks of one node: its parent's class, its pairs, the order of its tables after the
// classes they refer to, the access paths of its class's fields. Errors go to the tree given
// (the first becomes its root); a wrong access path answers non-zero, which ends the walk.
class TVerifierNoeud : public TCustomTraiterInstance {
  VELCOR_CLASSE(TVerifierNoeud, TCustomTraiterInstance)
 public:
  explicit TVerifierNoeud(TErreur*& erreur) : erreur_(&erreur) {}
  int32_t Traiter(TObject* objet) override;
  int32_t VerifierChemins(TNoeudReferentiel& noeud);

 private:
  TErreur** erreur_;
};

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

// Registers the manager that frees the tree at the program's end, and the base class by name.
void InitialiserModuleReferentiel();
