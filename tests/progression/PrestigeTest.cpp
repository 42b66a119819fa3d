/*
 * Covers prestige: how many points a run is worth, what they add to income, when prestige is open
 * and what it resets or keeps. The curve tests set PrestigeEarnings directly and read the points
 * without starting a reset. The others complete the mission, add money and call Prestige, which
 * pays the points at once but reloads the first city over later frames. StepUntilCityRuns
 * therefore has to run before the reset state is read. The last tests make sure that a prestige
 * and a move to the next city do not overlap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/SaveManager.h"
#include "platform/Subscription.h"
#include "progression/DailyRewardManager.h"
#include "progression/MissionsManager.h"
#include "progression/MultipliersManager.h"
#include "progression/PrestidgeManager.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

class Prestiges : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  static PrestidgeManager& Prestige() { return *PrestidgeManager::instance; }
  // Completes the mission whose reward is prestige points, the one that unlocks prestige.
  static void CompletePrestigeMission() {
    for (Mission& mission : MissionsManager::instance->Missions) {
      if (mission.Reward.RewardType == ICRewardType::PrestigePoints) {
        // Sets the flag alone and does not hand out the mission's reward, so the points counted in
        // the tests come from the prestige itself.
        mission.Completed = true;
        return;
      }
    }
    // FAIL returns from this helper but not from the calling test, which carries on with the
    // failure recorded.
    FAIL() << "no mission rewards prestige points";
  }
};

TEST_F(Prestiges, PointsFollowTheDiminishingCurveOfTheRunsEarnings) {
  struct Case {
    double earnings;
    double points;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The first point comes at a million, and growth slows from there: a thousand times the
  // earnings, 1e6 to 1e9, lifts 1 point to just 2. Negative, infinite and not-a-number earnings
  // are worth nothing.
  const Case cases[] = {{0, 0},     {590000, 0}, {999999, 0}, {1e6, 1}, {1e9, 2}, {1e12, 7},
                        {1e15, 22}, {1e18, 63},  {-5e12, 0},  {nan, 0}, {inf, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earnings);
    Game().PrestigeEarnings = c.earnings;
    EXPECT_EQ(Prestige().CalculatePrestidgeCollect(), c.points);
    EXPECT_EQ(Prestige().PrestigePointsToCollect(), c.points);
  }
}

TEST_F(Prestiges, TheResearchBonusMultipliesThePointsCollectedThenCutsToWhole) {
  Game().PrestigeEarnings = 1e12;
  EXPECT_EQ(Prestige().PrestigePointsToCollectWithBonus(), 7);
  Upgrades().E_MorePrestigeWhenPrestige.Value = 1.5;
  EXPECT_EQ(Prestige().PrestigePointsToCollectWithBonus(), 10);  // 7 × 1.5 = 10.5
}

TEST_F(Prestiges, EachPointRaisesAllIncomeByItsValue) {
  // Ten points at the base value of 0.1 make 1 + 10 × 0.1 = 2 times the income, shown as 100
  // percent.
  Prestige().PrestigePoints = 10;
  EXPECT_DOUBLE_EQ(Prestige().PrestigePointValue(), 0.1);
  EXPECT_DOUBLE_EQ(Prestige().TotalPrestigeMultiplier(), 2.0);
  EXPECT_EQ(Prestige().PrestigePointPercentValue(), 10);
  EXPECT_EQ(Prestige().TotalPrestigePercentValue(), 100);

  // The research value starts at 1 and the part above it is added to the 0.1 of a point. So 1.05
  // makes a point worth 0.15, and ten of them 1 + 1.5 = 2.5.
  Upgrades().E_PrestigeBonusIncreased.Value = 1.05;
  EXPECT_DOUBLE_EQ(Prestige().PrestigePointValue(), 0.15);
  EXPECT_EQ(Prestige().PrestigePointPercentValue(), 15);
  EXPECT_DOUBLE_EQ(Prestige().TotalPrestigeMultiplier(), 2.5);
}

// 0.1 + 0.15 is 0.24999999999999997 in doubles; its whole percent must still read 25.
TEST_F(Prestiges, PercentOfAPointIsTheNearestWholeWhenTheProductLiesWithinRoundingOfIt) {
  Prestige().PrestigePoints = 10;
  Upgrades().E_PrestigeBonusIncreased.Value = 1.15;
  EXPECT_EQ(Prestige().PrestigePointPercentValue(), 25);
  EXPECT_EQ(Prestige().TotalPrestigePercentValue(), 250);
  // Every research step of one percent, as the research adds them up.
  for (int step = 0; step <= 100; ++step) {
    SCOPED_TRACE(step);
    // Tried for every step because whether the double lands just under the whole number differs
    // from one step to the next.
    Upgrades().E_PrestigeBonusIncreased.Value = 1.0 + step / 100.0;
    EXPECT_EQ(Prestige().PrestigePointPercentValue(), 10 + step);
  }
  // A real fraction of a percent is still cut, not rounded.
  Upgrades().E_PrestigeBonusIncreased.Value = 1.0 + 0.0999;
  // 10 + 9.99 = 19.99 percent reads 19, so the allowance for rounding error has to stay below
  // 0.01.
  EXPECT_EQ(Prestige().PrestigePointPercentValue(), 19);
}

TEST_F(Prestiges, AvailableOnlyWithThePrestigeMissionDoneAndAPointToCollect) {
  // Seven points could be collected here, so the unfinished mission is what keeps prestige closed.
  Game().PrestigeEarnings = 1e12;
  EXPECT_FALSE(Prestige().PrestigeAvailable());
  CompletePrestigeMission();
  EXPECT_TRUE(Prestige().PrestigeAvailable());
  // Below the million that earns the first point, so the finished mission is not enough by itself.
  Game().PrestigeEarnings = 590000;
  EXPECT_FALSE(Prestige().PrestigeAvailable());
}

TEST_F(Prestiges, GivenPointsAddWithoutAResetOrAPrestigeCounted) {
  int raised = 0;
  // Declared after raised, so it is destroyed before the counter that its callback refers to.
  platform::Subscription listener = PrestidgeManager::OnPrestige.Subscribe([&] { ++raised; });
  Game().Money = 500;
  Prestige().GivePrestigePoints(3);
  Prestige().AddPrestigePoints(2);
  testing_support::LogCapture log;
  // A negative, a not-a-number and an infinite amount are ignored and 3 + 2 = 5 stands. A single
  // NaN let in would spoil the total for good, as any sum with it stays NaN.
  Prestige().GivePrestigePoints(-1);
  Prestige().GivePrestigePoints(std::numeric_limits<double>::quiet_NaN());
  Prestige().GivePrestigePoints(std::numeric_limits<double>::infinity());
  EXPECT_TRUE(log.Contains("[PrestidgeManager] Ignored prestige points"));
  EXPECT_EQ(Prestige().PrestigePoints, 5);
  EXPECT_EQ(Prestige().Prestiges, 0);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Game().Money, 500);
}

// The run restarts in the first city: everything of the run is gone, everything permanent stays.
TEST_F(Prestiges, APrestigeRestartsTheRunInTheFirstCityKeepingPermanentProgress) {
  ASSERT_TRUE(Upgrades().Upgrades.size() > 0 && Upgrades().EpicUpgrades.size() > 0);
  // AddMoney counts into the run's earnings as well, which setting Money directly would not do.
  Game().AddMoney(1e12);
  Upgrades().EpicUpgrades[0].SetLevel(2);
  Gold().Gold = 77;
  MultipliersManager::Instance->AddMultipliersToOwned(6, 2);
  DailyRewardManager::Instance->GiveReward();
  CompletePrestigeMission();
  // Moved on once: prestige goes back to the first city from any city.
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  ASSERT_EQ(Cities().CurrentCityID(), 1);
  // The run's earnings carry over the move: 1.5e12 over the run gives 8 points.
  ASSERT_GE(Game().PrestigeEarnings, 1e12);
  // Tops the run up to 1.5e12 whatever it has earned so far, so the number of points does not
  // depend on income during the move.
  Game().AddMoney(1.5e12 - Game().PrestigeEarnings);
  BuyFirstBuildings();
  Upgrades().Upgrades[0].SetLevel(3);
  // Read after the last money is added, since the reset has to leave exactly this total behind.
  const double lifetime = Game().LifetimeEarnigns;
  ASSERT_EQ(Prestige().PrestigePointsToCollectWithBonus(), 8);
  // Makes sure the mission counts in the second city, whether or not the flag came through the
  // move.
  CompletePrestigeMission();

  int raised = 0;
  platform::Subscription listener = PrestidgeManager::OnPrestige.Subscribe([&] { ++raised; });
  Prestige().Prestige();
  // The event is raised within the call, before the first city has been loaded again.
  EXPECT_EQ(raised, 1);
  StepUntilCityRuns();

  EXPECT_EQ(Cities().CurrentCityID(), 0);
  EXPECT_EQ(Prestige().PrestigePoints, 8);
  EXPECT_EQ(Prestige().Prestiges, 1);
  // 1 + 8 × 0.1 = 1.8, so the new run starts with the points already working.
  EXPECT_DOUBLE_EQ(Prestige().TotalPrestigeMultiplier(), 1.8);
  // Reset: the run's money and earnings, the city's buildings and common research.
  EXPECT_EQ(Game().Money, 0);
  EXPECT_EQ(Game().PrestigeEarnings, 0);
  EXPECT_EQ(Game().CityEarnings, 0);
  EXPECT_EQ(Houses().HousesBuilt(), 0);
  EXPECT_EQ(Upgrades().Upgrades[0].Level, 0);
  // Kept: gold, epic research, lifetime totals, boosts in stock, daily gifts, missions.
  EXPECT_EQ(Gold().Gold, 77 + 5);  // the first daily gift is five gold
  EXPECT_EQ(Upgrades().EpicUpgrades[0].Level, 2);
  EXPECT_DOUBLE_EQ(Game().LifetimeEarnigns, lifetime);
  EXPECT_EQ(MultipliersManager::Instance->BoostById(6)->AmountOwned, 2);
  EXPECT_EQ(DailyRewardManager::Instance->RewardsCollected, 1);
  EXPECT_TRUE(MissionsManager::instance->PrestigeMissionCompleted());
  // Earnings of the new run count from zero, so prestige waits for them.
  EXPECT_FALSE(Prestige().PrestigeAvailable());
}

// Record by record: what the run saved starts again as in a new game, every Permanent record is kept.
TEST_F(Prestiges, EveryRecordOfTheRunStartsAgainAndEveryPermanentOneIsKept) {
  // The state before anything was done, against which the records of the run are compared after
  // the reset.
  const std::vector<SaveObject> newGame = SaveManager::Instance->GetSaveObjects();
  BuyFirstBuildings();
  Game().AddMoney(1e12);
  Upgrades().Upgrades[0].SetLevel(4);
  Upgrades().EpicUpgrades[1].SetLevel(3);
  Gold().Gold = 50;
  MultipliersManager::Instance->AddMultipliersToOwned(7, 1);
  DailyRewardManager::Instance->GiveReward();
  CompletePrestigeMission();
  StepFrames(10, kFrame);
  // The state just before the prestige, against which the Permanent records are compared.
  const std::vector<SaveObject> run = SaveManager::Instance->GetSaveObjects();
  Prestige().Prestige();
  StepUntilCityRuns();
  const std::vector<SaveObject> after = SaveManager::Instance->GetSaveObjects();

  // The pointer leads into the list passed in, so it is good while that vector lives unchanged. It
  // is null when no record has the name.
  auto named = [](const std::vector<SaveObject>& list, const std::string& name) -> const SaveObject* {
    for (const SaveObject& record : list) {
      if (record.Name == name) return &record;
    }
    return nullptr;
  };
  ASSERT_EQ(after.size(), run.size());
  // The run did change both kinds.
  for (const char* changed : {"Money", "HousesSave", "CommonUpgradesSave", "Gold", "EpicUpgradesSave"}) {
    EXPECT_FALSE(named(run, changed)->Data == named(newGame, changed)->Data) << changed;
  }
  int permanent = 0;
  for (const SaveObject& record : after) {
    SCOPED_TRACE(record.Name);
    const SaveObject* before = named(run, record.Name);
    const SaveObject* initial = named(newGame, record.Name);
    ASSERT_TRUE(before && initial);
    // A prestige is meant to change these two although the rest of the progress stays; their new
    // values are checked at the end.
    if (record.Name == "PrestigePoints" || record.Name == "Prestiges") continue;
    if (record.Tag == SaveManager::SAVE_PERMANENT) {
      ++permanent;
      EXPECT_TRUE(record.Data == before->Data);
    } else {
      EXPECT_TRUE(record.Data == initial->Data);
    }
  }
  // Makes sure the branch for Permanent records was really taken and not skipped because of
  // missing tags.
  EXPECT_GT(permanent, 10);
  EXPECT_EQ(Prestige().PrestigePoints, 7);
  EXPECT_EQ(Prestige().Prestiges, 1);
}

TEST_F(Prestiges, ASecondPrestigeBeforeTheFirstCityHasReloadedDoesNothing) {
  Game().AddMoney(1e12);
  CompletePrestigeMission();
  int raised = 0;
  platform::Subscription listener = PrestidgeManager::OnPrestige.Subscribe([&] { ++raised; });
  Prestige().Prestige();
  // The mission is done and the earnings would give points, so it is the reset under way that
  // closes prestige here.
  EXPECT_FALSE(Prestige().PrestigeAvailable());
  testing_support::LogCapture log;
  // A second tap while the loading screen shows, with the old run's earnings still in the ledger.
  Prestige().Prestige();
  EXPECT_TRUE(log.Contains("[PrestidgeManager] A reset of the run is under way: prestige ignored"));
  EXPECT_EQ(raised, 1);
  // Collecting twice would show as 14 points and two prestiges.
  EXPECT_EQ(Prestige().PrestigePoints, 7);
  EXPECT_EQ(Prestige().Prestiges, 1);
  StepUntilCityRuns();
  // Checked again after the reload, in case the second call had merely been put off until then.
  EXPECT_EQ(Prestige().PrestigePoints, 7);
  EXPECT_EQ(Prestige().Prestiges, 1);
}

TEST_F(Prestiges, NoPrestigeWhileAMoveToTheNextCityIsUnderWay) {
  Game().AddMoney(1e12);
  CompletePrestigeMission();
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  EXPECT_FALSE(Prestige().PrestigeAvailable());
  // The move came first and wins: the city goes on to 1, no points are paid and no prestige is
  // counted.
  Prestige().Prestige();
  StepUntilCityRuns();
  EXPECT_EQ(Cities().CurrentCityID(), 1);
  EXPECT_EQ(Prestige().Prestiges, 0);
  EXPECT_EQ(Prestige().PrestigePoints, 0);
}

TEST_F(Prestiges, NoMoveToTheNextCityWhileAResetIsUnderWay) {
  struct Case {
    const char* name;
    bool prestigeFirst;
    // The city the game has to be in once both taps are dealt with.
    int32_t city;
  };
  // The cases run in the same game, so their order matters: the first leaves it in city 1, and
  // from there the second has to end in city 0. A second move let through would end in another
  // city.
  for (const Case c : {Case{"AfterAMove", false, 1}, Case{"AfterAPrestige", true, 0}}) {
    SCOPED_TRACE(c.name);
    Game().AddMoney(1e12);
    CompletePrestigeMission();
    Cities().PrestigeAble = true;
    if (c.prestigeFirst) {
      Prestige().Prestige();
    } else {
      Cities().CityPrestideUp();
    }
    // A second tap while the loading screen shows.
    Cities().CityPrestideUp();
    StepUntilCityRuns();
    EXPECT_EQ(Cities().CurrentCityID(), c.city);
  }
}

}  // namespace
}  // namespace brickvale::testing
