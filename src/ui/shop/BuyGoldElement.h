#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace brickvale {

// A gold pack of the shop: how much gold, and its price on the buy button. The store is not
// connected, so buying tells the player so and grants nothing.
class BuyGoldElement : public platform::Component {
 public:
  // The store's product id.
  std::string IAP_ID;
  platform::Handle<platform::ui::Text> _benefit;
  platform::Handle<platform::ui::Text> _buy;
  platform::Handle<platform::ui::Button> _button;

  // The pack's id, its gold and its price as the store would show it ("$0.99").
  void Setup(std::string iapId, int32_t gold, std::string price);
  void Buy();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Subscription _onBuy;
};

}  // namespace brickvale
