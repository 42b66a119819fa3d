/*
 * Checks that scripted finger commands arrive as the gestures a real touch would cause. A script
 * run by Play feeds the TouchInput component made in the fixture; the gestures it raises on the
 * shared events are stored in heard with their kind and game time, and the tests count and search
 * that list. Script coordinates are in reference pixels, 1080 by 1920, and are scaled to the
 * current screen size. Tests that play several scripts clear heard in between, so counts belong to
 * one script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ScenarioScript.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/input/GestureEvents.h"
#include "platform/input/TouchInput.h"
#include "support/EngineFixture.h"

namespace platform::headless {
namespace {

struct Heard {
  std::string kind;
  Gesture gesture;
  double time;
};

class ScriptedFingers : public testing_support::EngineFixture {
 protected:
  ScriptedFingers() {
    ScriptedInput::RegisterInputCommands(commands);
    GameObject::Create("input").AddComponent<TouchInput>();
    GestureEvents& shared = GestureEvents::Shared();
    Listen(shared.OnTouchStart, "start");
    Listen(shared.OnTouchHeld, "held");
    Listen(shared.OnTouchUp, "up");
    Listen(shared.OnSimpleTap, "tap");
    Listen(shared.OnPinch, "pinch");
    Listen(shared.OnPinchEnd, "pinchEnd");
  }
  // The screen size is global, and two tests change it; later tests rely on the reference size.
  ~ScriptedFingers() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

  std::optional<std::string> Play(const std::string& text) {
    return runner.Run(ScenarioScript::Parse("fingers.scenario", text));
  }
  int Count(const std::string& kind) const {
    return static_cast<int>(
        std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.kind == kind; }));
  }
  // The earliest gesture of that kind. Call it only for a kind that has been heard, as the search
  // result is dereferenced directly.
  const Heard& First(const std::string& kind) const {
    return *std::find_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.kind == kind; });
  }
  // The total change of distance over the script, since a pinch arrives as a run of small deltas,
  // one per event.
  float PinchSum() const {
    float sum = 0;
    for (const Heard& h : heard) sum += h.kind == "pinch" ? h.gesture.deltaPinch : 0.0f;
    return sum;
  }

  ScenarioCommands commands;
  ScenarioRunner runner{engine, clock, commands, [](const std::string&) {}};
  std::vector<Heard> heard;

 private:
  // The lambda keeps the kind pointer, so pass a string literal or something else that outlives
  // the subscription. The time is read when the gesture is raised, which lets tests measure
  // durations.
  void Listen(Event<const Gesture&>& event, const char* kind) {
    _subscriptions.push_back(event.Subscribe([this, kind](const Gesture& g) {
      heard.push_back({kind, g, Time::time()});
    }));
  }
  std::vector<Subscription> _subscriptions;
};

TEST_F(ScriptedFingers, TapIsAPressAndALiftAtTheScaledPoint) {
  ASSERT_EQ(Play("tap 540 960\n"), std::nullopt);
  EXPECT_EQ(Count("tap"), 1);
  EXPECT_EQ(First("tap").gesture.position, (Vector2{540, 960}));

  heard.clear();
  // Half the reference size in both directions: x 1080 becomes 1080 * 540 / 1080 = 540, while y 0
  // stays 0.
  Screen::SetSize(540, 960);
  ASSERT_EQ(Play("tap 1080 0\n"), std::nullopt);
  EXPECT_EQ(Count("tap"), 1);
  EXPECT_EQ(First("tap").gesture.position, (Vector2{540, 0})) << "reference pixels scale to the screen";
}

TEST_F(ScriptedFingers, HoldStaysDownForItsSeconds) {
  ASSERT_EQ(Play("hold 100 200 1.5\n"), std::nullopt);
  EXPECT_EQ(Count("tap"), 0);
  EXPECT_EQ(Count("up"), 1);
  EXPECT_NEAR(First("up").time - First("start").time, 1.5, 1e-6);
  // 1.5 seconds at 60 frames a second gives 90 held events. The press is far too long for a tap,
  // so only the lift is heard at the end.
  EXPECT_EQ(Count("held"), 90);
}

TEST_F(ScriptedFingers, DragSlidesOneStepAFrame) {
  // Half a second is 30 frames, so x moves (400 - 100) / 30 = 10 pixels a frame and y moves 2.
  // With the press frame at x 100 that makes 31 held positions: 100, 110 and so on up to 400.
  ASSERT_EQ(Play("drag 100 100 400 160 0.5\n"), std::nullopt);
  EXPECT_EQ(Count("tap"), 0);
  EXPECT_EQ(First("up").gesture.position, (Vector2{400, 160}));
  std::vector<float> xs;
  for (const Heard& h : heard) {
    if (h.kind == "held") xs.push_back(h.gesture.position.x);
  }
  ASSERT_EQ(xs.size(), 31u) << "the press frame and thirty steps";
  EXPECT_FLOAT_EQ(xs[0], 100.0f);
  EXPECT_FLOAT_EQ(xs[1], 110.0f);
  EXPECT_FLOAT_EQ(xs.back(), 400.0f);
}

TEST_F(ScriptedFingers, PinchSpreadsOrClosesByItsPixels) {
  struct Case {
    const char* script;
    int screenHeight;
    float change;
  };
  // The last case uses a half-size screen, so 300 reference pixels become 150 real ones. The sign
  // is kept: positive spreads the fingers, negative closes them.
  const Case cases[] = {
      {"pinch 300\n", 1920, 300.0f},
      {"pinch -1600\n", 1920, -1600.0f},
      {"pinch 300\n", 960, 150.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The width follows the height to keep the reference proportions, for example 1080 * 960 /
    // 1920 = 540. Multiplying first keeps integer division from cutting the ratio down to 0.
    Screen::SetSize(Screen::kReferenceWidth * c.screenHeight / Screen::kReferenceHeight, c.screenHeight);
    heard.clear();
    ASSERT_EQ(Play(c.script), std::nullopt);
    EXPECT_NEAR(PinchSum(), c.change, 1e-3f);
    EXPECT_EQ(Count("pinchEnd"), 1);
    EXPECT_EQ(Count("tap"), 0);
    // Two fingers lift, yet the pinch they formed ends just once.
    EXPECT_EQ(Count("up"), 2);
  }
}

TEST_F(ScriptedFingers, BadArgumentsAreNamed) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Ranges are checked in reference pixels and the message names the offending argument. 1921 is
  // one past the largest Y, whereas -1600, the lower pinch limit, is accepted in the test above.
  const Case cases[] = {
      {"tap 2000 5\n", "fingers.scenario:1: X must be a number from 0 to 1080, not \"2000\""},
      {"tap 5 y\n", "fingers.scenario:1: Y must be a number from 0 to 1920, not \"y\""},
      {"hold 1 1 -1\n", "fingers.scenario:1: SECONDS must be a number from 0 to 600, not \"-1\""},
      {"drag 1 1 2 1921 1\n", "fingers.scenario:1: Y2 must be a number from 0 to 1920, not \"1921\""},
      {"pinch 5000\n", "fingers.scenario:1: PIXELS must be a number from -1600 to 1600, not \"5000\""},
      {"pinch\n", "fingers.scenario:1: wrong number of arguments; usage: pinch PIXELS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Play(c.script), std::optional<std::string>(c.error));
  }
  EXPECT_TRUE(heard.empty()) << "a refused command sends nothing";
}

}  // namespace
}  // namespace platform::headless
