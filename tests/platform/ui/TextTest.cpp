/*
 * Drives a Text label on a canvas and checks when it lays its text out again, when it only
 * rebuilds its triangles, and what size it reports. SetUp builds the label once, so every test
 * starts from a finished first layout. A setter alone is not enough to refresh what is drawn:
 * tests call BuildDrawList after a change and before they read the layout, the mesh or the
 * counters. The last test finds the label by name through a scenario script instead of through the
 * pointer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ScenarioScript.h"
#include "platform/Screen.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCommands.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiBuilder.h"

namespace platform::ui {
namespace {

class TextTest : public testing::CanvasFixture {
 protected:
  void SetUp() override {
    if (!Font::Get(FontFace::Regular)) GTEST_SKIP() << "DejaVu Sans is not installed";
    label = &UiBuilder::Create<Text>(root(), "MoneyText");
    label->rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f});
    label->SetText("<sprite=3>1.23m");
    // This build brings layoutCount to 1 before a test body runs; the counts expected in the
    // layout test start from there.
    canvas->BuildDrawList();
  }

  Text* label = nullptr;
};

TEST_F(TextTest, OutlivesItsCanvasComponent) {
  ASSERT_EQ(label->canvas(), canvas);
  Object::Destroy(*canvas);
  Step();
  // The label goes on living after its canvas component, so it must drop the pointer and still be
  // able to measure text.
  EXPECT_EQ(label->canvas(), nullptr);
  label->SetText("<sprite=3>2.50m");
  EXPECT_GT(label->preferredWidth(), 0.0f) << "measured against the shared atlas";
}

TEST_F(TextTest, LaysOutOnlyWhenTextSizeOrRectangleChange) {
  ASSERT_EQ(label->layoutCount(), 1u);
  EXPECT_EQ(label->layout().quads.size(), 6u);  // the icon and five glyphs
  canvas->BuildDrawList();
  EXPECT_EQ(label->layoutCount(), 1u);
  // Setting the same string again is no change, so the next build must reuse the cached layout.
  label->SetText("<sprite=3>1.23m");
  canvas->BuildDrawList();
  EXPECT_EQ(label->layoutCount(), 1u);

  // A fade recolours the cached layout.
  const uint64_t rebuilds = label->rebuildCount();
  label->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  canvas->BuildDrawList();
  EXPECT_EQ(label->layoutCount(), 1u);
  EXPECT_GT(label->rebuildCount(), rebuilds);
  // Half alpha is 0.5 * 255 = 127.5, stored in a byte as 127 or 128, hence the tolerance. The last
  // vertex belongs to the final "m", which has no colour tag and so follows the label's colour.
  EXPECT_NEAR(label->mesh().vertices().back().a, 128, 1);

  label->SetText("<sprite=3>1.24m");
  canvas->BuildDrawList();
  EXPECT_EQ(label->layoutCount(), 2u);
  label->SetFontSize(48.0f);
  canvas->BuildDrawList();
  EXPECT_EQ(label->layoutCount(), 3u);
  label->rectTransform().SetSize({500.0f, 100.0f});
  canvas->BuildDrawList();
  EXPECT_EQ(label->layoutCount(), 4u);
  // Moving the label re-places its triangles without laying it out again.
  label->rectTransform().SetAnchoredPosition({30.0f, 0.0f});
  canvas->BuildDrawList();
  EXPECT_EQ(label->layoutCount(), 4u);
}

TEST_F(TextTest, UntaggedTextTakesTheLabelColourAndTagsKeepTheirs) {
  label->SetText("<#FF0000>a</color>b");
  label->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
  canvas->BuildDrawList();
  const auto& vertices = label->mesh().vertices();
  // Two glyphs with four vertices each: index 0 opens the tagged "a" and index 4 the untagged "b".
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(vertices[0].r, 255);
  EXPECT_EQ(vertices[0].b, 0);
  EXPECT_EQ(vertices[4].r, 0);
  EXPECT_EQ(vertices[4].b, 255);
}

TEST_F(TextTest, PreferredSizeFollowsTheTextAndWrapsToTheWidth) {
  // Wide enough that neither text wraps, so the height taken below is that of a single line.
  // UpdateLayout has to follow a resize before the label is measured against its new width.
  label->rectTransform().SetSize({2000.0f, 100.0f});
  canvas->UpdateLayout();
  label->SetText("short");
  const float shortWidth = label->preferredWidth();
  label->SetText("a much longer text than that one");
  const float longWidth = label->preferredWidth();
  EXPECT_GT(shortWidth, 0.0f);
  EXPECT_GT(longWidth, 2 * shortWidth);
  const float oneLine = label->preferredHeight();
  // Half the needed width forces at least two lines; the factor 1.9 instead of 2 leaves room for
  // rounding.
  label->rectTransform().SetSize({longWidth / 2.0f, 100.0f});
  canvas->UpdateLayout();
  EXPECT_GT(label->preferredHeight(), 1.9f * oneLine);
  label->SetWrap(false);
  EXPECT_NEAR(label->preferredHeight(), oneLine, 0.01f);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheScreenSize) {
  // Half the reference screen: a 36-unit label is drawn with 18-pixel glyphs.
  Screen::SetSize(Screen::kReferenceWidth / 2, Screen::kReferenceHeight / 2);
  label->SetText("H");
  canvas->BuildDrawList();
  ASSERT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // Asking for the same face, character and size returns the place the atlas already handed out,
  // so equal positions show that the label asked for 18 pixels too.
  auto glyph = atlas.Glyph(FontFace::Regular, U'H', 18);
  ASSERT_TRUE(glyph);
  ASSERT_EQ(label->layout().quads.size(), 1u);
  EXPECT_EQ(label->layout().quads[0].uv.x, glyph->rect.x);
  EXPECT_EQ(label->layout().quads[0].rect.height, glyph->rect.height);
}

TEST_F(TextTest, PrintTextPrintsALabelAndRefusesAMissingOneWithItsLine) {
  ScenarioCommands commands;
  TextCommands::Register(commands);
  std::vector<std::string> printed;
  headless::ScenarioRunner runner(engine, clock, commands,
                                  [&](const std::string& line) { printed.push_back(line); });
  EXPECT_EQ(runner.Run(ScenarioScript::Parse("ui.scenario", "print-text MoneyText\n")), std::nullopt);
  EXPECT_EQ(printed, std::vector<std::string>{"<sprite=3>1.23m"});
  auto failure = runner.Run(ScenarioScript::Parse("ui.scenario", "frames 1\nprint-text GoldText\n"));
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("ui.scenario:2:"), std::string::npos) << *failure;
  EXPECT_NE(failure->find("no label named \"GoldText\""), std::string::npos) << *failure;
  // An object of that name without a label is refused the same way.
  EXPECT_TRUE(runner.Run(ScenarioScript::Parse("ui.scenario", "print-text Canvas\n")));
}

}  // namespace
}  // namespace platform::ui
