// Limited access of courses: the entries are read on the whole course, the rules of users and
// groups are those of the rooms.

#include "courses/AccesLimitesCours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/Cours.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"

namespace {

using velcor::test::InsererStocke;
using velcor::test::Octets;

// Courses: 1 a whole course (id 102), 2 its fraction (id 204), 3 a simple course (id 306); the
// whole course and the fraction are protected and owned by "DUP".
class AccesLimitesCours : public velcor::test::AvecBaseCours {
 protected:
  // The base fixture comes first because the tables must exist before courses are inserted. The
  // stored ids 102, 204 and 306 become records 1, 2 and 3; tests use both numberings.
  void SetUp() override {
    AvecBaseCours::SetUp();
    ServicesAccesLimites = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    for (int32_t ident : {102, 204, 306}) ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), ident));
    for (uint32_t cours : {1u, 2u}) {
      ASSERT_TRUE(XiAllerA(TableCours, cours));
      TableCours->NiveauProtection = 1;
      // The owner is stored as a length byte followed by its letters, so 4 bytes are copied. The
      // literal is split because D would otherwise be read as part of the hexadecimal escape.
      std::memcpy(TableCours->Proprietaire, "\x03" "DUP", 4);
      ASSERT_TRUE(XiModifier(TableCours));
    }
    // Takes a stored id and returns a record number: 204 leads to course 1, and 0 means the course
    // is not a fraction.
    FractionsCours.CoursEntier = [](int32_t ident) { return ident == 204 ? 1u : 0u; };
    ServicesAccesLimites.GroupeDeLUtilisateur = [](const std::string& code) {
      return code == "ABC" ? std::string("Profs") : std::string();
    };
  }
  // The services are global. Liaison must also be cleared because a test gives it a function that
  // refers to its own local variables.
  void TearDown() override {
    ServicesAccesLimites = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    Liaison = {};
    AvecBaseCours::TearDown();
  }
};

TEST_F(AccesLimitesCours, EntriesAreReadOnTheWholeCourse) {
  ASSERT_TRUE(AjouterAccesCours(1, kEntreeUtilisateur, "MAR"));
  ASSERT_TRUE(AjouterAccesCours(1, kEntreeGroupeUtilisateurs, "Profs"));
  ASSERT_TRUE(AjouterAccesCours(2, kEntreeUtilisateur, "LEC"));  // on the fraction: never consulted
  // Codes are compared without regard to case, so "mar" is a duplicate of "MAR".
  EXPECT_FALSE(AjouterAccesCours(1, kEntreeUtilisateur, "mar"));  // already there
  EXPECT_FALSE(AjouterAccesCours(9, kEntreeUtilisateur, "MAR"));  // no such course
  struct Cas {
    uint32_t cours;
    const char* code;
    bool limite;
  };
  // On course 1, DUP passes as owner, MAR by its own entry and ABC through the group Profs, while
  // SPR passes without any entry. XYZ and INV have none of these and are limited.
  const Cas cas[] = {
      {1, "SPR", false}, {1, "DUP", false}, {1, "MAR", false}, {1, "ABC", false}, {1, "XYZ", true},
      {2, "MAR", false},  // the fraction reads its whole course's entries
      {2, "LEC", true},   {1, "INV", true},  {3, "XYZ", false},  // a course without protection
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableCours, c.cours));
    EXPECT_EQ(CoursEnAccesLimitePourUtilisateur(c.code), c.limite) << c.cours << " " << c.code;
  }
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("XYZ"); };
  ASSERT_TRUE(XiAllerA(TableCours, 3));
  EXPECT_TRUE(CoursEnAccesLimitePour(2));
  EXPECT_FALSE(CoursEnAccesLimitePour(9));
  // Testing course 2 must leave the table on course 3, where the caller had placed it.
  EXPECT_EQ(XiNumeroCourant(TableCours), 3u);
  ASSERT_TRUE(XiAllerA(TableCours, 2));
  ASSERT_TRUE(ChercherAccesCours(kEntreeUtilisateur, "MAR"));
  // The search started from the fraction but stops on the entry of course 1, so the deletion that
  // follows removes the whole course's entry.
  EXPECT_EQ(TableAccesLimitesCours->Cours, 1u);
  ASSERT_TRUE(SupprimerAccesCours());
  EXPECT_TRUE(CoursEnAccesLimitePourUtilisateur("MAR"));
}

TEST_F(AccesLimitesCours, StoredEntriesAndTheServerRoad) {
  ASSERT_TRUE(AjouterAccesCours(1, kEntreeUtilisateur, "DUP"));
  std::vector<uint8_t> octets;
  EcrireEnregistrementsTable(NumeroTableAccesLimitesCours(), octets);
  ASSERT_EQ(octets.size(), 80u);
  // The entry is the second block of 40 bytes: 66 00 00 00 is 102, the course's id and not its
  // record number, then the kind, the length 3 and "DUP", padded with 31 zeros.
  EXPECT_EQ(std::string(octets.begin() + 40, octets.end()),
            Octets("66 00 00 00 01 03 44 55 50") + std::string(31, '\0'));
  // 32 01 00 00 is 306, the id of course 3; the entry itself is stored under id 80.
  ASSERT_TRUE(InsererStocke(kEmplacementAccesLimitesCours, Octets("32 01 00 00 00 05 50 72 6F 66 73"), 80));
  ASSERT_TRUE(XiAllerA(TableCours, 3));
  EXPECT_TRUE(AccesCoursAutorise(kEntreeUtilisateur, "XYZ"));  // not protected: open to anyone
  EXPECT_TRUE(ChercherAccesCours(kEntreeGroupeUtilisateurs, "PROFS"));

  std::vector<std::string> envois;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t n, const void* d, bool, void* r,
                                       int32_t) -> uint8_t {
    envois.push_back(std::to_string(c) + ":" + std::to_string(p) + ":" +
                     std::string(static_cast<const char*>(d), static_cast<size_t>(n)));
    // The simulated server replies with the id of an entry already present, so the caller has a
    // record to position on.
    const int32_t ident = 80;
    if (r != nullptr) std::memcpy(r, &ident, 4);
    return 1;
  };
  EXPECT_TRUE(AjouterAccesCours(3, kEntreeUtilisateur, "MAR"));  // positioned on the entry of id 80
  EXPECT_TRUE(SupprimerAccesCours());
  // Still the two entries from before: in this mode adding and deleting only send commands and
  // leave the local table as it was.
  EXPECT_EQ(XiNombre(TableAccesLimitesCours), 2);
  ASSERT_EQ(envois.size(), 2u);
  // The command carries the course's id, 306, and 34 bytes of data: kind, length, three letters
  // and 29 zeros. The deletion sends the entry's id and no data.
  EXPECT_EQ(envois[0], std::to_string(CM_AJOUTER_ACCES_COURS) + ":306:" + Octets("01 03 4D 41 52") +
                           std::string(29, '\0'));
  EXPECT_EQ(envois[1], std::to_string(CM_SUPPRIMER_ACCES_COURS) + ":80:");
}

}  // namespace
