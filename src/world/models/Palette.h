/*
 * Holds the fixed colours the city's models share, worked out at compile time from 0-255 channels.
 * A model passes one of these constants to its mesh builder before adding shapes, so changing a
 * value here recolours each model that names it. `kVariants` stands apart: it lists tints for
 * parts whose colour is chosen outside the mesh, and `kVariantCount` follows its length.
 */
#pragma once

#include "platform/Color.h"

namespace brickvale {
namespace detail {
// Scales each channel by 1/255 and sets alpha to 1, so 255 becomes 1.0 and 132 about 0.518.
// Nothing is clamped: the channels must already lie in 0-255. It stands outside `Palette` because
// a class's own constexpr functions can't be used in the initialisers of its static members while
// the class is still incomplete; `Palette::Rgb` forwards here for callers elsewhere.
constexpr platform::Color PaletteRgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}
}  // namespace detail

// The city's colours: warm, bright and a little chalky, so the toy city reads well from above in
// sun and in shade. Models take their fixed colours from here; the tinted parts take the colours
// of `kVariants` families through their materials.
class Palette {
 public:
  // A colour from 0-255 channels, as designers write them.
  static constexpr platform::Color Rgb(int r, int g, int b) { return detail::PaletteRgb(r, g, b); }

  // Ground and streets
  static constexpr platform::Color kGrass = detail::PaletteRgb(132, 196, 98);
  // Darker than `kGrass` in all three channels, so the border of an empty plot shows against the
  // ground slab.
  static constexpr platform::Color kGrassDark = detail::PaletteRgb(108, 174, 84);
  static constexpr platform::Color kAsphalt = detail::PaletteRgb(92, 98, 112);
  // `kAsphalt` with 14 taken off each channel, which keeps the same bluish cast; move the two
  // together.
  static constexpr platform::Color kAsphaltDark = detail::PaletteRgb(78, 84, 98);
  static constexpr platform::Color kSidewalk = detail::PaletteRgb(226, 216, 196);
  static constexpr platform::Color kKerb = detail::PaletteRgb(196, 186, 168);
  static constexpr platform::Color kLineWhite = detail::PaletteRgb(246, 244, 236);
  static constexpr platform::Color kLineYellow = detail::PaletteRgb(250, 206, 72);
  // Shared by the empty plot and the flower bed's soil, so a change shows in both.
  static constexpr platform::Color kDirt = detail::PaletteRgb(208, 170, 118);
  static constexpr platform::Color kGravel = detail::PaletteRgb(168, 160, 150);
  static constexpr platform::Color kRail = detail::PaletteRgb(150, 156, 166);
  static constexpr platform::Color kSleeper = detail::PaletteRgb(128, 92, 64);

  // Buildings
  static constexpr platform::Color kCream = detail::PaletteRgb(252, 238, 210);
  static constexpr platform::Color kPeach = detail::PaletteRgb(250, 206, 170);
  static constexpr platform::Color kMint = detail::PaletteRgb(184, 228, 204);
  static constexpr platform::Color kSky = detail::PaletteRgb(182, 214, 244);
  static constexpr platform::Color kLemon = detail::PaletteRgb(252, 232, 150);
  static constexpr platform::Color kRose = detail::PaletteRgb(248, 192, 196);
  // Does two jobs: plain white trim, and the base colour handed to `SetColor` with its second
  // argument true for tinted parts. It is slightly off full white, and a change here touches both
  // uses.
  static constexpr platform::Color kWhite = detail::PaletteRgb(250, 250, 246);
  static constexpr platform::Color kStone = detail::PaletteRgb(214, 206, 192);
  static constexpr platform::Color kConcrete = detail::PaletteRgb(196, 196, 200);
  static constexpr platform::Color kGlass = detail::PaletteRgb(112, 178, 226);
  // The dark glazing of cars, tram and plane, and also the grocery's door.
  static constexpr platform::Color kGlassDark = detail::PaletteRgb(62, 96, 132);
  static constexpr platform::Color kWood = detail::PaletteRgb(152, 98, 60);
  static constexpr platform::Color kWoodLight = detail::PaletteRgb(204, 150, 96);
  static constexpr platform::Color kTerracotta = detail::PaletteRgb(222, 104, 78);
  static constexpr platform::Color kSlate = detail::PaletteRgb(96, 116, 156);
  static constexpr platform::Color kMetal = detail::PaletteRgb(170, 176, 186);
  static constexpr platform::Color kDarkMetal = detail::PaletteRgb(70, 74, 84);
  static constexpr platform::Color kGold = detail::PaletteRgb(255, 200, 48);
  // The coin sign's rim and the bar on its face; it has to stay clearly darker than `kGold`, or
  // the bar is lost against the disc.
  static constexpr platform::Color kGoldDark = detail::PaletteRgb(224, 158, 30);

