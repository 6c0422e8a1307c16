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
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"

namespace fs = std::filesystem;

namespace velcor::test {

// The bases are written as the client writes them, general section included, on a grid of 5 days
// x 8 slots that the tool must read from the base.
class OutilCalcul : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(5, 8, 4);
    Geometrie.HeuresParJour = 4;  // two slots an hour
    ParametresDeLaBase().SetJoursOuvres(62);  // Monday to Friday
    EcrireSectionGeneraleBase = EcrireGlobalesBase;
    dossier = fs::temp_directory_path() / ("velcor_outil_calcul_" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    ASSERT_TRUE(OuvrirBase((dossier / "Ecole").string(), 1, true));
  }
  void TearDown() override {
    EcrireSectionGeneraleBase = nullptr;
    fs::remove_all(dossier);
    AvecBasePlacement::TearDown();
  }
  // Runs the tool on the saved base; its output.
  std::string Executer(const std::string& options = {}) {
    const std::string sortie = (dossier / "sortie").string();
    EXPECT_EQ(std::system((outil + "'" + (dossier / "Ecole.SMP").string() + "' " + options + " > '" + sortie + "' 2>&1").c_str()), 0);
    std::ifstream flux(sortie, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(flux)), {});
  }
  fs::path dossier;
  const std::string outil = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_calcul' ";
};

TEST_F(OutilCalcul, PlacesPrintsAndSaves) {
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
  const std::string texte = Executer();
  EXPECT_NE(texte.find("\rPlac\xE9s 2, \xE9" "checs 1"), std::string::npos) << texte;
  EXPECT_NE(texte.find("2 cours plac\xE9s"), std::string::npos) << texte;
  EXPECT_NE(texte.find("  cours 102 : place"), std::string::npos) << texte;
  // The cause's text, from the program's language module.
  EXPECT_NE(texte.find("1 cours en \xE9" "chec\n  cours 306 : cause 2 Aucune plage libre ne peut contenir le cours.\n"),
            std::string::npos)
      << texte;

  // The saved base holds the placements: a second run finds nothing left to place.
  const std::string texte2 = Executer();
  EXPECT_NE(texte2.find("Plac\xE9s 0, \xE9" "checs 1"), std::string::npos) << texte2;
  EXPECT_NE(texte2.find("2 cours plac\xE9s"), std::string::npos) << texte2;

  EXPECT_NE(std::system((outil + "> /dev/null 2>&1").c_str()), 0);
  EXPECT_NE(std::system((outil + "'" + base + "' --inconnue > /dev/null 2>&1").c_str()), 0);
}

// The teacher's stored unavailabilities leave one place of the week on the base's own grid: the
// tool puts one course there (day 4, slot 2 of 8) and the other, finding none, fails.
TEST_F(OutilCalcul, TeachersUnavailabilitiesRefusePlaces) {
  const uint32_t prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
  const uint32_t matiere = InsererMatiereVisible();
  int32_t ident = 0;
  for (int32_t id : {102, 204}) {
    TypeCours c = CoursSimple(kEtatAPlacer, 40, matiere, ident, 2);
    c.Identifiant = id;
    c.DomaineSemaines = S("[1..2]");
    c.NombreSemaines = 2;
    InsererCoursEtLiens(c, {prof}, ident);
  }
  InsererIndisponibilite(true, prof, kGenreIndisponibilite, 0, 33, "[1..2]");
  InsererIndisponibilite(true, prof, kGenreIndisponibilite, 36, 39, "[1..2]");
  for (int32_t table : {NumeroTableCours(), NumeroTableRelationsCours(), NumeroTableRessources(), NumeroTableMatieres(),
                        NumerosTables[kEmplacementIndisponibilitesRessources]})
    NotifierModificationTable(1, table, 0);
  ASSERT_TRUE(SauvegarderBase());
  const std::string texte = Executer();
  EXPECT_NE(texte.find("1 cours plac\xE9s\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find(" : place 34 (jour 4, cr\xE9neau 2), semaines [1..2]"), std::string::npos) << texte;
  EXPECT_NE(texte.find("1 cours en \xE9" "chec\n"), std::string::npos) << texte;
}

// The locked courses of the teacher hold the mornings, those of the class the afternoons: the failed
// course's cause names both, with or without the resolution of the failures.
TEST_F(OutilCalcul, AFailureNamesTheResourcesHoldingItsPlaces) {
  const uint32_t prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
  const uint32_t classe = InsererRessource(kGenreClasse, "K", 2, 1120);
  const uint32_t matiere = InsererMatiereVisible();
  int32_t ident = 0;
  for (uint32_t jour = 0; jour < 5; ++jour)
    for (auto [debut, ressource] : {std::pair{0u, prof}, std::pair{4u, classe}})
      InsererCoursEtLiens(CoursSimple(kEtatVerrouille, jour * 8 + debut, matiere, ident, 4), {ressource}, ident);
  InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 40, matiere, ident), {prof, classe}, ident);
  for (int32_t table : {NumeroTableCours(), NumeroTableRelationsCours(), NumeroTableRessources(), NumeroTableMatieres()})
    NotifierModificationTable(1, table, 0);
  ASSERT_TRUE(SauvegarderBase());
  for (const char* options : {"", "--resoudre"}) {
    const std::string texte = Executer(options);
    EXPECT_NE(texte.find("1 cours en \xE9" "chec\n"), std::string::npos) << options << texte;
    EXPECT_NE(texte.find(" : cause 9 Toutes les places libres du cours sont prises par les cours de P, K.\n"),
              std::string::npos)
        << options << texte;
  }
}

}  // namespace velcor::test
