// Whole bases: creation and registration of the 42 tables, save and reopen of a stand-alone base,
// failed saves, older layouts and the names of files taken out of an archive.

#include "data/base/ToutesTables.h"
#include "data/tables/Familles.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/FluxBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/tables/Civilites.h"
#include "data/tables/TablePassante.h"
#include "foundation/NetBases.h"
#include "foundation/netfichi.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Flux.h"

namespace fs = std::filesystem;
using velcor::test::DossierTemporaire;
using velcor::test::LireOctets;

namespace {

// A table without a unit of its own yet, with an older layout in bases below 4.0.99.
constexpr int32_t kEmplacementQuotites = 35;

std::string Enregistrement(int32_t emplacement, int graine) {
  bool ancienne;
  std::string o(static_cast<size_t>(TailleStockeePourVersion(emplacement, VersionBase, ancienne)), '\0');
  for (size_t i = 0; i < o.size(); ++i) o[i] = static_cast<char>(graine + i);
  return o;
}

void InsererToutesTablesTest(int32_t emplacement, const std::string& octets) {
  NoticeModification notice;
  notice.Operation = kOperationInsertion;
  notice.NumeroTable = NumerosTables[emplacement];
  std::memcpy(DescripteurTable(notice.NumeroTable)->TamponStocke, octets.data(), octets.size());
  ASSERT_TRUE(AppliquerModificationTable(notice));
}

// The stored bytes of a pass-through table's records, in record-number order, with their ids.
std::vector<std::pair<int32_t, std::string>> Contenu(int32_t emplacement) {
  std::vector<std::pair<int32_t, std::string>> v;
  void* t = TablePassante(emplacement);
  for (bool b = XiPremier(t, 0); b; b = XiSuivant(t, 0)) {
    int32_t ident;
    std::memcpy(&ident, t, 4);
    v.push_back({ident, std::string(reinterpret_cast<const char*>(OctetsPassants(emplacement)),
                                    static_cast<size_t>(TailleStockeePassante(emplacement)))});
  }
  return v;
}

std::vector<std::pair<int32_t, std::string>> CivilitesToutesTablesTest() {
  std::vector<std::pair<int32_t, std::string>> v;
  for (bool b = XiPremier(TableCivilites, 0); b; b = XiSuivant(TableCivilites, 0))
    v.push_back({TableCivilites->Ident, NomCiviliteCourante()});
  return v;
}

std::map<std::string, std::string> Fichiers(const fs::path& dossier) {
  std::map<std::string, std::string> f;
  for (const auto& e : fs::directory_iterator(dossier)) f[e.path().filename().string()] = LireOctets(e.path().string());
  return f;
}

// A general section of its own: a 64-byte header whose first three words give the version.
void InstallerSectionGenerale(int32_t majeure, int32_t mineure, int32_t release) {
  EcrireSectionGeneraleBase = [=](velcor::platform::TStream& flux) {
    uint8_t entete[64] = {};
    entete[0] = static_cast<uint8_t>(majeure);
    entete[2] = static_cast<uint8_t>(mineure);
    entete[4] = static_cast<uint8_t>(release);
    flux.Write(entete, sizeof entete);
  };
}

class BaseAutonome : public ::testing::Test {
 protected:
  void SetUp() override {
    VersionBaseCourante();
    InstallerSectionGenerale(5, 0, 6);
  }
  void TearDown() override {
    EcrireSectionGeneraleBase = nullptr;
    LibererToutesLesTables();
    VersionBaseCourante();
    NomFichierBase.clear();
  }
  // A new base with three civilities and a few records in two pass-through tables, saved once.
  void NouvelleBase() {
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(OuvrirBase(dossier / "Ecole", 1, true));
    CreerCivilitesParDefaut();
    for (int i = 0; i < 3; ++i) InsererToutesTablesTest(kEmplacementQuotites, Enregistrement(kEmplacementQuotites, i));
    InsererToutesTablesTest(kEmplacementCours, Enregistrement(kEmplacementCours, 50));
  }
  DossierTemporaire dossier;
};

TEST_F(BaseAutonome, EveryTableRegistersInSlotOrder) {
  CreerToutesLesTables();
  InscrireToutesLesTables();
  ASSERT_EQ(NombreTablesPersistantes(), kNombreEmplacements);
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    EXPECT_EQ(NumerosTables[e], e + 1);
    EXPECT_EQ(DescripteurTable(e + 1)->Extension, Emplacement(e).Extension);
    EXPECT_EQ(DescripteurTable(e + 1)->TailleStockee, Emplacement(e).TailleStockee);
  }
  EXPECT_EQ(DescripteurTable(8)->TailleStockee, 536);
  MarquerBaseRecue();
  RangsFamillesAffichees[kFamilleEnseignants] = 3;
  FermerBaseTables();
  EXPECT_EQ(NombreTablesPersistantes(), 0);
  EXPECT_EQ(TableCivilites, nullptr);
  EXPECT_EQ(RangsFamillesAffichees[kFamilleEnseignants], 1) << "the next base shows its first family";
  // An order that arrives after the base was closed finds no table.
  const std::string ordre = velcor::test::Hex("00 01 00 00 00 06 00 00 00 01 4D 00 00 00 00");
  EXPECT_TRUE(RecevoirOrdreModification(ordre.data(), static_cast<int32_t>(ordre.size())));
  EXPECT_EQ(TableCivilites, nullptr);
}

