/*
 * Exercises a settings store that keeps registry-like keys and typed values in one text file per
 * scope. The fixture redirects both scopes to a scratch folder; tests write and read through the
 * store, and use Contenu and Ecrire to see or plant the raw bytes. The redirection outlives a
 * test, so TearDown clears it with empty paths, after which the environment chooses the files
 * again. A read takes the wanted type from the value passed in, so that type must be set before
 * the call.
 */
#include "platform/core/MagasinReglages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

using namespace velcor::platform;
namespace fs = std::filesystem;

namespace {

class MagasinReglagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() /
               ("magasin-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    // Neither folder is created here, so the first write to a scope has to make its own parent
    // folder.
    DefinirFichierReglages(PorteeReglages::Machine, dossier_ / "machine" / "registre.ini");
    DefinirFichierReglages(PorteeReglages::Utilisateur, dossier_ / "user" / "registre.ini");
  }
  void TearDown() override {
    DefinirFichierReglages(PorteeReglages::Machine, {});
    DefinirFichierReglages(PorteeReglages::Utilisateur, {});
    fs::remove_all(dossier_);
  }
  // A missing file reads as an empty text, which lets a test show that a scope was not written.
  std::string Contenu(PorteeReglages p) {
    std::ifstream f(FichierReglages(p), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // Goes around the store and replaces the whole file. Binary mode keeps line ends such as \r\n
  // exactly as given.
  void Ecrire(PorteeReglages p, const std::string& texte) {
    fs::create_directories(FichierReglages(p).parent_path());
    std::ofstream(FichierReglages(p), std::ios::binary) << texte;
  }
  fs::path dossier_;
};

// These three helpers leave the field their type does not use empty or zero, so a round trip can
// compare both fields whatever the type.
ValeurReglage Texte(std::string s) { return {TypeReglage::Texte, std::move(s), 0}; }
ValeurReglage Entier(std::uint32_t n) { return {TypeReglage::Entier, {}, n}; }
ValeurReglage Octets(std::string s) { return {TypeReglage::Binaire, std::move(s), 0}; }

}  // namespace

TEST_F(MagasinReglagesTest, EveryTypeRoundTrips) {
  // The second text holds the characters that have a role in the file (quote, backslash,
  // semicolon, equals sign, brackets, line breaks) as well as bytes above 0x7F. The last binary
  // value starts with a zero byte, hence its explicit length.
  const ValeurReglage valeurs[] = {
      Texte(""), Texte("C:\\Bases\\\"Lyc\xE9\x65\" \x80\n\r\t\x01;=[x]"), Texte(std::string(16383, 'a')),
      Entier(0), Entier(5000), Entier(0xFFFFFFFFu),
      Octets(""), Octets(std::string("\x00\xFF\x10", 3))};
  int n = 0;
  for (const ValeurReglage& v : valeurs) {
    const std::string nom = "Valeur " + std::to_string(++n);
    ASSERT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "Software\\Velcor\\T", nom, v),
              ResultatReglage::Ok);
  }
  n = 0;
  for (const ValeurReglage& v : valeurs) {
    const std::string nom = "Valeur " + std::to_string(++n);
    ValeurReglage lu;
    lu.type = v.type;
    ASSERT_EQ(LireReglage(PorteeReglages::Utilisateur, "Software\\Velcor\\T", nom, lu),
              ResultatReglage::Ok)
        << nom;
    EXPECT_EQ(lu.octets, v.octets) << nom;
    EXPECT_EQ(lu.entier, v.entier) << nom;
  }
}

TEST_F(MagasinReglagesTest, FileLayoutIsExact) {
  // Backslashes around the key are dropped, so this write and the next share one section. The
  // single byte E9 is stored as UTF-8, C3 A9, and 5000 becomes the eight hexadecimal digits
  // 00001388.
  EcrireReglage(PorteeReglages::Utilisateur, "\\Software\\Velcor\\", "Lyc\xE9\x65", Texte("a\"b\\c"));
  EcrireReglage(PorteeReglages::Utilisateur, "Software\\Velcor", "Port", Entier(5000));
  EcrireReglage(PorteeReglages::Utilisateur, "Software\\Velcor\\Internet", "Bloc",
                Octets(std::string("\x01\xFF\x00", 3)));
  EXPECT_EQ(Contenu(PorteeReglages::Utilisateur),
            "[Software\\Velcor]\n"
            "\"Lyc\xC3\xA9\x65\"=\"a\\\"b\\\\c\"\n"
            "\"Port\"=dword:00001388\n"
            "\n"
            "[Software\\Velcor\\Internet]\n"
            "\"Bloc\"=hex:01,ff,00\n");
  EXPECT_TRUE(Contenu(PorteeReglages::Machine).empty());
}

