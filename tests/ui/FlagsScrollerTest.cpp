/*
 * Drives a flag strip on the interface fixture, checking where it starts, how items scale, which
 * button takes taps, how it settles and what it logs without a centre or items. A test sets the
 * fixture's options, calls Load, then moves the content by its anchored x and steps frames. Item i
 * is centred when that x is -300 * i, so item 2 rests at -600. The expected positions follow from
 * this rule and from the pull a frame makes towards the nearest item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "support/LogCapture.h"
#include "ui/PanelTestSupport.h"
#include "ui/UiFixture.h"
#include "ui/city/FlagsScroller.h"

namespace brickvale::testing {
namespace {

using platform::ui::RectTransform;
using platform::ui::UiBuilder;

// A strip of six 300-wide items with a button each, centred on a 300-wide marker, on the panels'
// layer; StartingIndex and whether the marker is there are the test's to choose before it loads.
class FlagsScrollerTest : public UiFixture {
 protected:
  static constexpr float kWidth = 300.0f;
  static constexpr int kItems = 6;

  void TearDown() override {
    // The time scale is static state, so without this reset a test that raises it would speed up
    // the tests that run after it.
    platform::Time::SetTimeScale(1.0);
    UiFixture::TearDown();
  }

  void Build() override {
    UiFixture::Build();
    platform::GameObject& layer = curtain->gameObject().Root();
    RectTransform& strip = UiBuilder::CreateRect(layer, "TestStrip");
    strip.Place({0.5f, 0.5f}, {}, {kWidth, kWidth});
    RectTransform& content = UiBuilder::CreateRect(strip.gameObject(), "TestStripContent");
    content.Place({0.0f, 0.5f}, {}, {kWidth, kWidth});
    for (int i = 0; i < kItems; ++i)
      UiBuilder::CreateButton(content.gameObject(), "TestItem" + std::to_string(i), {0.0f, 0.5f}, {},
                              {kWidth, kWidth}, platform::Color{1, 1, 1, 1});
    auto& up = UiBuilder::CreateButton(layer, "TestUp", {0.5f, 0.0f}, {-200.0f, 100.0f}, {150.0f, 150.0f},
                                       platform::Color{1, 1, 1, 1});
    auto& down = UiBuilder::CreateButton(layer, "TestDown", {0.5f, 0.0f}, {200.0f, 100.0f}, {150.0f, 150.0f},
                                         platform::Color{1, 1, 1, 1});
    auto& scroller = strip.gameObject().AddComponent<FlagsScroller>();
    scroller._scrollingPanel = content;
    if (withCentre) scroller._center = strip;
    scroller.StartingIndex = startingIndex;
    scroller.ScrollUpButton = up;
    scroller.ScrollDownButton = down;
    strip.gameObject().AddComponent<platform::ui::Image>();
    this->scroller = &scroller;
    this->content = &content;
  }

  float PanelX() const { return content->anchoredPosition().x; }
  void SetPanelX(float x) { content->SetAnchoredPosition({x, 0.0f}); }
  float ScaleOf(int item) const { return Item(item).transform().LocalScale().x; }
  static platform::GameObject& Item(int item) {
    return *platform::GameObject::Find("TestItem" + std::to_string(item));
  }

  // Build reads this and startingIndex, so a test changes them before Load; a later change goes to
  // the scroller itself, followed by SetUpItems.
  bool withCentre = true;
  int startingIndex = -1;
  FlagsScroller* scroller = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(FlagsScrollerTest, StartsTwoThirdsAlongOrOnTheStartingItemClampedToTheLast) {
  const struct {
    int startingIndex;
    float x;
  } cases[] = {
      {-1, -2.0f * kWidth * kItems / 3.0f}, {2, -600.0f}, {kItems, -1500.0f}, {kItems + 10, -1500.0f}};
  static_assert(kItems == 6, "the panel's start of -1200 is 2/3 of six 300-wide items");
  Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startingIndex);
    scroller->StartingIndex = c.startingIndex;
    // Read at the strip's start, before the pull towards the nearest item moves it on.
    scroller->SetUpItems();
    EXPECT_FLOAT_EQ(PanelX(), c.x);
    // The travel is 2/3 of 6 * 300 = 1200 whichever item the strip starts on; only the position
    // depends on the index.
    EXPECT_FLOAT_EQ(scroller->deltaX, 1200.0f);
    EXPECT_EQ(scroller->elementLength, kItems);
    // The clamped index is written back: 6 and 16 both become 5, which rests at -5 * 300 = -1500.
    if (c.startingIndex >= kItems) {
      EXPECT_EQ(scroller->StartingIndex, kItems - 1);
    }
  }
}

TEST_F(FlagsScrollerTest, ItemsShrinkWithTheirDistanceFromTheCentreAndOnlyTheNearestTakesTaps) {
  startingIndex = 2;
  Load();
  const struct {
    float offset;  // of item 2 from the centre
    float scale;
  } cases[] = {{0.0f, 1.0f}, {50.0f, 0.8f}, {-100.0f, 0.7f}, {140.0f, 0.7f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    // An offset of 140 stays under half a width (150), so item 2 is still nearer than its
    // neighbour, 160 away. The equal scale of 0.7 at 100 and at 140 shows that the shrinking has a
    // floor.
    SetPanelX(-600.0f + c.offset);
    Step(kFrame);
    EXPECT_NEAR(ScaleOf(2), c.scale, 1e-4f);
    EXPECT_EQ(scroller->minElementsNum, 2);
    // This is the distance from before the frame's pull, which would take about 50 / 64 = 0.8 off
    // an offset of 50, far beyond the tolerance.
    EXPECT_NEAR(scroller->distance[2], std::abs(c.offset), 1e-3f);
    for (int i = 0; i < kItems; ++i)
      EXPECT_EQ(Item(i).GetComponent<platform::ui::Button>()->IsInteractable(), i == 2) << i;
  }
  std::vector<int> clicked;
  const auto onClick = scroller->ButtonClicked.Subscribe([&clicked](int index) { clicked.push_back(index); });
  SetPanelX(-600.0f);
  Step(kFrame);
  EXPECT_TRUE(PanelTestSupport::Tap("TestItem2"));
  EXPECT_EQ(clicked, std::vector<int>{2});
}

TEST_F(FlagsScrollerTest, ALongFrameCentresTheNearestItemWithoutOvershooting) {
  startingIndex = 3;
  Load();
  SetPanelX(-900.0f + 100.0f);
  // A short frame covers its own share of the way: 1/64 of the 100 left.
  Step(kFrame);
  EXPECT_NEAR(PanelX(), -800.0f - 100.0f / 64.0f, 1e-3f);
  // A frame longer than a second (a time scale of 4 over the longest frame) closes the gap and stops.
  platform::Time::SetTimeScale(4.0);
  // 4 * 1/3 s gives a delta of 1.33 s. Used unclamped as the share of the way, it would carry the
  // strip from -801.56 to about -932.8, past the item at -900.
  Step(1.0 / 3.0);
  ASSERT_GT(platform::Time::deltaTime(), 1.0);
  EXPECT_FLOAT_EQ(PanelX(), -900.0f);
  Step(1.0 / 3.0);
  EXPECT_FLOAT_EQ(PanelX(), -900.0f) << "at rest on the item";
}

TEST_F(FlagsScrollerTest, TheArrowsMoveTheStripByFiveSixthsOfAnItem) {
  startingIndex = 2;
  Load();
  SetPanelX(-600.0f);
  Step(kFrame);
  ASSERT_TRUE(PanelTestSupport::Tap("TestUp"));
  // A tap moves the strip by 5/6 * 300 = 250: from -600 to -850, then by two steps back to -350.
  // The values are exact because no pull acts between the taps.
  EXPECT_FLOAT_EQ(PanelX(), -850.0f);
  ASSERT_TRUE(PanelTestSupport::Tap("TestDown"));
  ASSERT_TRUE(PanelTestSupport::Tap("TestDown"));
  EXPECT_FLOAT_EQ(PanelX(), -350.0f);
  // The nearest item is pulled in again: item 1 (at 50 of the centre) after the second step.
  StepSeconds(8.0);
  EXPECT_NEAR(PanelX(), -300.0f, 0.5f);
}

TEST_F(FlagsScrollerTest, AStripWithoutItsCentreOrItsItemsSaysSoAndStaysStill) {
  testing_support::LogCapture log;
  withCentre = false;
  Load();
  StepSeconds(0.5);
  EXPECT_TRUE(log.Contains(
      "[FlagsScroller] You have to setup the centre viewport of the scrollable area first on TestStrip"));
  EXPECT_FLOAT_EQ(PanelX(), -1200.0f) << "no pull without a centre";

  // The items leave the content without being destroyed, so the next SetUpItems counts no
  // children.
  for (int i = kItems - 1; i >= 0; --i) Item(i).SetParent(&curtain->gameObject());
  log.Clear();
  scroller->SetUpItems();
  StepSeconds(0.5);
  EXPECT_TRUE(log.Contains("[FlagsScroller] No child content found, exiting.. on TestStrip"));
  EXPECT_EQ(scroller->elementLength, 0);
}

}  // namespace
}  // namespace brickvale::testing
