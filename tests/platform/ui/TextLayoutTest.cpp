#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace platform::ui {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Font::Get(FontFace::Regular)) GTEST_SKIP() << "DejaVu Sans is not installed";
  }

  std::vector<RichTextRun> Runs(const std::string& text) {
    RunStyle base;
    base.size = 20.0f;
    return RichText::Parse(text, base);
  }
  TextLayoutResult Lay(const std::string& text, Rect rect, bool wrap = true,
                       VerticalAlign vertical = VerticalAlign::Top) {
    TextLayoutSettings settings;
    settings.rect = rect;
    settings.wrap = wrap;
    settings.verticalAlign = vertical;
    return TextLayout::Layout(Runs(text), settings, atlas);
  }
  float Width(const std::string& text) { return TextLayout::PreferredSize(Runs(text), 1.0f, 1.0f, atlas).x; }

  UiAtlas atlas;
};

TEST_F(TextLayoutTest, LinesBreakAtTheLastSpaceThatFits) {
  const float width = Width("aaa bbb");
  auto result = Lay("aaa bbb ccc", {0, 0, width + 2, 200});
  ASSERT_EQ(result.lines.size(), 2u);
  EXPECT_EQ(result.lines[0].quadCount, 6u);  // spaces draw nothing
  EXPECT_EQ(result.lines[1].quadCount, 3u);
  EXPECT_NEAR(result.lines[0].width, width, 0.5f);
  EXPECT_LT(result.lines[1].baseline, result.lines[0].baseline);
  // Without wrapping it stays one line and says it overflows.
  auto unwrapped = Lay("aaa bbb ccc", {0, 0, width + 2, 200}, false);
  EXPECT_EQ(unwrapped.lines.size(), 1u);
  EXPECT_TRUE(unwrapped.overflow);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksInside) {
  const float width = Width("abcde");
  auto result = Lay("abcdefghij", {0, 0, width + 1, 200});
  ASSERT_EQ(result.lines.size(), 2u);
  EXPECT_EQ(result.lines[0].quadCount, 5u);
  EXPECT_EQ(result.lines[1].quadCount, 5u);
  // Even a line too narrow for one character makes progress, one character a line.
  EXPECT_EQ(Lay("abc", {0, 0, 1, 200}).lines.size(), 3u);
}

TEST_F(TextLayoutTest, NewlinesEndLinesAndEmptyLinesKeepTheirHeight) {
  EXPECT_EQ(Lay("a\nb", {0, 0, 500, 200}).lines.size(), 2u);
  auto trailing = Lay("a\n", {0, 0, 500, 200});
  ASSERT_EQ(trailing.lines.size(), 2u);
  EXPECT_GT(trailing.lines[1].height, 0.0f);
  auto blank = Lay("a\n\nb", {0, 0, 500, 200});
  ASSERT_EQ(blank.lines.size(), 3u);
  EXPECT_NEAR(blank.height, 3 * blank.lines[0].height, 0.01f);
  EXPECT_TRUE(Lay("", {0, 0, 500, 200}).lines.empty());
}

TEST_F(TextLayoutTest, HorizontalAlignmentTakesTheTagOfTheLine) {
  const Rect rect{100, 0, 400, 200};
  const float width = Width("word");
  auto result = Lay("word\n<align=center>word\n</align><align=right>word", rect);
  ASSERT_EQ(result.lines.size(), 3u);
  EXPECT_NEAR(result.lines[0].left, 100.0f, 0.5f);
  EXPECT_NEAR(result.lines[1].left, 100.0f + (400.0f - width) / 2.0f, 1.0f);
  EXPECT_NEAR(result.lines[2].left + result.lines[2].width, 500.0f, 1.0f);
  // Trailing spaces do not push right-aligned text inwards.
  EXPECT_NEAR(Width("word   "), width, 0.01f);
}

TEST_F(TextLayoutTest, VerticalAlignmentPlacesTheBlockInTheRectangle) {
  const Rect rect{0, 100, 400, 300};
  auto top = Lay("a\nb", rect, true, VerticalAlign::Top);
  auto middle = Lay("a\nb", rect, true, VerticalAlign::Middle);
  auto bottom = Lay("a\nb", rect, true, VerticalAlign::Bottom);
  const float height = top.height;
  // The first baseline sits one ascender (rounded) below the block's top.
  const float topGap = 400.0f - top.lines[0].baseline;
  EXPECT_NEAR(400.0f - middle.lines[0].baseline, topGap + (300.0f - height) / 2.0f, 1.0f);
  EXPECT_NEAR(400.0f - bottom.lines[0].baseline, topGap + (300.0f - height), 1.0f);
  EXPECT_FALSE(top.overflow);
  EXPECT_TRUE(Lay("a\nb\nc\nd", {0, 0, 400, 30}).overflow);
}

