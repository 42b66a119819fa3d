#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "foundation/QualityManager.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/BenchCity.h"
#include "world/city/CityView.h"

namespace {

using brickvale::QualityManager;

// The game's own cities as a player sees them: started the way the executable starts them, every
// plot built, at the camera's opening view, drawn off-screen on whatever GL the machine has
// (Mesa's llvmpipe here). One game runs at a time, kept from one benchmark to the next while they
// ask for the same city. Each iteration is a whole frame: the engine's update, the drawing, and
// the GPU's work until the frame is finished.
class ShownCity {
 public:
  static brickvale::BenchCity& Get(int cityId) {
    static int shown = -1;
    std::unique_ptr<brickvale::BenchCity>& game = Game();
    if (!game || shown > cityId) {
      game.reset();
      game = std::make_unique<brickvale::BenchCity>();
      // The game goes before the statics it made on its way up, which a later end would find gone.
      static const bool ended = std::atexit([] { Game().reset(); }) == 0;
      (void)ended;
      shown = 0;
      brickvale::BenchCity::BuildEveryPlot();
    }
    while (shown < cityId) {
      brickvale::CityManager::instance->PrestigeAble = true;
      brickvale::CityManager::instance->CityPrestideUp();
      WaitForCity(*game, ++shown);
      brickvale::BenchCity::BuildEveryPlot();
    }
    game->StepFrames(60);  // the build effects of the plots just bought play out
    return *game;
  }

 private:
  static std::unique_ptr<brickvale::BenchCity>& Game() {
    static std::unique_ptr<brickvale::BenchCity> game;
    return game;
  }
  static void WaitForCity(brickvale::BenchCity& game, int cityId) {
    for (int frame = 0; frame < brickvale::BenchCity::kStartFrameLimit; ++frame) {
      game.Step();
      auto* cities = brickvale::CityManager::instance;
      if (cities && cities->CurrentCity && cities->CurrentCityID() == cityId &&
          brickvale::CityView::Instance && brickvale::GameManager::instance)
        return;
    }
    throw std::runtime_error("the city " + std::to_string(cityId) + " did not load within 10 s");
  }
};

// Arguments: city id, width, height, quality level.
void BM_CityFrame(benchmark::State& state) {
  const int cityId = static_cast<int>(state.range(0));
  const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
  const auto& level = QualityManager::Levels()[static_cast<size_t>(state.range(3))];
  std::string error;
  auto offscreen = platform::sdl::OffscreenRenderer::Create(width, height, level.quality.samples, error);
  if (!offscreen) {
    state.SkipWithError(("no off-screen GL: " + error).c_str());
    return;
  }
  brickvale::BenchCity& game = ShownCity::Get(cityId);
  // After the game's start, whose quality manager sets the level it keeps.
  platform::Renderer::SetQuality(level.quality);
  platform::Renderer::SetShadowsEnabled(true);
  const platform::Camera& camera = brickvale::CityView::Instance->Camera();
  // Untimed first frames: the meshes go up to the GPU and Mesa compiles its shader variants.
  for (int i = 0; i < 3; ++i) offscreen->RenderFrame(camera);
  for (auto _ : state) {
    game.Step();
    offscreen->RenderFrame(camera);
  }
  state.SetLabel(std::string(level.name));
  const platform::RenderStats& stats = offscreen->renderer().stats();
  state.counters["drawCalls"] = static_cast<double>(stats.drawCalls);
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}

void CityArgs(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"city", "w", "h", "level"});
  for (int city : {0, 7}) {
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
      for (int level = 0; level < static_cast<int>(QualityManager::kLevelCount); ++level)
        bench->Args({city, w, h, level});
    }
  }
}
BENCHMARK(BM_CityFrame)->Apply(CityArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
