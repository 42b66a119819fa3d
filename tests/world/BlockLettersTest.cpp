#include <gtest/gtest.h>

#include <string>

#include "world/models/BlockLetters.h"

namespace brickvale {
namespace {

constexpr float kHeight = 4.0f;
constexpr float kDepth = 1.0f;

TEST(BlockLetters, AWordStandsOnTheGroundCentredAlongXWithItsDescenders) {
  auto word = BlockLetters::Build("Lindqvale", kHeight, kDepth);
  ASSERT_NE(word, nullptr);
  const auto& bounds = word->bounds();
  EXPECT_NEAR(bounds.min().y, 0.0f, 1e-4f);  // the q's tail rests on the ground
  // A capital is the letter height; the q's tail adds a few bricks above the ground.
  EXPECT_GT(bounds.max().y, kHeight);
  EXPECT_LT(bounds.max().y, kHeight * 1.5f);
  EXPECT_NEAR(bounds.min().x, -bounds.max().x, kHeight / BlockLetters::kPixelsPerLetter * 2.0f);
  EXPECT_NEAR(bounds.max().z - bounds.min().z, kDepth, 1e-4f);
}

TEST(BlockLetters, LongerNamesAreWiderAndBricksAreMergedIntoBlocks) {
  auto shortName = BlockLetters::Build("Ox", kHeight, kDepth);
  auto longName = BlockLetters::Build("Oxenbridge", kHeight, kDepth);
  ASSERT_NE(shortName, nullptr);
  ASSERT_NE(longName, nullptr);
  EXPECT_GT(longName->bounds().max().x - longName->bounds().min().x,
            3.0f * (shortName->bounds().max().x - shortName->bounds().min().x));
  // Ten letters of about a hundred bricks each, ten triangles a box: one box a brick would be
  // some ten thousand triangles.
  EXPECT_LT(longName->triangleCount(), 2000u);
}

TEST(BlockLetters, NothingDrawableGivesNoMesh) {
  EXPECT_EQ(BlockLetters::Build("", kHeight, kDepth), nullptr);
  EXPECT_EQ(BlockLetters::Build("   ", kHeight, kDepth), nullptr);
}

}  // namespace
}  // namespace brickvale
