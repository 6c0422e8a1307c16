/*
 * Looks up an unknown name and an empty one, which both give a small picture, not a null image.
 */
#include "platform/ui/Ressources.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

TEST(Ressources, AMissingNameGivesATwoByTwoPicture) {
  EXPECT_FALSE(ImageNommeeExiste("AUCUNE_IMAGE_DE_CE_NOM"));
  EXPECT_EQ(ChargerImageNommee("AUCUNE_IMAGE_DE_CE_NOM").size(), QSize(2, 2));
  EXPECT_EQ(ChargerImageNommee("").size(), QSize(2, 2));
}
