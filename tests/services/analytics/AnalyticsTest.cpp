/*
 * Checks how launches, ads, levels and purchases turn into analytics events, from the pure naming
 * and date rules up to a running service. The service tests run on an engine with an in-memory
 * store and a settable clock, so a launch can be placed at a chosen distance from the first one.
 * What the providers sent is read back from the journal's recent lines, while retention markers
 * and launch counts are read from the store. Both are process-wide state, so tests clear or
 * replace them before counting, and a launch must be quit before the next one starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/JsonX.h"
#include "foundation/SingletonBase.h"
#include "foundation/SystemUtil.h"
#include "platform/GameObject.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Object.h"
#include "platform/PlayerPrefs.h"
#include "platform/ScratchDirectory.h"
#include "platform/SettableSystemClocks.h"
#include "services/analytics/AdAnalytics.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsKey.h"
#include "services/analytics/AnalyticsProviderId.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/analytics/AttributionAnalyticsProvider.h"
#include "services/analytics/BaseAnalyticsProvider.h"
#include "services/application/ApplicationManager.h"
#include "services/application/GameInit.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using tessel::AnalyticsSystem;
using tessel::BaseAnalyticsProvider;
using tessel::common::JsonX;

// One line of the journal, read back.
struct Sent {
  std::string sdk;
  std::string call;
  std::string name;
  JsonX::Value params;
};

// Parses the journal's recent lines afresh on each call, in the order the journal returns them. A
// field that is missing or is not a string becomes an empty string, and missing params become a
// default value, so an odd line shows up as a failed comparison and not as a null dereference.
std::vector<Sent> SentLines() {
  std::vector<Sent> sent;
  for (const std::string& line : AnalyticsJournal::Recent()) {
    JsonX::Value record = JsonX::Deserialize(line);
    auto text = [&](const char* key) {
      const JsonX::Value* value = record.Find(key);
      return value && value->Get<std::string>() ? *value->Get<std::string>() : std::string();
    };
    const JsonX::Value* params = record.Find("params");
    sent.push_back({text("sdk"), text("call"), text("name"), params ? *params : JsonX::Value()});
  }
  return sent;
}

int CountSent(std::string_view sdk, std::string_view name) {
  int count = 0;
  for (const Sent& sent : SentLines()) count += sent.sdk == sdk && sent.name == name;
  return count;
}

// Returns the first match, or null when there is none. The pointer leads into a static vector that
// the next call overwrites, so finish with one result before asking for another. Clearing the
// journal does not affect it, because the vector holds parsed copies.
const Sent* FindSent(std::string_view sdk, std::string_view name) {
  static std::vector<Sent> lines;
  lines = SentLines();
  for (const Sent& sent : lines)
    if (sent.sdk == sdk && sent.name == name) return &sent;
  return nullptr;
}

// Days count started calendar days up to 7 and weeks count full 7-day spans up to 6; -1 means
// there is nothing to report. Starting at noon makes the two rules differ: 6.5 days later is 00:00
// on 8 March, where the minute of the hour decides between day 6 and day 7, while the week stays 0
// until a full 7 days have passed.
TEST(AnalyticsRetention, DayAndWeekNumbersFollowTheCalendarRule) {
  const DateTime first = *DateTime::FromDateAndTime(2026, 3, 1, 12, 0, 0);
  struct Case {
    const char* what;
    TimeSpan after;
    int day;
    int week;
  };
  const Case cases[] = {
      {"the first launch", TimeSpan(0), 0, 0},
      {"later the same day", TimeSpan(0, 5, 30, 0), 0, 0},
      // 6.5 days on lands at 00:00 of another day: the minute is 0, so the started day does not count.
      {"6.5 days on the hour", TimeSpan(6, 12, 0, 0), 6, 0},
      {"6.5 days past the first minute", TimeSpan(6, 12, 1, 0), 7, 0},
      {"exactly 7 days", TimeSpan(7, 0, 0, 0), 7, 1},
      {"7.5 days", TimeSpan(7, 12, 0, 0), -1, 1},
      {"42 days", TimeSpan(42, 0, 0, 0), -1, 6},
      {"43 days", TimeSpan(43, 0, 0, 0), -1, -1},
      {"a clock set back", -TimeSpan(0, 1, 0, 0), -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BaseAnalyticsProvider::RetentionDay(first, first + c.after), c.day);
    EXPECT_EQ(BaseAnalyticsProvider::RetentionWeek(first, first + c.after), c.week);
  }
  // The marker keys are spelled out because they are what a later launch looks up in the store. A
  // changed spelling would make markers already stored unfindable, and the same day or week would
  // be reported again.
  EXPECT_EQ(BaseAnalyticsProvider::DailyMarkerKey("analytics", 7),
            "analytics_analytics_provider_user_retention_7day");
  EXPECT_EQ(BaseAnalyticsProvider::WeeklyMarkerKey("social", 1),
            "analytics_social_provider_user_retention_1week");
}

TEST(AnalyticsLevels, TheLevelNameHasAtLeastThreeDigitsAndTheValueFollowsTheResult) {
  EXPECT_EQ(BaseAnalyticsProvider::LevelName(3), "level_003");
  EXPECT_EQ(BaseAnalyticsProvider::LevelName(1234), "level_1234");
  // The sign stands in front of the padding, so -3 keeps three digits after the minus.
  EXPECT_EQ(BaseAnalyticsProvider::LevelName(-3), "level_-003");
  // Results 100 and 0 map to themselves, the samples between them map to 1, and results on either
  // side of the 0 to 100 range map to -1.
  const std::pair<int64_t, int> values[] = {{100, 100}, {0, 0}, {1, 1}, {99, 1}, {101, -1}, {-1, -1}};
  for (auto [result, value] : values) EXPECT_EQ(BaseAnalyticsProvider::LevelValue(result), value) << result;
}

TEST(AnalyticsFirstOpenedTime, ReadsWhatItWritesAndRefusesGarbage) {
  // The 1'234'000 ticks come out as 1234 in the last field, so one unit there is 1,000 ticks. The
  // value has no remainder below that unit, which is why parsing the text gives back exactly the
  // same time.
  const DateTime time = *DateTime::FromDateAndTime(2026, 12, 5, 7, 8, 9) + TimeSpan(1'234'000);
  EXPECT_EQ(AnalyticsSystem::FormatLong(time), "2026-12-05 07:08:09:1234");
  EXPECT_EQ(AnalyticsSystem::FormatShort(time), "2026-12-05");
  EXPECT_EQ(AnalyticsSystem::ParseFirstOpened("2026-12-05 07:08:09:1234"), time);
  // Shorter forms are accepted too: without the fraction the time falls on the whole second, and a
  // date alone means midnight.
  EXPECT_EQ(AnalyticsSystem::ParseFirstOpened("2026-12-05 07:08:09"),
            *DateTime::FromDateAndTime(2026, 12, 5, 7, 8, 9));
  EXPECT_EQ(AnalyticsSystem::ParseFirstOpened("2026-12-05"), *DateTime::FromDateAndTime(2026, 12, 5));
  // These fail for different reasons: plain words, month 13, a day February does not have, a time
  // without seconds, and a fraction that is too long. Parsing yields an empty result for them and
  // does not fall back to a partial date.
  for (const char* garbage : {"", "yesterday", "2026-13-05 07:08:09:1234", "2026-02-30", "2026-12-05 07:08",
                              "2026-12-05 07:08:09:12345678"})
    EXPECT_FALSE(AnalyticsSystem::ParseFirstOpened(garbage)) << garbage;
}

// The scene number picks the middle of the name (5 rewardedvideo, 1 interstitial, 6 banner, and 2
// falls to unknow) and the action picks the ending. The same action can end differently by scene:
// kPlayOk adds "rewarded" for scene 5 but leaves the interstitial name bare.
TEST(AdAnalyticsNames, KindAndActionMakeTheEventName) {
  struct Case {
    int32_t scene;
    int32_t action;
    const char* name;
  };
  const Case cases[] = {
      {5, AdAnalytics::kLoadedFail, "ad_rewardedvideo_loaded_fail"},
      {5, AdAnalytics::kPlayOk, "ad_rewardedvideo_rewarded"},
      {1, AdAnalytics::kPlayOk, "ad_interstitial"},
      {6, AdAnalytics::kRequest, "ad_banner_request"},
      {2, AdAnalytics::kOpened, "ad_unknow_opened"},
      {1, AdAnalytics::kShow, "ad_interstitial_show"},
      {5, AdAnalytics::kLoadedOk, "ad_rewardedvideo_loaded_ok"},
      {5, AdAnalytics::kClose, "ad_rewardedvideo_closed"},
      {5, 2, ""},    // a click
      {5, 3, ""},    // a video starting
      {1, 106, ""},  // a request refused while one loads
  };
  for (const Case& c : cases)
    EXPECT_EQ(AdAnalytics::EventName(c.scene, c.action), c.name) << c.scene << "/" << c.action;
  // Error texts are matched without regard to case, and a text that is not recognised, such as
  // "timeout", gives kUnknown. The spelling "unknow" is part of the names and messages being sent,
  // so correcting it on one side alone breaks the match.
  EXPECT_EQ(AdAnalytics::ErrorCode("No Fill"), AdAnalytics::kNoFill);
  EXPECT_EQ(AdAnalytics::ErrorCode("NETWORK ERROR"), AdAnalytics::kNetworkError);
  EXPECT_EQ(AdAnalytics::ErrorCode("Internal Error"), AdAnalytics::kInternalError);
  EXPECT_EQ(AdAnalytics::ErrorCode("timeout"), AdAnalytics::kUnknown);
  EXPECT_EQ(AdAnalytics::ErrorMessage(0), "unknow");
  EXPECT_EQ(AdAnalytics::ErrorMessage(AdAnalytics::ErrorCode("No Fill")), "no fill");
}

// The analytics service on an engine, with its own store and a wall clock the test sets.
class AnalyticsService : public testing_support::EngineFixture {
 protected:
  // The store and the clock go in before any service exists, since a launch reads the first-open
  // date and the current time from them.
  void SetUp() override {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    auto clocks = std::make_unique<platform::SettableSystemClocks>(kStart, 0.0, "boot");
    // The raw pointer is taken before ownership moves to SystemClocks. It stays usable until
    // TearDown installs another clock.
    _clocks = clocks.get();
    platform::SystemClocks::Install(std::move(clocks));
    AnalyticsJournal::ClearRecent();
    AnalyticsUtil::RegisterTemplate();
  }
  // The engine goes down first, while the test's clock and store are still installed for whatever
  // its objects do on the way out. The dependency status is then put back, because it is static
  // and a test that set it to "missing" would otherwise spoil the following ones.
  void TearDown() override {
    EngineFixture::TearDown();
    AnalyticsUtil::SetDependencyStatus("available");
    platform::SystemClocks::Install(nullptr);
    platform::PlayerPrefs::Install(nullptr);
    AnalyticsJournal::ClearRecent();
  }

  // Starts the service and steps until the analytics provider is ready (its check runs on a thread).
  AnalyticsUtil& Launch() {
    AnalyticsUtil* util = AnalyticsUtil::SingletonAndCreate(true, true);
    EXPECT_NE(util, nullptr);
    // Waits at most 200 frames, sleeping a millisecond between them to give the checking thread
    // time. If the provider never becomes ready the service is returned all the same, and the
    // caller's own expectations fail instead of the test hanging.
    for (int frame = 0; frame < 200 && !AnalyticsProvider(*util).initialized(); ++frame) {
      Step();
      if (!AnalyticsProvider(*util).initialized()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *util;
  }
  // The app quits: the service goes with its object.
  void Quit(AnalyticsUtil& util) {
    platform::Object::Destroy(util.gameObject());
    // The step gives the destruction a frame to complete, so that the next Launch creates a new
    // service and does not find the old one.
    Step();
  }
  static BaseAnalyticsProvider& AnalyticsProvider(AnalyticsUtil& util) {
    return *util.provider().FindProvider(tessel::AnalyticsProviderId::ANALYTICS_SDK);
  }
  // Writes the first-open date as a launch at that moment would, in local time and in the long
  // format. It moves the clock to do so and leaves it there, so callers set the launch time
  // afterwards.
  void StoreFirstOpened(DateTime utc) {
    _clocks->SetUtcNow(utc);
    platform::PlayerPrefs::Store().SetString(AnalyticsSystem::NAME_FIRST_APP_OPENED_TIME,
                                             AnalyticsSystem::FormatLong(AnalyticsSystem::LocalNow()));
  }
  // A marker for day or week 0 holds 0, so an absent one has to read as -1 to be told apart.
  static int Marker(const std::string& key) { return platform::PlayerPrefs::Store().GetInt(key, -1); }

  static inline const DateTime kStart = *DateTime::FromDateAndTime(2026, 3, 1, 12, 0, 0);
  platform::SettableSystemClocks* _clocks = nullptr;
};

// The store stays installed across Quit and the second Launch, which is what makes the second one
// a later launch of the same installation and not another first one.
TEST_F(AnalyticsService, TheFirstLaunchReportsDayAndWeekZeroOnceAcrossLaunches) {
  AnalyticsUtil& util = Launch();
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  EXPECT_EQ(store.GetString(AnalyticsSystem::NAME_FIRST_APP_OPENED_TIME),
            AnalyticsSystem::FormatLong(AnalyticsSystem::LocalNow()));
  EXPECT_EQ(store.GetInt(AnalyticsSystem::NAME_APP_OPENED_COUNT), 1);
  EXPECT_NEAR(store.GetFloat(AnalyticsSystem::NAME_USER_RETENTION_DAYS), 0.0f, 1e-6f);
  // Markers are written for each of the three providers even though the journal shows retention
  // events for one of them.
  for (const char* provider : {"analytics", "social", "attribution"}) {
    EXPECT_EQ(Marker(BaseAnalyticsProvider::DailyMarkerKey(provider, 0)), 0) << provider;
    EXPECT_EQ(Marker(BaseAnalyticsProvider::WeeklyMarkerKey(provider, 0)), 0) << provider;
  }
  // Only the analytics service is told of retention.
  EXPECT_EQ(CountSent("analytics", "user_retention_0day"), 1);
  EXPECT_EQ(CountSent("analytics", "user_retention_0week"), 1);
  for (const Sent& sent : SentLines())
    if (sent.sdk != "analytics") {
      EXPECT_EQ(sent.name.find("retention"), std::string::npos) << sent.name;
    }
  const Sent* firstDay = FindSent("analytics", "game_first_day");
  ASSERT_NE(firstDay, nullptr);
  EXPECT_EQ(firstDay->params, JsonX::Value(JsonX::Object{{"value", "2026-03-01"}}));

  Quit(util);
  // Three hours are 3 / 24 = 0.125 days, still day 0 and week 0, whose markers are already set.
  // The launch count goes up but nothing is reported again.
  _clocks->Advance(3 * 3600.0);
  AnalyticsJournal::ClearRecent();
  Launch();
  EXPECT_EQ(store.GetInt(AnalyticsSystem::NAME_APP_OPENED_COUNT), 2);
  EXPECT_EQ(CountSent("analytics", "user_retention_0day"), 0);
  EXPECT_EQ(CountSent("analytics", "user_retention_0week"), 0);
  // The tolerance of 1e-4 days is about 8.6 seconds.
  EXPECT_NEAR(store.GetFloat(AnalyticsSystem::NAME_USER_RETENTION_DAYS), 0.125f, 1e-4f);
}

TEST_F(AnalyticsService, LaterLaunchesReportTheDayAndWeekReached) {
  struct Case {
    const char* what;
    TimeSpan after;
    const char* day;
    const char* week;
  };
  const Case cases[] = {
      {"6.5 days, another day of the month, past the first minute", TimeSpan(6, 12, 5, 0),
       "user_retention_7day", "user_retention_0week"},
      {"7.5 days", TimeSpan(7, 12, 0, 0), nullptr, "user_retention_1week"},
      {"43 days", TimeSpan(43, 0, 0, 0), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets an empty store, since markers and the first-open date left by the previous
    // case would change what this launch reports.
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    AnalyticsJournal::ClearRecent();
    StoreFirstOpened(kStart);
    _clocks->SetUtcNow(kStart + c.after);
    AnalyticsUtil& util = Launch();
    std::vector<std::string> retention;
    // Comparing the whole list, and not just looking for the expected names, also catches an extra
    // retention event and a week sent ahead of the day.
    for (const Sent& sent : SentLines())
      if (sent.name.rfind("user_retention_", 0) == 0) retention.push_back(sent.name);
    std::vector<std::string> expected;
    if (c.day) expected.push_back(c.day);
    if (c.week) expected.push_back(c.week);
    EXPECT_EQ(retention, expected);
    Quit(util);
  }
}

// The bad text is replaced by the present time during the launch, so the player counts as new and
// day 0 is reported. The second launch then reads a valid date, which is why the complaint does
// not come back.
TEST_F(AnalyticsService, AnUnreadableFirstOpenDateCountsFromNowAndIsLoggedOnce) {
  platform::PlayerPrefs::Store().SetString(AnalyticsSystem::NAME_FIRST_APP_OPENED_TIME, "31/02/2026 25:61");
  testing_support::LogCapture capture;
  AnalyticsUtil& util = Launch();
  EXPECT_TRUE(capture.Contains("'31/02/2026 25:61' cannot be read"));
  EXPECT_EQ(platform::PlayerPrefs::Store().GetString(AnalyticsSystem::NAME_FIRST_APP_OPENED_TIME),
            AnalyticsSystem::FormatLong(AnalyticsSystem::LocalNow()));
  EXPECT_EQ(CountSent("analytics", "user_retention_0day"), 1);
  Quit(util);
  capture.Clear();
  Launch();
  EXPECT_FALSE(capture.Contains("cannot be read"));
}

TEST_F(AnalyticsService, AdEventsNeverReachTheAttributionProvider) {
  AnalyticsUtil& util = Launch();
  // Launching sends events of its own, so the journal is emptied before the ones under test.
  AnalyticsJournal::ClearRecent();
  ASSERT_TRUE(
      AdAnalytics::Send(AdAnalytics::kRewardVideo, AdAnalytics::kLoadedFail, "", AdAnalytics::kNoFill));
  // The two services get the same three parameters but spell the number's key differently: "value"
  // for analytics and "Value" for social. An exact comparison of the objects keeps that difference
  // from being lost.
  const JsonX::Value expected(JsonX::Object{{"Type", "none"}, {"value", 1}, {"Message", "no fill"}});
  const Sent* analytics = FindSent("analytics", "ad_rewardedvideo_loaded_fail");
  ASSERT_NE(analytics, nullptr);
  EXPECT_EQ(analytics->params, expected);
  const Sent* social = FindSent("social", "ad_rewardedvideo_loaded_fail");
  ASSERT_NE(social, nullptr);
  EXPECT_EQ(social->params,
            JsonX::Value(JsonX::Object{{"Type", "none"}, {"Value", 1}, {"Message", "no fill"}}));
  // The attribution provider would send a purchase event for this map if it ever saw it.
  util.provider().LogEvent("PURCHASE", {{"Name", "PURCHASE"}, {"Result", "OK"}, {"Price", 1.5}, {"Count", 2}},
                           {tessel::AnalyticsProviderId::ATTRIBUTION_SDK});
  // The last argument of LogEvent lists the providers to leave out. The other two still receive
  // the event, which shows that the exclusion, and not a dropped event, is the reason for the
  // zero.
  EXPECT_EQ(CountSent("attribution", "purchase"), 0);
  EXPECT_EQ(CountSent("analytics", "PURCHASE"), 1);
  EXPECT_EQ(CountSent("social", "PURCHASE"), 1);
  // An action without an event name is turned away, and the caller learns of it from the return
  // value.
  EXPECT_FALSE(AdAnalytics::Send(AdAnalytics::kRewardVideo, 2, "", 0));
}

// The same generic event takes a different shape for each service. Analytics chooses the event
// name from the result and gets the level as number and name, social always gets "level_achieved"
// with the value under "success", and attribution turns a successful purchase into its own fields.
TEST_F(AnalyticsService, EachProviderTranslatesLevelsAndPurchasesForItsService) {
  AnalyticsUtil& util = Launch();
  struct Case {
    std::optional<int> result;
    const char* event;
    int value;
  };
  // The result chooses the event: 100 is level_up, 0 is level_start, and 50 is level_end with
  // value 1. A level logged without a result is also level_end, with value -1.
  const Case cases[] = {
      {100, "level_up", 100}, {0, "level_start", 0}, {50, "level_end", 1}, {std::nullopt, "level_end", -1}};
  for (const Case& c : cases) {
    // FindSent returns the first match and two cases send level_end. Without clearing, the last
    // case would be compared with the event of the one before it.
    AnalyticsJournal::ClearRecent();
    AnalyticsSystem::List list;
    if (c.result) list.emplace_back(tessel::AnalyticsKey::Result, *c.result);
    util.provider().LogEvent_GameLevel(3, list);
    const Sent* level = FindSent("analytics", c.event);
    ASSERT_NE(level, nullptr) << c.event;
    EXPECT_EQ(level->params,
              JsonX::Value(JsonX::Object{{"level", 3}, {"level_name", "level_003"}, {"value", c.value}}));
    const Sent* achieved = FindSent("social", "level_achieved");
    ASSERT_NE(achieved, nullptr);
    EXPECT_EQ(achieved->params, JsonX::Value(JsonX::Object{{"level", "level_003"}, {"success", c.value}}));
    EXPECT_EQ(CountSent("attribution", "purchase"), 0);
  }

  AnalyticsJournal::ClearRecent();
  util.provider().LogEvent(
      "PURCHASE",
      {{"Name", "PURCHASE"}, {"Result", "OK"}, {"ContentId", "gold_1"}, {"Price", 1.5}, {"Count", 2}});
  const Sent* purchase = FindSent("attribution", "purchase");
  ASSERT_NE(purchase, nullptr);
  // Numbers travel as text here, the price with two decimals and not multiplied by the count: 1.5
  // and 2 become "1.50" and "2". The content type and the currency are not in the logged map; the
  // provider adds them.
  EXPECT_EQ(purchase->params, JsonX::Value(JsonX::Object{{"content_id", "gold_1"},
                                                         {"content_type", "game"},
                                                         {"currency", "USD"},
                                                         {"revenue", "1.50"},
                                                         {"quantity", "2"}}));
  AnalyticsJournal::ClearRecent();
  // Apart from the missing content id, the result is what differs from the purchase above: "FAIL"
  // yields no purchase event.
  util.provider().LogEvent("PURCHASE",
                           {{"Name", "PURCHASE"}, {"Result", "FAIL"}, {"Price", 1.5}, {"Count", 2}});
  EXPECT_EQ(CountSent("attribution", "purchase"), 0);
}

TEST_F(AnalyticsService, AFailedDependencyCheckKeepsOnlyTheAnalyticsProviderSilent) {
  // The status must be set before the service is created, because the check starts with it.
  AnalyticsUtil::SetDependencyStatus("missing");
  AnalyticsUtil* util = AnalyticsUtil::SingletonAndCreate(true, true);
  ASSERT_NE(util, nullptr);
  // A fixed number of frames is stepped here, since Launch waits for a readiness that is not
  // expected to come.
  for (int frame = 0; frame < 30; ++frame) Step();
  EXPECT_FALSE(AnalyticsProvider(*util).initialized());
  EXPECT_FALSE(AnalyticsProvider(*util).LogEvent("LOG", {{"Message", "hi"}}));
  AnalyticsJournal::ClearRecent();
  util->provider().LogEvent_LogMessage("hello");
  EXPECT_EQ(CountSent("analytics", "LOG"), 0);
  EXPECT_EQ(CountSent("social", "LOG"), 1);
  // Its retention waits for a launch whose check passes.
  EXPECT_EQ(Marker(BaseAnalyticsProvider::DailyMarkerKey("analytics", 0)), -1);
  // The social provider does not depend on the check, so its day 0 marker is written at this
  // launch.
  EXPECT_EQ(Marker(BaseAnalyticsProvider::DailyMarkerKey("social", 0)), 0);
}

TEST_F(AnalyticsService, TheAttributionDeviceIdStaysOutOfTheLog) {
  // Capturing starts before the launch so that lines written while the id is being made or loaded
  // are searched as well.
  testing_support::LogCapture capture;
  Launch();
  const std::string& id = AttributionAnalyticsProvider::attributionId();
  // The length is asserted before the searches because an empty id would be found in any line and
  // make them meaningless.
  ASSERT_EQ(id.size(), 16u);
  EXPECT_EQ(platform::PlayerPrefs::Store().GetString(AttributionAnalyticsProvider::kDeviceIdKey), id);
  for (const std::string& line : capture.Lines()) EXPECT_EQ(line.find(id), std::string::npos) << line;
  for (const std::string& line : AnalyticsJournal::Recent())
    EXPECT_EQ(line.find(id), std::string::npos) << line;
}

TEST_F(AnalyticsService, GameInitStartsTheApplicationWithDeviceInformationAndAnalytics) {
  testing_support::LogCapture capture;
  platform::GameObject& root = engine.Scenes().GetActiveScene().CreateObject("GameInit");
  // Adding the component is enough to start everything: the singletons are looked up right after
  // it, with no engine step in between.
  root.AddComponent<GameInit>();
  ApplicationManager* application = ApplicationManager::Singleton();
  ASSERT_NE(application, nullptr);
  ASSERT_NE(tessel::SystemUtil::Singleton(), nullptr);
  ASSERT_NE(AnalyticsUtil::Singleton(), nullptr);
  const platform::GameObject* kept = application->gameObject().Parent();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->name(), "SingletonManager[KEEP]");
  EXPECT_EQ(tessel::SystemUtil::Singleton()->gameObject().Parent(), kept);
  EXPECT_EQ(AnalyticsUtil::Singleton()->gameObject().Parent(), kept);
  auto lines = capture.Lines();
  // Gives the position of a log line, or the number of lines when it was not logged. The last of
  // the comparisons below shows that the third line exists, and the strict order then proves the
  // other two exist as well.
  auto at = [&](std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  EXPECT_LT(at("[SystemUtil] Initialize ending ..."), at("[AnalyticsUtil] initialize Ended."));
  EXPECT_LT(at("[AnalyticsUtil] initialize Ended."), at("ApplicationManager Initialize ..."));
  EXPECT_LT(at("ApplicationManager Initialize ..."), static_cast<long>(lines.size()));
}

// Recent lines are kept apart from the file, and this test has no fixture to clean up after it, so
// it clears them itself at the end.
TEST(AnalyticsJournalFile, RotatesAtTheSizeCap) {
  platform::ScratchDirectory directory;
  const auto path = directory / AnalyticsJournal::kFileName;
  ASSERT_TRUE(AnalyticsJournal::Open(path, 400));
  // A line carries four named fields and takes at least 68 characters, so 400 bytes hold no more
  // than five. Twelve events therefore have to roll the file over more than once.
  for (int i = 0; i < 12; ++i)
    AnalyticsJournal::Append("analytics", "event", "event_" + std::to_string(i), {{"i", i}});
  // The journal is closed before the files are measured and read.
  AnalyticsJournal::Close();
  auto older = path;
  older += ".1";
  ASSERT_TRUE(std::filesystem::exists(older));
  EXPECT_LE(std::filesystem::file_size(path), 400u);
  EXPECT_LE(std::filesystem::file_size(older), 400u);
  std::ifstream current(path);
  std::string line, last;
  while (std::getline(current, line)) {
    // A line that does not parse would mean that rotation had cut a record in two. The newest
    // event must be the last line of the current file, not of the older one.
    EXPECT_FALSE(JsonX::Deserialize(line).IsNothing()) << line;
    last = line;
  }
  EXPECT_NE(last.find("\"event_11\""), std::string::npos);
  AnalyticsJournal::ClearRecent();
}

}  // namespace
}  // namespace brickvale
