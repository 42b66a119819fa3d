/*
 * Checks houses in a running first city: births, sharing of citizens, the crowding warning,
 * purchases and saves. Tests of births and crowding build houses directly with BuiltHouses, which
 * sets capacity and citizens, then step the clock so that the manager's timed work runs, and look
 * at the citizens or the events that follow. Events are counted through subscriptions held in
 * locals, and warnings are looked for in the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/SceneIndex.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

class HousesTest : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  // Builds the first houses with these base capacities and citizens.
  void BuiltHouses(const std::vector<std::pair<double, double>>& capacityAndPeople) {
    // Building directly skips the purchase, so no money is needed. House i stands on plot i + 1,
    // since map plots count from 1.
    for (size_t i = 0; i < capacityAndPeople.size(); ++i) {
      HouseData& house = Houses().Houses[i];
      house.Build(static_cast<int32_t>(i + 1));
      house.BaseCapacity = capacityAndPeople[i].first;
      house.PeopleCount = capacityAndPeople[i].second;
    }
  }
  // House-capacity notices are never shown: the manager only logs what it turned away.
  static constexpr const char* kRefused = "[NotificationsManager] Not shown: HouseCapacity";
  static std::string Refused(std::string_view text) {
    std::string line = kRefused;
    line += " \"";
    line += text;
    line += "\"";
    return line;
  }
};

TEST_F(HousesTest, BirthsFillAHouseUntilLessThanOnePlaceIsLeft) {
  BuiltHouses({{10, 0}});
  Upgrades().C_BirthsPerHouse.Value = 6;
  ASSERT_EQ(Houses().BirthsPerHousePerMinute(), 6);
  int changes = 0;
  platform::Subscription onPeople = PeopleManager::OnPeopleChanged.Subscribe([&] { ++changes; });
  // 6 births a minute are 0.1 a second, added in one step each second, hence one event. After 91
  // seconds the house holds 9.1; the 0.9 places left are less than one, so births stop there.
  StepSeconds(1);
  EXPECT_NEAR(Houses().Houses[0].PeopleCount, 0.1, 1e-9);
  EXPECT_EQ(changes, 1);
  StepSeconds(90);
  EXPECT_NEAR(Houses().Houses[0].PeopleCount, 9.1, 1e-9);
  // A house counts as full once less than one place is left: it stays just short of its capacity.
  StepSeconds(20);
  EXPECT_NEAR(Houses().Houses[0].PeopleCount, 9.1, 1e-9);
}

TEST_F(HousesTest, FullHousesPassTheirShareOfBirthsToHousesWithRoom) {
  BuiltHouses({{10, 10}, {10, 10}, {10, 0}});
  Upgrades().C_BirthsPerHouse.Value = 6;
  const double b = 0.1;
  StepSeconds(1);
  EXPECT_NEAR(Houses().Houses[2].PeopleCount, b, 1e-9) << "no research: nothing is passed on";
  Upgrades().Variable(ReferenceValue::E_FullHousesBirths).Value = 1.5;
  // The house with room gets its own 0.1 and half of each full house's 0.1: 0.1 + 2 × 0.5 × 0.1 =
  // 0.2, on top of the 0.1 from before.
  StepSeconds(1);
  EXPECT_NEAR(Houses().Houses[2].PeopleCount, b + (b + 2 * 0.5 * b), 1e-9);
  EXPECT_EQ(Houses().Houses[0].PeopleCount, 10);
}

TEST_F(HousesTest, TheCrowdingWarningGoesOnAbove80PercentAndOffAtOrBelow) {
  BuiltHouses({{100, 80}});
  testing_support::LogCapture log;
  int on = 0, off = 0;
  platform::Subscription onOn = HousesManager::OnHouseCapacityWarningON.Subscribe([&] { ++on; });
  platform::Subscription onOff = HousesManager::OnHouseCapacityWargningOFF.Subscribe([&] { ++off; });
  StepSeconds(1.5);
  EXPECT_EQ(on, 0) << "exactly 0.8 does not warn";
  Houses().Houses[0].PeopleCount = 81;
  StepSeconds(3);
  EXPECT_EQ(on, 1);
  EXPECT_TRUE(
      log.Contains(Refused("Houses utlization over 80%. Build new Houses or upgrade houses capacity!")));
  EXPECT_TRUE(HeldNotifications(NotificationType::HouseCapacity).empty());
  // 80 of 100 is exactly the limit, which counts as no longer crowded.
  Houses().Houses[0].PeopleCount = 80;
  StepSeconds(3);
  EXPECT_EQ(off, 1);
  EXPECT_EQ(on, 1) << "raised once while above";
}

TEST_F(HousesTest, WithEveryPlotBuiltTheWarningSuggestsMovingOn) {
  std::vector<std::pair<double, double>> all(Houses().Houses.size(), {10, 10});
  BuiltHouses(all);
  testing_support::LogCapture log;
  StepSeconds(1.5);
  EXPECT_TRUE(log.Contains(Refused(
      "Houses utlization over 80%. No more space in Pebbleton\nIf city value is high enough, you can sell it "
      "and start in a bigger and richer one.")));
}

TEST_F(HousesTest, WithNoHouseAndNobodyTheUtilisationIsNotANumberAndNothingWarns) {
  testing_support::LogCapture log;
  StepSeconds(2);
  // No citizens over no capacity is 0 / 0. An ordered comparison with NaN is false, so a test for
  // above 80% does not pass.
  EXPECT_TRUE(std::isnan(Houses().HousesUtilization()));
  EXPECT_FALSE(log.Contains(kRefused));
}

TEST_F(HousesTest, BuyingPaysTheFirstUnbuiltHouseWhicheverPlotIsTapped) {
  Upgrades().E_HouseCostReduced.Value = 0.9;
  Houses().Houses[0].Build(1);
  Houses().Houses[1].Build(2);
  HouseData& third = Houses().Houses[2];
  third.BuildCost = 1000;
  int bought = 0;
  platform::Subscription onBought = HousesManager::OnHouseBought.Subscribe([&] { ++bought; });
  Game().Money = 899.99;
  const int refused = Holding(Sfx().UIResearchUnable);
  EXPECT_FALSE(Houses().BuildHouse(7));
  EXPECT_EQ(Holding(Sfx().UIResearchUnable), refused + 1);
  EXPECT_FALSE(third.Built);
  EXPECT_EQ(Game().Money, 899.99);
  // The house costs 1000 × 0.9 = 900, and having exactly that much is enough. Plot 7 is given to
  // the third house, the first still unbuilt.
  Game().Money = 900;
  EXPECT_TRUE(Houses().BuildHouse(7));
  EXPECT_EQ(Game().Money, 0);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Houses().HouseByBuildingId(7), &third);
  // No house stands on plot 99, so the lookup gives the next one to be built.
  EXPECT_EQ(Houses().HouseByBuildingId(99), &Houses().Houses[3]);
  EXPECT_EQ(BuildingsManager::Instance->HouseBuildingByHouseId(third.ID), std::nullopt)
      << "plot 7 is not a map plot";
  EXPECT_EQ(BuildingsManager::Instance->HouseBuildingByHouseId(Houses().Houses[0].ID), 1);
  EXPECT_EQ(BuildingsManager::Instance->HouseBuildingByHouseId(Houses().Houses[3].ID), 3)
      << "the first empty plot";
}

TEST_F(HousesTest, BulkCitizensAreSharedThenFilledAndTheRestIsLost) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> houses;
    double people;
    // 0 shares people equally; a positive number offers that many to each house, and people is
    // then not used as a limit.
    double maxPerHouse;
    std::vector<double> expected;
  };
  // 25 over three houses is 8 each; the third takes 2, which leaves 7. Filling takes 2 for each of
  // the first two and 3 are lost. 7 gives 2 each with 1 left, which goes to the first. With 3 per
  // house, the second has room for 2 and the third for 2, so 7 are added though people is 5.
  const Case cases[] = {
      {"ShareThenFill", {{10, 0}, {10, 0}, {2, 0}}, 25, 0, {10, 10, 2}},
      {"ShareLeavesARest", {{10, 0}, {10, 0}, {10, 0}}, 7, 0, {3, 2, 2}},
      {"PerHouseIgnoresTheTotal", {{10, 0}, {10, 8}, {2, 0}}, 5, 3, {3, 10, 2}},
      {"NothingForNobody", {{10, 0}, {10, 0}}, 0, 0, {0, 0}},
      {"NoRoomNoShare", {{10, 10}, {10, 9.5}}, 4, 0, {10, 9.5}},
      {"AFractionGoesToTheFirstWithRoom", {{10, 0}, {10, 0}}, 2.5, 0, {1.5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Houses built by an earlier case would take a share, so all start unbuilt and empty.
    for (HouseData& house : Houses().Houses) {
      house.Built = false;
      house.PeopleCount = 0;
    }
    BuiltHouses(c.houses);
    Houses().AddPeople(c.people, c.maxPerHouse);
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(Houses().Houses[i].PeopleCount, c.expected[i], 1e-12) << i;
  }
}

TEST_F(HousesTest, TheAvailableHousesNeverRunPastTheList) {
  Cities().Cities[0].Buildings = 99;
  EXPECT_EQ(Houses().HousesAvailableInCurrentCity().size(), Houses().Houses.size());
  Cities().Cities[0].Buildings = 2;
  EXPECT_EQ(Houses().HousesAvailableInCurrentCity().size(), 2u);
}

TEST_F(HousesTest, SavedHousesAreCheckedAsTheyAreApplied) {
  const int32_t first = Houses().Houses[0].ID;
  const int32_t second = Houses().Houses[1].ID;
  struct Case {
    const char* name;
    std::vector<HouseSave> saved;
    int32_t firstPlot;
    double firstPeople;
    bool secondBuilt;
    const char* logged;
  };
  // A saved entry is ID, built, citizens, plot. Two built houses on plot 0 mark an old save, and
  // the first house then takes its ID as its plot; a single one on plot 0 is kept there.
  const Case cases[] = {
      {"NewSave", {{first, true, 3, 4}, {second, false, 0, -1}}, 4, 3, false, nullptr},
      {"OneEntryOnPlotZeroIsNotOld", {{first, true, 3, 0}, {second, false, 0, -1}}, 0, 3, false, nullptr},
      {"OldSaveUsesTheHouseIds",
       {{first, true, 3, 0}, {second, true, 1, 0}},
       first,
       3,
       true,
       "Houses old save!"},
      {"UnknownKeySkipped",
       {{first, true, 3, 4}, {9999, true, 5, 9}},
       4,
       3,
       false,
       "saved house 9999 is no house of Pebbleton"},
      {"NegativeCitizensBecomeZero", {{first, true, -12, 4}}, 4, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (HouseData& house : Houses().Houses) {
      house.Built = false;
      house.BuildingId = -1;
      house.PeopleCount = 0;
    }
    testing_support::LogCapture log;
    Houses().SetUpHouses(c.saved);
    EXPECT_EQ(Houses().Houses[0].BuildingId, c.firstPlot);
    EXPECT_EQ(Houses().Houses[0].PeopleCount, c.firstPeople);
    EXPECT_EQ(Houses().Houses[1].Built, c.secondBuilt);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

TEST_F(HousesTest, BuiltHousesAndTheirCitizensSurviveAReload) {
  BuyFirstBuildings();
  // 7.25 is exact in binary, so it can be compared for equality after the save and reload.
  Houses().Houses[0].PeopleCount = 7.25;
  SaveManager::Instance->Save();
  engine.Scenes().LoadScene(SceneIndex::kFirstCity);
  StepUntilCityRuns();
  EXPECT_TRUE(Houses().Houses[0].Built);
  EXPECT_EQ(Houses().Houses[0].BuildingId, 1);
  EXPECT_EQ(Houses().Houses[0].PeopleCount, 7.25);
  EXPECT_EQ(Houses().HousesBuilt(), 1);
}

}  // namespace
}  // namespace brickvale::testing
