/*
 * Builds the shared pieces of panels and pop-ups on top of UiBuilder and formats the numbers they
 * show. A panel is a full-screen holder with a body inside it, and the body groups a shadow and a
 * card face. Plate, Label and Round are the common steps the larger pieces go through, so shape,
 * colour and tap behaviour are settled in one place.
 */
#include "ui/panels/PanelParts.h"

#include <utility>

#include "foundation/NumbersTools.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/hud/InterfaceBuilder.h"
#include "ui/panels/PanelBase.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::ui::Image;
using platform::ui::ShapeKind;
using platform::ui::UiBuilder;

constexpr float kCardRadius = 56.0f;
constexpr float kCloseDiameter = 112.0f;

// Sliced drawing keeps the corners at their radius when the image is stretched to another size.
void Round(Image& image, float radius) {
  image.SetShape(ShapeKind::RoundedRect, radius);
  image.SetType(Image::Type::Sliced);
}

}  // namespace

// The panel component sits on this holder, which stays active while the body is switched off, so a
// closed panel can still hear its events.
platform::GameObject& PanelParts::CreateHolder(platform::GameObject& layer, const std::string& name) {
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(layer, name);
  holder.Stretch();
  return holder.gameObject();
}

// The shadow and the face must both stay direct children of the body: CreatePanel finds the body
// to move by taking the parent of the returned face.
platform::GameObject& PanelParts::CreateCard(platform::GameObject& parent, const std::string& name,
                                             Vector2 size, Vector2 offset) {
  platform::ui::RectTransform& body = UiBuilder::CreateRect(parent, name + "Body");
  body.Place({0.5f, 0.5f}, offset, size);
  Image& shadow = Plate(body.gameObject(), name + "Shadow", {0.5f, 0.5f}, {0.0f, -10.0f}, size,
                        UiPalette::kShadow, kCardRadius);
  // The stretch takes insets from the lower and upper corners, so -10 and 10 move the shadow down
  // by 10 and keep its height equal to the body's.
  shadow.rectTransform().Stretch({0.0f, -10.0f}, {0.0f, 10.0f});
  // Not made with Plate, because Plate turns taps off and the face has to catch them.
  Image& face = UiBuilder::CreateImage(body.gameObject(), name + "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, size,
                                       UiPalette::kCream);
  Round(face, kCardRadius);
  face.rectTransform().Stretch();
  return face.gameObject();
}

// The body is switched off before it is handed over, so the first Show finds it inactive and opens
// it instead of toggling it closed.
void PanelParts::Attach(PanelBase& panel, platform::GameObject& body) {
  body.SetActive(false);
  panel._panel = body;
}

Image& PanelParts::Plate(platform::GameObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                         Vector2 size, platform::Color color, float radius) {
  Image& plate = UiBuilder::CreateImage(parent, std::move(name), anchor, offset, size, color);
  Round(plate, radius);
  plate.SetRaycastTarget(false);
  return plate;
}

platform::ui::Text& PanelParts::Label(platform::GameObject& parent, std::string name, Vector2 anchor,
                                      Vector2 offset, Vector2 size, float fontSize, platform::Color color,
                                      platform::ui::HorizontalAlign alignment, bool bold, bool wrap) {
  platform::ui::Text& label = InterfaceBuilder::CreateLabel(parent, std::move(name), anchor, offset, size,
                                                            fontSize, color, alignment, bold);
  label.SetWrap(wrap);
  return label;
}

platform::ui::Button& PanelParts::PillButton(platform::GameObject& parent, std::string name, Vector2 anchor,
                                             Vector2 offset, Vector2 size, platform::Color color,
                                             float fontSize, platform::ui::Text** label) {
  // Half the height makes the ends full half circles: a button 120 high gets a radius of 60.
  const float radius = size.y / 2.0f;
  // Shadow and face share a holder, so hiding the holder hides both.
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(parent, name + "Holder");
  holder.Place(anchor, offset, size);
  Plate(holder.gameObject(), name + "Shadow", {0.5f, 0.5f}, {0.0f, -8.0f}, size, UiPalette::kShadow, radius);
  // Built before the button is created, because name is moved from in that call.
  std::string labelName = name + "Label";
  platform::ui::Button& button =
      UiBuilder::CreateButton(holder.gameObject(), std::move(name), {0.5f, 0.5f}, {0.0f, 0.0f}, size, color);
  Round(*button.gameObject().GetComponent<Image>(), radius);
  platform::ui::Text& text = Label(button.gameObject(), std::move(labelName), {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {size.x - 40.0f, size.y - 16.0f}, fontSize, UiPalette::kLight,
                                   platform::ui::HorizontalAlign::Center, true, true);
  // These insets agree with the size passed above: on a 400 x 120 button the label gets 360 x 104,
  // and it follows the button if that is resized.
  text.rectTransform().Stretch({20.0f, 8.0f}, {20.0f, 8.0f});
  if (label) *label = &text;
  return button;
}

// Anchored to the card's top-right corner and set 24 in from both edges. The radius is half the
// diameter, 112 / 2 = 56, which makes the face a full circle.
platform::ui::Button& PanelParts::CloseButton(platform::GameObject& card, std::string name) {
  const Vector2 offset{-24.0f, -24.0f};
  platform::ui::Button& button = UiBuilder::CreateButton(card, std::move(name), {1.0f, 1.0f}, offset,
                                                         {kCloseDiameter, kCloseDiameter}, UiPalette::kLight);
  Image& face = *button.gameObject().GetComponent<Image>();
  face.SetShape(ShapeKind::Circle, kCloseDiameter / 2.0f);
  face.SetType(Image::Type::Sliced);
  // The label takes its name from the finished button, as the name argument has already been moved
  // away.
  platform::ui::Text& cross = Label(button.gameObject(), button.gameObject().name() + "Icon", {0.5f, 0.5f},
                                    {0.0f, 0.0f}, {kCloseDiameter, kCloseDiameter}, 72.0f, UiPalette::kInk,
                                    platform::ui::HorizontalAlign::Center, false);
  cross.SetText("<sprite=14>");
  return button;
}

Image& PanelParts::Picture(platform::GameObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                           float size, std::string sprite) {
  // A white tint leaves the sprite's own colours unchanged.
  Image& picture = UiBuilder::CreateImage(parent, std::move(name), anchor, offset, {size, size},
                                          platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, std::move(sprite));
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  return picture;
}

std::string PanelParts::Whole(double value) {
  return NumbersTools::FormatedShortTextWithoutDecimals(value);
}

// The price is written out in full, not shortened: 1500 gives the icon followed by 1500.
std::string PanelParts::GoldPrice(int32_t price) {
  return "<sprite=13>" + std::to_string(price);
}

// Both bounds are exclusive, so 0 and 1 themselves, and anything negative, go through Whole.
std::string PanelParts::Rate(double value) {
  if (value > 0.0 && value < 1.0) return NumbersTools::FormatShort(value);
  return Whole(value);
}

}  // namespace brickvale
