#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiBuilder.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

constexpr double kFrame = 1.0 / 60.0;

// A 400 x 400 view at (100, 100) over a 400 x 1200 list (or 1200 x 400 pages).
class Scrolling : public CanvasFixture {
 protected:
  void Build(bool pages) {
    Image& view = Box(root(), "View", {100, 100}, {400, 400});
    view.gameObject().AddComponent<RectMask>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &UiBuilder::CreateRect(view.gameObject(), "Content");
    if (pages) {
      content->Place({0, 1}, {0, 0}, {1200, 400});
      scroll->SetVertical(false);
      scroll->SetSnapToPages(true);
    } else {
      content->Place({0, 1}, {0, 0}, {400, 1200});
      scroll->SetHorizontal(false);
    }
    // Something to grab all over the content.
    Image& face = UiBuilder::CreateImage(content->gameObject(), "Face", {0, 0}, {0, 0}, {0, 0}, {1, 1, 1, 1});
    face.rectTransform().Stretch();
    scroll->SetContent(content);
    Step(kFrame);
  }

  // Down at `from`, one move a frame to `to` over `frames` frames, then (after `holdFrames`) up.
  void Drag(Vector2 from, Vector2 to, int frames, int holdFrames = 0) {
    EventSystem& events = EventSystem::Shared();
    events.PointerDown(0, from, now);
    for (int i = 1; i <= frames; ++i) {
      events.PointerMove(0, from + (to - from) * (static_cast<float>(i) / frames), now);
      Step(kFrame);
    }
    for (int i = 0; i < holdFrames; ++i) {
      events.PointerMove(0, to, now);
      Step(kFrame);
    }
    events.PointerUp(0, to, now);
  }

  float Y() const { return content->anchoredPosition().y; }
  float X() const { return content->anchoredPosition().x; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(Scrolling, DragMovesTheContentWithTheFinger) {
  Build(false);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);  // a list starts at its top
  Drag({300, 200}, {300, 450}, 10, 10);
  // The drag starts at the first move past the threshold (25 units up) and follows the finger
  // from there, so the content does not jump.
  EXPECT_NEAR(Y(), 225.0f, 1e-3f);
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(Scrolling, LetGoGlidesAndSlowsToARest) {
  Build(false);
  Drag({300, 150}, {300, 350}, 5);
  const float atLetGo = Y();
  ASSERT_GT(scroll->velocity().y, 500.0f);
  Step(kFrame);
  const float speed1 = scroll->velocity().y;
  EXPECT_GT(Y(), atLetGo);
  StepFrames(30, kFrame);
  EXPECT_LT(scroll->velocity().y, speed1);
  EXPECT_GT(scroll->velocity().y, 0.0f);
  StepFrames(600, kFrame);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  // Speed v slowing by a rate r a second goes v / -ln(r) further.
  const float glide = Y() - atLetGo;
  EXPECT_NEAR(glide, speed1 / -std::log(scroll->decelerationRate()), 0.1f * glide);

  // Flung hard, it runs into the bottom end and springs back to it: 1200 - 400 of travel.
  Drag({300, 150}, {300, 450}, 3);
  StepFrames(600, kFrame);
  EXPECT_NEAR(Y(), 800.0f, 0.5f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-3f);
}

TEST_F(Scrolling, ElasticEdgesGiveLessThanTheFingerAndSpringBack) {
  Build(false);
  // Pulling down past the top: the content moves, but by less than the finger.
  Drag({300, 450}, {300, 150}, 10, 30);
  EXPECT_LT(Y(), 0.0f);
  EXPECT_GT(Y(), -280.0f);
  StepFrames(120, kFrame);
  EXPECT_NEAR(Y(), 0.0f, 0.5f);

  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag({300, 450}, {300, 150}, 10, 30);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(Scrolling, ATapOnTheListStopsAGlide) {
  Build(false);
  Drag({300, 150}, {300, 350}, 5);
  Step(kFrame);
  ASSERT_GT(scroll->velocity().y, 0.0f);
  Tap({300, 300});
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(Scrolling, PagesSnapToTheNearestOrTheFlungOne) {
  Build(true);
  std::vector<int> pages;
  Subscription changed = scroll->onPageChanged.Subscribe([&](int page) { pages.push_back(page); });
  EXPECT_EQ(scroll->pageCount(), 3);

  // Slowly, less than half a page: back to the first page.
  Drag({400, 300}, {260, 300}, 20, 20);
  StepFrames(60, kFrame);
  EXPECT_NEAR(X(), 0.0f, 0.5f);
  EXPECT_TRUE(pages.empty());

  // Slowly, more than half a page: the next one.
  Drag({450, 300}, {200, 300}, 20, 20);
  StepFrames(60, kFrame);
  EXPECT_NEAR(X(), -400.0f, 0.5f);
  EXPECT_EQ(scroll->currentPage(), 1);
  EXPECT_EQ(pages, (std::vector<int>{1}));

  // A quick short fling: on to the last page.
  Drag({400, 300}, {300, 300}, 3);
  StepFrames(60, kFrame);
  EXPECT_NEAR(X(), -800.0f, 0.5f);
  EXPECT_EQ(pages, (std::vector<int>{1, 2}));

  // Past the last page there is nothing: it stays.
  Drag({400, 300}, {300, 300}, 3);
  StepFrames(60, kFrame);
  EXPECT_NEAR(X(), -800.0f, 0.5f);

  scroll->ScrollToPage(0, true);
  EXPECT_NEAR(X(), 0.0f, 1e-3f);
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));
}

TEST_F(Scrolling, ButtonsInTheListLoseTheirPressToADrag) {
  Build(false);
  Button& row =
      UiBuilder::CreateButton(content->gameObject(), "Row", {0.5f, 1}, {0, -100}, {300, 100}, {1, 1, 1, 1});
  int clicks = 0;
  Subscription clicked = row.onClick.Subscribe([&] { ++clicks; });
  canvas->UpdateLayout();
  const Rect r = row.GetComponent<RectTransform>()->ScreenRect();
  const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};

  Tap(centre);
  EXPECT_EQ(clicks, 1);

  Drag(centre, centre + Vector2{0, 100}, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(row.state(), Selectable::State::Normal);
  EXPECT_GT(Y(), 50.0f);
}

}  // namespace
}  // namespace platform::ui
