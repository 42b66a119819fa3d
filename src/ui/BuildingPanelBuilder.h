#pragma once

namespace platform {
class GameObject;
}  // namespace platform

namespace brickvale {

class BuildingPanel;
class SmallPanel;

// Lays out the building panel on the panels' layer and the small pop-up on a canvas of its own
// above every panel, for a portrait phone screen.
class BuildingPanelBuilder {
 public:
  // Above the panels, below the loading overlay.
  static constexpr int kPopUpOrder = 20;

  static BuildingPanel& BuildBuildingPanel(platform::GameObject& panelsLayer);
  static SmallPanel& BuildSmallPanel();
};

}  // namespace brickvale
