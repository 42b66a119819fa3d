#pragma once

namespace platform {
class GameObject;
}  // namespace platform

namespace brickvale {

class GUIManager;
class MenuPanel;

// Builds the menu with the screens it opens (the stats and the bank) on the panels' layer, and the
// HUD's round menu button in the bottom right corner that opens it.
class MenuPanelsBuilder {
 public:
  // The menu button's size, and how far its lower edge sits above the screen's bottom, in reference
  // pixels: its top stays under the notification column, which ends 180 pixels above the bottom.
  static constexpr float kButtonDiameter = 132.0f;
  static constexpr float kButtonBottom = 48.0f;

  static MenuPanel& Build(GUIManager& gui, platform::GameObject& layer);
};

}  // namespace brickvale
