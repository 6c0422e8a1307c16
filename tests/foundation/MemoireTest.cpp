/*
 * Takes one block through resizing, release and reallocation, checking that kept bytes survive and
 * added ones are zero.
 */
#include "foundation/Memoire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

TEST(Memoire, BlocsRemisAZero) {
  EXPECT_EQ(AllouerBloc(0), nullptr);
  auto* p = static_cast<uint8_t*>(AllouerBloc(8));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], 0);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(i + 1);

  RedimensionnerBloc(p, 8, 8);  // same size: nothing
  EXPECT_EQ(p[7], 8);
  RedimensionnerBloc(p, 8, 4);
  const uint8_t quatre[] = {1, 2, 3, 4};
  EXPECT_EQ(std::memcmp(p, quatre, 4), 0);
  // The shrink dropped the old bytes 5 to 8, so growing back must show zeros and not their former
  // values.
  RedimensionnerBloc(p, 4, 8);
  const uint8_t huit[] = {1, 2, 3, 4, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(p, huit, 8), 0);
  RedimensionnerBloc(p, 8, 0);
  EXPECT_EQ(p, nullptr);
  RedimensionnerBloc(p, 0, 3);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[2], 0);
  LibererBloc(p, 3);
  EXPECT_EQ(p, nullptr);
  LibererBloc(p);  // nil: nothing
}
