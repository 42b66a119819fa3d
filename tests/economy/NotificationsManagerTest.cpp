/*
 * Exercises the notification list through a whole running game. Notices raised before the first
 * mission is completed wait in a pending queue, and stepping the game after its completion moves
 * them to the live list; from then on a new notice goes to the live list at once or is refused.
 * The fixture records the added and removed events, so a test can compare what was announced with
 * what the two lists hold. Refusals are read from the log, which gives the notice and the reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "economy/NotificationsManager.h"
#include "progression/ICReward.h"
#include "progression/MissionsManager.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

// The rules of the notification list in a running game; the first mission of a new game is open.
class NotificationRules : public CityFixture {
 protected:
  // Subscribing after the game has started keeps anything raised during start-up out of the two
  // vectors. The handlers store copies, so a test can still read a notice after it has left the
  // list.
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    _onAdded = NotificationsManager::OnNotificationAdded.Subscribe(
        [this](const Notification& n) { added.push_back(n); });
    _onRemoved = NotificationsManager::OnNotificationRemoved.Subscribe(
        [this](const Notification& n) { removed.push_back(n); });
  }
  // Sets the flag directly, so waiting notices move only when the game is stepped afterwards. A
  // failed ASSERT here returns from this helper alone; the calling test carries on.
  static void CompleteFirstMission() {
    ASSERT_FALSE(MissionsManager::instance->Missions.empty());
    MissionsManager::instance->Missions.front().Completed = true;
  }
  // True means the notice was taken, not that it is listed: a repeated or a house-capacity notice
  // also returns true before the first mission is completed. With the default text, two calls of
  // one type raise equal notices.
  static bool Show(NotificationType type, std::string text = "t") {
    return Notifications().ShowNotification(type, std::move(text), true);
  }
  static size_t Live() { return Notifications().Notifications().size(); }
  static size_t Waiting() { return Notifications().PendingNotifications().size(); }

  std::vector<Notification> added;
  std::vector<Notification> removed;

 private:
  platform::Subscription _onAdded;
  platform::Subscription _onRemoved;
};

TEST_F(NotificationRules, BeforeTheFirstMissionANoticeWaitsOnceAndIsAddedWhenItIsCompleted) {
  ASSERT_FALSE(NotificationsManager::FirstMissionCompleted());
  EXPECT_TRUE(Show(NotificationType::BusinessCapacity));
  EXPECT_TRUE(Show(NotificationType::BusinessCapacity)) << "the same notice again is still on hold";
  EXPECT_TRUE(Show(NotificationType::VehicleCapacity, "cars"));
  EXPECT_EQ(Live(), 0u);
  EXPECT_EQ(Waiting(), 2u) << "held once each";
  // Three seconds is well over the release time allowed below, so the empty list shows that time
  // alone releases nothing.
  StepSeconds(3);
  EXPECT_EQ(Live(), 0u);
  CompleteFirstMission();
  StepSeconds(1.1);
  ASSERT_EQ(Live(), 2u) << "released within a second, in the order raised";
  EXPECT_EQ(Waiting(), 0u);
  const auto& list = Notifications().Notifications();
  // IDs count from 1 in the order of adding, and the repeated notice used none up.
  EXPECT_EQ(list[0].ID, 1);
  EXPECT_EQ(list[0].NotificationType, NotificationType::BusinessCapacity);
  EXPECT_EQ(list[1].ID, 2);
  EXPECT_EQ(list[1].NotificationObject, NotificationObject("cars"));
  EXPECT_EQ(added.size(), 2u);
}

TEST_F(NotificationRules, HouseCapacityIsNeverHeldNorAdded) {
  testing_support::LogCapture log;
  EXPECT_TRUE(Show(NotificationType::HouseCapacity, "Houses full."))
      << "taken while the first mission is open";
  EXPECT_EQ(Waiting(), 0u) << "but never queued: it would be refused";
  EXPECT_TRUE(log.Contains("[NotificationsManager] Not shown: HouseCapacity \"Houses full.\""));
  // A raiser that keeps asking (a promote tap on full houses) is logged once.
  EXPECT_TRUE(Show(NotificationType::HouseCapacity, "Houses full."));
  EXPECT_TRUE(Show(NotificationType::HouseCapacity, "Houses full."));
  const std::vector<std::string> lines = log.Lines();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find("Houses full.") != std::string::npos; }),
      1);
  CompleteFirstMission();
  // Once the mission is completed the answer turns from true to false, though the notice is listed
  // in neither case.
  EXPECT_FALSE(Show(NotificationType::HouseCapacity));
  StepSeconds(2);
  EXPECT_EQ(Live(), 0u);
  EXPECT_TRUE(added.empty());
}

TEST_F(NotificationRules, AtMostFiveLiveAndFiveWaiting) {
  // Six different kinds, because equal notices are held only once and would not fill the queue.
  // HouseCapacity is left out since it is never queued.
  const NotificationType kinds[] = {NotificationType::RandomGift,      NotificationType::RewardedAd,
                                    NotificationType::ResearchInfo,    NotificationType::BusinessCapacity,
                                    NotificationType::VehicleCapacity, NotificationType::DailyGift};
  testing_support::LogCapture log;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Show(kinds[i])) << i;
  EXPECT_FALSE(Show(kinds[5])) << "a sixth could never be added when the five are released";
  EXPECT_TRUE(log.Contains("Not shown: DailyGift \"t\" (five notices are already waiting)"));
  EXPECT_EQ(Waiting(), 5u);
  CompleteFirstMission();
  StepSeconds(1.1);
  EXPECT_EQ(Live(), 5u);
  EXPECT_FALSE(Show(kinds[5]));
  // The reason in brackets tells the two limits apart: waiting notices before the mission, live
  // ones after it.
  EXPECT_TRUE(log.Contains("Not shown: DailyGift \"t\" (the list is full)"));
  Notifications().CloseNotification(Notifications().Notifications()[2]);
  EXPECT_EQ(Live(), 4u);
  EXPECT_TRUE(Show(kinds[5])) << "with four present a fifth gets in";
  // IDs are not reused. The first five took 1 to 5, closing index 2 gave up ID 3, the refused
  // attempts took none, and so the newcomer gets 6.
  EXPECT_EQ(Notifications().Notifications().back().ID, 6);
  EXPECT_FALSE(Show(kinds[0]));
}

// The list knows a gift's reward only through what every reward can say of itself: its one-line
// text, which a refusal logs.
TEST_F(NotificationRules, ARefusedGiftIsLoggedWithItsRewardsText) {
  // With the mission completed, equal gifts each take a place, so one kind is enough to fill the
  // list.
  CompleteFirstMission();
  for (int i = 0; i < NotificationsManager::NOTIFICATION_MAXNUM; ++i)
    ASSERT_TRUE(Show(NotificationType::DailyGift));
  testing_support::LogCapture log;
  EXPECT_FALSE(Notifications().ShowNotification(NotificationType::RandomGift,
                                                std::make_shared<ICReward>(ICRewardType::Gold, 6), true));
  EXPECT_TRUE(log.Contains("Not shown: RandomGift \"<sprite=13>6\" (the list is full)"));
  // A null reward pointer must still give a readable log line instead of being dereferenced.
  EXPECT_FALSE(Notifications().ShowNotification(NotificationType::RandomGift,
                                                std::shared_ptr<NotificationReward>(), true));
  EXPECT_TRUE(log.Contains("Not shown: RandomGift \"no reward\" (the list is full)"));
}

TEST_F(NotificationRules, ClosingAKindRemovesItsLiveAndWaitingNoticesOnly) {
  EXPECT_TRUE(Show(NotificationType::BusinessCapacity));
  EXPECT_TRUE(Show(NotificationType::VehicleCapacity));
  Notifications().CloseNotificationByType(NotificationType::BusinessCapacity);
  ASSERT_EQ(Waiting(), 1u);
  EXPECT_EQ(Notifications().PendingNotifications()[0].Type, NotificationType::VehicleCapacity);
  // On and off and on again before the first mission: one notice, not two.
  EXPECT_TRUE(Show(NotificationType::BusinessCapacity));
  CompleteFirstMission();
  StepSeconds(1.1);
  ASSERT_EQ(Live(), 2u);
  // A notice may carry no object at all; here it is a bystander that closing another kind must
  // leave alone.
  EXPECT_TRUE(Notifications().ShowNotification(NotificationType::RandomGift, std::monostate{}, true));
  Notifications().CloseNotificationByType(NotificationType::BusinessCapacity);
  ASSERT_EQ(Live(), 2u);
  EXPECT_EQ(Notifications().Notifications()[0].NotificationType, NotificationType::VehicleCapacity);
  EXPECT_EQ(Notifications().Notifications()[1].NotificationType, NotificationType::RandomGift);
  // Only the live notice was announced. Dropping the waiting one at the start of the test raised
  // no removed event.
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].NotificationType, NotificationType::BusinessCapacity);
  // Closing one that is gone already changes nothing.
  Notifications().CloseNotification(removed[0]);
  EXPECT_EQ(Live(), 2u);
  EXPECT_EQ(removed.size(), 1u);
}

TEST_F(NotificationRules, AChangeOfCityClearsTheListSoItNeverFillsForGood) {
  EXPECT_TRUE(Show(NotificationType::VehicleCapacity));
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  EXPECT_EQ(Waiting(), 0u) << "the old city's notices go with it";
  // Three rounds of five need fifteen places in a list of five, so a list that was not cleared
  // would refuse the second round.
  for (int city = 0; city < 3; ++city) {
    SCOPED_TRACE(city);
    CompleteFirstMission();
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(Notifications().ShowNotification(NotificationType::RandomGift, std::to_string(i), true));
    }
    // No step is needed before this check: with the mission completed a notice is added at once.
    ASSERT_EQ(Live(), 5u);
    // Emptied so that the count below covers this departure alone.
    removed.clear();
    Cities().PrestigeAble = true;
    Cities().CityPrestideUp();
    StepUntilCityRuns();
    EXPECT_EQ(Live(), 0u);
    EXPECT_EQ(removed.size(), 5u) << "each one announced as it leaves";
  }
}

}  // namespace
}  // namespace brickvale::testing
