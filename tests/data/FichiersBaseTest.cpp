// Stand-alone bases: table files, base files, backups, side files and archives.

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/TablePassante.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "foundation/netfichi.h"
#include "platform/core/Flux.h"

namespace fs = std::filesystem;
using velcor::test::DossierTemporaire;
using velcor::test::Hex;
using velcor::test::LireOctets;

namespace {

// Files may not grow past the limit while it is in force (what a full disk does to a save).
class LimiteTailleFichiers {
 public:
  explicit LimiteTailleFichiers(rlim_t octets) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &ancienne_);
    rlimit limite{octets, ancienne_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteTailleFichiers() { ::setrlimit(RLIMIT_FSIZE, &ancienne_); }

 private:
  rlimit ancienne_{};
};

// A table of 20-byte stored records: int32 value and 16 bytes of text, held as id + value.
struct LigneFichiersBaseTest {
  int32_t Ident;
  int32_t Valeur;
};
LigneFichiersBaseTest* tableFichiersBaseTest = nullptr;
uint8_t tamponFichiersBaseTest[20];

bool VersMemoireFichiersBaseTest(const void* stocke, void* t, int32_t ident, uint8_t) {
  auto* l = static_cast<LigneFichiersBaseTest*>(t);
  std::memcpy(&l->Valeur, stocke, 4);
  l->Ident = ident;
  return true;
}
bool VersStockeFichiersBaseTest(void* t, void* stocke, int32_t ident, uint8_t) {
  auto* l = static_cast<LigneFichiersBaseTest*>(t);
  std::memcpy(stocke, &l->Valeur, 4);
  std::memcpy(static_cast<uint8_t*>(stocke) + 4, "abc", 3);
  l->Ident = ident;
  return true;
}
bool PositionnerFichiersBaseTest(int32_t) { return false; }

class FichiersTables : public ::testing::Test {
 protected:
  void SetUp() override {
    LibererToutesLesTables();
    XiCreerTable(tableFichiersBaseTest, 0, sizeof(LigneFichiersBaseTest), 0);
    ASSERT_EQ(EnregistrerTablePersistante(tamponFichiersBaseTest, reinterpret_cast<void**>(&tableFichiersBaseTest), 20, ".TST", VersMemoireFichiersBaseTest,
                                          VersStockeFichiersBaseTest, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          PositionnerFichiersBaseTest, 0),
              1);
    NomFichierBase = dossier / "Ecole.SMP";
  }
  void TearDown() override {
    ViderRegistre();
    XiDetruireTable(tableFichiersBaseTest);
    tableFichiersBaseTest = nullptr;
    AfficherMessageFichiers = nullptr;
    NomFichierBase.clear();
  }
  void Inserer(int32_t valeur) {
    tableFichiersBaseTest->Ident = 0;
    tableFichiersBaseTest->Valeur = valeur;
    ASSERT_TRUE(XiInserer(tableFichiersBaseTest));
  }
  DossierTemporaire dossier;
};

TEST_F(FichiersTables, ThreeRecordsOfTwentyBytesMakeAnEightyByteFile) {
  Inserer(7);
  Inserer(8);
  Inserer(9);
  ASSERT_TRUE(SauverTableFichier(1, true));
  const std::string attendu = Hex(
      "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
      "07 00 00 00 61 62 63 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "08 00 00 00 61 62 63 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "09 00 00 00 61 62 63 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(LireOctets(dossier / "Ecole.TST"), attendu);
  std::vector<int32_t> idents;
  for (bool b = XiPremier(tableFichiersBaseTest, 0); b; b = XiSuivant(tableFichiersBaseTest, 0)) idents.push_back(tableFichiersBaseTest->Ident);
  EXPECT_EQ(idents, (std::vector<int32_t>{20, 40, 60}));
  EXPECT_EQ(NomFichierBase, dossier / "Ecole.TST");

  // Saved again: the previous file becomes the backup; an empty table is its header alone.
  XiDetruireTable(tableFichiersBaseTest);
  XiCreerTable(tableFichiersBaseTest, 0, sizeof(LigneFichiersBaseTest), 0);
  ASSERT_TRUE(SauverTableFichier(1, true));
  EXPECT_EQ(LireOctets(dossier / "Ecole_ancien.TST"), attendu);
  EXPECT_EQ(LireOctets(dossier / "Ecole.TST"), std::string(20, '\xFF'));
  EXPECT_EQ(CompterFichiersTables(), 1);
}

// From the third save on, the backup's file is written again in place of a new one (the current file
// and the backup swap names, then the current one is rewritten): the files must hold what the plain
// way (the old backup deleted, the current file renamed, a new one made) leaves, and a backup that
// is not a plain file of its own (another name for it, or a link) is never written through.
TEST_F(FichiersTables, ASaveOverAnOldBackupLeavesWhatAFreshFileLeaves) {
  auto contenu = [](std::initializer_list<int32_t> valeurs) {
    std::string octets(20, '\xFF');
    for (const int32_t v : valeurs) {
      std::string r(20, '\0');
      std::memcpy(r.data(), &v, 4);
      r.replace(4, 3, "abc");
      octets += r;
    }
    return octets;
  };
  const fs::path courant = dossier / "Ecole.TST", ancien = dossier / "Ecole_ancien.TST";
  for (int32_t v : {1, 2, 3}) Inserer(v);
  ASSERT_TRUE(SauverTableFichier(1, true));
  ASSERT_TRUE(SauverTableFichier(1, true));
  // Fewer records than the backup's file holds: nothing of its former bytes may stay behind.
  XiDetruireTable(tableFichiersBaseTest);
  XiCreerTable(tableFichiersBaseTest, 0, sizeof(LigneFichiersBaseTest), 0);
  Inserer(9);
  ASSERT_TRUE(SauverTableFichier(1, true));
  EXPECT_EQ(LireOctets(courant), contenu({9}));
  EXPECT_EQ(LireOctets(ancien), contenu({1, 2, 3}));

  // A backup with a second name: that name keeps its bytes.
  const fs::path autreNom = dossier / "copie.TST";
  fs::create_hard_link(ancien, autreNom);
  Inserer(10);
  ASSERT_TRUE(SauverTableFichier(1, true));
  EXPECT_EQ(LireOctets(autreNom), contenu({1, 2, 3}));
  EXPECT_EQ(LireOctets(ancien), contenu({9}));
  EXPECT_EQ(LireOctets(courant), contenu({9, 10}));

  // A backup that is a link: the file it points to keeps its bytes, the link goes as before.
  fs::remove(ancien);
  fs::create_symlink(autreNom, ancien);
  Inserer(11);
  ASSERT_TRUE(SauverTableFichier(1, true));
  EXPECT_EQ(LireOctets(autreNom), contenu({1, 2, 3}));
  EXPECT_FALSE(fs::is_symlink(ancien));
  EXPECT_EQ(LireOctets(ancien), contenu({9, 10}));
  EXPECT_EQ(LireOctets(courant), contenu({9, 10, 11}));

  // A save that fails after the swap puts the previous file back, the backup gone, as before.
  {
    for (int i = 0; i < 100; ++i) Inserer(i);
    LimiteTailleFichiers limite(1000);
    EXPECT_FALSE(SauverTableFichier(1, true));
  }
  EXPECT_EQ(LireOctets(courant), contenu({9, 10, 11}));
  EXPECT_FALSE(fs::exists(ancien));
}

TEST_F(FichiersTables, AFailedSaveIsReportedAndThePreviousFileComesBack) {
  Inserer(7);
  ASSERT_TRUE(SauverTableFichier(1, true));
  const std::string avant = LireOctets(dossier / "Ecole.TST");
  for (int i = 0; i < 100; ++i) Inserer(i);
  {
    LimiteTailleFichiers limite(1000);
    EXPECT_FALSE(SauverTableFichier(1, true));
  }
  EXPECT_EQ(LireOctets(dossier / "Ecole.TST"), avant);
  EXPECT_FALSE(fs::exists(dossier / "Ecole_ancien.TST"));
  EXPECT_TRUE(ErreurFichier);
}

TEST_F(FichiersTables, ReadOnlyFilesAreRefusedWithTheirMessage) {
  std::vector<std::string> messages;
  AfficherMessageFichiers = [&](const std::string& texte, const std::string& titre) {
    messages.push_back(titre + "|" + texte);
  };
  // A missing base file is created, with every missing table file (a header record each).
  ASSERT_TRUE(OuvrirBase(dossier / "Ecole", kModeLectureEcriture, true));
  EXPECT_EQ(NomFichierBase, dossier / "Ecole.SMP");
  EXPECT_EQ(LireOctets(dossier / "Ecole.TST"), std::string(20, '\xFF'));
  EXPECT_TRUE(fs::exists(dossier / "Ecole.SMP"));

  fs::permissions(dossier / "Ecole.TST", fs::perms::owner_read | fs::perms::group_read);
  NomFichierBase = "avant";
  EXPECT_FALSE(OuvrirBase(dossier / "Ecole", kModeLectureEcriture, true));
  EXPECT_EQ(NomFichierBase, "avant");
  fs::permissions(dossier / "Ecole.SMP", fs::perms::owner_read);
  EXPECT_FALSE(OuvrirBase(dossier / "Ecole", kModeLectureEcriture, false));
  EXPECT_EQ(NomFichierBase, "avant");
  EXPECT_EQ(messages, (std::vector<std::string>{
                          TraduireCleFichiers("netfichiI") + "|" + TraduireCleFichiers("netfichiA") + " (.TST) " +
                              TraduireCleFichiers("netfichie"),
                          TraduireCleFichiers("netbasesI") + "|" + TraduireCleFichiers("netbasesA") + ".SMP" +
                              TraduireCleFichiers("netbases)")}));
  // A base file that cannot be created answers false and puts the name back.
  EXPECT_FALSE(OuvrirBase(dossier / "absent/Ecole", kModeLectureEcriture, false));
  EXPECT_EQ(NomFichierBase, "avant");
}

TEST_F(FichiersTables, SideFilesAreMatchedLiterallyAndArchivedAsAList) {
  for (const char* f : {"Ec*le.SMP", "Ec*le.TST", "Ec*le.AB", "Ec*le.c", "Ec*le.spr", "Ec*le.ABC", "Ecole.AB",
                        "Ec*le", "Ex*le.AB", "Ec*lerie.AB"})
    velcor::test::EcrireOctets(dossier / f, "x");
  auto noms = [](std::vector<std::string> v) {
    std::vector<std::string> n;
    for (const std::string& f : v) n.push_back(fs::path(f).filename().string());
    std::sort(n.begin(), n.end());
    return n;
  };
  EXPECT_EQ(noms(FichiersAnnexes(dossier / "Ec*le")), (std::vector<std::string>{"Ec*le.AB", "Ec*le.c", "Ec*le.spr"}));

  struct Archive : IArchiveBase {
    std::string nom;
    std::vector<std::string> fichiers;
    void DefinirNomFichier(const std::string& n) override { nom = n; }
    void AjouterFichier(const std::string& f) override { fichiers.push_back(f); }
  } archive;
  ArchiverBase(dossier / "Ec*le", dossier / "sauvegarde.zip", archive);
  EXPECT_EQ(archive.nom, dossier / "sauvegarde.zip");
  ASSERT_EQ(archive.fichiers.size(), 5u);
  EXPECT_EQ(archive.fichiers[0], dossier / "Ec*le.SMP");
  EXPECT_EQ(archive.fichiers[1], dossier / "Ec*le.TST");

  ASSERT_TRUE(SupprimerFichiersBase(dossier / "Ec*le"));
  std::vector<std::string> restants;
  for (const auto& e : fs::directory_iterator(dossier.Chemin())) restants.push_back(e.path().filename().string());
  std::sort(restants.begin(), restants.end());
  EXPECT_EQ(restants, (std::vector<std::string>{"Ec*le", "Ec*le.ABC", "Ec*lerie.AB", "Ecole.AB", "Ex*le.AB"}));
}

TEST(NomsFichiers, BackupNames) {
  struct Cas {
    std::string nom, attendu;
  } cas[] = {
      {"/b/Ecole.RLC", "/b/Ecole_ancien.RLC"},
      {"/b/Ecole", "/b/Ecole_ancien"},
      {"/b.d/Ecole", "/b.d/Ecole_ancien"},
      {"Ecole.SMP", (fs::current_path() / "Ecole_ancien.SMP").string()},
  };
  for (const Cas& c : cas) {
    std::string nom = c.nom;
    NomFichierAncien(nom);
    EXPECT_EQ(nom, c.attendu) << c.nom;
  }
}

TEST(CopieFichier, CopiesWholeOrRemovesThePartialCopy) {
  DossierTemporaire dossier;
  std::string octets(5000, '\0');
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>(i * 7);
  velcor::test::EcrireOctets(dossier / "source", octets);
  EXPECT_TRUE(CopierFichier(dossier / "source", dossier / "sous/dossier/copie", true));
  EXPECT_EQ(LireOctets(dossier / "sous/dossier/copie"), octets);
  EXPECT_FALSE(CopierFichier(dossier / "absente", dossier / "copie2", false));
  EXPECT_FALSE(CopierFichier(dossier / "source", dossier / "manque/copie3", false));
  {
    LimiteTailleFichiers limite(2048);
    EXPECT_FALSE(CopierFichier(dossier / "source", dossier / "copie4", false));
  }
  EXPECT_FALSE(fs::exists(dossier / "copie4"));
}

}  // namespace
