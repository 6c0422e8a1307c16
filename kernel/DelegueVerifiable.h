#pragma once
// Answers IVerifiable for an owner that cannot descend from TCustomVerifiable (tables,
// articles): its check is the owner's Verifier with the same options and error tree, and its
// trace operations are the owner's, so the trace delegate it carries answers ITracable for the
// owner too. The owner makes it on first use (DelegueVerifiable below) and frees it with itself.

#include <memory>
#include <string>

#include "foundation/Verification.h"

template <class Proprietaire>
class TDelegueVerifiable : public TTraceDuProprietaire<TCustomVerifiable, Proprietaire> {
 public:
  explicit TDelegueVerifiable(Proprietaire* proprietaire)
      : TTraceDuProprietaire<TCustomVerifiable, Proprietaire>(proprietaire, false) {}

  // Switching verification off is how a verifiable drops out of the service's checks: then
  // nothing is asked of the owner.
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override {
    if (!this->VerificationActive()) return;
    this->proprietaire_->Verifier(options, erreur);
  }

  IVerifiable* Verifiable() { return this; }
  // The ITracable of the trace delegate this verifiable carries.
  ITracable* Tracable() { return Supports<ITracable>(this); }
};

// The owner's delegate, made on first use in `place`.
template <class Proprietaire>
TDelegueVerifiable<Proprietaire>& DelegueVerifiable(std::unique_ptr<TDelegueVerifiable<Proprietaire>>& place,
                                                    Proprietaire* proprietaire) {
  if (!place) place = std::make_unique<TDelegueVerifiable<Proprietaire>>(proprietaire);
  return *place;
}
