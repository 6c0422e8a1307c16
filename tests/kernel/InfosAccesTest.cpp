// Derived fields: values found through access paths, cached per row and recomputed after a
// column on the path publishes a change; backward steps; the check of the paths.

#include "kernel/InfosAcces.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArticlesIndex.h"
#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampPublie.h"
#include "kernel/ChampString.h"
#include "kernel/Referentiel.h"
#include "kernel/VerificationReferentiel.h"

namespace {

TInfosAcces* CheminNomGroupe();
TInfosAcces* CheminPremierEleve();
TInfosAcces* CheminEleves();
TInfosAcces* CheminFaux();

}  // namespace

// Groups: a name, a head count, and two derived fields over their pupils (the name of the first
// one, and the list of them all).
class TGroupeAcc : public TArticle {
  VELCOR_ARTICLE(TGroupeAcc, TArticle)
 public:
  using TArticle::TArticle;
};

// Pupils: a name, their group, and their group's name derived through the reference.
class TEleveAcc : public TArticle {
  VELCOR_ARTICLE(TEleveAcc, TArticle)
 public:
  using TArticle::TArticle;
};

// A class whose derived field's path takes a pupil's step from a group.
class TFauxAcc : public TArticle {
  VELCOR_ARTICLE(TFauxAcc, TArticle)
 public:
  using TArticle::TArticle;
};

VELCOR_PROPRIETES(TGroupeAcc, Propriete(0, "Nom", "STRING", tkLString), Propriete(1, "Effectif", "INTEGER", tkInteger),
                  AvecChemin(Propriete(2, "PremierEleve", "STRING", tkLString), &CheminPremierEleve),
                  AvecChemin(ProprieteObjet<TListeArticles>(3, "Eleves"), &CheminEleves))
VELCOR_PROPRIETES(TEleveAcc, Propriete(0, "Nom", "STRING", tkLString), ProprieteArticle<TGroupeAcc>(1, "Groupe"),
                  AvecChemin(Propriete(2, "NomGroupe", "STRING", tkLString), &CheminNomGroupe))
VELCOR_PROPRIETES(TFauxAcc, ProprieteArticle<TGroupeAcc>(0, "Groupe"),
                  AvecChemin(Propriete(1, "Faux", "STRING", tkLString), &CheminFaux))

namespace {

const TClasseArticle& Groupe() { return TGroupeAcc::ClasseArticleStatique(); }
const TClasseArticle& Eleve() { return TEleveAcc::ClasseArticleStatique(); }

TInfosAcces* Chemin(std::initializer_list<std::pair<const TClasseArticle*, int32_t>> etapes) {
  auto* chemin = new TInfosAcces;
  for (const auto& [classe, numero] : etapes) chemin->AjouterEtape(*classe, numero);
  return chemin;
}

// Pupil → its group → the group's name.
TInfosAcces* CheminNomGroupe() { return Chemin({{&Eleve(), 1}, {&Groupe(), 0}}); }
// Group ← the pupils that refer to it → the first one's name.
TInfosAcces* CheminPremierEleve() { return Chemin({{&Eleve(), 1}, {&Eleve(), 0}}); }
// Group ← the pupils that refer to it.
TInfosAcces* CheminEleves() { return Chemin({{&Eleve(), 1}}); }
// From a group, a pupil's name: neither forwards nor backwards.
TInfosAcces* CheminFaux() { return Chemin({{&TFauxAcc::ClasseArticleStatique(), 0}, {&Eleve(), 0}}); }

class InfosAccesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    brouillonGroupes_ = std::make_unique<TBrouillonIdx>(Groupe());
    brouillonEleves_ = std::make_unique<TBrouillonIdx>(Eleve());
  }

  int32_t NouveauGroupe(TTable& groupes, const std::string& nom) {
    auto g = brouillonGroupes_->Nouveau();
    g->SetString(0, nom);
    return Creer(groupes, *g);
  }
  int32_t NouvelEleve(TTable& eleves, const std::string& nom, TTable& groupes, int32_t groupe) {
    auto e = brouillonEleves_->Nouveau();
    e->SetString(0, nom);
    e->SetValeur<TChampReference>(1, RefIdx(&groupes, groupe));
    return Creer(eleves, *e);
  }
  // Writes a new name into an existing group row through the table (the column publishes).
  void Renommer(TTable& groupes, int32_t ligne, const std::string& nom) {
    auto g = brouillonGroupes_->Nouveau();
    g->SetString(0, nom);
    int32_t l = ligne;
    ASSERT_TRUE(groupes.AssignerArticle(*g, l));
  }
  // The groups 6A and 6B, Paul in the first and Lea in the second.
  struct Lignes {
    int32_t a, b, paul, lea;
  };
  Lignes DeuxGroupes(TTable& groupes, TTable& eleves) {
    Lignes l{};
    l.a = NouveauGroupe(groupes, "6A");
    l.b = NouveauGroupe(groupes, "6B");
    l.paul = NouvelEleve(eleves, "Paul", groupes, l.a);
    l.lea = NouvelEleve(eleves, "Lea", groupes, l.b);
    return l;
  }
  static TChampString& NomGroupe(TTable& eleves) { return dynamic_cast<TChampString&>(*eleves.Colonne(2)); }

  // Drafts of the rows to write (made once the column types are registered).
  std::unique_ptr<TBrouillonIdx> brouillonGroupes_;
  std::unique_ptr<TBrouillonIdx> brouillonEleves_;
};