TEST_F(BaseAutonome, OlderVersionsRegisterTheirLayouts) {
  struct Cas {
    int32_t version[3];
    int32_t emplacement;
    int32_t taille;
    bool ancienne;
  } cas[] = {
      {{4, 0, 7}, kEmplacementEleves, 456, true},     {{4, 0, 7}, kEmplacementPartitions, 28, true},
      {{4, 0, 7}, kEmplacementCours, 103, true},      {{4, 0, 0}, kEmplacementEleves, 184, true},
      {{4, 0, 9}, kEmplacementEleves, 536, false},    {{2, 0, 10}, kEmplacementCours, 64, true},
      {{5, 0, 2}, 15, 68, true},                      {{5, 0, 6}, kEmplacementCours, 102, false},
      {{3, 0, 20}, 1, 4, true},
  };
  for (const Cas& c : cas) {
    velcor::TypeVersion v{"", c.version[0], c.version[1], c.version[2], 0};
    bool ancienne;
    EXPECT_EQ(TailleStockeePourVersion(c.emplacement, v, ancienne), c.taille) << c.emplacement;
    EXPECT_EQ(ancienne, c.ancienne) << c.emplacement;
  }
}

TEST_F(BaseAutonome, SavedAndReopenedWithIdsFromPositions) {
  NouvelleBase();
  // Records created here keep the id 0 through the save; a deleted place is not written.
  ASSERT_TRUE(SauvegarderBase());
  EXPECT_EQ(CivilitesToutesTablesTest(), (std::vector<std::pair<int32_t, std::string>>{{0, ""}, {0, "M"}, {0, "Mlle"}, {0, "Mme"}}));
  EXPECT_EQ(LireOctets(dossier / "Ecole.CIV"),
            velcor::test::Hex("FF FF FF FF FF FF 00 00 00 00 00 00 01 4D 00 00 00 00 "
                              "04 4D 6C 6C 65 00 03 4D 6D 65 00 00"));
  EXPECT_EQ(LireOctets(dossier / "Ecole.APP").size(), 4u * 212);
  EXPECT_EQ(LireOctets(dossier / "Ecole.RLC"), std::string(16, '\xFF'));
  EXPECT_EQ(LireOctets(dossier / "Ecole_ancien.SMP"), LireOctets(dossier / "Ecole.SMP"));
  const auto eleves = Contenu(kEmplacementQuotites);
  const auto cours = Contenu(kEmplacementCours);

  LibererToutesLesTables();
  ASSERT_TRUE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(NomFichierBase, dossier / "Ecole.SMP");
  EXPECT_EQ(CivilitesToutesTablesTest(),
            (std::vector<std::pair<int32_t, std::string>>{{6, ""}, {12, "M"}, {18, "Mlle"}, {24, "Mme"}}));
  EXPECT_TRUE(PositionnerCivilite(18));
  EXPECT_EQ(NomCiviliteCourante(), "Mlle");
  const auto relus = Contenu(kEmplacementQuotites);
  ASSERT_EQ(relus.size(), 3u);
  for (size_t i = 0; i < relus.size(); ++i) {
    EXPECT_EQ(relus[i].first, static_cast<int32_t>(212 * (i + 1)));
    EXPECT_EQ(relus[i].second, eleves[i].second);
  }
  EXPECT_EQ(Contenu(kEmplacementCours)[0].second, cours[0].second);

  // Written again from what was read: the same bytes.
  const auto avant = Fichiers(dossier.Chemin());
  ASSERT_TRUE(SauvegarderBase());
  auto apres = Fichiers(dossier.Chemin());
  for (const auto& [nom, octets] : avant)
    if (nom.find("_ancien") == std::string::npos) {
      EXPECT_EQ(apres[nom], octets) << nom;
    }
}

