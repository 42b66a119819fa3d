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
  // Centre of the menu button from the screen's bottom right corner, and its diameter, in reference
  // pixels: clear of the notification column, which ends above it.
  static constexpr float kButtonDiameter = 132.0f;
  static constexpr float kButtonBottom = 48.0f;

  static MenuPanel& Build(GUIManager& gui, platform::GameObject& layer);
};

}  // namespace brickvale
