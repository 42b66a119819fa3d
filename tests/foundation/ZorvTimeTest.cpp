/*
 * Tests the game clock, which carries on from stored times and adds the real time spent away. A
 * test puts times and a boot id into an in-memory store, sets the fake device clocks, and calls
 * Open, which creates the ZorvTime component; that reads both and anchors the clock. From then on
 * frames move the game time, while SaveCurrentTime and a resume from pause use the device clocks
 * again. Store and device clocks must therefore be set up before Open, and tests that play on
 * advance frames and device clocks separately.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "foundation/ClockTestSupport.h"
#include "foundation/KeyIntPair.h"
#include "foundation/SaveCodec.h"
#include "foundation/ZorvTime.h"
#include "platform/Base64.h"
#include "platform/GameObject.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/NrbfWriter.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using stubs::At;
using Times = ZorvTime::SaveTimes;

Times MakeTimes(DateTime zorv, DateTime real, double uptime) {
  Times times;
  times.SaveZorvTime = zorv;
  times.SaveRealTime = real;
  times.SaveUptime = uptime;
  return times;
}

class GameClock : public testing_support::EngineFixture {
 protected:
  void SetUp() override { platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>()); }
  // The base teardown runs first, while the store is still installed; the store goes last.
  void TearDown() override {
    EngineFixture::TearDown();
    platform::PlayerPrefs::Install(nullptr);
  }

  // The cast holds because SetUp, and the one test that swaps the store, install a
  // MemoryKeyValueStore. Installing another kind in a test would make it undefined behaviour.
  platform::MemoryKeyValueStore& Store() {
    return static_cast<platform::MemoryKeyValueStore&>(platform::PlayerPrefs::Store());
  }

  // Writes the times the way the clock expects to find them, as Base64 of the serialized record.
  // An empty boot id leaves its key unset instead of storing "", which is how a save without a
  // boot id is staged.
  void StoreTimes(const Times& times, const std::string& bootId) {
    Store().SetString(ZorvTime::SAVE_TIME_KEY(), platform::Base64::Encode(ZorvTime::SaveTimesData(times)));
    if (!bootId.empty()) Store().SetString(ZorvTime::BOOT_ID_KEY(), bootId);
  }

  // Undoes the encoding of StoreTimes, so tests can check what the clock itself wrote. Text that
  // is not Base64 gives nullopt.
  std::optional<Times> StoredTimes() {
    auto bytes = platform::Base64::Decode(Store().GetString(ZorvTime::SAVE_TIME_KEY()));
    if (!bytes.Ok()) return std::nullopt;
    return ZorvTime::LoadTimesData(bytes.bytes);
  }

  // The game opens: the start-up scene makes the clock.
  void Open() { platform::GameObject::Create("ZorvTime").AddComponent<ZorvTime>(); }

  // The starting point for each test: noon on 1 March 2024, 5,000 seconds since boot, in boot
  // "boot-1". Expected values below are worked out from these three.
  stubs::InstalledClocks clocks{At(2024, 3, 1, 12), 5000.0, "boot-1"};
};

TEST_F(GameClock, FirstLaunchStartsFromTheWallClockAndStoresItsTimesAtOnce) {
  Open();
  EXPECT_EQ(ZorvTime::UTCNow(), At(2024, 3, 1, 12));
  EXPECT_EQ(ZorvTime::OfflineTimeSpan(), TimeSpan());
  std::optional<Times> stored = StoredTimes();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->SaveZorvTime, At(2024, 3, 1, 12));
  EXPECT_EQ(stored->SaveRealTime, At(2024, 3, 1, 12));
  EXPECT_EQ(stored->SaveUptime, 5000.0);
  EXPECT_EQ(Store().GetString(ZorvTime::BOOT_ID_KEY()), "boot-1");
  EXPECT_EQ(Store().SaveCount(), 1) << "written to disk";
  EXPECT_EQ(ZorvTime::SAVE_TIME_KEY(), "com.brickvale.game_zorv_save_time");
}

// The game was saved at 12:00 at 5,000 s of uptime in boot "boot-1", then reopened.
struct ReopenCase {
  const char* name;
  // In seconds. For a device without a boot counter it holds Unix seconds of the wall clock
  // instead.
  double savedUptime;
  const char* savedBoot;  // "" when no boot was stored (a save from before boots were)
  // In seconds, turned into milliseconds for the fake clock; nullopt means the device has no boot
  // counter.
  std::optional<double> uptimeNow;
  DateTime wallNow;
  const char* bootNow;
  DateTime expectedNow;
};

class Reopening : public GameClock, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(Reopening, TheClockMovesOnByTheRealAbsence) {
  const ReopenCase& c = GetParam();
  StoreTimes(MakeTimes(At(2024, 3, 1, 12), At(2024, 3, 1, 12), c.savedUptime), c.savedBoot);
  // All three device readings change before Open, since the clock is compared right after it with
  // no frame in between.
  clocks->SetUtcNow(c.wallNow);
  clocks->SetBootTimeMilliseconds(c.uptimeNow ? std::optional<double>(*c.uptimeNow * 1000.0) : std::nullopt);
  clocks->SetBootId(c.bootNow);
  Open();
  EXPECT_EQ(ZorvTime::UTCNow().ToIso8601(), c.expectedNow.ToIso8601());
  // The absence is what was added to the saved noon, so it is zero where the date was set back.
  EXPECT_EQ(ZorvTime::OfflineTimeSpan(), c.expectedNow - At(2024, 3, 1, 12));
  EXPECT_EQ(ZorvTime::SaveDateTime(), At(2024, 3, 1, 12));
}

// Without a boot counter the wall clock's Unix seconds serve as the uptime, so noon saved and
// 14:00 now differ by 7,200 seconds.
const double kNoCounterUptime = At(2024, 3, 1, 12).ToUnixSeconds();

// In the same boot the counter decides: 8,600 - 5,000 is one hour, so 13:00 even though the date
// moved on a day. In another boot the wall clock decides, also when the counter is already higher:
// 7,200 - 3,600 would give one hour, but the wall clock's five hours count. With no stored boot
// id, a counter that went back (300 after 5,000) reveals the restart, and one that moved on is
// used as in the same boot. A date set back adds nothing, and a very long absence stops at
// kMaxAbsenceSeconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reopening,
    ::testing::Values(ReopenCase{"DateMovedForwardWithoutRestart", 5000, "boot-1", 8600, At(2024, 3, 2, 13),
                                 "boot-1", At(2024, 3, 1, 13)},
                      ReopenCase{"RestartCounterWentBack", 5000, "boot-1", 300, At(2024, 3, 1, 15), "boot-2",
                                 At(2024, 3, 1, 15)},
                      ReopenCase{"RestartCounterAlreadyPastTheSavedOne", 3600, "boot-1", 7200,
                                 At(2024, 3, 1, 17), "boot-2", At(2024, 3, 1, 17)},
                      ReopenCase{"RestartWithTheDateSetBackNeverRunsBackwards", 5000, "boot-1", 300,
                                 At(2024, 3, 1, 11), "boot-2", At(2024, 3, 1, 12)},
                      ReopenCase{"NoStoredBootCounterWentBack", 5000, "", 300, At(2024, 3, 1, 15), "boot-2",
                                 At(2024, 3, 1, 15)},
                      ReopenCase{"NoStoredBootCounterMovedOn", 5000, "", 8600, At(2024, 3, 2, 13), "boot-1",
                                 At(2024, 3, 1, 13)},
                      ReopenCase{"DeviceWithoutBootCounterFollowsTheWallClock", kNoCounterUptime, "",
                                 std::nullopt, At(2024, 3, 1, 14), "", At(2024, 3, 1, 14)},
                      ReopenCase{"AbsenceCappedAtTenYears", 5000, "boot-1", 300, At(2090, 1, 1, 0), "boot-2",
                                 At(2024, 3, 1, 12) + TimeSpan::FromSeconds(ZorvTime::kMaxAbsenceSeconds)}),
    [](const auto& info) { return std::string(info.param.name); });

// The wall clock is set back a year and the device restarted; after an hour of play it is put right
// and the device restarted again, half an hour after that save. Only the half hour may count, with the
// boot-time counter and without one.
TEST_F(GameClock, AWallClockSetBackAndPutRightAcrossRestartsPaysNothingExtra) {
  for (const bool counter : {true, false}) {
    SCOPED_TRACE(counter ? "with a boot-time counter" : "without one");
    // A fresh store makes the second round a first launch again, with nothing left from the round
    // before.
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    auto uptime = [&](double seconds) {
      return counter ? std::optional<double>(seconds * 1000.0) : std::nullopt;
    };
    // An hour of play, then the save a pause makes.
    auto playAnHourAndSave = [&] {
      // Both are needed: Advance moves the device clocks that the save records, Step moves the
      // game clock by frame time.
      clocks->Advance(3600);
      Step(3600);
      ZorvTime::SaveCurrentTime();
    };
    clocks->SetUtcNow(At(2024, 3, 1, 12));
    clocks->SetBootTimeMilliseconds(uptime(5000));
    clocks->SetBootId(counter ? "boot-1" : "");
    Open();
    playAnHourAndSave();
    EXPECT_EQ(ZorvTime::UTCNow(), At(2024, 3, 1, 13));

    // The wall clock now lies a year before the stored one and the boot differs, so the absence
    // counts as zero and the game stays at 13:00.
    clocks->SetUtcNow(At(2023, 3, 1, 13));
    clocks->SetBootTimeMilliseconds(uptime(100));
    clocks->SetBootId(counter ? "boot-2" : "");
    Open();
    EXPECT_EQ(ZorvTime::UTCNow(), At(2024, 3, 1, 13)) << "a clock set back never runs the game clock back";
    playAnHourAndSave();

    // The last save holds game time 14:00 but a wall clock of 14:00 a year earlier. Measuring from
    // that wall time alone would pay a year and half an hour; only the 30 minutes from 14:00 to
    // 14:30 may be added.
    clocks->SetUtcNow(At(2024, 3, 1, 14, 30));
    clocks->SetBootTimeMilliseconds(uptime(100));
    clocks->SetBootId(counter ? "boot-3" : "");
    Open();
    EXPECT_EQ(ZorvTime::UTCNow().ToIso8601(), At(2024, 3, 1, 14, 30).ToIso8601());
    EXPECT_EQ(ZorvTime::OfflineTimeSpan(), TimeSpan(0, 0, 30, 0));
  }
}

TEST_F(GameClock, StoredTimesThatCannotBeReadAreTreatedAsAFirstLaunch) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto encoded = [](const platform::NrbfValue& root) {
    return platform::Base64::Encode(platform::NrbfWriter::Write(root).bytes);
  };
  // These records are well formed and decode; only a value in them is out of range, so they test
  // the check of the contents and not the decoding.
  auto times = [&](DateTime zorv, DateTime real, double uptime) {
    return encoded(SaveCodec<Times>::ToNrbf(MakeTimes(zorv, real, uptime)));
  };
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not Base64", "this is not base64!"},
      {"not a stream", platform::Base64::Encode(std::vector<uint8_t>{1, 2, 3, 4})},
      {"another record", encoded(SaveCodec<KeyIntPair>::ToNrbf({1, 2}))},
      {"not-a-number uptime", times(At(2024, 3, 1, 12), At(2024, 3, 1, 12), nan)},
      {"negative uptime", times(At(2024, 3, 1, 12), At(2024, 3, 1, 12), -1e15)},
      {"game clock at year one", times(DateTime::MinValue(), At(2024, 3, 1, 12), 5000)},
      {"wall clock at the end of time", times(At(2024, 3, 1, 12), DateTime::MaxValue(), 5000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to be set again for each case, because the Open of the case before replaced the damaged
    // text with fresh times.
    Store().SetString(ZorvTime::SAVE_TIME_KEY(), c.text);
    clocks->SetUtcNow(At(2024, 5, 5, 5));
    testing_support::LogCapture log;
    Open();
    EXPECT_TRUE(
        log.Contains("[ZorvTime] The stored times under com.brickvale.game_zorv_save_time cannot be read"));
    // One warning per launch, and no other line, for every kind of damage.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(ZorvTime::UTCNow(), At(2024, 5, 5, 5));
    EXPECT_EQ(ZorvTime::OfflineTimeSpan(), TimeSpan());
    std::optional<Times> stored = StoredTimes();
    ASSERT_TRUE(stored) << "fresh times replace the damaged ones";
    EXPECT_EQ(stored->SaveZorvTime, At(2024, 5, 5, 5));
  }
}

TEST_F(GameClock, ATextStoredWithAnotherTypeIsTreatedAsAFirstLaunch) {
  // The key exists but holds an integer, so the launch must warn as for damaged text and then
  // start from the wall clock.
  Store().SetInt(ZorvTime::SAVE_TIME_KEY(), 7);
  testing_support::LogCapture log;
  Open();
  EXPECT_TRUE(log.Contains("[ZorvTime] The stored times"));
  EXPECT_EQ(ZorvTime::UTCNow(), At(2024, 3, 1, 12));
}

TEST_F(GameClock, OneRealSecondIsOneSecondWhateverTheFrameRate) {
  Open();
  const DateTime start = ZorvTime::UTCNow();
  // The device clocks stand still here, so the gain comes from frame time alone: ten frames of 0.1
  // s make one second, then sixty of 1/60 s make another. The tolerance covers rounding of the
  // steps.
  StepFrames(10, 0.1);
  EXPECT_NEAR((ZorvTime::UTCNow() - start).TotalSeconds(), 1.0, 1e-6);
  StepFrames(60, 1.0 / 60.0);
  EXPECT_NEAR((ZorvTime::UTCNow() - start).TotalSeconds(), 2.0, 1e-6);
}

TEST_F(GameClock, StoringMidSessionKeepsTheAbsenceMeasuredFromTheLastAnchoring) {
  // Saved at 12:00 with uptime 5,000, opened an hour later at 8,600: the clock anchors at 13:00.
  // Ten frames and ten device seconds lead to 13:00:10 and 8,610. The save writes those but leaves
  // the anchor at 12:00, so the absence reads 1:00:10.
  StoreTimes(MakeTimes(At(2024, 3, 1, 12), At(2024, 3, 1, 12), 5000), "boot-1");
  clocks->Advance(3600);
  Open();
  StepFrames(10, 1.0);
  clocks->Advance(10);
  ZorvTime::SaveCurrentTime();
  std::optional<Times> stored = StoredTimes();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->SaveZorvTime, At(2024, 3, 1, 13, 0, 10));
  EXPECT_EQ(stored->SaveUptime, 8610);
  EXPECT_EQ(ZorvTime::OfflineTimeSpan(), TimeSpan(0, 1, 0, 10));
  EXPECT_EQ(ZorvTime::SaveDateTime(), At(2024, 3, 1, 12));
}

TEST_F(GameClock, ComingBackFromTheBackgroundReAnchorsOnTheTimeStoredWhenLeaving) {
  Open();
  StepFrames(60, 1.0);
  clocks->Advance(60);
  engine.SetPaused(true);
  // Must come before the resume, which measures the absence from the stored times; otherwise it
  // would start from those written at launch.
  ZorvTime::SaveCurrentTime();  // what the save store does on a pause
  const DateTime leftAt = ZorvTime::UTCNow();
  // Two hours away, the process kept alive; the player also moves the date a day on.
  clock.Advance(7200);
  // The device clocks move along with the engine's own clock. The boot stays the same, so the
  // uptime gives two hours and the extra day on the wall clock is ignored.
  clocks->Advance(7200);
  clocks->SetUtcNow(clocks->UtcNow() + TimeSpan(1, 0, 0, 0));
  engine.SetPaused(false);
  EXPECT_EQ(ZorvTime::OfflineTimeSpan(), TimeSpan(0, 2, 0, 0));
  EXPECT_EQ(ZorvTime::UTCNow(), leftAt + TimeSpan(0, 2, 0, 0));
  // The engine's clock also passed the two hours, so the first frame after the resume must add its
  // one second and not the absence again.
  Step(1.0);
  EXPECT_EQ(ZorvTime::UTCNow(), leftAt + TimeSpan(0, 2, 0, 1)) << "the away time counts once";
}

}  // namespace
}  // namespace brickvale
