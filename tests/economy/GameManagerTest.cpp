#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "economy/CityFixture.h"
#include "economy/PrestigeBonus.h"
#include "foundation/SceneIndex.h"
#include "platform/Time.h"
#include "platform/input/TouchInput.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

// A running first city whose one house, business and vehicle the tests size as they need.
class Ledger : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
  }
  // Capacities of the first house, business and vehicle, and the citizens living in the house.
  void Economy(double citizens, double businessCapacity, double vehicleCapacity) {
    Houses().Houses[0].BaseCapacity = std::max(citizens, 1.0);
    Houses().Houses[0].PeopleCount = citizens;
    Businesses().Businesses[0].BaseCapacity = businessCapacity;
    Vehicles().Vehicles[0].BaseCapacity = vehicleCapacity;
  }
};

TEST_F(Ledger, IncomeIsTheSmallestOfDemandStoresAndCarsTimesThePurchaseValue) {
  struct Case {
    const char* name;
    double citizens;
    double businesses;
    double vehicles;
    double purchaseInterval;
    double expected;  // at a purchase value of 10
  };
  const Case cases[] = {
      {"CarsLimit", 100, 50, 2, 1, 20},        {"DemandLimits", 100, 50, 50, 1, 100.0 / 3.0},
      {"StoresLimit", 100, 1.5, 50, 1, 15},    {"ResearchRaisesDemand", 100, 50, 50, 1.5, 50},
      {"NoCarsNoIncome", 100, 50, 0, 1, 0},    {"NoStoresNoIncome", 100, 0, 50, 1, 0},
      {"NoCitizensNoIncome", 0, 50, 50, 1, 0}, {"FractionsOfCitizensDoNotShop", 29.9, 50, 50, 1, 29.0 / 3.0},
  };
  Upgrades().C_PurchaseValueIncreased.Value = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Economy(c.citizens, c.businesses, c.vehicles);
    Upgrades().C_PurchaseInterval.Value = c.purchaseInterval;
    EXPECT_NEAR(Game().MoneyPerSec(), c.expected, 1e-9);
  }
}

TEST_F(Ledger, TheTickCreditsTheMeasuredTimeSoASlowFrameIsPaidInFull) {
  Economy(300, 10, 10);  // 10 per second at purchase value 1
  BoostsManager::Instance->X2Boost = true;
  People().RunningPeople = 10;
  Upgrades().C_BonusPerRunningPercent.Value = 5;  // bonus 1.5
  ASSERT_EQ(Businesses().CurrentBonusPerRunning(), 1.5);
  Step(1.0 / 20);  // line the tick up with this frame
  double before = Game().Money;
  Step(0.05);
  const double normal = Game().Money - before;
  // The tick's clock is a float of real seconds: the city starts after the loading screen, over a
  // second in, where one float step is about 1e-7 s, so a credit is exact to about 1e-5 of itself.
  EXPECT_NEAR(normal, 2 * 0.05 * 1.5 * 10, 1.5 * 1e-5);
  before = Game().Money;
  Step(0.2);
  EXPECT_NEAR(Game().Money - before, 4 * normal, 6.0 * 1e-5);
  // Income per real second does not depend on the frame rate.
  before = Game().Money;
  StepFrames(60, 1.0 / 60);
  EXPECT_NEAR(Game().Money - before, 30, 30 * 1e-5);
}

TEST_F(Ledger, CreditingRaisesEveryTotalAndTheBestCityValueNeverFalls) {
  Game().Money = 50;
  Game().CityEarnings = 10;
  Game().PrestigeEarnings = 20;
  Game().LifetimeEarnigns = 30;
  int changes = 0;
  platform::Subscription onMoney = GameManager::OnMoneyChanged.Subscribe([&] { ++changes; });
  Economy(300, 10, 10);
  Game().AddMoney(100);
  EXPECT_EQ(Game().Money, 150);
  EXPECT_EQ(Game().CityEarnings, 110);
  EXPECT_EQ(Game().PrestigeEarnings, 120);
  EXPECT_EQ(Game().LifetimeEarnigns, 130);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Game().BestCityValue, 10 * 86400);
  Economy(0, 10, 10);
  Game().AddMoney(1);
  EXPECT_EQ(Game().BestCityValue, 10 * 86400);

  Game().SubstractMoney(200);
  EXPECT_EQ(Game().Money, -49);
  EXPECT_EQ(changes, 3);
  Game().Money = 150;
  EXPECT_TRUE(Game().CanBuild(150));
  EXPECT_FALSE(Game().CanBuild(150.01));
}

