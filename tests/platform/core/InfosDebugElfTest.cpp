/*
 * Looks up a routine of the running test program in its own ELF file, then gives the reader
 * missing, foreign, cut and corrupted files, for which it must return an empty list.
 */
#include "platform/core/InfosDebugElf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <unistd.h>

using namespace velcor::platform;
namespace fs = std::filesystem;

// C linkage keeps the symbol name unmangled, so the test can find it by its plain text.
extern "C" __attribute__((noinline)) int RoutineTemoinInfosDebugElf(int x) { return x * 3 + 1; }

TEST(InfosDebugElf, FindsTheProgramsOwnRoutines) {
  const auto routines = LireRoutinesElf(FichierDuProgramme());
  auto it = std::find_if(routines.begin(), routines.end(),
                         [](const RoutineElf& r) { return r.nom == "RoutineTemoinInfosDebugElf"; });
  ASSERT_NE(it, routines.end());
  const auto adresse = reinterpret_cast<std::uintptr_t>(&RoutineTemoinInfosDebugElf);
  // The start read from the file is relative to the load base, so the sum matches the address in
  // memory wherever the program was loaded.
  EXPECT_EQ(BaseDuProgramme() + it->debut, adresse);
  EXPECT_GT(it->taille, 0u);
  EXPECT_EQ(NomLisible("_ZN6velcor8platform5EssaiEi"), "velcor::platform::Essai(int)");
  EXPECT_EQ(NomLisible("main"), "main");
}

TEST(InfosDebugElf, DamagedFilesGiveNothing) {
  const fs::path dossier = fs::temp_directory_path() / ("elf-" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  std::ifstream programme(FichierDuProgramme(), std::ios::binary);
  std::string octets(std::istreambuf_iterator<char>(programme), {});
  ASSERT_GT(octets.size(), 4096u);
  auto ecrire = [&](const std::string& nom, const std::string& contenu) {
    std::ofstream(dossier / nom, std::ios::binary) << contenu;
    return dossier / nom;
  };
  EXPECT_TRUE(LireRoutinesElf(dossier / "absent").empty());
  EXPECT_TRUE(LireRoutinesElf(ecrire("texte", "pas un programme")).empty());
  EXPECT_TRUE(LireRoutinesElf(ecrire("tronque", octets.substr(0, 4096))).empty());
  // These 64 bytes are just the ELF header. Bytes 0x28 to 0x2F hold the section table's offset;
  // all at 0xFF they make the largest 64-bit value, so adding a size to it would wrap around.
  std::string hostile = octets.substr(0, 64);
  for (int i = 0x28; i < 0x30; ++i) hostile[i] = '\xFF';  // section headers far past the end
  EXPECT_TRUE(LireRoutinesElf(ecrire("hostile", hostile)).empty());
  fs::remove_all(dossier);
}