TEST_F(MagasinReglagesTest, NamesIgnoreCaseAndWritesReplace) {
  EcrireReglage(PorteeReglages::Machine, "Software\\Velcor\\TESSALY\\5.0\\Session", "Base 1",
                Texte("un"));
  EcrireReglage(PorteeReglages::Machine, "software\\velcor\\Tessaly\\5.0\\session", "BASE 1",
                Texte("deux"));
  ValeurReglage lu;
  EXPECT_EQ(LireReglage(PorteeReglages::Machine, "SOFTWARE\\VELCOR\\TESSALY\\5.0\\SESSION",
                        "base 1", lu),
            ResultatReglage::Ok);
  EXPECT_EQ(lu.octets, "deux");
  // One section and one value: the first spelling is kept.
  EXPECT_EQ(Contenu(PorteeReglages::Machine),
            "[Software\\Velcor\\TESSALY\\5.0\\Session]\n\"Base 1\"=\"deux\"\n");
}

TEST_F(MagasinReglagesTest, FailuresAreTold) {
  EcrireReglage(PorteeReglages::Utilisateur, "A\\B\\C", "t", Texte("12345"));
  ValeurReglage lu;
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "A\\X", "t", lu), ResultatReglage::CleAbsente);
  // A parent of an existing key exists, as in the registry.
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "A\\B", "t", lu),
            ResultatReglage::ValeurAbsente);
  EXPECT_TRUE(CleReglagesExiste(PorteeReglages::Utilisateur, "a\\b"));
  // Only parents are implied by an existing key: a child such as A\B\C\D does not exist, nor does
  // A\B\CC, which merely begins with the same characters as A\B\C.
  EXPECT_FALSE(CleReglagesExiste(PorteeReglages::Utilisateur, "A\\B\\C\\D"));
  EXPECT_FALSE(CleReglagesExiste(PorteeReglages::Utilisateur, "A\\B\\"
                                                              "CC"));
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "A\\B\\C", "u", lu),
            ResultatReglage::ValeurAbsente);
  ValeurReglage entier = Entier(7);
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "A\\B\\C", "t", entier),
            ResultatReglage::TypeDifferent);
  // A refused read leaves the caller's value alone: the 7 is still there.
  EXPECT_EQ(entier.entier, 7u);
  // The last argument is the longest text accepted, in bytes and inclusive: "12345" is refused at
  // 4 and read at 5.
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "A\\B\\C", "t", lu, 4), ResultatReglage::TropLong);
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "A\\B\\C", "t", lu, 5), ResultatReglage::Ok);
  EXPECT_EQ(LireReglage(PorteeReglages::Machine, "A\\B\\C", "t", lu), ResultatReglage::CleAbsente);
  // A line break in a key would split its section header over two lines, so the write is refused.
  EXPECT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "A\nB", "t", Texte("x")),
            ResultatReglage::EcritureImpossible);
}

TEST_F(MagasinReglagesTest, UnwritableFileFailsWithoutTouchingTheOtherScope) {
  fs::create_directories(dossier_);
  // A plain file stands where the parent folder should be. The write then fails for any user,
  // whereas a permission bit would not stop root.
  std::ofstream(dossier_ / "bloque") << "x";
  DefinirFichierReglages(PorteeReglages::Machine, dossier_ / "bloque" / "registre.ini");
  EXPECT_EQ(EcrireReglage(PorteeReglages::Machine, "K", "v", Texte("x")),
            ResultatReglage::EcritureImpossible);
  EXPECT_FALSE(fs::exists(FichierReglages(PorteeReglages::Utilisateur)));
}

