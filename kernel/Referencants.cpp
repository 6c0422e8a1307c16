#include "kernel/Referencants.h"

#include <vector>

#include "kernel/ChampReference.h"
#include "kernel/Index.h"
#include "kernel/CustomTable.h"
#include "kernel/ListeArticles.h"
#include "kernel/NoeudReferentiel.h"

TListeArticles* ListerReferencants(TNoeudReferentiel* noeud, const TypeReferenceArticle& reference,
                                   TCustomFiltreArticle* filtre, bool doublons, const TBase* base) {
  auto* liste = new TListeArticles(true, true, 32);
  liste->SetAvecDoublons(doublons);
  bool reserve = false;
  for (; noeud != nullptr; noeud = noeud->Pere()) {
    // A filter may re-point rows; it never adds or removes columns, but the list is copied so
    // that nothing it triggers can pull it away.
    const std::vector<TChampReference*> colonnes = noeud->ColonnesReference();
    for (TChampReference* colonne : colonnes) {
      TCustomTable* table = colonne->Table();
      if (table == nullptr) continue;
      // Transient rows are private copies: they neither cascade nor forbid a deletion.
      if (filtre != nullptr && filtre->IgnorerTransitoires() && table->EstTransitoire()) continue;
      if (base != nullptr && table->Base() != base) continue;
      const std::vector<int32_t> lignes = colonne->ListerReferencants(reference);
      if (lignes.empty()) continue;
      // Room for them all at once: one block, not one growth per page of rows (each growth
      // copies the list and touches new memory).
      const int64_t voulu = int64_t{liste->NombreElements()} + static_cast<int64_t>(lignes.size());
      if (voulu > liste->NombreTotalElements() && voulu < MaxInt) {
        liste->SetNombreTotalElements(static_cast<int32_t>(voulu));
        reserve = true;
      }
      for (int32_t ligne : lignes) {
        TypeReferenceArticle referencant = ReferenceArticleNulle;
        referencant.NumeroArticle = ligne;
        referencant.Table = table;
        if (filtre != nullptr) {
          filtre->SetReference(referencant);
          if (!filtre->Accepter(colonne)) continue;
        }
        liste->Ajouter(referencant);
      }
    }
  }
  // Rows the filter left out leave no room behind: the capacity ends as adding one by one
  // leaves it.
  if (reserve) liste->Ajuster();
  return liste;
}

bool ExisteReferencant(TNoeudReferentiel* noeud, const TypeReferenceArticle& reference) {
  for (; noeud != nullptr; noeud = noeud->Pere())
    for (TChampReference* colonne : noeud->ColonnesReference())
      if (colonne->Table() != nullptr && colonne->AReferencant(reference)) return true;
  return false;
}

TLignesReferencantes ListerLignes(TChampReference* colonne, const TypeReferenceArticle& reference) {
  TLignesReferencantes l;
  l.Colonne = colonne;
  l.Table = colonne->Table();
  l.Lignes = colonne->ListerReferencants(reference);
  l.Index = colonne->IndexReferences();
  if (l.Index != nullptr) l.Estampille = l.Index->Estampille();
  return l;
}

TReferencantsSuppression ListerReferencantsSuppression(TNoeudReferentiel* noeud, const TypeReferenceArticle& reference) {
  TReferencantsSuppression liste;
  for (; noeud != nullptr; noeud = noeud->Pere()) {
    for (TChampReference* colonne : noeud->ColonnesReference()) {
      TCustomTable* table = colonne->Table();
      // Transient rows are private copies: they neither cascade nor forbid a deletion.
      if (table == nullptr || table->EstTransitoire()) continue;
      switch (colonne->RegleSuppressionReference()) {
        case RSR_Suppression:
          liste.Cascade.push_back(ListerLignes(colonne, reference));
          break;
        case RSR_SuppressionInterdite:
          if (!liste.Interdit) liste.Interdit = colonne->AReferencant(reference);
          break;
        default:
          break;
      }
    }
  }
  return liste;
}

namespace {

TPartageReferencants*& PartageLePlusInterieur() {
  static TPartageReferencants* sommet = nullptr;
  return sommet;
}

}  // namespace

TPartageReferencants::TPartageReferencants(const TCustomTable* table, int32_t ligne)
    : table_(table), ligne_(ligne), englobant_(PartageLePlusInterieur()) {
  PartageLePlusInterieur() = this;
}

TPartageReferencants::~TPartageReferencants() { PartageLePlusInterieur() = englobant_; }

TPartageReferencants* TPartageReferencants::Ouvert(const TCustomTable* table, int32_t ligne) {
  for (TPartageReferencants* p = PartageLePlusInterieur(); p != nullptr; p = p->englobant_)
    if (p->table_ == table && p->ligne_ == ligne) return p;
  return nullptr;
}

void TPartageReferencants::Deposer(TReferencantsSuppression&& liste) { cascade_ = std::move(liste.Cascade); }

bool TPartageReferencants::Reprendre(TChampReference* colonne, std::vector<int32_t>& lignes) {
  for (TLignesReferencantes& l : cascade_) {
    if (l.Colonne != colonne) continue;
    // The index is compared before it is read: a column freed since may have left its address
    // to another, whose index then is not the one listed.
    const TIndex* index = colonne->IndexReferences();
    if (l.Index == nullptr || index != l.Index || index->Estampille() != l.Estampille || colonne->Table() != l.Table)
      return false;
    lignes = std::move(l.Lignes);
    l.Index = nullptr;
    return true;
  }
  return false;
}
