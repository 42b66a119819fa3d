/*
 * Checks the money and births that a closed game earns for the player. Most tests hand
 * OfflineManager an absence through Give, then read the reward it leaves in Money, People and
 * WaitindToCollect beside the change in the game's own money. The fixture counts raises of
 * OnOfflineIncome in shown, which tells a reward that waits for the player from one paid at once.
 * That reward lives in one shared manager, so a waiting one must be cleared before another absence
 * can count. The last fixture takes the long way instead: pause, clocks moving on, resume.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/CityFixture.h"
#include "foundation/ClockTestSupport.h"
#include "foundation/ZorvTime.h"
#include "progression/MultipliersManager.h"
#include "progression/OfflineManager.h"
#include "ui/boosts/OfflineIncomePanel.h"

namespace brickvale::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

TimeSpan Seconds(double seconds) {
  return TimeSpan::FromSeconds(seconds);
}

// A first city earning M = 10 per second (300 citizens, stores and cars serving 10 a second), with
// births researched and a listener standing in for the offline panel.
class Offline : public CityFixture {
 protected:
  // SetUp asserts this income, and expected rewards are written as multiples of it: 100 seconds at
  // the ratio 0.2 give 100 × 10 × 0.2 = 200.
  static constexpr double M = 10.0;

  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
    Houses().Houses[0].BaseCapacity = 1000;
    Houses().Houses[0].PeopleCount = 300;
    Businesses().Businesses[0].BaseCapacity = 10;
    Vehicles().Vehicles[0].BaseCapacity = 10;
    Upgrades().C_BirthsPerHouse.Value = 2;  // per house per minute
    // A fatal failure here keeps the test body from running, as its figures would rest on the
    // wrong income.
    ASSERT_DOUBLE_EQ(Game().MoneyPerSec(), M);
    // Being subscribed matters beyond the count: a long absence is kept for collecting only while
    // something listens.
    panel = OfflineManager::OnOfflineIncome.Subscribe([this] { ++shown; });
    // The start of the city paid for its own (empty) absence; start from a clean reward.
    Away().WaitindToCollect = false;
  }
  void TearDown() override {
    // Dropped before the base tears the game down, because the callback captures this fixture.
    panel.Reset();
    CityFixture::TearDown();
  }
  static OfflineManager& Away() { return *OfflineManager::Instance; }
  static MultipliersManager& Multipliers() { return *MultipliersManager::Instance; }
  static DateTime Now() { return ZorvTime::UTCNow(); }
  // An absence of `seconds` that ended now.
  static void Give(double seconds) { Away().GiveOfflineEarnings(Seconds(seconds), Now() - Seconds(seconds)); }

  // A reward paid at once leaves this at 0, a waiting one adds 1 and a successful Double adds
  // another.
  int shown = 0;
  platform::Subscription panel;
};

TEST_F(Offline, MoneyOfTheAbsence) {
  struct Case {
    const char* name;
    double seconds;
    std::function<void()> setup;
    double expected;
    // True when the reward must wait for Collect, with the listener told and the game's money
    // untouched. The border is 60 seconds, which still pay at once.
    bool pending;
  };
  const auto none = [] {};
  const Case cases[] = {
      {"HalfAMinuteAtOnceAtFullRate", 30, none, 30 * M, false},
      {"ExactlyAMinuteStillAtOnce", 60, none, 60 * M, false},
      {"LongerWaitsAtTheOfflineRate", 100, none, 100 * M * 0.2, true},
      {"TenHoursCutToTwo", 36000, none, 7200 * M * 0.2, true},
      {"TheBankDoublesTheCapAndTheRate", 36000, [] { BoostsManager::Instance->SetX2Offline(true); },
       14400 * M * 0.4, true},
      {"ResearchRaisesTheCapAndTheRate", 36000,
       [] {
         // The part above 1 is added to the ratio, 0.2 + 0.1 = 0.3, and the 60 are minutes on top
         // of the two hour cap: 7200 + 3600 = 10800 seconds.
         Upgrades().Variable(ReferenceValue::E_OfflineQualityIncreased).Value = 1.1;
         Upgrades().E_OfflineTimeIncreased.Value = 60;
       },
       10800 * M * 0.3, true},
      {"X2BoostDoublesOfflineMoneyToo", 100, [] { BoostsManager::Instance->X2Boost = true; },
       100 * M * 2 * 0.2, true},
      {"AStillRunningX10CoversItAllWithoutTheRatio", 7200,
       [] {
         // It ends 20 minutes from now, so the whole absence lies under it: 7200 × 10 × 10 =
         // 720000, not cut by 0.2.
         Multipliers().SetupMultipliers({{10, Now() + TimeSpan(0, 0, 20, 0)}}, {}, {});
       },
       7200 * M * 10, true},
      {"TheDoublerCountsForThePartItCovered", 7200,
       [] { Multipliers().SetupMultipliers({}, {}, {Now() - TimeSpan(0, 1, 30, 0)}); },
       (1800 * M * 2 + 5400 * M) * 0.2, true},
      {"TheDoublerEndingUnderARunningX10", 7200,
       [] {
         // The doubler ended 90 minutes ago, which is 30 minutes into the two hours. So 1800
         // seconds earn 20 times the income and the other 5400 earn 10 times.
         Multipliers().SetupMultipliers({{10, Now() + TimeSpan(0, 0, 20, 0)}}, {},
                                        {Now() - TimeSpan(0, 1, 30, 0)});
       },
       1800 * M * 20 + 5400 * M * 10, true},
      {"AMultiplierThatEndedMeanwhileIsNotCounted", 7200,
       [] {
         // Its end lies 100 minutes into the absence, yet nothing of it is paid: unlike the
         // doubler, it has to be still running at the return.
         Multipliers().SetupMultipliers({{10, Now() - TimeSpan(0, 0, 20, 0)}}, {}, {});
       },
       7200 * M * 0.2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one game, so what an earlier one changed is put back first. The birth rate
    // is set after UpgradeVariablesSetUp, which sets the research values up anew.
    Multipliers().SetupMultipliers({}, {}, {});
    BoostsManager::Instance->X2Boost = false;
    BoostsManager::Instance->SetX2Offline(false);
    Upgrades().UpgradeVariablesSetUp();
    Upgrades().C_BirthsPerHouse.Value = 2;
    // A reward left waiting by the case before would make the manager ignore this absence.
    Away().WaitindToCollect = false;
    c.setup();
    const double before = Game().Money;
    shown = 0;
    Give(c.seconds);
    EXPECT_NEAR(Away().Money, c.expected, c.expected * 1e-12);
    EXPECT_EQ(Away().WaitindToCollect, c.pending);
    EXPECT_EQ(shown, c.pending ? 1 : 0);
    EXPECT_NEAR(Game().Money - before, c.pending ? 0.0 : c.expected, c.expected * 1e-12);
  }
}

TEST_F(Offline, NoAbsenceOrABackwardClockPaysNothing) {
  // A clock turned back an hour, no time at all, and half a second, which is still too short to
  // pay.
  for (double seconds : {-3600.0, 0.0, 0.5}) {
    SCOPED_TRACE(seconds);
    const double before = Game().Money;
    const double people = Houses().Houses[0].PeopleCount;
    Away().GiveOfflineEarnings(Seconds(seconds), Now());
    EXPECT_EQ(Game().Money, before);
    EXPECT_EQ(Houses().Houses[0].PeopleCount, people);
    EXPECT_FALSE(Away().WaitindToCollect);
    EXPECT_EQ(shown, 0);
  }
  // The calculation itself gives zero for a negative span, not a negative sum that would take
  // money away.
  EXPECT_EQ(Away().CalculateOfflineMoney(Seconds(-7200), Now()), 0.0);
}

TEST_F(Offline, BirthsStopAtThePlacesLeft) {
  Game().Money = 1e9;
  ASSERT_TRUE(Houses().BuildHouse(2));
  HouseData& full = *Houses().HouseByBuildingId(2);
  // Three places are left here and none in the other house, so of the 48 births wanted in each, 3
  // and 0 happen. The total and the highest per house are then both 3.
  Houses().Houses[0].PeopleCount = Houses().Houses[0].Capacity() - 3;
  full.PeopleCount = full.Capacity();
  Give(7200);  // 120 minutes × 2 per minute × 0.2 = 48 wanted in each house
  EXPECT_DOUBLE_EQ(Away().People, 3);
  EXPECT_DOUBLE_EQ(Away().MaxPeoplePerHouse, 3);
  // A short absence is born at the full rate: 0.5 minutes × 2 per minute.
  Away().WaitindToCollect = false;
  Houses().Houses[0].PeopleCount = 300;
  Give(30);
  EXPECT_DOUBLE_EQ(Away().People, 1);
}

TEST_F(Offline, ASecondResumeWhileARewardWaitsChangesNothing) {
  Give(100);
  ASSERT_TRUE(Away().WaitindToCollect);
  const double money = Away().Money;
  const double people = Away().People;
  // Taken as a new absence this would be worth 14400; the waiting 200 must stay and the listener
  // must not be told again.
  Give(7200);
  EXPECT_EQ(Away().Money, money);
  EXPECT_EQ(Away().People, people);
  EXPECT_EQ(shown, 1);
}

TEST_F(Offline, DoubleOnceThenCollect) {
  Give(100);
  ASSERT_DOUBLE_EQ(Away().Money, 200);
  const double people = Away().People;
  // The first call turns 200 into 400 and clears CanDouble, so the second changes nothing. The
  // listener hears of the reward and of one doubling, which makes shown 2.
  Away().Double();
  Away().Double();
  EXPECT_FALSE(Away().CanDouble);
  EXPECT_DOUBLE_EQ(Away().Money, 400);
  EXPECT_EQ(shown, 2);
  const double before = Game().Money;
  Away().Collect();
  EXPECT_DOUBLE_EQ(Game().Money - before, 400);
  EXPECT_FALSE(Away().WaitindToCollect);
  EXPECT_EQ(Away().Money, 0);
  EXPECT_EQ(Away().People, 0);
  EXPECT_GT(people, 0);
  // Nothing waits any more: neither call pays again.
  Away().Double();
  Away().Collect();
  EXPECT_EQ(Game().Money, before + 400);
}

TEST_F(Offline, WithoutAListenerALongAbsenceIsNotKept) {
  panel.Reset();
  // The game's own listener, the offline earnings panel, stops listening while it is disabled.
  OfflineIncomePanel::Instance->SetEnabled(false);
  const double before = Game().Money;
  // 100 seconds are over the minute that is paid at once, so with nobody to show the reward to, it
  // is dropped: neither waiting nor added to the money.
  Give(100);
  EXPECT_FALSE(Away().WaitindToCollect);
  EXPECT_EQ(Game().Money, before);
}

TEST_F(Offline, TheAbsenceIsMeasuredOnceTheSaveablesHaveLoaded) {
  // Time passing does not create a reward by itself; it appears once OnLoadCompleted is raised.
  clock.Advance(100);
  ASSERT_FALSE(Away().WaitindToCollect);
  SaveManager::OnLoadCompleted.Raise();
  EXPECT_TRUE(Away().WaitindToCollect);
  EXPECT_EQ(Away().OfflineTimeSpan, ZorvTime::OfflineTimeSpan());
  EXPECT_GE(Away().OfflineTimeSpan, Seconds(100));
}

// The whole path of a real absence: the save on the way out, the device clocks moving on, the return.
class OfflineReturn : public Offline {
 protected:
  // As a member it is constructed before SetUp runs, so the game starts on these clocks.
  stubs::InstalledClocks clocks{stubs::At(2026, 3, 1, 12), 5000, "boot-1"};
};

TEST_F(OfflineReturn, TheAbsenceIsPaidOnceAfterTheReturn) {
  const double before = Game().Money;
  engine.SetPaused(true);
  clocks->Advance(7200);
  engine.SetPaused(false);
  StepFrames(2, kFrame);
  ASSERT_TRUE(Away().WaitindToCollect);
  EXPECT_EQ(Away().OfflineTimeSpan, TimeSpan(0, 2, 0, 0));
  EXPECT_NEAR(Away().Money, 7200 * M * 0.2, 1e-6);
  // The income tick paid only the two frames after the return, not the absence.
  EXPECT_NEAR(Game().Money - before, 2 * kFrame * M, 1.0);
  Away().Collect();
  // The tolerance of 1 is far below the reward of 14400, so a second payment could not hide in it.
  EXPECT_NEAR(Game().Money - before, 7200 * M * 0.2 + 2 * kFrame * M, 1.0);
}

}  // namespace
}  // namespace brickvale::testing
