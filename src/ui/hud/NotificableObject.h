#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The badge in the corner of a heads-up button: a red dot, or a red pill with a short text (a count),
// telling the player something behind the button is waiting. It builds its own picture as a child of
// its object when it wakes and starts cleared.
class NotificableObject : public platform::Component {
 public:
  // Shows the badge with `text`; an empty text shows a plain dot.
  void Notify(std::string text);
  // A literal would otherwise take the bool overload and show a plain dot.
  void Notify(const char* text) { Notify(std::string(text)); }
  // True: an empty badge; false: clears it.
  void Notify(bool show);

  bool IsNotified() const { return _shown; }
  const std::string& text() const { return _text; }

 protected:
  void Awake() override;

 private:
  void Show();

  bool _shown = false;
  std::string _text;
  platform::Handle<platform::GameObject> _badge;
  platform::Handle<platform::ui::Image> _dot;
  platform::Handle<platform::ui::Text> _label;
};

}  // namespace brickvale
