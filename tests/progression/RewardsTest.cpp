/*
 * Checks what a reward says about itself and what giving it does to the city: money, gold, people,
 * prestige points, boosts and parcels. A test builds an ICReward from a kind and an amount, calls
 * ToString or GiveReward, and then reads the managers, the sounds held and the messages announced.
 * Those managers are shared instances, so the fixture starts a game and buys the first buildings
 * before a reward is given. Sounds and balances are mostly read before and after, which keeps the
 * setup's own effects out of the result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/NumbersTools.h"
#include "foundation/TimeTools.h"
#include "platform/Subscription.h"
#include "progression/ICReward.h"
#include "progression/MultipliersManager.h"
#include "progression/ParcelManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/RewardsTestSupport.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

class Rewards : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
  }
  // The result of the lookup is dereferenced unchecked, so the ID must be one the game has.
  static MultiplierBoost& Boost(int32_t id) { return *MultipliersManager::Instance->BoostById(id); }
  // Gives parcels until no slot is empty. The assertion also ends the loop: if a parcel could not
  // be given while a slot stayed empty, it would otherwise run forever. It leaves only this
  // helper, not the calling test.
  static void FillParcelSlots() {
    while (ParcelManager::Instance->AnySlotEmpty()) ASSERT_TRUE(ParcelManager::Instance->GiveParcel());
  }
};

TEST_F(Rewards, TextsNameTheKindAndAmount) {
  struct Case {
    const char* name;
    ICReward reward;
    std::string expected;
  };
  const Case cases[] = {
      {"Gold", {ICRewardType::Gold, 6}, "<sprite=13>6"},
      {"GoldWithoutDecimals", {ICRewardType::Gold, 12.0}, "<sprite=13>12"},
      {"PrestigePoints", {ICRewardType::PrestigePoints, 3}, "<sprite=21>3"},
      {"Money", {ICRewardType::Money, 1234567}, NumbersTools::MoneyShort(1234567)},
      {"People", {ICRewardType::People, 250}, NumbersTools::PeopleShort(250)},
      {"Boost", {ICRewardType::Boost, 6}, Boost(6).MultiplierStringWithTime()},
      {"SpecialDeliveryWithAnEmptySlot", {ICRewardType::SpecialDelivery, 0}, "<sprite=18> special delivery"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases are const, so the text is asked of a copy that ToString is free to change.
    ICReward reward = c.reward;
    EXPECT_EQ(reward.ToString(), c.expected);
  }
  // Filled only after the loop, because the delivery case above needs an empty slot.
  FillParcelSlots();
  ICReward delivery(ICRewardType::SpecialDelivery, 0);
  EXPECT_EQ(delivery.ToString(), "<sprite=18> all slots full");
}

TEST_F(Rewards, MoneyBelowOneIsShownAndGivenAsOne) {
  ICReward reward(ICRewardType::Money, 0.4);
  EXPECT_EQ(reward.ToString(), NumbersTools::MoneyShort(1));
  // The raised amount is kept in the reward itself: 0.4 has become 1 before it is given, so the
  // text and the payment agree.
  EXPECT_EQ(reward.Value, 1);
  const double before = Game().Money;
  const int cashSounds = Holding(Sfx().UICashReward);
  MessagesSeen seen;
  // The first flag asks for the sound and the second for the message; with true and false the cash
  // sound is heard and no message appears.
  EXPECT_TRUE(reward.GiveReward(true, false));
  EXPECT_DOUBLE_EQ(Game().Money, before + 1);
  EXPECT_EQ(Holding(Sfx().UICashReward), cashSounds + 1);
  EXPECT_TRUE(seen.messages.empty());
}

TEST_F(Rewards, MoneyAndCitizensAreAnnouncedOnlyWhenAsked) {
  MessagesSeen seen;
  ICReward money(ICRewardType::Money, 5000);
  EXPECT_TRUE(money.GiveReward(false, true));
  ICReward people(ICRewardType::People, 3);
  // The people of a reward go to the first house, so its count is the one compared.
  const double citizens = Houses().Houses[0].PeopleCount;
  EXPECT_TRUE(people.GiveReward(false, true));
  EXPECT_DOUBLE_EQ(Houses().Houses[0].PeopleCount, citizens + 3);
  ASSERT_EQ(seen.messages.size(), 2u);
  EXPECT_EQ(seen.messages[0].Message, NumbersTools::MoneyShort(5000));
  EXPECT_EQ(seen.messages[0].Image, "Money");
  EXPECT_EQ(seen.messages[0].SfxSound, &Sfx().UICashReward);
  EXPECT_EQ(seen.messages[1].Message, NumbersTools::PeopleShort(3));
  EXPECT_EQ(seen.messages[1].Image, "People");
}

TEST_F(Rewards, GoldIsCreditedAndAnnouncedToTheAnimation) {
  std::vector<double> animated;
  // The listener has to be held in a variable, as the subscription ends with the object that holds
  // it.
  platform::Subscription listener =
      ICReward::OnGiveGoldReward.Subscribe([&](double amount) { animated.push_back(amount); });
  const int32_t gold = Gold().Gold;
  const int openSounds = Holding(Sfx().UIGoldRewardOpen);
  ICReward reward(ICRewardType::Gold, 6);
  EXPECT_TRUE(reward.GiveReward(true, true));
  EXPECT_EQ(Gold().Gold, gold + 6);
  EXPECT_EQ(animated, std::vector<double>{6});
  EXPECT_EQ(Holding(Sfx().UIGoldRewardOpen), openSounds + 1);
}

// Points from a reward go straight to the balance: 3 are added while the count of prestiges and
// the city stay at 0.
TEST_F(Rewards, PrestigePointsAddWithoutAPrestige) {
  ICReward reward(ICRewardType::PrestigePoints, 3);
  EXPECT_TRUE(reward.GiveReward(false, false));
  EXPECT_EQ(PrestidgeManager::instance->PrestigePoints, 3);
  EXPECT_EQ(PrestidgeManager::instance->Prestiges, 0);
  EXPECT_EQ(Cities().CurrentCityID(), 0);
}

TEST_F(Rewards, ABoostGoesToTheStockAndIsAlwaysAnnounced) {
  MessagesSeen seen;
  ICReward reward(ICRewardType::Boost, 6);
  const int32_t owned = Boost(6).AmountOwned;
  // Both flags are false and a message is still expected, unlike for money and people. The boost
  // is only stocked: the owned count rises by 1 and none becomes active.
  EXPECT_TRUE(reward.GiveReward(false, false));
  EXPECT_EQ(Boost(6).AmountOwned, owned + 1);
  EXPECT_TRUE(MultipliersManager::Instance->ActiveMultipliers().empty());
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0].Message,
            Boost(6).MultiplierStringWhite() + "\n" + TimeTools::FormatLong(Boost(6).Duration()));
  EXPECT_EQ(seen.messages[0].Image, "MultiplierBlue");
  EXPECT_EQ(seen.messages[0].SfxSound, &Sfx().UINotificationPanelInAnimation);
}

TEST_F(Rewards, ARewardNamingNoBoostIsSkippedWithALogLineAndNoMessage) {
  MessagesSeen seen;
  testing_support::LogCapture log;
  ICReward reward(ICRewardType::Boost, 99);
  // A false result tells the caller that nothing was given; even with both flags set, no message
  // may claim otherwise.
  EXPECT_FALSE(reward.GiveReward(true, true));
  EXPECT_TRUE(log.Contains("[ICReward] No profit boost has ID 99: reward skipped"));
  EXPECT_TRUE(seen.messages.empty());
  EXPECT_EQ(reward.ToString(), "");
}

TEST_F(Rewards, AmountsThatAreNoNumberOfZeroOrMoreGiveNothing) {
  const double money = Game().Money;
  const int32_t gold = Gold().Gold;
  MessagesSeen seen;
  testing_support::LogCapture log;
  for (ICRewardType type :
       {ICRewardType::Money, ICRewardType::Gold, ICRewardType::People, ICRewardType::PrestigePoints}) {
    // NaN compares false with every number, so a plain test for less than 0 would let it through,
    // and infinity would pass it as well. Four kinds with three values each make 12 refusals.
    for (double value :
         {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
      ICReward reward(type, value);
      EXPECT_FALSE(reward.GiveReward(true, true));
    }
  }
  EXPECT_TRUE(log.Contains("[ICReward] A reward amount must be a number of 0 or more"));
  EXPECT_EQ(Game().Money, money);
  EXPECT_EQ(Gold().Gold, gold);
  EXPECT_EQ(PrestidgeManager::instance->PrestigePoints, 0);
  EXPECT_TRUE(seen.messages.empty());
}

TEST_F(Rewards, AHugeGoldAmountIsHeldAtTheLargestCount) {
  Gold().Gold = 0;
  // Converting 1e30 straight to a 32-bit integer is undefined in C++, so the amount has to be
  // limited first; the balance ends at 2147483647.
  ICReward reward(ICRewardType::Gold, 1e30);
  EXPECT_TRUE(reward.GiveReward(false, false));
  EXPECT_EQ(Gold().Gold, std::numeric_limits<int32_t>::max());
}

TEST_F(Rewards, ASpecialDeliveryFillsASlotAndIsLostWhenAllAreFull) {
  ICReward delivery(ICRewardType::SpecialDelivery, 0);
  auto filled = [] {
    int count = 0;
    for (const Parcel& parcel : ParcelManager::Instance->Parcels)
      count += parcel.ParcelType != ParcelType::Empty;
    return count;
  };
  const int before = filled();
  // Without a free slot at the start, the rise by one expected below could not happen.
  ASSERT_LT(before, 4);
  EXPECT_TRUE(delivery.GiveReward(true, false));
  EXPECT_EQ(filled(), before + 1);
  FillParcelSlots();
  // With all four slots taken the reward still reports success, although the parcel is dropped and
  // the count stays at 4.
  EXPECT_TRUE(delivery.GiveReward(true, false));
  EXPECT_EQ(filled(), 4);
}

}  // namespace
}  // namespace brickvale::testing
