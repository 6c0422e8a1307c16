#include "platform/core/Flux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace velcor::platform;

TEST(Flux, MemoryStreamReadsWhatWasWrittenAndAnswersShortCounts) {
  TMemoryStream flux;
  EXPECT_EQ(flux.Write("abcdef", 6), 6);
  EXPECT_EQ(flux.Position(), 6);
  flux.SetPosition(4);
  char lu[8] = {};
  EXPECT_EQ(flux.Read(lu, 8), 2);  // only two bytes remain
  EXPECT_EQ(std::string(lu, 2), "ef");
  EXPECT_EQ(flux.Restant(), 0);
  flux.SetPosition(10);  // past the end: a write fills the gap with zeros
  EXPECT_EQ(flux.Restant(), 0);
  flux.Write("z", 1);
  EXPECT_EQ(flux.Size(), 11);
  EXPECT_EQ(flux.Octets()[8], 0);
  EXPECT_EQ(flux.Seek(-1, OrigineFlux::Debut), -1);
}

// The stream keeps its room when it shrinks: bytes cut off must not come back when it grows again,
// by SetSize or by a write past the end; room reserved ahead keeps what was written.
TEST(Flux, MemoryStreamGrowingAgainShowsZerosNotBytesCutOff) {
  TMemoryStream flux;
  flux.Write("abcdef", 6);
  flux.SetSize(2);
  flux.SetSize(4);
  EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().end()), std::string("ab\0\0", 4));
  flux.SetSize(1);
  flux.SetPosition(3);
  flux.Write("z", 1);
  EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().end()), std::string("a\0\0z", 4));
  flux.Reserver(1 << 20);
  const std::string suite(300000, 'q');
  flux.Write(suite.data(), static_cast<int64_t>(suite.size()));
  EXPECT_EQ(flux.Size(), 300004);
  EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().begin() + 5), std::string("a\0\0zq", 5));
  // Past 2 MB the room is a large block of the system's: what was written crosses over, and bytes
  // cut off still read as zeros when the stream grows again.
  const std::string gros(3 << 20, 'g');
  flux.Write(gros.data(), static_cast<int64_t>(gros.size()));
  EXPECT_EQ(flux.Size(), 300004 + (3 << 20));
  EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().begin() + 5), std::string("a\0\0zq", 5));
  EXPECT_EQ(flux.Octets()[300003], 'q');
  EXPECT_EQ(flux.Octets()[300004], 'g');
  EXPECT_EQ(flux.Octets().back(), 'g');
  flux.SetSize(10);
  flux.SetSize(5 << 20);
  EXPECT_EQ(std::count(flux.Octets().begin() + 10, flux.Octets().end(), '\0'), (5 << 20) - 10);
  flux.Clear();
  EXPECT_EQ(flux.Size(), 0);
  EXPECT_EQ(flux.Read(nullptr, 1), 0);
}

TEST(Flux, BufferFormsAndCopyRaiseOnShortTransfers) {
  TMemoryStream flux;
  flux.Write("abc", 3);
  flux.SetPosition(1);
  char lu[4];
  EXPECT_THROW(flux.ReadBuffer(lu, 4), EReadError);
  try {
    flux.SetPosition(3);
    flux.ReadBuffer(lu, 1);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
  }
  EXPECT_STREQ(EWriteError().what(), "Erreur d'\xE9" "criture dans le flux");

  TMemoryStream grand;
  std::string octets(150000, 'x');
  octets[149999] = 'y';
  grand.Write(octets.data(), static_cast<int64_t>(octets.size()));
  grand.SetPosition(77);
  TMemoryStream copie;
  EXPECT_EQ(copie.CopyFrom(grand, 0), 150000);  // 0: the whole source from its first byte
  EXPECT_EQ(copie.Octets().back(), 'y');
  grand.SetPosition(149990);
  EXPECT_THROW(copie.CopyFrom(grand, 20), EReadError);
}

TEST(Flux, FileStreamCreatesReadsAndTruncates) {
  const std::string chemin = std::string(VELCOR_BINARY_DIR) + "/flux-test.bin";
  {
    TFileStream flux(chemin, ModeFichier::Creation);
    flux.WriteBuffer("0123456789", 10);
    flux.SetSize(4);
    EXPECT_EQ(flux.Size(), 4);
  }
  TFileStream flux(chemin, ModeFichier::Lecture);
  char lu[10];
  EXPECT_EQ(flux.Read(lu, 10), 4);
  EXPECT_EQ(std::string(lu, 4), "0123");
  std::remove(chemin.c_str());
  EXPECT_THROW(TFileStream(chemin, ModeFichier::Lecture), EStreamError);
}
