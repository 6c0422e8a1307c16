#include "data/tables/Familles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

using velcor::test::Hex;

namespace {

void LireFamillesTest(int32_t numeroTable, const std::string& enregistrements) {
  const auto* d = DescripteurTable(numeroTable);
  const std::string bloc = std::string(static_cast<size_t>(d->TailleStockee), '\xFF') + enregistrements;
  LireEnregistrementsTable(numeroTable, reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
}

class DesFamilles : public ::testing::Test {
 protected:
  void SetUp() override {
    cascades_ = CascadesRessources;
    Ouvrir({"", 5, 0, 6, 0}, false);
  }
  // The cascades as the program filled them, given back for the tests after these.
  decltype(CascadesRessources) cascades_;
  void TearDown() override {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    MessageDlgDonnees = nullptr;
    VersionBaseCourante();
    LibererToutesLesTables();
    CascadesRessources = cascades_;
  }
  void Ouvrir(const velcor::TypeVersion& version, bool cfa) {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = {};
    InitialiserModuleRelationsFamilles();
    ServicesRessources.VarianteCFA = [cfa] { return cfa; };
    VersionBase = version;
    CreerToutesLesTables();
    InscrireToutesLesTables();
  }
  static uint32_t Famille(uint8_t genre, const std::string& nom) {
    return CreerFamille(genre, nom) ? XiNumeroCourant(TableFamilles) : 0;
  }
  static uint32_t SousFamille(const std::string& nom, uint32_t famille) {
    return CreerSousFamille(nom, famille) ? XiNumeroCourant(TableSousFamilles) : 0;
  }
  static uint32_t Eleve(const std::string& nom) { return CreerEleve(nom, "", 0) ? XiNumeroCourant(TableEleves) : 0; }
};

TEST_F(DesFamilles, StoredFamiliesAndLegacyKinds) {
  // Current layout by hand, read and written back.
  const std::string cfa = Hex("00 03 43 46 41 00 00 00 00 00 00 00 00 00 00");
  LireFamillesTest(NumeroTableFamilles(), cfa + Hex("03 06 45 6C 65 76 65 73 00 00 00 00 00 00 00"));
  ASSERT_TRUE(PositionnerFamille(15));
  EXPECT_EQ(NomFamilleCourante(), "CFA");
  EXPECT_EQ(TableFamilles->Genre, kFamilleMatieres);
  ASSERT_TRUE(PositionnerFamille(30));
  EXPECT_EQ(TableFamilles->Genre, kFamilleEleves);
  std::vector<uint8_t> ecrit;
  EcrireEnregistrementsTable(NumeroTableFamilles(), ecrit);
  EXPECT_EQ(std::string(ecrit.begin() + 15, ecrit.begin() + 30), cfa);

  // Stored kinds of older bases.
  struct Cas {
    velcor::TypeVersion version;
    bool cfa;
    uint8_t stocke;
    std::string nom;
    uint8_t genre;
    std::string lu;
  };
  const std::vector<Cas> cas = {
      {{"", 4, 0, 50, 0}, false, 5, "S", kFamilleSalles, "S"},
      {{"", 4, 0, 50, 0}, false, 4, "P", kFamilleEnseignants, "P"},
      {{"", 4, 0, 50, 0}, false, 0x83, "E", kFamilleEleves, "E"},
      {{"", 4, 0, 2, 0}, false, 3, "C", kFamilleClasses, "C"},
      {{"", 4, 0, 2, 0}, false, 5, "S", kFamilleSalles, "S"},
      {{"", 2, 0, 50, 0}, true, 0, "faf", kFamilleMatieres, "CFA"},
      {{"", 2, 0, 50, 0}, false, 0, "faf", kFamilleMatieres, "faf"},
      {{"", 2, 0, 90, 0}, true, 0, "cFa", kFamilleMatieres, "CFA"},
      {{"", 2, 0, 2, 0}, false, 0, "M", kFamilleEnseignants, "M"},
      {{"", 2, 0, 2, 0}, false, 5, "S", kFamilleSalles, "S"},
      {{"", 5, 0, 6, 0}, false, 5, "C", kFamilleCursus, "C"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom + " " + std::to_string(c.version.Release));
    Ouvrir(c.version, c.cfa);
    std::string o(15, '\0');
    o[0] = static_cast<char>(c.stocke);
    o[1] = static_cast<char>(c.nom.size());
    o.replace(2, c.nom.size(), c.nom);
    LireFamillesTest(NumeroTableFamilles(), o);
    ASSERT_TRUE(XiPremier(TableFamilles, 0));
    EXPECT_EQ(TableFamilles->Genre, c.genre);
    EXPECT_EQ(NomFamilleCourante(), c.lu);
  }
}

TEST_F(DesFamilles, StoredSubFamiliesAndTheirOldNames) {
  Ouvrir({"", 2, 0, 80, 0}, false);
  LireFamillesTest(NumeroTableFamilles(), Hex("00 06 44 75 76 61 6E 65 00 00 00 00 00 00 00"));  // "Duvane", id 15
  LireFamillesTest(NumeroTableSousFamilles(), Hex("0F 00 00 00 03 4E 6F 4E 00 00 00 00 00 00 00 00 00 00 00 00") +  // "NoN"
                                      Hex("0F 00 00 00 08 66 61 66 20 28 61 31 29 00 00 00 00 00 00 00") +  // "faf (a1)"
                                      Hex("63 00 00 00 01 58 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));  // no family
  ASSERT_EQ(XiNombre(TableSousFamilles), 2);
  ASSERT_TRUE(PositionnerSousFamille(20));
  EXPECT_EQ(NomSousFamilleCourante(), "T2");
  ASSERT_TRUE(PositionnerSousFamille(40));
  EXPECT_EQ(NomSousFamilleCourante(), "T1");
  std::vector<uint8_t> ecrit;
  EcrireEnregistrementsTable(NumeroTableSousFamilles(), ecrit);
  EXPECT_EQ(std::string(ecrit.begin() + 20, ecrit.begin() + 40),
            Hex("0F 00 00 00 02 54 32 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST_F(DesFamilles, ApprenticeshipCentreDefaultsAndProtection) {
  Ouvrir({"", 5, 0, 6, 0}, true);
  const uint32_t duvane = Famille(kFamilleMatieres, "duvane");
  ASSERT_NE(duvane, 0u);
  ASSERT_TRUE(CreerFamillesParDefaut());
  EXPECT_EQ(XiNombre(TableFamilles), 1) << "the old family becomes CFA, no second one";
  XiAllerA(TableFamilles, duvane);
  EXPECT_EQ(NomFamilleCourante(), "CFA");
  ASSERT_TRUE(CreerSousFamillesParDefaut());
  EXPECT_EQ(NombreSousFamillesDe(duvane), 5);
  const uint32_t t4 = SousFamille("T4", duvane);
  ASSERT_NE(t4, 0u);

  XiAllerA(TableFamilles, duvane);
  EXPECT_TRUE(EstFamilleCFA());
  EXPECT_TRUE(FamilleUtilisee());
  EXPECT_FALSE(SupprimerFamille());
  ASSERT_TRUE(ChercherSousFamille("T2", duvane));
  EXPECT_TRUE(EstSousFamilleProtegee());
  EXPECT_FALSE(SupprimerSousFamille());
  EXPECT_TRUE(SupprimerSousFamilleDe(t4));
  EXPECT_EQ(NombreSousFamillesDe(duvane), 5);

  // Outside the variant there are no default families and nothing is protected.
  Ouvrir({"", 5, 0, 6, 0}, false);
  ASSERT_TRUE(CreerFamillesParDefaut());
  EXPECT_EQ(XiNombre(TableFamilles), 0);
  const uint32_t autre = Famille(kFamilleMatieres, "CFA");
  XiAllerA(TableFamilles, autre);
  EXPECT_FALSE(EstFamilleCFA());
  EXPECT_TRUE(SupprimerFamille());
}

TEST_F(DesFamilles, RanksNamesAndUniqueness) {
  const uint32_t b = Famille(kFamilleEleves, "B");
  const uint32_t a = Famille(kFamilleEleves, "A");
  Famille(kFamilleSalles, "R");
  EXPECT_EQ(Famille(kFamilleEleves, "a"), 0u) << "same kind and name whatever the case";
  EXPECT_NE(Famille(kFamilleClasses, "A"), 0u) << "another kind";
  EXPECT_EQ(NombreFamillesDuGenre(kFamilleEleves), 2);
  EXPECT_EQ(NomFamilleDeRang(1, kFamilleEleves), "A");
  EXPECT_EQ(NomFamilleDeRang(2, kFamilleEleves), "B");
  EXPECT_EQ(NomFamilleDeRang(3, kFamilleEleves), TraduireCle("SupConstFamille1"));
  EXPECT_FALSE(TraduireCle("SupConstFamille1").empty());
  XiAllerA(TableFamilles, b);
  EXPECT_EQ(RangFamille(), 2);
  EXPECT_EQ(XiNumeroCourant(TableFamilles), b);
  EXPECT_TRUE(AllerAFamilleDeRang(1, kFamilleEleves));
  EXPECT_EQ(XiNumeroCourant(TableFamilles), a);
  EXPECT_FALSE(AllerAFamilleDeRang(3, kFamilleEleves)) << "the next record is of another kind";
  EXPECT_NE(SousFamille("x", a), 0u);
  EXPECT_EQ(SousFamille("X", a), 0u);
  EXPECT_NE(SousFamille("X", b), 0u);
  EXPECT_EQ(SousFamille("Y", 99), 0u) << "no such family";
  EXPECT_EQ(MaxSousFamillesDuGenre(kFamilleEleves), 1);
  EXPECT_EQ(NombreSousFamillesDuGenre(kFamilleEleves), 2);
}

TEST_F(DesFamilles, MembershipsOnePerFamilyAndByRank) {
  const uint32_t famille = Famille(kFamilleEleves, "Sport");
  const uint32_t s1 = SousFamille("Foot", famille);
  const uint32_t s2 = SousFamille("Judo", famille);
  const uint32_t e1 = Eleve("A"), e2 = Eleve("B");
  ASSERT_TRUE(CreerRelationFamille(s1, e1));
  EXPECT_FALSE(CreerRelationFamille(s2, e1)) << "one sub-family of a family per student";
  EXPECT_EQ(SousFamilleDeLElement(famille, e1), s1);
  ASSERT_TRUE(SupprimerRelationFamilleElement(famille, e1));
  EXPECT_TRUE(CreerRelationFamille(s2, e1));

  EnsembleCardinaux eleves;
  EnsembleInitialiser(eleves);
  EnsembleAjouter(e2, eleves);
  AjouterElementsASousFamille(eleves, famille, 3, kFamilleEleves);
  EXPECT_EQ(SousFamilleDeLElement(famille, e2), 0u) << "the family has two sub-families only";
  EnsembleAjouter(e2, eleves);
  AjouterElementsASousFamille(eleves, famille, 1, kFamilleEleves);
  EXPECT_EQ(SousFamilleDeLElement(famille, e2), s1) << "rank 1 in name order: Foot";
  EXPECT_EQ(eleves.Nombre, 1);

  XiAllerA(TableFamilles, famille);
  EXPECT_TRUE(FamilleUtilisee());
  EXPECT_TRUE(SousFamilleUtiliseeDe(s1));
  int32_t n = 0;
  ParcourirRelationsDeLaFamilleCourante([](void* d) {
    ++*static_cast<int32_t*>(d);
    return false;
  }, &n);
  EXPECT_EQ(n, 2);

  // Deleting a student takes its memberships; deleting the family takes the rest.
  XiAllerA(TableEleves, e1);
  ASSERT_TRUE(SupprimerEleve(0));
  EXPECT_EQ(XiNombre(TableRelationsFamilles), 1);
  ASSERT_TRUE(SupprimerFamilleDe(famille));
  EXPECT_EQ(XiNombre(TableRelationsFamilles), 0);
  EXPECT_EQ(XiNombre(TableSousFamilles), 0);
  EnsembleLiberer(eleves);
}

TEST_F(DesFamilles, StoredMembershipsByHand) {
  // Family "Sport" id 15 (students), sub-family "Foot" id 20, student id 1072.
  LireFamillesTest(NumeroTableFamilles(), Hex("03 05 53 70 6F 72 74 00 00 00 00 00 00 00 00"));
  LireFamillesTest(NumeroTableSousFamilles(), Hex("0F 00 00 00 04 46 6F 6F 74 00 00 00 00 00 00 00 00 00 00 00"));
  const uint32_t e = Eleve("A");
  TableEleves->Ident = 1072;
  XiModifier(TableEleves);
  LireFamillesTest(NumeroTableRelationsFamilles(), Hex("30 04 00 00 0F 00 00 00 14 00 00 00") +
                                           Hex("99 00 00 00 0F 00 00 00 14 00 00 00") +  // no such student
                                           Hex("30 04 00 00 0F 00 00 00 63 00 00 00"));  // no such sub-family
  ASSERT_EQ(XiNombre(TableRelationsFamilles), 1);
  ASSERT_TRUE(AllerARelationFamilleParId(12));
  EXPECT_EQ(TableRelationsFamilles->Element, e);
  std::vector<uint8_t> ecrit;
  EcrireEnregistrementsTable(NumeroTableRelationsFamilles(), ecrit);
  EXPECT_EQ(std::string(ecrit.begin() + 12, ecrit.end()), Hex("30 04 00 00 0F 00 00 00 14 00 00 00"));

  // A subject membership of a base older than 2.0.19 is kept with no element.
  Ouvrir({"", 2, 0, 18, 0}, false);
  LireFamillesTest(NumeroTableFamilles(), Hex("00 01 4D 00 00 00 00 00 00 00 00 00 00 00 00"));
  LireFamillesTest(NumeroTableSousFamilles(), Hex("0F 00 00 00 01 58 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  LireFamillesTest(NumeroTableRelationsFamilles(), Hex("77 00 00 00 0F 00 00 00 14 00 00 00"));
  ASSERT_EQ(XiNombre(TableRelationsFamilles), 1);
  ASSERT_TRUE(XiPremier(TableRelationsFamilles, 0));
  EXPECT_EQ(TableRelationsFamilles->Element, 0u);
}

TEST_F(DesFamilles, NewOptionJoinsItsClassFamilies) {
  ASSERT_TRUE(CreerCalendriersParDefaut());
  ASSERT_TRUE(CreerRessourcesParDefaut());
  ASSERT_TRUE(CreerRessource(kGenreClasse, "", "6A", "", 0, true));
  const uint32_t classe = XiNumeroCourant(TableRessources);
  const uint32_t famille = Famille(kFamilleClasses, "Niveau");
  const uint32_t sixieme = SousFamille("6e", famille);
  ASSERT_TRUE(CreerRelationFamille(sixieme, classe));
  ASSERT_TRUE(CreerRessource(kGenreOption, "", "Latin", "", PartitionOptionsDeClasse(classe), true));
  const uint32_t option = XiNumeroCourant(TableRessources);
  EXPECT_EQ(SousFamilleDeLElement(famille, option), sixieme);
  // The resource's deletion takes its memberships.
  ASSERT_TRUE(SupprimerRessourceDe(option));
  EXPECT_EQ(SousFamilleDeLElement(famille, option), 0u);
}

TEST_F(DesFamilles, DeletionWithConfirmation) {
  const uint32_t a = Famille(kFamilleSalles, "A"), b = Famille(kFamilleSalles, "B"), c = Famille(kFamilleSalles, "C");
  CreerRessourcesParDefaut();
  ASSERT_TRUE(CreerRelationFamille(SousFamille("x", a), NumeroPremiereRessourceDuGenre(kGenreSalle)));
  std::vector<std::string> textes;
  int32_t reponse = kResultatOui;
  MessageDlgDonnees = [&](const std::string& t, uint8_t, uint8_t) {
    textes.push_back(t);
    return reponse;
  };
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  for (uint32_t f : {a, b, c}) EnsembleAjouter(f, selection);
  ASSERT_TRUE(SupprimerFamillesAvecConfirmation(selection));
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0], TraduireCle("SupAffFamilleUneFamilleSur") + " 3 " + TraduireCle("SupConstEst_utilis\xE9" "e_!4") +
                           "\r\n" + TraduireCle("SupConstVoulez-vous_supprimer_les_autres_?7"));
  EXPECT_EQ(XiNombre(TableFamilles), 1);
  EnsembleVider(selection);
  EnsembleAjouter(a, selection);
  EXPECT_FALSE(SupprimerFamillesAvecConfirmation(selection));
  EXPECT_EQ(textes[1], TraduireCle("SupConstSuppression_impossible_:4") + " \r\n" +
                           TraduireCle("SupAffFamilleCetteFamilleEstUtilisee"));
  EnsembleLiberer(selection);
}

// Sub-families chosen in a list: the used one is left out of the question and of the deletion, No
// deletes nothing, and all in use only informs. The heading of an element is its sub-family's name
// in the family of that rank, empty without membership or for a rank that does not exist.
TEST_F(DesFamilles, SubFamiliesDeletedWithConfirmationAndElementHeadings) {
  const uint32_t famille = Famille(kFamilleEleves, "Sport");
  const uint32_t foot = SousFamille("Foot", famille), judo = SousFamille("Judo", famille), golf = SousFamille("Golf", famille);
  const uint32_t e1 = Eleve("A"), e2 = Eleve("B");
  ASSERT_TRUE(CreerRelationFamille(judo, e1));
  ASSERT_TRUE(XiAllerA(TableEleves, e1));
  EXPECT_EQ(SousFamilleDeElement(1, kFamilleEleves), judo);
  EXPECT_EQ(LibelleSousFamilleElement(1, kFamilleEleves), "Judo");
  EXPECT_EQ(LibelleSousFamilleElement(2, kFamilleEleves), "") << "no second family of students";
  EXPECT_EQ(LibelleSousFamilleElement(1, kFamilleSalles), "") << "no family of rooms";
  EXPECT_EQ(XiNumeroCourant(TableEleves), e1);
  ASSERT_TRUE(XiAllerA(TableEleves, e2));
  EXPECT_EQ(LibelleSousFamilleElement(1, kFamilleEleves), "") << "no membership";
  EXPECT_EQ(NomSousFamille(0), "");

  std::vector<std::string> textes;
  int32_t reponse = 7;  // No
  MessageDlgDonnees = [&](const std::string& t, uint8_t, uint8_t) {
    textes.push_back(t);
    return reponse;
  };
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  for (uint32_t f : {foot, judo, golf}) EnsembleAjouter(f, selection);
  EXPECT_FALSE(ConfirmerSuppressionSousFamilles(selection));
  EXPECT_EQ(XiNombre(TableSousFamilles), 3);
  reponse = kResultatOui;
  ASSERT_TRUE(ConfirmerSuppressionSousFamilles(selection));
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[1], "Une rubrique sur 3 est utilis\xE9" "e !\r\nVoulez-vous supprimer les autres ?");
  EXPECT_EQ(XiNombre(TableSousFamilles), 1);
  EXPECT_EQ(NomSousFamille(judo), "Judo");

  EnsembleVider(selection);
  EnsembleAjouter(judo, selection);
  EXPECT_FALSE(ConfirmerSuppressionSousFamilles(selection));
  EXPECT_EQ(textes.back(), TraduireCle("SupConstSuppression_impossible_:4") + " \r\n" +
                               TraduireCle("SupAffSousFamilleRubriqueUtilisee"));
  EXPECT_EQ(XiNombre(TableSousFamilles), 1);
  EnsembleVider(selection);
  EXPECT_FALSE(ConfirmerSuppressionSousFamilles(selection));
  EXPECT_EQ(textes.size(), 3u) << "nothing asked for an empty selection";
  EnsembleLiberer(selection);
}

}  // namespace
