#pragma once

namespace platform {
class GameObject;
}  // namespace platform

namespace brickvale {

class BuildingPanel;
class SmallInfoPanel;
class SmallPanel;

// Lays out the building panel on the panels' layer, and the small pop-up and the help pop-up on a
// canvas of their own above every panel, for a portrait phone screen.
class BuildingPanelBuilder {
 public:
  // Above the panels, below the loading overlay.
  static constexpr int kPopUpOrder = 20;

  static BuildingPanel& BuildBuildingPanel(platform::GameObject& panelsLayer);
  // On a canvas of its own, whose root carries the SmallPanel.
  static SmallPanel& BuildSmallPanel();
  // The help pop-up, on the pop-ups' canvas (the SmallPanel's root).
  static SmallInfoPanel& BuildSmallInfoPanel(platform::GameObject& popUps);
};

}  // namespace brickvale
