#include "data/base/VerificateurNetXi.h"

#include "data/base/NetXi.h"
#include "foundation/Xi.h"

#include <vector>

namespace {

// A verifier may be a program-wide static made before the holder of the verification service
// (a smart pointer at namespace scope is built before any dynamic initialisation), so it would
// be destroyed after the holder and unregister from a dead object. This guard is built just
// after the holder, so it goes just before it: on going, it takes every living verifier out
// of the service, and the verifiers destroyed later leave the holder alone.
bool gardeEnVie = false;  // constant-initialised: readable at any point of the program's exit

class GardeDetenteur {
 public:
  GardeDetenteur() { gardeEnVie = true; }
  ~GardeDetenteur() {
    gardeEnVie = false;
    for (TVerificateurNetXi* v : vivants_) TServiceVerifiablesApplication::Detenteur().Retirer(v);
    vivants_.clear();
  }
  void Ajouter(TVerificateurNetXi* v) { vivants_.push_back(v); }
  void Retirer(TVerificateurNetXi* v) { std::erase(vivants_, v); }

 private:
  std::vector<TVerificateurNetXi*> vivants_;
};

GardeDetenteur& Garde() {
  // The holder first: the guard's construction then completes after it.
  TServiceVerifiablesApplication::Detenteur();
  static GardeDetenteur garde;
  return garde;
}

}  // namespace

TVerificateurNetXi::TVerificateurNetXi(int32_t numeroTable) : numeroTable_(numeroTable) {
  Garde().Ajouter(this);
  TServiceVerifiablesApplication::Detenteur().Ajouter(this);
}

TVerificateurNetXi::~TVerificateurNetXi() {
  if (!gardeEnVie) return;  // the guard already took it out of the service
  Garde().Retirer(this);
  TServiceVerifiablesApplication::Detenteur().Retirer(this);
}

bool TVerificateurNetXi::VerifierArticle(TErreur*& erreur) {
  erreur = nullptr;
  return false;
}

void TVerificateurNetXi::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  optionsCourantes_ = options;
  noeud_ = nullptr;
  DescripteurTablePersistante* d = DescripteurTable(numeroTable_);
  if (d != nullptr && d->VariableTable != nullptr && *d->VariableTable != nullptr) {
    void* table = *d->VariableTable;
    XiSauverPosition(table);
    for (bool encore = XiPremier(table, 0); encore; encore = XiSuivant(table, 0)) {
      TErreur* article = nullptr;
      const bool continuer = VerifierArticle(article);
      if (article != nullptr) {
        if (noeud_ == nullptr)
          noeud_ = new TErreur(std::string("Erreur Verification Articles : ") + Classe().Nom);
        noeud_->AjouterFils(article);
      }
      if (!continuer) break;
    }
    XiRestaurerPosition(table);
  }
  if (noeud_ != nullptr) {
    erreur = new TErreur("Erreur v\xE9rification Table");
    erreur->AjouterFils(noeud_);
    noeud_ = nullptr;
  } else {
    erreur = nullptr;
  }
}
