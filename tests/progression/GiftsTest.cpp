#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "economy/NotificationsManager.h"
#include "progression/GiftsManager.h"
#include "progression/ICReward.h"
#include "progression/MissionsManager.h"
#include "progression/MultipliersManager.h"
#include "progression/RewardsTestSupport.h"
#include "services/ads/ScriptedAdvertisementService.h"

namespace brickvale::testing {
namespace {

// A first city earning 10 a second, with notices shown at once (the first mission is done) and a
// scripted advertisement service whose videos finish.
class Gifts : public CityFixture {
 protected:
  static constexpr double M = 10.0;

  void SetUp() override {
    CityFixture::SetUp();
    IAdvertisementService::Install(std::make_unique<ScriptedAdvertisementService>());
    StartGame();
    MakeIncome();
    ASSERT_DOUBLE_EQ(Game().MoneyPerSec(), M);
    MissionsManager::instance->Missions.front().Completed = true;
    _added = NotificationsManager::OnNotificationAdded.Subscribe([this](const Notification& notification) {
      ++added[static_cast<int>(notification.NotificationType)];
    });
  }
  void TearDown() override {
    _added.Reset();
    CityFixture::TearDown();
    IAdvertisementService::Install(nullptr);
  }
  void MakeIncome() {
    BuyFirstBuildings();
    Houses().Houses[0].BaseCapacity = 1000;
    Houses().Houses[0].PeopleCount = 300;
    Businesses().Businesses[0].BaseCapacity = 10;
    Vehicles().Vehicles[0].BaseCapacity = 10;
    ASSERT_GT(Game().MoneyPerSec(), 0);
  }
  // Takes every notice off the column, so that a full column refuses none of the offers counted.
  static void ClearColumn() {
    while (!Notifications().Notifications().empty()) {
      const Notification first = Notifications().Notifications().front();
      Notifications().CloseNotification(first);
    }
  }
  static GiftsManager& Manager() { return *GiftsManager::instance; }
  static ScriptedAdvertisementService& Ads() { return ScriptedAdvertisementService::Installed(); }
  // Offers of that kind added to the column since the test started.
  int Offers(NotificationType type) { return added[static_cast<int>(type)]; }
  // Takes the newest live offer of that kind off the column and returns its reward.
  static std::shared_ptr<ICReward> TakeOffer(NotificationType type) {
    const auto& live = Notifications().Notifications();
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
      if (it->NotificationType != type) continue;
      const Notification taken = *it;
      Notifications().CloseNotification(taken);
      return std::dynamic_pointer_cast<ICReward>(
          std::get<std::shared_ptr<NotificationReward>>(taken.NotificationObject));
    }
    return nullptr;
  }
  // Moves on to the second city; its scene starts without income.
  void MoveToSecondCity() {
    Cities().PrestigeAble = true;
    Cities().CityPrestideUp();
    StepUntilCityRuns();
    ASSERT_EQ(Cities().CurrentCityID(), 1);
    MissionsManager::instance->Missions.front().Completed = true;
  }

  // The gift timers count game seconds, not frames: quarter-second frames (exact in binary, so the
  // boundaries fall where they would at sixty a second) play the minutes these tests wait fifteen
  // times cheaper.
  void WaitSeconds(double seconds) { StepSeconds(seconds, 0.25); }

