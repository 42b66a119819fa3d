#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The small pop-up over the panels that asks before gold is spent and carries the help texts. It
// covers the screen with its own dimming, which closes it when tapped, so a tap on it never reaches
// the panel under it. One per game, on the panels' layer.
class ConfirmPopup : public platform::Component {
 public:
  static inline ConfirmPopup* Instance = nullptr;

  // A question with a title, a line above the picture (`image` names a sprite; empty for none), the
  // text under it and one action button whose press runs `callback` and closes the pop-up.
  void Show(std::string title, std::string top, std::string image, std::string bottom, std::string button,
            std::function<void()> callback);
  // One help text, read and closed.
  void ShowText(std::string text);
  // The action button: its callback, then the pop-up closes.
  void ButtonClick();
  void Hide();
  bool IsShown() const;

  // The pop-up's own objects, on the panels' layer above every panel built before it.
  static ConfirmPopup& Build(platform::GameObject& layer);

  // What the pop-up shows; public for the screens' tests.
  platform::Handle<platform::ui::Text> _title;
  platform::Handle<platform::ui::Text> _topText;
  platform::Handle<platform::ui::Image> _image;
  platform::Handle<platform::ui::Text> _bottomText;
  platform::Handle<platform::ui::Text> _buttonText;
  platform::Handle<platform::ui::Text> _infoText;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Open(bool question);

  platform::Handle<platform::GameObject> _curtain;
  platform::Handle<platform::GameObject> _titlePlate;
  platform::Handle<platform::GameObject> _panel;
  platform::Handle<platform::GameObject> _button;
  std::function<void()> _currentCallback;
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
