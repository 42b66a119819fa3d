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

// The instant citizens of the boosts shop: the citizens `_minutes` of promoting and births would
// bring, at once, for `_price` gold. While the houses have no room for the batch it shows its
// no-room look instead of its offer.
class BoostPeopleElement : public platform::Component {
 public:
  double _minutes = 0.0;
  int32_t _price = 0;                             // gold
  platform::Handle<platform::GameObject> _used;   // the offer
  platform::Handle<platform::GameObject> _empty;  // no room
  platform::Handle<platform::ui::Text> _peopleText;
  platform::Handle<platform::ui::Text> _priceText;
  platform::Handle<platform::ui::Button> _button;

  // Sold only when both the minutes and the price are above 0, and while the batch holds anyone: a
  // city with no houses yet would take the gold for nobody.
  bool Active() const { return _minutes > 0.0 && _price > 0 && People() > 0.0; }
  // Promoting's refill for 45 % of the minutes plus the births of the built houses.
  double People() const;
  bool HasRoom() const;
  void Refresh();
  void Click();
  void Confirmed();

  static BoostPeopleElement& Build(platform::GameObject& parent, platform::Vector2 offset,
                                   platform::Vector2 size);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _clicks;
  platform::Subscription _onPeopleChanged;
  platform::Subscription _onNewPerson;
};

}  // namespace brickvale
