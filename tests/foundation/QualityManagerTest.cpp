/*
 * Checks how the quality level follows the cost of frames: where it starts, when it steps down or
 * up, and how a pin holds it. Each test puts a level in an in-memory store or leaves it empty,
 * creates a manager, feeds it frame times directly or through the frame loop, and compares the
 * level with the renderer's settings and the stored value. The pin, the renderer's quality and the
 * installed store are shared by the whole process, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/QualityManager.h"
#include "platform/FrameCost.h"
#include "platform/GameObject.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

// Frame costs in seconds. The first is slow enough to step down, the second is on time but too
// close to the limit to step up, and the third leaves room to spare.
constexpr double kSlow = 0.030, kOnTime = 0.016, kSwift = 0.005;

class Quality : public testing_support::EngineFixture {
 protected:
  Quality() {
    auto memory = std::make_unique<platform::MemoryKeyValueStore>();
    // The pointer is taken before ownership moves to PlayerPrefs, and it is valid only as long as
    // that store stays installed.
    store = memory.get();
    platform::PlayerPrefs::Install(std::move(memory));
  }
  ~Quality() override {
    QualityManager::Pin(std::nullopt);
    platform::Renderer::SetQuality({});
    platform::PlayerPrefs::Install(nullptr);
  }

  QualityManager& Create() { return platform::GameObject::Create("Quality").AddComponent<QualityManager>(); }
  static void Frames(QualityManager& manager, size_t count, double seconds) {
    for (size_t i = 0; i < count; ++i) manager.Observe(seconds);
  }
  static const platform::Renderer::Quality& LevelQuality(int level) {
    return QualityManager::Levels()[static_cast<size_t>(level)].quality;
  }

  platform::MemoryKeyValueStore* store = nullptr;
};

TEST_F(Quality, StartsAtTheStoredLevelOrTheDefaultAndSaysWhatItIgnored) {
  struct Case {
    const char* what;
    std::optional<int32_t> stored;
    int level;
    bool logged;
  };
  const Case cases[] = {
      {"first run", std::nullopt, QualityManager::kDefaultLevel, false},
      {"kept Low", 0, 0, false},
      {"kept Ultra", 3, 3, false},
      {"edited past the top", 9, QualityManager::kDefaultLevel, true},
      {"edited below zero", -7, QualityManager::kDefaultLevel, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the level the previous case stored, so that the first-run case would find nothing
    // wherever it stood in the table.
    store->DeleteAll();
    if (c.stored) store->SetInt(QualityManager::kLevelKey, *c.stored);
    testing_support::LogCapture log;
    // The level is checked straight after creation with no step between, so the store has to be
    // filled before this call.
    QualityManager& manager = Create();
    EXPECT_EQ(manager.level(), c.level);
    EXPECT_EQ(platform::Renderer::quality(), LevelQuality(c.level));
    EXPECT_EQ(log.Contains("\"QualityLevel\""), c.logged);
    platform::Object::Destroy(manager.gameObject());
    // The step lets the destruction take effect before the next case creates its own manager.
    Step();
  }
}

TEST_F(Quality, StepsDownWhenSlowAndUpWithRoomButNeverBackIntoALevelItLeft) {
  store->SetInt(QualityManager::kLevelKey, 2);
  QualityManager& manager = Create();
  // A few slow frames among many on time are no reason to step.
  for (size_t i = 0; i < QualityManager::kDownFrames; ++i) manager.Observe(i % 4 == 0 ? kSlow : kOnTime);
  // One frame in four was slow over a whole stretch of kDownFrames, and the level still held.
  EXPECT_EQ(manager.level(), 2);

  // One full stretch of slow frames moves the level by one, from 2 to 1, and the renderer and the
  // store both have it at once.
  Frames(manager, QualityManager::kDownFrames, kSlow);
  EXPECT_EQ(manager.level(), 1);
  EXPECT_EQ(platform::Renderer::quality(), LevelQuality(1));
  EXPECT_EQ(store->GetInt(QualityManager::kLevelKey), 1);

  // Room to spare at the lower level: still never back up into the one that was too slow.
  Frames(manager, 3 * QualityManager::kUpFrames, kSwift);
  EXPECT_EQ(manager.level(), 1);

  Frames(manager, QualityManager::kDownFrames, kSlow);
  EXPECT_EQ(manager.level(), 0);
  Frames(manager, 4 * QualityManager::kDownFrames, kSlow);
  EXPECT_EQ(manager.level(), 0);  // nothing lower
  EXPECT_EQ(store->GetInt(QualityManager::kLevelKey), 0);
}

TEST_F(Quality, StepsUpOnlyAfterALongStretchWithRoomToSpare) {
  store->SetInt(QualityManager::kLevelKey, 0);
  QualityManager& manager = Create();
  Frames(manager, QualityManager::kUpFrames - 1, kSwift);
  EXPECT_EQ(manager.level(), 0);
  // Hitches between the frames do not count, either way.
  Frames(manager, 20, 1.0);
  // This is swift frame number kUpFrames. The level rises only if the one-second hitches neither
  // cleared the count nor were taken for slow frames.
  manager.Observe(kSwift);
  EXPECT_EQ(manager.level(), 1);
  EXPECT_EQ(store->GetInt(QualityManager::kLevelKey), 1);
  // On time but without the headroom: stays.
  Frames(manager, 2 * QualityManager::kUpFrames, kOnTime);
  EXPECT_EQ(manager.level(), 1);
}

TEST_F(Quality, APinnedLevelHoldsWhateverTheFramesCostAndTheFrameLoopFeedsTheRest) {
  // A level is found by its name or by its index as text. The whole text has to match: "Lowest"
  // and "2x" begin like valid entries and are still refused.
  EXPECT_EQ(QualityManager::FindLevel("ultra"), 3);
  EXPECT_EQ(QualityManager::FindLevel("Low"), 0);
  EXPECT_EQ(QualityManager::FindLevel("2"), 2);
  for (const char* bad : {"", "4", "-1", "Lowest", "2x"})
    EXPECT_EQ(QualityManager::FindLevel(bad), std::nullopt) << bad;

  QualityManager& manager = Create();
  // The pin reaches a manager that already exists, without waiting for an update.
  QualityManager::Pin(3);
  EXPECT_EQ(manager.level(), 3);
  EXPECT_EQ(platform::Renderer::quality(), LevelQuality(3));
  Frames(manager, 4 * QualityManager::kDownFrames, kSlow);
  EXPECT_EQ(manager.level(), 3);
  EXPECT_FALSE(store->HasKey(QualityManager::kLevelKey));  // a pin is for the run, not kept

  // Unpinned, the frames the loop reports are judged at each update.
  QualityManager::Pin(std::nullopt);
  for (size_t i = 0; i < QualityManager::kDownFrames; ++i) {
    // Each step is one frame, so its cost is recorded just before it for the update to pick up.
    platform::FrameCost::Record(kSlow);
    Step();
  }
  EXPECT_EQ(manager.level(), 2);
}

}  // namespace
}  // namespace brickvale
