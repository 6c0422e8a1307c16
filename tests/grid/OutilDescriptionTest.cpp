// The base tool prints the description of courses given by id, read from a stand-alone base.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BaseGrille.h"
#include "courses/Matieres.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"

namespace fs = std::filesystem;

namespace velcor::test {
namespace {

// Writes a small base to disk, runs the base tool on it as a separate process and looks for the
// expected lines in its output. The tool sees only what was saved, so the courses, their ids and
// their links must all be in place before SauvegarderBase.
class OutilDescription : public AvecBaseGrille {};

TEST_F(OutilDescription, PrintsTheDescriptionOfTheCoursesGiven) {
  // The process id keeps simultaneous runs apart; the folder is emptied first in case an earlier
  // process had the same id.
  const fs::path dossier = fs::temp_directory_path() / ("velcor_outil_description_" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  // The base file holds the whole general section, as the client writes it: the tool reads it whole.
  EcrireSectionGeneraleBase = EcrireGlobalesBase;
  const bool ouverte = OuvrirBase((dossier / "Ecole").string(), 1, true);
  // Cleared before the assertion, since a failed ASSERT leaves the test at once and the global
  // hook would stay set.
  EcrireSectionGeneraleBase = nullptr;
  ASSERT_TRUE(ouverte);
  const uint32_t prof = Ressource(kGenreEnseignant, "DUPONT");
  const uint32_t salle = Ressource(kGenreSalle, "B12");
  const uint32_t a = Cours(0, "[1..10]", 2, 2);
  // The command line takes this id, whereas Lien takes the record number held in a.
  TableCours->Identifiant = 102;
  XiModifier(TableCours);
  const uint32_t b = Cours(0, "[5..14]", 12, 1);
  TableCours->Identifiant = 204;
  XiModifier(TableCours);
  Lien(a, prof);
  Lien(a, salle, "[1..4]");
  Lien(b, prof);
  ASSERT_TRUE(SauvegarderBase());

  const std::string sortie = (dossier / "sortie").string();
  const std::string commande = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_base' --description '" +
                               (dossier / "Ecole.SMP").string() + "' 102 204 > '" + sortie + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  std::ifstream flux(sortie, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(flux)), {});
  // Durations 2 and 1 add up to 3. Weeks 1 to 10 and 5 to 14 together give 1 to 14; both courses
  // share 5 to 10, which leaves 1 to 4 and 11 to 14 as the differing weeks.
  for (const char* ligne : {
           "Description de 2 cours : 102 204\n",
           "Dur\xE9" "e 3 | s\xE9" "ances 10 | effectif 0 | \xE9l\xE9mentaires 2 | entiers 0 | fractions 0\n",
           "Semaines plac\xE9" "es [1..14] | domaine [1..14] | plac\xE9" "es diff\xE9rentes [1..4,11..14] | "
           "domaine diff\xE9rent [1..4,11..14]\n",
           " : DUPONT | nombre 2 | pr\xE9sence [1..14]\n",
           " : B12 | nombre 1 | pr\xE9sence [1..4]\n",
           "R\xE9" "capitulatif : plac\xE9s 2 [1..14] | ",
       })
    EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << "\n" << texte;
  // No course has id 999, so the tool must end with a non-zero status.
  EXPECT_NE(std::system((std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_base' --description '" +
                         (dossier / "Ecole.SMP").string() + "' 999 > /dev/null 2>&1").c_str()),
            0);
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace velcor::test
