// The room of the run's kept parts: blocks of every size up to the largest class and past it, held
// at once, each keeps its bytes (no block overlaps another or runs past its class); a block given
// back is handed out again for a size of its class; once every block is given back, so is the room.

#include "placement/MemoireParts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "placement/ContributionsRessources.h"

namespace velcor::test {
namespace {

struct Bloc {
  unsigned char* Adresse;
  std::size_t Taille;
  unsigned char Motif;
};

TEST(MemoireParts, BlocksOfEverySizeKeepTheirBytesAndTheRoomIsGivenBackWithTheLast) {
  // Nothing the parts of an earlier run kept.
  LibererContributionsRessources();
  ASSERT_EQ(OctetsReservesParts(), 0u);
  // Every size up to 300 bytes, the classes' bounds and their neighbours further up, past the
  // largest class (128 KB) too, some of them several times so that blocks of one class follow.
  std::vector<std::size_t> tailles;
  for (std::size_t t = 1; t <= 300; ++t) tailles.push_back(t);
  for (std::size_t p = 512; p <= (std::size_t{256} << 10); p *= 2)
    for (std::size_t t : {p * 3 / 4 - 1, p * 3 / 4, p * 3 / 4 + 1, p - 1, p, p + 1}) tailles.push_back(t);
  std::vector<Bloc> blocs;
  for (int tour = 0; tour < 3; ++tour)
    for (std::size_t t : tailles) {
      const auto motif = static_cast<unsigned char>(blocs.size() * 37 + 1);
      auto* p = static_cast<unsigned char*>(AllouerMemoireParts(t));
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u) << t;
      std::memset(p, motif, t);
      blocs.push_back({p, t, motif});
    }
  EXPECT_GT(OctetsReservesParts(), 0u);
  for (const Bloc& b : blocs)
    for (std::size_t i = 0; i < b.Taille; ++i)
      ASSERT_EQ(b.Adresse[i], b.Motif) << "block of " << b.Taille << " bytes, byte " << i;
  // Given back, a block is the next one of its class: 40 and 48 bytes share one, 49 is of the next.
  auto* a = AllouerMemoireParts(40);
  LibererMemoireParts(a, 40);
  EXPECT_EQ(AllouerMemoireParts(48), a);
  LibererMemoireParts(a, 48);
  void* b = AllouerMemoireParts(49);
  EXPECT_NE(b, a);
  LibererMemoireParts(b, 49);
  for (const Bloc& bloc : blocs) LibererMemoireParts(bloc.Adresse, bloc.Taille);
  EXPECT_EQ(OctetsReservesParts(), 0u);
  // A vector in the room grows and keeps its elements.
  VecteurParts<uint32_t> v;
  for (uint32_t i = 0; i < 10000; ++i) v.push_back(i * 3);
  for (uint32_t i = 0; i < 10000; ++i) ASSERT_EQ(v[i], i * 3);
  VecteurParts<uint32_t>().swap(v);
  EXPECT_EQ(OctetsReservesParts(), 0u);
}

}  // namespace
}  // namespace velcor::test
