#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace brickvale {

// The full-screen "video" of the local ad network: a short commercial with a countdown and a bar. A
// rewarded video grants its reward when the countdown ends; the close button in the corner ends it at
// any time, early too (the reward is then lost, as the hint under the bar says). It covers everything
// and takes every tap while it shows; it shows exactly while the network has an ad on screen.
class AdVideoScreen : public platform::Component {
 public:
  static inline AdVideoScreen* Instance = nullptr;
  // Above the panels and messages, below the loading screen.
  static constexpr int kCanvasOrder = 90;

  static AdVideoScreen& Build();

  bool IsShowing() const;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  void Update() override;

 private:
  void Refresh();

  platform::Handle<platform::GameObject> _screen;
  platform::Handle<platform::ui::Text> _countdown;
  platform::Handle<platform::ui::Text> _hint;
  platform::Handle<platform::ui::Image> _bar;
  platform::Handle<platform::ui::Image> _sun;
  platform::Subscription _onClose;
};

}  // namespace brickvale
