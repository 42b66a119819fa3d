#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

struct MultiplierBoost;

// One profit boost of the boosts shop: its factor, its length and picture, and one button that uses
// one of the stock when the player owns some, or buys one for gold after asking.
class BoostMultiplierElement : public platform::Component {
 public:
  static constexpr const char* kUseButtonSprite = "ButtonSmallGreen";
  static constexpr const char* kBuyButtonSprite = "ButtonSmallYellow";

  int32_t _boostId = -1;
  platform::Handle<platform::ui::Text> _timeText;
  platform::Handle<platform::ui::Text> _multiplierText;
  platform::Handle<platform::ui::Image> _image;
  platform::Handle<platform::ui::Button> _button;
  platform::Handle<platform::ui::Image> _buttonImage;
  platform::Handle<platform::ui::Text> _buttonText;

  void Setup(int32_t boostId);
  // Listed while the boost can be bought or some is owned; the texts and the button from its stock.
  void Refresh();
  void Click();
  // The confirmation's button: gold is tested again, it may have gone meanwhile.
  void Confirmed();

  // The catalogue entry shown, or nullptr while there is none (no city loaded, an unknown id).
  MultiplierBoost* Boost() const;

  // One row of the shop, `width` wide; inactive until set up.
  static BoostMultiplierElement& Build(platform::GameObject& parent, float width);
  static constexpr float kHeight = 106.0f;

 protected:
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
