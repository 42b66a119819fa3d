#pragma once

#include <string>

#include "economy/Notification.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "platform/Vector3.h"

namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui

namespace brickvale {

// One icon of the notification column: it wobbles and blinks until the player taps it, which opens
// the notification's pop-up. Closing an icon leaves its notification in the manager's list: the
// pop-up closes that when it hides. Main thread only.
class NotificationIcon : public platform::Component {
 public:
  // The wobble: a punch of the picture's rotation.
  static constexpr platform::Vector3 kPunch{0.0f, 0.0f, 50.0f};
  static constexpr float time = 2.0f;
  static constexpr int vibrato = 3;
  static constexpr float elasticity = 0.5f;

  // The icon was tapped, with its notification: the pop-up opens.
  static inline platform::Event<const Notification&> OnNotificationOpen;
  // The icon is closing: the column takes it out.
  static inline platform::Event<NotificationIcon&> OnNotificationHide;

  // The name of the icon's template.
  static constexpr const char* kTemplateName = "NotificationIcon";
  // The template's size in canvas units.
  static constexpr float kSize = 150.0f;

  // Shows `sprite` for the notification and starts the attention loop.
  void Setup(const Notification& notification, const std::string& sprite);
  // The icon's button. Ignored while the pop-up shows another notification: the player finishes
  // with that one first, and this icon stays in the column.
  void ShowPanel();
  // Takes the icon out of the column, slides it away and destroys it; a second call does nothing.
  void Close();

  const Notification& notification() const { return _notification; }
  bool closing() const { return _closing; }

  // Registers the template: a round warm badge with the kind's white picture, the whole of it a button.
  static void RegisterTemplate();

 protected:
  void OnDestroy() override;

 private:
  platform::Task AttentionLoop();
  platform::Task CloseAndDestroy();

  Notification _notification;
  platform::Handle<platform::ui::Image> _image;
  // The whole badge, disc and picture: it blinks as one, so no blink shows an empty disc.
  platform::Handle<platform::ui::CanvasGroup> _badge;
  bool _closing = false;
  platform::TaskHandle _attention;
  platform::Subscription _onClick;
};

}  // namespace brickvale
