/*
 * Keeps the declared hooks in a doubly linked list threaded through the hook objects, headed by
 * teteCrochets. The declaring constructor puts a hook at the head and the destructor unlinks it.
 * The queries walk the list through CatalogueCrochets, and the pointers they return are valid only
 * while those hooks live.
 */
#include "foundation/Crochet.h"

#include <cstring>

namespace {

// The head of the catalogue: constant-initialised, so it exists before any hook is made.
constinit TCrochetBase* teteCrochets = nullptr;

}  // namespace

ECrochetNonBranche::ECrochetNonBranche(const char* nom, const char* proprietaire)
    : message_(std::string("hook ") + nom + " not connected (filled by " + proprietaire + ")") {}

TCrochetBase::TCrochetBase(const char* nom, const char* proprietaire, ComportementNonBranche comportement)
    : nom_(nom), proprietaire_(proprietaire), comportement_(comportement), inscrit_(true) {
  suivant_ = teteCrochets;
  if (suivant_ != nullptr) suivant_->precedent_ = this;
  teteCrochets = this;
}

// inscrit_ and the links keep their defaults, false and null, rather than being taken from autre.
TCrochetBase::TCrochetBase(const TCrochetBase& autre)
    : nom_(autre.nom_), proprietaire_(autre.proprietaire_), comportement_(autre.comportement_) {}

TCrochetBase::~TCrochetBase() {
  // Without this test, destroying an unlisted copy would find precedent_ null and set teteCrochets
  // to null, emptying the catalogue.
  if (!inscrit_) return;
  if (precedent_ != nullptr) precedent_->suivant_ = suivant_;
  else teteCrochets = suivant_;
  if (suivant_ != nullptr) suivant_->precedent_ = precedent_;
}

void TCrochetBase::LeverNonBranche() const { throw ECrochetNonBranche(nom_, proprietaire_); }

std::vector<const TCrochetBase*> CatalogueCrochets() {
  std::vector<const TCrochetBase*> crochets;
  for (const TCrochetBase* c = teteCrochets; c != nullptr; c = c->suivant_) crochets.push_back(c);
  return crochets;
}

std::vector<const TCrochetBase*> CrochetsNonBranches() {
  std::vector<const TCrochetBase*> crochets;
  for (const TCrochetBase* c : CatalogueCrochets())
    if (!c->Branche()) crochets.push_back(c);
  return crochets;
}

// New hooks go to the head, so of two with the same name the one made last is found.
const TCrochetBase* TrouverCrochet(const std::string& nom) {
  for (const TCrochetBase* c : CatalogueCrochets())
    if (nom == c->Nom()) return c;
  return nullptr;
}

const char* TexteComportement(ComportementNonBranche comportement) {
  switch (comportement) {
    case ComportementNonBranche::Erreur: return "raises";
    case ComportementNonBranche::Valeur: return "fail-closed value";
    case ComportementNonBranche::SansEffet: return "no effect";
    case ComportementNonBranche::Repli: return "fallback";
  }
  return "";
}
