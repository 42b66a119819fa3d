#pragma once

#include <string>

#include "platform/GameObject.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace brickvale {

class NotificableObject;

// The boosts' widgets down the left edge of the HUD, under the citizens: the boost indicator, the
// running bonus, then the boosts and TV-ad buttons. Each sits in an always active holder, so the
// widget's component keeps running while its picture is hidden.
class HudIconArt {
 public:
  // Tops of the rows, in reference pixels from the top of the screen.
  static constexpr float kMultiplierRow = 352.0f;
  static constexpr float kRunningBonusRow = 456.0f;
  static constexpr float kBoostsRow = 560.0f;
  static constexpr float kDoublerRow = 716.0f;

  struct Icon {
    platform::GameObject& holder;
    platform::GameObject& group;  // the shadow and the button, shown and hidden together
    platform::ui::Button& button;
    NotificableObject& badge;
  };
  struct Plate {
    platform::GameObject& holder;
    platform::GameObject& plate;
    platform::ui::Text& label;
  };

  // A round cream button with an icon of the icon sheet and a badge.
  static Icon RoundButton(platform::GameObject& hud, const std::string& name, float row, int sprite);
  // A dark plate with one label; `tappable` makes the plate a button.
  static Plate LabelPlate(platform::GameObject& hud, const std::string& name, float row, bool tappable);

 private:
  static platform::GameObject& Holder(platform::GameObject& hud, const std::string& name, float row,
                                      float height);
};

}  // namespace brickvale
