#include "kernel/CopieTables.h"

#include <vector>

#include "kernel/NoeudReferentiel.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "kernel/TablesReferentiel.h"

int32_t TSupprimerTable::Traiter(TObject* objet) {
  auto* table = dynamic_cast<TCustomTable*>(objet);
  if (table != nullptr && TReferentiel::RetirerTable(*table)) delete table;
  return 0;
}

void SupprimerTables(TNoeudReferentiel& racine, const TBase* base) {
  // Gathered first: each freed table changes the pairs the walk goes through.
  TTrouverTables trouver(base);
  racine.VisiterTables(trouver, base);
  TSupprimerTable supprimer;
  for (TCustomTable* table : trouver.Tables()) supprimer.Traiter(table);
}

void CopierTables(TNoeudReferentiel& racine, const TBase* source, TBase* cible) {
  if (source == nullptr || cible == nullptr || source == cible) return;
  SupprimerTables(racine, cible);
  for (TCustomTable* table : racine.TrouverTables(source)) {
    // A table of the same class for the target (it registers at its construction), made a
    // copy of the source's, then handed to the target.
    auto copie = std::make_unique<TTable>(table->ClasseArticle(), cible, false, 1024);
    copie->Assigner(*table, cible);
    ConfierTable(std::move(copie));
  }
}

TTable* ConfierTable(std::unique_ptr<TTable> table) {
  if (table == nullptr) return nullptr;
  TNoeudReferentiel* noeud = TReferentiel::Noeud(table->ClasseArticle());
  const TypeBaseEtTable* paire = noeud != nullptr ? noeud->Paire(table->Base()) : nullptr;
  if (paire == nullptr || paire->Table != table.get()) return nullptr;  // refused: freed here
  return table.release();
}
