#include "kernel/ArrayOfReferenceArticle.h"

#include <gtest/gtest.h>

#include <vector>

#include "ArticlesEssai.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampString.h"
#include "kernel/ParametreInteger.h"

namespace {

std::vector<int32_t> Lignes(const TArrayOfReferenceArticle& tableau) {
  std::vector<int32_t> lignes;
  for (int32_t r = 0; r < tableau.NombreElements(); ++r) lignes.push_back(tableau.ElementAuRang(r).NumeroArticle);
  return lignes;
}

}  // namespace

// A parameter naming a column orders the references by that column of the referenced rows
// (here a text column, so without case); without one they go by table, then row.
TEST(ArrayOfReferenceArticle, OrdreParColonneDuParametre) {
  TTableEssai table(TArticleCible::ClasseArticleStatique(), nullptr);
  auto* code = dynamic_cast<TChampString*>(table.Colonne(0));
  const char* codes[] = {"b", "C", "a", "B"};
  TArrayOfReferenceArticle tableau(32, false, false);
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t ligne = table.Nouveau() - 1;
    code->SetValeur(ligne, codes[i]);
    tableau.Ajouter(TypeReferenceArticle{nullptr, ligne, &table});
  }
  TParametreInteger colonne("Colonne", false);
  colonne.SetValeur(0);
  tableau.SetParametreComparaison(reinterpret_cast<TypeCritere>(static_cast<TObject*>(&colonne)));
  tableau.SetToujoursTrie(true);
  const std::vector<int32_t> lignes = Lignes(tableau);
  EXPECT_EQ(lignes[0], 2);  // "a"
  EXPECT_EQ(lignes[3], 1);  // "C"
  int32_t rang = -1;
  EXPECT_TRUE(tableau.Chercher(TypeReferenceArticle{nullptr, 2, &table}, rang));
  EXPECT_EQ(rang, 0);
  // "b" and "B" are equal: either one is found for the other.
  EXPECT_TRUE(tableau.Chercher(TypeReferenceArticle{nullptr, 3, &table}, rang));
  EXPECT_TRUE(rang == 1 || rang == 2) << rang;
  tableau.SetTriInverse(true);
  EXPECT_EQ(Lignes(tableau).front(), 1);
  EXPECT_EQ(Lignes(tableau).back(), 2);

  // A column the rows do not have, and no parameter, both give the plain order.
  colonne.SetValeur(5);
  tableau.SetTriInverse(false);
  tableau.Trier();
  EXPECT_EQ(Lignes(tableau), (std::vector<int32_t>{0, 1, 2, 3}));
  colonne.SetValeur(0);
  tableau.SetParametreComparaison(0);
  tableau.Ajouter(ReferenceArticleNulle);
  EXPECT_EQ(Lignes(tableau), (std::vector<int32_t>{MaxInt, 0, 1, 2, 3}));
}

// A reference column compared by a column of the referenced rows still finds its referencing
// rows by the reference itself afterwards.
TEST(ArrayOfReferenceArticle, RechercheApresComparaisonParColonne) {
  TTableEssai cibles(TArticleCible::ClasseArticleStatique(), nullptr);
  TTableEssai essais(TArticleEssai::ClasseArticleStatique(), nullptr);
  auto* code = dynamic_cast<TChampString*>(cibles.Colonne(0));
  auto& cible = dynamic_cast<TChampReference&>(*essais.Colonne(13));
  for (int32_t i = 0; i < 2; ++i) {
    code->SetValeur(cibles.Nouveau() - 1, "x");
    cible.AffecterReference(i, &cibles, essais.Nouveau() - 1);
  }
  TParametreInteger colonne("Colonne", false);
  colonne.SetValeur(0);
  EXPECT_EQ(cible.Comparer(cible, 0, 1, 0, reinterpret_cast<TypeCritere>(static_cast<TObject*>(&colonne))), 0);
  EXPECT_EQ(cible.ListerReferencants(TypeReferenceArticle{nullptr, 0, &cibles}), (std::vector<int32_t>{0}));
}
