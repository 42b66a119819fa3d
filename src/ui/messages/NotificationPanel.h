#pragma once

#include <optional>
#include <string>

#include "economy/Notification.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Vector2.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The pop-up a notification icon opens: a header, a text above and a text below a picture, and one
// or two buttons, laid out by the notification's kind. It closes its notification when it hides, and
// hides whenever a panel opens. Main thread only.
class NotificationPanel : public platform::Component {
 public:
  static inline NotificationPanel* instance = nullptr;

  // Where the pop-up comes to rest, relative to the canvas' centre.
  static constexpr platform::Vector2 kRestPoint{0.0f, 100.0f};

  // What the pop-up shows for one notification. The right-hand button always shows.
  struct Layout {
    std::string header;
    std::string topText;
    std::string picture;  // a sprite name; empty for none
    std::string bottomText;
    std::string okButtonText;
    std::string noButtonText;
    bool showTop = false;
    bool showPicture = false;
    bool showBottom = false;
    bool showLeftButton = false;
  };

  // The layout of a notification's kind; none for a kind the pop-up has no layout for.
  static std::optional<Layout> LayoutFor(const Notification& notification);

  // Shows the notification. One already shown is hidden (and so closed) first. A kind without a
  // layout is refused with a log line, and its notification closed so it does not hold a place.
  void Setup(const Notification& notification);
  // Closes the shown notification and switches the pop-up off at once; nothing when hidden.
  void Hide();
  // The right-hand button: what it does depends on the kind.
  void OKButtonClick();

  bool hidden() const { return _hidden; }
  const Notification& notification() const { return _notification; }

  // The pop-up's start point when it opens from the interface object `origin`: where that object
  // lies, in the local space the pop-up moves in; the resting point when either is not on a canvas.
  platform::Vector2 StartPointFrom(const platform::GameObject& origin) const;

  // Builds the pop-up on the canvas root `canvas`, in a full-screen holder centred on the screen.
  static NotificationPanel& Build(platform::GameObject& canvas);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Apply(const Layout& layout);

  platform::Handle<platform::ui::Text> headerText;
  platform::Handle<platform::ui::Text> topText;
  platform::Handle<platform::ui::Text> bottomText;
  platform::Handle<platform::ui::Text> OkButtonText;
  platform::Handle<platform::ui::Text> NoButtonText;
  platform::Handle<platform::ui::Image> midImage;
  platform::Handle<platform::ui::Button> rightOKButton;
  platform::Handle<platform::ui::Button> leftNoButton;
  Notification _notification;
  bool _hidden = true;
  platform::Subscription _onOk;
  platform::Subscription _onNo;
  platform::Subscription _onOpen;
  platform::Subscription _onPanelShow;
};

}  // namespace brickvale
