#pragma once

namespace platform {
class GameObject;
}  // namespace platform

namespace brickvale {

class CityPanel;

// Lays out the city panel on the 1080 x 1920 reference: the strip of large flags between its two
// arrows, the row of small flags, the page city's name and figures, the city value with its help
// button, and the sell button or the line that stands in for it.
class CityPanelBuilder {
 public:
  // The templates the panel makes its flags from, one copy a city.
  static constexpr const char* kBigFlagTemplate = "CityPanelBigFlag";
  static constexpr const char* kSmallFlagTemplate = "CityPanelSmallFlag";

  // Builds the panel on the panels' `layer`.
  static CityPanel& Build(platform::GameObject& layer);
};

}  // namespace brickvale