TEST_F(TextLayoutTest, InlineSpritesAdvanceThePenByTheirSize) {
  auto plain = Lay("ab", {0, 0, 500, 200});
  auto withIcon = Lay("a<sprite=3>b", {0, 0, 500, 200});
  ASSERT_EQ(plain.quads.size(), 2u);
  ASSERT_EQ(withIcon.quads.size(), 3u);
  const Rect icon = withIcon.quads[1].rect;
  const float shift = withIcon.quads[2].rect.x - plain.quads[1].rect.x;
  EXPECT_GE(shift, icon.width);
  // The icon is as tall as the line's glyphs reach, and sits on the line.
  const FontMetrics metrics = Font::Get(FontFace::Regular)->Metrics(20);
  EXPECT_NEAR(icon.height, metrics.ascender - metrics.descender, 1.0f);
  EXPECT_NEAR(icon.y, withIcon.lines[0].baseline + metrics.descender, 1.0f);
  // Icons keep their own colours.
  EXPECT_FALSE(withIcon.quads[1].baseColor);
  // An icon in a bigger size is bigger.
  auto big = Lay("<size=40><sprite=3></size>", {0, 0, 500, 200});
  ASSERT_EQ(big.quads.size(), 1u);
  EXPECT_NEAR(big.quads[0].rect.height, 2 * icon.height, 2.0f);
}

TEST_F(TextLayoutTest, SizeTagsMakeTheirLineTaller) {
  auto plain = Lay("a\nb", {0, 0, 500, 400});
  auto sized = Lay("a\n<size=40>b</size>", {0, 0, 500, 400});
  auto percent = Lay("a<size=200%>b</size>", {0, 0, 500, 400});
  ASSERT_EQ(sized.lines.size(), 2u);
  EXPECT_NEAR(sized.lines[0].height, plain.lines[0].height, 0.01f);
  EXPECT_NEAR(sized.lines[1].height, 2 * plain.lines[1].height, 1.5f);
  ASSERT_EQ(percent.lines.size(), 1u);
  EXPECT_NEAR(percent.lines[0].height, 2 * plain.lines[0].height, 1.5f);
  // Both glyphs stand on one baseline.
  EXPECT_NEAR(percent.quads[0].rect.y, percent.lines[0].baseline, 1.5f);
  EXPECT_NEAR(percent.quads[1].rect.y, percent.lines[0].baseline, 1.5f);
}

TEST_F(TextLayoutTest, LineSpacingScalesTheLineHeight) {
  TextLayoutSettings settings;
  settings.rect = {0, 0, 500, 500};
  auto single = TextLayout::Layout(Runs("a\nb"), settings, atlas);
  settings.lineSpacing = 2.0f;
  auto doubled = TextLayout::Layout(Runs("a\nb"), settings, atlas);
  EXPECT_NEAR(doubled.height, 2 * single.height, 0.01f);
  EXPECT_NEAR(single.lines[0].baseline - single.lines[1].baseline, single.lines[0].height, 1.0f);
  EXPECT_NEAR(doubled.lines[0].baseline - doubled.lines[1].baseline, 2 * single.lines[0].height, 1.0f);
}

TEST_F(TextLayoutTest, PositionTagMovesThePenAcrossTheLine) {
  auto result = Lay("ab<pos=50%>c", {10, 0, 400, 200});
  ASSERT_EQ(result.quads.size(), 3u);
  EXPECT_NEAR(result.quads[2].rect.x, 210.0f, 3.0f);  // the glyph's own bearing is a pixel or two
}

TEST_F(TextLayoutTest, ColourTagsAndTheBaseColourReachTheQuads) {
  auto result = Lay("<#FF0000>a</color>b", {0, 0, 500, 200});
  ASSERT_EQ(result.quads.size(), 2u);
  EXPECT_FALSE(result.quads[0].baseColor);
  EXPECT_FLOAT_EQ(result.quads[0].color.r, 1.0f);
  EXPECT_FLOAT_EQ(result.quads[0].color.g, 0.0f);
  EXPECT_TRUE(result.quads[1].baseColor);
}

TEST_F(TextLayoutTest, MissingGlyphsFallBackInsteadOfVanishing) {
  // A private-use character no text font has, and a pictograph only the emoji font has.
  auto result = Lay("a\U000F0000b\U0001F602", {0, 0, 500, 200});
  EXPECT_EQ(result.quads.size(), Font::Get(FontFace::Emoji) ? 4u : 3u);
  if (Font::Get(FontFace::Emoji)) {
    EXPECT_FALSE(result.quads.back().baseColor);
  }
}

