/*
 * Measures the cost of a HUD frame, engine step plus draw-list build, under three loads: one label
 * changing, nothing changing, and every graphic marked dirty. Each benchmark constructs its own
 * Frame, which builds the canvas and runs a first step and build before timing starts. The timed
 * loops then advance the virtual clock, step the engine and build the draw list, in that order.
 * Report turns the canvas's rebuild count and its last draw list into counters.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/headless/VirtualClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using namespace platform::ui;
using platform::Engine;
using platform::GameObject;
using platform::Screen;
namespace headless = platform::headless;

// A HUD-sized canvas: a top bar of four counters (card, icon, label) laid out in a row, a promote
// bar with a fill and two labels, a column of eight side buttons with icons and badges, a bottom
// row of four buttons with labels, a few notification icons: 60 graphics, 15 of them labels.
struct Hud {
  // Plain pointers into the objects BuildHud creates; this struct frees nothing, so they must not
  // be used after those objects are gone.
  Canvas* canvas = nullptr;
  Text* money = nullptr;
  std::vector<Graphic*> graphics;
};

// Makes a text child stretched over its parent with margins of 8 and 4, and returns it so that the
// caller can still change its alignment or placement.
Text& Label(GameObject& parent, const std::string& name, const std::string& text, float size) {
  Text& label = UiBuilder::Create<Text>(parent, name);
  label.rectTransform().Stretch({8, 4}, {8, 4});
  label.SetFontSize(size);
  label.SetText(text);
  return label;
}

Hud BuildHud() {
  Hud hud;
  hud.canvas = &UiBuilder::CreateCanvas("HUD");
  GameObject& root = hud.canvas->gameObject();

  RectTransform& top = UiBuilder::CreateRect(root, "TopBar");
  top.SetAnchors({0, 1}, {1, 1});
  top.SetPivot({0.5f, 1});
  // Both anchors sit on the top edge, so the offsets alone set the height: from -140 to -20 is a
  // strip of 120 units.
  top.SetOffsets({20, -140}, {-20, -20});
  auto& row = top.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.SetSpacing(12);
  // The row sizes its children, which is why the cards below are created with a token size of 10
  // by 10.
  row.SetControlChildSize(true, true);
  row.SetChildForceExpand(true, true);
  const char* counters[] = {"Money", "Gold", "Citizens", "Income"};
  for (const char* name : counters) {
    Image& card = UiBuilder::CreateImage(top.gameObject(), std::string(name) + "Card", {0, 0}, {0, 0},
                                         {10, 10}, {0.1f, 0.12f, 0.2f, 0.85f});
    card.SetShape(ShapeKind::RoundedRect, 18);
    card.gameObject().AddComponent<LayoutElement>().SetFlexibleSize(1, 1);
    UiBuilder::CreateImage(card.gameObject(), std::string(name) + "Icon", {0, 0.5f}, {10, 0}, {70, 70},
                           {1, 1, 1, 1}, name);
    Text& label = Label(card.gameObject(), std::string(name) + "Label", "1.25M", 44);
    // Replaces the left margin of 8 from Label with 90, because the icon covers 10 to 80 and the
    // number has to start to its right.
    label.rectTransform().Stretch({90, 4}, {8, 4});
    // BM_HudOneLabelChangedPerFrame dereferences this pointer, and it is set only here, so
    // renaming the "Money" counter without changing this test would leave it null.
    if (std::string(name) == "Money") hud.money = &label;
  }

  Image& promote =
      UiBuilder::CreateImage(root, "PromoteBar", {0.5f, 1}, {0, -170}, {700, 60}, {0, 0, 0, 0.5f});
  // The radius is half the bar's height of 60, as 18 is half of the 36-unit badges below.
  promote.SetShape(ShapeKind::Circle, 30);
  Image& fill = UiBuilder::CreateImage(promote.gameObject(), "PromoteFill", {0, 0}, {0, 0}, {700, 60},
                                       {1, 0.8f, 0.2f, 1});
  // Makes the fill follow the bar's rectangle instead of the fixed size it was created with.
  fill.rectTransform().Stretch();
  fill.SetShape(ShapeKind::Circle, 30);
  fill.SetType(Image::Type::Filled);
  fill.SetFillAmount(0.4f);
  Label(promote.gameObject(), "PromoteText", "Level 12", 36);
  Label(promote.gameObject(), "PromotePercent", "40%", 36).SetAlignment(HorizontalAlign::Right);

  RectTransform& side = UiBuilder::CreateRect(root, "SideButtons");
  side.Place({1, 0.5f}, {-20, 0}, {140, 1100});
  auto& column = side.gameObject().AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(10);
  column.SetControlChildSize(true, true);
  column.SetChildForceExpand(true, true);
  for (int i = 0; i < 8; ++i) {
    Button& button = UiBuilder::CreateButton(side.gameObject(), "Side" + std::to_string(i), {0, 0}, {0, 0},
                                             {10, 10}, {1, 1, 1, 1}, "ButtonSmallYellow");
    UiBuilder::CreateImage(button.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {80, 80}, {1, 1, 1, 1},
                           "Research");
    Image& badge =
        UiBuilder::CreateImage(button.gameObject(), "Badge", {1, 1}, {0, 0}, {36, 36}, {0.9f, 0.2f, 0.2f, 1});
    badge.SetShape(ShapeKind::Circle, 18);
    // Only the first four badges carry a number, "1" to "4"; the other four are bare circles.
    if (i < 4)
      Label(badge.gameObject(), "Count", std::to_string(i + 1), 28).SetAlignment(HorizontalAlign::Center);
  }

  RectTransform& bottom = UiBuilder::CreateRect(root, "BottomBar");
  bottom.SetAnchors({0, 0}, {1, 0});
  bottom.SetPivot({0.5f, 0});
  bottom.SetOffsets({20, 20}, {-20, 180});
  auto& buttons = bottom.gameObject().AddComponent<HorizontalLayoutGroup>();
  buttons.SetSpacing(16);
  buttons.SetControlChildSize(true, true);
  buttons.SetChildForceExpand(true, true);
  const char* names[] = {"Build", "Research", "Missions", "Shop"};
  for (const char* name : names) {
    Button& button = UiBuilder::CreateButton(bottom.gameObject(), name, {0, 0}, {0, 0}, {10, 10},
                                             {1, 1, 1, 1}, "ButtonSmallGreen");
    Label(button.gameObject(), "Label", name, 40);
  }
  for (int i = 0; i < 5; ++i) {
    // Steps of 130 for icons 110 high leave gaps of 20: the positions run 300, 170, 40, -90, -220.
    UiBuilder::CreateImage(root, "Notification" + std::to_string(i), {0, 0.5f}, {20, 300.0f - 130.0f * i},
                           {110, 110}, {1, 1, 1, 1}, "Clock");
  }
  Label(root, "Toast", "Welcome back!", 40).rectTransform().Place({0.5f, 0}, {0, 220}, {600, 80});
  UiBuilder::CreateImage(root, "Flag", {0, 1}, {20, -160}, {90, 60}, {1, 1, 1, 1}, "Avatar");
  UiBuilder::CreateButton(root, "Settings", {1, 1}, {-20, -160}, {90, 90}, {1, 1, 1, 1}, "ButtonSmallWhite");
  // Collected last, because a graphic added after this call would be missing from the count and
  // from the loop that marks each one dirty.
  hud.graphics = root.GetComponentsInChildren<Graphic>();
  return hud;
}

struct Frame {
  // The order of the members matters: the engine is constructed on the clock, so the clock must
  // come first and be destroyed after it.
  headless::VirtualClock clock;
  Engine engine{clock};
  Hud hud;

  Frame() {
    // The size is set before the HUD is built and laid out, so each run works at the same
    // reference resolution.
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    hud = BuildHud();
    Step();
    hud.canvas->BuildDrawList();  // the first build rasterises every glyph and picture
  }
  void Step() {
    // The clock moves before the step, so each engine step sees a sixtieth of a second gone by,
    // however long the real frame took.
    clock.Advance(1.0 / 60);
    engine.Step();
  }
};

// Reads the draw list as last built, so the caller must have run BuildDrawList; graphics, draw
// calls and vertices describe that final state, while rebuilds are averaged over the frames.
void Report(benchmark::State& state, const Frame& frame, uint64_t rebuilds, int64_t frames) {
  const UiDrawList& list = frame.hud.canvas->drawList();
  state.counters["graphics"] = static_cast<double>(frame.hud.graphics.size());
  state.counters["drawCalls"] = static_cast<double>(list.commands().size());
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
  state.counters["rebuildsPerFrame"] =
      frames > 0 ? static_cast<double>(rebuilds) / static_cast<double>(frames) : 0;
}

// The money label changes every frame: the frame's update, layout and draw-list build.
void BM_HudOneLabelChangedPerFrame(benchmark::State& state) {
  Frame frame;
  // Taken after Frame's constructor has done its first build, so those initial rebuilds stay out
  // of the average.
  const uint64_t before = frame.hud.canvas->meshRebuilds();
  int64_t frames = 0;
  double money = 1.0e6;
  for (auto _ : state) {
    // A step above 1 guarantees that the truncated number, and so the text, differs each frame:
    // 1001234, then 1002469.
    money += 1234.5;
    frame.hud.money->SetText(std::to_string(static_cast<long long>(money)));
    frame.Step();
    benchmark::DoNotOptimize(frame.hud.canvas->BuildDrawList().generation());
    ++frames;
  }
  Report(state, frame, frame.hud.canvas->meshRebuilds() - before, frames);
}
BENCHMARK(BM_HudOneLabelChangedPerFrame)->Unit(benchmark::kMicrosecond);

// Nothing changes: what a still HUD costs a frame.
void BM_HudUnchangedFrame(benchmark::State& state) {
  Frame frame;
  const uint64_t before = frame.hud.canvas->meshRebuilds();
  int64_t frames = 0;
  for (auto _ : state) {
    frame.Step();
    benchmark::DoNotOptimize(frame.hud.canvas->BuildDrawList().generation());
    ++frames;
  }
  Report(state, frame, frame.hud.canvas->meshRebuilds() - before, frames);
}
BENCHMARK(BM_HudUnchangedFrame)->Unit(benchmark::kMicrosecond);

// For comparison: every graphic regenerated each frame, as a canvas without caching would.
void BM_HudEveryGraphicRebuilt(benchmark::State& state) {
  Frame frame;
  const uint64_t before = frame.hud.canvas->meshRebuilds();
  int64_t frames = 0;
  for (auto _ : state) {
    // Marking comes before the step and the build, so this same frame pays for regenerating the
    // graphics.
    for (Graphic* graphic : frame.hud.graphics) graphic->SetVerticesDirty();
    frame.Step();
    benchmark::DoNotOptimize(frame.hud.canvas->BuildDrawList().generation());
    ++frames;
  }
  Report(state, frame, frame.hud.canvas->meshRebuilds() - before, frames);
}
BENCHMARK(BM_HudEveryGraphicRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
