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
#include "foundation/Verification.h"

class TBase;
class TCustomTable;
class TChampReference;
class TNoeudReferentiel;
namespace velcor::platform {
class NoeudXml;
}

// One published field as the referential keeps it: name, type name, the article class it
// refers to (nullptr when it is not of an article class) and its description object.
struct TProprieteReferentiel {
  std::string Nom;
  std::string NomDuType;
  const TClasse* ClasseReferencee = nullptr;
  std::shared_ptr<TObject> Description;
};

// What the referential needs of the article layer: the root article class and a class's full
// list of published fields, its ancestors' first.
struct TCatalogueArticles {
  const TClasse* Racine = nullptr;
  std::function<std::vector<TProprieteReferentiel>(const TClasse&)> ChampsPublies;
};

// A table registered under a node for a base; no table marks a base that has tables below.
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
  explicit TNoeudReferentiel(const TClasse* classe) : classe_(classe) {}
  ~TNoeudReferentiel() override;

  const TClasse* ClasseArticle() const { return classe_; }
  TNoeudReferentiel* Pere() const { return static_cast<TNoeudReferentiel*>(Parent()); }
  TNoeudReferentiel* FilsNoeud(int index) const { return static_cast<TNoeudReferentiel*>(Fils(index)); }
  int32_t Profondeur() const { return profondeur_; }
  int32_t Numero() const { return numero_; }

  // The node of the class: this one, the root for the root class, else the parent class's
  // node's child; nullptr when a class on the way has none.
  TNoeudReferentiel* Noeud(const TClasse& classe);
  // The child of that class, nullptr when none.
  TNoeudReferentiel* FilsDeClasse(const TClasse& classe) const;
  // The class's node, made when missing (referenced classes first, then the parent class).
  TNoeudReferentiel* Enregistrer(const TClasse& classe);

  // The fields of the class: the parent's then the node's own (the same descriptions).
  std::vector<TProprieteReferentiel> ChampsPublies() const;
  const std::vector<TProprieteReferentiel>& ChampsPropres() const { return propres_; }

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
  bool EnregistrerTable(TBase* base, TCustomTable* table, const TClasse* classeBase);
  void AjouterBase(TBase* base);
  bool RetirerTable(TBase* base);
  void RetirerBase(TBase* base);

  // Pre-order walk; a node lacking the base (when one is given) is skipped with its subtree.
  // The first non-zero answer ends the walk and is returned.
  int32_t Visiter(const std::function<int32_t(TNoeudReferentiel&)>& traiter, const TBase* base);
  // The tables of the base: a node holding one answers it, its subtree is not visited.
  int32_t VisiterTables(const std::function<int32_t(TCustomTable&)>& traiter, const TBase* base);
  int32_t CompterTables(const TBase* base);
  std::vector<TCustomTable*> TrouverTables(const TBase* base);

  // Reference columns pointing at this class, in registration order.
  const std::vector<TChampReference*>& ColonnesReference() const { return colonnes_; }
  void AjouterReference(TChampReference* colonne);
  void RetirerReference(TChampReference* colonne);

  // "noeud" with "classe", its own fields as "champ" ("nom", "type"), then its children.
  void ExporterXML(velcor::platform::NoeudXml& parent, const TBase* base);

  // "Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d".
  std::string TexteCourt() override;

  // Through its verifier (made on first use) the node is a verifiable.
  TVerifierReferentiel& Verificateur();

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  TNoeudReferentiel* EnregistrerAvecEnCours(const TClasse& classe, std::vector<const TClasse*>& enCours);
  void Renumeroter();

  const TClasse* classe_ = nullptr;
  std::vector<TProprieteReferentiel> propres_;
  std::vector<const TClasse*> classesBases_;
  std::vector<TypeBaseEtTable> paires_;
  std::vector<TChampReference*> colonnes_;
  int32_t profondeur_ = 0;
  int32_t numero_ = 0;
  bool destruction_ = false;
  std::unique_ptr<TVerifierReferentiel> verificateur_;
};

// Checks, for the table under a pair, whether one of its reference columns points at a class
// whose node comes after; gives that class's name (empty when none). Set by the table layer.
using TVerifierOrdreTable = std::function<std::string(TNoeudReferentiel& noeud, TCustomTable& table)>;

// Class-level access to the one tree.
class TReferentiel {
 public:
  TReferentiel() = delete;

  static void DefinirCatalogue(TCatalogueArticles catalogue);
  static const TCatalogueArticles& Catalogue();
  static void DefinirVerificationOrdre(TVerifierOrdreTable verification);
  static const TVerifierOrdreTable& VerificationOrdre();

  // The root (made on first use, added to the application's verifiables).
  static TNoeudReferentiel& Racine();
  static bool Existe();
  static TNoeudReferentiel* EnregistrerClasse(const TClasse& classe);
  // The fields of a class, its ancestors' first; empty when the class has no node.
  static std::vector<TProprieteReferentiel> ChampsPublies(const TClasse& classe);
  // Marks the tree as to be checked by the verifiables service.
  static void AVerifier();
  static bool EstAVerifier();
  static void SetAVerifier(bool a);
  // Frees the tree (the manager's class-level finalisation).
  static void Liberer();
  // "referentiel" under the parent, then the root's node element.
  static void ExporterXMLReferentiel(velcor::platform::NoeudXml& parent, const TBase* base);
};

void InitialiserModuleReferentiel();