TEST_F(TextLayoutTest, BestFitFindsTheLargestSizeThatFits) {
  TextLayoutSettings settings;
  settings.rect = {0, 0, 200, 60};
  settings.autoSize = true;
  settings.baseSize = 20.0f;
  settings.minSize = 8.0f;
  settings.maxSize = 60.0f;
  auto longText =
      TextLayout::Layout(Runs("a long text that cannot fit at twenty pixels in this box"), settings, atlas);
  EXPECT_LT(longText.sizeScale, 1.0f);
  EXPECT_FALSE(longText.overflow);
  // One pixel larger would not fit.
  TextLayoutSettings larger = settings;
  larger.autoSize = false;
  const float nextScale = (std::round(longText.sizeScale * 20.0f) + 1.0f) / 20.0f;
  std::vector<RichTextRun> runs = Runs("a long text that cannot fit at twenty pixels in this box");
  for (auto& run : runs) run.style.size *= nextScale;
  EXPECT_TRUE(TextLayout::Layout(runs, larger, atlas).overflow);

  auto shortText = TextLayout::Layout(Runs("ok"), settings, atlas);
  EXPECT_GT(shortText.sizeScale, 1.0f);
  EXPECT_FALSE(shortText.overflow);
}

TEST_F(TextLayoutTest, BestFitShrinksAWordRatherThanBreakIt) {
  TextLayoutSettings settings;
  settings.rect = {0, 0, 200, 200};
  settings.autoSize = true;
  settings.baseSize = 40.0f;
  settings.minSize = 8.0f;
  settings.maxSize = 80.0f;
  // Tall enough for two lines of the word at full size, too narrow for one.
  auto figure = TextLayout::Layout(Runs("305,690.11"), settings, atlas);
  EXPECT_FALSE(figure.splitWord);
  EXPECT_FALSE(figure.overflow);
  EXPECT_EQ(figure.lines.size(), 1u);

  // A word that does not fit even at the smallest size is still broken, at the largest size that fits.
  settings.minSize = settings.maxSize = 40.0f;
  auto forced = TextLayout::Layout(Runs("305,690.11305,690.11"), settings, atlas);
  EXPECT_TRUE(forced.splitWord);
  EXPECT_GT(forced.lines.size(), 1u);
}

TEST_F(TextLayoutTest, HostileTextLaysOutWithoutHarm) {
  // Pieces of tags, broken UTF-8 and extreme values, strung together at random (a fixed seed).
  const char* pieces[] = {"<b>",
                          "</b>",
                          "<size=",
                          "200%>",
                          "<sprite=3>",
                          "<#FF00",
                          "</color>",
                          "<pos=90%>",
                          "\n",
                          " ",
                          "w",
                          "<align=right>",
                          "\xF0\x9F\x98",
                          "\x80",
                          "<",
                          ">",
                          "<alpha=#00>",
                          "<size=120>",
                          "\xE2\x82\xAC",
                          "<size=1%>",
                          "</size>",
                          "\xF0\x9F\x98\x82",
                          "\t",
                          "<sprite=28>"};
  // A small atlas, so it also fills up and clears while the texts are laid out.
  UiAtlas small(256, 1024);
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  for (int round = 0; round < 60; ++round) {
    std::string text;
    for (int piece = 0; piece < 40; ++piece) text += pieces[next() % std::size(pieces)];
    SCOPED_TRACE(text);
    TextLayoutSettings settings;
    settings.rect = {0, 0, 60, 80};
    settings.autoSize = round % 2 == 0;
    settings.baseSize = 20.0f;
    settings.minSize = 4.0f;
    settings.maxSize = 40.0f;
    const TextLayoutResult result = TextLayout::Layout(Runs(text), settings, small);
    EXPECT_EQ(result.atlasEpoch, small.epoch());
    for (const TextQuad& quad : result.quads) {
      ASSERT_TRUE(std::isfinite(quad.rect.x) && std::isfinite(quad.rect.y));
      ASSERT_GT(quad.rect.width, 0.0f);
      ASSERT_LE(quad.rect.height, 600.0f);
    }
  }
  // Huge sizes are drawn at the largest size the atlas rasterises, not dropped.
  auto huge = Lay("<size=1000>W</size>", {0, 0, 2000, 2000});
  ASSERT_EQ(huge.quads.size(), 1u);
  EXPECT_GT(huge.quads[0].rect.height, 300.0f);
  EXPECT_LE(huge.quads[0].rect.height, 512.0f);
  // A flood of '<' is plain text, read in one pass.
  const std::string flood(20000, '<');
  auto runs = Runs(flood);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text.size(), flood.size());
}

}  // namespace
}  // namespace platform::ui
