#pragma once

#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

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
  // A wide cream entry below the others, the card growing to hold it: the screen's picture (a sprite
  // of the icon sheet), its name and one line on what it holds. Named "Menu<name>Button".
  platform::ui::Button& AddEntry(const std::string& name, const char* sprite, const char* title,
                                 const char* line);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static constexpr float kWidth = 900.0f;
  static constexpr float kEntryWidth = 800.0f;
  static constexpr float kEntryHeight = 190.0f;
  static constexpr float kEntryStep = kEntryHeight + 32.0f;
  static constexpr float kFirstEntry = -170.0f;
  static constexpr float kBottomMargin = 40.0f;

  std::vector<platform::Subscription> _clicks;
  int _entries = 0;
};

}  // namespace brickvale
