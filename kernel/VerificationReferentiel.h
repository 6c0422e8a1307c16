#pragma once
// The check of the schema tree, run by the verifiables service whenever the tree or its
// reference columns changed: each node's parent class, its (base, table) pairs, the order of
// its tables after the classes they refer to, and the access paths of its class's fields.
// Errors go to an error tree, the first becoming its root; nothing is raised.

#include <cstdint>

#include "foundation/CustomTraiterInstance.h"
#include "foundation/Verification.h"

class TErreur;
class TNoeudReferentiel;

// The checker of the tree: each node in pre-order, the first error becoming the tree's root.
class TVerifierReferentiel : public TCustomVerifiable {
  VELCOR_CLASSE(TVerifierReferentiel, TCustomVerifiable)
 public:
  explicit TVerifierReferentiel(TNoeudReferentiel* noeud = nullptr) : TCustomVerifiable(false), noeud_(noeud) {}
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;

 private:
  TNoeudReferentiel* noeud_;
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
