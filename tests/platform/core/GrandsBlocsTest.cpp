#include "platform/core/GrandsBlocs.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using velcor::platform::AllouerGrandBloc;
using velcor::platform::LibererGrandBloc;

constexpr std::size_t kMoGrandsBlocs = std::size_t{1} << 20;

// The megabytes of [p, p + taille) that are resident, from the start, before anything touches
// them: -1 when a resident page follows one that is not (kept pages lie at a block's start).
int MegaOctetsResidentsEnTete(void* p, std::size_t taille) {
  std::vector<unsigned char> pages(taille / 4096);
  if (mincore(p, taille, pages.data()) != 0) return -2;
  std::size_t k = 0;
  while (k < pages.size() && (pages[k] & 1) != 0) ++k;
  for (std::size_t j = k; j < pages.size(); ++j)
    if ((pages[j] & 1) != 0) return -1;
  return static_cast<int>(k * 4096 / kMoGrandsBlocs);
}

struct BlocEssaiGrand {
  uint8_t* Octets;
  std::size_t Taille;
  uint8_t Motif;
};

void RemplirBlocEssai(BlocEssaiGrand& b, uint8_t motif) {
  b.Motif = motif;
  std::memset(b.Octets, motif, b.Taille);
}

bool BlocEssaiIntact(const BlocEssaiGrand& b) {
  for (std::size_t i = 0; i < b.Taille; i += 4096)
    if (b.Octets[i] != b.Motif || b.Octets[i + 4095] != b.Motif) return false;
  return true;
}

struct CasGrandsBlocs {
  std::string Nom;
  std::vector<int> Rendus;      // blocks made, filled and given back first (MB)
  std::vector<int> Demandes;    // blocks asked after, in order (MB)
  std::vector<int> Residents;   // of each one asked, the MB already resident when it comes
};

// A block is made of the pages given back before fresh ones: a kept run cut to size (what is left
// of it serves the next block), or else every kept run moved to the block's start, fresh pages
// after them; a block under 2 MB takes none. Each block filled stays whole while the others are
// made and given back.
TEST(GrandsBlocs, UnBlocPrendLesPagesRenduesAvantDesPagesNeuves) {
  const std::vector<CasGrandsBlocs> cas = {
      {"meme taille", {8}, {8}, {8}},
      {"coupe, le reste servi ensuite", {8}, {4, 4, 2}, {4, 4, 0}},
      {"plus grand que tout ce qui est garde", {4, 2}, {10}, {6}},
      {"plus grand que chaque bloc garde, moins que tous", {4, 6}, {8, 2}, {8, 2}},
      {"plusieurs blocs rendus en un", {2, 2, 2, 2}, {8, 2}, {8, 0}},
      {"taille hors des pages entieres", {4}, {3, 1}, {4, 0}},
  };
  std::vector<BlocEssaiGrand> vivants;  // blocks filled and kept until the end
  std::vector<void*> fonds;
  uint8_t motif = 1;
  for (const CasGrandsBlocs& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Whatever the cases and tests before left kept goes into a block held to the end.
    fonds.push_back(AllouerGrandBloc(1024 * kMoGrandsBlocs));
    {
      BlocEssaiGrand tenu{static_cast<uint8_t*>(AllouerGrandBloc(2 * kMoGrandsBlocs)), 2 * kMoGrandsBlocs, 0};
      RemplirBlocEssai(tenu, motif++);
      vivants.push_back(tenu);
    }
    std::vector<BlocEssaiGrand> rendus;
    for (int mo : c.Rendus) {
      BlocEssaiGrand b{static_cast<uint8_t*>(AllouerGrandBloc(static_cast<std::size_t>(mo) * kMoGrandsBlocs)),
             static_cast<std::size_t>(mo) * kMoGrandsBlocs, 0};
      RemplirBlocEssai(b, motif++);
      rendus.push_back(b);
    }
    for (BlocEssaiGrand& b : rendus) LibererGrandBloc(b.Octets, b.Taille);
    for (std::size_t i = 0; i < c.Demandes.size(); ++i) {
      const std::size_t taille = static_cast<std::size_t>(c.Demandes[i]) * kMoGrandsBlocs;
      BlocEssaiGrand b{static_cast<uint8_t*>(AllouerGrandBloc(taille)), taille, 0};
      ASSERT_NE(b.Octets, nullptr);
      if (taille >= 2 * kMoGrandsBlocs) {
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b.Octets) % (2 * kMoGrandsBlocs), 0u);
      }
      const std::size_t pas = taille >= 2 * kMoGrandsBlocs ? 2 * kMoGrandsBlocs : 4096;
      const std::size_t mappee = (taille + pas - 1) / pas * pas;
      EXPECT_EQ(MegaOctetsResidentsEnTete(b.Octets, mappee), c.Residents[i]) << "bloc " << i;
      RemplirBlocEssai(b, motif++);
      vivants.push_back(b);
    }
    for (const BlocEssaiGrand& b : vivants) EXPECT_TRUE(BlocEssaiIntact(b));
  }
  for (BlocEssaiGrand& b : vivants) LibererGrandBloc(b.Octets, b.Taille);
  for (void* f : fonds) LibererGrandBloc(f, 1024 * kMoGrandsBlocs);
}

}  // namespace

// A container on the large blocks' allocator keeps its values as it grows across 2 MB, and gives
// each room back the way it took it (the sanitizer's build reports a heap block given to the
// system or the reverse): from 2 MB up its room lies on a 2 MB boundary.
TEST(GrandsBlocs, UnConteneurGranditAuDelaDe2MoSurLesGrandsBlocs) {
  std::vector<uint32_t, velcor::platform::AllocateurGrandsBlocs<uint32_t>> valeurs;
  for (uint32_t i = 0; i < 3u * 1024 * 1024; ++i) {
    valeurs.push_back(i * 2654435761u);
    if (valeurs.size() == valeurs.capacity() && valeurs.capacity() * sizeof(uint32_t) >= 2 * kMoGrandsBlocs) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(valeurs.data()) % (2 * kMoGrandsBlocs), 0u) << valeurs.size();
    }
  }
  for (uint32_t i = 0; i < valeurs.size(); ++i) ASSERT_EQ(valeurs[i], i * 2654435761u) << i;
  valeurs.resize(1000);
  valeurs.shrink_to_fit();
  EXPECT_EQ(valeurs.back(), 999u * 2654435761u);
}
