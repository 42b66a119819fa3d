/*
 * Holds the constant tables that turn a sprite number, a sprite name or an emoji set name into
 * what to draw, and the searches over them. Colours and codepoints come first, small builders
 * combine them into entries, and the two icon tables are lists of such entries. Lookups walk a
 * table from the front and hand out pointers or spans into it, so no entry is copied and the
 * results stay valid while the program runs. Nothing here changes at run time.
 */
#include "platform/ui/IconSheet.h"

#include <algorithm>
#include <array>

namespace platform::ui {
namespace {

// The game's warm palette.
constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Used by the two black entries of the number table, 14 and 20; no named icon takes it.
constexpr platform::Color kInk{0.23f, 0.18f, 0.16f, 1.0f};  // the warm near-black of "black" icons
constexpr platform::Color kGold{1.0f, 0.78f, 0.16f, 1.0f};
// A pressed colour is a darker step of its base, written out by hand: gold's red part goes from
// 1.0 to 0.85. A change to the base does not carry over, so change both together.
constexpr platform::Color kGoldPressed{0.85f, 0.62f, 0.08f, 1.0f};
constexpr platform::Color kOrange{1.0f, 0.55f, 0.2f, 1.0f};
constexpr platform::Color kRed{0.91f, 0.3f, 0.24f, 1.0f};
// Follows kRed in the same way, from 0.91 down to 0.74 in the red part.
constexpr platform::Color kRedPressed{0.74f, 0.2f, 0.16f, 1.0f};
constexpr platform::Color kGreen{0.36f, 0.73f, 0.29f, 1.0f};
// Follows kGreen, from 0.73 down to 0.58 in the green part.
constexpr platform::Color kGreenPressed{0.25f, 0.58f, 0.2f, 1.0f};
constexpr platform::Color kBlue{0.24f, 0.61f, 0.9f, 1.0f};
constexpr platform::Color kPink{0.93f, 0.37f, 0.65f, 1.0f};
constexpr platform::Color kPurple{0.61f, 0.36f, 0.9f, 1.0f};
constexpr platform::Color kBrown{0.75f, 0.5f, 0.27f, 1.0f};
// Shared by the disabled yellow and red buttons and by the flag of an undiscovered city, so a new
// value shows in all three.
constexpr platform::Color kDisabled{0.7f, 0.68f, 0.66f, 1.0f};
// Parcel rarities: common, rare, epic.
constexpr platform::Color kCommon{0.5f, 0.72f, 0.38f, 1.0f};
// An alias, not a colour of its own: a new kBlue also recolours the rare parcels, and a new
// kPurple the epic ones.
constexpr platform::Color kRare = kBlue;
constexpr platform::Color kEpic = kPurple;

// Material Icons codepoints, by the icon's name in the font's own list.
constexpr char32_t kDirectionsCar = 0xE531;
// Sprite number 1 draws this glyph, while the name "Store" draws kStorefront, so the picture in a
// text differs from the one in the interface.
constexpr char32_t kStore = 0xE8D1;
constexpr char32_t kStorefront = 0xEA12;
constexpr char32_t kArchive = 0xE149;
constexpr char32_t kMonetizationOn = 0xE263;
constexpr char32_t kShoppingCart = 0xE8CC;
constexpr char32_t kGroups = 0xF233;
constexpr char32_t kAssignment = 0xE85D;
constexpr char32_t kHome = 0xE88A;
// Drawn in three colours: white for number 9, ink for number 20 and purple for the name
// "Infinity".
constexpr char32_t kAllInclusive = 0xEB3D;
// One glyph serves both multiply signs of the texts, white as number 11 and ink as number 14.
constexpr char32_t kClose = 0xE5CD;
// Plain research uses this glyph and epic research kBiotech, so the two differ in shape as well as
// in colour.
constexpr char32_t kScience = 0xEA4B;
constexpr char32_t kDiamond = 0xEAD5;
constexpr char32_t kCheckCircle = 0xE86C;
constexpr char32_t kSchedule = 0xE8B5;
constexpr char32_t kLiveTv = 0xE639;
// The parcel of the texts, numbers 18, 19 and 24, where only the colour tells the rarity. The
// named parcels use the lock and hourglass glyphs instead, since they also have a state to show.
constexpr char32_t kInventory2 = 0xE1A1;
constexpr char32_t kVpnKey = 0xE0DA;
// The multiplier's glyph. The texts have it in five colours, blue, red, gold, pink and green; the
// names have the first four.
constexpr char32_t kBolt = 0xEA0B;
constexpr char32_t kBiotech = 0xEA3A;
constexpr char32_t kAccountCircle = 0xE853;
constexpr char32_t kAccountBalance = 0xE84F;
constexpr char32_t kLocalShipping = 0xE558;
constexpr char32_t kReceiptLong = 0xEF6E;
constexpr char32_t kSavings = 0xE2EB;
constexpr char32_t kChildCare = 0xEB41;
// The three parcel states are kLock, kHourglassTop and kLockOpen. Each is paired with each of the
// three rarity colours, which makes nine named icons; a new rarity needs three more rows.
constexpr char32_t kLock = 0xE897;
constexpr char32_t kHourglassTop = 0xEA5B;
constexpr char32_t kLockOpen = 0xE898;
constexpr char32_t kRocketLaunch = 0xEB9B;
constexpr char32_t kHelp = 0xE887;
constexpr char32_t kTrendingUp = 0xE8E5;
// Random gifts use this glyph and daily gifts kRedeem, each once in colour and once in white.
constexpr char32_t kCardGiftcard = 0xE8F6;
constexpr char32_t kRedeem = 0xE8B1;
constexpr char32_t kInfo = 0xE88E;
constexpr char32_t kLocationCity = 0xE7F1;
// All the countries share this one glyph, so the colour alone tells their flags apart.
constexpr char32_t kFlag = 0xE153;
constexpr char32_t kSettings = 0xE8B8;
constexpr char32_t kMusicNote = 0xE405;
constexpr char32_t kVolumeUp = 0xE050;
constexpr char32_t kDirectionsWalk = 0xE536;
constexpr char32_t kWbSunny = 0xE430;
constexpr char32_t kEmojiEvents = 0xEA23;
constexpr char32_t kArrowCircleLeft = 0xEAA7;
constexpr char32_t kArrowCircleRight = 0xEAAA;
constexpr char32_t kFlight = 0xE539;

// Emoji codepoints lie above 0xFFFF and would not fit in 16 bits, hence char32_t throughout. This
// one is also the first face of the "angry" set.
constexpr char32_t kAngryFace = 0x1F620;
constexpr char32_t kPointingDown = 0x1F447;
constexpr char32_t kPointingRight = 0x1F449;

// The builders fill every field in the order IconEntry declares them, so a field added or moved
// there has to be followed here. The shape of a glyph is only the default value.
constexpr IconEntry Glyph(char32_t codepoint, platform::Color color) {
  return {IconEntry::Source::Glyph, codepoint, color, ShapeKind::RoundedRect};
}
// A box has no character, so its codepoint stays 0 and the source tells it apart from a glyph.
constexpr IconEntry Box(platform::Color color) {
  return {IconEntry::Source::Shape, 0, color, ShapeKind::RoundedRect};
}
// White stands in the colour field because the picture brings its own colours.
constexpr IconEntry Emoji(char32_t codepoint) {
  return {IconEntry::Source::Emoji, codepoint, kWhite, ShapeKind::RoundedRect};
}

// The `<sprite=N>` indices of the game's texts; 5 and 10 are not used by any text.
constexpr std::array kIndices{
    IndexedIcon{0, Glyph(kDirectionsCar, kBlue)},    // car
    IndexedIcon{1, Glyph(kStore, kOrange)},          // store
    IndexedIcon{2, Glyph(kArchive, kBrown)},         // box
    IndexedIcon{3, Glyph(kMonetizationOn, kGreen)},  // money
    IndexedIcon{4, Glyph(kShoppingCart, kOrange)},   // purchase
    IndexedIcon{6, Glyph(kGroups, kBlue)},           // citizens
    IndexedIcon{7, Glyph(kAssignment, kOrange)},     // task
    IndexedIcon{8, Glyph(kHome, kRed)},              // house
    IndexedIcon{9, Glyph(kAllInclusive, kWhite)},    // infinity
    IndexedIcon{11, Glyph(kClose, kWhite)},          // multiply
    IndexedIcon{12, Glyph(kScience, kBlue)},         // research
    IndexedIcon{13, Glyph(kDiamond, kGold)},         // gold
    IndexedIcon{14, Glyph(kClose, kInk)},            // multiply, black
    IndexedIcon{15, Glyph(kCheckCircle, kGreen)},    // done
    IndexedIcon{16, Glyph(kSchedule, kBlue)},        // clock
    IndexedIcon{17, Glyph(kLiveTv, kPink)},          // TV ad
    IndexedIcon{18, Glyph(kInventory2, kCommon)},    // common parcel
    IndexedIcon{19, Glyph(kInventory2, kRare)},      // rare parcel
    IndexedIcon{20, Glyph(kAllInclusive, kInk)},     // infinity, black
    IndexedIcon{21, Glyph(kVpnKey, kGold)},          // key
    IndexedIcon{22, Glyph(kBolt, kBlue)},            // multiplier
    IndexedIcon{23, Glyph(kBolt, kRed)},             // multiplier
    IndexedIcon{24, Glyph(kInventory2, kEpic)},      // epic parcel
    IndexedIcon{25, Glyph(kBiotech, kPurple)},       // epic research
    IndexedIcon{26, Glyph(kBolt, kGold)},            // multiplier
    IndexedIcon{27, Glyph(kBolt, kPink)},            // multiplier
    IndexedIcon{28, Glyph(kBolt, kGreen)},           // multiplier
};

// The sprite names of the interface, in the designers' order. "White" pictures are white so a
// button's colour shows through; parcels tell their state by the glyph and their rarity by colour.
constexpr std::array kNames{
    NamedIcon{"Avatar", Glyph(kAccountCircle, kOrange)},
    NamedIcon{"House", Glyph(kHome, kRed)},
    NamedIcon{"Store", Glyph(kStorefront, kOrange)},
    NamedIcon{"Car", Glyph(kDirectionsCar, kBlue)},
    NamedIcon{"Bank", Glyph(kAccountBalance, kGold)},
    NamedIcon{"Supply", Glyph(kLocalShipping, kBrown)},
    NamedIcon{"Invoice", Glyph(kReceiptLong, kBlue)},
    NamedIcon{"ShoppingCart", Glyph(kShoppingCart, kWhite)},
    NamedIcon{"ShoppingCartColor", Glyph(kShoppingCart, kOrange)},
    NamedIcon{"Money", Glyph(kMonetizationOn, kGreen)},
    NamedIcon{"IdleMoney", Glyph(kSavings, kPink)},
    NamedIcon{"People", Glyph(kGroups, kBlue)},
    NamedIcon{"Baby", Glyph(kChildCare, kPink)},
    NamedIcon{"Gold", Glyph(kDiamond, kGold)},
    NamedIcon{"ParcelLockedCommon", Glyph(kLock, kCommon)},
    NamedIcon{"ParcelUnlockingCommon", Glyph(kHourglassTop, kCommon)},
    NamedIcon{"ParcelUnlockedCommon", Glyph(kLockOpen, kCommon)},
    NamedIcon{"ParcelLockedRare", Glyph(kLock, kRare)},
    NamedIcon{"ParcelUnlockingRare", Glyph(kHourglassTop, kRare)},
    NamedIcon{"ParcelUnlockedRare", Glyph(kLockOpen, kRare)},
    NamedIcon{"ParcelLockedEpic", Glyph(kLock, kEpic)},
    NamedIcon{"ParcelUnlockingEpic", Glyph(kHourglassTop, kEpic)},
    NamedIcon{"ParcelUnlockedEpic", Glyph(kLockOpen, kEpic)},
    NamedIcon{"Boost", Glyph(kRocketLaunch, kOrange)},
    NamedIcon{"Research", Glyph(kScience, kBlue)},
    NamedIcon{"EpicResearch", Glyph(kBiotech, kPurple)},
    NamedIcon{"Infinity", Glyph(kAllInclusive, kPurple)},
    NamedIcon{"QuestionMark", Glyph(kHelp, kBlue)},
    NamedIcon{"Done", Glyph(kCheckCircle, kGreen)},
    NamedIcon{"Clock", Glyph(kSchedule, kBlue)},
    NamedIcon{"Earnings", Glyph(kTrendingUp, kGreen)},
    NamedIcon{"RandomGiftColor", Glyph(kCardGiftcard, kRed)},
    NamedIcon{"RandomGiftWhite", Glyph(kCardGiftcard, kWhite)},
    NamedIcon{"DailyGiftColor", Glyph(kRedeem, kOrange)},
    NamedIcon{"DailyGiftWhite", Glyph(kRedeem, kWhite)},
    NamedIcon{"TvAdColor", Glyph(kLiveTv, kPink)},
    NamedIcon{"TvAdWhite", Glyph(kLiveTv, kWhite)},
    NamedIcon{"InfoWhite", Glyph(kInfo, kWhite)},
    NamedIcon{"ResearchWhite", Glyph(kScience, kWhite)},
    NamedIcon{"UpgradeCityWhite", Glyph(kLocationCity, kWhite)},
    NamedIcon{"MultiplierBlue", Glyph(kBolt, kBlue)},
    NamedIcon{"MultiplierRed", Glyph(kBolt, kRed)},
    NamedIcon{"MultiplierYellow", Glyph(kBolt, kGold)},
    NamedIcon{"MultiplierPink", Glyph(kBolt, kPink)},
    NamedIcon{"ButtonSmallYellow", Box(kGold)},
    NamedIcon{"ButtonSmallYellowPressed", Box(kGoldPressed)},
    NamedIcon{"ButtonSmallYellosDisabled", Box(kDisabled)},
    NamedIcon{"ButtonSmallRed", Box(kRed)},
    NamedIcon{"ButtonSmallRedPressed", Box(kRedPressed)},
    NamedIcon{"ButtonSmallRedDisabled", Box(kDisabled)},
    NamedIcon{"ButtonSmallGreen", Box(kGreen)},
    NamedIcon{"ButtonSmallGreenPressed", Box(kGreenPressed)},
    NamedIcon{"ButtonSmallWhite", Box(kWhite)},
    NamedIcon{"CellWhite", Box(kWhite)},
    NamedIcon{"MadEmoji", Emoji(kAngryFace)},
    // The settings button, the settings' four switches and the leaderboards.
    NamedIcon{"Settings", Glyph(kSettings, kBrown)},
    NamedIcon{"Music", Glyph(kMusicNote, kPink)},
    NamedIcon{"SoundEffects", Glyph(kVolumeUp, kBlue)},
    NamedIcon{"Pedestrians", Glyph(kDirectionsWalk, kGreen)},
    NamedIcon{"Sun", Glyph(kWbSunny, kGold)},
    NamedIcon{"Trophy", Glyph(kEmojiEvents, kGold)},
    // The countries' flags of the city list, each in its own colour.
    NamedIcon{"flag_stonmark", Glyph(kFlag, kRed)},
    NamedIcon{"flag_norrhavn", Glyph(kFlag, kBlue)},
    NamedIcon{"flag_ostreland", Glyph(kFlag, kGreen)},
    NamedIcon{"flag_valdoria", Glyph(kFlag, kGold)},
    // A city not discovered yet flies no colour.
    NamedIcon{"flag_unknown", Glyph(kFlag, kDisabled)},
    // A pointing hand over something in the city, for the first steps of a new player.
    NamedIcon{"HandPointer", Emoji(kPointingDown)},
    // The same hand pointing sideways, at a button from beside it; mirrored, it points the other way.
    NamedIcon{"HandPointerRight", Emoji(kPointingRight)},
    NamedIcon{"ArrowLeft", Glyph(kArrowCircleLeft, kWhite)},
    NamedIcon{"ArrowRight", Glyph(kArrowCircleRight, kWhite)},
    NamedIcon{"Plane", Glyph(kFlight, kWhite)},
};

// The speech bubbles' faces, set by set, as the emoji lists of the design data hold them.
constexpr std::array<char32_t, 3> kWorry{0x1F61F, 0x1F615, 0x1F62C};
// The arrays live at namespace scope because the sets below keep only spans of them; a temporary
// list would leave such a span dangling.
constexpr std::array<char32_t, 3> kAngry{0x1F620, 0x1F621, 0x1F92C};
constexpr std::array<char32_t, 3> kLaugh{0x1F602, 0x1F923, 0x1F606};
constexpr std::array<char32_t, 3> kLove{0x1F60D, 0x1F970, 0x1F618};
constexpr std::array<char32_t, 3> kSmile{0x1F642, 0x1F60A, 0x1F604};

// The count is written out, unlike in the icon tables, which take theirs from their rows. A sixth
// set does not compile until the 5 is raised, and a number too high leaves a set with an empty
// name.
const std::array<EmojiSet, 5> kEmojiSets{
    EmojiSet{"worry", kWorry}, EmojiSet{"angry", kAngry}, EmojiSet{"laugh", kLaugh},
    EmojiSet{"love", kLove},   EmojiSet{"smile", kSmile},
};

}  // namespace

// Compares the stored number, not the position in the table: 5 and 10 are left out, so number 6
// sits at position 5 and number 11 at position 9. The rows may therefore stand in any order, but
// of two rows with one number only the first is found.
const IconEntry* IconSheet::ForIndex(int index) {
  const auto* found = std::find_if(kIndices.begin(), kIndices.end(),
                                   [index](const IndexedIcon& icon) { return icon.index == index; });
  // The entry belongs to the table; callers read it and do not free it.
  return found == kIndices.end() ? nullptr : &found->icon;
}

// The match is exact and minds case: "House" is found and "house" is not. The name is read only
// during the call, so a view of a short-lived string will do.
const IconEntry* IconSheet::ForName(std::string_view name) {
  const auto* found =
      std::find_if(kNames.begin(), kNames.end(), [name](const NamedIcon& icon) { return icon.name == name; });
  return found == kNames.end() ? nullptr : &found->icon;
}

// The name "worry" gives three codepoints. A caller that picks one at random has to check for an
// empty result first, because an unknown name gives a span of length 0.
std::span<const char32_t> IconSheet::Emojis(std::string_view setName) {
  for (const EmojiSet& set : kEmojiSets) {
    if (set.name == setName) return set.codepoints;
  }
  return {};
}

// Runs in table order, 27 entries with gaps in their numbers, so read each entry's own index and
// not its place in the span.
std::span<const IndexedIcon> IconSheet::Indices() {
  return kIndices;
}
// The span's length follows the table, so a loop over it picks up new names with no further
// change.
std::span<const NamedIcon> IconSheet::Names() {
  return kNames;
}
// Lets a caller walk the sets without knowing their names.
std::span<const EmojiSet> IconSheet::EmojiSets() {
  return kEmojiSets;
}

}  // namespace platform::ui
