// The calculation tool places the courses of a stand-alone base, prints the placed and failed ones
// with their causes, and saves the base.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"

namespace fs = std::filesystem;

namespace velcor::test {

class OutilCalcul : public AvecBasePlacement {};

TEST_F(OutilCalcul, PlacesPrintsAndSaves) {
  const fs::path dossier = fs::temp_directory_path() / ("velcor_outil_calcul_" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  ASSERT_TRUE(OuvrirBase((dossier / "Ecole").string(), 1, true));
  const uint32_t prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
  const uint32_t matiere = InsererMatiereVisible();
  ASSERT_NE(matiere, 0u);
  int32_t ident = 0;
  auto cours = [&](int32_t id, uint32_t duree) {
    TypeCours c{};
    c.Identifiant = id;
    c.Genre = kGenreCoursSimple;
    c.Etat = kEtatAPlacer;
    c.Place = 50;
    c.Duree = duree;
    c.Matiere = matiere;
    c.StatutPlace = 1;
    c.DomaineSemaines = S("[1..2]");
    c.NombreSemaines = 2;
    ident = id;
    InsererCoursEtLiens(c, {prof}, ident);
  };
  cours(102, 2);
  cours(204, 3);
  cours(306, 60);  // longer than a day
  for (int32_t table : {NumeroTableCours(), NumeroTableRelationsCours(), NumeroTableRessources(), NumeroTableMatieres()})
    NotifierModificationTable(1, table, 0);
  ASSERT_TRUE(SauvegarderBase());

  const std::string base = (dossier / "Ecole.SMP").string();
  const std::string sortie = (dossier / "sortie").string();
  const std::string outil = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_calcul' ";
  ASSERT_EQ(std::system((outil + "'" + base + "' > '" + sortie + "' 2>&1").c_str()), 0);
  std::ifstream flux(sortie, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(flux)), {});
  EXPECT_NE(texte.find("\rPlac\xE9s 2, \xE9" "checs 1"), std::string::npos) << texte;
  EXPECT_NE(texte.find("2 cours plac\xE9s"), std::string::npos) << texte;
  EXPECT_NE(texte.find("  cours 102 : place"), std::string::npos) << texte;
  EXPECT_NE(texte.find("1 cours en \xE9" "chec\n  cours 306 : cause 2"), std::string::npos) << texte;

  // The saved base holds the placements: a second run finds nothing left to place.
  ASSERT_EQ(std::system((outil + "'" + base + "' > '" + sortie + "' 2>&1").c_str()), 0);
  std::ifstream flux2(sortie, std::ios::binary);
  const std::string texte2((std::istreambuf_iterator<char>(flux2)), {});
  EXPECT_NE(texte2.find("Plac\xE9s 0, \xE9" "checs 1"), std::string::npos) << texte2;
  EXPECT_NE(texte2.find("2 cours plac\xE9s"), std::string::npos) << texte2;

  EXPECT_NE(std::system((outil + "> /dev/null 2>&1").c_str()), 0);
  EXPECT_NE(std::system((outil + "'" + base + "' --inconnue > /dev/null 2>&1").c_str()), 0);
  fs::remove_all(dossier);
}

}  // namespace velcor::test
