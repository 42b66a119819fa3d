#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

namespace brickvale {

class BuyGoldElement;
class SavingAccoutPanel;
class SmallOffer;
class SpecialOffersPanel;

// The shop: the two permanent switches as offer tiles (all income doubled, the bank for offline
// earnings) and the gold packs. No payment flow is connected: what would be paid for with money says
// so in one line and grants nothing. It opens from the gold plate of the HUD and from the pop-up that
// says gold is short.
class ShopPanel : public PanelBase {
 public:
  static inline ShopPanel* Instance = nullptr;

  // What the player is told where the store would take over.
  static constexpr std::string_view kNotForSale = "Purchases are not available in this version.";

  // A gold pack of the shop: the store's product id, the gold and the price as the store shows it.
  struct GoldPack {
    std::string_view IAP_ID;
    int32_t gold;
    std::string_view price;
  };
  static constexpr std::array<GoldPack, 5> kGoldPacks{{
      {"gold_pack_small", 60, "$0.99"},
      {"gold_pack_medium", 200, "$2.99"},
      {"gold_pack_large", 450, "$5.99"},
      {"gold_pack_huge", 1000, "$11.99"},
      {"gold_pack_vault", 2800, "$29.99"},
  }};

  platform::Handle<SpecialOffersPanel> SpecialPanel;
  platform::Handle<SmallOffer> X2BoostOffer;
  platform::Handle<SmallOffer> X2OfflineOffer;
  platform::Handle<SavingAccoutPanel> SavingsPanel;
  std::vector<platform::Handle<BuyGoldElement>> GoldPacks;
  platform::Handle<platform::ui::Button> _closeButton;
  platform::Handle<platform::ui::Button> _savingsButton;

  // Opens the shop unless it is open; one still sliding out is put away first so it opens at once.
  void Open();
  // The doubled boost's tile: opens the special offer.
  void X2Boost();
  // The doubled offline earnings' tile: not on sale (`from`: the tapped button, where the line pops from).
  void X2Offline(const platform::GameObject* from = nullptr);
  // The savings account, from the bank's tile.
  void ShowSavings();

  // One line in the help pop-up: purchases are not available.
  static void TellNotForSale(const platform::GameObject* from);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
