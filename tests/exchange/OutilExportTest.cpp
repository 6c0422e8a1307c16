// The export tool on the sample school: its three files hold the same subjects, in the same order,
// as Python's csv module and dbfread read them and as the fixed widths cut them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/exchange/OutilsEchange.h"

namespace {

namespace fs = std::filesystem;

// A last fin adds no empty element, while text after it is kept: "a\r\nb" and "a\r\nb\r\n" both
// give {a, b}. fin must not be empty, or p would stop advancing.
std::vector<std::string> Lignes(const std::string& texte, const std::string& fin) {
  std::vector<std::string> lignes;
  for (size_t p = 0; p < texte.size();) {
    const size_t f = texte.find(fin, p);
    // Without a further fin, f is npos and npos - p is still large enough for substr to take the
    // whole rest.
    lignes.push_back(texte.substr(p, f - p));
    p = f == std::string::npos ? texte.size() : f + fin.size();
  }
  return lignes;
}

std::string Rogne(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

TEST(OutilExport, MatieresDeLaBaseExemple) {
  const fs::path d = velcor::test::DossierEssai("outil-export");
  const std::string outil = std::string(VELCOR_BINARY_DIR) + "/tools/outil_export";
  const std::string base = std::string(VELCOR_BINARY_DIR) + "/tools/exemple/Exemple.SMP";
  int statut = -1;
  const std::string sortie = velcor::test::SortieCommande("'" + outil + "' '" + base + "' '" + d.string() + "'", &statut);
  ASSERT_EQ(statut, 0) << sortie;
  // The tool's output must begin with the number of subjects; every size and index below is
  // derived from it.
  const int nombre = std::stoi(sortie);
  ASSERT_GT(nombre, 0) << sortie;

  // Fixed widths: code 16, label 30, full name 65, hours 6, colour 11.
  const std::vector<std::string> fixes = Lignes(velcor::test::LireFichierEntier(d / "MatieresLargeur.TXT"), "\r\n");
  ASSERT_EQ(fixes.size(), static_cast<size_t>(nombre) + 1);
  EXPECT_EQ(fixes[0].substr(0, 23), "Code            Libell\xE9");
  std::vector<std::string> attendu;
  for (size_t i = 1; i < fixes.size(); ++i) {
    // Stops before the cuts below, since substr throws when a line is shorter than the start it is
    // given.
    ASSERT_EQ(fixes[i].size(), 16u + 30 + 65 + 6 + 11) << fixes[i];
    attendu.push_back(Rogne(fixes[i].substr(0, 16)) + "|" + Rogne(fixes[i].substr(16, 30)));
  }

  if (!velcor::test::ModulePython("dbfread", "python3-dbfread")) return;
  // Each line is printed in hexadecimal, so accents reach the test as cp1252 bytes whatever
  // encoding Python's output has.
  const std::string script = R"(
import csv, sys, dbfread
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    lignes = list(csv.reader(f, delimiter=';'))
print(';'.join(lignes[0]).encode('cp1252').hex())
for l in lignes[1:]:
    print(('csv ' + l[0] + '|' + l[1]).encode('cp1252').hex())
t = dbfread.DBF(sys.argv[2], encoding='cp850', char_decode_errors='strict')
print(','.join(f.name for f in t.fields).encode('cp1252').hex())
for r in t:
    print(('dbf ' + r['CODE'] + '|' + r['LIBELLE']).encode('cp1252').hex())
)";
  const std::string lu =
      velcor::test::ExecuterPython(script, {(d / "Matieres.TXT").string(), (d / "Matieres.DBF").string()}, &statut);
  ASSERT_EQ(statut, 0) << lu;
  std::vector<std::string> lignes;
  for (const std::string& h : Lignes(lu, "\n")) lignes.push_back(velcor::test::DepuisHexa(h));
  // With 3 subjects: csv heading at 0, csv rows 1 to 3, field names at 4, dbf rows 5 to 7, hence 8
  // lines.
  ASSERT_EQ(lignes.size(), 2u * nombre + 2);
  EXPECT_EQ(lignes[0], "Code;Libell\xE9;Nom complet;Heures par jour;Couleur");
  // A dBASE field name holds at most 10 characters, so "Nom complet" ends as NOM_COMPLE.
  EXPECT_EQ(lignes[nombre + 1], "CODE,LIBELLE,NOM_COMPLE,HEURES_PAR,COULEUR");
  for (int i = 0; i < nombre; ++i) {
    EXPECT_EQ(lignes[1 + i], "csv " + attendu[i]);
    EXPECT_EQ(lignes[nombre + 2 + i], "dbf " + attendu[i]);
  }
}

}  // namespace
