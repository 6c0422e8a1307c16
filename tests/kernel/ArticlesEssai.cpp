#include "ArticlesEssai.h"

#include "foundation/Arbre.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampString.h"

VELCOR_PROPRIETES(TArticleCible, Propriete(0, "Code", "STRING", tkLString))

std::unique_ptr<TArticle> TArticleCible::ArticleParDefaut(const TClasseArticle&, TCustomTable* table) {
  auto* code = dynamic_cast<TChampString*>(table->Colonne(0));
  int32_t ligne = MaxInt;
  if (code == nullptr || !code->Chercher(MaxInt, "DEFAUT", ligne)) return nullptr;
  return std::make_unique<TArticleCible>(table, kHandleLibre, ligne + 1);
}

VELCOR_PROPRIETES(TArticleEssai,
                  Propriete(0, "Numero", "TypeNumeroArticle", tkInteger),
                  Propriete(1, "Actif", "Boolean", tkEnumeration),
                  Propriete(2, "Compteur", "Cardinal", tkInteger),
                  Propriete(3, "Grand", "Int64", tkInt64),
                  Propriete(4, "Prix", "Double", tkFloat),
                  Propriete(5, "Taux", "Real", tkFloat),
                  Propriete(6, "Poids", "Single", tkFloat),
                  Propriete(7, "Date", "TDateTime", tkFloat),
                  Propriete(8, "Duree", "TypeDureeStockee", tkRecord),
                  Propriete(9, "Nom", "string", tkLString),
                  Propriete(10, "NomLarge", "WideString", tkWString),
                  ProprieteObjet<TObject>(11, "Objet"),
                  Propriete(12, "Ecouteur", "IInterface", tkInterface),
                  ProprieteArticle<TArticleCible>(13, "Cible"))

VELCOR_PROPRIETES(TArticleLien,
                  ProprieteArticle<TArticleCible>(0, "Cascade"),
                  ProprieteArticle<TArticleCible>(1, "Interdite"),
                  ProprieteArticle<TArticleCible>(2, "ParDefaut"))

TListeChampsPublies* TArticleLien::ChampsPublies(const TClasseArticle& classe) {
  TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
  liste->Champ(0)->SetRegleSuppressionReference(RSR_Suppression);
  liste->Champ(1)->SetRegleSuppressionReference(RSR_SuppressionInterdite);
  liste->Champ(2)->SetReferenceNulle(false);
  return liste;
}

VELCOR_PROPRIETES(TArticleChaine, Propriete(0, "Nom", "STRING", tkLString),
                  ProprieteArticle<TArticleChaine>(1, "Suivant"))

TListeChampsPublies* TArticleChaine::ChampsPublies(const TClasseArticle& classe) {
  TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
  liste->Champ(1)->SetRegleSuppressionReference(RSR_Suppression);
  return liste;
}

VELCOR_PROPRIETES(TArticleGarde, ProprieteArticle<TArticleLien>(0, "Lien"))

TListeChampsPublies* TArticleGarde::ChampsPublies(const TClasseArticle& classe) {
  TListeChampsPublies* liste = TArticle::ChampsPublies(classe);
  liste->Champ(0)->SetRegleSuppressionReference(RSR_SuppressionInterdite);
  return liste;
}

VELCOR_PROPRIETES(TArticleVide)

std::string TexteErreur(TErreur* erreur) {
  if (erreur == nullptr) return "nullptr";
  std::unique_ptr<TErreur> possede(erreur);
  TCustomTraceur traceur;
  return erreur->Tracer(false, &traceur);
}

