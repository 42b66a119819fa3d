/*
 * Assembles the small HUD widgets out of shadows, round or pill-shaped faces, icons and labels,
 * and hands references to the parts back so that the caller can wire and fill them. RoundButton
 * and LabelPlate both start from Holder, which turns a row into a place on the left edge and stays
 * a separate object from the picture inside it. RoundPictureButton skips the holder and goes
 * wherever its caller's anchor and offset put it. Nothing is kept between calls.
 */
#include "ui/hud/HudIconArt.h"

#include "foundation/HudFootprint.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiMetrics.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr float kButton = HudFootprint::kButtonSize;
constexpr float kPlateWidth = HudFootprint::kPlateWidth;
constexpr float kPlateHeight = 88.0f;

// The soft shadow a round HUD button sits on, a little below it.
void RoundShadow(platform::GameObject& group, const std::string& name, platform::Vector2 anchor,
                 float diameter) {
  // Made before the face in the same group, so that the face is drawn over it and only the lower
  // rim shows.
  platform::ui::Image& shadow = platform::ui::UiBuilder::CreateImage(
      group, name + "Shadow", anchor, {0.0f, -6.0f}, {diameter, diameter}, UiPalette::kShadow);
  shadow.SetShape(platform::ui::ShapeKind::Circle, diameter / 2.0f);
  shadow.SetType(platform::ui::Image::Type::Sliced);
  // The rim reaches 6 pixels below the button; as a tap target it would swallow taps there.
  shadow.SetRaycastTarget(false);
}

}  // namespace

platform::GameObject& HudIconArt::Holder(platform::GameObject& hud, const std::string& name, float row,
                                         float height) {
  platform::ui::RectTransform& holder = platform::ui::UiBuilder::CreateRect(hud, name + "Holder");
  // The row counts downwards but y grows upwards, hence the minus: row 704 puts the top of the
  // holder at y -704. The width is that of a plate even for a round button, which then sits at the
  // holder's left end.
  holder.Place({0.0f, 1.0f}, {UiMetrics::kScreenMargin, -row}, {kPlateWidth, height});
  return holder.gameObject();
}

HudIconArt::Icon HudIconArt::RoundButton(platform::GameObject& hud, const std::string& name, float row,
                                         int sprite) {
  platform::GameObject& holder = Holder(hud, name, row, kButton);
  // The shadow and the button in one group, shown and hidden together.
  platform::ui::RectTransform& group = platform::ui::UiBuilder::CreateRect(holder, name + "Group");
  group.Place({0.0f, 1.0f}, {}, {kButton, kButton});
  RoundShadow(group.gameObject(), name, {0.0f, 1.0f}, kButton);
  platform::ui::Button& button = PanelArt::RoundIcon(group.gameObject(), name, {0.0f, 1.0f}, {0.0f, 0.0f},
                                                     kButton, UiPalette::kCream, sprite);
  // The badge lives on the button inside the group, so hiding the group hides it too, while the
  // holder stays active.
  NotificableObject& badge = button.gameObject().AddComponent<NotificableObject>();
  return {holder, group.gameObject(), button, badge};
}

HudIconArt::PictureButton HudIconArt::RoundPictureButton(platform::GameObject& parent,
                                                         const std::string& name, platform::Vector2 anchor,
                                                         platform::Vector2 offset, float diameter,
                                                         const std::string& sprite, float pictureSize) {
  platform::ui::RectTransform& group = platform::ui::UiBuilder::CreateRect(parent, name + "Group");
  // The group is exactly as large as the button, so parts centred in it line up with the face.
  group.Place(anchor, offset, {diameter, diameter});
  RoundShadow(group.gameObject(), name, {0.5f, 0.5f}, diameter);
  platform::ui::Button& button = platform::ui::UiBuilder::CreateButton(
      group.gameObject(), name, {0.5f, 0.5f}, {}, {diameter, diameter}, UiPalette::kCream);
  auto* face = button.GetComponent<platform::ui::Image>();
  face->SetShape(platform::ui::ShapeKind::Circle, diameter / 2.0f);
  face->SetType(platform::ui::Image::Type::Sliced);
  platform::ui::Image& picture =
      PanelParts::Picture(button.gameObject(), name + "Icon", {0.5f, 0.5f}, {}, pictureSize, sprite);
  return {group.gameObject(), button, picture};
}

HudIconArt::Plate HudIconArt::LabelPlate(platform::GameObject& hud, const std::string& name, float row,
                                         bool tappable) {
  platform::GameObject& holder = Holder(hud, name, row, kPlateHeight);
  platform::GameObject* plate = nullptr;
  // Both branches must leave an object that carries an Image, because the shaping below uses it
  // without a check.
  if (tappable) {
    platform::ui::Button& button = platform::ui::UiBuilder::CreateButton(
        holder, name, {0.0f, 1.0f}, {}, {kPlateWidth, kPlateHeight}, UiPalette::kPlate);
    plate = &button.gameObject();
  } else {
    plate = &platform::ui::UiBuilder::CreateImage(holder, name, {0.0f, 1.0f}, {}, {kPlateWidth, kPlateHeight},
                                                  UiPalette::kPlate)
                 .gameObject();
    // A plate that is not a button lets taps through to what lies behind it.
    plate->GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  }
  auto* face = plate->GetComponent<platform::ui::Image>();
  // A radius of half the height, 44 of 88, rounds the ends into full half circles.
  face->SetShape(platform::ui::ShapeKind::RoundedRect, kPlateHeight / 2.0f);
  face->SetType(platform::ui::Image::Type::Sliced);
  platform::ui::Text& label = PanelArt::Label(*plate, name + "Text", {0.5f, 0.5f}, {},
                                              {kPlateWidth - 30.0f, 76.0f}, 44.0f, UiPalette::kLight, true);
  // The label is 30 narrower than the plate, 15 clear on each side; a text too long for that
  // shrinks from 44 down to 24 at the smallest.
  label.SetAutoSize(true, 24.0f, 44.0f);
  return {holder, *plate, label};
}

}  // namespace brickvale
