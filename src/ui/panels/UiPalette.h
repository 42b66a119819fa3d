#pragma once

#include "platform/Color.h"

namespace brickvale {

// The warm colours the interface is painted in, in one place so every screen matches.
struct UiPalette {
  static constexpr platform::Color kCream{0.99f, 0.95f, 0.87f, 1.0f};   // panel faces
  static constexpr platform::Color kSand{0.96f, 0.86f, 0.69f, 1.0f};    // the loading screen and overlay
  static constexpr platform::Color kPlate{0.27f, 0.17f, 0.11f, 0.78f};  // translucent HUD plates
  static constexpr platform::Color kInk{0.30f, 0.19f, 0.12f, 1.0f};     // text on light faces
  static constexpr platform::Color kLight{1.0f, 0.98f, 0.94f, 1.0f};    // text on dark plates
  static constexpr platform::Color kOrange{0.96f, 0.55f, 0.18f, 1.0f};  // accents: the spinner, the car
  static constexpr platform::Color kOrangeDeep{0.82f, 0.38f, 0.10f,
                                               1.0f};                  // the promote ring's trough, its label
  static constexpr platform::Color kGold{1.0f, 0.80f, 0.26f, 1.0f};    // the fill bar, gold
  static constexpr platform::Color kGreen{0.45f, 0.75f, 0.30f, 1.0f};  // confirming buttons
  static constexpr platform::Color kBadge{0.90f, 0.22f, 0.20f, 1.0f};  // notification badges
  static constexpr platform::Color kDim{0.14f, 0.08f, 0.05f, 0.62f};   // the curtain
  static constexpr platform::Color kShadow{0.20f, 0.11f, 0.06f, 0.28f};  // soft drop shadows
};

}  // namespace brickvale
