/*
 * Checks how a city is valued, when the way to the next one opens, and what a move keeps. The
 * fixture starts the game and buys the first buildings, so Earning can size the entry at index 0
 * of the houses, businesses and vehicles. Tests that need a move set PrestigeAble by hand instead
 * of earning the threshold, call CityPrestideUp, then step until the city runs before they look at
 * the new scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/CityFixture.h"
#include "economy/PrestigeBonus.h"
#include "foundation/SaveCodec.h"
#include "foundation/SceneIndex.h"

namespace brickvale::testing {
namespace {

class CitiesTest : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
  }
  // The first city's economy made to earn `perSecond` (purchase value 1).
  void Earning(double perSecond) {
    // Capacities of 1e9 keep stores and cars from limiting income, so demand decides it. A citizen
    // buys once every 30 seconds: 10 per second needs 300 citizens.
    Houses().Houses[0].BaseCapacity = 1e9;
    Houses().Houses[0].PeopleCount = perSecond * 30;
    Businesses().Businesses[0].BaseCapacity = 1e9;
    Vehicles().Vehicles[0].BaseCapacity = 1e9;
  }
};

TEST_F(CitiesTest, TheCityValueIsADayOfBaseIncome) {
  Earning(10);
  // 10 per second times 86,400 seconds; the valuation research then multiplies it, 864,000 × 1.5 =
  // 1,296,000.
  EXPECT_DOUBLE_EQ(Cities().CityValue(), 864000);
  Upgrades().E_CityValuation.Value = 1.5;
  EXPECT_DOUBLE_EQ(Cities().CityValue(), 1296000);
}

TEST_F(CitiesTest, MovingOnOpensOnceAtTheThresholdAndStaysOpen) {
  int opened = 0;
  platform::Subscription onCan = CityManager::OnCanPrestige.Subscribe([&] { ++opened; });
  Cities().Cities[1].MinPreviousCityValue = 1'000'000;
  // 999,999 a day, just below.
  Earning(999'999.0 / 86400);
  StepSeconds(2);
  EXPECT_FALSE(Cities().PrestigeAble);
  Cities().CityPrestideUp();
  EXPECT_EQ(Cities().CurrentCityID(), 0) << "refused before the threshold";
  // The factor is taken from the present value, so the product lands on the threshold however many
  // citizens live there now.
  Upgrades().E_CityValuation.Value = 1'000'000.0 / Cities().CityValue();
  ASSERT_GE(Cities().CityValue(), 1'000'000);
  StepSeconds(1);
  EXPECT_TRUE(Cities().PrestigeAble);
  Earning(0);
  StepSeconds(3);
  EXPECT_TRUE(Cities().PrestigeAble) << "it stays open when income falls";
  EXPECT_EQ(opened, 1);
}

TEST_F(CitiesTest, MovingOnLoadsTheNextCityScene) {
  const std::string next = Cities().Cities[1].Name;
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  EXPECT_EQ(Cities().CurrentCitySceneIndex(), SceneIndex::City(1));
  StepUntilCityRuns();
  EXPECT_EQ(Cities().CurrentCity->Name, next);
  EXPECT_EQ(engine.Scenes().GetSceneAt(0).buildIndex(), SceneIndex::City(1));
  EXPECT_FALSE(Cities().PrestigeAble);
  EXPECT_EQ(Houses().HousesCount(), Cities().CurrentCity->Buildings);
  EXPECT_EQ(BuildingsManager::Instance->HouseBuildings.size(),
            static_cast<size_t>(Cities().CurrentCity->Buildings));
}

TEST_F(CitiesTest, TheLastCityOffersNoWayOn) {
  // Ids run from zero without gaps, so the last id is the size less one.
  Cities().SetCityByID(static_cast<int32_t>(Cities().Cities.size()) - 1);
  Earning(1e12);
  EXPECT_FALSE(Cities().HasNextCity());
  EXPECT_EQ(Cities().NextCity(), nullptr);
  EXPECT_FALSE(Cities().CanPrestige());
  EXPECT_TRUE(std::isinf(Cities().PrestidgeCityValue()));
  int moved = 0;
  platform::Subscription onMoved = CityManager::OnCityPrestige.Subscribe([&] { ++moved; });
  // Even with the flag forced on, the call must find no next city and raise nothing.
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  EXPECT_EQ(moved, 0);
}

TEST_F(CitiesTest, NeighboursDiscoveryAndUnknownIds) {
  // A copy, so the threshold set here leaves the list alone. A city is discovered at a fifth of
  // its threshold: 5,000,000 / 5 = 1,000,000.
  City far = Cities().Cities[2];
  far.MinPreviousCityValue = 5'000'000;
  Game().BestCityValue = 999'999.99;
  EXPECT_FALSE(far.Discovered());
  Game().BestCityValue = 1'000'000;
  EXPECT_TRUE(far.Discovered());
  EXPECT_EQ(far.Level(), 3);
  Cities().SetCityByID(2);
  EXPECT_EQ(Cities().PreviousCity()->ID, 1);
  EXPECT_EQ(Cities().NextCity()->ID, 3);
  EXPECT_EQ(Cities().CurrentCitySceneIndex(), 6);
  // An id that no city has selects city 0.
  Cities().SetCityByID(42);
  EXPECT_EQ(Cities().CurrentCityID(), 0);
  EXPECT_FALSE(Cities().HasPreviousCity());
  EXPECT_EQ(Cities().CityFlag(42), "");
  EXPECT_EQ(Cities().CityFlag(Cities().Cities[1]), Cities().Cities[1].Flag);
}

TEST_F(CitiesTest, ASavedCityThatNamesNoCityStartsTheFirstCity) {
  std::vector<SaveManager::SaveObject> records = {
      {"CurrentCityID", platform::NrbfValue::FromInt32(99), "Prestige"}};
  SaveManager::Instance->Save(records);
  // As the game starts again: the store reads the saved city when it is created.
  engine.Scenes().UnloadEverything();
  engine.Scenes().LoadScene(SceneIndex::kStartUp);
  StepUntilCityRuns();
  EXPECT_EQ(Cities().CurrentCityID(), 0);
  EXPECT_EQ(engine.Scenes().GetSceneAt(0).buildIndex(), SceneIndex::kFirstCity);
}

TEST_F(CitiesTest, GoldIsAWholeNumberThatSurvivesEveryMove) {
  int changes = 0;
  platform::Subscription onGold = GoldManager::OnGoldChanged.Subscribe([&] { ++changes; });
  Gold().GiveGold(5, ItemType::Reward, "reward");
  EXPECT_EQ(Gold().Gold, 5);
  Gold().SubstractGold(7, ItemType::BoostCash, "x");
  EXPECT_EQ(Gold().Gold, -2) << "buyers check first; the manager does not";
  EXPECT_EQ(changes, 2);
  Gold().Gold = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(changes, 2) << "writing it directly raises nothing";
  // Adding at the largest 32-bit value stays there instead of overflowing to a negative amount.
  Gold().GiveGold(1, ItemType::Reward, "reward");
  EXPECT_EQ(Gold().Gold, std::numeric_limits<int32_t>::max());
  Gold().Gold = 40;
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  // Reset after the move is requested, so only events raised while the next scene starts are
  // counted.
  changes = 0;
  StepUntilCityRuns();
  EXPECT_EQ(changes, 1) << "a starting manager shows the restored amount";
  EXPECT_EQ(Gold().Gold, 40);
  PrestigeBonus::OnPrestige.Raise();
  StepUntilCityRuns();
  EXPECT_EQ(Gold().Gold, 40);
}

}  // namespace
}  // namespace brickvale::testing
