/*
 * Checks the atlas that packs glyphs, shapes, sprites and emojis into one image, mostly with the
 * fonts installed on the machine. Tests ask for an entry, then look at its rectangle and pixels,
 * or ask again to see that it was kept. Two counters carry the contract with users of the atlas:
 * the version moves when the image changes, the epoch when texture coordinates handed out earlier
 * no longer hold, after growing or clearing. Tiny start and cap sizes make both happen within a
 * few letters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/UiAtlas.h"
#include "support/LogCapture.h"

namespace platform::ui {
namespace {

// Alpha is the fourth byte of a pixel; the tests use it to tell covered pixels (255) from empty
// ones (0).
int Alpha(const UiAtlas& atlas, int x, int y) {
  return atlas.image().Pixel(x, y)[3];
}

TEST(UiAtlas, TheSameGlyphTwiceIsRasterisedOnce) {
  if (!Font::Get(FontFace::Regular)) GTEST_SKIP() << "DejaVu Sans is not installed";
  UiAtlas atlas;
  auto first = atlas.Glyph(FontFace::Regular, U'A', 24);
  ASSERT_TRUE(first);
  // Taken between the two requests: if it has not moved after the second one, nothing was drawn
  // for it.
  const uint64_t version = atlas.version();
  auto second = atlas.Glyph(FontFace::Regular, U'A', 24);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->rect.x, first->rect.x);
  EXPECT_EQ(second->rect.y, first->rect.y);
  EXPECT_EQ(atlas.version(), version);
  EXPECT_EQ(atlas.GlyphCount(), 1u);
  // Another size or face is another glyph.
  auto bigger = atlas.Glyph(FontFace::Regular, U'A', 48);
  auto bold = atlas.Glyph(FontFace::Bold, U'A', 24);
  ASSERT_TRUE(bigger && bold);
  EXPECT_GT(bigger->rect.height, first->rect.height);
  EXPECT_GT(atlas.version(), version);
  EXPECT_EQ(atlas.GlyphCount(), 3u);
  // A space takes no room but moves the pen.
  auto space = atlas.Glyph(FontFace::Regular, U' ', 24);
  ASSERT_TRUE(space);
  EXPECT_TRUE(space->rect.Empty());
  EXPECT_GT(space->advance, 0.0f);
}

TEST(UiAtlas, GrowingKeepsPixelsAndBumpsVersionAndEpoch) {
  if (!Font::Get(FontFace::Regular)) GTEST_SKIP() << "DejaVu Sans is not installed";
  testing_support::LogCapture log;
  UiAtlas atlas(64, 256);
  auto first = atlas.Glyph(FontFace::Regular, U'A', 30);
  ASSERT_TRUE(first);
  const uint64_t epoch = atlas.epoch();
  const uint64_t version = atlas.version();
  // Stops at the first letter that makes the atlas grow, so exactly one doubling, from 64 to 128,
  // lies between the values saved above and those checked below.
  for (char32_t c = U'B'; c <= U'Z' && atlas.size() == 64; ++c)
    ASSERT_TRUE(atlas.Glyph(FontFace::Regular, c, 30));
  ASSERT_GT(atlas.size(), 64);
  EXPECT_GT(atlas.epoch(), epoch);
  EXPECT_GT(atlas.version(), version);
  EXPECT_TRUE(log.Contains("[UiAtlas] grew to 128 px"));
  // Same pixels, new texture coordinates.
  auto again = atlas.Glyph(FontFace::Regular, U'A', 30);
  EXPECT_EQ(again->rect.x, first->rect.x);
  EXPECT_EQ(again->rect.y, first->rect.y);
  // Texture coordinates are fractions of the atlas side, so doubling the side halves them: an edge
  // at pixel 20 is 20/64 = 0.3125 before and 20/128 = 0.15625 after. Coordinates kept from the old
  // epoch would point at the wrong pixels.
  EXPECT_FLOAT_EQ(again->rect.u1, first->rect.u1 / 2.0f);
  // The white block survived the copy.
  const AtlasRect white = atlas.WhitePixel();
  EXPECT_EQ(Alpha(atlas, white.x, white.y), 255);
}

TEST(UiAtlas, AFullAtlasAtItsCapIsClearedAndRefilled) {
  if (!Font::Get(FontFace::Regular)) GTEST_SKIP() << "DejaVu Sans is not installed";
  testing_support::LogCapture log;
  // The start size equals the cap, so the atlas cannot grow and has to clear itself when it runs
  // out of room.
  UiAtlas atlas(64, 64);
  uint64_t epoch = atlas.epoch();
  size_t added = 0;
  // The letter that triggers the clearing is counted too, because the increment runs before the
  // condition is tested again. More than 2 therefore means that at least two letters shared the
  // atlas before it filled up.
  for (char32_t c = U'A'; c <= U'Z' && atlas.epoch() == epoch; ++c, ++added) {
    ASSERT_TRUE(atlas.Glyph(FontFace::Regular, c, 30));
  }
  EXPECT_GT(atlas.epoch(), epoch);
  EXPECT_EQ(atlas.size(), 64);
  EXPECT_TRUE(log.Contains("[UiAtlas] full at 64 px: cleared"));
  // Only the glyph that did not fit is left, and the white block is back.
  EXPECT_EQ(atlas.GlyphCount(), 1u);
  EXPECT_GT(added, 2u);
  EXPECT_EQ(Alpha(atlas, atlas.WhitePixel().x, atlas.WhitePixel().y), 255);
  // Something that can never fit is refused, not looped on.
  EXPECT_FALSE(atlas.Glyph(FontFace::Regular, U'W', 200));
}

TEST(UiAtlas, ShapesHaveRoundCornersAndSliceBorders) {
  UiAtlas atlas;
  const AtlasSprite box = atlas.Shape(ShapeKind::RoundedRect, 8);
  // Two corners of 8 pixels and a middle of 2 make 18. The borders equal the radius, so slicing
  // stretches the middle and leaves the corners round.
  EXPECT_EQ(box.rect.width, 18);
  EXPECT_EQ(box.borderLeft, 8);
  EXPECT_EQ(box.borderTop, 8);
  EXPECT_TRUE(box.Sliced());
  EXPECT_EQ(Alpha(atlas, box.rect.x, box.rect.y), 0);  // the corner is cut
  // Offsets 8 and 9 are the two middle pixels, past the corner that covers 0 to 7.
  EXPECT_EQ(Alpha(atlas, box.rect.x + 9, box.rect.y + 9), 255);
  EXPECT_EQ(Alpha(atlas, box.rect.x + 9, box.rect.y), 255);  // an edge's middle is full
  const AtlasSprite disc = atlas.Shape(ShapeKind::Circle, 10);
  EXPECT_EQ(disc.rect.width, 20);
  // The pixel's centre is 8.5 away from the disc's centre on both axes, a distance of about 12,
  // which is outside the radius of 10.
  EXPECT_EQ(Alpha(atlas, disc.rect.x + 1, disc.rect.y + 1), 0);
  EXPECT_EQ(Alpha(atlas, disc.rect.x + 10, disc.rect.y + 10), 255);
  // Asked again, the same place; out-of-range radii are clamped, not refused.
  const uint64_t version = atlas.version();
  EXPECT_EQ(atlas.Shape(ShapeKind::RoundedRect, 8).rect.x, box.rect.x);
  EXPECT_EQ(atlas.version(), version);
  // A circle is twice its radius wide: 0 is raised to 1 and gives 2 pixels, while 100000 is
  // lowered to 256 and gives 512.
  EXPECT_EQ(atlas.Shape(ShapeKind::Circle, 0).rect.width, 2);
  EXPECT_EQ(atlas.Shape(ShapeKind::Circle, 100000).rect.width, 512);
}

TEST(UiAtlas, SpritesByNameByIndexAndByEmojiText) {
  if (!Font::Get(FontFace::Icons)) GTEST_SKIP() << "Material Icons is not installed";
  testing_support::LogCapture log;
  UiAtlas atlas;
  auto money = atlas.Sprite("Money", 48);
  ASSERT_TRUE(money);
  EXPECT_EQ(money->rect.width, 48);
  EXPECT_FALSE(money->Sliced());
  auto button = atlas.Sprite("ButtonSmallYellow", 100);
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->Sliced());
  EXPECT_EQ(button->borderLeft, 20);
  // The yellow is baked in: buttons need no tint.
  const uint8_t* middle =
      atlas.image().Pixel(button->rect.x + button->rect.width / 2, button->rect.y + button->rect.height / 2);
  EXPECT_GT(middle[0], 200);
  EXPECT_LT(middle[2], 100);
  EXPECT_TRUE(atlas.Icon(3, 32));
  EXPECT_FALSE(atlas.Icon(5, 32));
  if (Font::Get(FontFace::Emoji)) {
    EXPECT_TRUE(atlas.Sprite("\xF0\x9F\x98\x82", 64));          // 😂
    EXPECT_TRUE(atlas.Sprite("\xE2\x9D\xA4\xEF\xB8\x8F", 64));  // ❤️ with its presentation selector
  }
  // Two sizes of the same unknown name: the warning has to be remembered by name and not by size,
  // or it would be logged twice.
  EXPECT_FALSE(atlas.Sprite("NoSuchSprite", 48));
  EXPECT_FALSE(atlas.Sprite("NoSuchSprite", 64));
  EXPECT_TRUE(log.Contains("[UiAtlas] no sprite named \"NoSuchSprite\""));
  size_t mentions = 0;
  for (const std::string& line : log.Lines())
    mentions += line.find("NoSuchSprite") != std::string::npos ? 1 : 0;
  EXPECT_EQ(mentions, 1u);  // said once, not at every build
}

TEST(UiAtlas, EmojisAreColouredAndFitTheirSquare) {
  if (!Font::Get(FontFace::Emoji)) GTEST_SKIP() << "Noto Color Emoji is not installed";
  UiAtlas atlas;
  auto laugh = atlas.Emoji(0x1F602, 40);
  ASSERT_TRUE(laugh);
  EXPECT_TRUE(laugh->colored);
  EXPECT_LE(laugh->rect.width, 40);
  EXPECT_LE(laugh->rect.height, 40);
  // The longer side must fill the square, give or take a pixel of rounding; the upper limits alone
  // would also accept an emoji drawn far too small.
  EXPECT_GE(std::max(laugh->rect.width, laugh->rect.height), 39);
  const uint8_t* centre =
      atlas.image().Pixel(laugh->rect.x + laugh->rect.width / 2, laugh->rect.y + laugh->rect.height / 4);
  EXPECT_EQ(centre[3], 255);
  EXPECT_FALSE(centre[0] == centre[1] && centre[1] == centre[2]);  // not grey: colour survived
}

}  // namespace
}  // namespace platform::ui
