/*
 * Checks how marked-up text is split into runs, each with its own style, and how UTF-8 is decoded
 * and encoded. The tests parse a string on top of a fixed base style, then compare the number of
 * runs and the text, kind and style of each. Tags that are accepted vanish from the text; those
 * that are not must survive in it letter for letter. The run count is asserted before indexing,
 * because reading past the end of the vector would be undefined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"

namespace platform::ui {
namespace {

// White and 36 units, so tag colours stand out and percentages are easy to work out. baseColor is
// left at its default, which the tests expect to be true for text outside colour tags.
RunStyle Base() {
  RunStyle style;
  style.color = {1.0f, 1.0f, 1.0f, 1.0f};
  style.size = 36.0f;
  return style;
}

std::vector<RichTextRun> Parse(const std::string& text) {
  return RichText::Parse(text, Base());
}

std::string TextOf(const RichTextRun& run) {
  return RichText::EncodeUtf8(run.text);
}

// The tolerance is below one step of an 8-bit channel (1 / 255 is about 0.0039), so a channel that
// is off by one still fails.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.003f && std::abs(a.g - b.g) < 0.003f && std::abs(a.b - b.b) < 0.003f &&
         std::abs(a.a - b.a) < 0.003f;
}

TEST(RichText, ColourTagsColourTheirTextAndCloseBackToTheBase) {
  struct Case {
    const char* text;
    Color color;
  };
  // Hex pairs are divided by 255: 80 is 128 and 40 is 64. With six digits the alpha is taken as
  // opaque.
  const Case cases[] = {
      {"<#FF8000>x</color>y", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
      {"<#ff800040>x</color>y", {1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}},
      {"<color=#00FF00>x</color>y", {0.0f, 1.0f, 0.0f, 1.0f}},
      {"<color=\"#0000FF\">x</color>y", {0.0f, 0.0f, 1.0f, 1.0f}},
      {"<color=red>x</color>y", {1.0f, 0.0f, 0.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto runs = Parse(c.text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(TextOf(runs[0]), "x");
    EXPECT_FALSE(runs[0].style.baseColor);
    EXPECT_TRUE(Near(runs[0].style.color, c.color));
    EXPECT_EQ(TextOf(runs[1]), "y");
    // The flag tells whether a tag chose the colour, which the colour value alone could not show
    // for a tag that names the base colour.
    EXPECT_TRUE(runs[1].style.baseColor);
  }
}

TEST(RichText, NestedTagsStackAndEachClosingTagPopsItsOwnKind) {
  auto runs = Parse("<#FF0000>r<#00FF00>g</color>r</color>n");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(Near(runs[0].style.color, {1, 0, 0, 1}));
  EXPECT_TRUE(Near(runs[1].style.color, {0, 1, 0, 1}));
  // The inner closing tag brings back the enclosing red, not the base colour.
  EXPECT_TRUE(Near(runs[2].style.color, {1, 0, 0, 1}));
  EXPECT_TRUE(runs[3].style.baseColor);

  runs = Parse("<size=200%>a<size=50%>b</size>c</size>d");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_FLOAT_EQ(runs[0].style.size, 72.0f);
  EXPECT_FLOAT_EQ(runs[1].style.size, 18.0f);  // percent of the base size, not of the enclosing one
  // Closing the inner size returns to the 72 that was open around it, not to 36.
  EXPECT_FLOAT_EQ(runs[2].style.size, 72.0f);
  EXPECT_FLOAT_EQ(runs[3].style.size, 36.0f);

  // Overlapping kinds: closing the colour leaves the bold open.
  runs = Parse("<b><#FF0000>a</color>b</b>c");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[0].style.bold);
  EXPECT_FALSE(runs[0].style.baseColor);
  EXPECT_TRUE(runs[1].style.bold);
  EXPECT_TRUE(runs[1].style.baseColor);
  EXPECT_FALSE(runs[2].style.bold);
}

TEST(RichText, SizeBoldAlignAlphaPositionAndSprites) {
  // Without a percent sign the size is absolute. The alpha tag is never closed and simply holds to
  // the end of the text.
  auto runs = Parse("<size=50>a</size><b>b</b><align=right>c</align><alpha=#80>d");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_FLOAT_EQ(runs[0].style.size, 50.0f);
  EXPECT_TRUE(runs[1].style.bold);
  EXPECT_EQ(runs[2].style.align, HorizontalAlign::Right);
  EXPECT_EQ(runs[3].style.align, HorizontalAlign::Left);
  EXPECT_NEAR(runs[3].style.color.a, 128 / 255.0f, 1e-4f);

  // A closing alignment that repeats its value closes the innermost one.
  runs = Parse("<align=right>a<align=center>b</align=center>c</align=right>d");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].style.align, HorizontalAlign::Right);
  EXPECT_EQ(runs[1].style.align, HorizontalAlign::Center);
  EXPECT_EQ(runs[2].style.align, HorizontalAlign::Right);
  EXPECT_EQ(runs[3].style.align, HorizontalAlign::Left);

  runs = Parse("<sprite=3>1.23m<pos=50%>/sec");
  // Sprites and positions are runs of their own between the text runs, so the four are sprite,
  // text, position, text.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].kind, RichTextRun::Kind::Sprite);
  EXPECT_EQ(runs[0].sprite, 3);
  EXPECT_EQ(TextOf(runs[1]), "1.23m");
  EXPECT_EQ(runs[2].kind, RichTextRun::Kind::Position);
  EXPECT_FLOAT_EQ(runs[2].position, 0.5f);
  EXPECT_EQ(TextOf(runs[3]), "/sec");

  // Tags are case-insensitive, as designers type them.
  runs = Parse("<B>x</B><ALIGN=Center>y");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0].style.bold);
  EXPECT_EQ(runs[1].style.align, HorizontalAlign::Center);
}

// Covers values out of range (pos=150%), a number too large for a double (1e400), missing units or
// signs (pos=50, alpha=80), hex of the wrong length, closing tags with nothing open and a stray
// space before the bracket.
TEST(RichText, UnknownAndMalformedTagsAreShownAsText) {
  const char* texts[] = {
      "<i>x</i>",    "<sprite=99>",  "<sprite=5>", "<sprite=abc>",    "<sprite=>",   "<size=-5>x",
      "<size=>x",    "<size=abc%>x", "<#GG0000>x", "<#FF00>x",        "</color>x",   "</b>x",
      "</size>x",    "a < b > c",    "<b",         "<align=middle>x", "<alpha=#F>x", "<alpha=80>x",
      "<pos=150%>x", "<pos=50>x",    "<>",         "<color=#12345>x", "x<",          "<size=1e400>x",
      "<sprite=3 >",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    auto runs = Parse(text);
    // One run, not several: a rejected tag must not cut the text around it into pieces.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].kind, RichTextRun::Kind::Text);
    EXPECT_EQ(TextOf(runs[0]), text);
    // Comparing the whole style catches a tag that is shown as text but still changed something.
    EXPECT_EQ(runs[0].style, Base());
  }
  // A stray '<' before a real tag stays text and the tag still works.
  auto runs = Parse("<<b>x</b>");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(TextOf(runs[0]), "<");
  EXPECT_TRUE(runs[1].style.bold);
}

TEST(RichText, WithRichTextOffTagsAreText) {
  auto runs = RichText::Parse("<b>x</b><sprite=3>", Base(), false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(TextOf(runs[0]), "<b>x</b><sprite=3>");
  // Empty text gives no runs at all, not one empty run, with tags on or off.
  EXPECT_TRUE(RichText::Parse("", Base(), false).empty());
  EXPECT_TRUE(Parse("").empty());
}

TEST(RichText, BadUtf8ReadsAsReplacementCharacters) {
  // The literal is split because a hex escape takes in as many hex digits as follow it, and 'b' is
  // one.
  EXPECT_EQ(RichText::DecodeUtf8("a\xFF"
                                 "b"),
            U"a\uFFFDb");
  // E2 announces three bytes and only two are there. The pair becomes one replacement character,
  // not one for each byte.
  EXPECT_EQ(RichText::DecodeUtf8("a\xE2\x82"), U"a\uFFFD");  // cut short at the end
  EXPECT_EQ(RichText::DecodeUtf8("\xE2\x82"
                                 "b"),
            U"\uFFFDb");                                           // cut short before ASCII
  EXPECT_EQ(RichText::DecodeUtf8("\xC0\xAF"), U"\uFFFD");          // overlong '/'
  EXPECT_EQ(RichText::DecodeUtf8("\xED\xA0\x80"), U"\uFFFD");      // a surrogate
  EXPECT_EQ(RichText::DecodeUtf8("\xF4\x90\x80\x80"), U"\uFFFD");  // above U+10FFFF
  // One character for each UTF-8 length, from one byte up to four, so the round trip goes through
  // each form.
  const std::u32string mixed = U"a\u00E9\u20AC\U0001F602";
  EXPECT_EQ(RichText::DecodeUtf8(RichText::EncodeUtf8(mixed)), mixed);
}

}  // namespace
}  // namespace platform::ui