using InfosAcces = InfosAccesFixture;

TEST_F(InfosAcces, ReferenceThenValueStepGivesTheReferencedArticlesValue) {
  const TChampPublie* champ = Eleve().Champs().Champ(2);
  ASSERT_NE(champ, nullptr);
  EXPECT_TRUE(champ->AInfosAcces());
  EXPECT_FALSE(champ->Stockee());

  TTable groupes(Groupe(), nullptr);
  TTable eleves(Eleve(), nullptr);
  const auto [a, b, paul, lea] = DeuxGroupes(groupes, eleves);
  ASSERT_TRUE(eleves.Colonne(2)->AInfosAcces());
  EXPECT_FALSE(eleves.Colonne(1)->AInfosAcces());
  EXPECT_EQ(eleves.Article(paul + 1)->GetString(2), "6A");
  EXPECT_EQ(eleves.Article(lea + 1)->GetString(2), "6B");
  EXPECT_FALSE(eleves.Colonne(2)->EstNul(lea));
  // A transient copy reads the value its origin row keeps, and tests and compares that value,
  // not the empty slot of its own row.
  TArticle* copie = eleves.Article(lea + 1, true);
  EXPECT_EQ(copie->GetString(2), "6B");
  auto& derivee = dynamic_cast<TChampString&>(*copie->Table()->Colonne(2));
  EXPECT_FALSE(derivee.EstNul(copie->Ligne()));
  EXPECT_EQ(derivee.ComparerValeur(copie->Ligne(), 0, 0, "6B"), 0);
  EXPECT_NE(derivee.ComparerValeur(copie->Ligne(), 0, 0, "6A"), 0);
}