TEST_F(Ledger, ANonFiniteAmountIsRefusedAndCannotPoisonThePermanentTotals) {
  Game().Money = 5;
  Game().LifetimeEarnigns = 7;
  testing_support::LogCapture log;
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    Game().AddMoney(bad);
    Game().SubstractMoney(bad);
  }
  EXPECT_EQ(Game().Money, 5);
  EXPECT_EQ(Game().LifetimeEarnigns, 7);
  EXPECT_TRUE(log.Contains("[GameManager] AddMoney ignored a non-finite amount: nan"));
  // A city value that is not finite (an infinite purchase value with no car: 0 × ∞) is not taken.
  Economy(300, 10, 0);
  Houses().Houses[0].BaseCapacity = 300;
  BusinessesManager::Instance->Businesses[0].BaseCapacity = 10;
  Cities().Cities[0].PurchaseValue = std::numeric_limits<double>::infinity();
  Game().AddMoney(1);
  EXPECT_EQ(Game().BestCityValue, 0);
  EXPECT_EQ(Game().Money, 6);
}

TEST_F(Ledger, TimeInTheBackgroundIsNotPaidByTheFirstTickAfterIt) {
  Economy(300, 10, 10);
  StepSeconds(1);
  const double before = Game().Money;
  engine.SetPaused(true);
  clock.Advance(3600);  // an hour away; offline earnings pay for it
  engine.SetPaused(false);
  StepSeconds(1);
  // A second of income, less the part of a tick on either side of the absence that no tick paid.
  EXPECT_NEAR(Game().Money - before, 10, 0.25);
}

TEST_F(Ledger, TheTickCountsThePurchasesOfEveryCitizen) {
  Economy(300, 10, 10);
  const double rate = People().TotalPurchasesPerSec();
  ASSERT_NEAR(rate, 10, 1e-9);  // 300 citizens at one purchase every 30 s
  const double before = Game().CityPurchasesMade;
  StepSeconds(6);
  EXPECT_NEAR(Game().CityPurchasesMade - before, 6 * rate, 0.1 * rate);
}

TEST_F(Ledger, MovingOnForgetsTheCityTotalsAndKeepsTheOthers) {
  Economy(300, 10, 10);
  Game().AddMoney(1000);
  Game().CityPurchasesMade = 12;
  const double best = Game().BestCityValue;
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  EXPECT_EQ(Cities().CurrentCityID(), 1);
  EXPECT_EQ(Game().Money, 0);
  EXPECT_EQ(Game().CityEarnings, 0);
  EXPECT_EQ(Game().CityPurchasesMade, 0);
  EXPECT_EQ(Game().PrestigeEarnings, 1000);
  EXPECT_EQ(Game().LifetimeEarnigns, 1000);
  EXPECT_EQ(Game().BestCityValue, best);
  EXPECT_EQ(Houses().HousesBuilt(), 0);
  EXPECT_EQ(Houses().Houses.front().CityId, 1);

  PrestigeBonus::OnPrestige.Raise();
  StepUntilCityRuns();
  EXPECT_EQ(Cities().CurrentCityID(), 0);
  EXPECT_EQ(Game().PrestigeEarnings, 0);
  EXPECT_EQ(Game().LifetimeEarnigns, 1000);
  EXPECT_EQ(Game().BestCityValue, best);
}

TEST_F(Ledger, TheLedgerKeepsExactlyOneTouchInputThroughSceneLoads) {
  auto inputs = [] { return Game().gameObject().GetComponents<platform::TouchInput>(); };
  ASSERT_EQ(inputs().size(), 1u);
  platform::TouchInput* first = inputs().front();
  EXPECT_TRUE(first->isActiveAndEnabled());
  engine.Scenes().LoadScene(SceneIndex::kCharacters, platform::LoadSceneMode::Additive);
  StepFrames(3);
  ASSERT_EQ(inputs().size(), 1u);
  EXPECT_NE(inputs().front(), first) << "a fresh input after every scene load";
  EXPECT_TRUE(inputs().front()->isActiveAndEnabled());
}

}  // namespace
}  // namespace brickvale::testing
