#pragma once

namespace platform {
class GameObject;
}  // namespace platform

namespace brickvale {

class GUIManager;
class ShopPanel;

// Builds the shop's screens on the 1080 x 1920 reference: the shop, the special offer and the
// savings account on the panels' layer, the shop's button on the HUD's gold plate, the hidden
// special-offer button, and the gold reward burst over everything but the tutorial and the loading
// overlay.
class ShopBuilder {
 public:
  static constexpr int kCoins = 14;

  static ShopPanel& Build(platform::GameObject& panelsLayer, GUIManager& gui);
};

}  // namespace brickvale
