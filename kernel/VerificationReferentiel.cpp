/*
 * Walks the schema tree with a visitor and gathers what is wrong in the caller's error tree. The
 * visitor keeps the address of the caller's root pointer, so that pointer must outlive the walk.
 * Faults of class, pairs and order let the walk go on to the next node; only the path check, run
 * last on each node, can stop it.
 */
#include "kernel/VerificationReferentiel.h"

#include <string>

#include "foundation/Arbre.h"
#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/InfosAcces.h"
#include "kernel/NoeudReferentiel.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "platform/core/Format.h"

using velcor::platform::Format;

namespace {

// The root is taken by reference because the first error replaces the null pointer itself. Later
// errors become its direct children, so the tree stays one level deep whichever nodes they come
// from.
void AjouterErreur(TErreur*& racine, const std::string& texte) {
  auto* e = new TErreur(texte);
  if (racine == nullptr)
    racine = e;
  else
    racine->AjouterFils(e);
}

// A table must come after the classes its reference columns point at; the name of the first
// class that comes after it, empty when none does.
std::string ClasseMalOrdonnee(TNoeudReferentiel& noeud, TCustomTable& table) {
  for (int32_t p = 0; p < table.NombreColonnes(); ++p) {
    auto* colonne = dynamic_cast<TChampReference*>(table.Colonne(p));
    // Columns that are no references, and references without a class, put no constraint on the
    // order.
    if (colonne == nullptr || colonne->ClasseReferencee() == nullptr) continue;
    TNoeudReferentiel* cible = TReferentiel::Noeud(*colonne->ClasseReferencee());
    // Only the answer 1 counts as misplaced. The first such column ends the search, so a table
    // reports one class at a time.
    if (TNoeudReferentiel::ComparerOrdre(&noeud, cible) == 1) return colonne->ClasseReferencee()->Nom();
  }
  return std::string();
}

}  // namespace

// The access paths of the fields of the node's class: the first wrong step of a path is
// reported and ends the walk. (An ancestor's wrong path has ended it at the ancestor's node.)
int32_t TVerifierNoeud::VerifierChemins(TNoeudReferentiel& noeud) {
  if (noeud.ClasseArticle() == nullptr) return 0;
  const std::string faute = VerifierCheminsClasse(*noeud.ClasseArticle());
  if (faute.empty()) return 0;
  AjouterErreur(*erreur_, faute);
  return 1;
}

int32_t TVerifierNoeud::Traiter(TObject* objet) {
  auto* cible = dynamic_cast<TNoeudReferentiel*>(objet);
  // An object that is no node answers 0, which lets the walk continue.
  if (cible == nullptr) return 0;
  TNoeudReferentiel& noeud = *cible;
  TErreur*& erreur = *erreur_;
  TNoeudReferentiel* pere = noeud.Pere();
  const TClasseArticle* classe = noeud.ClasseArticle();
  // The classes are compared by pointer: the parent node must carry the direct parent class, and
  // an ancestor further up is not enough.
  if (pere != nullptr && classe != nullptr && classe->Parent != pere->ClasseArticle()) {
    AjouterErreur(erreur, Format("La classe du noeud parent (%s) n'est pas un anc\xEAtre de la classe du noeud (%s)",
                                 {pere->NomClasse(), std::string(classe->Parent ? classe->Parent->Nom() : "")}));
  }
  for (const auto& paire : noeud.Paires()) {
    if (paire.Base != nullptr) {
      if (pere != nullptr && !pere->ContientBase(paire.Base))
        AjouterErreur(erreur, Format("Le p\xE8re du noeud devrait avoir la m\xEAme base : %s", {noeud.TexteCourt()}));
      if (paire.Table != nullptr) {
        for (int i = 0; i < noeud.NombreFils(); ++i)
          if (noeud.FilsNoeud(i)->ContientBase(paire.Base)) {
            // One message is enough for the pair, however many children carry the base.
            AjouterErreur(erreur, Format("Un fils du noeud ne doit pas avoir la m\xEAme base : %s", {noeud.TexteCourt()}));
            break;
          }
      }
    } else if (paire.Table == nullptr) {
      AjouterErreur(erreur, Format("Table et Base \xE0 NIL pour le noeud : %s", {noeud.TexteCourt()}));
    }
    if (paire.Table != nullptr) {
      const std::string referencee = ClasseMalOrdonnee(noeud, *paire.Table);
      if (!referencee.empty())
        AjouterErreur(erreur, Format("Erreur d'ordonnancement des tables dans le r\xE9" "f\xE9" "rentiel : %s --> %s",
                                     {noeud.NomClasse(), referencee}));
    }
  }
  return VerifierChemins(noeud);
}

void TVerifierReferentiel::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  if (TReferentiel::Existe() && noeud_ != nullptr) {
    TVerifierNoeud verifier(erreur);
    noeud_->Visiter(verifier, nullptr);
    TCustomVerifiable::Verifier(options, erreur);
  }
  // Cleared even when nothing was checked or errors were found, so a faulty tree waits for the
  // flag to be set again.
  TReferentiel::SetAVerifier(false);
}
