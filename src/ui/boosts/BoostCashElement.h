#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Vector2.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The instant cash of the boosts shop: `_minutes` of the city's base income at once, for `_price`
// gold, after asking. The amount is worked out each time the entry shows.
class BoostCashElement : public platform::Component {
 public:
  double _minutes = 0.0;
  int32_t _price = 0;  // gold
  platform::Handle<platform::ui::Text> _cashText;
  platform::Handle<platform::ui::Text> _priceText;
  platform::Handle<platform::ui::Button> _button;

  // Sold only when both the minutes and the price are above 0, and while there is cash to sell: a city
  // that earns nothing yet (just after a prestige) would take the gold for nothing.
  bool Active() const { return _minutes > 0.0 && _price > 0 && _cash > 0.0; }
  // The base income per second times the minutes; what the entry shows and sells.
  double Cash() const { return _cash; }
  void Refresh();
  void Click();
  void Confirmed();

  // The entry's card, `size` big, under `parent`.
  static BoostCashElement& Build(platform::GameObject& parent, platform::Vector2 offset,
                                 platform::Vector2 size);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  double _cash = 0.0;
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
