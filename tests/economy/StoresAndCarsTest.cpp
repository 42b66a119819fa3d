/*
 * Checks the rules of stores and cars: the income bonus and purchase value, the capacity warnings,
 * buying, and loading saved lists. Tests start in a running city with the first buildings bought
 * and set research, citizens, capacity or money directly to reach the case they need. The
 * saved-list tests go through the real save: they write the current game, swap one record, reload
 * the city scene and read the managers again. Both the older and the current list format are
 * covered, as are entries that match nothing in the city.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/KeyBoolPair.h"
#include "foundation/SceneIndex.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

class StoresAndCars : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
  }
};

TEST_F(StoresAndCars, TheRunningBonusGrowsWithCitizensOnTheirWayUpToItsCap) {
  struct Case {
    const char* name;
    double percent;
    double epicPercent;
    int32_t running;
    double expected;
    bool atMax;
  };
  // The bonus is 1 plus the summed percentages times the runners: 5% × 10 gives 1.5, and 5% × 30
  // would give 2.5 but stops at 2. With the epic part, (5 + 5)% × 10 lands exactly on 2, which
  // already counts as the maximum.
  const Case cases[] = {
      {"NoResearchNoBonus", 0, 0, 30, 1, false},
      {"TenRunning", 5, 0, 10, 1.5, false},
      {"ThirtyRunningReachTheCap", 5, 0, 30, 2, true},
      {"EpicPercentAdds", 5, 5, 10, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Upgrades().C_BonusPerRunningPercent.Value = c.percent;
    Upgrades().E_BonusPerRunningPercent.Value = c.epicPercent;
    People().RunningPeople = c.running;
    EXPECT_DOUBLE_EQ(Businesses().CurrentBonusPerRunning(), c.expected);
    EXPECT_EQ(Businesses().IsMaxBonusPerRunning(), c.atMax);
  }
}

TEST_F(StoresAndCars, APurchaseIsWorthTheCityValueTimesResearchAndPrestige) {
  Cities().Cities[0].PurchaseValue = 5;
  Upgrades().C_PurchaseValueIncreased.Value = 2;
  Upgrades().C_PurchaseValueMultiply.Value = 1.5;
  PrestidgeManager::instance->PrestigePoints = 20;  // 20 × 0.1 + 1 = 3
  // All the factors multiply: 5 × 2 × 1.5 × 3 = 45.
  EXPECT_DOUBLE_EQ(Businesses().PurchaseValue(), 45);
}

// The two kinds share their rules; each case runs on both.
struct Kind {
  const char* name;
  NotificationType notification;
  const char* text;
  // Returns a reference so the test can write the capacity through it. The lambdas below therefore
  // spell out their return type; left to deduction it would be a copy.
  std::function<double&()> capacityOfFirst;
  // A function, as the value is read again after each change in the number of citizens.
  std::function<double()> utilization;
  std::function<bool()> warning;
};

TEST_F(StoresAndCars, EachKindWarnsOnceAbove80PercentOfItsCapacity) {
  const Kind kinds[] = {
      {"Stores", NotificationType::BusinessCapacity,
       "Stores utilization over 80%. Build new stores or upgrade capacity!",
       []() -> double& { return Businesses().Businesses[0].BaseCapacity; },
       [] { return Businesses().BusinessesUtilization(); }, [] { return Businesses().CapacityWarning(); }},
      {"Cars", NotificationType::VehicleCapacity,
       "Cars utilization over 80%. Build new cars or upgrade capacity!",
       []() -> double& { return Vehicles().Vehicles[0].BaseCapacity; },
       [] { return Vehicles().VehiclesUtilization(); }, [] { return Vehicles().CapacityWarning(); }},
  };
  // With room everywhere, only the kind under test comes near its limit; its capacity goes back to
  // 1000 at the end of its round.
  Houses().Houses[0].BaseCapacity = 1000;
  Businesses().Businesses[0].BaseCapacity = 1000;
  Vehicles().Vehicles[0].BaseCapacity = 1000;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    kind.capacityOfFirst() = 10;
    // 240 / 30 = 8 purchases against a capacity of 10. The warning needs more than 0.8, so exactly
    // 0.8 stays silent, while 243 citizens give 8.1 and 0.81.
    Houses().Houses[0].PeopleCount = 240;  // 8 purchases a second: exactly 0.8
    StepSeconds(2);
    EXPECT_DOUBLE_EQ(kind.utilization(), 0.8);
    EXPECT_FALSE(kind.warning());
    EXPECT_TRUE(HeldNotifications(kind.notification).empty());
    Houses().Houses[0].PeopleCount = 243;  // 8.1
    StepSeconds(3);
    EXPECT_TRUE(kind.warning());
    // Held until the first mission is completed, and raised once however long the use stays high.
    EXPECT_EQ(HeldNotifications(kind.notification), std::vector<NotificationObject>{kind.text});
    // Falling back to exactly 0.8 is enough to end the warning and close its notice.
    Houses().Houses[0].PeopleCount = 240;
    StepSeconds(2);
    EXPECT_FALSE(kind.warning());
    EXPECT_TRUE(HeldNotifications(kind.notification).empty()) << "closing the kind drops the waiting notice";
    kind.capacityOfFirst() = 1000;
  }
}

TEST_F(StoresAndCars, CarsAndStoresAreBoughtInDataOrderOnTheTappedPlot) {
  int storesBought = 0, carsBought = 0;
  platform::Subscription onStore = BusinessesManager::OnBusinessBought.Subscribe([&] { ++storesBought; });
  platform::Subscription onCar = VehiclesManager::OnVehicleBought.Subscribe([&] { ++carsBought; });
  Game().Money = 1e9;
  // The argument is the plot, not the car: the next unbuilt car in data order goes there. The
  // first car was bought in SetUp, so this one is Vehicles[1].
  ASSERT_TRUE(Vehicles().BuildVehicle(4));
  ASSERT_TRUE(Businesses().BuildBusiness(5));
  EXPECT_EQ(Vehicles().Vehicles[1].BuildingId, 4);
  EXPECT_EQ(Businesses().Businesses[1].BuildingId, 5);
  EXPECT_EQ(Vehicles().VehicleByBuildingId(4), &Vehicles().Vehicles[1]);
  // A plot without a car answers with the next car to buy, whereas an unknown car ID answers with
  // null.
  EXPECT_EQ(Vehicles().VehicleByBuildingId(9), Vehicles().NextVehicle());
  EXPECT_EQ(Vehicles().VehicleById(Vehicles().Vehicles[2].ID), &Vehicles().Vehicles[2]);
  EXPECT_EQ(Vehicles().VehicleById(-5), nullptr);
  EXPECT_EQ(BuildingsManager::Instance->BusinessBuildingByBusinessId(Businesses().Businesses[1].ID), 5);
  EXPECT_EQ(storesBought, 1);
  EXPECT_EQ(carsBought, 1);
  Game().Money = 0;
  EXPECT_FALSE(Vehicles().CanBuildVehicle());
  // A purchase that cannot be paid for returns false and raises no event, so the count below stays
  // at 1.
  EXPECT_FALSE(Vehicles().BuildVehicle(6));
  EXPECT_FALSE(Businesses().BuildBusiness(6));
  EXPECT_EQ(carsBought, 1);
}

// Saved business and vehicle lists, written as a blob and loaded the way the game loads them.
class SavedLists : public StoresAndCars {
 protected:
  // Replaces the named record of the stored blob, then reloads the city.
  void ReloadWith(const std::string& name, platform::NrbfValue data) {
    // Saving first gives a complete set of records from the running city, so only the named one
    // differs after the reload.
    SaveManager::Instance->Save();
    std::vector<SaveManager::SaveObject> records = SaveManager::Instance->LoadSaveObjects();
    for (auto& record : records) {
      // The value is moved out, so this relies on one record bearing the name. If none does, the
      // reload runs on unchanged data.
      if (record.Name == name) record.Data = std::move(data);
    }
    SaveManager::Instance->Save(records);
    engine.Scenes().LoadScene(SceneIndex::kFirstCity);
    StepUntilCityRuns();
  }
};

TEST_F(SavedLists, AnOlderKeyAndFlagListIsOldEvenWithOneBuiltEntry) {
  struct Case {
    const char* name;
    std::vector<KeyBoolPair> saved;
    std::vector<int32_t> plots;  // of the first three businesses; -1 not built
  };
  // The older entries hold an ID and a built flag but no plot, so a built business takes the plot
  // with its own number: {2, true} puts business 2 on plot 2. Stores missing from the list or
  // flagged false end up not built.
  const Case cases[] = {
      {"TwoBuilt", {{0, true}, {1, true}, {2, false}}, {0, 1, -1}},
      {"OneBuilt", {{2, true}, {0, false}}, {-1, -1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, so the line logged by an earlier case cannot satisfy this
    // one.
    testing_support::LogCapture log;
    ReloadWith("BusinessesSave", SaveCodec<std::vector<KeyBoolPair>>::ToNrbf(c.saved));
    EXPECT_TRUE(log.Contains("Stores old save!"));
    for (size_t i = 0; i < c.plots.size(); ++i) {
      const BusinessData& business = Businesses().Businesses[i];
      EXPECT_EQ(business.Built ? business.BuildingId : -1, c.plots[i]) << i;
    }
  }
  testing_support::LogCapture log;
  ReloadWith("VehiclesSave", SaveCodec<std::vector<KeyBoolPair>>::ToNrbf({{1, true}}));
  EXPECT_TRUE(log.Contains("Vehicles old save!"));
  EXPECT_EQ(Vehicles().Vehicles[1].BuildingId, 1);
  // SetUp had bought this car; the loaded list replaces what was built rather than adding to it.
  EXPECT_FALSE(Vehicles().Vehicles[0].Built);
}

TEST_F(SavedLists, EntriesNamingNoRecordOfTheCityAreSkipped) {
  testing_support::LogCapture log;
  // An entry holds the ID, the built flag and the plot. The unknown 4242 is dropped on its own,
  // and car 0 still lands on plot 3.
  ReloadWith("VehiclesSave",
             SaveCodec<std::vector<BuildingObjectSave>>::ToNrbf({{0, true, 3}, {4242, true, 2}}));
  EXPECT_TRUE(log.Contains("[VehiclesManager] saved vehicle 4242 is no vehicle of Pebbleton: skipped"));
  EXPECT_EQ(Vehicles().VehiclesBuilt(), 1);
  EXPECT_EQ(Vehicles().Vehicles[0].BuildingId, 3);
  // A list in the current format must not be taken for an old one, even with a bad entry in it.
  EXPECT_FALSE(log.Contains("old save"));
}

TEST_F(SavedLists, StoresNameThemselvesWhenAnEntryNamesNoStoreOfTheCity) {
  testing_support::LogCapture log;
  ReloadWith("BusinessesSave", SaveCodec<std::vector<BuildingObjectSave>>::ToNrbf({{4242, true, 2}}));
  EXPECT_TRUE(log.Contains("[BusinessesManager] saved business 4242 is no business of Pebbleton: skipped"));
  // The store bought in SetUp is gone as well, because the saved list held nothing usable.
  EXPECT_EQ(Businesses().BusinessesBuilt(), 0);
}

TEST_F(SavedLists, TapsOnCarsArePermanent) {
  // The tap count must survive the change of city, while the cars and stores bought in the old one
  // do not.
  Vehicles().CarTaps = 17;
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  EXPECT_EQ(Vehicles().CarTaps, 17);
  EXPECT_EQ(Vehicles().VehiclesBuilt(), 0);
  EXPECT_EQ(Businesses().BusinessesBuilt(), 0);
}

}  // namespace
}  // namespace brickvale::testing
