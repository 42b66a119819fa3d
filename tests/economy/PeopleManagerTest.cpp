/*
 * Checks promotion, where a tap spends one unit of a meter to put a citizen into a house, and the
 * figures that follow from the number of citizens. Each test starts in a running city with its
 * first buildings bought, then sets house counts, the meter or research values directly and steps
 * time by known amounts. Time matters because the last tap holds back the refill and locks the
 * camera. A tap is either Promote alone or PromoteTown followed by PromoteRelease, with
 * PromoteHeld called on each frame in between for a hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "economy/CityFixture.h"
#include "platform/Time.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

class Promotion : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
  }
};

TEST_F(Promotion, CitizensAreTheWholePartOfWhatTheHousesHold) {
  Houses().Houses[0].PeopleCount = 5.4;
  Houses().Houses[1].PeopleCount = 7.3;
  // The sum 12.7 is cut to 12, not rounded to 13. Purchases use the whole number too: one per
  // citizen every 30 seconds, so 12 / 30 = 0.4 a second.
  EXPECT_EQ(People().People(), 12);
  EXPECT_NEAR(People().TotalPurchasesPerSec(), 12.0 / 30.0, 1e-12);
}

TEST_F(Promotion, ATapDrawsOnTheMeterWhileItIsAboveZero) {
  int newcomers = 0;
  int32_t house = -1;
  platform::Subscription onNew = PeopleManager::OnNewPersonInTown.Subscribe([&](int32_t id) {
    ++newcomers;
    house = id;
  });
  // Being above zero is enough for a tap, which still costs a full unit: 0.4 - 1 = -0.6. Below
  // zero the next tap is refused.
  People().CurrentPromotion = 0.4;
  People().PromoteTown();
  People().PromoteRelease();
  EXPECT_NEAR(People().CurrentPromotion, -0.6, 1e-12);
  EXPECT_EQ(People().LifetimePeoplePromotion, 1);
  EXPECT_EQ(Houses().Houses[0].PeopleCount, 1);
  EXPECT_EQ(newcomers, 1);
  EXPECT_EQ(house, Houses().Houses[0].ID);
  const int depleted = Holding(Sfx().UIPromoteDepleted);
  // Moves the clock on, so the tap time checked at the end can only come from the refused tap.
  StepFrames(3);
  People().Promote();
  EXPECT_NEAR(People().CurrentPromotion, -0.6, 1e-12);
  EXPECT_EQ(People().LifetimePeoplePromotion, 1);
  EXPECT_EQ(Holding(Sfx().UIPromoteDepleted), depleted + 1);
  EXPECT_EQ(People().lastPromoteTime, static_cast<float>(platform::Time::time()))
      << "a failed tap still counts as a tap";
}

TEST_F(Promotion, WithEveryHouseFullATapIsRefusedWithANotice) {
  // Half a place is not room for a citizen, so this house counts as full.
  Houses().Houses[0].PeopleCount = Houses().Houses[0].Capacity() - 0.5;
  testing_support::LogCapture log;
  const double meter = People().CurrentPromotion;
  People().Promote();
  EXPECT_EQ(People().CurrentPromotion, meter);
  // The notice is raised, and turned away as every house-capacity notice is.
  EXPECT_TRUE(log.Contains(
      "[NotificationsManager] Not shown: HouseCapacity \"Houses full. Build new Houses or upgrade houses "
      "capacity!\""));
  EXPECT_TRUE(HeldNotifications(NotificationType::HouseCapacity).empty());
}

TEST_F(Promotion, TheMeterRestsWhileTappingAndRefillsAfterHalfASecond) {
  EXPECT_EQ(People().RefillPerSec(), 3);
  EXPECT_EQ(People().MaxPromotion(), 200);
  People().Promote();
  // Set after the tap, so the refill starts from exactly zero.
  People().CurrentPromotion = 0;
  // The refill waits until more than half a second after the tap.
  StepSeconds(0.5);
  EXPECT_EQ(People().CurrentPromotion, 0);
  // Then 0.3 every 0.1 s: 666 steps leave it just short of full, and the 667th fills it.
  double last = 0;
  int steps = 0;
  // Only frames that change the meter count as steps. 666 × 0.3 = 199.8, and the next step would
  // reach 200.1 but is capped at 200. The limit of 1000 ends the loop if the refill stalls.
  while (People().CurrentPromotion < 200 && steps < 1000) {
    Step(0.1);
    if (People().CurrentPromotion != last) {
      ++steps;
      last = People().CurrentPromotion;
      if (steps == 666) {
        EXPECT_NEAR(last, 199.8, 1e-6);
      }
    }
  }
  EXPECT_EQ(steps, 667);
  EXPECT_EQ(People().CurrentPromotion, 200);
}

TEST_F(Promotion, HoldingPromotesAtTheResearchedRateAndNeverWithoutIt) {
  struct Case {
    const char* name;
    double holdPerSec;
    int32_t heldPerSec;
    int expectedPromotions;  // in the 1.1 s after the tap, the tap included
  };
  // The rate is cut to a whole number: 4.9 becomes 4, a repeat every 0.25 s, so four repeats by
  // 1.0 s plus the tap make 5. At 2 a second the repeats at 0.5 and 1.0 s make 3 with the tap.
  const Case cases[] = {
      {"NoResearchNeverRepeats", 0, 0, 1},
      {"FractionDropped", 4.9, 4, 5},
      {"TwoPerSecond", 2, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Houses().Houses[0].PeopleCount = 0;
    // Ample room and a full meter leave the repeat rate as the only limit.
    Houses().Houses[0].BaseCapacity = 1000;
    People().CurrentPromotion = 200;
    Upgrades().E_HoldPromotionPerSec.Value = c.holdPerSec;
    EXPECT_EQ(People().HeldPerSec(), c.heldPerSec);
    const double before = People().LifetimePeoplePromotion;
    People().PromoteTown();
    for (int frame = 0; frame < 110; ++frame) {
      Step(0.01);
      People().PromoteHeld();
    }
    People().PromoteRelease();
    EXPECT_EQ(People().LifetimePeoplePromotion - before, c.expectedPromotions);
  }
  Upgrades().E_HoldPromotionPerSec.Value = 4.9;
  EXPECT_FLOAT_EQ(People().AutoPromotionInterval(), 0.25f);
  // A zero rate gives an infinite interval, so a hold never comes due.
  Upgrades().E_HoldPromotionPerSec.Value = 0;
  EXPECT_TRUE(std::isinf(People().AutoPromotionInterval()));
  EXPECT_FALSE(People().CanPromote());
}

TEST_F(Promotion, TheCameraIsLockedForAMomentAfterATap) {
  People().Promote();
  Step(0.25);
  EXPECT_TRUE(People().LockCam());
  // Still locked at 0.27 s and free at 0.29 s, so the lock ends between the two.
  Step(0.02);
  EXPECT_TRUE(People().LockCam());
  Step(0.02);
  EXPECT_FALSE(People().LockCam());
}

TEST_F(Promotion, RunningCitizensNeverGoBelowZero) {
  // A stop with nobody running is ignored. Had it counted as -1, the two starts and one stop below
  // would end at 0 instead of 1.
  People().NewPersonStopMoving();
  EXPECT_EQ(People().RunningPeople, 0);
  People().NewPersonStartMoving();
  People().NewPersonStartMoving();
  People().NewPersonStopMoving();
  EXPECT_EQ(People().RunningPeople, 1);
}

}  // namespace
}  // namespace brickvale::testing