TEST_F(InfosAcces, AValueCopiedOnThePathMakesEachRowRecomputeOnceAtItsNextRead) {
  TTable groupes(Groupe(), nullptr);
  TTable eleves(Eleve(), nullptr);
  const auto [a, b, paul, lea] = DeuxGroupes(groupes, eleves);
  TChampString& derive = NomGroupe(eleves);
  ASSERT_EQ(derive.Valeur(paul), "6A");
  ASSERT_EQ(derive.Valeur(lea), "6B");

  Renommer(groupes, a, "5A");
  EXPECT_TRUE(derive.InfosAccesInvalides());
  EXPECT_EQ(derive.Valeur(paul), "5A");
  // The read dropped every cached row, not only the changed one.
  EXPECT_FALSE(derive.InfosAccesInvalides());
  EXPECT_FALSE(derive.NonCalcule(paul));
  EXPECT_TRUE(derive.NonCalcule(lea));
  EXPECT_EQ(derive.Valeur(lea), "6B");
  EXPECT_FALSE(derive.NonCalcule(lea));

  // Once recomputed, a row is read from the cache: a silent change below is not seen.
  dynamic_cast<TChampString&>(*groupes.Colonne(0)).SetValeur(a, "4A");
  EXPECT_EQ(derive.Valeur(paul), "5A");

  // A pupil moving to another group is a change on the path too.
  auto deplace = brouillonEleves_->Nouveau();
  deplace->SetString(0, "Paul");
  deplace->SetValeur<TChampReference>(1, RefIdx(&groupes, b));
  int32_t ligne = paul;
  ASSERT_TRUE(eleves.AssignerArticle(*deplace, ligne));
  EXPECT_EQ(derive.Valeur(paul), "6B");
}

// An index keyed on a derived field orders its rows again once a column on the path changed,
// even when some other read of the field has already recomputed values since.
TEST_F(InfosAcces, AnIndexOnADerivedFieldFollowsChangesOnThePath) {
  TTable groupes(Groupe(), nullptr);
  TTable eleves(Eleve(), nullptr);
  const auto [a, b, paul, lea] = DeuxGroupes(groupes, eleves);
  const int32_t marc = NouvelEleve(eleves, "Marc", groupes, b);
  const int32_t ix = eleves.CreerIndexSegments("ParGroupe", {{2, 0, 0}}, ruiSansRegle);
  ASSERT_EQ(ix, 1);
  auto ordre = [&eleves, ix] {
    std::vector<int32_t> lignes;
    for (int32_t r = 1; eleves.NumeroAuRang(r, ix) != MaxInt; ++r) lignes.push_back(eleves.NumeroAuRang(r, ix) - 1);
    return lignes;
  };
  ASSERT_EQ(ordre(), (std::vector<int32_t>{paul, lea, marc}));

  Renommer(groupes, a, "7A");
  EXPECT_EQ(NomGroupe(eleves).Valeur(paul), "7A");  // the path is no longer marked invalid
  EXPECT_EQ(ordre(), (std::vector<int32_t>{lea, marc, paul}));

  Renommer(groupes, b, "8B");
  EXPECT_EQ(ordre(), (std::vector<int32_t>{paul, lea, marc}));
}

TEST_F(InfosAcces, ADirectSetValeurOnThePathPublishesNothingSoTheValueStaysCached) {
  TTable groupes(Groupe(), nullptr);
  TTable eleves(Eleve(), nullptr);
  const int32_t a = NouveauGroupe(groupes, "6A");
  const int32_t paul = NouvelEleve(eleves, "Paul", groupes, a);
  TChampString& derive = NomGroupe(eleves);
  ASSERT_EQ(derive.Valeur(paul), "6A");

  dynamic_cast<TChampString&>(*groupes.Colonne(0)).SetValeur(a, "6Z");
  EXPECT_FALSE(derive.InfosAccesInvalides());
  EXPECT_EQ(derive.Valeur(paul), "6A");
  // Comparing and the null test read the cached value as well.
  EXPECT_EQ(derive.ComparerValeur(paul, 0, 0, "6A"), 0);
}

TEST_F(InfosAcces, BackwardStepOverAClassWithoutTableGivesTheNullValue) {
  TTable groupes(Groupe(), nullptr);
  const int32_t a = NouveauGroupe(groupes, "6A");
  auto& premier = dynamic_cast<TChampString&>(*groupes.Colonne(2));
  auto& liste = dynamic_cast<TChampObject&>(*groupes.Colonne(3));
  EXPECT_EQ(premier.Valeur(a), "");
  EXPECT_TRUE(premier.EstNul(a));
  EXPECT_EQ(liste.Valeur(a), nullptr);
}

