/*
 * Compares generated desktop entries byte for byte with the expected text, and checks the
 * splitting of Windows command lines against a table.
 */
#include "platform/core/FichierDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velcor::platform;

TEST(FichierDesktop, EveryTextIsEscaped) {
  ContenuFichierDesktop c;
  // The leading space becomes \s and the line break \n, so a name cannot add an Exec line of its
  // own.
  c.nom = " Profil\nExec=rm -rf ~\\x";
  c.cible = "/opt/Velcor/bin/client lyc\xC3\xA9\x65";
  // Exec is escaped twice, as a quoted argument and then as a text value: a quote ends up as \\"
  // and one backslash as four. The percent sign is doubled because a single one starts a field
  // code.
  c.arguments = {"Profil \"A\" $HOME `id` 100% \\"};
  c.dossierTravail = "/opt/Velcor";
  c.description = "Ligne\x01un\ttab";
  EXPECT_EQ(TexteFichierDesktop(c),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=\\sProfil\\nExec=rm -rf ~\\\\x\n"
            "Comment=Ligne un\\ttab\n"
            "Exec=\"/opt/Velcor/bin/client lyc\xC3\xA9\x65\" "
            "\"Profil \\\\\"A\\\\\" \\\\$HOME \\\\`id\\\\` 100%% \\\\\\\\\"\n"
            "Path=/opt/Velcor\n"
            "Terminal=false\n");
  // Fields left empty drop their lines: neither Comment nor Path is written.
  ContenuFichierDesktop minimal;
  minimal.nom = "N";
  minimal.cible = "/p";
  EXPECT_EQ(TexteFichierDesktop(minimal),
            "[Desktop Entry]\nType=Application\nName=N\nExec=\"/p\"\nTerminal=false\n");
}

TEST(FichierDesktop, WindowsCommandLineSplitting) {
  struct Cas {
    const char* ligne;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"\"Profil A\"", {"Profil A"}},
      {"  a  b\t c ", {"a", "b", "c"}},
      {"\"\"", {""}},
      {"x\"y z\"w", {"xy zw"}},
      {"a\\\\\"b c\"", {"a\\b c"}},   // two backslashes and a quote: one backslash, quote groups
      {"a\\\"b", {"a\"b"}},           // one backslash and a quote: a literal quote
      {"C:\\Program\\x", {"C:\\Program\\x"}},
      {"", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(DecouperLigneDeCommande(c.ligne), c.attendus) << c.ligne;
}

