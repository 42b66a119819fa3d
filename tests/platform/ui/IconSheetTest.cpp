/*
 * Checks the table that maps icon indices, sprite names and emoji sets to glyphs, colours and
 * drawn shapes. The fixture first reads which code points the icon and emoji fonts hold, and the
 * tests compare the table's entries with those sets. Entries are also drawn through a UiAtlas,
 * since a code point that exists can still paint nothing. Further tests cover the indices and
 * names the game asks for, the colours and glyphs that tell similar icons apart, and the emojis of
 * the loaded design data.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/AssetRegistry.h"
#include "economy/Emojis.h"
#include "platform/ui/Font.h"
#include "platform/ui/IconSheet.h"
#include "platform/ui/UiAtlas.h"

namespace platform::ui {
namespace {

// The interface's sprite names, as brickvale::Sprites lists them.
constexpr const char* kSpriteNames[] = {"Avatar",
                                        "House",
                                        "Store",
                                        "Car",
                                        "Bank",
                                        "Supply",
                                        "Invoice",
                                        "ShoppingCart",
                                        "ShoppingCartColor",
                                        "Money",
                                        "IdleMoney",
                                        "People",
                                        "Baby",
                                        "Gold",
                                        "ParcelLockedCommon",
                                        "ParcelUnlockingCommon",
                                        "ParcelUnlockedCommon",
                                        "ParcelLockedRare",
                                        "ParcelUnlockingRare",
                                        "ParcelUnlockedRare",
                                        "ParcelLockedEpic",
                                        "ParcelUnlockingEpic",
                                        "ParcelUnlockedEpic",
                                        "Boost",
                                        "Research",
                                        "EpicResearch",
                                        "Infinity",
                                        "QuestionMark",
                                        "Done",
                                        "Clock",
                                        "Earnings",
                                        "RandomGiftColor",
                                        "RandomGiftWhite",
                                        "DailyGiftColor",
                                        "DailyGiftWhite",
                                        "TvAdColor",
                                        "TvAdWhite",
                                        "InfoWhite",
                                        "ResearchWhite",
                                        "UpgradeCityWhite",
                                        "MultiplierBlue",
                                        "MultiplierRed",
                                        "MultiplierYellow",
                                        "MultiplierPink",
                                        "ButtonSmallYellow",
                                        "ButtonSmallYellowPressed",
                                        "ButtonSmallYellosDisabled",
                                        "ButtonSmallRed",
                                        "ButtonSmallRedPressed",
                                        "ButtonSmallRedDisabled",
                                        "ButtonSmallGreen",
                                        "ButtonSmallGreenPressed",
                                        "ButtonSmallWhite",
                                        "CellWhite",
                                        "MadEmoji"};

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class IconSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and the test body does not run, so the dereferences below
    // never meet a missing font.
    if (!Font::Get(FontFace::Icons) || !Font::Get(FontFace::Emoji))
      GTEST_SKIP() << "icon fonts are not installed";
    for (char32_t c : Font::Get(FontFace::Icons)->Codepoints()) iconCodepoints.insert(c);
    for (char32_t c : Font::Get(FontFace::Emoji)->Codepoints()) emojiCodepoints.insert(c);
  }

  // Read from each font's character map, not through the glyph look-up the atlas itself uses.
  bool InItsFont(const IconEntry& icon) const {
    switch (icon.source) {
      case IconEntry::Source::Glyph:
        return iconCodepoints.count(icon.codepoint) == 1;
      case IconEntry::Source::Emoji:
        return emojiCodepoints.count(icon.codepoint) == 1;
      case IconEntry::Source::Shape:
        // A shape comes from no font, so its code point must stay 0; any other value would point
        // to a glyph that is never looked up.
        return icon.codepoint == 0;
    }
    // Reached when the source is none of the three cases; such an entry counts as missing.
    return false;
  }

  // Filled once per test in SetUp and read by InItsFont() and the emoji set checks.
  std::set<char32_t> iconCodepoints;
  std::set<char32_t> emojiCodepoints;
};

TEST_F(IconSheetTest, EveryEntryExistsInItsFontAndDraws) {
  UiAtlas atlas;
  for (const IndexedIcon& icon : IconSheet::Indices()) {
    SCOPED_TRACE(icon.index);
    EXPECT_TRUE(InItsFont(icon.icon));
    EXPECT_TRUE(atlas.Icon(icon.index, 32));
  }
  for (const NamedIcon& icon : IconSheet::Names()) {
    SCOPED_TRACE(std::string(icon.name));
    EXPECT_TRUE(InItsFont(icon.icon));
    auto sprite = atlas.Sprite(icon.name, 32);
    // An assertion and not an expectation, because the sprite is dereferenced below. A failure
    // ends the test and leaves the remaining names unchecked.
    ASSERT_TRUE(sprite);
    // Something is painted: a glyph that rasterised to nothing would be an empty cell.
    int opaque = 0;
    // Counts pixels whose fourth channel, alpha, is above 128, so a faint antialiased fringe does
    // not pass for a painted icon.
    for (int y = 0; y < sprite->rect.height; ++y) {
      for (int x = 0; x < sprite->rect.width; ++x)
        opaque += atlas.image().Pixel(sprite->rect.x + x, sprite->rect.y + y)[3] > 128;
    }
    // More than a tenth of the cell: one of 32 by 32 has 1024 pixels and needs at least 103.
    EXPECT_GT(opaque, sprite->rect.width * sprite->rect.height / 10);
  }
  for (const EmojiSet& set : IconSheet::EmojiSets()) {
    SCOPED_TRACE(std::string(set.name));
    EXPECT_FALSE(set.codepoints.empty());
    // Set members are checked against the font's character map alone and are not drawn here.
    for (char32_t codepoint : set.codepoints) EXPECT_EQ(emojiCodepoints.count(codepoint), 1u);
  }
}

TEST_F(IconSheetTest, CoversTheGameTextsIndicesAndEverySpriteName) {
  for (int index = 0; index <= 28; ++index) {
    SCOPED_TRACE(index);
    // 5 and 10 are the only indices no text uses.
    EXPECT_EQ(IconSheet::ForIndex(index) != nullptr, index != 5 && index != 10);
  }
  // Both neighbours of the range 0 to 28 must give null, not an entry from outside the table.
  EXPECT_EQ(IconSheet::ForIndex(-1), nullptr);
  EXPECT_EQ(IconSheet::ForIndex(29), nullptr);
  for (const char* name : kSpriteNames) EXPECT_NE(IconSheet::ForName(name), nullptr) << name;
  std::set<std::string_view> names;
  // insert() reports false for a name already present, so a duplicate, of which a look-up by name
  // could return just one, fails here.
  for (const NamedIcon& icon : IconSheet::Names()) EXPECT_TRUE(names.insert(icon.name).second) << icon.name;
  for (const char* set : {"worry", "angry", "laugh", "love", "smile"})
    EXPECT_FALSE(IconSheet::Emojis(set).empty());
  // An unknown set name gives an empty set, not an error.
  EXPECT_TRUE(IconSheet::Emojis("sad").empty());
}

TEST_F(IconSheetTest, WhiteNamesAreWhiteAndParcelsTellStateAndRarityApart) {
  for (const NamedIcon& icon : IconSheet::Names()) {
    const std::string name(icon.name);
    // Matches "White" anywhere in the name, while "Color" below must be its ending.
    if (name.find("White") != std::string::npos) {
      EXPECT_EQ(icon.icon.color, kWhite) << name;
    }
    if (name.ends_with("Color")) {
      EXPECT_NE(icon.icon.color, kWhite) << name;
    }
  }
  const char* states[] = {"Locked", "Unlocking", "Unlocked"};
  const char* rarities[] = {"Common", "Rare", "Epic"};
  for (const char* rarity : rarities) {
    std::set<char32_t> glyphs;
    // Builds names such as "ParcelLockedRare". The result is dereferenced unchecked, so all nine
    // combinations must exist in the sheet.
    for (const char* state : states)
      glyphs.insert(IconSheet::ForName(std::string("Parcel") + state + rarity)->codepoint);
    // Three distinct glyphs mean no two states of a rarity look the same; a repeated one would
    // shrink the set to two.
    EXPECT_EQ(glyphs.size(), 3u) << rarity;
  }
  for (const char* state : states) {
    const Color common = IconSheet::ForName(std::string("Parcel") + state + "Common")->color;
    const Color rare = IconSheet::ForName(std::string("Parcel") + state + "Rare")->color;
    const Color epic = IconSheet::ForName(std::string("Parcel") + state + "Epic")->color;
    // All three pairs are compared, because common differing from rare and rare from epic would
    // still allow common to equal epic.
    EXPECT_NE(common, rare);
    EXPECT_NE(rare, epic);
    EXPECT_NE(common, epic);
  }
  // Indices 9 and 20 share one glyph and differ in colour alone, so a code point is not enough to
  // identify an entry.
  EXPECT_EQ(IconSheet::ForIndex(9)->codepoint, IconSheet::ForIndex(20)->codepoint);
  EXPECT_NE(IconSheet::ForIndex(9)->color, IconSheet::ForIndex(20)->color);
}

TEST_F(IconSheetTest, TheSpeechBubbleEmojisOfTheDesignDataAllDraw) {
  const auto& emojis = brickvale::AssetRegistry::Load<brickvale::Emojis>(brickvale::Emojis::kResourceName);
  UiAtlas atlas;
  // Iterates over pointers, which avoids copying the five lists into the braces.
  for (const auto* list : {&emojis.worry, &emojis.angry, &emojis.laugh, &emojis.love, &emojis.smile}) {
    // Without this an empty list would pass, as the loop below would check nothing.
    EXPECT_FALSE(list->empty());
    for (const std::string& emoji : *list) EXPECT_TRUE(atlas.Sprite(emoji, 64)) << emoji;
  }
}

}  // namespace
}  // namespace platform::ui