TEST_F(MagasinReglagesTest, HandWrittenFileWithDamagedLines) {
  // Each damaged line is skipped without spoiling its neighbours: "n" is still read after three
  // bad ones. The unclosed header also ends K, so "lost" does not fall into the key before it.
  Ecrire(PorteeReglages::Utilisateur,
         "; comment\r\n"
         "\"orphan\"=\"no section\"\r\n"
         "[K]\r\n"
         "\"ok\"=\"bon\"\r\n"
         "\"bad escape\"=\"a\\qb\"\r\n"
         "\"short\"=dword:123\r\n"
         "\"odd\"=hex:0\r\n"
         "\"n\"=dword:0000000A\r\n"
         "[unclosed\r\n"
         "\"lost\"=\"x\"\r\n");
  ValeurReglage v;
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "K", "ok", v), ResultatReglage::Ok);
  EXPECT_EQ(v.octets, "bon");
  for (const char* nom : {"orphan", "bad escape", "short", "odd", "lost"}) {
    // The type asked for follows what the line claims to be: integer for "short", binary for
    // "odd", text for the others. A refusal then comes from the damage and not from TypeDifferent.
    ValeurReglage x = nom[0] == 's' ? Entier(0) : nom[0] == 'o' && nom[1] == 'd' ? Octets("") : Texte("");
    EXPECT_NE(LireReglage(PorteeReglages::Utilisateur, "K", nom, x), ResultatReglage::Ok) << nom;
  }
  ValeurReglage n = Entier(0);
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "K", "n", n), ResultatReglage::Ok);
  EXPECT_EQ(n.entier, 10u);
}

// A write changes the line of its value, or adds one, and leaves every other line as it was:
// comments, damaged lines, and texts outside the code page, which the interface cannot give
// back ("?" in their place) but the file keeps.
TEST_F(MagasinReglagesTest, AWriteKeepsEveryOtherLineByteForByte) {
  const std::string avant =
      "; r\xC3\xA9glages \xC3\xA9" "crits \xC3\xA0 la main\r\n"
      "[K]\r\n"
      "\"Ville\"=\"\xC5\x81\xC3\xB3" "d\xC5\xBA\"\r\n"
      "\"bad escape\"=\"a\\qb\"\r\n"
      "ligne libre\r\n"
      "\"N\"=dword:00000001\r\n"
      "# fin de K\r\n"
      "[\xC5\x81\xC3\xB3" "d\xC5\xBA]\n"
      "\"x\"=\"y\"";
  Ecrire(PorteeReglages::Utilisateur, avant);
  ValeurReglage ville;
  ASSERT_EQ(LireReglage(PorteeReglages::Utilisateur, "K", "ville", ville), ResultatReglage::Ok);
  // The first and last letters have no place in the code page and come back as "?", while the
  // second is the single byte F3.
  EXPECT_EQ(ville.octets, "?\xF3" "d?");

  // The changed line keeps its spelling "N" and its \r\n, although the write asked for "n"; only
  // the number differs.
  ASSERT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "k", "n", Entier(2)), ResultatReglage::Ok);
  // A new value goes right after the last value of its key, before the closing comment, and its
  // line ends with \n alone.
  ASSERT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "K", "Nouveau", Texte("\xE9t\xE9")), ResultatReglage::Ok);
  // The planted file has no final line break, so one is added before the blank line and the new
  // section; otherwise the header would join the last value.
  ASSERT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "Autre", "Z", Texte("")), ResultatReglage::Ok);
  EXPECT_EQ(Contenu(PorteeReglages::Utilisateur),
            "; r\xC3\xA9glages \xC3\xA9" "crits \xC3\xA0 la main\r\n"
            "[K]\r\n"
            "\"Ville\"=\"\xC5\x81\xC3\xB3" "d\xC5\xBA\"\r\n"
            "\"bad escape\"=\"a\\qb\"\r\n"
            "ligne libre\r\n"
            "\"N\"=dword:00000002\r\n"
            "\"Nouveau\"=\"\xC3\xA9t\xC3\xA9\"\n"
            "# fin de K\r\n"
            "[\xC5\x81\xC3\xB3" "d\xC5\xBA]\n"
            "\"x\"=\"y\"\n"
            "\n"
            "[Autre]\n"
            "\"Z\"=\"\"\n");
  ValeurReglage n = Entier(0);
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "K", "N", n), ResultatReglage::Ok);
  EXPECT_EQ(n.entier, 2u);
}

