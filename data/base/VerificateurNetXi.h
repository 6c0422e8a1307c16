#pragma once
// The check of a registered table: walks its records in record-number order and gathers the error
// nodes that `VerifierArticle` gives under one node "Erreur vérification Table". Created for a table
// number when the table registers; it joins the application's verification service for its life.

#include <cstdint>

#include "foundation/Arbre.h"
#include "foundation/Verification.h"

class TVerificateurNetXi : public TCustomVerifiable {
  VELCOR_CLASSE(TVerificateurNetXi, TCustomVerifiable)
 public:
  TVerificateurNetXi() : TVerificateurNetXi(0) {}
  explicit TVerificateurNetXi(int32_t numeroTable);
  ~TVerificateurNetXi() override;

  int32_t NumeroTable() const { return numeroTable_; }
  // Answers the error tree in `erreur`, or leaves it nil when nothing was found.
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;
  // Checks the current record: whether to go on, and an error node or nil.
  virtual bool VerifierArticle(TErreur*& erreur);

 protected:
  TypeOptionsVerification OptionsCourantes() const { return optionsCourantes_; }

 private:
  int32_t numeroTable_;
  TypeOptionsVerification optionsCourantes_ = 0;
  TErreur* noeud_ = nullptr;
};
