#include "ArticlesIndex.h"

#include "kernel/ChampInteger.h"
#include "kernel/ChampString.h"

VELCOR_PROPRIETES(TClientIdx, Propriete(0, "Code", "STRING", tkLString), Propriete(1, "Age", "INTEGER", tkInteger))

std::unique_ptr<TArticle> TClientIdx::ArticleParDefaut(const TClasseArticle&, TCustomTable* table) {
  auto* code = table != nullptr ? dynamic_cast<TChampString*>(table->Colonne(0)) : nullptr;
  int32_t ligne = MaxInt;
  if (code == nullptr || !code->Chercher(MaxInt, "DEFAUT", ligne)) return nullptr;
  return std::make_unique<TClientIdx>(table, kHandleLibre, ligne + 1);
}

VELCOR_PROPRIETES(TCommandeIdx, ProprieteArticle<TClientIdx>(0, "Client"), Propriete(1, "Libelle", "STRING", tkLString))

TListeChampsPublies* TCommandeIdx::ChampsPublies(const TClasseArticle& classe) {
  TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
  liste->Champ(0)->SetRegleSuppressionReference(RSR_Suppression);
  return liste;
}

VELCOR_PROPRIETES(TLigneIdx, ProprieteArticle<TCommandeIdx>(0, "Commande"))

TListeChampsPublies* TLigneIdx::ChampsPublies(const TClasseArticle& classe) {
  TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
  liste->Champ(0)->SetRegleSuppressionReference(RSR_Suppression);
  return liste;
}

VELCOR_PROPRIETES(TBlocageIdx, ProprieteArticle<TCommandeIdx>(0, "Commande"))

TListeChampsPublies* TBlocageIdx::ChampsPublies(const TClasseArticle& classe) {
  TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
  liste->Champ(0)->SetRegleSuppressionReference(RSR_SuppressionInterdite);
  return liste;
}

VELCOR_PROPRIETES(TNoteIdx, ProprieteArticle<TClientIdx>(0, "Client"))

std::unique_ptr<TArticle> TBrouillonIdx::Nouveau() {
  int32_t ligne = MaxInt;
  NouvelArticle(ligne);
  return std::unique_ptr<TArticle>(ClasseArticle().Creer(this, TArticle::kHandleLibre, ligne + 1));
}


TypeReferenceArticle RefIdx(TCustomTable* table, int32_t ligne) {
  TypeReferenceArticle r;
  r.NumeroArticle = ligne;
  r.Table = table;
  return r;
}

std::unique_ptr<TArticle> Client(TBrouillonIdx& brouillon, const std::string& code, int32_t age) {
  auto a = brouillon.Nouveau();
  a->SetString(0, code);
  a->SetInteger(1, age);
  return a;
}

std::unique_ptr<TArticle> Lien(TBrouillonIdx& brouillon, TCustomTable* table, int32_t ligne) {
  auto a = brouillon.Nouveau();
  a->SetValeur<TChampReference>(0, RefIdx(table, ligne));
  return a;
}

int32_t Creer(TTable& table, TArticle& brouillon) {
  int32_t ligne = MaxInt;
  return table.AssignerArticle(brouillon, ligne) ? ligne : MaxInt;
}