// With the base globals' own reader and writer, a base file holds the whole general section: its
// settings come back; a file cut inside it, or whose grid cannot be used, opens nothing.
TEST_F(BaseAutonome, TheWholeGeneralSectionTravelsInTheBaseFile) {
  EcrireSectionGeneraleBase = EcrireGlobalesBase;
  LireSectionGeneraleBase = LireGlobalesBase;
  std::vector<std::string> messages;
  MessageDlgDonnees = [&](const std::string& texte, uint8_t, uint8_t) {
    messages.push_back(texte);
    return 0;
  };
  // The base file's section is written when the base is made.
  Reglages.SeuilHSSProfesseur = 4200;
  Geometrie.CreneauxParJour = 24;
  NouvelleBase();
  ASSERT_TRUE(SauvegarderBase());
  const std::string section = LireOctets(dossier / "Ecole.SMP");
  ASSERT_GT(section.size(), 64u);
  LibererToutesLesTables();
  ReglagesParDefaut();
  GeometrieParDefaut();
  ASSERT_TRUE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(Reglages.SeuilHSSProfesseur, 4200);
  EXPECT_EQ(Geometrie.CreneauxParJour, 24);
  EXPECT_EQ(CivilitesToutesTablesTest().size(), 4u);
  EXPECT_TRUE(messages.empty());

  LibererToutesLesTables();
  velcor::test::EcrireOctets(dossier / "Ecole.SMP", section.substr(0, section.size() / 2));
  EXPECT_FALSE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(TableCivilites, nullptr);
  EXPECT_EQ(Geometrie.CreneauxParJour, 20) << "the settings are back to their defaults";
  EXPECT_EQ(Reglages.SeuilHSSProfesseur, 3500);
  // Hours per day 0 in the header (word 10).
  std::string sansHeures = section;
  sansHeures[10] = sansHeures[11] = 0;
  velcor::test::EcrireOctets(dossier / "Ecole.SMP", sansHeures);
  EXPECT_FALSE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(TableCivilites, nullptr);
  EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("SupConstFichierBaseIllisible"),
                                                TraduireCle("SupConstGrilleBaseInvalide")}));
  MessageDlgDonnees = nullptr;
  LireSectionGeneraleBase = nullptr;
  GeometrieParDefaut();
}

TEST_F(BaseAutonome, EmptyPlacesAndShortTailsAreSkippedOnReading) {
  NouvelleBase();
  ASSERT_TRUE(SauvegarderBase());
  // Record 2 of the civilities all 0xFF, and 5 stray bytes after the last whole record.
  std::string civ = LireOctets(dossier / "Ecole.CIV");
  std::memset(civ.data() + 12, 0xFF, 6);
  velcor::test::EcrireOctets(dossier / "Ecole.CIV", civ + "abcde");
  fs::remove(dossier / "Ecole.CRS");
  LibererToutesLesTables();
  ASSERT_TRUE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(CivilitesToutesTablesTest(), (std::vector<std::pair<int32_t, std::string>>{{6, ""}, {18, "Mlle"}, {24, "Mme"}}));
  EXPECT_TRUE(Contenu(kEmplacementCours).empty());
  EXPECT_FALSE(LireBaseFichiers(dossier / "Absente"));
}

