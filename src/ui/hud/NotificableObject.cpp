#include "ui/hud/NotificableObject.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr float kDotSize = 34.0f;
constexpr float kLabelSize = 26.0f;
// A pill grows with its text by this much per character beyond the first.
constexpr float kWidthPerCharacter = 15.0f;

}  // namespace

void NotificableObject::Awake() {
  using platform::ui::UiBuilder;
  // The badge sits half over the button's top-right corner, where the eye expects it.
  platform::ui::Image& dot = UiBuilder::CreateImage(gameObject(), "Badge", {1.0f, 1.0f}, {10.0f, 10.0f},
                                                    {kDotSize, kDotSize}, UiPalette::kBadge);
  dot.SetShape(platform::ui::ShapeKind::Circle, kDotSize / 2.0f);
  dot.SetType(platform::ui::Image::Type::Sliced);
  dot.SetRaycastTarget(false);
  auto& label = UiBuilder::Create<platform::ui::Text>(dot.gameObject(), "BadgeText");
  label.rectTransform().Stretch();
  label.SetFontSize(kLabelSize);
  label.SetBold(true);
  label.SetColor(UiPalette::kLight);
  label.SetAlignment(platform::ui::HorizontalAlign::Center);
  label.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  label.SetWrap(false);
  label.SetRaycastTarget(false);
  _badge = dot.gameObject();
  _dot = dot;
  _label = label;
  dot.gameObject().SetActive(false);
}

void NotificableObject::Notify(std::string text) {
  _text = std::move(text);
  _shown = true;
  Show();
}

void NotificableObject::Notify(bool show) {
  _text.clear();
  _shown = show;
  Show();
}

void NotificableObject::Show() {
  if (!_badge) return;
  if (_label) _label->SetText(_text);
  if (_dot) {
    // A count makes a pill a little taller than the plain dot, and wider with every digit.
    const bool withText = !_text.empty();
    const float height = withText ? kDotSize + 8.0f : kDotSize;
    const float width =
        height + (withText ? kWidthPerCharacter * static_cast<float>(_text.size() - 1) : 0.0f);
    _dot->rectTransform().SetSize({width, height});
  }
  _badge->SetActive(_shown);
}

}  // namespace brickvale
