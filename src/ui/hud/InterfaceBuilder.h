#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/ui/RichText.h"

namespace platform {
class GameObject;
class Scene;
namespace ui {
class Text;
}  // namespace ui
}  // namespace platform

namespace brickvale {

class Curtain;
class GUIManager;
class LoadingUI;

// Builds the interface scene's screens in code, as a designer would lay them out on the 1080 x 1920
// reference: the heads-up display, the panels' layer with its curtain, and the loading overlay. Each
// screen is its own canvas, kept across scene loads.
class InterfaceBuilder {
 public:
  // Canvas sort orders: the panels and their curtain draw over the HUD, the loading overlay over all.
  static constexpr int kHudOrder = 0;
  static constexpr int kPanelsOrder = 10;
  static constexpr int kLoadingOrder = 100;
  // The root of the panels' layer; panels are built under it, after the curtain.
  static constexpr const char* kPanelsCanvasName = "PanelsCanvas";

  // The whole interface: the animations' presets, the HUD, the panels' layer and the loading overlay.
  // Returns the HUD's manager.
  static GUIManager& Build(platform::Scene& scene);

  static GUIManager& BuildHud();
  // The panels' canvas with the curtain as its first child; returns the curtain.
  static Curtain& BuildPanelsLayer();
  static LoadingUI& BuildLoadingOverlay();

  // A label placed as RectTransform::Place does: one line, not a tap target.
  static platform::ui::Text& CreateLabel(platform::GameObject& parent, std::string name,
                                         platform::Vector2 anchor, platform::Vector2 offset,
                                         platform::Vector2 size, float fontSize, platform::Color color,
                                         platform::ui::HorizontalAlign alignment, bool bold);
};

}  // namespace brickvale
