// The dump command on the blocks it meets: a TLV block from the fuzz corpus's sound sample, the
// same block at an offset, and an XML parameter file whose trees sit under other elements.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/OutilsFichiers.h"

namespace {

const std::string kOutil = VELCOR_BINARY_DIR "/tools/outil_proprietes";
const std::string kValide = VELCOR_SOURCE_DIR "/fuzz/corpus/proprietes_tlv/valide";

const std::string kArbreValide =
    "Blob (Blob) = 010203\n"
    "Cardinal (Cardinal) = 4294967294\n"
    "Ensemble (Set) = 05" + std::string(62, '0') + "\n"
    "Entier (Integer) = -2\n"
    "Int64 (Int64) = -3\n"
    "Page (Proprietes)\n"
    "  Marges (Proprietes)\n"
    "    Haut (Extended) = 1\n"
    "  Pied (String) = \"ligne 1\r\nligne 2\"\n"
    "Texte (String) = \"\xE9t\xE9 < &\"\n"
    "Vrai (Boolean) = vrai\n";

TEST(OutilProprietes, PrintsTlvBlocksAndXmlFilesAsIndentedTrees) {
  int statut = -1;
  EXPECT_EQ(velcor::test::SortieCommande("'" + kOutil + "' '" + kValide + "'", &statut), kArbreValide);
  EXPECT_EQ(statut, 0);

  const std::filesystem::path dossier = std::filesystem::path(VELCOR_BINARY_DIR) / "tests/reports/engine";
  const std::string decale = (dossier / "decale.bin").string();
  velcor::test::EcrireFichierEntier(decale, "entete" + velcor::test::LireFichierEntier(kValide));
  EXPECT_EQ(velcor::test::SortieCommande("'" + kOutil + "' '" + decale + "' 6"), kArbreValide);

  const std::string xml = (dossier / "parametres.xml").string();
  velcor::test::EcrireFichierEntier(
      xml,
      "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Publication>\r\n  <Rapport>"
      "<Proprietes nom=\"OptionsRapport\"><Integer nom=\"NbCopies\" val=\"2\"/></Proprietes></Rapport>\r\n"
      "  <Grille><Boolean nom=\"B\" val=\"0\"/><String nom=\"T\">Ann\xE9" "e</String></Grille>\r\n</Publication>\r\n");
  EXPECT_EQ(velcor::test::SortieCommande("'" + kOutil + "' '" + xml + "'", &statut),
            "<Publication>\n"
            "  <Rapport>\n"
            "    OptionsRapport (Proprietes)\n"
            "      NbCopies (Integer) = 2\n"
            "  <Grille>\n"
            "    B (Boolean) = faux\n"
            "    T (String) = \"Ann\xE9" "e\"\n");
  EXPECT_EQ(statut, 0);

  // A damaged block says why (first on the error output, which the sanitizers' report may
  // follow), and fails.
  const std::string abime = VELCOR_SOURCE_DIR "/fuzz/corpus/proprietes_tlv/valeur_geante";
  const std::string erreur = velcor::test::SortieCommande("'" + kOutil + "' '" + abime + "' 2>&1", &statut);
  EXPECT_EQ(erreur.substr(0, erreur.find('\n')),
            "Corruption : propri\xE9t\xE9 de 2147483647 octets au-del\xE0 de la fin du bloc");
  EXPECT_NE(statut, 0);
}

}  // namespace
