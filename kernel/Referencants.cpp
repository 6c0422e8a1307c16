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
      for (int32_t ligne : colonne->ListerReferencants(reference)) {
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
  return liste;
}
