#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiAtlas.h"

// A panel's description: about 200 characters with icons, colours, bold, a size change and a line
// break, as the research and boost panels show them. A label lays its text out again each time it
// changes, so this is the cost of one changed label; its glyphs are in the atlas after the first frame.
namespace {

using platform::ui::RichText;
using platform::ui::RichTextRun;
using platform::ui::RunStyle;
using platform::ui::TextLayout;
using platform::ui::TextLayoutSettings;
using platform::ui::UiAtlas;

const std::string kText =
    "<b>Faster deliveries</b>\n<sprite=0> Cars carry <#FFC729FF>+25%</color> more goods, so every "
    "<sprite=1> store earns <sprite=3><b>1.23m</b>/sec. <size=80%>Costs <sprite=13>120 gold</size> "
    "and lasts <sprite=16> 4h.";

RunStyle Base() {
  RunStyle style;
  style.color = {1.0f, 1.0f, 1.0f, 1.0f};
  style.size = 40.0f;
  return style;
}

TextLayoutSettings Settings() {
  TextLayoutSettings settings;
  settings.rect = {0.0f, 0.0f, 540.0f, 400.0f};  // a panel's text box on a 1080 x 1920 phone at scale 0.75
  settings.pixelsPerUnit = 0.75f;
  return settings;
}

void BM_ParseRichText200(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RichText::Parse(kText, Base()));
  state.SetLabel(std::to_string(kText.size()) + " bytes");
}
BENCHMARK(BM_ParseRichText200)->Unit(benchmark::kMicrosecond);

void BM_LayoutRichText200(benchmark::State& state) {
  UiAtlas atlas;
  const std::vector<RichTextRun> runs = RichText::Parse(kText, Base());
  const TextLayoutSettings settings = Settings();
  TextLayout::Layout(runs, settings, atlas);  // the first frame rasterises the glyphs
  size_t quads = 0;
  for (auto _ : state) {
    auto result = TextLayout::Layout(RichText::Parse(kText, Base()), settings, atlas);
    quads = result.quads.size();
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(std::to_string(quads) + " quads");
}
BENCHMARK(BM_LayoutRichText200)->Unit(benchmark::kMicrosecond);

// Best fit tries several sizes: the dearest way to set the same text.
void BM_LayoutRichText200BestFit(benchmark::State& state) {
  UiAtlas atlas;
  const std::vector<RichTextRun> runs = RichText::Parse(kText, Base());
  TextLayoutSettings settings = Settings();
  settings.autoSize = true;
  settings.baseSize = 40.0f;
  settings.minSize = 20.0f;
  settings.maxSize = 60.0f;
  TextLayout::Layout(runs, settings, atlas);
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Layout(runs, settings, atlas));
}
BENCHMARK(BM_LayoutRichText200BestFit)->Unit(benchmark::kMicrosecond);

// The HUD's money label changes every frame: parse and lay out its short text again.
void BM_LayoutMoneyLabel(benchmark::State& state) {
  UiAtlas atlas;
  TextLayoutSettings settings = Settings();
  settings.rect = {0.0f, 0.0f, 300.0f, 60.0f};
  const char* texts[] = {"<sprite=3>1.23m", "<sprite=3>1.24m", "<sprite=3>1.25m", "<sprite=3>1.26m"};
  for (const char* text : texts) TextLayout::Layout(RichText::Parse(text, Base()), settings, atlas);
  size_t frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TextLayout::Layout(RichText::Parse(texts[frame++ % 4], Base()), settings, atlas));
  }
}
BENCHMARK(BM_LayoutMoneyLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
