#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "foundation/NumbersTools.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullRenderer.h"
#include "platform/headless/VirtualClock.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "support/InterfaceDrawing.h"
#include "ui/hud/Curtain.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/InterfaceBuilder.h"
#include "ui/panels/PanelBase.h"
#include "ui/panels/UiPalette.h"

namespace {

using brickvale::InterfaceBuilder;
using brickvale::UiPalette;
using platform::ui::UiBuilder;

constexpr int kScene = 90;
constexpr int kRows = 8;

// A panel as full as the game's big ones: a card with a title and eight rows of an icon, a name and
// a figure.
brickvale::PanelBase& BuildPanel(platform::GameObject& layer) {
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(layer, "BenchPanel");
  holder.Stretch();
  platform::ui::Image& card = UiBuilder::CreateImage(holder.gameObject(), "Card", {0.5f, 0.5f},
                                                     {0.0f, -40.0f}, {960.0f, 1340.0f}, UiPalette::kCream);
  card.SetShape(platform::ui::ShapeKind::RoundedRect, 48.0f);
  card.SetType(platform::ui::Image::Type::Sliced);
  InterfaceBuilder::CreateLabel(card.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {860.0f, 90.0f},
                                72.0f, UiPalette::kInk, platform::ui::HorizontalAlign::Center, true)
      .SetText("Research");
  for (int row = 0; row < kRows; ++row) {
    const float y = -170.0f - 140.0f * static_cast<float>(row);
    platform::ui::Image& cell =
        UiBuilder::CreateImage(card.gameObject(), "Row" + std::to_string(row), {0.5f, 1.0f}, {0.0f, y},
                               {880.0f, 120.0f}, UiPalette::kSand);
    cell.SetShape(platform::ui::ShapeKind::RoundedRect, 28.0f);
    cell.SetType(platform::ui::Image::Type::Sliced);
    InterfaceBuilder::CreateLabel(cell.gameObject(), "Name", {0.0f, 0.5f}, {30.0f, 0.0f}, {560.0f, 80.0f},
                                  44.0f, UiPalette::kInk, platform::ui::HorizontalAlign::Left, false)
        .SetText("<sprite=12> Faster stores " + std::to_string(row + 1));
    InterfaceBuilder::CreateLabel(cell.gameObject(), "Cost", {1.0f, 0.5f}, {-30.0f, 0.0f}, {260.0f, 80.0f},
                                  44.0f, UiPalette::kInk, platform::ui::HorizontalAlign::Right, true)
        .SetText("<sprite=3>" + brickvale::NumbersTools::FormatShort(1.5e6 * (row + 1)));
  }
  card.gameObject().SetActive(false);
  auto& panel = holder.gameObject().AddComponent<brickvale::PanelBase>();
  panel._panel = card.gameObject();
  return panel;
}

// The interface alone on a null renderer: the HUD with typical figures and one open panel over the
// curtain. Each frame the money label changes, as it does twenty times a second in play.
struct GameHud {
  platform::headless::VirtualClock clock;
  std::optional<platform::Engine> engine;
  platform::headless::NullRenderer renderer;
  platform::Camera* camera = nullptr;
  brickvale::PanelBase* panel = nullptr;

  void Build() {
    engine.emplace(clock);
    engine->Scenes().Register(kScene, "Hud", [this](platform::Scene& scene) {
      camera = &scene.CreateObject("Camera").AddComponent<platform::Camera>();
      brickvale::GUIManager& gui = InterfaceBuilder::BuildHud();
      brickvale::Curtain& curtain = InterfaceBuilder::BuildPanelsLayer();
      panel = &BuildPanel(curtain.gameObject().Root());
      gui.moneyText->SetText("<sprite=3>12.34m");
      gui.goldText->SetText("<sprite=13>1250");
      gui.peopleCountText->SetText("<sprite=6>48,210");
      gui.earningsPerSecText->SetText("<sprite=3>1.02m/sec");
      curtain._text->SetText("<sprite=3>12.34m");
      curtain._moneysec->SetText("<sprite=3>1.02m/sec");
    });
    engine->Scenes().LoadScene(kScene);
    Step();
    Step();
    panel->Show();
    for (int i = 0; i < 60; ++i) Step();  // the panel is in and the curtain up
  }
  void Step() {
    clock.Advance(1.0 / 60.0);
    engine->Step();
    renderer.Render(*camera);
  }
};

// A whole frame of the interface: the engine's frame (tweens, refreshers, layout) and the draw lists
// the renderer is handed, with the money label new every frame.
void BM_HudAndOpenPanelFrame(benchmark::State& state) {
  GameHud hud;
  hud.Build();
  brickvale::GUIManager& gui = *brickvale::GUIManager::Instance;
  const uint64_t rebuildsBefore = brickvale::InterfaceDrawing::MeshRebuilds();
  double money = 12.34e6;
  for (auto _ : state) {
    money += 12345.0;  // a new "x.xxm" every frame
    gui.moneyText->SetText(brickvale::NumbersTools::MoneyShort(money));
    hud.Step();
  }
  state.counters["graphicsRebuiltPerFrame"] =
      static_cast<double>(brickvale::InterfaceDrawing::MeshRebuilds() - rebuildsBefore) /
      static_cast<double>(state.iterations());
  state.counters["interfaceTriangles"] = static_cast<double>(hud.renderer.stats().interfaceTriangles);
}
BENCHMARK(BM_HudAndOpenPanelFrame)->Unit(benchmark::kMicrosecond);

// Only the interface's share: laying out and assembling the draw lists of every canvas after the
// money label changed.
void BM_HudAndOpenPanelDrawLists(benchmark::State& state) {
  GameHud hud;
  hud.Build();
  brickvale::GUIManager& gui = *brickvale::GUIManager::Instance;
  double money = 12.34e6;
  for (auto _ : state) {
    money += 12345.0;  // a new "x.xxm" every frame
    gui.moneyText->SetText(brickvale::NumbersTools::MoneyShort(money));
    brickvale::InterfaceDrawing::DrawInterface();
  }
}
BENCHMARK(BM_HudAndOpenPanelDrawLists)->Unit(benchmark::kMicrosecond);

// The same frame after every graphic was marked changed: what the frame would cost if one label
// rebuilt the whole canvas.
void BM_HudAndOpenPanelFullRebuild(benchmark::State& state) {
  GameHud hud;
  hud.Build();
  for (auto _ : state) {
    for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases()) {
      for (auto* graphic : canvas->gameObject().GetComponentsInChildren<platform::ui::Graphic>()) {
        graphic->SetVerticesDirty();
      }
      benchmark::DoNotOptimize(canvas->BuildDrawList().generation());
    }
  }
}
BENCHMARK(BM_HudAndOpenPanelFullRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
