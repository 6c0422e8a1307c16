// The base tool prints the subjects, memos and courses of a base read through their own units.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "EnvironnementCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"

namespace fs = std::filesystem;

namespace velcor::test {

class OutilBaseCours : public AvecBaseCours {};

TEST_F(OutilBaseCours, DetailOfSubjectsMemosAndCourses) {
  const fs::path dossier = fs::temp_directory_path() / ("velcor_outil_cours_" + std::to_string(::getpid()));
  // A failed ASSERT returns before the removal at the end, so a directory left under the same
  // process id is cleared first.
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  EnvironnementCours.CodeUtilisateur = [] { return std::string("USR"); };
  // The base file holds the whole general section, as the client writes it: the tool reads it whole.
  EcrireSectionGeneraleBase = EcrireGlobalesBase;
  // The result is kept so that the hook is reset even when opening fails, since ASSERT_TRUE leaves
  // the test at once.
  const bool ouverte = OuvrirBase((dossier / "Ecole").string(), 1, true);
  EcrireSectionGeneraleBase = nullptr;
  ASSERT_TRUE(ouverte);
  ASSERT_TRUE(CreerMatieresParDefaut());
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  std::string cours(102, '\0');
  cours[1] = 3;
  cours[9] = 0x06;  // weeks 1 and 2
  cours[21] = 2;
  ASSERT_TRUE(InsererStocke(kEmplacementCours, cours, 102));
  // The course names its subject by record number: MA is record 2, after the default subject, and
  // the tool must turn that number back into MA.
  TableCours->Matiere = 2;
  XiModifier(TableCours);
  ASSERT_TRUE(ModifierTexteMemoCours("Labo\r\nTP"));
  XiModifier(TableCours);
  NotifierModificationTable(1, NumeroTableCours(), TableCours->Identifiant);
  // The tool is a separate process and sees nothing but the file, so the base must be saved before
  // it runs.
  ASSERT_TRUE(SauvegarderBase());

  const std::string sortie = (dossier / "sortie").string();
  const std::string commande = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_base' --detail '" +
                               (dossier / "Ecole.SMP").string() + "' > '" + sortie + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  std::ifstream flux(sortie, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(flux)), {});
  EXPECT_NE(texte.find(".CRS courses                            102 octets        1 enregistrements"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Mati\xE8re 456 : MA | Maths | s\xE9quence 2\n"), std::string::npos) << texte;
  // The carriage return and the line feed each come out as a space, hence the two spaces between
  // Labo and TP.
  EXPECT_NE(texte.find("M\xE9mo 264 : cl\xE9 1 | Labo  TP\n"), std::string::npos) << texte;
  // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
  // and the next letter, e, is one.
  EXPECT_NE(texte.find("Cours 102 : genre 0 | \xE9tat 3 | mati\xE8re MA | place 0 | dur\xE9" "e 2 | semaines [1..2] | "
                       "m\xE9mo Labo  TP | modifi\xE9 par USR\n"),
            std::string::npos)
      << texte;
  fs::remove_all(dossier);
}

}  // namespace velcor::test
