/*
 * Checks when the starter pack is offered, how long it lasts and that it is set only once. The
 * fixture counts change events from before the game starts, and gives the first buildings enough
 * capacity and people to earn. Tests then steer the income or prestige, step time and read the
 * manager's current offer.
 */
#include <gtest/gtest.h>

#include "economy/CityFixture.h"
#include "foundation/SaveManager.h"
#include "foundation/ZorvTime.h"
#include "platform/Subscription.h"
#include "progression/MissionsManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/SpecialOffersManager.h"

namespace brickvale::testing {
namespace {

using platform::TimeSpan;

class SpecialOffers : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    // Subscribed before StartGame, because the event raised during the start is part of the
    // expected counts.
    changed = SpecialOffersManager::OnCurrentOfferChanged.Subscribe([this] { ++changes; });
    StartGame();
    BuyFirstBuildings();
    Houses().Houses[0].BaseCapacity = 1000;
    Houses().Houses[0].PeopleCount = 100;
    Businesses().Businesses[0].BaseCapacity = 100;
    Vehicles().Vehicles[0].BaseCapacity = 100;
  }
  void TearDown() override {
    changed.Reset();
    CityFixture::TearDown();
  }
  static SpecialOffersManager& Offers() { return *SpecialOffersManager::Instance; }
  // The purchase value that makes the base income `income` a second.
  static void SetIncome(double income) {
    Upgrades().C_PurchaseValueMultiply.Value = 1.0;
    const double base = Game().MoneyPerSec();
    ASSERT_GT(base, 0);
    Upgrades().C_PurchaseValueMultiply.Value = income / base;
  }

  int changes = 0;
  platform::Subscription changed;
};

TEST_F(SpecialOffers, TheStarterPackAppearsOnceTheIncomeReaches300) {
  EXPECT_EQ(changes, 1);  // the button reads the restored state once the manager runs
  SetIncome(250);
  // Five seconds at 250 must bring nothing, while exactly 300 is enough within 1.1 seconds.
  StepSeconds(5);
  EXPECT_EQ(Offers().CurrentOfferId, "");
  SetIncome(300);
  StepSeconds(1.1);
  EXPECT_EQ(Offers().CurrentOfferId, "STARTER_PACK");
  // Despite its name, the field holds the moment the offer ends, 12 hours ahead.
  EXPECT_NEAR((Offers().CurrentOfferStart - ZorvTime::UTCNow()).TotalHours(), 12.0, 0.001);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(Offers().IsOfferBoughtAlready("STARTER_PACK"));
  Offers().SpecialOffersBought.push_back("STARTER_PACK");
  EXPECT_TRUE(Offers().IsOfferBoughtAlready("STARTER_PACK"));
}

TEST_F(SpecialOffers, TheOfferIsSetOnceForTheWholeGameAndKeepsItsEnd) {
  Offers().SetCurrentOffer();
  const platform::DateTime end = Offers().CurrentOfferStart;
  Step(3600);
  Offers().SetCurrentOffer();
  EXPECT_EQ(Offers().CurrentOfferStart, end);
  // One event came from the start and one from the first call; the second call neither moves the
  // end nor raises another.
  EXPECT_EQ(changes, 2);
  // Through a move to the next city and the save it makes, the same offer and end.
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  StepSeconds(2);
  EXPECT_EQ(Offers().CurrentOfferId, "STARTER_PACK");
  EXPECT_EQ(Offers().CurrentOfferStart, end);
}

TEST_F(SpecialOffers, APlayerWhoPrestigedGetsTheStarterPackASecondAfterStart) {
  Game().AddMoney(1e12);
  for (Mission& mission : MissionsManager::instance->Missions) {
    if (mission.Reward.RewardType == ICRewardType::PrestigePoints) mission.Completed = true;
  }
  ASSERT_TRUE(PrestidgeManager::instance->PrestigeAvailable());
  PrestidgeManager::instance->Prestige();
  StepUntilCityRuns();
  // The income is 0 here, so the offer that follows can only come from the prestige and not from
  // reaching 300.
  ASSERT_EQ(Game().MoneyPerSec(), 0);
  EXPECT_EQ(Offers().CurrentOfferId, "");
  StepSeconds(1.1);
  EXPECT_EQ(Offers().CurrentOfferId, "STARTER_PACK");
}

}  // namespace
}  // namespace brickvale::testing
