#pragma once
// Trees and error trees. A TArbre node owns its children (freeing a node frees its subtree)
// and writes itself as its child count followed by each child's object record. A
// TArbreTemporaire stays in the collector while it has no parent, so a root nobody adopts is
// freed at the next turn of the main loop. TErreur is the error tree: a message whose
// children are the errors of the parts of a check or operation.

#include "foundation/RamasseMiettes.h"
#include "foundation/Serialisable.h"
#include "foundation/Traceur.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TArbre : public TCustomSerializable, public TTracableParDelegue<TArbre> {
  VELCOR_CLASSE(TArbre, TCustomSerializable)
 public:
  TArbre();  // no children, no parent
  ~TArbre() override;

  TArbre* Parent() const { return parent_; }
  int NombreFils() const { return fils_->Count(); }
  TArbre* Fils(int index) const;  // nullptr outside 0..NombreFils-1

  // Records the parent (not owning).
  virtual void SetParent(TArbre* parent);
  // Moves the node under this one and answers its position; -1 for nullptr, this node itself,
  // or a node already a child of this one. Adding an ancestor does not make a cycle: this node
  // first leaves its parent and takes the ancestor's place under the ancestor's parent.
  virtual int32_t AjouterFils(TArbre* noeud);
  // Whether this node contains the node; when it does, the node leaves its parent's children
  // without being freed and loses its parent.
  virtual bool RetirerFils(TArbre* noeud);
  // True for this node and each of its descendants.
  bool Contient(const TArbre* noeud) const;
  // Calls the processor on each child in order; answers its first non-zero answer, else 0.
  int32_t Parcourir(const std::function<int32_t(TObject*)>& traiter) const;

  // Child count, then each child's object record.
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  // A new child list read back; a count larger than the remaining bytes can hold, or a child
  // that is not a tree, is a read error.
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

  // Trace: the class name, then one level deeper the node's properties and the full trace of
  // each child in order. The node answers ITracable through its delegate.
  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur);
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur);
  // The full trace on the default tracer while the trace is on, else the empty text.
  virtual std::string TexteCourt();

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  std::unique_ptr<TListeObjetsInterfacable> fils_;
  TArbre* parent_ = nullptr;
};

class TArbreTemporaire : public TArbre, public IRamassable {
  VELCOR_CLASSE(TArbreTemporaire, TArbre)
 public:
  TArbreTemporaire();  // handed to the collector
  ~TArbreTemporaire() override;

  // With a parent, takes the node back from the collector; without, hands it over.
  void SetParent(TArbre* parent) override;
  void Ramasser() override;
  void NePlusRamasser() override;
  bool EstRamasse() override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
};

class TErreur : public TArbreTemporaire {
  VELCOR_CLASSE(TErreur, TArbreTemporaire)
 public:
  static constexpr const char* kMessageParDefaut = "Erreur globale";

  TErreur() : TErreur(std::string()) {}
  // An empty message becomes "Erreur globale".
  explicit TErreur(std::string message);

  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }

  // The message, then the tree.
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;
  // The line "Message = <message>".
  std::string TracerProprietes(TCustomTraceur* traceur) override;

 private:
  std::string message_;
};

void InitialiserModuleArbre();
