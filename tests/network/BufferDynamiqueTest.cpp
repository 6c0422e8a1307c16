#include "network/transport/BufferDynamique.h"

#include <QIODevice>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using velcor::reseau::TBufferDynamique;

// A socket stand-in that accepts at most `accepte` bytes per write (-1: an error) and records
// the writes.
class SocketFactice : public QIODevice {
 public:
  SocketFactice() { open(QIODevice::ReadWrite); }
  qint64 accepte = 1 << 30;
  std::vector<qint64> ecritures;
  QByteArray ecrit, aLire;

 protected:
  qint64 readData(char* data, qint64 max) override {
    const qint64 n = std::min<qint64>(max, aLire.size());
    std::memcpy(data, aLire.constData(), static_cast<size_t>(n));
    aLire.remove(0, n);
    return n;
  }
  qint64 writeData(const char* data, qint64 n) override {
    const qint64 pris = accepte < 0 ? -1 : std::min(n, accepte);
    ecritures.push_back(n);
    if (pris > 0) ecrit.append(data, pris);
    return pris;
  }
  qint64 bytesAvailable() const override { return aLire.size() + QIODevice::bytesAvailable(); }
  bool isSequential() const override { return true; }
};

TEST(BufferDynamique, ReadsAreAllOrNothingAcrossChunks) {
  TBufferDynamique b;
  b.Ajouter("abc", 3);
  b.Ajouter("", 0);  // appends nothing
  b.Ajouter("de", 2);
  EXPECT_EQ(b.NombreMorceaux(), 1u);  // small pieces gather in one chunk
  char lu[8] = {};
  EXPECT_FALSE(b.Lire(lu, 6));
  EXPECT_EQ(b.Disponible(), 5);
  ASSERT_TRUE(b.Lire(lu, 4));
  EXPECT_EQ(std::string(lu, 4), "abcd");
  EXPECT_EQ(b.Disponible(), 1);
  EXPECT_FALSE(b.EstVide());
  ASSERT_TRUE(b.Lire(lu, 1));
  EXPECT_TRUE(b.EstVide());
}

TEST(BufferDynamique, RestoreGivesBackAPartReadAndValidateReleasesReadChunks) {
  TBufferDynamique b;
  b.Ajouter("\x01\x01\x05", 3);  // the first three bytes of a frame
  char lu[8];
  b.Marquer();
  ASSERT_TRUE(b.Lire(lu, 3));
  EXPECT_FALSE(b.Lire(lu, 4));
  b.Restaurer();
  EXPECT_EQ(b.Disponible(), 3);
  b.Ajouter("\0\0\0abcde", 8);
  b.Marquer();
  ASSERT_TRUE(b.Lire(lu, 6));
  ASSERT_TRUE(b.Lire(lu, 2));
  b.Valider();
  EXPECT_EQ(b.NombreMorceaux(), 1u);  // the first chunk is released
  EXPECT_EQ(b.Disponible(), 3);
  ASSERT_TRUE(b.Lire(lu, 3));
  EXPECT_EQ(std::string(lu, 3), "cde");
  b.Valider();
  EXPECT_EQ(b.NombreMorceaux(), 0u);
  b.Ajouter("xy", 2);
  b.Vider();
  EXPECT_TRUE(b.EstVide());
  EXPECT_EQ(b.Disponible(), 0);
}

TEST(BufferDynamique, SocketWritesGoInPiecesOf1024AndKeepWhatIsRefused) {
  std::string octets(2500, '\0');
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>(i % 251);
  {
    TBufferDynamique b;
    b.Ajouter(octets.data(), 2500);
    SocketFactice s;
    b.EnvoyerVersSocket(s);
    EXPECT_EQ(s.ecritures, (std::vector<qint64>{1024, 1024, 452}));
    EXPECT_EQ(s.ecrit.toStdString(), octets);
    EXPECT_TRUE(b.EstVide());
  }
  {
    TBufferDynamique b;
    b.Ajouter(octets.data(), 2500);
    SocketFactice s;
    s.accepte = 600;  // the first piece is taken in part: its rest waits
    b.EnvoyerVersSocket(s);
    EXPECT_EQ(s.ecritures, (std::vector<qint64>{1024}));
    EXPECT_EQ(b.Disponible(), 1900);
    s.accepte = -1;  // an error keeps everything
    b.EnvoyerVersSocket(s);
    EXPECT_EQ(b.Disponible(), 1900);
    s.accepte = 1 << 30;
    b.EnvoyerVersSocket(s);
    EXPECT_EQ(s.ecrit.toStdString(), octets);
  }
}

TEST(BufferDynamique, ReceivingAppendsWhatTheSocketHoldsAsOneChunk) {
  SocketFactice s;
  TBufferDynamique b;
  b.RecevoirDepuisSocket(s);
  EXPECT_EQ(b.NombreMorceaux(), 0u);
  s.aLire = "hello";
  b.RecevoirDepuisSocket(s);
  EXPECT_EQ(b.NombreMorceaux(), 1u);
  EXPECT_EQ(b.Disponible(), 5);
}

TEST(BufferDynamique, SmallReadsGatherIntoChunksOf64KiB) {
  // A peer sending a frame a byte at a time: one chunk per 64 KiB, not one per byte.
  TBufferDynamique b;
  std::string attendu;
  for (int i = 0; i < 200000; ++i) {
    const char c = static_cast<char>(i % 253);
    b.Ajouter(&c, 1);
    attendu += c;
  }
  EXPECT_EQ(b.NombreMorceaux(), 4u);
  EXPECT_EQ(b.Disponible(), 200000);
  // A mark given back across the gathered chunks, then everything read in order.
  std::string lu(200000, '\0');
  b.Marquer();
  ASSERT_TRUE(b.Lire(lu.data(), 70000));
  b.Restaurer();
  ASSERT_TRUE(b.Lire(lu.data(), 200000));
  EXPECT_EQ(lu, attendu);
  // A chunk read through takes no more bytes: they come after the reader, never behind it.
  b.Ajouter("xy", 2);
  ASSERT_TRUE(b.Lire(lu.data(), 2));
  EXPECT_EQ(lu.substr(0, 2), "xy");
  b.Ajouter("z", 1);
  EXPECT_EQ(b.Disponible(), 1);
  ASSERT_TRUE(b.Lire(lu.data(), 1));
  EXPECT_EQ(lu[0], 'z');
  // A large piece is its own chunk; the socket's small reads gather like the others.
  b.Vider();
  const std::string grand(100000, 'g');
  b.Ajouter(grand.data(), static_cast<int64_t>(grand.size()));
  SocketFactice s;
  for (int i = 0; i < 1000; ++i) {
    s.aLire = "abc";
    b.RecevoirDepuisSocket(s);
  }
  EXPECT_EQ(b.NombreMorceaux(), 2u);
  EXPECT_EQ(b.Disponible(), 103000);
}

}  // namespace
