#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The two permanent switches the shop offers as tiles.
enum class OfferType : int32_t {
  X2_BOOST = 0,    // all income doubled, for ever
  X2_OFFLINE = 1,  // the bank: offline earnings doubled and kept for twice as long
};

// One offer tile of the shop. Once its switch is owned it shows the bought mark instead of its buy
// button, faded; the look is set again each time the tile comes into sight.
class SmallOffer : public platform::Component {
 public:
  static constexpr float kBoughtAlpha = 0.6f;

  OfferType _offerType = OfferType::X2_BOOST;
  platform::Handle<platform::ui::Text> _title;
  platform::Handle<platform::ui::Image> _icon;
  // The buy button's object (the Button on it or under it is wired to Buy) and the bought mark.
  platform::Handle<platform::GameObject> _button;
  platform::Handle<platform::GameObject> _active;
  platform::Handle<platform::ui::CanvasGroup> _canvasGroup;

  // Whether the switch is owned; false while the boosts manager is absent (between two cities).
  bool IsBought() const;
  // The doubled boost opens the special offer; the doubled offline earnings are not on sale.
  void Buy();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowState();

  platform::Subscription _onBuy;
};

}  // namespace brickvale
