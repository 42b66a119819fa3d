#include "ui/messages/ReminderToast.h"

#include "foundation/DontDestroyOnLoad.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/notifications/LocalNotificationService.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

ReminderToast& ReminderToast::Build() {
  using platform::ui::UiBuilder;
  platform::GameObject& canvas = UiBuilder::CreateCanvas("ReminderToastCanvas", kCanvasOrder).gameObject();
  canvas.AddComponent<DontDestroyOnLoad>();

  platform::ui::Image& banner =
      UiBuilder::CreateImage(canvas, "ReminderToastBanner", {0.5f, 1.0f}, {0.0f, -(kTopGap + kHeight / 2.0f)},
                             {kWidth, kHeight}, UiPalette::kCream);
  banner.SetShape(platform::ui::ShapeKind::RoundedRect, 36.0f);
  banner.SetType(platform::ui::Image::Type::Sliced);
  banner.SetRaycastTarget(false);

  platform::ui::Image& stripe =
      UiBuilder::CreateImage(banner.gameObject(), "ReminderToastStripe", {0.0f, 0.5f}, {28.0f, 0.0f},
                             {16.0f, kHeight - 56.0f}, UiPalette::kOrange);
  stripe.SetShape(platform::ui::ShapeKind::RoundedRect, 8.0f);
  stripe.SetRaycastTarget(false);

  auto& title = UiBuilder::Create<platform::ui::Text>(banner.gameObject(), "ReminderToastTitle");
  title.rectTransform().Place({0.5f, 1.0f}, {24.0f, -24.0f}, {kWidth - 140.0f, 56.0f});
  title.SetFontSize(36.0f);
  title.SetBold(true);
  title.SetColor(UiPalette::kOrangeDeep);
  title.SetAlignment(platform::ui::HorizontalAlign::Left);
  title.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  title.SetRaycastTarget(false);

  auto& body = UiBuilder::Create<platform::ui::Text>(banner.gameObject(), "ReminderToastText");
  body.rectTransform().Place({0.5f, 0.0f}, {24.0f, 22.0f}, {kWidth - 140.0f, 96.0f});
  body.SetFontSize(44.0f);
  body.SetBold(true);
  body.SetColor(UiPalette::kInk);
  body.SetAlignment(platform::ui::HorizontalAlign::Left);
  body.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  body.SetAutoSize(true, 26.0f, 44.0f);
  body.SetRaycastTarget(false);

  banner.gameObject().SetActive(false);
  ReminderToast& toast = canvas.AddComponent<ReminderToast>();
  toast._banner = banner.gameObject();
  toast._title = title;
  toast._body = body;
  return toast;
}

bool ReminderToast::IsShowing() const {
  const platform::GameObject* banner = _banner.Get();
  return banner && banner->activeSelf();
}

void ReminderToast::OnEnable() {
  _delivered = LocalNotificationService::OnDelivered.Subscribe(
      [this](const LocalNotificationService::Reminder& reminder) {
        _waiting.push_back({reminder.title, reminder.body});
      });
}

void ReminderToast::OnDisable() {
  _delivered = {};
}

void ReminderToast::Update() {
  platform::GameObject* banner = _banner.Get();
  if (!banner) return;
  if (IsShowing()) {
    _shownFor += static_cast<float>(platform::Time::unscaledDeltaTime());
    if (_shownFor < kShowSeconds) return;
    banner->SetActive(false);
  }
  if (_waiting.empty()) return;
  if (platform::ui::Text* title = _title.Get()) title->SetText(_waiting.front().title);
  if (platform::ui::Text* body = _body.Get()) body->SetText(_waiting.front().body);
  _waiting.pop_front();
  _shownFor = 0.0f;
  banner->SetActive(true);
}

}  // namespace brickvale
