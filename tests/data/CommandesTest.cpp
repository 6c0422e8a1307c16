/*
 * Checks the stack of running commands and the table that maps command numbers to names and back.
 * The stack is global and outlives each test, so the tests that use it empty it first. The name
 * tests only read the table, once entry by entry and once on chosen numbers and names.
 */
#include "data/base/Commandes.h"

#include <gtest/gtest.h>

#include <set>

#include "EnvironnementDonnees.h"
#include "kernel/Traduction.h"

namespace {

void Vider() {
  while (PileCommandesCourante().Profondeur > 0) DepilerCommande();
}

TEST(PileCommandes, GrowsBy50AndShrinksOnlyPast100Unused) {
  Vider();
  // Emptying pops the entries but can leave a capacity of 100 behind; finalising as well lets the
  // first push start again at 50.
  FinaliserModuleCommandes();
  EXPECT_EQ(EmpilerCommande(1), 1u);
  EXPECT_EQ(PileCommandesCourante().Capacite, 50u);
  for (uint32_t i = 2; i <= 50; ++i) EmpilerCommande(i);
  EXPECT_EQ(PileCommandesCourante().Capacite, 50u);
  EXPECT_EQ(EmpilerCommande(51), 51u);
  EXPECT_EQ(PileCommandesCourante().Capacite, 100u);
  for (uint32_t i = 52; i <= 101; ++i) EmpilerCommande(i);
  EXPECT_EQ(PileCommandesCourante().Capacite, 150u);

  // Down to depth 50 the capacity stays 150; the pop to 49 leaves more than 100 unused.
  while (PileCommandesCourante().Profondeur > 50) DepilerCommande();
  EXPECT_EQ(PileCommandesCourante().Capacite, 150u);
  // At depth 50, 150 - 50 = 100 unused is not enough to shrink; at 49 it is 101, so one block of
  // 50 goes.
  DepilerCommande();
  EXPECT_EQ(PileCommandesCourante().Profondeur, 49u);
  EXPECT_EQ(PileCommandesCourante().Capacite, 100u);
  // A capacity of 100 never shrinks, even empty; popping an empty stack is ignored.
  Vider();
  DepilerCommande();
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
  EXPECT_EQ(PileCommandesCourante().Capacite, 100u);
  EXPECT_EQ(CommandeInitiale(), 0u);
}

TEST(PileCommandes, OutermostCommandNamesTheAction) {
  Vider();
  EXPECT_EQ(CommandeInitiale(), 0u);
  {
    // The object pushes its number when built and pops it when its scope ends, so the braces here
    // decide the depth.
    CommandeEnCours suppression(CM_SUPPRIMER_CIVILITE);
    {
      CommandeEnCours repointage(CM_MODIFIER_CIVILITE_RESSOURCE);
      EXPECT_EQ(CommandeInitiale(), CM_SUPPRIMER_CIVILITE);
      EXPECT_EQ(PileCommandesCourante().Profondeur, 2u);
    }
    EXPECT_EQ(CommandeInitiale(), CM_SUPPRIMER_CIVILITE);
  }
  EXPECT_EQ(CommandeInitiale(), 0u);
}

TEST(NomsCommandes, EveryKnownNumberIsNamedBothWays) {
  ASSERT_EQ(NombreCommandesConnues(), 508);
  int fixes = 0, cles = 0;
  std::set<std::string> noms;
  for (int32_t i = 0; i < NombreCommandesConnues(); ++i) {
    const DescriptionCommande& c = CommandesConnues()[i];
    EXPECT_EQ(c.Numero & 0x80000000u, 0x80000000u);
    // Strictly ascending numbers also rule out duplicates.
    if (i > 0) EXPECT_LT(CommandesConnues()[i - 1].Numero, c.Numero);
    // Addresses are compared: the search must return the table's own entry, not a copy.
    EXPECT_EQ(ChercherCommande(c.Numero), &c);
    // Such an entry holds a translation key in Nom, so its displayed name is the translated text.
    if (c.EstCle) {
      ++cles;
      const std::string texte = TraduireCle(c.Nom);
      EXPECT_FALSE(texte.empty()) << c.Nom;
      EXPECT_EQ(NomCommande(c.Numero), texte);
    } else {
      ++fixes;
      EXPECT_EQ(std::string(c.Nom).rfind("CM_", 0), 0u) << c.Nom;
      EXPECT_TRUE(noms.insert(c.Nom).second) << "duplicate name " << c.Nom;
      EXPECT_EQ(NomCommande(c.Numero), c.Nom);
      EXPECT_EQ(NumeroCommande(c.Nom), c.Numero) << c.Nom;
    }
  }
  EXPECT_EQ(fixes, 399);
  EXPECT_EQ(cles, 109);
}

TEST(NomsCommandes, SamplesAndUnknownNumbers) {
  EXPECT_EQ(NomCommande(0x80060000), "CM_CREER_CIVILITES_PAR_DEFAUT");
  EXPECT_EQ(NomCommande(0x80360303), "CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER");
  EXPECT_EQ(NomCommande(0x80190282), TraduireCle("SupTraitementVerrouillage"));
  EXPECT_EQ(NomCommande(0x80190282), "Verrouillage");
  // A base-settings setter's number that is not among the known ones, and any other number.
  EXPECT_EQ(NomCommande(0x80010401), "Traitement inconnu (80010401)");
  EXPECT_EQ(NomCommande(0x12), "Traitement inconnu (12)");
  EXPECT_EQ(NumeroCommande("CM_INCONNUE"), 0u);
  // A translation key is not a command name, so the reverse search answers 0 as for an unknown
  // name.
  EXPECT_EQ(NumeroCommande("SupTraitementVerrouillage"), 0u);
}

}  // namespace
