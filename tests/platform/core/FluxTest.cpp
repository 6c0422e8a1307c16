#include "platform/core/Flux.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

// A reader that releases what it passed: the released bytes are never reached again, whichever way
// is tried, while those from the mark on read as written, after the room grows too; a large block
// gives the released whole 2 MB pages back to the system; Clear lifts the mark. A small stream (room
// from the heap) keeps its memory but guards the mark the same way.
TEST(Flux, MemoryStreamReleasedBytesAreNeverReachedAgain) {
  constexpr int64_t kMo = 1 << 20;
  for (const int64_t taille : {int64_t{1000}, 7 * kMo}) {
    SCOPED_TRACE(taille);
    std::string octets(static_cast<size_t>(taille), '\0');
    for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>(i * 7 + i / 4096);
    TMemoryStream flux;
    flux.Write(octets.data(), taille);
    const int64_t passe = taille * 2 / 3;
    flux.SetPosition(passe);
    flux.LibererAvant(taille);  // past the position: the mark stops there
    EXPECT_EQ(flux.MarqueLiberee(), passe);
    flux.LibererAvant(passe / 2);  // a lower mark changes nothing
    EXPECT_EQ(flux.MarqueLiberee(), passe);
    char lu[16];
    try {
      flux.Seek(-1, OrigineFlux::Courante);
      FAIL();
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), kTexteFluxLibere);
    }
    EXPECT_THROW(flux.SetPosition(0), EReadError);
    EXPECT_EQ(flux.Position(), passe);  // a refused seek leaves the position
    EXPECT_THROW(flux.OctetsEnPlace(passe - 1, 2), EReadError);
    EXPECT_THROW(flux.OctetsEnPlace(passe, taille - passe + 1), EReadError);
    EXPECT_THROW(flux.Memory(), EStreamError);
    EXPECT_THROW(flux.Octets(), EStreamError);
    // Shrunk below the mark, the position follows and nothing is read or written there.
    {
      TMemoryStream court;
      court.Write("abcdef", 6);
      court.LibererAvant(4);
      court.SetSize(2);
      EXPECT_THROW(court.Read(lu, 1), EReadError);
      EXPECT_THROW(court.Write("z", 1), EWriteError);
    }
    EXPECT_EQ(*flux.OctetsEnPlace(passe, 1), static_cast<uint8_t>(octets[static_cast<size_t>(passe)]));
    ASSERT_EQ(flux.Read(lu, 16), 16);
    EXPECT_EQ(std::string(lu, 16), octets.substr(static_cast<size_t>(passe), 16));
    if (taille >= 2 * kMo) {
      // The block starts on a 2 MB boundary: its first two huge pages lie wholly below the mark.
      uint8_t* debut = const_cast<uint8_t*>(flux.OctetsEnPlace(passe, 0)) - passe;
      std::vector<unsigned char> pages(static_cast<size_t>(4 * kMo / 4096));
      ASSERT_EQ(mincore(debut, static_cast<size_t>(4 * kMo), pages.data()), 0);
      EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return (p & 1) != 0; }), 0);
    }
    // The room grows (a copy to a larger block): the bytes from the mark on come along.
    flux.Seek(0, OrigineFlux::Fin);
    const std::string suite(static_cast<size_t>(8 * kMo), 's');
    flux.Write(suite.data(), static_cast<int64_t>(suite.size()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(flux.OctetsEnPlace(passe, taille - passe)),
                          static_cast<size_t>(taille - passe)),
              octets.substr(static_cast<size_t>(passe)));
    EXPECT_EQ(*flux.OctetsEnPlace(flux.Size() - 1, 1), 's');
    flux.SetPosition(flux.Size() - 3 * kMo);
    flux.LibererAvant(flux.Size());
    EXPECT_EQ(flux.MarqueLiberee(), flux.Size() - 3 * kMo);
    flux.Clear();
    EXPECT_EQ(flux.MarqueLiberee(), 0);
    flux.Write("abc", 3);
    flux.SetPosition(0);
    ASSERT_EQ(flux.Read(lu, 3), 3);
    EXPECT_EQ(std::string(lu, 3), "abc");
    EXPECT_EQ(flux.Octets().size(), 3u);
  }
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