TEST_F(BaseAutonome, TableFilesAreReadOnlyWhenRegularAndWithinTheirLimit) {
  std::vector<std::string> messages;
  MessageDlgDonnees = [&](const std::string& texte, uint8_t, uint8_t) {
    messages.push_back(texte);
    return 0;
  };
  NouvelleBase();
  ASSERT_TRUE(SauvegarderBase());
  const std::string civ = LireOctets(dossier / "Ecole.CIV");
  // A link to a regular file is read like the file.
  velcor::test::EcrireOctets(dossier / "ailleurs.civ", civ);
  fs::remove(dossier / "Ecole.CIV");
  fs::create_symlink(dossier / "ailleurs.civ", dossier / "Ecole.CIV");
  LibererToutesLesTables();
  ASSERT_TRUE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(CivilitesToutesTablesTest().size(), 4u);

  // A link to an endless device, a pipe, a folder: refused by name, no base opened.
  fs::remove(dossier / "Ecole.CIV");
  fs::create_symlink("/dev/zero", dossier / "Ecole.CIV");
  LibererToutesLesTables();
  EXPECT_FALSE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(TableCivilites, nullptr);
  fs::remove(dossier / "Ecole.CIV");
  ASSERT_EQ(::mkfifo((dossier / "Ecole.CIV").c_str(), 0600), 0);
  EXPECT_FALSE(LireBaseFichiers(dossier / "Ecole"));
  fs::remove(dossier / "Ecole.CIV");
  fs::create_directory(dossier / "Ecole.CIV");
  EXPECT_FALSE(LireBaseFichiers(dossier / "Ecole"));
  fs::remove(dossier / "Ecole.CIV");
  EXPECT_EQ(messages, std::vector<std::string>(3, TraduireFormat("NetFichiFichierNonOrdinaire", {"Ecole.CIV"})));

  // A table file larger than a table may be (a sparse file: nothing is written to disk), and a
  // base file likewise: refused at their limits.
  messages.clear();
  velcor::test::EcrireOctets(dossier / "Ecole.CIV", civ);
  fs::resize_file(dossier / "Ecole.CIV", static_cast<uintmax_t>(TailleMaxFichierTable(6) + 6));
  EXPECT_FALSE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(TableCivilites, nullptr);
  velcor::test::EcrireOctets(dossier / "Ecole.CIV", civ);
  std::vector<uint8_t> octets;
  EXPECT_EQ(LireFichierBase(dossier / "Ecole.CIV", static_cast<int64_t>(civ.size()), octets), LectureFichierBase::Lu);
  EXPECT_EQ(octets.size(), civ.size());
  EXPECT_EQ(LireFichierBase(dossier / "Ecole.CIV", static_cast<int64_t>(civ.size()) - 1, octets),
            LectureFichierBase::TropGrand);
  EXPECT_TRUE(octets.empty());
  EXPECT_EQ(LireFichierBase(dossier / "Absent.CIV", 100, octets), LectureFichierBase::Absent);
  fs::resize_file(dossier / "Ecole.SMP", static_cast<uintmax_t>(kTailleMaxFichierBase + 1));
  EXPECT_FALSE(LireBaseFichiers(dossier / "Ecole"));
  EXPECT_EQ(messages, (std::vector<std::string>{TraduireFormat("NetFichiFichierTropGrand", {"Ecole.CIV"}),
                                                TraduireFormat("NetFichiFichierTropGrand", {"Ecole.SMP"})}));
  EXPECT_EQ(TailleMaxFichierTable(6) % 6, 0);
  MessageDlgDonnees = nullptr;
}

