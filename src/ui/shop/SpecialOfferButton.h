#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The HUD button of the store's timed offer. With no payment flow there is nothing to sell, so it
// stays out of sight; it still follows the offer and keeps its time left, for when it can be shown.
class SpecialOfferButton : public platform::Component {
 public:
  platform::Handle<platform::GameObject> _button;
  platform::Handle<platform::ui::Image> _icon;
  platform::Handle<platform::ui::Text> _timer;

  // The offer's time left on the timer label; empty when no offer runs or its manager is absent.
  void Refresh();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task EverySecond();

  platform::Subscription _onOfferChanged;
};

}  // namespace brickvale
