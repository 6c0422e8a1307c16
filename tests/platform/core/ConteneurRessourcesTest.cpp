/*
 * Checks the resource container from its bytes up to the modules opened on it. One hand-written
 * container serves throughout: it is encoded and decoded, damaged one byte at a time, then written
 * to temporary files that are opened as modules. A module is used through its handle, from opening
 * to release, and the size limit is tried on both sides.
 */
#include "platform/core/ConteneurRessources.h"
#include "platform/core/Flux.h"
#include "platform/core/Modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace velcor::platform;

namespace {

// One RCDATA resource "CHAINES" holding "abc", written by hand.
const std::string kGolden = std::string(
    "VRES" "\x01\x00" "\x00\x00" "\x01\x00\x00\x00" "\x10\x00\x00\x00"
    "\x0A\x00\x00\x00" "CHAINES\0\0\0\0\0\0\0\0\0\0\0\0\0" "\x30\x00\x00\x00" "\x03\x00\x00\x00"
    "abc", 51);

}  // namespace

TEST(ConteneurRessources, LayoutMatchesHandWrittenBytes) {
  auto octets = EncoderConteneur({{kTypeDonnees, "CHAINES", "abc"}});
  ASSERT_TRUE(octets);
  EXPECT_EQ(*octets, kGolden);
  auto ressources = DecoderConteneur(kGolden);
  ASSERT_TRUE(ressources);
  ASSERT_EQ(ressources->size(), 1u);
  EXPECT_EQ((*ressources)[0].type, kTypeDonnees);
  EXPECT_EQ((*ressources)[0].nom, "CHAINES");
  EXPECT_EQ((*ressources)[0].octets, "abc");
}

TEST(ConteneurRessources, DamagedFilesAreRefused) {
  // Byte 44 begins the data size: 4 bytes from offset 48 would end at 52, in a file of 51.
  std::string sizeTooBig = kGolden;
  sizeTooBig[44] = '\x04';
  // Byte 8 begins the resource count: a 16-byte header and two 32-byte entries would need 80
  // bytes.
  std::string countTooBig = kGolden;
  countTooBig[8] = '\x02';
  std::string badMagic = kGolden;
  badMagic[0] = 'X';
  std::string badVersion = kGolden;
  badVersion[4] = '\x02';
  // The name field runs from byte 20 to 39 and "CHAINES" ends at 26, so byte 30 belongs to the
  // zero padding.
  std::string garbageAfterName = kGolden;
  garbageAfterName[30] = 'Z';
  for (const std::string& cas : {sizeTooBig, countTooBig, badMagic, badVersion, garbageAfterName,
                                 kGolden.substr(0, 15), std::string("<!DOCTYPE html>")})
    EXPECT_FALSE(DecoderConteneur(cas));
  // 22 characters do not fit the 20-byte name field.
  EXPECT_FALSE(EncoderConteneur({{kTypeDonnees, "UN_NOM_BIEN_TROP_LONG_", "x"}}));
  EXPECT_FALSE(EncoderConteneur({{kTypeDonnees, "", "x"}}));
}

TEST(ConteneurRessources, ModuleOpenedAsDataFindsResourcesWithoutCase) {
  const std::string fichier = (std::filesystem::temp_directory_path() / "velcor_conteneur_test.mlg").string();
  {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before it is opened as a module.
    std::ofstream(fichier, std::ios::binary) << kGolden;
  }
  HandleModule a = ChargerModuleDonnees(fichier);
  HandleModule b = ChargerModuleDonnees(fichier);
  ASSERT_NE(a, 0u);
  EXPECT_NE(a, b);  // each opening is a module of its own
  EXPECT_EQ(RessourceModule(a, kTypeDonnees, "chaines").value_or(""), "abc");
  EXPECT_FALSE(RessourceModule(a, kTypeChaines, "CHAINES"));
  EXPECT_TRUE(LibererModule(a));
  // A released handle is refused from then on, while the other opening of the same file stays
  // valid.
  EXPECT_FALSE(LibererModule(a));
  EXPECT_FALSE(RessourceModule(a, kTypeDonnees, "CHAINES"));
  EXPECT_TRUE(LibererModule(b));
  EXPECT_EQ(ChargerModuleDonnees(fichier + ".absent"), 0u);
  std::filesystem::remove(fichier);
}

// A module is read whole: a file past the limit is refused without being read, at any size.
TEST(ConteneurRessources, AFileLargerThanAModuleIsNotRead) {
  const std::string fichier = (std::filesystem::temp_directory_path() / "velcor_conteneur_borne.mlg").string();
  {
    std::ofstream(fichier, std::ios::binary) << kGolden;
  }
  // The limit is inclusive: a file of exactly that many bytes is read.
  EXPECT_EQ(LireFichierBorne(fichier, kGolden.size()).value_or(""), kGolden);
  EXPECT_FALSE(LireFichierBorne(fichier, kGolden.size() - 1));
  EXPECT_FALSE(LireFichierBorne(fichier + ".absent", 100));

  std::filesystem::resize_file(fichier, kTailleMaximaleModuleDonnees);  // zeros after the resources
  const HandleModule auPlus = ChargerModuleDonnees(fichier);
  EXPECT_NE(auPlus, 0u);
  LibererModule(auPlus);
  std::filesystem::resize_file(fichier, kTailleMaximaleModuleDonnees + 1);
  EXPECT_EQ(ChargerModuleDonnees(fichier), 0u);
  std::filesystem::remove(fichier);
}
