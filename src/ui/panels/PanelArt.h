#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "ui/panels/UiPalette.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace platform {
class Scene;
}  // namespace platform

namespace brickvale {

// The look the boosts' and the offline earnings' screens share, laid out on the 1080 x 1920 reference:
// cream cards on the dimmed city, rounded buttons with one label, and the close button in a card's
// corner. Everything made here is a child of the object it is given.
class PanelArt {
 public:
  struct LabelledButton {
    platform::ui::Button& button;
    platform::ui::Text& label;
  };

  // The panels' layer among the roots of `scene` (the interface's builder makes it); built there when
  // it is missing, so a panel never floats on no canvas.
  static platform::GameObject& PanelsLayer(platform::Scene& scene);

  // A rounded card that takes taps, so a tap on it counts as a tap on the interface.
  static platform::ui::Image& Card(platform::GameObject& parent, std::string name, platform::Vector2 anchor,
                                   platform::Vector2 offset, platform::Vector2 size, platform::Color color,
                                   float radius);
  // A full-size panel on the panels' `layer`: a full-screen holder carrying `T`, and the moving card
  // (inactive, `T::_panel`) of `size` centred `offset` from the screen's centre.
  template <typename T>
  static T& Panel(platform::GameObject& layer, const std::string& name, platform::Vector2 size,
                  platform::Vector2 offset) {
    platform::GameObject& holder = Holder(layer, name);
    platform::ui::Image& card =
        Card(holder, name + "Card", {0.5f, 0.5f}, offset, size, UiPalette::kCream, 56.0f);
    card.gameObject().SetActive(false);
    T& panel = holder.AddComponent<T>();
    panel._panel = card.gameObject();
    return panel;
  }
  // A one-line label that takes no taps.
  static platform::ui::Text& Label(
      platform::GameObject& parent, std::string name, platform::Vector2 anchor, platform::Vector2 offset,
      platform::Vector2 size, float fontSize, platform::Color color, bool bold,
      platform::ui::HorizontalAlign alignment = platform::ui::HorizontalAlign::Center);
  // A rounded button with one centred label; pressing darkens it, a disabled one greys.
  static LabelledButton Button(platform::GameObject& parent, std::string name, platform::Vector2 anchor,
                               platform::Vector2 offset, platform::Vector2 size, platform::Color color,
                               float fontSize);
  // The round close control in the top right corner of a card.
  static platform::ui::Button& CloseButton(platform::GameObject& card, std::string name);
  // A round HUD button with an icon of the icon sheet on it.
  static platform::ui::Button& RoundIcon(platform::GameObject& parent, std::string name,
                                         platform::Vector2 anchor, platform::Vector2 offset, float diameter,
                                         platform::Color color, int sprite);

  // The rows and boxes set into a cream card.
  static constexpr platform::Color kRow{0.96f, 0.89f, 0.76f, 1.0f};
  // Over the small button pictures, so a gold icon on a yellow button stays visible.
  static constexpr platform::Color kButtonTint{1.0f, 0.72f, 0.45f, 1.0f};

 private:
  static platform::GameObject& Holder(platform::GameObject& parent, const std::string& name);
};

}  // namespace brickvale
