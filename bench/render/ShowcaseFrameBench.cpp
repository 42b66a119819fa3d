#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/QualityManager.h"
#include "platform/Engine.h"
#include "platform/headless/NullRenderer.h"
#include "platform/headless/VirtualClock.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/showcase/ShowcaseCity.h"

namespace {

using platform::headless::VirtualClock;

// The showcase city with 200 movers (100 cars, 100 citizens) at 1280 x 720, on whatever GL the
// machine has (Mesa's llvmpipe here). The city is built once per benchmark and each iteration is
// one frame: the clock steps 1/60 s, the engine runs its frame, and the frame is drawn.
struct City {
  VirtualClock clock;
  std::optional<platform::Engine> engine;
  platform::Camera* camera = nullptr;

  void Build() {
    engine.emplace(clock);
    brickvale::ShowcaseCity::Options options;
    options.cars = 100;
    options.citizens = 100;
    camera = &brickvale::ShowcaseCity::Build(options);
    for (int i = 0; i < 3; ++i) Step();  // past every Start
  }
  void Step() {
    clock.Advance(1.0 / 60.0);
    engine->Step();
  }
};

std::unique_ptr<platform::sdl::OffscreenRenderer> Offscreen(benchmark::State& state, int samples) {
  std::string error;
  auto offscreen = platform::sdl::OffscreenRenderer::Create(1280, 720, samples, error);
  if (!offscreen) state.SkipWithError(("no off-screen GL: " + error).c_str());
  return offscreen;
}

void Report(benchmark::State& state, const platform::RenderStats& stats) {
  state.counters["drawCalls"] = static_cast<double>(stats.drawCalls);
  state.counters["instances"] = static_cast<double>(stats.instances);
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}

// The whole frame as the player waits for it: update, draw submission and the GPU's work until
// the frame is finished. Argument: the quality level.
void BM_ShowcaseFrameGl(benchmark::State& state) {
  const auto& level = brickvale::QualityManager::Levels()[static_cast<size_t>(state.range(0))];
  platform::Renderer::SetQuality(level.quality);
  auto offscreen = Offscreen(state, level.quality.samples);
  if (!offscreen) return;
  City city;
  city.Build();
  state.SetLabel(std::string(level.name));
  // Untimed first frames: the meshes go up to the GPU and Mesa compiles its shader variants.
  for (int i = 0; i < 3; ++i) offscreen->RenderFrame(*city.camera);
  for (auto _ : state) {
    city.Step();
    offscreen->RenderFrame(*city.camera);
  }
  Report(state, offscreen->renderer().stats());
  platform::Renderer::SetQuality({});
}
BENCHMARK(BM_ShowcaseFrameGl)
    ->DenseRange(0, brickvale::QualityManager::kLevelCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The frame's CPU work: the engine's update and the batching a renderer does before it hands
// the batches to a device (the null renderer does all of it and submits nothing).
void BM_ShowcaseFrameCpu(benchmark::State& state) {
  City city;
  city.Build();
  platform::headless::NullRenderer renderer;
  for (auto _ : state) {
    city.Step();
    renderer.Render(*city.camera);
  }
  Report(state, renderer.stats());
}
BENCHMARK(BM_ShowcaseFrameCpu)->Unit(benchmark::kMillisecond);

// Update plus the GL renderer's submission (batching, instance upload and the draw calls), timed
// up to the last call; the GPU's work is then waited for outside the timing.
void BM_ShowcaseFrameGlSubmit(benchmark::State& state) {
  auto offscreen = Offscreen(state, 1);
  if (!offscreen) return;
  City city;
  city.Build();
  for (int i = 0; i < 3; ++i) offscreen->RenderFrame(*city.camera);
  for (auto _ : state) {
    city.Step();
    offscreen->SubmitFrame(*city.camera);
    state.PauseTiming();
    offscreen->Finish();
    state.ResumeTiming();
  }
  Report(state, offscreen->renderer().stats());
}
BENCHMARK(BM_ShowcaseFrameGlSubmit)->Unit(benchmark::kMillisecond);

}  // namespace
