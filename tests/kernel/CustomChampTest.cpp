#include "kernel/CustomChamp.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "kernel/ChampBooleen.h"
#include "kernel/ChampDouble.h"
#include "kernel/ChampInteger.h"
#include "kernel/ChampInterface.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampReal.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampString.h"

namespace {

class Compteur : public TObjetAbonne {
 public:
  bool SurNotification(TObject*, TypeEventId, TObject*) override {
    ++nombre;
    return true;
  }
  int nombre = 0;
};

}  // namespace

TEST(CustomChamp, RegistreDesTypes) {
  const struct {
    const char* nom;
    const TClasseChamp* classe;
  } cas[] = {{"TypeNumeroArticle", &TChampInteger::ClasseChampStatique()},
             {"TYPENUMEROARTICLE", &TChampInteger::ClasseChampStatique()},
             {"int32", &TChampInteger::ClasseChampStatique()},
             {"Boolean", &TChampBooleen::ClasseChampStatique()},
             {"string", &TChampString::ClasseChampStatique()},
             {"TObject", &TChampObject::ClasseChampStatique()},
             {"IInterface", &TChampInterface::ClasseChampStatique()},
             {"TypeInconnu", nullptr}};
  for (const auto& c : cas) EXPECT_EQ(TCustomChamp::ClasseDeType(c.nom), c.classe) << c.nom;

  // Seventeen names, none for the reference column; a second registration changes nothing.
  const auto avant = TCustomChamp::TypesEnregistres();
  EXPECT_EQ(avant.size(), 17u);
  for (const auto& [nom, classe] : avant) EXPECT_NE(classe, &TChampReference::ClasseChampStatique());
  TCustomChamp::EnregistrerClasseChamp(TChampString::ClasseChampStatique());
  EXPECT_EQ(TCustomChamp::TypesEnregistres(), avant);
}

class CustomChampTable : public ::testing::Test {
 protected:
  TTableEssai table{TArticleEssai::ClasseArticleStatique(), nullptr};
  int32_t Ligne() { return table.Nouveau() - 1; }
};

TEST_F(CustomChampTable, NullitesEtTolerances) {
  const int32_t l = Ligne();
  auto* prix = dynamic_cast<TChampDouble*>(table.Colonne(4));
  ASSERT_NE(prix, nullptr);
  EXPECT_EQ(prix->Valeur(l), 0.0);
  EXPECT_TRUE(prix->EstNul(l));
  prix->SetValeur(l, 5e-10);
  EXPECT_TRUE(prix->EstNul(l));
  prix->SetValeur(l, 2e-9);
  EXPECT_FALSE(prix->EstNul(l));

  auto* taux = dynamic_cast<TChampReal*>(table.Colonne(5));
  taux->SetValeur(l, 5e-13);
  EXPECT_TRUE(taux->EstNul(l));
  taux->SetValeur(l, 1e-11);
  EXPECT_FALSE(taux->EstNul(l));

  // Every column of a new row is null, the interface column only for nil.
  const int32_t n = Ligne();
  for (int32_t p = 0; p < table.NombreColonnes(); ++p) EXPECT_TRUE(table.Colonne(p)->EstNul(n)) << p;
  auto* ecouteur = dynamic_cast<TChampInterface*>(table.Colonne(12));
  int x = 0;
  ecouteur->SetValeur(n, &x);
  EXPECT_FALSE(ecouteur->EstNul(n));
  // A free row is not null.
  EXPECT_FALSE(prix->EstNul(n + 1));
}

TEST_F(CustomChampTable, ComparerMoinsDeuxSurLigneLibre) {
  const int32_t a = Ligne(), b = Ligne();
  auto* nom = dynamic_cast<TChampString*>(table.Colonne(9));
  nom->SetValeur(a, "abc");
  nom->SetValeur(b, "ABC");
  EXPECT_EQ(nom->Comparer(*nom, b, a, 0, 0), 0);
  nom->SetValeur(b, "abd");
  EXPECT_EQ(nom->Comparer(*nom, b, a, 0, 0), 1);
  EXPECT_EQ(nom->Comparer(*nom, a, b, 0, 0), -1);
  EXPECT_EQ(nom->Comparer(*nom, a, 7, 0, 0), -2);
  table.DetruireArticle(b + 1);
  EXPECT_EQ(nom->Comparer(*nom, a, b, 0, 0), -2);
  // Columns of another kind cannot be compared or copied.
  EXPECT_THROW(nom->Comparer(*table.Colonne(0), a, a, 0, 0), velcor::platform::EInvalidCast);
  EXPECT_THROW(nom->CopierValeur(*table.Colonne(0), a, a), velcor::platform::EInvalidCast);
}

