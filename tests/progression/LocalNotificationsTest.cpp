/*
 * Checks which reminders the game works out from its state and what becomes of them once they are
 * scheduled. LocalNotificationsManager derives them from parcels, boosts and daily gifts; pausing
 * the engine hands them to LocalNotificationService, which also keeps them in the PlayerPrefs
 * store, and resuming withdraws those not yet due. A reminder that has fallen due goes to the
 * OnDelivered subscribers and is shown by ReminderToast. Tests move a settable clock to make a
 * reminder due, then resume the engine or step frames to see it delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/ZorvTime.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SettableSystemClocks.h"
#include "platform/Subscription.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/DailyRewardManager.h"
#include "progression/LocalNotificationsManager.h"
#include "progression/MultipliersManager.h"
#include "progression/ParcelManager.h"
#include "services/notifications/LocalNotificationService.h"
#include "support/LogCapture.h"
#include "ui/boosts/DoubleBoostPanel.h"
#include "ui/messages/MessageSystem.h"
#include "ui/messages/ReminderToast.h"

namespace brickvale::testing {
namespace {

using platform::TimeSpan;

// A running game whose system clock the tests move by hand. SetUp and TearDown nest: the clock
// goes in before the game starts and comes out only after the game has been taken down, so the
// game never runs on two different clocks.
class LocalNotifications : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    auto clocks = std::make_unique<platform::SettableSystemClocks>(platform::SystemClocks::Current().UtcNow(),
                                                                   0.0, "boot");
    // Install takes over the clock, so only this plain pointer is left for moving it; it must not
    // be used once TearDown has replaced the clock.
    _clocks = clocks.get();
    platform::SystemClocks::Install(std::move(clocks));
    StartGame();
  }
  void TearDown() override {
    CityFixture::TearDown();
    platform::SystemClocks::Install(nullptr);
  }
  // The texts in the order the manager gives them. Tests compare the whole list, so an extra or
  // misplaced reminder fails just as a missing one does.
  static std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const auto& reminder : LocalNotificationsManager::DueReminders())
      messages.push_back(reminder.message);
    return messages;
  }
  // Works the reminders out anew and returns the delay of the first with this text. A missing text
  // is recorded as a failure, and the zero returned then only lets the test run on.
  static TimeSpan DelayOf(const std::string& message) {
    for (const auto& reminder : LocalNotificationsManager::DueReminders())
      if (reminder.message == message) return reminder.delay;
    ADD_FAILURE() << "no reminder " << message;
    return TimeSpan(0);
  }
  static Parcel& Slot(size_t index) { return ParcelManager::Instance->Parcels.at(index); }
  static DailyRewardManager& Daily() { return *DailyRewardManager::Instance; }

  platform::SettableSystemClocks* _clocks = nullptr;
};

// The steps build on each other: parcels, boosts and gifts set up earlier stay in place, so each
// expected list also holds the reminders of the steps before it.
TEST_F(LocalNotifications, EachRuleGivesItsReminderOnlyWhenItApplies) {
  for (Parcel& parcel : ParcelManager::Instance->Parcels) parcel.SetParcel(ParcelType::Empty);
  EXPECT_TRUE(Messages().empty()) << "a new game with empty slots, no boost and no gift collected";

  Slot(1).SetParcel(ParcelType::Common);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Oops! You forgot to unlock a parcel!"}));
  EXPECT_EQ(DelayOf("Oops! You forgot to unlock a parcel!"), TimeSpan(0, 0, 0, 5));
  // Slot 1 still holds its locked Common parcel, yet its reminder disappears: while one parcel is
  // being unlocked, the only parcel reminder is the one for the end of that unlocking.
  Slot(2).SetParcel(ParcelType::Rare);
  Slot(2).StartUnlocking();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Rare parcel unlocked!"}));
  EXPECT_EQ(DelayOf("Rare parcel unlocked!"), Slot(2).EndTimeSpan());
  // Makes sure the delay compared above is a real unlocking time, not zero or the five seconds of
  // the other parcel reminder.
  EXPECT_GT(Slot(2).EndTimeSpan(), TimeSpan(0, 1, 0, 0));

  MultipliersManager& multipliers = *MultipliersManager::Instance;
  multipliers.AddAdBonus();
  MultiplierBoost& shorter = multipliers.MultiplierBoosts.front();
  MultiplierBoost& longer = multipliers.MultiplierBoosts.back();
  // With a single boost in the catalogue both references would name the same one, and the longest
  // time below would prove nothing.
  ASSERT_NE(&shorter, &longer);
  multipliers.AddMultipliersToOwned(shorter.ID, 1);
  multipliers.AddMultipliersToOwned(longer.ID, 1);
  ASSERT_TRUE(multipliers.UseMultiplier(shorter));
  ASSERT_TRUE(multipliers.UseMultiplier(longer));
  // Two boosts run at once but share one reminder, due when the last of them ends, so the expected
  // delay is the largest time left.
  TimeSpan longest(0);
  for (const ActiveMultiplier& active : multipliers.ActiveMultipliers())
    longest = std::max(longest, active.TimeLeft());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Rare parcel unlocked!", "TV Ad Boost ended!",
                                                  "All Income boosts ended."}));
  EXPECT_EQ(DelayOf("TV Ad Boost ended!"), multipliers.TvAdBoost.TimeLeft());
  EXPECT_EQ(DelayOf("All Income boosts ended."), longest);

  const platform::DateTime now = ZorvTime::UTCNow();
  // One state of the daily gifts: how many were collected and how long ago the last one was. A
  // null message means that no daily reminder is expected.
  struct DailyCase {
    const char* what;
    int32_t collected;
    TimeSpan since;
    const char* message;
    TimeSpan delay;
  };
  const int32_t gifts = static_cast<int32_t>(Daily().DailyRewards().size());
  // A gift comes 24 hours after the one before. Collected 21 hours ago leaves 24 - 21 = 3 hours to
  // wait; 30 hours ago is 6 hours overdue, so the nudge comes after 5 seconds. With none
  // collected, or all of them, there is no reminder however long ago the time lies.
  const DailyCase cases[] = {
      {"never collected", 0, TimeSpan(1, 0, 0, 0), nullptr, {}},
      {"the next one in 3 h", 1, TimeSpan(0, 21, 0, 0), "Daily reward ready!", TimeSpan(0, 3, 0, 0)},
      {"the next one waiting", 2, TimeSpan(1, 6, 0, 0), "Oops! You forgot to claim your daily reward!",
       TimeSpan(0, 0, 0, 5)},
      {"every gift collected", gifts, TimeSpan(3, 0, 0, 0), nullptr, {}},
  };
  for (const DailyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Daily().RewardsCollected = c.collected;
    Daily().LastRewardCollectedTime = now - c.since;
    std::vector<std::string> messages = Messages();
    // The parcel and the two boost reminders from above are still due, which makes three; the
    // daily one is the fourth and comes last.
    ASSERT_EQ(messages.size(), c.message ? 4u : 3u);
    if (c.message) {
      EXPECT_EQ(messages.back(), c.message);
      // DelayOf asks the manager again after the collection time was set, so a second of drift is
      // allowed.
      EXPECT_NEAR(DelayOf(c.message).TotalSeconds(), c.delay.TotalSeconds(), 1.0);
    }
  }
}

// Follows reminders through a whole trip: scheduled on pause, stored, withdrawn or delivered on
// return, shown as a banner, and finally one delivered while the game runs.
TEST_F(LocalNotifications, TheBackgroundSchedulesTheReturnWithdrawsAndWhatFellDueShowsInTheWindow) {
  for (Parcel& parcel : ParcelManager::Instance->Parcels) parcel.SetParcel(ParcelType::Empty);
  Slot(0).SetParcel(ParcelType::Epic);
  MultipliersManager::Instance->AddAdBonus();
  std::vector<std::string> delivered;
  platform::Subscription watch = LocalNotificationService::OnDelivered.Subscribe(
      [&](const LocalNotificationService::Reminder& reminder) {
        delivered.push_back(reminder.title + ": " + reminder.body);
      });

  // The parcel in slot 0 is not being unlocked and the ad bonus is running, which makes two
  // reminders, pending in the order the manager gives them.
  engine.SetPaused(true);
  ASSERT_EQ(LocalNotificationService::Pending().size(), 2u);
  EXPECT_EQ(LocalNotificationService::Pending()[0].title, "Brickvale");
  EXPECT_EQ(LocalNotificationService::Pending()[0].body, "Oops! You forgot to unlock a parcel!");
  EXPECT_EQ(LocalNotificationService::Pending()[1].body, "TV Ad Boost ended!");
  // They are on the disk's side of the store, for a game ended in the background.
  EXPECT_NE(
      platform::PlayerPrefs::Store().GetString(LocalNotificationService::kPendingKey).find("TV Ad Boost"),
      std::string::npos);
  // A second trip to the background without a return does not double them.
  engine.SetPaused(false);
  engine.SetPaused(true);
  // Run directly on top of what the pause has just scheduled: the count has to stay at 2 instead
  // of growing to 4.
  LocalNotificationsManager::CheckNotifications();
  EXPECT_EQ(LocalNotificationService::Pending().size(), 2u);

  // Away for a minute: the parcel's reminder fell due, the boost's did not.
  _clocks->Advance(60.0);
  // The parcel's 5 seconds are over after 60, so it is delivered; the boost's reminder is
  // withdrawn, which empties both the pending list and its stored key.
  engine.SetPaused(false);
  EXPECT_EQ(delivered, (std::vector<std::string>{"Brickvale: Oops! You forgot to unlock a parcel!"}));
  EXPECT_TRUE(LocalNotificationService::Pending().empty());
  EXPECT_TRUE(LocalNotificationService::Delivered().empty());
  EXPECT_FALSE(platform::PlayerPrefs::Store().HasKey(LocalNotificationService::kPendingKey));
  // The banner needs frames to appear, so the game runs on for a second before it is looked for.
  StepSeconds(1.0);
  ASSERT_NE(ReminderToast::Instance, nullptr);
  EXPECT_TRUE(ReminderToast::Instance->IsShowing());
  // It leaves by itself, and never stood in the way of the game.
  ASSERT_NE(MessageSystem::Instance, nullptr);
  EXPECT_FALSE(MessageSystem::Instance->IsActive());
  StepSeconds(6.0);
  EXPECT_FALSE(ReminderToast::Instance->IsShowing());

  // While the game runs, a reminder that falls due is delivered on that frame.
  ASSERT_TRUE(LocalNotificationService::Schedule("Brickvale", "soon", TimeSpan(0, 0, 0, 2)));
  // A delay of zero or less is refused and leaves nothing behind, so only "soon" is pending below.
  EXPECT_FALSE(LocalNotificationService::Schedule("Brickvale", "never", TimeSpan(0)));
  EXPECT_FALSE(LocalNotificationService::Schedule("Brickvale", "never", -TimeSpan(0, 0, 0, 1)));
  ASSERT_EQ(LocalNotificationService::Pending().size(), 1u);
  // Three seconds take the clock past the two-second delay, and a single frame is then enough for
  // the delivery.
  _clocks->Advance(3.0);
  Step(kFrame);
  EXPECT_EQ(delivered.back(), "Brickvale: soon");
}

// The banner comes under the money bar, never over its figures, and a reminder delivered while a
// panel is open waits for it to close rather than cover its title.
TEST_F(LocalNotifications, TheBannerStandsUnderTheMoneyBarAndWaitsForAnOpenPanel) {
  ASSERT_NE(ReminderToast::Instance, nullptr);
  ASSERT_NE(DoubleBoostPanel::Instance, nullptr);
  DoubleBoostPanel::Instance->Show();
  StepSeconds(1.0);
  ASSERT_TRUE(ReminderToast::GameCovered());
  ASSERT_TRUE(LocalNotificationService::Schedule("Brickvale", "soon", TimeSpan(0, 0, 0, 2)));
  _clocks->Advance(3.0);
  // The reminder falls due behind the open panel, so it is counted as waiting and no banner shows.
  StepSeconds(1.0);
  EXPECT_FALSE(ReminderToast::Instance->IsShowing());
  EXPECT_EQ(ReminderToast::Instance->Waiting(), 1u);

  DoubleBoostPanel::Instance->Hide();
  StepSeconds(1.0);
  EXPECT_FALSE(ReminderToast::GameCovered());
  ASSERT_TRUE(ReminderToast::Instance->IsShowing());
  EXPECT_EQ(ReminderToast::Instance->Waiting(), 0u);
  platform::GameObject* banner = platform::GameObject::Find("ReminderToastBanner");
  platform::GameObject* bar = platform::GameObject::Find("TopBar");
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(bar, nullptr);
  // The banner has only just appeared, so the layouts are brought up to date before its rectangle
  // is compared with the bar's.
  for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases()) canvas->UpdateLayout();
  // Screen y runs up: the banner's top is below the bar's bottom.
  EXPECT_LT(banner->GetComponent<platform::ui::RectTransform>()->ScreenRect().YMax(),
            bar->GetComponent<platform::ui::RectTransform>()->ScreenRect().YMin());

  // A panel opened while it shows sends it away; it comes back whole once the panel has closed.
  DoubleBoostPanel::Instance->Show();
  StepSeconds(1.0);
  EXPECT_FALSE(ReminderToast::Instance->IsShowing());
  EXPECT_EQ(ReminderToast::Instance->Waiting(), 1u);
  DoubleBoostPanel::Instance->Hide();
  StepSeconds(1.0);
  EXPECT_TRUE(ReminderToast::Instance->IsShowing());
  // Together with the second already stepped since the panel closed, this covers a full showing,
  // after which nothing may be left waiting.
  StepSeconds(ReminderToast::kShowSeconds);
  EXPECT_FALSE(ReminderToast::Instance->IsShowing());
  EXPECT_EQ(ReminderToast::Instance->Waiting(), 0u);
}

TEST_F(LocalNotifications, StoredRemindersAreReadBackAndDamagedOnesDropped) {
  ASSERT_TRUE(LocalNotificationService::Schedule("Brickvale", "later", TimeSpan(0, 1, 0, 0)));
  // Initialize replaces the pending list with what the store holds: one reminder stays one, and
  // its hour is still ahead of it.
  LocalNotificationService::Initialize();
  ASSERT_EQ(LocalNotificationService::Pending().size(), 1u);
  EXPECT_EQ(LocalNotificationService::DescribePending(), "01:00:00 Brickvale: later");

  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  testing_support::LogCapture capture;
  // Valid JSON of the wrong shape: an object where a list is expected. Nothing in it can be kept,
  // so it is logged and the key removed, and the next start does not meet it again.
  store.SetString(LocalNotificationService::kPendingKey, "{\"not\":\"a list\"}");
  LocalNotificationService::Initialize();
  EXPECT_TRUE(LocalNotificationService::Pending().empty());
  EXPECT_TRUE(capture.Contains("stored under local_notifications_pending cannot be read"));
  EXPECT_FALSE(store.HasKey(LocalNotificationService::kPendingKey));

  // The first record is complete; the second has a number for its title and no due time. Only the
  // damaged one is dropped, unlike the case above.
  store.SetString(
      LocalNotificationService::kPendingKey,
      R"([{"title":"Brickvale","body":"kept","due":"2030-01-01T00:00:00Z"},{"title":7,"body":"x"}])");
  LocalNotificationService::Initialize();
  ASSERT_EQ(LocalNotificationService::Pending().size(), 1u);
  EXPECT_EQ(LocalNotificationService::Pending()[0].body, "kept");
  EXPECT_TRUE(capture.Contains("lacks its title, body or due time"));
  // The time in front depends on how far off the due date is when the test runs, so only the text
  // after it is compared.
  EXPECT_NE(LocalNotificationService::DescribePending().find(" Brickvale: kept"), std::string::npos);
}

}  // namespace
}  // namespace brickvale::testing
