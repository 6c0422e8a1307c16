// ZIP archives of a base: the names proposed and given back, the archive of a base's files read
// by an independent tool (unzip), the recovery under a new name of our archives and of one made
// by an independent writer (zip), and the refusals (base in use, overwrite declined, cancelled
// dialogs, empty archive).

#include "exchange/EcrZip.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/base/ToutesTables.h"
#include "exchange/ArchiveZip.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::echange {
namespace {

namespace fs = std::filesystem;
using test::EcrireFichierEntier;
using test::LireFichierEntier;
using test::OutilPresent;
using test::SortieCommande;

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> v;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

std::vector<std::string> Fichiers(const fs::path& dossier) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(dossier)) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

TEST(NomsArchive, ProposedAndRecoveredNames) {
  EXPECT_EQ(SuffixeArchive("D:/Bases/Lycee.SMP"), "(SMP)");
  EXPECT_EQ(NomArchiveProposee("/bases/Lycee.SMP"), "/bases/Lycee(SMP).zip");
  struct Cas {
    const char* membre;
    const char* attendu;
  } cas[] = {
      {"Lycee.SMP", "/r/Test.SMP"},   {"Lycee.smp", "/r/Test.SMP"},  {"Lycee.CRS", "/r/Test.CRS"},
      {"Lycee.crs", "/r/Test.CRS"},   {"Lycee.1", "/r/Test.1"},      {"Lycee.AB", "/r/Test.AB"},
      {"Lycee.spr", "/r/Test.SPR"},   {"notes.txt", "/r/notes.txt"}, {"Vieux.NPR", "/r/Test.smp"},
      {"Vieux.npr", "/r/Test.smp"},   {"a\\b\\Lycee.MAT", "/r/Test.MAT"},
      // A member's folders are never followed.
      {"..\\..\\etc\\notes.txt", "/r/notes.txt"}, {"/etc/passwd.txt", "/r/passwd.txt"}, {"dossier\\", ""},
      {"notes\r.txt", ""}, {"dossier\\..", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomMembreRecupere(c.membre, "/r/Test.smp"), c.attendu) << c.membre;
}

class ArchiveBase : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("velcor-zip-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_ / "bases");
    env.Traduire = [](const char* cle) { return std::string(cle); };
    env.BaseChargee = [] { return false; };
    env.BaseCourante = [this] { return courante; };
    env.BaseModifiee = [this] { return modifiee; };
    env.EnregistrerBase = [this] { ++enregistrements; };
    env.InscrireTables = [this] {
      CreerToutesLesTables();
      InscrireToutesLesTables();
      ++inscriptions;
    };
    env.LibererTables = [] { FermerBaseTables(); };
    env.Ouvrir = [this](const DialogueFichier& d) {
      ouverts.push_back(d);
      return reponsesOuvrir.empty() ? std::string() : Prendre(reponsesOuvrir);
    };
    env.Enregistrer = [this](const DialogueFichier& d) {
      enregistres.push_back(d);
      return reponsesEnregistrer.empty() ? std::string() : Prendre(reponsesEnregistrer);
    };
    env.Question = [this](const std::string& texte) {
      questions.push_back(texte);
      return oui;
    };
    env.Message = [this](const std::string& texte, const std::string& titre) { messages.push_back(texte + "|" + titre); };
    env.MontrerProgression = [this](const std::string& texte) { progressions.push_back(texte); };
    env.AvancerProgression = [this] { ++pas; };
    env.MasquerProgression = [this] { ++masquages; };
  }
  void TearDown() override { fs::remove_all(dossier_); }

  static std::string Prendre(std::vector<std::string>& v) {
    std::string s = v.front();
    v.erase(v.begin());
    return s;
  }
  // Lycee: its base file, two table files, two side files and .SPR; beside it files that are not
  // the base's.
  void BaseLycee() {
    for (const char* f : {"Lycee.SMP", "Lycee.CIV", "Lycee.CRS", "Lycee.1", "Lycee.AB", "Lycee.SPR", "Lycee.ABC",
                          "Lycee.TXTX", "Lycee", "Autre.SMP", "Lyceen.1"})
      EcrireFichierEntier(dossier_ / "bases" / f, std::string("contenu de ") + f);
  }
  std::string Chemin(const std::string& relatif) const { return (dossier_ / relatif).string(); }

  fs::path dossier_;
  EnvironnementZip env;
  std::string courante;
  bool modifiee = false, oui = true;
  int enregistrements = 0, inscriptions = 0, pas = 0, masquages = 0;
  std::vector<std::string> reponsesOuvrir, reponsesEnregistrer, questions, messages, progressions;
  std::vector<DialogueFichier> ouverts, enregistres;
};