  std::map<int, int> added;
  platform::Subscription _added;
};

TEST_F(Gifts, ARandomGiftComesEvery140Seconds) {
  WaitSeconds(139);
  EXPECT_EQ(Offers(NotificationType::RandomGift), 0);
  WaitSeconds(1);
  EXPECT_EQ(Offers(NotificationType::RandomGift), 1);
  WaitSeconds(139);
  EXPECT_EQ(Offers(NotificationType::RandomGift), 1);
  WaitSeconds(1);
  EXPECT_EQ(Offers(NotificationType::RandomGift), 2);
}

TEST_F(Gifts, WithoutIncomeNoGiftIsMadeButTheTimerRunsOn) {
  Houses().Houses[0].PeopleCount = 0;
  ASSERT_EQ(Game().MoneyPerSec(), 0);
  WaitSeconds(141);
  EXPECT_EQ(Offers(NotificationType::RandomGift), 0);
  Houses().Houses[0].PeopleCount = 300;
  WaitSeconds(140);
  EXPECT_EQ(Offers(NotificationType::RandomGift), 1);
}

TEST_F(Gifts, RandomGiftsAreMostlyBoostedMoneyAndSometimesALittleGold) {
  Houses().Houses[0].PeopleCount = 300;
  MultipliersManager::Instance->AddMultipliersToOwned(6, 1);
  MultipliersManager::Instance->UseMultiplier(*MultipliersManager::Instance->BoostById(6));  // ×2
  int gold = 0;
  for (int draw = 0; draw < 500; ++draw) {
    Manager().GiveRandomGift();
    std::shared_ptr<ICReward> reward = TakeOffer(NotificationType::RandomGift);
    ASSERT_TRUE(reward);
    if (reward->RewardType == ICRewardType::Gold) {
      ++gold;
      EXPECT_TRUE(reward->Value == 3 || reward->Value == 6) << reward->Value;
    } else {
      ASSERT_EQ(reward->RewardType, ICRewardType::Money);
      const double seconds = reward->Value / (M * 2);
      EXPECT_GE(seconds, 80);
      EXPECT_LT(seconds, 120);
      EXPECT_EQ(seconds, static_cast<int>(seconds));
    }
  }
  EXPECT_GT(gold, 25);  // one in ten of 500
  EXPECT_LT(gold, 80);
}

TEST_F(Gifts, TheFirstCityMakesNoAdvertisementOffers) {
  WaitSeconds(600);
  EXPECT_EQ(Offers(NotificationType::RewardedAd), 0);
  EXPECT_GT(Offers(NotificationType::RandomGift), 0);
}

TEST_F(Gifts, FromTheSecondCityOnAnOfferComesEveryThreeToFourMinutes) {
  MoveToSecondCity();
  // The city started without income, so the first offer waits a whole interval.
  MakeIncome();
  WaitSeconds(179);
  EXPECT_EQ(Offers(NotificationType::RewardedAd), 0);
  WaitSeconds(62);
  EXPECT_EQ(Offers(NotificationType::RewardedAd), 1);
  ClearColumn();
  WaitSeconds(240);
  EXPECT_EQ(Offers(NotificationType::RewardedAd), 2);
}

TEST_F(Gifts, ACityThatEarnsWhenTheManagerStartsGetsItsFirstOfferWithinAMinute) {
  MoveToSecondCity();
  MakeIncome();
  // A fresh manager in place of the city's, starting while the city earns.
  platform::GameObject& parent = *GiftsManager::instance->gameObject().Parent();
  platform::Object::Destroy(GiftsManager::instance->gameObject());
  parent.CreateChild("GiftsManager").AddComponent<GiftsManager>();
  Step(kFrame);
  StepSeconds(44.9);
  EXPECT_EQ(Offers(NotificationType::RewardedAd), 0);
  StepSeconds(15.2);
  EXPECT_EQ(Offers(NotificationType::RewardedAd), 1);
}

TEST_F(Gifts, CitizensAreOfferedOnlyWhenTheBatchFitsTheFreePlaces) {
  struct Draws {
    int money = 0, people = 0, gold = 0;
  };
  auto draw = [this](int count) {
    Draws draws;
    for (int i = 0; i < count; ++i) {
      Manager().GiveRewardedAd();
      std::shared_ptr<ICReward> reward = TakeOffer(NotificationType::RewardedAd);
      if (!reward) {
        ADD_FAILURE() << "no offer";
        return draws;
      }
      switch (reward->RewardType) {
        case ICRewardType::Money: {
          ++draws.money;
          const double seconds = reward->Value / M;
          EXPECT_GE(seconds, 300);
          EXPECT_LT(seconds, 400);
          break;
        }
        case ICRewardType::People:
          ++draws.people;
          EXPECT_DOUBLE_EQ(reward->Value, Manager().PeopleToAdd());
          break;
        case ICRewardType::Gold:
          ++draws.gold;
          EXPECT_TRUE(reward->Value == 12 || reward->Value == 16) << reward->Value;
          break;
        default:
          ADD_FAILURE() << "unexpected reward type";
      }
    }
    return draws;
  };
  ASSERT_GT(Manager().PeopleToAdd(), 0);
  Houses().Houses[0].BaseCapacity = 300 + Manager().PeopleToAdd();  // exactly the batch: it does not fit
  const Draws full = draw(400);
  EXPECT_EQ(full.people, 0);
  EXPECT_GT(full.gold, 20);  // 0.15 / 1.15 of 400 is about 52
  EXPECT_GT(full.money, 300);

  Houses().Houses[0].BaseCapacity = 1e6;
  const Draws room = draw(700);
  EXPECT_GT(room.people, 80);  // 0.25 / 1.4 of 700 is 125
  EXPECT_GT(room.gold, 40);    // 0.15 / 1.4 of 700 is 75
  EXPECT_GT(room.money, 400);
}

TEST_F(Gifts, WithoutIncomeAnOfferIsNeverMoney) {
  Houses().Houses[0].PeopleCount = 0;
  ASSERT_EQ(Game().MoneyPerSec(), 0);
  int offers = 0;
  for (int i = 0; i < 200; ++i) {
    Manager().GiveRewardedAd();
    if (std::shared_ptr<ICReward> reward = TakeOffer(NotificationType::RewardedAd)) {
      ++offers;
      EXPECT_NE(reward->RewardType, ICRewardType::Money);
    }
  }
  EXPECT_GT(offers, 0);
  EXPECT_LT(offers, 100);  // the money draws, 1 / 1.4 of them, make none
}

TEST_F(Gifts, ARandomGiftIsGivenAtOnceWithAnInterstitial) {
  const int32_t gold = Gold().Gold;
  const int interstitials = Ads().InterstitialsShown();
  Manager().CollectRandomGift(std::make_shared<ICReward>(ICRewardType::Gold, 3));
  EXPECT_EQ(Gold().Gold, gold + 3);
  EXPECT_EQ(Ads().InterstitialsShown(), interstitials + 1);
  // Nothing depends on the advertisement: without a service the gift still comes.
  IAdvertisementService::Install(nullptr);
  Manager().CollectRandomGift(std::make_shared<ICReward>(ICRewardType::Gold, 6));
  EXPECT_EQ(Gold().Gold, gold + 9);
}

TEST_F(Gifts, AnAdvertisementOfferIsGivenOnlyWhenTheVideoFinishes) {
  MessagesSeen seen;
  const double money = Game().Money;
  Ads().SetRewardedFinished(false);
  Manager().ShowRewardedAd(std::make_shared<ICReward>(ICRewardType::Money, 5000));
  EXPECT_EQ(Game().Money, money);
  EXPECT_EQ(seen.Texts(), std::vector<std::string>{"Error! Ad not finished"});
  // The offer is lost with the video: a late answer gives nothing.
  Manager().RewardedWatchResponse(true);
  EXPECT_EQ(Game().Money, money);

  Ads().SetRewardedFinished(true);
  const int shown = Ads().RewardedShown();
  Manager().ShowRewardedAd(std::make_shared<ICReward>(ICRewardType::Money, 5000));
  EXPECT_EQ(Ads().RewardedShown(), shown + 1);
  EXPECT_DOUBLE_EQ(Game().Money, money + 5000);
  // Given with its message this time.
  ASSERT_EQ(seen.messages.size(), 2u);
  EXPECT_EQ(seen.messages[1].Image, "Money");
}

TEST_F(Gifts, AnOfferWhoseVideoCannotBeShownIsLostAndThePlayerTold) {
  MessagesSeen seen;
  const int32_t gold = Gold().Gold;
  Ads().SetReady(false);
  Manager().ShowRewardedAd(std::make_shared<ICReward>(ICRewardType::Gold, 12));
  IAdvertisementService::Install(nullptr);
  Manager().ShowRewardedAd(std::make_shared<ICReward>(ICRewardType::Gold, 16));
  EXPECT_EQ(Gold().Gold, gold);
  EXPECT_EQ(seen.Texts(), (std::vector<std::string>{"Error! Ad not finished", "Error! Ad not finished"}));
}

}  // namespace
}  // namespace brickvale::testing
