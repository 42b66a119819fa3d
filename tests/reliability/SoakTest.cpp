#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "economy/BusinessesManager.h"
#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/SaveManager.h"
#include "foundation/SceneIndex.h"
#include "game/GameScenes.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/headless/VirtualClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAtlas.h"
#include "reliability/GameRun.h"
#include "reliability/StoredSave.h"
#include "world/city/CityView.h"

// The whole game, every plot of the first city built, played for hours of game time in exact frames
// on the store it uses on a device: what it saves must stay numbers, its memory must level off, and
// its caches must stay within their bounds. An hour in the short form, a day in the long one.
namespace brickvale::reliability {
namespace {

namespace fs = std::filesystem;

long OwnResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

TEST(Soak, HoursOfPlayKeepTheSaveFiniteAndTheMemoryLevel) {
  const fs::path data = fs::temp_directory_path() / ("brickvale-soak-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  platform::Log::SetStderrEnabled(false);
  platform::SqliteKeyValueStore::OpenResult opened =
      platform::SqliteKeyValueStore::Open(data / std::string(platform::SqliteKeyValueStore::kFileName));
  ASSERT_TRUE(opened.store) << opened.error;
  platform::PlayerPrefs::Install(std::move(opened.store));
  platform::Random::InitState(2027);

  const int hours = Rounds(1, 24);
  constexpr double kFrame = 1.0 / 60.0;
  // Looked at every half hour of game time.
  constexpr int kFramesPerLook = 1800 * 60;
  std::vector<long> residentKb;
  std::string nonFinite;
  size_t peakGlyphs = 0;
  {
    platform::headless::VirtualClock clock;
    platform::Engine engine(clock);
    GameScenes::Register(engine.Scenes());
    engine.Scenes().LoadScene(SceneIndex::kStartUp, platform::LoadSceneMode::Additive);
    for (int frame = 0; frame < 1200 && !CityView::Instance; ++frame) {
      clock.Advance(kFrame);
      engine.Step();
    }
    ASSERT_NE(CityView::Instance, nullptr) << "the city did not load";
    // Every system at work: every house, store and car standing and citizens promoted into the houses,
    // so they walk, cars drive and money comes in.
    auto build = [](auto& records) {
      int32_t plot = 1;
      for (auto& record : records) record.Build(plot++);
    };
    build(HousesManager::Instance->Houses);
    build(BusinessesManager::Instance->Businesses);
    build(VehiclesManager::Instance->Vehicles);

    for (int look = 1; look <= 2 * hours; ++look) {
      for (int frame = 0; frame < kFramesPerLook; ++frame) {
        // A player tapping the promote button a while each game minute, so the houses fill.
        if (frame % 3600 < 30) {
          PeopleManager::Instance->PromoteTown();
          PeopleManager::Instance->PromoteRelease();
        }
        clock.Advance(kFrame);
        engine.Step();
      }
      const std::string when = "after " + std::to_string(look * 30) + " game minutes";
      residentKb.push_back(OwnResidentKb());
      Figure("soak_resident_kb_at_minute_" + std::to_string(look * 30), std::to_string(residentKb.back()));
      for (platform::ui::Canvas* canvas : platform::Engine::FindObjectsOfType<platform::ui::Canvas>(true)) {
        const platform::ui::UiAtlas& atlas = canvas->atlas();
        EXPECT_LE(atlas.size(), atlas.maxSize()) << "the glyph atlas outgrew its largest side";
        peakGlyphs = std::max(peakGlyphs, atlas.GlyphCount());
      }
      StoredSave stored;
      stored.text = platform::PlayerPrefs::Store().GetString(SaveManager::SAVE_KEY);
      stored.decoded = SaveManager::DecodeText(stored.text);
      EXPECT_TRUE(stored.decoded.Ok()) << when << ": " << stored.decoded.error;
      nonFinite += stored.NonFiniteValues();
      EXPECT_TRUE(std::isfinite(GameManager::instance->Money)) << when;
    }
    Figure("soak_money_at_end", std::to_string(GameManager::instance->Money));
    Figure("soak_citizens_at_end", std::to_string(PeopleManager::Instance->People()));
    engine.Quit();
  }
  platform::PlayerPrefs::Install(nullptr);
  platform::Log::SetStderrEnabled(true);

  EXPECT_EQ(nonFinite, "") << "saved values that are not numbers";
  // After the first half hour the game has made what it keeps; from then on it may wobble, not climb.
  if (residentKb.size() >= 2) {
    const long settled = residentKb.front();
    const long last = residentKb.back();
    EXPECT_LE(last, settled + std::max(8192L, settled / 10))
        << "memory grew from " << settled << " to " << last;
  }
  Figure("soak_game_hours", std::to_string(hours));
  Figure("soak_peak_glyphs", std::to_string(peakGlyphs));
  fs::remove_all(data);
}

}  // namespace
}  // namespace brickvale::reliability