TEST_F(InfosAcces, BackwardStepGathersTheReferencingArticlesIntoAListTheColumnKeeps) {
  TTable groupes(Groupe(), nullptr);
  TTable eleves(Eleve(), nullptr);
  const int32_t a = NouveauGroupe(groupes, "6A");
  const int32_t b = NouveauGroupe(groupes, "6B");
  NouvelEleve(eleves, "Paul", groupes, a);
  NouvelEleve(eleves, "Lea", groupes, b);
  NouvelEleve(eleves, "Marc", groupes, a);
  auto& premier = dynamic_cast<TChampString&>(*groupes.Colonne(2));
  auto& liste = dynamic_cast<TChampObject&>(*groupes.Colonne(3));
  EXPECT_EQ(premier.Valeur(a), "Paul");
  EXPECT_EQ(premier.Valeur(b), "Lea");

  auto* eleves6A = dynamic_cast<TListeArticles*>(liste.Valeur(a));
  ASSERT_NE(eleves6A, nullptr);
  EXPECT_FALSE(eleves6A->EstRamasse());
  ASSERT_EQ(eleves6A->Nombre(), 2);
  EXPECT_EQ(eleves.Article(eleves6A->Reference(1).NumeroArticle + 1)->GetString(0), "Marc");

  // A new pupil is a change on the path: the lists are made again, and the column frees the
  // lists they replace.
  ASSERT_EQ(dynamic_cast<TListeArticles*>(liste.Valeur(b))->Nombre(), 1);
  NouvelEleve(eleves, "Zoe", groupes, b);
  EXPECT_EQ(dynamic_cast<TListeArticles*>(liste.Valeur(b))->Nombre(), 2);
  EXPECT_EQ(dynamic_cast<TListeArticles*>(liste.Valeur(a))->Nombre(), 2);
}

TEST_F(InfosAcces, ATableOfAStepFreedAfterTheFirstWalkIsPassedOver) {
  TTable groupes(Groupe(), nullptr);
  const int32_t a = NouveauGroupe(groupes, "6A");
  auto& premier = dynamic_cast<TChampString&>(*groupes.Colonne(2));
  {
    TTable eleves(Eleve(), nullptr);
    NouvelEleve(eleves, "Paul", groupes, a);
    ASSERT_EQ(premier.Valeur(a), "Paul");
  }
  const int32_t b = NouveauGroupe(groupes, "6B");
  EXPECT_EQ(premier.Valeur(b), "");
}

TEST_F(InfosAcces, ACopiedTableLeavesTheComputedListsToTheSource) {
  TTable groupes(Groupe(), nullptr);
  TTable eleves(Eleve(), nullptr);
  const int32_t a = NouveauGroupe(groupes, "6A");
  NouvelEleve(eleves, "Paul", groupes, a);
  auto& liste = dynamic_cast<TChampObject&>(*groupes.Colonne(3));
  ASSERT_NE(liste.Valeur(a), nullptr);
  {
    TTable copie(Groupe(), nullptr);
    copie.Assigner(groupes, nullptr);
    auto& listeCopiee = dynamic_cast<TChampObject&>(*copie.Colonne(3));
    EXPECT_FALSE(listeCopiee.EstLibre(a));
    EXPECT_EQ(listeCopiee.ValeurStockee(a), nullptr);
    EXPECT_EQ(copie.Article(a + 1)->GetString(0), "6A");
  }
  // The source's list outlived the copy.
  EXPECT_EQ(dynamic_cast<TListeArticles*>(liste.Valeur(a))->Nombre(), 1);
}