TEST_F(CustomChampTable, EvenementsDeSuppressionEtDeCopie) {
  const int32_t a = Ligne(), b = Ligne();
  auto* numero = dynamic_cast<TChampInteger*>(table.Colonne(0));
  Compteur abonne;
  numero->Abonner(&abonne, {numero->EventId()});
  numero->SetValeur(a, 3);
  EXPECT_EQ(abonne.nombre, 0);
  numero->CopierValeur(*numero, a, b);
  EXPECT_EQ(numero->Valeur(b), 3);
  EXPECT_EQ(abonne.nombre, 1);
  EXPECT_TRUE(numero->SupprimerArticle(b));
  EXPECT_FALSE(numero->SupprimerArticle(b));
  EXPECT_EQ(abonne.nombre, 3);
  numero->Desabonner(&abonne);
  // Two columns never share an event id.
  EXPECT_NE(table.Colonne(0)->EventId(), table.Colonne(1)->EventId());
}

TEST_F(CustomChampTable, ChercherEnAvantEtEnArriere) {
  for (int i = 0; i < 3; ++i) Ligne();
  auto* numero = dynamic_cast<TChampInteger*>(table.Colonne(0));
  numero->SetValeur(0, 3);
  numero->SetValeur(1, 7);
  numero->SetValeur(2, 3);
  int32_t ligne = 0;
  EXPECT_TRUE(numero->Chercher(MaxInt, 3, ligne));
  EXPECT_EQ(ligne, 0);
  EXPECT_TRUE(numero->Chercher(0, 3, ligne));
  EXPECT_EQ(ligne, 2);
  EXPECT_FALSE(numero->Chercher(2, 3, ligne));
  EXPECT_EQ(ligne, MaxInt);
  EXPECT_TRUE(numero->ChercherDepuisLaFin(MaxInt, 3, ligne));
  EXPECT_EQ(ligne, 2);
  EXPECT_TRUE(numero->ChercherDepuisLaFin(2, 3, ligne));
  EXPECT_EQ(ligne, 0);
  EXPECT_FALSE(numero->ChercherDepuisLaFin(0, 3, ligne));
  // A free row in between is skipped both ways.
  table.DetruireArticle(2);
  EXPECT_TRUE(numero->Chercher(0, 3, ligne));
  EXPECT_EQ(ligne, 2);
  EXPECT_FALSE(numero->Chercher(MaxInt, 7, ligne));
}

TEST_F(CustomChampTable, TextesDesValeurs) {
  const int32_t l = Ligne();
  TArticleEssai article(&table, TArticle::kHandleLibre, l + 1);
  article.SetNumero(-4);
  article.SetCompteur(4000000000u);
  article.SetNom("caf\xE9");
  TObject objet;
  article.SetObjet(&objet);
  dynamic_cast<TChampDouble*>(table.Colonne(4))->SetValeur(l, 1.5);
  dynamic_cast<TChampBooleen*>(table.Colonne(1))->SetValeur(l, true);
  const struct {
    int32_t position;
    const char* texte;
  } cas[] = {{0, "-4"}, {1, "True"}, {2, "4000000000"}, {3, "0"}, {4, "1,5"}, {9, "caf\xE9"},
             {11, "objet"}, {12, "IInterface"}, {13, ""}};
  for (const auto& c : cas) EXPECT_EQ(table.Colonne(c.position)->ValeurEnTexte(l), c.texte) << c.position;
  article.SetObjet(nullptr);
  EXPECT_EQ(table.Colonne(11)->ValeurEnTexte(l), "objet");
}

TEST_F(CustomChampTable, TableauxDeValeurs) {
  const int32_t a = Ligne(), b = Ligne();
  auto* numero = dynamic_cast<TChampInteger*>(table.Colonne(0));
  numero->SetValeur(a, 10);
  numero->SetValeur(b, 20);
  auto tableau = numero->CreerTableau(1);
  ASSERT_EQ(tableau->NombreElements(), 1);
  numero->AjouterAuTableau(a, *tableau, 0);
  numero->AjouterAuTableau(b, *tableau, 5);
  auto& entiers = dynamic_cast<TArrayOfInteger&>(*tableau);
  EXPECT_EQ(entiers.NombreElements(), 2);
  EXPECT_EQ(entiers.ElementAuRang(0), 10);
  EXPECT_EQ(entiers.ElementAuRang(1), 20);
  EXPECT_THROW(table.Colonne(9)->AjouterAuTableau(a, *tableau, 0), velcor::platform::EInvalidCast);
}
