#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

// The player's figures: the city, its citizens and their purchases, the prestige bonus, the packages
// caught, the earnings of this prestige and of the whole game. Opened from the menu; its own close
// button goes back to the menu, while another panel opening (or a tap on the city) only closes it.
// The figures are filled when it opens and again every second while it stays open.
class StatsPanel : public PanelBase {
 public:
  static inline StatsPanel* Instance = nullptr;

  static constexpr double kRefreshSeconds = 1.0;

  // What the panel reads from the managers.
  struct State {
    std::string cityName;
    std::string country;
    double people = 0.0;
    double purchaseValue = 0.0;
    double prestigePoints = 0.0;
    double pointPercent = 0.0;  // the whole percent one prestige point adds
    double purchasesPerSec = 0.0;
    double birthsPerHousePerMinute = 0.0;
    double cityPurchasesMade = 0.0;
    int32_t packagesCaught = 0;
    double prestigeEarnings = 0.0;
    double lifetimeEarnings = 0.0;
    int32_t prestiges = 0;
  };
  struct Texts {
    std::string currentCity;
    std::string population;
    std::string purchaseValue;
    std::string prestigeBonus;
    std::string purchasesPerMin;
    std::string birthsPerHouse;
    std::string cityPurchasesMadeDesc;
    std::string cityPurchasesMade;
    std::string packagesCaught;
    std::string prestigeEarnings;
    std::string lifetimeEarnings;
    std::string prestiges;
  };
  static Texts TextsOf(const State& state);
  // The state now; nothing while no city is loaded (a change of city), so the labels keep their
  // last figures rather than read managers that are gone.
  static std::optional<State> Current();

  platform::Handle<platform::ui::Text> currentCityText;
  platform::Handle<platform::ui::Text> populationText;
  platform::Handle<platform::ui::Text> purchaseValueText;
  platform::Handle<platform::ui::Text> prestigeBonusText;
  platform::Handle<platform::ui::Text> puchasesPerMinText;
  platform::Handle<platform::ui::Text> birthsperhouseText;
  platform::Handle<platform::ui::Text> cityPurchasesMadeDescText;
  platform::Handle<platform::ui::Text> cityPurchasesMadeText;
  platform::Handle<platform::ui::Text> packagesCaughtText;
  platform::Handle<platform::ui::Text> prestidgeEarningsText;
  platform::Handle<platform::ui::Text> lifetimeEarningsText;
  platform::Handle<platform::ui::Text> prestidgesText;

  // The menu's button: opens the panel, or goes back to the menu when it is open.
  void ShowStatsPanel();
  // The panel's close button: closes it and opens the menu again.
  void HideStatsPanel();
  // Closes it and leaves the menu closed: another panel is opening, or the player tapped the city.
  void CLoseAll();
  // Sets every label from the managers now; nothing while no city is loaded.
  void FillLabels();

  void Show() override { ShowStatsPanel(); }
  // The contract's close (another panel opening, a tap outside) is CLoseAll.
  void Hide() override { CLoseAll(); }
  void InstantHide() override;

  static StatsPanel& Build(platform::GameObject& layer);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task RefreshEverySecond();
  void StopRefreshing();

  platform::TaskHandle _refresher;
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
