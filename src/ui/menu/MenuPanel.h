#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace brickvale {

class BankPanel;
class StatsPanel;

// The hub behind the HUD's menu button: the player's stats, the leaderboards and the bank. Each of
// its buttons opens its screen, which closes the menu as any panel opening does; the stats panel
// comes back here when closed with its own button.
class MenuPanel : public PanelBase {
 public:
  static inline MenuPanel* Instance = nullptr;

  // Reports the city and opens the game services' leaderboards.
  void ShowLeaderboards();

  // The menu card on the panels' `layer`, its buttons opening `stats` and `bank`.
  static MenuPanel& Build(platform::GameObject& layer, StatsPanel& stats, BankPanel& bank);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
