/*
 * Runs the movement presets of AnimationsManager on one game object and checks what each call
 * returns, where the object stands at once and at the end, and whether it is active. The fixture
 * builds a canvas that carries the manager and one rect that also holds a scroll view; the tests
 * reach the manager through its static Instance. A test places the object, calls a preset, then
 * steps time until the movement is over. Load() comes first in each test, because moved and scroll
 * are null until Build has filled them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "ui/UiFixture.h"
#include "ui/hud/AnimationsManager.h"

namespace brickvale::testing {
namespace {

using platform::Vector2;

// The rest position handed to the presets. Its x and y differ from each other and from the table's
// starting point, so a preset that swaps the axes or skips the move cannot pass by chance.
constexpr Vector2 kBase{300.0f, 700.0f};

class AnimationsPresets : public UiFixture {
 protected:
  void Build() override {
    platform::ui::Canvas& canvas = platform::ui::UiBuilder::CreateCanvas("Canvas");
    canvas.gameObject().AddComponent<AnimationsManager>();
    platform::ui::RectTransform& rect = platform::ui::UiBuilder::CreateRect(canvas.gameObject(), "Moved");
    moved = &rect.gameObject();
    scroll = &rect.gameObject().AddComponent<platform::ui::ScrollRect>();
  }
  AnimationsManager& Presets() { return *AnimationsManager::Instance; }
  Vector2 Position() const {
    const platform::Vector3 p = moved->transform().Position();
    return {p.x, p.y};
  }
  // Resets the two things a preset depends on: where the object is, and the active flag that
  // decides whether a show or a hide starts at all.
  void PlaceAt(Vector2 point, bool active) {
    moved->transform().SetPosition({point.x, point.y, 0.0f});
    moved->SetActive(active);
  }

  platform::GameObject* moved = nullptr;
  platform::ui::ScrollRect* scroll = nullptr;
};

struct PresetCase {
  const char* name;
  bool startActive;
  std::function<bool(AnimationsManager&, platform::GameObject&, platform::ui::ScrollRect&)> run;
  // False means the preset refuses the call; firstPosition and endPosition are then both the
  // starting point, since a refused call must not move the object.
  bool started;
  Vector2 firstPosition;  // at once after the call
  Vector2 endPosition;    // after the movement
  bool endActive;
};

TEST_F(AnimationsPresets, ReturnValuesAndEndStates) {
  Load();
  // Read from the screen so that the offsets hold at any size. With a width of 1080,
  // ShowPanelFromLeft would start at x = 300 - 1080 = -780 and end at 300.
  const auto w = static_cast<float>(platform::Screen::width());
  const auto h = static_cast<float>(platform::Screen::height());
  const Vector2 away{900.0f, 100.0f};  // where an object starts when the preset moves from "current"
  // The hide rows change one axis only: HidePanelToRight ends at y = 100, where the object stood,
  // and not at the 700 of kBase.
  const PresetCase cases[] = {
      {"ShowPanelFromLeft", false, [](auto& m, auto& o, auto&) { return m.ShowPanelFromLeft(o, kBase); },
       true, kBase - Vector2{w, 0}, kBase, true},
      {"ShowPanelFromLeftWhenActive", true,
       [](auto& m, auto& o, auto&) { return m.ShowPanelFromLeft(o, kBase); }, false, away, away, true},
      {"HidePanelToRight",
       true,
       [](auto& m, auto& o, auto&) { return m.HidePanelToRight(o, kBase); },
       true,
       away,
       {kBase.x + w, away.y},
       false},
      {"HidePanelToRightWhenInactive", false,
       [](auto& m, auto& o, auto&) { return m.HidePanelToRight(o, kBase); }, false, away, away, false},
      {"ShowPanelAndLockScroll", false,
       [](auto& m, auto& o, auto& s) { return m.ShowPanelAndLockScroll(o, s, kBase); }, true,
       kBase + Vector2{0, h}, kBase, true},
      {"HidePanelAndLockScroll",
       true,
       [](auto& m, auto& o, auto& s) { return m.HidePanelAndLockScroll(o, s, kBase); },
       true,
       away,
       {away.x, kBase.y + h},
       false},
      {"ShowFromBottom", false,
       [](auto& m, auto& o, auto&) { return m.ShowFromBottom(o.transform(), kBase); }, true,
       kBase - Vector2{0, 0.7f * h}, kBase, true},
      {"ShowFromBottomWhenActive", true,
       [](auto& m, auto& o, auto&) { return m.ShowFromBottom(o.transform(), kBase); }, false, away, away,
       true},
      {"HideToTop",
       true,
       [](auto& m, auto& o, auto&) { return m.HideToTop(o.transform(), kBase); },
       true,
       away,
       {away.x, kBase.y + 0.7f * h},
       false},
      {"HideToTopWhenInactive", false,
       [](auto& m, auto& o, auto&) { return m.HideToTop(o.transform(), kBase); }, false, away, away, false},
      {"HideToBottom",
       true,
       [](auto& m, auto& o, auto&) { return m.HideToBottom(o.transform(), kBase); },
       true,
       away,
       {away.x, kBase.y - 0.7f * h},
       false},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceAt(away, c.startActive);
    // The rows share one object and one scroll view, so a lock left behind by one row must not
    // carry over into the next.
    scroll->SetEnabled(true);
    EXPECT_EQ(c.run(Presets(), *moved, *scroll), c.started);
    EXPECT_FLOAT_EQ(Position().x, c.firstPosition.x);
    EXPECT_FLOAT_EQ(Position().y, c.firstPosition.y);
    if (c.started) {
      EXPECT_TRUE(moved->activeSelf()) << "active while it moves";
    }
    // Longer than the movements last, so the end state is final and no tween runs on into the next
    // row.
    StepSeconds(0.5);
    EXPECT_NEAR(Position().x, c.endPosition.x, 0.01f);
    EXPECT_NEAR(Position().y, c.endPosition.y, 0.01f);
    EXPECT_EQ(moved->activeSelf(), c.endActive);
    EXPECT_TRUE(scroll->enabled()) << "a locked scroll view is given back at the end";
  }
}

TEST_F(AnimationsPresets, TheScrollViewIsLockedWhileThePanelMoves) {
  Load();
  PlaceAt(kBase, false);
  ASSERT_TRUE(Presets().ShowPanelAndLockScroll(*moved, *scroll, kBase));
  EXPECT_FALSE(scroll->enabled());
  // Still moving after 0.2 s, finished by 0.4 s: the two steps bracket the end of the movement
  // without fixing its exact length.
  StepSeconds(0.2);
  EXPECT_FALSE(scroll->enabled());
  // Back ease-out overshoots the rest position on the way down, then settles on it.
  StepSeconds(0.2);
  EXPECT_TRUE(scroll->enabled());
}

TEST_F(AnimationsPresets, ShowInfoGrowsFromTheStartPointToTheEndPoint) {
  Load();
  moved->SetActive(false);
  const Vector2 from{-200.0f, -300.0f};
  const Vector2 to{50.0f, 120.0f};
  ASSERT_TRUE(Presets().ShowInfo(*moved, from, to));
  EXPECT_TRUE(moved->activeSelf());
  EXPECT_EQ(moved->transform().LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(moved->transform().LocalPosition().x, from.x);
  // Half of a 0.3 s movement. A quintic ease-out has then covered 1 - 0.5^5 = 0.969 of the way,
  // which clears the 0.9 below, while a linear one would be at 0.5.
  StepSeconds(0.15);
  // Quintic ease-out: most of the way after half the time.
  EXPECT_GT(moved->transform().LocalScale().x, 0.9f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(moved->transform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(moved->transform().LocalPosition().x, to.x);
  EXPECT_FLOAT_EQ(moved->transform().LocalPosition().y, to.y);
  // The refused call must also leave the object alone: x stays at 50 and does not jump back to the
  // start point's -200.
  EXPECT_FALSE(Presets().ShowInfo(*moved, from, to)) << "already shown";
  EXPECT_FLOAT_EQ(moved->transform().LocalPosition().x, to.x);
}

TEST_F(AnimationsPresets, AHideStopsAShowHalfWay) {
  Load();
  PlaceAt(kBase, false);
  ASSERT_TRUE(Presets().ShowPanelFromLeft(*moved, kBase));
  StepSeconds(0.1);
  // The show is still under way here. If its tween kept running beside the hide's, both would
  // write x, one towards 300 and the other towards 300 plus the screen width.
  ASSERT_TRUE(Presets().HidePanelToRight(*moved, kBase));
  StepSeconds(0.5);
  EXPECT_NEAR(Position().x, kBase.x + static_cast<float>(platform::Screen::width()), 0.01f)
      << "the show's tween no longer pulls it back";
  EXPECT_FALSE(moved->activeSelf());
}

}  // namespace
}  // namespace brickvale::testing
