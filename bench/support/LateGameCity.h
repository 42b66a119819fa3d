#pragma once

#include "economy/CityManager.h"
#include "progression/UpgradesManager.h"
#include "support/BenchCity.h"

namespace brickvale {

// The last city of the game, reached the way a player moves on, with every plot bought, every
// research at its maximum level and the houses half full, so births, the meter, the capacity checks,
// the city check and the income tick all have work to do.
class LateGameCity : public BenchCity {
 public:
  LateGameCity() {
    CityManager& cities = *CityManager::instance;
    cities.SetCityByID(static_cast<int32_t>(cities.Cities.size()) - 2);
    cities.PrestigeAble = true;
    cities.CityPrestideUp();
    StepFrames(60);

    UpgradesManager& upgrades = *UpgradesManager::instance;
    for (Upgrade& upgrade : upgrades.Upgrades) upgrade.SetLevel(upgrade.MaxLevel);
    for (Upgrade& upgrade : upgrades.EpicUpgrades) upgrade.SetLevel(upgrade.MaxLevel);
    upgrades.CalculateMultipliers();
    BuildEveryPlot();
  }
};

}  // namespace brickvale
