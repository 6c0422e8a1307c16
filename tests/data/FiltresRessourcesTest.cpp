// Walks of a resource and what hangs below it: each resource once per walk, stops, nesting.

#include "data/tables/FiltresRessources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"

namespace {

uint32_t AjouterFiltresRessourcesTest(TypeGenreRessource genre, const std::string& nom) {
  DefautsRessource(genre);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  TableRessources->Ordre = ++SequenceRessources;
  if (!XiInserer(TableRessources)) return 0;
  return XiNumeroCourant(TableRessources);
}

std::string NomCourant() { return LireChaineCourte(TableRessources->Nom, kLongueurNom); }

struct Journal {
  std::vector<std::string> noms;
  std::string arret;  // the name on which the routine answers true
};

bool NoterFiltresRessourcesTest(void* donnees) {
  auto* j = static_cast<Journal*>(donnees);
  j->noms.push_back(NomCourant());
  return NomCourant() == j->arret;
}

// Starts a walk of its own from inside the walk, as long as some depth is left.
struct Profond {
  int32_t reste;
  int32_t plusProfond = 0;
};

bool Descendre(void* donnees) {
  auto* p = static_cast<Profond*>(donnees);
  p->plusProfond = std::max(p->plusProfond, ProfondeursPileFiltres().Routines);
  if (p->reste-- <= 0) return false;
  return ParcourirRessourceEtLiees(true, false, Descendre, donnees);
}

class FiltresRessources : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    SequenceRessources = 0;
    prof = AjouterFiltresRessourcesTest(kGenreEnseignant, "Durand");
    classe = AjouterFiltresRessourcesTest(kGenreClasse, "6A");
    td1 = AjouterFiltresRessourcesTest(kGenreTD, "TD1");
    td2 = AjouterFiltresRessourcesTest(kGenreTD, "TD2");
    groupe = AjouterFiltresRessourcesTest(kGenreGroupe, "Latin");
    for (uint32_t r : {prof, classe, td1, td2, groupe}) ASSERT_TRUE(CreerRelationRessources(r, r));
    ASSERT_TRUE(CreerRelationRessources(classe, td1));
    ASSERT_TRUE(CreerRelationRessources(classe, td2));
    // The group holds the class and one of its parts: the part is reached twice below the group.
    ASSERT_TRUE(CreerRelationRessources(groupe, classe));
    ASSERT_TRUE(CreerRelationRessources(groupe, td1));
  }
  void TearDown() override { LibererToutesLesTables(); }

  std::vector<std::string> Marcher(uint32_t depart, bool avecLiees, const std::string& arret = "",
                                   bool* reponse = nullptr) {
    Journal j;
    j.arret = arret;
    EXPECT_TRUE(XiAllerA(TableRessources, depart));
    const bool r = ParcourirRessourceEtLiees(avecLiees, false, NoterFiltresRessourcesTest, &j);
    if (reponse) *reponse = r;
    EXPECT_EQ(XiNumeroCourant(TableRessources), depart) << "cursor kept";
    const ProfondeursFiltres p = ProfondeursPileFiltres();
    EXPECT_EQ(p.Routines + p.Methodes + p.Ensembles, 0) << "the stack is empty between walks";
    return j.noms;
  }

  uint32_t prof = 0, classe = 0, td1 = 0, td2 = 0, groupe = 0;
};

using NomsFiltresRessourcesTest = std::vector<std::string>;

TEST_F(FiltresRessources, EachResourceBelowTheStartIsGivenOncePerWalk) {
  struct Cas {
    const char* depart;
    uint32_t ressource;
    bool avecLiees;
    NomsFiltresRessourcesTest attendus;
  };
  const Cas cas[] = {
      // The class is a component (routine) and the class of TD1 (routine again); TD1 comes once
      // through the class's parts and is skipped when reached as a component.
      {"group, linked", groupe, true, {"Latin", "6A", "TD1", "TD2", "6A"}},
      {"group alone", groupe, false, {"Latin"}},
      {"class", classe, false, {"6A", "TD1", "TD2"}},
      {"part, linked", td1, true, {"6A", "TD1"}},
      {"part alone", td1, false, {"6A", "TD1"}},
      {"teacher", prof, true, {"Durand"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Marcher(c.ressource, c.avecLiees), c.attendus) << c.depart;
}

TEST_F(FiltresRessources, TheFirstTrueAnswerStopsTheWholeWalk) {
  bool reponse = false;
  EXPECT_EQ(Marcher(groupe, true, "Latin", &reponse), (NomsFiltresRessourcesTest{"Latin"}));
  EXPECT_TRUE(reponse);
  EXPECT_EQ(Marcher(groupe, true, "TD1", &reponse), (NomsFiltresRessourcesTest{"Latin", "6A", "TD1"}));
  EXPECT_TRUE(reponse);
  EXPECT_EQ(Marcher(groupe, true, "", &reponse).size(), 5u);
  EXPECT_FALSE(reponse);
}

TEST_F(FiltresRessources, NestedWalksKeepTheirOwnSetsAndMayGoDeeperThanUsual) {
  // Each resource given to the outer walk starts a walk of its own from the class, which must see
  // every part again; the method form shares the stack with the routine form.
  std::vector<size_t> comptes;
  ASSERT_TRUE(XiAllerA(TableRessources, groupe));
  EXPECT_FALSE(ParcourirRessourceEtLieesObjet(true, false, [&] {
    const uint32_t ici = XiNumeroCourant(TableRessources);
    Journal j;
    EXPECT_TRUE(XiAllerA(TableRessources, classe));
    ParcourirRessourceEtLiees(false, false, NoterFiltresRessourcesTest, &j);
    const ProfondeursFiltres p = ProfondeursPileFiltres();
    EXPECT_EQ(p.Methodes, 1);
    EXPECT_EQ(p.Ensembles, 1);
    XiAllerA(TableRessources, ici);
    comptes.push_back(j.noms.size());
    return false;
  }));
  EXPECT_EQ(comptes, (std::vector<size_t>{3, 3, 3, 3, 3}));

  // A walk nested far past the usual twelve levels: each level pushes its set and pops it.
  Profond profond{3 * kProfondeurFiltresUsuelle};
  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  EXPECT_FALSE(ParcourirRessourceEtLiees(true, false, Descendre, &profond));
  EXPECT_EQ(profond.plusProfond, 3 * kProfondeurFiltresUsuelle + 1);
  EXPECT_EQ(ProfondeursPileFiltres().Ensembles, 0);
}

}  // namespace
