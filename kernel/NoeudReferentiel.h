#pragma once
// The schema tree: one node per article class, shaped like the class hierarchy under the root
// article class. A node keeps the fields its class declares itself, the (base, table) pairs
// of the tables of its class, and the reference columns that point at its class; its address
// ("0.1.0") is its path of child numbers from the root. Registering a class registers the
// classes its fields reference first; classes in the middle of their registration are
// skipped there, so classes that reference each other (or themselves) register once instead
// of recursing without end. The tree's one root belongs to the referential (Referentiel.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Arbre.h"
#include "foundation/CustomTraiterInstance.h"

class TBase;
class TChampPublie;
class TChampReference;
class TCustomTable;
class TVerifierReferentiel;
struct TClasseArticle;
namespace velcor::platform {
class NoeudXml;
}

// A table registered under a node for a base; no table marks a base that has tables below,
// no base a table without base.
struct TypeBaseEtTable {
  TBase* Base = nullptr;
  TCustomTable* Table = nullptr;
};

class TNoeudReferentiel : public TArbre {
  VELCOR_CLASSE(TNoeudReferentiel, TArbre)
 public:
  TNoeudReferentiel();
  explicit TNoeudReferentiel(const TClasseArticle* classe);
  ~TNoeudReferentiel() override;

  const TClasseArticle* ClasseArticle() const { return classe_; }
  // The class name ("" for a node without class).
  std::string NomClasse() const;
  TNoeudReferentiel* Pere() const { return static_cast<TNoeudReferentiel*>(Parent()); }
  TNoeudReferentiel* FilsNoeud(int index) const { return static_cast<TNoeudReferentiel*>(Fils(index)); }
  int32_t Profondeur() const { return profondeur_; }
  int32_t Numero() const { return numero_; }

  // The node of the class: this one, the tree's root for the root class, else the parent
  // class's node's child; nullptr when a class on the way has none.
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