// A deleted row has no derived value: reading it computes nothing and leaves its slot free, the
// null test says no and a comparison answers -2, as for a stored column.
TEST_F(InfosAcces, ADeletedRowHasNoDerivedValueAndStaysFree) {
  TTable groupes(Groupe(), nullptr);
  TTable eleves(Eleve(), nullptr);
  const int32_t a = NouveauGroupe(groupes, "6A");
  const int32_t paul = NouvelEleve(eleves, "Paul", groupes, a);
  const int32_t lea = NouvelEleve(eleves, "Lea", groupes, a);
  TChampString& derive = NomGroupe(eleves);
  ASSERT_EQ(derive.Valeur(paul), "6A");
  ASSERT_TRUE(eleves.SupprimerNumero(paul + 1));
  ASSERT_TRUE(derive.EstLibre(paul));

  EXPECT_EQ(derive.Valeur(paul), "");
  EXPECT_FALSE(derive.EstNul(paul));
  EXPECT_EQ(derive.ComparerValeur(paul, 0, 0, "6A"), -2);
  EXPECT_EQ(derive.Comparer(derive, lea, paul, 0, 0), -2);
  EXPECT_TRUE(derive.EstLibre(paul));
  EXPECT_TRUE(derive.NonCalcule(paul));
  EXPECT_EQ(derive.Valeur(lea), "6A");
}

