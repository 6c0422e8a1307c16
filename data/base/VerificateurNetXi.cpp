#include "data/base/VerificateurNetXi.h"

#include "data/base/NetXi.h"
#include "foundation/Xi.h"

TVerificateurNetXi::TVerificateurNetXi(int32_t numeroTable) : numeroTable_(numeroTable) {
  TServiceVerifiablesApplication::Detenteur().Ajouter(this);
}

TVerificateurNetXi::~TVerificateurNetXi() { TServiceVerifiablesApplication::Detenteur().Retirer(this); }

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