// The value a read takes is the last of its name in the key, wherever the key's blocks are; a
// write changes that one.
TEST_F(MagasinReglagesTest, RepeatedNamesAndKeys) {
  Ecrire(PorteeReglages::Utilisateur, "[K]\n\"v\"=\"1\"\n[L]\n\"v\"=\"autre\"\n[k]\n\"V\"=\"2\"\n\"w\"=\"3\"\n");
  ValeurReglage v;
  ASSERT_EQ(LireReglage(PorteeReglages::Utilisateur, "K", "v", v), ResultatReglage::Ok);
  EXPECT_EQ(v.octets, "2");
  // The second block of K holds the value that counts, so "V" there becomes 4 and the "1" in the
  // first block stays. The new "u" is added at the end of that last block.
  ASSERT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "K", "v", Texte("4")), ResultatReglage::Ok);
  ASSERT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "K", "u", Texte("5")), ResultatReglage::Ok);
  EXPECT_EQ(Contenu(PorteeReglages::Utilisateur),
            "[K]\n\"v\"=\"1\"\n[L]\n\"v\"=\"autre\"\n[k]\n\"V\"=\"4\"\n\"w\"=\"3\"\n\"u\"=\"5\"\n");
}

// A file past the size limit is neither read nor written over.
TEST_F(MagasinReglagesTest, AFileLargerThanTheLimitIsLeftAlone) {
  Ecrire(PorteeReglages::Utilisateur, "[K]\n\"v\"=\"1\"\n");
  // Growing the file pads it with zero bytes and leaves the section at its head intact, so
  // CleAbsente below can only come from the size.
  fs::resize_file(FichierReglages(PorteeReglages::Utilisateur), kTailleMaximaleFichierReglages + 1);
  ValeurReglage v;
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "K", "v", v), ResultatReglage::CleAbsente);
  EXPECT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "K", "v", Texte("2")), ResultatReglage::EcritureImpossible);
  EXPECT_EQ(fs::file_size(FichierReglages(PorteeReglages::Utilisateur)), kTailleMaximaleFichierReglages + 1);
  // The limit itself is allowed: cut back by one byte, the same file is read again, and the zeros
  // after the last line do no harm.
  fs::resize_file(FichierReglages(PorteeReglages::Utilisateur), kTailleMaximaleFichierReglages);
  EXPECT_EQ(LireReglage(PorteeReglages::Utilisateur, "K", "v", v), ResultatReglage::Ok);
  EXPECT_EQ(v.octets, "1");
}

TEST_F(MagasinReglagesTest, EnvironmentChoosesTheFiles) {
  // Empty paths lift the fixture's redirection; without this the environment would not be
  // consulted.
  DefinirFichierReglages(PorteeReglages::Machine, {});
  DefinirFichierReglages(PorteeReglages::Utilisateur, {});
  const char* ancienConfig = std::getenv("XDG_CONFIG_HOME");
  // The text is copied because later setenv calls may invalidate the pointer from getenv, which
  // afterwards serves only to tell whether the variable was set.
  const std::string garde = ancienConfig ? ancienConfig : "";
  ::setenv("XDG_CONFIG_HOME", "/x/config", 1);
  ::setenv("VELCOR_REGISTRE_MACHINE", "/y/machine.ini", 1);
  EXPECT_EQ(FichierReglages(PorteeReglages::Utilisateur), fs::path("/x/config/Velcor/registre.ini"));
  // VELCOR_REGISTRE_MACHINE names the file itself, while the XDG variables name a folder under
  // which Velcor/registre.ini is added.
  EXPECT_EQ(FichierReglages(PorteeReglages::Machine), fs::path("/y/machine.ini"));
  ::unsetenv("VELCOR_REGISTRE_MACHINE");
  ::setenv("XDG_CONFIG_DIRS", "/etc/a:/etc/b", 1);
  // With several folders in XDG_CONFIG_DIRS, the first one is taken.
  EXPECT_EQ(FichierReglages(PorteeReglages::Machine), fs::path("/etc/a/Velcor/registre.ini"));
  const char* ancienHome = std::getenv("HOME");
  const std::string gardeHome = ancienHome ? ancienHome : "";
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", "relatif", 1);
  // A relative HOME is not used, so the user scope has no file at all, and a write reports failure
  // instead of landing in the current folder.
  EXPECT_TRUE(FichierReglages(PorteeReglages::Utilisateur).empty());
  EXPECT_EQ(EcrireReglage(PorteeReglages::Utilisateur, "K", "v", Texte("x")),
            ResultatReglage::EcritureImpossible);
  if (ancienHome) ::setenv("HOME", gardeHome.c_str(), 1);
  if (ancienConfig)
    ::setenv("XDG_CONFIG_HOME", garde.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("XDG_CONFIG_DIRS");
}