// A copied column holds values only, whatever the destination table looked like before: here
// its former class had a derived field at the position where the copy's columns were made.
TEST_F(InfosAcces, ColumnsCopiedIntoATableOfAnotherClassHoldTheirValuesWithoutPath) {
  TTable groupes(Groupe(), nullptr);
  TTable eleves(Eleve(), nullptr);
  const int32_t a = NouveauGroupe(groupes, "6A");
  NouvelEleve(eleves, "Paul", groupes, a);
  ASSERT_EQ(dynamic_cast<TChampString&>(*groupes.Colonne(2)).Valeur(a), "Paul");
  TTable copie(TFauxAcc::ClasseArticleStatique(), nullptr);
  ASSERT_TRUE(copie.Colonne(1)->AInfosAcces());
  copie.Assigner(groupes, nullptr);
  ASSERT_EQ(copie.NombreColonnes(), 4);
  for (int32_t p = 0; p < copie.NombreColonnes(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(copie.Colonne(p)->AInfosAcces());
    EXPECT_TRUE(copie.Colonne(p)->NonCalcule(a));
  }
  EXPECT_EQ(dynamic_cast<TChampString&>(*copie.Colonne(0)).Valeur(a), "6A");
  EXPECT_EQ(dynamic_cast<TChampString&>(*copie.Colonne(2)).Valeur(a), "Paul");
}

// A step travels as its class name and column position; the filter stays behind, and a class
// that is not known reads back as none.
TEST(InfosAccesChemin, AStepIsWrittenAsItsClassNameAndPosition) {
  TGestionnaireNomsDeClasse::Enregistrer(TEleveAcc::ClasseStatique());
  TBinaryFormatter f;
  TraitsItemInfoAcces::Ecrire(TypeItemInfoAcces{&Eleve(), 2, nullptr}, f);
  TraitsItemInfoAcces::Ecrire(TypeItemInfoAcces{nullptr, 5, nullptr}, f);
  f.SetPosition(0);
  const TypeItemInfoAcces lu = TraitsItemInfoAcces::Lire(f);
  EXPECT_EQ(lu.ClasseArticle, &Eleve());
  EXPECT_EQ(lu.NumeroChamp, 2);
  EXPECT_EQ(lu.Filtre, nullptr);
  const TypeItemInfoAcces inconnu = TraitsItemInfoAcces::Lire(f);
  EXPECT_EQ(inconnu.ClasseArticle, nullptr);
  EXPECT_EQ(inconnu.NumeroChamp, 5);
  // Steps of one class sort by position as unsigned numbers.
  EXPECT_LT(TraitsItemInfoAcces::Comparer({&Eleve(), 1, nullptr}, {&Eleve(), -1, nullptr}, 0, 0), 0);
  EXPECT_LT(TraitsItemInfoAcces::Comparer({&Eleve(), 9, nullptr}, {&Groupe(), 0, nullptr}, 0, 0), 0);
}

TEST(InfosAccesChemin, FirstWrongStepOfAPath) {
  struct Cas {
    const char* nom;
    const TClasseArticle* classe;
    std::vector<std::pair<const TClasseArticle*, int32_t>> etapes;
    const char* type;
    uint8_t genre;
    const TClasse* classeChamp;
    int32_t attendu;
  };
  const TClasse* objet = &TObject::ClasseStatique();
  const TClasse* listeArticles = &TListeArticles::ClasseStatique();
  const std::vector<Cas> cas = {
      {"reference then value", &Eleve(), {{&Eleve(), 1}, {&Groupe(), 0}}, "STRING", tkLString, objet, -1},
      {"value of another type", &Eleve(), {{&Eleve(), 1}, {&Groupe(), 1}}, "STRING", tkLString, objet, 1},
      {"first step not a reference", &Eleve(), {{&Eleve(), 0}, {&Groupe(), 0}}, "STRING", tkLString, objet, 0},
      {"step of an unrelated class", &Eleve(), {{&Eleve(), 1}, {&Eleve(), 0}}, "STRING", tkLString, objet, 1},
      {"backwards then value", &Groupe(), {{&Eleve(), 1}, {&Eleve(), 0}}, "STRING", tkLString, objet, -1},
      {"backwards into a list", &Groupe(), {{&Eleve(), 1}}, "TArrayOfReferenceArticle", tkClass, listeArticles, -1},
      {"no field at that position", &Eleve(), {{&Eleve(), 7}}, "STRING", tkLString, objet, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto* chemin = new TInfosAcces;
    for (const auto& [classe, numero] : c.etapes) chemin->AjouterEtape(*classe, numero);
    TChampPublie champ;
    champ.Create(c.classe->Classe, "Derive", c.type, c.genre, c.classeChamp, true, true, true, RSR_ValeurParDefaut,
                 chemin);
    EXPECT_FALSE(champ.Stockee());
    EXPECT_EQ(chemin->EtapeIncorrecte(champ, *c.classe), c.attendu);
  }
}

TEST(InfosAccesChemin, TheReferentialCheckNamesTheWrongStep) {
  TReferentielManager::Detenteur().Creer();
  TReferentiel::EnregistrerClasse(TFauxAcc::ClasseArticleStatique());
  TErreur* erreur = nullptr;
  TReferentiel::Racine().Verificateur().Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "L'\xE9l\xE9ment (TEleveAcc, 0) du chemin est incorrect");
  EXPECT_EQ(erreur->NombreFils(), 0);
  delete erreur;
  TReferentielManager::Detenteur().Creer();
}

// A filter that counts its living instances.
class TFiltreCompte : public TCustomFiltreArticle {
 public:
  TFiltreCompte() { ++vivants; }
  ~TFiltreCompte() override { --vivants; }
  static inline int vivants = 0;
};

// A path read back over steps that had filters frees those filters.
TEST(InfosAccesChemin, ReadingAPathBackFreesTheFiltersOfItsFormerSteps) {
  TGestionnaireNomsDeClasse::Enregistrer(TEleveAcc::ClasseStatique());
  TInfosAcces source;
  source.AjouterEtape(Eleve(), 1);
  TBinaryFormatter f;
  source.Serialize(f, nullptr);
  f.SetPosition(0);
  TInfosAcces chemin;
  chemin.AjouterEtape(Eleve(), 2, new TFiltreCompte);
  ASSERT_EQ(TFiltreCompte::vivants, 1);
  chemin.Deserialize(f, nullptr);
  EXPECT_EQ(TFiltreCompte::vivants, 0);
  ASSERT_EQ(chemin.NombreEtapes(), 1);
  EXPECT_EQ(chemin.Etape(0).NumeroChamp, 1);
  EXPECT_EQ(chemin.Etape(0).Filtre, nullptr);
}

}  // namespace
