#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "foundation/SceneIndex.h"
#include "game/GameScenes.h"
#include "platform/Engine.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SteadyClock.h"
#include "platform/render/Camera.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "services/audio/SoundLibrary.h"
#include "world/city/CityView.h"

namespace {

using Clock = std::chrono::steady_clock;

// The start of a game as a player with a sound device sees it, on the real clock: the start-up
// scene, the loading screen and its animation, until the first frame of the city. Frames are
// paced to 60 a second as the window's loop paces them and drawn off-screen at 720 x 1280; the
// sounds are made on their worker, as the executable has them made. Reports the longest frame
// and the time to the city's first frame. Only the first start of a process makes the sounds, so
// each repetition is its own process: run it with --benchmark_repetitions=1 several times.
void BM_StartUpToCity(benchmark::State& state) {
  std::string error;
  auto offscreen = platform::sdl::OffscreenRenderer::Create(720, 1280, 1, error);
  if (!offscreen) {
    state.SkipWithError(("no off-screen GL: " + error).c_str());
    return;
  }
  double longest = 0.0, toCity = 0.0;
  for (auto _ : state) {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    platform::Random::InitState(5);
    platform::SteadyClock clock;
    auto engine = std::make_unique<platform::Engine>(clock);
    const Clock::time_point start = Clock::now();
    brickvale::SoundLibrary::StartMaking();
    brickvale::GameScenes::Register(engine->Scenes());
    engine->Scenes().LoadScene(brickvale::SceneIndex::kStartUp, platform::LoadSceneMode::Additive);
    Clock::time_point next = start;
    for (int frame = 0; frame < 600; ++frame) {
      const Clock::time_point begin = Clock::now();
      engine->Step();
      if (const platform::Camera* camera = platform::Camera::main()) offscreen->RenderFrame(*camera);
      const Clock::time_point end = Clock::now();
      longest = std::max(longest, std::chrono::duration<double>(end - begin).count());
      if (brickvale::CityView::Instance &&
          platform::Camera::main() == &brickvale::CityView::Instance->Camera()) {
        toCity = std::chrono::duration<double>(end - start).count();
        break;
      }
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(std::max(next, end));
      if (next < end) next = end;
    }
    engine.reset();
  }
  state.counters["longestFrameMs"] = longest * 1000.0;
  state.counters["firstCityFrameS"] = toCity;
}
BENCHMARK(BM_StartUpToCity)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
