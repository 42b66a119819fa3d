#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "foundation/SaveManager.h"
#include "foundation/SaveableStubs.h"
#include "foundation/SceneIndex.h"
#include "foundation/ZorvTime.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/headless/VirtualClock.h"

// One periodic save of a late game, end to end: collecting the 36 saved properties (60 houses, 60
// businesses, 60 vehicles, 50 missions, 4 parcels, 30 researches), encoding, keeping the backup,
// storing the clock's times and committing the SQLite store to disk. It runs on the main thread every
// 30 seconds and on every pause, so it must stay far below a frame.
namespace {

// `onDisk`: the SQLite store of the game; otherwise the in-memory one, which leaves the disk's part out.
void SaveLateGame(benchmark::State& state, bool onDisk) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brickvale-savebench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  if (onDisk) {
    platform::SqliteKeyValueStore::OpenResult opened =
        platform::SqliteKeyValueStore::Open(dir / std::string(platform::SqliteKeyValueStore::kFileName));
    if (!opened.store) {
      state.SkipWithError(opened.error.c_str());
      return;
    }
    platform::PlayerPrefs::Install(std::move(opened.store));
  } else {
    platform::PlayerPrefs::Install(nullptr);
  }
  {
    platform::headless::VirtualClock clock;
    platform::Engine engine(clock);
    engine.Scenes().Register(0, "StartUp", [](platform::Scene& scene) {
      platform::GameObject& object = scene.CreateObject("SaveManager");
      object.AddComponent<brickvale::ZorvTime>();
      object.AddComponent<brickvale::SaveManager>();
    });
    engine.Scenes().Register(brickvale::SceneIndex::kFirstCity, "City",
                             [](platform::Scene& scene) { brickvale::stubs::BuildSaveableCity(scene); });
    engine.Scenes().LoadScene(0);
    clock.Advance(0.02);
    engine.Step();
    engine.Scenes().LoadScene(brickvale::SceneIndex::kFirstCity);
    clock.Advance(0.02);
    engine.Step();

    brickvale::stubs::Sizes sizes;
    sizes.houses = 60;
    sizes.businesses = 60;
    sizes.vehicles = 60;
    sizes.missions = 50;
    sizes.parcels = 4;
    sizes.researches = 30;
    brickvale::stubs::Holder().fields = brickvale::stubs::LateGame(sizes);
    brickvale::SaveManager& saves = *brickvale::SaveManager::Instance;
    saves.Save();
    double money = 1e21;
    for (auto _ : state) {
      // Every save differs from the one before, as the money grows between saves.
      brickvale::stubs::Holder().fields.Money = (money *= 1.0001);
      saves.Save();
    }
    state.counters["blob_chars"] = static_cast<double>(
        platform::PlayerPrefs::Store().GetString(brickvale::SaveManager::SAVE_KEY).size());
  }
  platform::PlayerPrefs::Install(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(SaveLateGame, sqlite, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveLateGame, memory, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
