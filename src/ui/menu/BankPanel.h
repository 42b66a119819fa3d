#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/TimeSpan.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

// The bank of the map and what it does for the player: bought once in the shop, it doubles what the
// city makes while the game is closed (the share of income, the births, the longest absence counted).
// Shows whether it is owned and the three figures now, and what they become with the bank.
class BankPanel : public PanelBase {
 public:
  static inline BankPanel* Instance = nullptr;

  // What the panel reads from the offline earnings.
  struct State {
    bool owned = false;
    double incomeRatio = 0.0;
    double birthsRatio = 0.0;
    platform::TimeSpan maxOffline;
  };
  struct Texts {
    std::string status;
    std::string earnings;
    std::string births;
    std::string maxTime;
  };
  static Texts TextsOf(const State& state);
  // Nothing while no city is loaded.
  static std::optional<State> Current();

  platform::Handle<platform::ui::Text> _statusText;
  platform::Handle<platform::ui::Text> _earningsText;
  platform::Handle<platform::ui::Text> _birthsText;
  platform::Handle<platform::ui::Text> _maxTimeText;

  // Sets the texts from the offline earnings now.
  void SetUp();
  void Show() override;

  static BankPanel& Build(platform::GameObject& layer);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
