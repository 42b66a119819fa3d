#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace brickvale {

class MenuPanel;

// The developer tools of a run, switched on with --dev in a development build: what they add to the
// game's scenes as these are built.
class DevTools {
 public:
  static void SetEnabled(bool enabled) { _enabled = enabled; }
  static bool Enabled() { return _enabled; }
  // Every city scene is bought out as it starts (TestFill100Percent).
  static void SetCityFill(bool fill) { _fillCities = fill; }

  // The cheat panel on the panels' layer, and its entry in the menu.
  static void BuildInterface(platform::GameObject& panelsLayer, MenuPanel& menu);
  // The city fill, when asked for.
  static void BuildCity(platform::Scene& scene);

 private:
  static inline bool _enabled = false;
  static inline bool _fillCities = false;
};

}  // namespace brickvale
