#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/PeopleManager.h"
#include "foundation/SaveManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqliteKeyValueStore.h"
#include "progression/UpgradesManager.h"
#include "support/LateGameCity.h"

namespace brickvale {
namespace {

constexpr int kHourOfFrames = 216'000;

void BM_LateGameCityHourAt60Fps(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto city = std::make_unique<LateGameCity>();
    const double moneyBefore = GameManager::instance->Money;
    state.ResumeTiming();
    for (int frame = 0; frame < kHourOfFrames; ++frame) city->Step();
    state.PauseTiming();
    state.counters["earned"] = GameManager::instance->Money - moneyBefore;
    state.counters["citizens"] = PeopleManager::Instance->People();
    city.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LateGameCityHourAt60Fps)->Unit(benchmark::kMillisecond)->Iterations(1);

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The frame that saves, in the same city on the game's SQLite store: what the main thread spends on a
// save (collecting, encoding, handing over to the store's writer thread), a frame apart each time so
// the writer is always busy and saves pile up behind it, the worst case. A frame has 16.7 ms; the
// save's part must stay far below it, 2 ms at the very most (`max_ms`, `max_cpu_ms`).
void BM_LateGameCitySavingFrame(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brickvale-savingframe-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    LateGameCity city;
    platform::SqliteKeyValueStore::OpenResult opened =
        platform::SqliteKeyValueStore::Open(dir / std::string(platform::SqliteKeyValueStore::kFileName));
    if (!opened.store) {
      state.SkipWithError(opened.error.c_str());
      return;
    }
    platform::PlayerPrefs::Install(std::move(opened.store));
    SaveManager& saves = *SaveManager::Instance;
    saves.Save();
    double maxMs = 0.0;
    double maxCpuMs = 0.0;
    for (auto _ : state) {
      city.Step();
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuMs();
      saves.Save();
      const double cpuMs = ThreadCpuMs() - cpuStart;
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      state.SetIterationTime(elapsed.count());
      maxMs = std::max(maxMs, elapsed.count() * 1e3);
      maxCpuMs = std::max(maxCpuMs, cpuMs);
    }
    state.counters["max_ms"] = maxMs;
    state.counters["max_cpu_ms"] = maxCpuMs;
    const platform::KeyValueStore::SaveProgress progress = platform::PlayerPrefs::Store().Progress();
    state.counters["saves_made"] = static_cast<double>(progress.made);
    state.counters["saves_on_disk"] = static_cast<double>(progress.onDisk);
    state.counters["blob_chars"] =
        static_cast<double>(platform::PlayerPrefs::Store().GetString(SaveManager::SAVE_KEY).size());
  }
  platform::PlayerPrefs::Install(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LateGameCitySavingFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2000);

}  // namespace
}  // namespace brickvale