  // Nature
  static constexpr platform::Color kLeaf = detail::PaletteRgb(98, 178, 82);
  // Used with `kLeaf` and `kLeafLight` to give foliage its shading: the round tree puts the light
  // shade on its upper lobe and this one on its lower lobe.
  static constexpr platform::Color kLeafDark = detail::PaletteRgb(62, 146, 74);
  static constexpr platform::Color kLeafLight = detail::PaletteRgb(150, 206, 92);
  static constexpr platform::Color kTrunk = detail::PaletteRgb(150, 102, 66);
  static constexpr platform::Color kFlowerRed = detail::PaletteRgb(240, 84, 88);
  static constexpr platform::Color kFlowerYellow = detail::PaletteRgb(252, 214, 74);
  static constexpr platform::Color kWater = detail::PaletteRgb(96, 196, 232);

  // People and vehicles
  static constexpr platform::Color kSkin = detail::PaletteRgb(246, 200, 164);
  static constexpr platform::Color kSkinDark = detail::PaletteRgb(180, 124, 90);
  static constexpr platform::Color kHair = detail::PaletteRgb(96, 62, 40);
  static constexpr platform::Color kHairBlond = detail::PaletteRgb(236, 196, 104);
  static constexpr platform::Color kDenim = detail::PaletteRgb(70, 96, 150);
  static constexpr platform::Color kShoe = detail::PaletteRgb(60, 56, 60);
  static constexpr platform::Color kTyre = detail::PaletteRgb(48, 50, 56);
  // Colours the lantern of the street lamp as well as the vehicles' head lamps.
  static constexpr platform::Color kHeadlight = detail::PaletteRgb(255, 246, 200);
  static constexpr platform::Color kTaillight = detail::PaletteRgb(232, 60, 60);
  // Has more red and less green and blue than `kTaillight`, so a lit brake lamp stands out from
  // the tail lamp it is laid over.
  static constexpr platform::Color kBrakeLight = detail::PaletteRgb(255, 40, 30);
  static constexpr platform::Color kOrange = detail::PaletteRgb(250, 128, 44);
  static constexpr platform::Color kKraft = detail::PaletteRgb(206, 154, 98);

  // Tints for the coloured parts (roofs, car bodies, shirts, awnings), bright and varied.
  static constexpr platform::Color kVariants[] = {
      detail::PaletteRgb(232, 86, 72),    // tomato
      detail::PaletteRgb(250, 178, 60),   // marigold
      detail::PaletteRgb(76, 156, 226),   // cornflower
      detail::PaletteRgb(88, 190, 150),   // jade
      detail::PaletteRgb(236, 110, 150),  // raspberry
      detail::PaletteRgb(150, 110, 210),  // lilac
      detail::PaletteRgb(250, 232, 220),  // pearl
      detail::PaletteRgb(60, 186, 206),   // lagoon
  };
  // Divides the array's size by that of one element, giving 8 now; adding or removing a tint
  // updates it without another edit.
  static constexpr int kVariantCount = static_cast<int>(sizeof(kVariants) / sizeof(kVariants[0]));
};

}  // namespace brickvale
