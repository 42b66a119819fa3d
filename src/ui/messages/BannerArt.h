#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The banners that come and go over the game without taking a tap (the reminder toast, the save
// banner): a rounded face with a coloured stripe at its left, a bold title above a message. Every part
// lets taps through to the game under it.
class BannerArt {
 public:
  // Every banner's face on the reference canvas: wide across a portrait screen, two lines tall.
  static constexpr platform::Vector2 kSize{960.0f, 200.0f};

  struct Look {
    platform::Vector2 anchor;    // of the screen, and of the face: {0.5, 1} places its top edge
    platform::Vector2 position;  // of the face's anchor point from the screen's
    platform::Vector2 size = kSize;
    platform::Color face;
    platform::Color stripe;
    platform::Color titleColor;
    platform::Color textColor;
    float titleSize = 36.0f;
    float textSize = 44.0f;
    float smallestTextSize = 26.0f;  // the message shrinks down to this to fit
    bool boldText = true;
  };
  struct Parts {
    platform::ui::Image* face = nullptr;
    platform::ui::Text* title = nullptr;
    platform::ui::Text* text = nullptr;
  };

  // Builds the banner under `canvas`: the face named `faceName`, its parts PREFIXStripe, PREFIXTitle
  // and PREFIXText. It starts hidden.
  static Parts Build(platform::GameObject& canvas, const std::string& faceName, const std::string& prefix,
                     const Look& look);
};

}  // namespace brickvale