TEST_F(ArchiveBase, ABaseIsArchivedAndRecoveredUnderAnotherName) {
  BaseLycee();
  const std::string base = Chemin("bases/Lycee.SMP");
  const std::string archive = Chemin("bases/Lycee(SMP).zip");
  reponsesOuvrir = {base};
  reponsesEnregistrer = {archive};
  ASSERT_TRUE(ArchiverOuRecupererBase(ModeArchive::Archiver, false, env));
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0].Titre, "EcrZipChoixBaseArchiver");
  EXPECT_EQ(ouverts[0].Filtre, "EcrZipFichiersTessaly (*.SMP)|*.SMP");
  ASSERT_EQ(enregistres.size(), 1u);
  EXPECT_EQ(enregistres[0].Titre, "EcrZipChoixRepertoire");
  EXPECT_EQ(enregistres[0].Filtre, "EcrZipFichiersArchives (*.ZIP)|*.ZIP");
  EXPECT_EQ(enregistres[0].Nom, archive);
  EXPECT_EQ(progressions, std::vector<std::string>{"EcrZipCompactageEnCours"});
  EXPECT_EQ(pas, 6);
  EXPECT_EQ(masquages, 1);
  EXPECT_EQ(inscriptions, 1);
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(fs::exists(archive));

  // An independent reader finds a sound archive: the base file, the table files in slot order,
  // then the side files, each under its own name.
  ASSERT_TRUE(OutilPresent("unzip")) << "unzip, the independent reader of the archives, is not installed";
  {
    int statut = -1;
    SortieCommande("unzip -tqq '" + archive + "'", &statut);
    EXPECT_EQ(statut, 0);
    const std::vector<std::string> noms = Lignes(SortieCommande("unzip -Z1 '" + archive + "'"));
    ASSERT_EQ(noms.size(), 6u);
    EXPECT_EQ(noms[0], "Lycee.SMP");
    EXPECT_EQ(noms[1], "Lycee.CIV");
    EXPECT_EQ(noms[2], "Lycee.CRS");
    EXPECT_EQ(std::set<std::string>(noms.begin() + 3, noms.end()), (std::set<std::string>{"Lycee.1", "Lycee.AB", "Lycee.SPR"}));
    EXPECT_EQ(SortieCommande("unzip -p '" + archive + "' Lycee.CRS"), "contenu de Lycee.CRS");
  }

  // Recovered under the name Test: every member takes the new name.
  reponsesOuvrir = {archive};
  reponsesEnregistrer = {Chemin("recuperee/Test.smp")};
  fs::create_directories(dossier_ / "recuperee");
  pas = 0;
  ASSERT_TRUE(ArchiverOuRecupererBase(ModeArchive::Recuperer, false, env));
  EXPECT_EQ(ouverts.back().Titre, "EcrZipChoixUneArchiveRecuperer");
  EXPECT_EQ(ouverts.back().Filtre, "EcrZipFichiersArchives (*.ZIP)|*.ZIP");
  EXPECT_EQ(enregistres.back().Titre, "EcrZipChoixRepDecompacterArchive");
  EXPECT_EQ(enregistres.back().Nom, Chemin("bases/Lycee(SMP)EcrZipArchivesmp"));
  EXPECT_EQ(progressions.back(), "EcrZipDecompactageBaseCours");
  EXPECT_EQ(pas, 6);
  EXPECT_EQ(Fichiers(dossier_ / "recuperee"),
            (std::vector<std::string>{"Test.1", "Test.AB", "Test.CIV", "Test.CRS", "Test.SMP", "Test.SPR"}));
  EXPECT_EQ(LireFichierEntier(dossier_ / "recuperee/Test.CRS"), "contenu de Lycee.CRS");
  EXPECT_EQ(LireFichierEntier(dossier_ / "recuperee/Test.SMP"), "contenu de Lycee.SMP");
}