TEST_F(BaseAutonome, AFailedSaveLeavesEveryPreviousFileIntact) {
  NouvelleBase();
  ASSERT_TRUE(SauvegarderBase());
  const auto avant = Fichiers(dossier.Chemin());
  for (int i = 0; i < 5; ++i) InsererToutesTablesTest(kEmplacementQuotites, Enregistrement(kEmplacementQuotites, 100 + i));
  CreerCivilite("Dr");
  const auto civilitesAvant = CivilitesToutesTablesTest();
  {
    // The teacher quotas' file (slot 35) cannot grow past its header and three records: the slots
    // before it were written already and go back to their previous files.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit ancienne{};
    ::getrlimit(RLIMIT_FSIZE, &ancienne);
    rlimit limite{4 * 212, ancienne.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    EXPECT_FALSE(SauvegarderBase());
    ::setrlimit(RLIMIT_FSIZE, &ancienne);
  }
  auto apres = Fichiers(dossier.Chemin());
  for (const auto& [nom, octets] : avant)
    if (nom.find("_ancien") == std::string::npos) {
      EXPECT_EQ(apres[nom], octets) << nom;
    }
  EXPECT_EQ(CivilitesToutesTablesTest(), civilitesAvant) << "the tables in memory are as before";
  EXPECT_EQ(Contenu(kEmplacementQuotites).size(), 8u);
  EXPECT_FALSE(SauvegardeEnCours());

  if (::geteuid() != 0) {
    // A folder that may not be written: nothing is saved, nothing changes.
    fs::permissions(dossier.Chemin(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(SauvegarderBase());
    fs::permissions(dossier.Chemin(), fs::perms::owner_all);
    apres = Fichiers(dossier.Chemin());
    for (const auto& [nom, octets] : avant)
      if (nom.find("_ancien") == std::string::npos) {
      EXPECT_EQ(apres[nom], octets) << nom;
    }
  }
  ASSERT_TRUE(SauvegarderBase());
  EXPECT_EQ(LireOctets(dossier / "Ecole.APP").size(), 9u * 212);
}

TEST_F(BaseAutonome, ABaseOfAnOlderLayoutIsWrittenInTheCurrentOne) {
  // A base of 4.0.7 whose teacher quotas and courses files hold their header alone.
  InstallerSectionGenerale(4, 0, 7);
  CreerToutesLesTables();
  VersionBase = {"", 4, 0, 7, 0};
  InscrireToutesLesTables();
  ASSERT_TRUE(OuvrirBase(dossier / "Ancienne", 1, true));
  EXPECT_EQ(LireOctets(dossier / "Ancienne.APP"), std::string(420, '\xFF'));
  LibererToutesLesTables();
  ASSERT_TRUE(LireBaseFichiers(dossier / "Ancienne"));
  EXPECT_EQ(DescripteurTable(NumerosTables[kEmplacementQuotites])->TailleStockee, 420);
  EXPECT_EQ(DescripteurTable(NumerosTables[kEmplacementPartitions])->TailleStockee, 28);
  CreerCivilite("Dr");

  InstallerSectionGenerale(5, 0, 6);
  ASSERT_TRUE(SauvegarderBase());
  EXPECT_EQ(LireOctets(dossier / "Ancienne.APP"), std::string(212, '\xFF'));
  EXPECT_EQ(LireOctets(dossier / "Ancienne.PRT"), std::string(44, '\xFF'));
  EXPECT_EQ(DescripteurTable(NumerosTables[kEmplacementQuotites])->TailleStockee, 212);
  EXPECT_FALSE(BaseDeVersionAncienne());
  LibererToutesLesTables();
  ASSERT_TRUE(LireBaseFichiers(dossier / "Ancienne"));
  EXPECT_FALSE(BaseDeVersionAncienne());
  EXPECT_EQ(CivilitesToutesTablesTest(), (std::vector<std::pair<int32_t, std::string>>{{6, "Dr"}}));

  // Records read in an older layout that no unit converts are not written in the wrong one.
  LibererToutesLesTables();
  VersionBase = {"", 4, 0, 7, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  InsererToutesTablesTest(kEmplacementQuotites, Enregistrement(kEmplacementQuotites, 1));
  NomFichierBase = dossier / "Ancienne.SMP";
  const auto avant = Fichiers(dossier.Chemin());
  EXPECT_FALSE(SauvegarderBase());
  EXPECT_EQ(Fichiers(dossier.Chemin()), avant);
}

// Every table of every older layout goes out in its current one, through the stream sent to the
// server as through the saved files; the open base keeps its own layout for reading.
TEST_F(BaseAutonome, EveryOlderLayoutIsWrittenInTheCurrentOneThroughBothPaths) {
  // A version below each older layout's bound, where that layout applies.
  std::vector<velcor::TypeVersion> versions;
  for (int32_t e = 0; e < kNombreEmplacements; ++e)
    for (int32_t i = 0; i < Emplacement(e).NombreAnciennes; ++i) {
      const DispositionAncienne& a = Emplacement(e).Anciennes[i];
      velcor::TypeVersion v{"", a.Majeure, a.Mineure, a.Release - 1, 0};
      if (a.Release == 0) v = a.Mineure > 0 ? velcor::TypeVersion{"", a.Majeure, a.Mineure - 1, 99, 0}
                                            : velcor::TypeVersion{"", a.Majeure - 1, 99, 99, 0};
      bool vue = false;
      for (const auto& w : versions) vue = vue || (w.Majeure == v.Majeure && w.Mineure == v.Mineure && w.Release == v.Release);
      if (!vue) versions.push_back(v);
    }
  ASSERT_FALSE(versions.empty());
  std::vector<bool> ancienneVue(kNombreEmplacements, false);
  int n = 0;
  for (const velcor::TypeVersion& v : versions) {
    SCOPED_TRACE(std::to_string(v.Majeure) + "." + std::to_string(v.Mineure) + "." + std::to_string(v.Release));
    LibererToutesLesTables();
    InstallerSectionGenerale(v.Majeure, v.Mineure, v.Release);
    CreerToutesLesTables();
    VersionBase = v;
    InscrireToutesLesTables();
    const std::string nom = "V" + std::to_string(n++);
    ASSERT_TRUE(OuvrirBase(dossier / nom, 1, true));
    std::vector<int32_t> tailles(kNombreEmplacements), nombres(kNombreEmplacements);
    for (int32_t e = 0; e < kNombreEmplacements; ++e) {
      const DescripteurTablePersistante* d = DescripteurTable(NumerosTables[e]);
      tailles[e] = d->TailleStockee;
      nombres[e] = XiNombre(*d->VariableTable);
      if (tailles[e] != Emplacement(e).TailleStockee) ancienneVue[e] = true;
    }
    // The stream: the section's block, then one block per table of (1 + records) x its current size.
    velcor::platform::TMemoryStream flux;
    ASSERT_TRUE(EcrireBaseDansFlux(flux));
    const std::string octets(flux.Octets().begin(), flux.Octets().end());
    size_t position = 0;
    auto bloc = [&] {
      int32_t taille = -1;
      if (position + 4 <= octets.size()) std::memcpy(&taille, octets.data() + position, 4);
      position += 4 + static_cast<size_t>(std::max(taille, 0));
      return taille;
    };
    bloc();
    for (int32_t e = 0; e < kNombreEmplacements; ++e)
      EXPECT_EQ(bloc(), (1 + nombres[e]) * Emplacement(e).TailleStockee) << "stream, slot " << e;
    EXPECT_EQ(position, octets.size());
    for (int32_t e = 0; e < kNombreEmplacements; ++e)
      EXPECT_EQ(DescripteurTable(NumerosTables[e])->TailleStockee, tailles[e]) << "its own layout again, slot " << e;
    EXPECT_TRUE(BaseDeVersionAncienne());
    // The files.
    InstallerSectionGenerale(5, 0, 6);
    ASSERT_TRUE(SauvegarderBase());
    for (int32_t e = 0; e < kNombreEmplacements; ++e) {
      const std::string fichier = ChangerExtension((dossier / nom), Emplacement(e).Extension);
      EXPECT_EQ(LireOctets(fichier).size(), static_cast<size_t>((1 + nombres[e]) * Emplacement(e).TailleStockee))
          << "file, slot " << e;
    }
  }
  for (int32_t e = 0; e < kNombreEmplacements; ++e)
    if (Emplacement(e).NombreAnciennes > 0 && Emplacement(e).Anciennes[0].Taille != Emplacement(e).TailleStockee) {
      EXPECT_TRUE(ancienneVue[e]) << "slot " << e << " was written from an older layout";
    }
}

TEST(NomsArchive, FilesTakenOutOfAnArchive) {
  struct Cas {
    std::string archive, attendu;
  } cas[] = {
      {"Vieille.crs", "/b/Neuve.CRS"},
      {"Vieille.SMP", "/b/Neuve.SMP"},
      {"Vieille.spr", "/b/Neuve.SPR"},
      {"Vieille.ab", "/b/Neuve.ab"},
      {"Vieille", "/b/Neuve"},
      {"notes.docx", "/b/notes.docx"},
      {"Autre/Vieille.CIV", "/b/Neuve.CIV"},
      {"../../etc/passwd.conf", "/b/passwd.conf"},
      {"/etc/cron.d/tache.sh", "/b/Neuve.sh"},
      {"C:\\Windows\\win.ini", "/b/win.ini"},
      {"dossier/..", ""},
      {"dossier/", ""},
      // What is left of a member must be a name: no drive, no control character.
      {"C:notes.txt", "/b/notes.txt"},
      {"notes\n.txt", ""},
      {"dossier/\x01", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomFichierBaseRenomme(c.archive, "/b/Neuve"), c.attendu) << c.archive;
}

}  // namespace
