#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Vector2.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

class NotificableObject;

// The widgets down the left edge of the HUD, under the citizens: the current mission, the boost
// indicator, the running bonus, then the research, boosts, TV-ad and daily-reward buttons. Each sits
// in an always active holder, so the widget's component keeps running while its picture is hidden.
class HudIconArt {
 public:
  // Tops of the rows, in reference pixels from the top of the screen; one place for all of them, so
  // no two widgets of the column meet.
  static constexpr float kMissionRow = 360.0f;
  static constexpr float kMultiplierRow = 488.0f;
  static constexpr float kRunningBonusRow = 592.0f;
  static constexpr float kResearchRow = 704.0f;
  static constexpr float kBoostsRow = 860.0f;
  static constexpr float kDoublerRow = 1016.0f;
  static constexpr float kDailyRewardRow = 1172.0f;

  struct Icon {
    platform::GameObject& holder;
    platform::GameObject& group;  // the shadow and the button, shown and hidden together
    platform::ui::Button& button;
    NotificableObject& badge;
  };
  struct PictureButton {
    platform::GameObject& group;  // the shadow and the button, shown and hidden together
    platform::ui::Button& button;
    platform::ui::Image& picture;
  };
  struct Plate {
    platform::GameObject& holder;
    platform::GameObject& plate;
    platform::ui::Text& label;
  };

  // A round cream button with an icon of the icon sheet and a badge.
  static Icon RoundButton(platform::GameObject& hud, const std::string& name, float row, int sprite);
  // A round cream button on its shadow with a picture of the sprite sheet on it (`pictureSize` across),
  // in a group of `diameter` placed at `offset` from `anchor` of `parent`, as RectTransform::Place does.
  // The parts are named NAME "Group", NAME "Shadow", NAME and NAME "Icon".
  static PictureButton RoundPictureButton(platform::GameObject& parent, const std::string& name,
                                          platform::Vector2 anchor, platform::Vector2 offset, float diameter,
                                          const std::string& sprite, float pictureSize);
  // A dark plate with one label; `tappable` makes the plate a button.
  static Plate LabelPlate(platform::GameObject& hud, const std::string& name, float row, bool tappable);

 private:
  static platform::GameObject& Holder(platform::GameObject& hud, const std::string& name, float row,
                                      float height);
};

}  // namespace brickvale