TEST_F(ArchiveBase, AnArchiveOfAnIndependentWriterIsRecovered) {
  ASSERT_TRUE(OutilPresent("zip")) << "zip, the independent writer of archives, is not installed";
  EcrireFichierEntier(dossier_ / "source/Vieux.NPR", "ancienne base");
  EcrireFichierEntier(dossier_ / "source/notes.txt", "notes");
  EcrireFichierEntier(dossier_ / "source/sous/Vieux.MAT", "matieres");
  int statut = -1;
  SortieCommande("cd '" + Chemin("source") + "' && zip -qr ../externe.zip Vieux.NPR notes.txt sous", &statut);
  ASSERT_EQ(statut, 0);
  fs::create_directories(dossier_ / "neuve");
  ASSERT_TRUE(ExecuterArchive(Chemin("neuve/Neuve.smp"), Chemin("externe.zip"), ModeArchive::Recuperer, false, env));
  // The folder member names no file; the others take the new name or keep their own, in the new
  // base's folder only.
  EXPECT_EQ(Fichiers(dossier_ / "neuve"), (std::vector<std::string>{"Neuve.MAT", "Neuve.smp", "notes.txt"}));
  EXPECT_EQ(LireFichierEntier(dossier_ / "neuve/Neuve.smp"), "ancienne base");
  EXPECT_EQ(LireFichierEntier(dossier_ / "neuve/Neuve.MAT"), "matieres");
}

