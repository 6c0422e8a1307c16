#include "kernel/Referencants.h"

#include <vector>

#include "kernel/ChampReference.h"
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
