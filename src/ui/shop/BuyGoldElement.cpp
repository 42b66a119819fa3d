/*
 * Fills a gold pack's row with its amount and price, and answers a tap on its button with a click
 * sound and the shop's "not for sale" message.
 */
#include "ui/shop/BuyGoldElement.h"

#include <utility>

#include "foundation/SpriteFont.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/audio/SfxManager.h"
#include "ui/shop/ShopPanel.h"

namespace brickvale {

void BuyGoldElement::Awake() {
  if (_button) _onBuy = _button->onClick.Subscribe([this] { Buy(); });
}

void BuyGoldElement::OnDestroy() {
  _onBuy.Reset();
}

void BuyGoldElement::Setup(std::string iapId, int32_t gold, std::string price) {
  IAP_ID = std::move(iapId);
  // The gold sign comes first and the plain number follows, without separators: 1500 reads as the
  // sign and "1500".
  std::string benefit(SpriteFont::GOLD);
  benefit += std::to_string(gold);
  if (_benefit) _benefit->SetText(std::move(benefit));
  if (_buy) _buy->SetText(std::move(price));
}

void BuyGoldElement::Buy() {
  if (SfxManager::Instance) SfxManager::Instance->UIButtonTouch.Play();
  // The button goes along with the message when there is one; otherwise null is passed.
  ShopPanel::TellNotForSale(_button ? &_button->gameObject() : nullptr);
}

}  // namespace brickvale
