// The dBASE writer: its bytes against hand-written ones, its tables read back by an independent
// reader (dbfread), the file kept as ".BAK", and a write that fails (the file size limit of the
// system) leaving the former file in place.

#include "exchange/DBase.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/CalendrierFrancais.h"
#include "tests/exchange/OutilsEchange.h"

namespace velcor::echange {
namespace {

namespace fs = std::filesystem;
using velcor::test::DossierEssai;
using velcor::test::LireFichierEntier;
using velcor::test::EcrireFichierEntier;

// A table is described first, with a file name and then its fields, and only then written.
// EcrireTableDBase calls a routine before each record: the routine fills fields by name and
// returns false to keep the record, or true to end the table without it. The tests compare the
// resulting files with bytes assembled by the small helpers here, or have Python read them. The
// others provoke errors and check that EDBError comes out and that the former file survives.
std::string Octets(std::initializer_list<int> valeurs) {
  std::string s;
  for (const int v : valeurs) s.push_back(static_cast<char>(v));
  return s;
}
std::string Zeros(size_t n) { return std::string(n, '\0'); }

// Builds a field descriptor of 32 bytes: 11 for the padded name, 1 for the letter, 4 zeros, 2 for
// length and decimals, 14 zeros. The name must not exceed 11 characters, or the unsigned
// subtraction wraps round.
std::string Descripteur(const std::string& nom, char lettre, int longueur, int decimales) {
  return nom + Zeros(11 - nom.size()) + lettre + Zeros(4) + Octets({longueur, decimales}) + Zeros(14);
}

using velcor::test::LocaleFrancaise;

TEST(DBase, TableVideOctetParOctet) {
  const fs::path d = DossierEssai("dbase-vide");
  TypeTableDBase t;
  InitialiserTableDBase((d / "VIDE.DBF").string(), t);
  AjouterChampDBase("NOM", GCD_Caractere, 5, 0, t);
  AjouterChampDBase("VAL", GCD_Numerique, 6, 2, t);
  int appels = 0;
  EcrireTableDBase(t, nullptr, [&](TypeTableDBase& table) {
    ++appels;
    // Numbering starts at 1, and the routine is called once even for a table that ends up empty.
    EXPECT_EQ(table.NumeroEnregistrement, 1u);
    return true;
  }, nullptr);
  LibererTableDBase(t);
  EXPECT_EQ(appels, 1);
  // 0x62 is 98, the header's size: 32 + 2 * 32 + 2. 0x0C is 12, a record's size: 1 leading byte +
  // 5 + 6.
  const std::string attendu = Octets({0x03, 0x5F, 0x04, 0x1C, 0, 0, 0, 0, 0x62, 0x00, 0x0C, 0x00}) + Zeros(20) +
                              Descripteur("NOM", 'C', 5, 0) + Descripteur("VAL", 'N', 6, 2) + Octets({0x0D, 0x00, 0x1A});
  EXPECT_EQ(LireFichierEntier(d / "VIDE.DBF"), attendu);
  EXPECT_FALSE(fs::exists(d / "VIDE.BAK"));
}

// Two records: the field kinds, blanks where nothing is written, the count rewritten at the end;
// the numbers keep "." under a locale whose separator is a comma, which they leave as it was.
TEST(DBase, EnregistrementsOctetParOctet) {
  const fs::path d = DossierEssai("dbase-enregistrements");
  LocaleFrancaise francaise;
  ASSERT_TRUE(francaise.Active());
  // Without a comma as separator here, finding "." in the file would prove nothing.
  ASSERT_EQ(LocaleFrancaise::Separateur(), ",");
  TypeTableDBase t;
  InitialiserTableDBase((d / "T.DBF").string(), t);
  AjouterChampDBase("NOM", GCD_Caractere, 5, 0, t);
  AjouterChampDBase("QTE", GCD_Numerique, 6, 0, t);
  AjouterChampDBase("PRIX", GCD_Numerique, 6, 2, t);
  AjouterChampDBase("JOUR", GCD_Date, 8, 0, t);
  AjouterChampDBase("NEGATIF", GCD_Numerique, 4, 0, t);
  EcrireTableDBase(t, nullptr, [&](TypeTableDBase& table) {
    switch (table.NumeroEnregistrement) {
      case 1:
        EcrireChaineDBase(table, "NOM", "\xE9t\xE9");  // "été"
        EcrireNombreDBase(table, "QTE", 7);
        EcrireNombreDBase(table, "PRIX", 2.5);
        EcrireDateDBase(table, "JOUR", velcor::platform::EncoderDate(2005, 9, 1));
        EcrireNombreDBase(table, "NEGATIF", -12);
        return false;
      case 2:
        // Seven characters for a field of 5: the text is cut to "ABCDE", where a number too wide
        // becomes asterisks. QTE is left unwritten in this record and must come out blank, not
        // keep the 7 of the record before.
        EcrireChaineDBase(table, "NOM", "ABCDEFG");
        // Date 0 stands for no date and leaves the 8 characters blank.
        EcrireDateDBase(table, "JOUR", 0);
        EcrireNombreDBase(table, "PRIX", 1234.567);  // rounded to its decimals
        EcrireNombreDBase(table, "NEGATIF", 12345);  // wider than its field
        EcrireChaineDBase(table, "nom", "x");        // another case: not found
        // An unknown field name is ignored: no exception, and the record is unchanged.
        EcrireChaineDBase(table, "ABSENT", "x");
        return false;
      default:
        return true;
    }
  }, nullptr);
  EXPECT_EQ(LocaleFrancaise::Separateur(), ",");
  // 0xC2 is 194, that is 32 + 5 * 32 + 2, and a record takes 1 + 5 + 6 + 6 + 8 + 4 = 30 bytes. The
  // count of 2 leaves out the third call, which only ended the table.
  const std::string entete = Octets({0x03, 0x5F, 0x04, 0x1C, 2, 0, 0, 0, 0xC2, 0x00, 30, 0x00}) + Zeros(20) +
                             Descripteur("NOM", 'C', 5, 0) + Descripteur("QTE", 'N', 6, 0) +
                             Descripteur("PRIX", 'N', 6, 2) + Descripteur("JOUR", 'D', 8, 0) +
                             Descripteur("NEGATIF", 'N', 4, 0) + Octets({0x0D, 0x00});
  // The text is converted on its way out: é is 0xE9 in the program and 0x82 in the file. Text is
  // aligned left, numbers right.
  const std::string r1 = std::string(" ") + Octets({0x82, 't', 0x82}) + "  " + "     7" + "  2.50" + "20050901" + " -12";
  // 1234.567 with 2 decimals needs 7 characters: the 6 of the field are marked as an overflow.
  const std::string r2attendu = std::string(" ") + "ABCDE" + "      " + "******" + "        " + "****";
  EXPECT_EQ(LireFichierEntier(d / "T.DBF"), entete + r1 + r2attendu + "\x1A");
}

TEST(DBase, NomsTypesEtChampsAbsents) {
  const fs::path d = DossierEssai("dbase-noms");
  TypeTableDBase t;
  InitialiserTableDBase((d / "N.DBF").string(), t);
  AjouterChampDBase("DOUZECARACTE", GCD_Caractere, 3, 0, t);
  AjouterChampDBase("QTE", GCD_Numerique, 3, 0, t);
  // A name keeps its first 10 characters, and the field is then found under the shortened name
  // only.
  EXPECT_EQ(NomChampDBase(t.Champs[0]), "DOUZECARAC");
  std::string texte = "abc";
  // The flag chooses the direction: true writes the text into the field, false reads the field
  // into the text. The result is the field's number counted from 1, or 0 when no name matches
  // exactly.
  EXPECT_EQ(AccederChampDBase(t, "DOUZECARAC", true, texte), 1u);
  EXPECT_EQ(AccederChampDBase(t, "douzecarac", true, texte), 0u);
  // Emptied so that "abc" below can only come from the field.
  texte.clear();
  EXPECT_EQ(AccederChampDBase(t, "DOUZECARAC", false, texte), 1u);
  EXPECT_EQ(texte, "abc");
  try {
    EcrireChaineDBase(t, "QTE", "x");
    // Reached only if the call above did not throw.
    ADD_FAILURE() << "a text into an N field";
  } catch (const EDBError& e) {
    EXPECT_EQ(std::string(e.what()), "Ce champ ne re\xE7oit pas de texte.\r\nFichier : " + (d / "N.DBF").string() +
                                         ", champ : QTE.");
  }
  EXPECT_THROW(EcrireNombreDBase(t, "DOUZECARAC", 1), EDBError);
  EXPECT_THROW(EcrireDateDBase(t, "QTE", 1), EDBError);
  // By a field's number: the same checks, and nothing outside the table.
  EcrireNombreChampDBase(t, 2, 42);
  EXPECT_EQ(AccederChampDBase(t, "QTE", false, texte), 2u);
  // The field is 3 wide, but its value is read back without padding.
  EXPECT_EQ(texte, "42");
  EXPECT_THROW(EcrireChaineChampDBase(t, 2, "x"), EDBError);
  EXPECT_THROW(EcrireDateChampDBase(t, 1, 1), EDBError);
  // The table has fields 1 and 2, so 0 and 3 lie just outside. Such numbers are ignored without an
  // exception, whereas a wrong type raises one.
  EcrireNombreChampDBase(t, 0, 1);
  EcrireNombreChampDBase(t, 3, 1);
  EcrireTexteChampDBase(t, 3, "x");

  // Headings made field names: ASCII, upper case, unique.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Nom", "NOM"}, {"nom", "NOM_2"}, {"Pr\xE9nom \xE9l\xE8ve", "PRENOM_ELE"}, {"Pr\xE9nom \xE9l\xE8ves", "PRENOM_E_2"},
      {"1re", "C1RE"}, {"", "C"}, {"\xC6", "C_"}, {"QTE", "QTE_2"}};
  // The order of the cases matters, since each name is added to the table before the next is made.
  // "PRENOM_ELE" is taken when the plural comes, so it is cut to 8 characters to leave room for
  // "_2" within 10. QTE clashes with the field added at the top of the test.
  for (const auto& [titre, nom] : cas) {
    EXPECT_EQ(NomChampDBaseUnique(t, titre), nom) << titre;
    AjouterChampDBase(NomChampDBaseUnique(t, titre), GCD_Caractere, 1, 0, t);
  }
}

TEST(DBase, FichierPrecedentGardeEnBak) {
  const fs::path d = DossierEssai("dbase-bak");
  const auto ecrire = [](const fs::path& f) {
    TypeTableDBase t;
    InitialiserTableDBase(f.string(), t);
    AjouterChampDBase("A", GCD_Caractere, 1, 0, t);
    EcrireTableDBase(t, nullptr, [](TypeTableDBase&) { return true; }, nullptr);
  };
  EcrireFichierEntier(d / "T.DBF", "ancien");
  // An older ".BAK" is replaced by the file being set aside, so only one former version remains.
  EcrireFichierEntier(d / "T.BAK", "plus ancien");
  ecrire(d / "T.DBF");
  EXPECT_EQ(LireFichierEntier(d / "T.BAK"), "ancien");
  // 32 bytes of header, 32 for the one field, and 3 closing bytes.
  EXPECT_EQ(LireFichierEntier(d / "T.DBF").size(), 32u + 32u + 3u);
  // A name without extension takes ".BAK"; a folder's dots are not an extension.
  fs::create_directories(d / "dossier.x");
  EcrireFichierEntier(d / "dossier.x" / "TABLE", "ancien");
  ecrire(d / "dossier.x" / "TABLE");
  EXPECT_EQ(LireFichierEntier(d / "dossier.x" / "TABLE.BAK"), "ancien");
}

// A table that cannot be created or written raises EDBError, removes what it wrote and gives
// the former file its name back.
TEST(DBase, EchecsDEcritureRendentLeFichierPrecedent) {
  const fs::path d = DossierEssai("dbase-echec");
  try {
    TypeTableDBase t;
    InitialiserTableDBase((d / "absent" / "T.DBF").string(), t);
    // No record routine is needed, because the creation of the file already fails.
    EcrireTableDBase(t, nullptr, nullptr, nullptr);
    ADD_FAILURE() << "a file in a missing folder";
  } catch (const EDBError& e) {
    EXPECT_EQ(std::string(e.what()), "Impossible de cr\xE9" "er le fichier " + (d / "absent" / "T.DBF").string() + ".");
  }

  EcrireFichierEntier(d / "T.DBF", "ancien");
  TypeTableDBase t;
  InitialiserTableDBase((d / "T.DBF").string(), t);
  AjouterChampDBase("TEXTE", GCD_Caractere, 200, 0, t);
  uint32_t derniere = 0;
  {
    // The header takes 66 bytes and a record 201, so 50 records end at 10116, under the limit of
    // 10150, and the 51st would end at 10317. The inner block ends the limit before the checks
    // that follow it.
    velcor::test::LimiteTailleFichiers limite(100 + 50 * 201);  // past record 50
    try {
      EcrireTableDBase(t, nullptr, [&](TypeTableDBase& table) {
        derniere = table.NumeroEnregistrement;
        EcrireChaineDBase(table, "TEXTE", std::string(200, 'x'));
        // Ends the table after 1000 records should no error come, so the test cannot run forever.
        return table.NumeroEnregistrement > 1000;
      }, nullptr);
      ADD_FAILURE() << "a write past the limit";
    } catch (const EDBError& e) {
      EXPECT_EQ(std::string(e.what()), "Erreur d'\xE9" "criture dans le fichier " + (d / "T.DBF").string() +
                                           " : le fichier pr\xE9" "c\xE9" "dent est conserv\xE9.");
    }
  }
  // The routine runs before its record is written, so it has seen at least number 51 when the
  // write fails.
  EXPECT_GT(derniere, 50u);
  EXPECT_EQ(LireFichierEntier(d / "T.DBF"), "ancien");
  EXPECT_FALSE(fs::exists(d / "T.BAK"));

  // The record routine's own error: the same.
  TypeTableDBase u;
  InitialiserTableDBase((d / "T.DBF").string(), u);
  AjouterChampDBase("QTE", GCD_Numerique, 2, 0, u);
  // The error starts inside the routine, as text for an N field, and must pass through
  // EcrireTableDBase, which still restores the former file.
  EXPECT_THROW(EcrireTableDBase(u, nullptr, [](TypeTableDBase& table) {
    EcrireChaineDBase(table, "QTE", "x");
    return false;
  }, nullptr), EDBError);
  EXPECT_EQ(LireFichierEntier(d / "T.DBF"), "ancien");
}

// An independent reader takes our table: accents, numbers, dates and blanks.
TEST(DBase, LuParDbfread) {
  if (!velcor::test::ModulePython("dbfread", "python3-dbfread")) return;
  const fs::path d = DossierEssai("dbase-dbfread");
  TypeTableDBase t;
  InitialiserTableDBase((d / "T.DBF").string(), t);
  AjouterChampDBase("NOM", GCD_Caractere, 12, 0, t);
  AjouterChampDBase("QTE", GCD_Numerique, 6, 0, t);
  AjouterChampDBase("PRIX", GCD_Numerique, 8, 2, t);
  AjouterChampDBase("JOUR", GCD_Date, 8, 0, t);
  EcrireTableDBase(t, nullptr, [](TypeTableDBase& table) {
    if (table.NumeroEnregistrement == 1) {
      EcrireChaineDBase(table, "NOM", "\xC9l\xE8ve \xE7\xE0");  // "Élève çà"
      EcrireNombreDBase(table, "QTE", 7);
      EcrireNombreDBase(table, "PRIX", -2.5);
      EcrireDateDBase(table, "JOUR", velcor::platform::EncoderDate(2005, 9, 1));
      return false;
    }
    if (table.NumeroEnregistrement == 2) return false;  // every field blank
    return true;
  }, nullptr);
  // Strict decoding makes Python fail on a byte that is not valid cp850, which shows in the exit
  // status. Records are printed in hexadecimal so that accents cross the pipe as plain ASCII.
  const std::string script = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp850', char_decode_errors='strict')
print(','.join(f.name + ':' + f.type for f in t.fields))
for r in t:
    print('|'.join(k + '=' + repr(v) for k, v in r.items()).encode('cp1252').hex())
)";
  int statut = -1;
  const std::string sortie = velcor::test::ExecuterPython(script, {(d / "T.DBF").string()}, &statut);
  ASSERT_EQ(statut, 0) << sortie;
  std::vector<std::string> lignes;
  // Cuts the output at line ends. A last line without one is taken whole, and p then moves to the
  // end to stop the loop.
  for (size_t p = 0; p < sortie.size();) {
    const size_t f = sortie.find('\n', p);
    lignes.push_back(sortie.substr(p, f - p));
    p = f == std::string::npos ? sortie.size() : f + 1;
  }
  // One line for the fields and one per record; asserted because the checks below index into the
  // list.
  ASSERT_EQ(lignes.size(), 3u) << sortie;
  EXPECT_EQ(lignes[0], "NOM:C,QTE:N,PRIX:N,JOUR:D");
  EXPECT_EQ(velcor::test::DepuisHexa(lignes[1]),
            "NOM='\xC9l\xE8ve \xE7\xE0'|QTE=7|PRIX=-2.5|JOUR=datetime.date(2005, 9, 1)");
  // A blank text field reads as an empty string, but blank numbers and dates read as None.
  EXPECT_EQ(velcor::test::DepuisHexa(lignes[2]), "NOM=''|QTE=None|PRIX=None|JOUR=None");
}

}  // namespace
}  // namespace velcor::echange
