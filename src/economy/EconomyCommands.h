#pragma once

#include <functional>
#include <string>

namespace platform {
class ScenarioCommands;
}

namespace brickvale {

// The scenario commands of the economy, for --script, each going through the calls a player's tap
// makes: `buy house|business|vehicle PLOT`, `promote [N]`,
// `next-city`, `restart` (save as the application does when it goes to the background, take the
// whole game down, open the store again from its file, and start the game again); and the values `print` can
// show: every figure of the economy's managers by its name (Money, MoneyPerSec, People, CityValue,
// HousesUtilization, PurchaseValue...) and `plots` (the current city's plot ids by kind). Numbers
// print in full precision; a figure of a city that is not loaded prints "none".
class EconomyCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
  // Whether a city's managers are there to act on: the commands of every layer refuse, or print
  // "none", while they are absent (during a change of city).
  static bool CityRunning();
  // `print NAME` of a city's figure: the number, or "none" while no city runs.
  static void RegisterCityValue(platform::ScenarioCommands& commands, std::string name,
                                std::function<double()> read);
};

}  // namespace brickvale
