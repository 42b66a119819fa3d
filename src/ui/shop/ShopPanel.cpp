/*
 * Opens the shop and passes requests from its tiles on to the special-offer and savings panels,
 * reached through handles that may be empty. The subscriptions made in Awake call back into this
 * object, so OnDestroy drops them before it gives up Instance.
 */
#include "ui/shop/ShopPanel.h"

#include <string>

#include "platform/ui/Button.h"
#include "ui/panels/SmallInfoPanel.h"
#include "ui/panels/SmallPanel.h"
#include "ui/shop/SavingAccoutPanel.h"
#include "ui/shop/SpecialOffersPanel.h"

namespace brickvale {

void ShopPanel::Awake() {
  Instance = this;
  _subscriptions.push_back(SmallPanel::OnToShopPressed.Subscribe([this] { Open(); }));
  if (_closeButton) _subscriptions.push_back(_closeButton->onClick.Subscribe([this] { Hide(); }));
  if (_savingsButton) _subscriptions.push_back(_savingsButton->onClick.Subscribe([this] { ShowSavings(); }));
}

void ShopPanel::OnDestroy() {
  _subscriptions.clear();
  // Cleared only while it still points here, so another panel that has since taken Instance in its
  // own Awake keeps it.
  if (Instance == this) Instance = nullptr;
}

void ShopPanel::Open() {
  if (!_panel || !hidden()) return;
  if (_panel->activeSelf()) InstantHide();
  Show();
}

void ShopPanel::X2Boost() {
  if (SpecialOffersPanel* offers = SpecialPanel.Get()) offers->ShowX2Boost();
}

void ShopPanel::X2Offline(const platform::GameObject* from) {
  if (SpecialOffersPanel* offers = SpecialPanel.Get()) {
    offers->SshowX2Offline(from);
  } else {
    // With no offers panel the player is still told, by the same notice that panel's
    // SshowX2Offline ends in.
    TellNotForSale(from);
  }
}

void ShopPanel::ShowSavings() {
  if (SavingAccoutPanel* savings = SavingsPanel.Get()) savings->ShowSavingsPanel();
}

void ShopPanel::TellNotForSale(const platform::GameObject* from) {
  if (SmallInfoPanel::Instance) SmallInfoPanel::Instance->Show(std::string(kNotForSale), from);
}

}  // namespace brickvale
