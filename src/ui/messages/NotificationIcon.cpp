/*
 * Runs one notification icon from its set-up to its destruction. Setup starts a loop of wobbles
 * and blinks that goes on until Close stops it. A tap comes in through ShowPanel, which announces
 * the notification to the pop-up and then calls Close, and Close tells the column before the icon
 * slides out. The closing flag guards both calls, so the icon leaves only once.
 */
#include "ui/messages/NotificationIcon.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/TaskWaits.h"
#include "platform/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "ui/messages/NotificationPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr float kBlinkSeconds = 0.1f;
constexpr int kBlinks = 3;
constexpr float kSlideX = 100.0f;
constexpr float kSlideSeconds = 0.3f;
// Longer than the slide: the icon is destroyed 0.2 seconds after the 0.3 second move ends, not in
// the middle of it.
constexpr double kDestroyAfter = 0.5;

}  // namespace

void NotificationIcon::Setup(const Notification& notification, const std::string& sprite) {
  _notification = notification;
  if (auto* image = _image.Get()) {
    image->SetSprite(sprite);
    image->SetEnabled(true);
  }
  // A second Setup replaces the running loop; two loops at once would overlap their wobbles and
  // blinks.
  if (_attention) StopCoroutine(_attention);
  _attention = StartCoroutine(AttentionLoop());
}

platform::Task NotificationIcon::AttentionLoop() {
  while (true) {
    co_await platform::WaitForSeconds(platform::Random::Range(2.0f, 3.0f));
    if (auto* image = _image.Get()) {
      platform::Tweens::PunchRotation(image->transform(), kPunch, time, vibrato, elasticity);
    }
    co_await platform::WaitForSeconds(time);
    co_await platform::WaitForSeconds(platform::Random::Range(1.0f, 2.0f));
    for (int blink = 0; blink < kBlinks; ++blink) {
      if (auto* badge = _badge.Get()) platform::Tweens::Fade(*badge, 0.0f, kBlinkSeconds);
      co_await platform::WaitForSeconds(kBlinkSeconds);
      if (auto* badge = _badge.Get()) platform::Tweens::Fade(*badge, 1.0f, kBlinkSeconds);
      co_await platform::WaitForSeconds(kBlinkSeconds);
    }
  }
}

void NotificationIcon::ShowPanel() {
  if (_closing) return;
  const NotificationPanel* panel = NotificationPanel::instance;
  if (panel && !panel->hidden()) return;
  // A copy: the pop-up's set-up may close this icon's notification while the event runs.
  const Notification notification = _notification;
  // Raised before Close, so that the pop-up can still find this icon and start its animation from
  // it.
  OnNotificationOpen.Raise(notification);
  Close();
}

void NotificationIcon::Close() {
  if (_closing) return;
  // Set before the event, so a listener that calls Close again returns at once.
  _closing = true;
  OnNotificationHide.Raise(*this);
  // The wobble would fight the slide.
  if (_attention) StopCoroutine(_attention);
  // An inactive object can't run the coroutine, so it is destroyed directly, without the slide.
  if (gameObject().activeInHierarchy()) {
    StartCoroutine(CloseAndDestroy());
  } else {
    platform::Object::Destroy(gameObject());
  }
}

platform::Task NotificationIcon::CloseAndDestroy() {
  // Stopping the loop doesn't end a tween it has already started, so the wobble is killed here and
  // the blink below.
  if (auto* image = _image.Get()) platform::Tweens::KillAll(image->gameObject());
  // Caught in a blink, it leaves in sight.
  if (auto* badge = _badge.Get()) {
    platform::Tweens::KillAll(*badge);
    badge->SetAlpha(1.0f);
  }
  platform::Tweens::LocalMoveX(transform(), kSlideX, kSlideSeconds).SetEase(platform::Ease::InBack);
  co_await platform::WaitForSeconds(kDestroyAfter);
  platform::Object::Destroy(gameObject());
}

void NotificationIcon::OnDestroy() {
  _onClick.Reset();
}

void NotificationIcon::RegisterTemplate() {
  platform::Templates::Register(kTemplateName, [](platform::GameObject& root) {
    using platform::ui::UiBuilder;
    auto& rect = root.AddComponent<platform::ui::RectTransform>();
    rect.SetSize({kSize, kSize});
    NotificationIcon& icon = root.AddComponent<NotificationIcon>();
    // The group sits on the root, so a fade takes the shadow, the button and the picture together.
    icon._badge = root.AddComponent<platform::ui::CanvasGroup>();

    platform::ui::Image& shadow = UiBuilder::CreateImage(root, "Shadow", {0.5f, 0.5f}, {0.0f, -6.0f},
                                                         {kSize, kSize}, UiPalette::kShadow);
    shadow.SetShape(platform::ui::ShapeKind::Circle, kSize / 2.0f);
    shadow.SetType(platform::ui::Image::Type::Sliced);
    shadow.SetRaycastTarget(false);
    platform::ui::Button& button = UiBuilder::CreateButton(root, "NotificationIconButton", {0.5f, 0.5f}, {},
                                                           {kSize, kSize}, UiPalette::kOrange);
    auto* face = button.GetComponent<platform::ui::Image>();
    face->SetShape(platform::ui::ShapeKind::Circle, kSize / 2.0f);
    face->SetType(platform::ui::Image::Type::Sliced);
    platform::ui::Image& picture =
        UiBuilder::CreateImage(button.gameObject(), "Picture", {0.5f, 0.5f}, {},
                               {kSize * 0.62f, kSize * 0.62f}, platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    icon._image = picture;
    platform::Handle<NotificationIcon> self(icon);
    icon._onClick = button.onClick.Subscribe([self] {
      if (auto* tapped = self.Get()) tapped->ShowPanel();
    });
  });
}

}  // namespace brickvale
