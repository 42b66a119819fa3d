/*
 * Shows one offer tile as bought or for sale and sends a tap on its buy button to the shop.
 * OnEnable reads the switch from the boosts manager and sets the button, the bought mark and the
 * opacity from it. Buy only passes the request to ShopPanel, so it changes neither the switch nor
 * the tile's look.
 */
#include "ui/shop/SmallOffer.h"

#include <string>

#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/BoostsManager.h"
#include "services/audio/SfxManager.h"
#include "ui/shop/ShopPanel.h"

namespace brickvale {
namespace {

void LogUnknownOffer(OfferType type, const std::string& where) {
  platform::Log::Line("[SmallOffer] Unknown offer type " + std::to_string(static_cast<int32_t>(type)) +
                      " on " + where);
}

}  // namespace

void SmallOffer::Awake() {
  if (!_button) return;
  if (auto* button = _button->GetComponentInChildren<platform::ui::Button>(true))
    _onBuy = button->onClick.Subscribe([this] { Buy(); });
}

void SmallOffer::OnDestroy() {
  _onBuy.Reset();
}

void SmallOffer::OnEnable() {
  ShowState();
}

bool SmallOffer::IsBought() const {
  const BoostsManager* boosts = BoostsManager::Instance;
  if (!boosts) return false;
  switch (_offerType) {
    case OfferType::X2_BOOST:
      return boosts->X2Boost;
    case OfferType::X2_OFFLINE:
      return boosts->X2Offline();
  }
  // Reached only when _offerType holds a value outside the enum, since both named cases return
  // above; the tile then counts as not bought.
  LogUnknownOffer(_offerType, name());
  return false;
}

void SmallOffer::ShowState() {
  const bool bought = IsBought();
  // Button and mark are set as opposites from one reading, so without a boosts manager the tile
  // shows its buy button at full opacity.
  if (_button) _button->SetActive(!bought);
  if (_active) _active->SetActive(bought);
  if (_canvasGroup) _canvasGroup->SetAlpha(bought ? kBoughtAlpha : 1.0f);
}

void SmallOffer::Buy() {
  if (SfxManager::Instance) SfxManager::Instance->UIButtonTouch.Play();
  ShopPanel* shop = ShopPanel::Instance;
  switch (_offerType) {
    case OfferType::X2_BOOST:
      if (shop) shop->X2Boost();
      return;
    case OfferType::X2_OFFLINE:
      if (shop) shop->X2Offline(_button.Get());
      return;
  }
  LogUnknownOffer(_offerType, name());
}

}  // namespace brickvale