TEST_F(ArchiveBase, RefusalsWriteNothing) {
  BaseLycee();
  const std::string base = Chemin("bases/Lycee.SMP");
  const std::string archive = Chemin("bases/Lycee(SMP).zip");

  // A cancelled dialog: nothing asked further, nothing written.
  EXPECT_FALSE(ArchiverOuRecupererBase(ModeArchive::Archiver, false, env));
  reponsesOuvrir = {base};
  EXPECT_FALSE(ArchiverOuRecupererBase(ModeArchive::Archiver, false, env));
  EXPECT_FALSE(ArchiverOuRecupererBase(ModeArchive::Recuperer, false, env));
  EXPECT_TRUE(progressions.empty());
  EXPECT_FALSE(fs::exists(archive));

  // An existing archive is replaced only after yes.
  EcrireFichierEntier(archive, "ancienne archive");
  oui = false;
  reponsesOuvrir = {base};
  reponsesEnregistrer = {archive};
  EXPECT_FALSE(ArchiverOuRecupererBase(ModeArchive::Archiver, false, env));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "EcrZipEstPresentSurDisqueDesirezEcraser");
  EXPECT_EQ(LireFichierEntier(archive), "ancienne archive");

  // A base that another program holds locked is not archived.
  oui = true;
  const int fd = ::open(base.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  reponsesOuvrir = {base};
  reponsesEnregistrer = {archive};
  EXPECT_TRUE(ArchiverOuRecupererBase(ModeArchive::Archiver, false, env));
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation|EcrZipArchivageImpossible"});
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_EQ(masquages, 1);

  // The same base chosen by the open base's name (another folder) is the open base: no
  // exclusive test, and the save question when it is modified.
  courante = Chemin("ailleurs/Lycee.SMP");
  modifiee = true;
  reponsesOuvrir = {base};
  reponsesEnregistrer = {archive};
  EXPECT_TRUE(ArchiverOuRecupererBase(ModeArchive::Archiver, false, env));
  EXPECT_EQ(questions.back(), "EcrZipDesirezEnregistrerBase");
  EXPECT_EQ(enregistrements, 1);
  EXPECT_EQ(ouverts.back().Dossier, Chemin("ailleurs/"));
  EXPECT_TRUE(fs::exists(archive));
  EXPECT_EQ(messages.size(), 1u);
  ::close(fd);

  // An archive without members (its end record alone, 22 bytes) recovers nothing.
  const std::string vide = Chemin("vide.zip");
  EcrireFichierEntier(vide, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  fs::create_directories(dossier_ / "rien");
  EXPECT_FALSE(ExecuterArchive(Chemin("rien/Rien.smp"), vide, ModeArchive::Recuperer, false, env));
  EXPECT_EQ(messages.back(), "EcrZipDossierCompacteVide|EcrZipRecuperationImpossible");
  EXPECT_TRUE(fs::is_empty(dossier_ / "rien"));
  // Nor does a file that is not an archive.
  EXPECT_FALSE(ExecuterArchive(Chemin("rien/Rien.smp"), base, ModeArchive::Recuperer, false, env));
  EXPECT_TRUE(fs::is_empty(dossier_ / "rien"));
}

TEST_F(ArchiveBase, RecoveryAsksOnceOverABaseAndNeverWritesTheOpenOne) {
  BaseLycee();
  const std::string archive = Chemin("bases/Lycee(SMP).zip");
  ASSERT_TRUE(ExecuterArchive(Chemin("bases/Lycee.SMP"), archive, ModeArchive::Archiver, false, env));
  fs::create_directories(dossier_ / "existante");
  for (const char* f : {"Test.SMP", "Test.CRS"}) EcrireFichierEntier(dossier_ / "existante" / f, "avant");
  const std::string existante = Chemin("existante/Test.SMP");

  // Declined: one question, the base as it was.
  oui = false;
  reponsesOuvrir = {archive};
  reponsesEnregistrer = {existante};
  EXPECT_FALSE(ArchiverOuRecupererBase(ModeArchive::Recuperer, false, env));
  EXPECT_EQ(questions, std::vector<std::string>{"EcrZipEstPresentSurDisqueDesirezEcraser"});
  EXPECT_EQ(LireFichierEntier(existante), "avant");
  // Accepted: one question for the whole base, every member replaced, no temporary file left.
  oui = true;
  reponsesOuvrir = {archive};
  reponsesEnregistrer = {existante};
  EXPECT_TRUE(ArchiverOuRecupererBase(ModeArchive::Recuperer, false, env));
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(LireFichierEntier(existante), "contenu de Lycee.SMP");
  EXPECT_EQ(LireFichierEntier(dossier_ / "existante/Test.CRS"), "contenu de Lycee.CRS");
  EXPECT_EQ(Fichiers(dossier_ / "existante"),
            (std::vector<std::string>{"Test.1", "Test.AB", "Test.CIV", "Test.CRS", "Test.SMP", "Test.SPR"}));
  EXPECT_TRUE(messages.empty());

  // The open base, its extension written otherwise: refused with its message, nothing asked.
  courante = existante;
  EcrireFichierEntier(existante, "ouverte");
  reponsesOuvrir = {archive};
  reponsesEnregistrer = {Chemin("existante/Test.smp")};
  EXPECT_FALSE(ArchiverOuRecupererBase(ModeArchive::Recuperer, false, env));
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(messages, std::vector<std::string>{"EcrZipRecuperationBaseOuverte|EcrZipRecuperationImpossible"});
  EXPECT_EQ(LireFichierEntier(existante), "ouverte");
}

TEST_F(ArchiveBase, WhatWasNotWrittenIsSaid) {
  BaseLycee();
  // A base of no file: no archive, and the user is told.
  const std::string archive = Chemin("bases/Absente(SMP).zip");
  reponsesOuvrir = {Chemin("bases/Absente.SMP")};
  reponsesEnregistrer = {archive};
  EXPECT_TRUE(ArchiverOuRecupererBase(ModeArchive::Archiver, false, env));
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_EQ(messages, std::vector<std::string>{"EcrZipArchiveNonEcrite|EcrZipArchivageImpossible"});

  // A member that cannot be written (its destination is a folder) is named; the others are
  // written and the file in the way is untouched.
  const std::string lycee = Chemin("bases/Lycee(SMP).zip");
  ASSERT_TRUE(ExecuterArchive(Chemin("bases/Lycee.SMP"), lycee, ModeArchive::Archiver, false, env));
  fs::create_directories(dossier_ / "bloquee/Test.CRS");
  EXPECT_FALSE(ExecuterArchive(Chemin("bloquee/Test.smp"), lycee, ModeArchive::Recuperer, false, env));
  EXPECT_EQ(messages.back(), "EcrZipMembresNonRecuperes\r\nLycee.CRS|EcrZipRecuperationImpossible");
  EXPECT_TRUE(fs::is_directory(dossier_ / "bloquee/Test.CRS"));
  EXPECT_EQ(LireFichierEntier(dossier_ / "bloquee/Test.CIV"), "contenu de Lycee.CIV");
  EXPECT_EQ(Fichiers(dossier_ / "bloquee"),
            (std::vector<std::string>{"Test.1", "Test.AB", "Test.CIV", "Test.CRS", "Test.SMP", "Test.SPR"}));
}

}  // namespace
}  // namespace velcor::echange
