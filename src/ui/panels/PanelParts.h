#pragma once

#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/ui/RichText.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

class PanelBase;

// The pieces the full-size panels and pop-ups are laid out from, so they all look alike: cards,
// plates, labels, pill buttons and the round close button, in the game's palette. Sizes and offsets
// are pixels of the 1080 x 1920 reference, placed as RectTransform::Place does.
class PanelParts {
 public:
  // Counts and capacities as the panels show them: without decimals.
  static std::string Whole(double value);
  // Purchases a second likewise, except below one, where they keep their decimals: a first store's
  // 0.35 purchases a second would read as 0.
  static std::string Rate(double value);
  // A price in gold: the gold icon and the whole number.
  static std::string GoldPrice(int32_t price);

  // A full-screen holder named `name` under `layer` with `T`'s panel on it, and the body it moves,
  // inactive: a cream rounded card of `size`, `offset` from the screen's centre, on a soft shadow.
  // `card` is set to the card's face, where the content goes. The face takes taps, so a tap on it
  // never closes the panel.
  template <typename T>
  static T& CreatePanel(platform::GameObject& layer, const std::string& name, platform::Vector2 size,
                        platform::Vector2 offset, platform::GameObject*& card);
  // The moved body alone (shadow and face) under `parent`; returns the face.
  static platform::GameObject& CreateCard(platform::GameObject& parent, const std::string& name,
                                          platform::Vector2 size, platform::Vector2 offset);

  // A rounded plain-colour plate that takes no taps.
  static platform::ui::Image& Plate(platform::GameObject& parent, std::string name, platform::Vector2 anchor,
                                    platform::Vector2 offset, platform::Vector2 size, platform::Color color,
                                    float radius);
  // A label, one line unless `wrap`.
  static platform::ui::Text& Label(platform::GameObject& parent, std::string name, platform::Vector2 anchor,
                                   platform::Vector2 offset, platform::Vector2 size, float fontSize,
                                   platform::Color color, platform::ui::HorizontalAlign alignment, bool bold,
                                   bool wrap = false);
  // A rounded button with a soft shadow and a centred bold label (returned through `label`), both in a
  // holder named NAME "Holder" (the button's parent) that shows and hides them together.
  static platform::ui::Button& PillButton(platform::GameObject& parent, std::string name,
                                          platform::Vector2 anchor, platform::Vector2 offset,
                                          platform::Vector2 size, platform::Color color, float fontSize,
                                          platform::ui::Text** label = nullptr);
  // The round cream button with the close cross, for a card's top-right corner.
  static platform::ui::Button& CloseButton(platform::GameObject& card, std::string name);
  // A picture of the sprite sheet, kept in proportion, that takes no taps.
  static platform::ui::Image& Picture(platform::GameObject& parent, std::string name,
                                      platform::Vector2 anchor, platform::Vector2 offset, float size,
                                      std::string sprite);

 private:
  static platform::GameObject& CreateHolder(platform::GameObject& layer, const std::string& name);
  static void Attach(PanelBase& panel, platform::GameObject& body);
};

template <typename T>
T& PanelParts::CreatePanel(platform::GameObject& layer, const std::string& name, platform::Vector2 size,
                           platform::Vector2 offset, platform::GameObject*& card) {
  platform::GameObject& holder = CreateHolder(layer, name);
  card = &CreateCard(holder, name, size, offset);
  T& panel = holder.AddComponent<T>();
  Attach(panel, *card->Parent());
  return panel;
}

}  // namespace brickvale
