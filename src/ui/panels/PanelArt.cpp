/*
 * Makes the shared pieces of the panels by wrapping UiBuilder and InterfaceBuilder calls and
 * adding shape, margins and text sizing. The larger pieces are built from the smaller: Button and
 * RoundIcon put a Label on a button, and CloseButton is a RoundIcon with fixed settings. Callers
 * get references to the new objects and wire up the clicks themselves.
 */
#include "ui/panels/PanelArt.h"

#include <utility>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/hud/Curtain.h"
#include "ui/hud/InterfaceBuilder.h"

namespace brickvale {

using platform::Vector2;
using platform::ui::Image;
using platform::ui::UiBuilder;

platform::GameObject& PanelArt::PanelsLayer(platform::Scene& scene) {
  // The roots, not GameObject::Find: while a scene is being built nothing in it is active yet.
  for (size_t i = 0; i < scene.RootCount(); ++i) {
    if (scene.Root(i).name() == InterfaceBuilder::kPanelsCanvasName) return scene.Root(i);
  }
  // Root() climbs from the new layer to its topmost object, so both paths return a root.
  return InterfaceBuilder::BuildPanelsLayer().gameObject().Root();
}

platform::GameObject& PanelArt::Holder(platform::GameObject& parent, const std::string& name) {
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(parent, name);
  holder.Stretch();
  return holder.gameObject();
}

Image& PanelArt::Card(platform::GameObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                      Vector2 size, platform::Color color, float radius) {
  Image& card = UiBuilder::CreateImage(parent, std::move(name), anchor, offset, size, color);
  card.SetShape(platform::ui::ShapeKind::RoundedRect, radius);
  // Sliced drawing keeps the corners at their radius whatever the card's size.
  card.SetType(Image::Type::Sliced);
  return card;
}

platform::ui::Text& PanelArt::Label(platform::GameObject& parent, std::string name, Vector2 anchor,
                                    Vector2 offset, Vector2 size, float fontSize, platform::Color color,
                                    bool bold, platform::ui::HorizontalAlign alignment) {
  // CreateLabel takes the alignment before the bold flag, the reverse of the order here.
  return InterfaceBuilder::CreateLabel(parent, std::move(name), anchor, offset, size, fontSize, color,
                                       alignment, bold);
}

PanelArt::LabelledButton PanelArt::Button(platform::GameObject& parent, std::string name, Vector2 anchor,
                                          Vector2 offset, Vector2 size, platform::Color color,
                                          float fontSize) {
  // The label's name is made first, because `name` is moved away in the next call.
  const std::string labelName = name + "Text";
  platform::ui::Button& button =
      UiBuilder::CreateButton(parent, std::move(name), anchor, offset, size, color);
  // Used without a check: this relies on CreateButton putting an Image on the button's own object.
  Image* face = button.GetComponent<Image>();
  // The corners follow the height: a button 140 high gets a radius of 42.
  face->SetShape(platform::ui::ShapeKind::RoundedRect, size.y * 0.3f);
  face->SetType(Image::Type::Sliced);
  platform::ui::Text& label =
      Label(button.gameObject(), labelName, {0.5f, 0.5f}, {}, size, fontSize, UiPalette::kInk, true);
  // The label follows the button's size less these margins, so a 480 x 140 button leaves it 456 x
  // 128.
  label.rectTransform().Stretch({12.0f, 6.0f}, {12.0f, 6.0f});
  // A long text shrinks to fit, but to no less than half the size asked for: 60 may go down to 30.
  label.SetAutoSize(true, fontSize * 0.5f, fontSize);
  return {button, label};
}

platform::ui::Button& PanelArt::CloseButton(platform::GameObject& card, std::string name) {
  // The negative offset from the top right corner moves the button 26 left and 26 down, into the
  // card.
  return RoundIcon(card, std::move(name), {1.0f, 1.0f}, {-26.0f, -26.0f}, 104.0f, UiPalette::kBadge, 11);
}

platform::ui::Button& PanelArt::RoundIcon(platform::GameObject& parent, std::string name, Vector2 anchor,
                                          Vector2 offset, float diameter, platform::Color color, int sprite) {
  const std::string iconName = name + "Icon";
  platform::ui::Button& button =
      UiBuilder::CreateButton(parent, std::move(name), anchor, offset, {diameter, diameter}, color);
  Image* face = button.GetComponent<Image>();
  // A radius of half the diameter makes the face a full circle.
  face->SetShape(platform::ui::ShapeKind::Circle, diameter / 2.0f);
  face->SetType(Image::Type::Sliced);
  platform::ui::Text& icon = Label(button.gameObject(), iconName, {0.5f, 0.5f}, {}, {diameter, diameter},
                                   diameter * 0.62f, UiPalette::kLight, false);
  icon.rectTransform().Stretch();
  // The icon is drawn as text through a sprite tag, such as "<sprite=11>", so the font size sets
  // its size: 104 across gives about 64.
  icon.SetText("<sprite=" + std::to_string(sprite) + ">");
  return button;
}

}  // namespace brickvale
