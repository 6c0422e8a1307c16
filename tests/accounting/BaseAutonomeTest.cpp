// A base opened without a server keeps its statuses and weekly contributions: written to its table
// files, read back with the teachers' statuses and rows found again through their ids, and printed
// by the base tool.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BaseCalcul.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Statuts.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"
#include "accounting/QuotitesProfesseurs.h"

namespace {

namespace fs = std::filesystem;

// Adds to the in-memory base a temporary folder and the writer of the general section. The base
// class's SetUp runs first and its TearDown last, so tables and globals stay valid around the file
// work.
class BaseAutonome : public velcor::test::AvecBaseCalcul {
 protected:
  void SetUp() override {
    velcor::test::AvecBaseCalcul::SetUp();
    // The process number keeps test processes running at the same time out of each other's folder.
    dossier_ = fs::temp_directory_path() / ("calcul-base-" + std::to_string(::getpid()));
    fs::create_directories(dossier_);
    // The base's real general section, as the client writes it: both tools read it.
    EcrireSectionGeneraleBase = EcrireGlobalesBase;
  }
  void TearDown() override {
    EcrireSectionGeneraleBase = nullptr;
    std::error_code e;
    // The error code overload reports a failed deletion without throwing, so the base class's
    // TearDown still runs.
    fs::remove_all(dossier_, e);
    velcor::test::AvecBaseCalcul::TearDown();
  }
  fs::path dossier_;
};

TEST_F(BaseAutonome, StatusesAndContributionsSurviveTheTableFilesAndTheToolPrintsThem) {
  // Durations are in hundredths of an hour: 50000 is printed as 500h00 and 5000 as 50h00. The new
  // status stays current, which the next two calls rely on.
  ASSERT_TRUE(CreerStatut("Vacataire", 50000, 30000, 5000));
  const uint32_t vacataire = XiNumeroCourant(TableStatuts);
  ASSERT_TRUE(ModifierDomaineApplicationStatut([] {
    TypeDomaineHebdomadaire d;
    d.Inclure(3, 4);
    return d;
  }()));
  const uint32_t e = CreerEnseignant("GIRARD");
  ASSERT_TRUE(ModifierStatutRessource(vacataire, true));
  ASSERT_TRUE(AllerAuxQuotitesProfesseur(e));
  EXPECT_EQ(QuotiteSemaineCourante(3), 3500);
  ASSERT_TRUE(OuvrirBase((dossier_ / "Ecole").string(), 1, true));
  ASSERT_TRUE(SauvegarderBase());
  // Emptying the tables makes the checks below depend on the files alone. The teacher is then
  // looked up by name and its number taken again, not assumed equal to e.
  LibererToutesLesTables();

  ASSERT_TRUE(LireBaseFichiers((dossier_ / "Ecole.SMP").string()));
  ASSERT_TRUE(ChercherRessourceNomPrenom(kGenreEnseignant, "GIRARD", ""));
  const uint32_t lu = XiNumeroCourant(TableRessources);
  EXPECT_EQ(NomStatut(TableRessources->Enseignant.Statut), "Vacataire");
  ASSERT_TRUE(AllerAuxQuotitesProfesseur(lu));
  EXPECT_EQ(QuotiteSemaineCourante(3), 3500);
  // Week 5 lies outside the status's weeks 3 to 4, so nothing is contributed there.
  EXPECT_EQ(QuotiteSemaineCourante(5), 0);
  // The defaults made by SetUp plus Vacataire.
  EXPECT_EQ(XiNombre(TableStatuts), 7);

  const fs::path sortie = dossier_ / "detail.txt";
  const std::string commande = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_base' --detail '" +
                               (dossier_ / "Ecole.SMP").string() + "' > '" + sortie.string() + "' 2>&1";
  // Zero means the tool ran and succeeded; its error output goes to the same file.
  ASSERT_EQ(std::system(commande.c_str()), 0);
  std::ifstream flux(sortie, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(flux)), {});
  EXPECT_NE(texte.find(": Vacataire | apport 500h00 | T1 300h00 | T2 forfait 0h00 | T3 50h00 | hebdomadaire 35h00"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find(": PEG | apport 1435h00"), std::string::npos);
  // The literal is cut after \xE9 because f and a are hexadecimal digits and would extend the
  // escape.
  EXPECT_NE(texte.find("par d\xE9" "faut"), std::string::npos);
  // Two weeks at 35h00 make the 70h00 total.
  EXPECT_NE(texte.find(": enseignant GIRARD | total 70h00 | semaines [3..4]"), std::string::npos) << texte;

  // The teacher's weekly apprenticeship-centre table.
  const fs::path cfa = dossier_ / "cfa.txt";
  const std::string commandeCfa = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_service_cfa' '" +
                                  (dossier_ / "Ecole.SMP").string() + "' GIRARD > '" + cfa.string() + "' 2>&1";
  ASSERT_EQ(std::system(commandeCfa.c_str()), 0);
  std::ifstream fluxCfa(cfa, std::ios::binary);
  const std::string tableau((std::istreambuf_iterator<char>(fluxCfa)), {});
  EXPECT_NE(tableau.find("Enseignant GIRARD"), std::string::npos) << tableau;
  // The leading newline ties the match to the start of week 3's row.
  EXPECT_NE(tableau.find("\n  3 | 35h00 | 0h00"), std::string::npos) << tableau;
  EXPECT_NE(tableau.find("\n  5 | 0h00 |"), std::string::npos) << tableau;
  EXPECT_NE(tableau.find("HSA 0h00 | HC"), std::string::npos) << tableau;
}

}  // namespace
