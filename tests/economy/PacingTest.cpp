#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "economy/CityFixture.h"

namespace brickvale::testing {
namespace {

// A player who taps the promote control once a second and, every second, buys whatever is cheapest
// among the next house, store, car and the open researches, as long as the money lasts. The design
// data is balanced against this player (see assets/data/README.md).
class Player {
 public:
  void PlaySecond() {
    while (BuyCheapest()) {
    }
    PeopleManager::Instance->PromoteTown();
    PeopleManager::Instance->PromoteRelease();
  }

 private:
  static bool BuyCheapest() {
    double cheapest = std::numeric_limits<double>::infinity();
    std::function<bool()> buy;
    auto consider = [&](double cost, std::function<bool()> purchase) {
      if (cost < cheapest) {
        cheapest = cost;
        buy = std::move(purchase);
      }
    };
    if (HouseData* house = HousesManager::Instance->NextHouse()) {
      consider(house->BuildCostReduced(), [] {
        return HousesManager::Instance->BuildHouse(HousesManager::Instance->HousesBuilt() + 1);
      });
    }
    if (BusinessData* business = BusinessesManager::Instance->NextBusiness()) {
      consider(business->BuildCostReduced(), [] {
        return BusinessesManager::Instance->BuildBusiness(BusinessesManager::Instance->BusinessesBuilt() + 1);
      });
    }
    if (VehicleData* vehicle = VehiclesManager::Instance->NextVehicle()) {
      consider(vehicle->BuildCostReduced(), [] {
        return VehiclesManager::Instance->BuildVehicle(VehiclesManager::Instance->VehiclesBuilt() + 1);
      });
    }
    for (Upgrade* upgrade : UpgradesManager::instance->UpgradesAvailable()) {
      if (upgrade->Level >= upgrade->MaxLevel) continue;
      consider(upgrade->UpgradeCostReduced(), [upgrade] {
        const int32_t level = upgrade->Level;
        UpgradesManager::instance->UpgradeCommon(*upgrade);
        return upgrade->Level > level;
      });
    }
    return buy && cheapest <= GameManager::instance->Money && buy();
  }
};

class Pacing : public CityFixture {};

TEST_F(Pacing, TheFirstCityTakesAQuarterToHalfAnHourAndEachLaterOneLonger) {
  StartGame();
  Player player;
  std::vector<double> minutes;
  // Five frames a game second: every city's minutes, researches and citizens come out as at ten, in
  // half the time; at two the walks home and the births drift.
  const double frame = 0.2;
  while (Cities().HasNextCity()) {
    const int32_t city = Cities().CurrentCityID();
    double seconds = 0;
    while (!Cities().PrestigeAble && seconds < 4 * 3600) {
      player.PlaySecond();
      StepSeconds(1, frame);
      seconds += 1;
    }
    ASSERT_TRUE(Cities().PrestigeAble) << Cities().CurrentCity->Name << " was not done in four hours";
    minutes.push_back(seconds / 60);
    std::printf("[ pacing ] %s: %.1f minutes, %d researches, %.0f citizens\n",
                Cities().CurrentCity->Name.c_str(), seconds / 60, Upgrades().CommonUpgradesDone,
                People().People());
    Cities().CityPrestideUp();
    StepUntilCityRuns();
    ASSERT_EQ(Cities().CurrentCityID(), city + 1);
  }
  ASSERT_GE(minutes.size(), 7u);
  EXPECT_GE(minutes[0], 15);
  EXPECT_LE(minutes[0], 30);
  for (size_t i = 1; i < minutes.size(); ++i) {
    EXPECT_GT(minutes[i], minutes[i - 1]) << "city " << i;
    EXPECT_LT(minutes[i], minutes[i - 1] * 2) << "city " << i << ": somewhat longer, not a wall";
  }
}

}  // namespace
}  // namespace brickvale::testing
