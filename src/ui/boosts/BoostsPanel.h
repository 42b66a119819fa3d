#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace brickvale {

class BoostCashElement;
class BoostPeopleElement;
class MultipliersSetup;

// The boosts shop: the profit boosts to use or buy, and the instant cash and citizens sold for gold.
// It keeps the panel contract: its HUD button toggles it, another panel or a tap outside closes it.
// The SORRY pop-up's MORE MONEY opens it too.
class BoostsPanel : public PanelBase {
 public:
  static inline BoostsPanel* Instance = nullptr;

  // Minutes and gold prices of the two instant boosts.
  static constexpr double kCashMinutes = 60.0;
  static constexpr int kCashPrice = 20;
  static constexpr double kPeopleMinutes = 30.0;
  static constexpr int kPeoplePrice = 15;

  platform::Handle<MultipliersSetup> _multipliers;
  platform::Handle<BoostCashElement> _cash;
  platform::Handle<BoostPeopleElement> _people;

  // Opens the shop, or closes it when it is open.
  void ShowBoostsPanel() { Show(); }

  static BoostsPanel& Build(platform::GameObject& layer);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
