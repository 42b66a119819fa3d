#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "foundation/SaveManager.h"
#include "foundation/SaveableStubs.h"
#include "foundation/SceneIndex.h"
#include "foundation/ZorvTime.h"
#include "platform/Base64.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ScratchDirectory.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/headless/VirtualClock.h"
#include "support/ChildProcess.h"

// A child process plays a city and saves through the save store in a loop, each state unlike the one
// before, and is killed with SIGKILL at a random moment: nearly always while the store's thread is
// committing, since the game hands over saves faster than the disk takes them. The store must then
// open and hold a blob that decodes to one whole state that was written, no older than the last save
// known to be on disk, and a backup that decodes to an earlier one.
namespace brickvale {
namespace {

constexpr int kRounds = 200;

// State n: the late game with n woven through it, down to the length of the house list.
stubs::SavedFields StateOf(int n) {
  stubs::Sizes sizes;
  sizes.houses = 1 + n % 13;
  stubs::SavedFields fields = stubs::LateGame(sizes);
  fields.Gold = n;
  fields.Money = n * 1.5;
  fields.CurrentOfferId = "offer-" + std::to_string(n);
  for (HouseSave& house : fields.HousesSave) house.People = n;
  fields.LastRewardCollectedTime =
      stubs::LateGame().LastRewardCollectedTime + platform::TimeSpan::FromSeconds(n);
  return fields;
}

// The fields a blob holds, read the way fresh managers read them; nullopt when it does not decode or
// a record does not fit.
std::optional<stubs::SavedFields> FieldsIn(const std::string& text, std::string& problem) {
  SaveManager::DecodeResult decoded = SaveManager::DecodeText(text);
  if (!decoded.Ok() || !decoded.skipped.empty()) {
    problem = decoded.Ok() ? decoded.skipped.front() : decoded.error;
    return std::nullopt;
  }
  stubs::SavedFields fields;
  for (const char* owner : stubs::kOwners) {
    SavedProperties properties;
    stubs::StubManager::Declare(owner, fields, properties);
    for (const auto& property : properties.properties()) {
      auto record = std::find_if(decoded.objects.begin(), decoded.objects.end(),
                                 [&](const SaveObject& r) { return r.Name == property.name; });
      if (record == decoded.objects.end() || !property.set(record->Data)) {
        problem = property.name + " is missing or does not fit";
        return std::nullopt;
      }
    }
  }
  return fields;
}

// What the player reports after each save: the newest state known to be on disk, and whether a
// commit was under way then.
struct Report {
  int32_t onDisk = 0;
  int32_t committing = 0;
};

// Reports on `reportFd` after each save.
[[noreturn]] void RunPlayer(const std::filesystem::path& file, int reportFd) {
  platform::Log::SetStderrEnabled(false);
  platform::SqliteKeyValueStore::OpenResult opened = platform::SqliteKeyValueStore::Open(file);
  if (!opened.store) _exit(2);
  platform::PlayerPrefs::Install(std::move(opened.store));
  platform::headless::VirtualClock clock;
  platform::Engine engine(clock);
  engine.Scenes().Register(0, "StartUp", [](platform::Scene& scene) {
    platform::GameObject& object = scene.CreateObject("SaveManager");
    object.AddComponent<ZorvTime>();
    object.AddComponent<SaveManager>();
  });
  engine.Scenes().Register(SceneIndex::kFirstCity, "City",
                           [](platform::Scene& scene) { stubs::BuildSaveableCity(scene); });
  engine.Scenes().LoadScene(0);
  clock.Advance(0.02);
  engine.Step();
  engine.Scenes().LoadScene(SceneIndex::kFirstCity);
  clock.Advance(0.02);
  engine.Step();
  if (!SaveManager::Instance || !SaveManager::Instance->Loaded()) _exit(3);
  const int first = stubs::Holder().fields.Gold + 1;
  // Which save handed over which state: a state is on disk once its save's number is.
  std::deque<std::pair<uint64_t, int32_t>> handedOver;
  Report report{first - 1, 0};
  for (int32_t n = first; n < first + 10'000; ++n) {
    stubs::Holder().fields = StateOf(n);
    SaveManager::Instance->Save();
    handedOver.emplace_back(platform::PlayerPrefs::Store().Progress().made, n);
    const platform::KeyValueStore::SaveProgress progress = platform::PlayerPrefs::Store().Progress();
    while (!handedOver.empty() && handedOver.front().first <= progress.onDisk) {
      report.onDisk = handedOver.front().second;
      handedOver.pop_front();
    }
    report.committing = progress.made > progress.onDisk ? 1 : 0;
    if (write(reportFd, &report, sizeof report) != sizeof report) _exit(4);
  }
  _exit(0);
}

TEST(SaveManagerCrash, AKilledGameLeavesAWholeSavedStateAndAnEarlierBackup) {
  platform::ScratchDirectory dir;
  const std::filesystem::path file = dir / std::string(platform::SqliteKeyValueStore::kFileName);
  std::mt19937 random(20250614);
  int lastState = 0;
  int killedCommitting = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    testing_support::ChildProcess player([&file](int reportFd) { RunPlayer(file, reportFd); });
    ASSERT_TRUE(player.Started());
    // Every fifth round dies while the game is still starting; the others after their first save,
    // however slow the machine, somewhere among the saves that follow.
    if (round % 5 != 0) {
      ASSERT_TRUE(player.AwaitReport(std::chrono::seconds(10))) << "the game never finished its first save";
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random)));
    }
    const std::optional<int> status = player.Kill();
    ASSERT_TRUE(status) << "the killed game could not be reaped";
    ASSERT_TRUE(WIFSIGNALED(*status)) << "the game stopped by itself with status " << WEXITSTATUS(*status);
    int32_t lastReturned = lastState;
    bool committing = false;
    for (Report reported; player.Read(reported);) {
      lastReturned = std::max(lastReturned, reported.onDisk);
      committing = reported.committing != 0;
    }
    if (committing) ++killedCommitting;

    platform::SqliteKeyValueStore::OpenResult opened = platform::SqliteKeyValueStore::Open(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    const platform::KeyValueStore& store = *opened.store;
    if (!store.HasKey(SaveManager::SAVE_KEY)) {
      ASSERT_EQ(lastReturned, 0) << "a finished save was lost";
      continue;
    }
    std::string problem;
    std::optional<stubs::SavedFields> saved = FieldsIn(store.GetString(SaveManager::SAVE_KEY), problem);
    ASSERT_TRUE(saved) << problem;
    const int state = saved->Gold;
    ASSERT_GE(state, lastReturned) << "a save known to be on disk was lost";
    ASSERT_EQ(*saved, StateOf(state)) << "the blob mixes states";
    if (store.HasKey(SaveManager::SAVE_BACKUP_KEY)) {
      std::optional<stubs::SavedFields> backup =
          FieldsIn(store.GetString(SaveManager::SAVE_BACKUP_KEY), problem);
      ASSERT_TRUE(backup) << "backup: " << problem;
      ASSERT_LT(backup->Gold, state);
      ASSERT_EQ(*backup, StateOf(backup->Gold));
    }
    auto times = platform::Base64::Decode(store.GetString(ZorvTime::SAVE_TIME_KEY()));
    ASSERT_TRUE(times.Ok() && ZorvTime::LoadTimesData(times.bytes)) << "the clock's times went with the blob";
    lastState = state;
  }
  RecordProperty("states", lastState);
  RecordProperty("killed_while_committing", killedCommitting);
  EXPECT_GT(killedCommitting, kRounds / 2) << "too few kills landed while a commit was under way";
}

}  // namespace
}  // namespace brickvale
