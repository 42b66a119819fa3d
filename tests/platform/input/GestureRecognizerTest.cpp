/*
 * Feeds hand-made, timestamped input events to a gesture recognizer and checks which gestures it
 * raises, in what order and with what values. Fingers owns a recognizer with private events and
 * logs what it raises; Send and Wheel pass in events, while direct Update calls stand for frames.
 * Time comes only from the arguments, so limits can be tested without waiting. The last fixture
 * adds a camera and boxes to check which object a tap picks and whether it lies over the
 * interface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

using Type = InputEvent::Type;

struct Heard {
  std::string kind;
  Gesture gesture;
};

// A recognizer with events of its own, fed by hand with timestamped events.
class Fingers {
 public:
  // The default mask of 0 names no layer; tests that need picking pass one. The recognizer is
  // given events in its constructor, so events must stay declared before it.
  explicit Fingers(uint32_t pickLayers = 0) : recognizer(events, pickLayers) {
    Listen(events.OnTouchStart, "start");
    Listen(events.OnTouchHeld, "held");
    Listen(events.OnTouchUp, "up");
    Listen(events.OnTouchCancel, "cancel");
    Listen(events.OnSimpleTap, "tap");
    Listen(events.OnPinch, "pinch");
    Listen(events.OnPinchEnd, "pinchEnd");
  }

  void Send(Type type, int64_t id, Vector2 position, double time) {
    recognizer.Process(InputEvent{type, id, position, time, 0.0f});
  }
  // A wheel turn has no finger: the id is 0 and the amount travels in the last field, which Send
  // leaves at 0.
  void Wheel(float steps, Vector2 position, double time) {
    recognizer.Process(InputEvent{Type::Wheel, 0, position, time, steps});
  }
  // The kinds heard since the last call, in order.
  std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    for (const Heard& h : heard) kinds.push_back(h.kind);
    heard.clear();
    return kinds;
  }
  // The latest gesture of that kind, or null if there is none. The pointer leads into heard, so
  // read it before Kinds() empties the list or a new event makes it grow.
  const Heard* Last(const std::string& kind) const {
    for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
      if (it->kind == kind) return &*it;
    }
    return nullptr;
  }

  GestureEvents events;
  GestureRecognizer recognizer;
  std::vector<Heard> heard;

 private:
  void Listen(Event<const Gesture&>& event, const char* kind) {
    _subscriptions.push_back(event.Subscribe([this, kind](const Gesture& g) { heard.push_back({kind, g}); }));
  }
  std::vector<Subscription> _subscriptions;
};

using Kinds = std::vector<std::string>;

TEST(GestureRecognizer, TapIsAShortPressThatStaysInPlace) {
  struct Case {
    const char* name;
    double pressSeconds;
    Vector2 detour;  // the farthest point the finger visits on the way
    bool taps;
  };
  // Both limits are inclusive: 0.3 seconds still taps and 0.31 does not; 24 pixels from the start
  // still taps and 25 does not. The farthest point counts, so coming back to the start does not
  // make a stray finger tap again.
  const Case cases[] = {
      {"Quick", 0.1, {5, 5}, true},
      {"AtTheTimeout", 0.3, {0, 0}, true},
      {"TooLong", 0.31, {0, 0}, false},
      {"InsideTheSlop", 0.1, {24, 0}, true},
      {"StrayedAndCameBack", 0.1, {0, 25}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fingers f;
    const Vector2 at{300, 400};
    f.Send(Type::PointerDown, 7, at, 10.0);
    f.Send(Type::PointerMove, 7, at + c.detour, 10.05);
    f.Send(Type::PointerUp, 7, at, 10.0 + c.pressSeconds);
    // The lift is reported before the tap, and a failed tap still gets its lift.
    EXPECT_EQ(f.Kinds(), c.taps ? (Kinds{"start", "up", "tap"}) : (Kinds{"start", "up"}));
  }

  Fingers f;
  f.Send(Type::PointerDown, 7, {300, 400}, 0.0);
  // The finger lifts a few pixels from where it pressed, which tells position, the lifting point,
  // apart from startPosition, the pressing point.
  f.Send(Type::PointerUp, 7, {303, 398}, 0.1);
  const Heard* tap = f.Last("tap");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->gesture.fingerIndex, 0);
  EXPECT_EQ(tap->gesture.position, (Vector2{303, 398}));
  EXPECT_EQ(tap->gesture.startPosition, (Vector2{300, 400}));
  EXPECT_EQ(tap->gesture.touchCount, 1) << "the lifting finger still counts";
  EXPECT_FALSE(tap->gesture.pickedObject) << "no camera, nothing picked";
}

TEST(GestureRecognizer, HeldEveryFrameWhileDownFollowingTheFinger) {
  Fingers f;
  f.Send(Type::PointerDown, 3, {100, 100}, 0.0);
  f.recognizer.Update(0.0);
  double time = 0.0;
  for (int frame = 1; frame <= 30; ++frame) {
    time = frame / 60.0;
    f.Send(Type::PointerMove, 3, {100.0f + 10.0f * frame, 100}, time);
    f.recognizer.Update(time);
  }
  const Heard* held = f.Last("held");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->gesture.position, (Vector2{400, 100}));
  EXPECT_EQ(held->gesture.startPosition, (Vector2{100, 100}));
  Kinds kinds = f.Kinds();
  // One held event per Update: the call at time 0 plus 30 in the loop. The last position is 100 +
  // 10 * 30 = 400.
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "held"), 31);

  f.Send(Type::PointerUp, 3, {400, 100}, time + 0.01);
  f.recognizer.Update(time + 0.02);
  EXPECT_EQ(f.Kinds(), (Kinds{"up"})) << "a drag is no tap, and nothing is held after the lift";
}

TEST(GestureRecognizer, TwoFingersPinchAndNeverTap) {
  Fingers f;
  f.Send(Type::PointerDown, 9001, {500, 800}, 0.0);
  f.Send(Type::PointerDown, 77, {500, 1200}, 0.01);
  f.recognizer.Update(0.02);
  const Heard* second = f.Last("start");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gesture.fingerIndex, 1) << "platform ids become small indexes";
  EXPECT_EQ(second->gesture.touchCount, 2);
  f.Kinds();

  // The distance grows from 400 to 508 pixels, a pinch of +108, with its position midway at (800 +
  // 1308) / 2 = 1054. The later move to 820 shrinks it to 488, hence -20.
  f.Send(Type::PointerMove, 77, {500, 1308}, 0.03);
  f.Send(Type::PointerMove, 9001, {500, 800}, 0.03);  // no change of distance: no pinch
  f.Send(Type::PointerMove, 9001, {500, 820}, 0.04);
  ASSERT_EQ(f.heard.size(), 2u);
  EXPECT_FLOAT_EQ(f.heard[0].gesture.deltaPinch, 108.0f) << "spreading is positive";
  // A pinch belongs to no single finger, so its index is -1.
  EXPECT_EQ(f.heard[0].gesture.fingerIndex, -1);
  EXPECT_EQ(f.heard[0].gesture.position, (Vector2{500, 1054}));
  EXPECT_FLOAT_EQ(f.heard[1].gesture.deltaPinch, -20.0f);
  f.Kinds();

  // The first lift breaks the pair, so the pinch ends before that finger's own up. This finger
  // moved only 20 pixels, which alone would have allowed a tap.
  f.Send(Type::PointerUp, 9001, {500, 820}, 0.05);
  f.Send(Type::PointerUp, 77, {500, 1308}, 0.06);
  EXPECT_EQ(f.Kinds(), (Kinds{"pinchEnd", "up", "up"}))
      << "the first finger stayed within the slop, yet no taps";
}

TEST(GestureRecognizer, AThirdFingerTakesOverThePinchWithoutAJump) {
  Fingers f;
  f.Send(Type::PointerDown, 1, {100, 100}, 0.0);
  f.Send(Type::PointerDown, 2, {100, 300}, 0.0);
  f.Send(Type::PointerDown, 3, {100, 600}, 0.0);
  // Only the two earliest fingers form the pair, so moving the third changes nothing.
  f.Send(Type::PointerMove, 3, {100, 700}, 0.1);
  EXPECT_EQ(f.Kinds(), (Kinds{"start", "start", "start"})) << "the third finger is not pinching";

  f.Send(Type::PointerUp, 1, {100, 100}, 0.2);
  EXPECT_EQ(f.Kinds(), (Kinds{"pinchEnd", "up"}));
  // Fingers 2 and 3 pair at 700 - 300 = 400 pixels apart, and this move makes it 410. Measured
  // from the old pair's 200 pixels, the delta would leap by 210.
  f.Send(Type::PointerMove, 3, {100, 710}, 0.3);
  ASSERT_EQ(f.heard.size(), 1u);
  EXPECT_EQ(f.heard[0].kind, "pinch");
  EXPECT_FLOAT_EQ(f.heard[0].gesture.deltaPinch, 10.0f)
      << "counted from the 400 pixels at which 2 and 3 paired";
  f.Kinds();

  // Finger 1 has lifted and left index 0 free, while 2 and 3 keep theirs.
  f.Send(Type::PointerDown, 4, {600, 600}, 0.4);
  const Heard* start = f.Last("start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->gesture.fingerIndex, 0) << "the lowest free index";
}

TEST(GestureRecognizer, CancelledTouchesEndWithoutUpOrTap) {
  Fingers f;
  f.Send(Type::PointerDown, 5, {10, 10}, 0.0);
  f.Send(Type::PointerCancel, 5, {10, 10}, 0.05);
  EXPECT_EQ(f.Kinds(), (Kinds{"start", "cancel"}));

  f.Send(Type::PointerDown, 5, {10, 10}, 1.0);
  // The same id goes down twice without a lift. The old touch is cancelled first, so the count
  // stays at 1 instead of leaving a finger that can never lift.
  f.Send(Type::PointerDown, 5, {50, 50}, 1.1);
  EXPECT_EQ(f.Kinds(), (Kinds{"start", "cancel", "start"})) << "a down without an up ends the stale touch";
  EXPECT_EQ(f.recognizer.TouchCount(), 1);

  f.Send(Type::PointerDown, 6, {50, 90}, 1.2);
  // This move changes the distance from 40 to 45 pixels and starts a finger pinch; the wheel turn
  // starts a second one. Both are open when CancelAll runs, which is why two pinchEnd events are
  // expected.
  f.Send(Type::PointerMove, 6, {50, 95}, 1.2);
  f.Wheel(1, {0, 0}, 1.2);
  f.Kinds();
  f.recognizer.CancelAll();
  EXPECT_EQ(f.Kinds(), (Kinds{"pinchEnd", "cancel", "cancel", "pinchEnd"}));
  EXPECT_EQ(f.recognizer.TouchCount(), 0);
  // Finger 6 was forgotten by CancelAll and 99 never went down, so neither event may raise
  // anything.
  f.Send(Type::PointerUp, 6, {50, 95}, 1.3);
  f.Send(Type::PointerMove, 99, {1, 1}, 1.3);
  EXPECT_TRUE(f.Kinds().empty()) << "unknown fingers are ignored";
}

TEST(GestureRecognizer, TheWheelPinchesAndEndsOnceItRests) {
  Fingers f;
  // One wheel step is worth 60 pixels: 2 steps give 120 and -0.5 gives -30. A turn of 0 raises
  // nothing.
  f.Wheel(2, {540, 960}, 0.0);
  f.Wheel(-0.5f, {540, 960}, 0.1);
  f.Wheel(0, {540, 960}, 0.15);
  ASSERT_EQ(f.heard.size(), 2u);
  EXPECT_FLOAT_EQ(f.heard[0].gesture.deltaPinch, 120.0f);
  EXPECT_FLOAT_EQ(f.heard[1].gesture.deltaPinch, -30.0f);
  f.Kinds();
  // The rest is counted from the last real turn at 0.1, so the pinch is still open at 0.29 and
  // over at 0.3. The zero turn at 0.15 does not extend it, and the end is reported once.
  f.recognizer.Update(0.29);
  EXPECT_TRUE(f.Kinds().empty());
  f.recognizer.Update(0.3);
  EXPECT_EQ(f.Kinds(), (Kinds{"pinchEnd"}));
  f.recognizer.Update(1.0);
  EXPECT_TRUE(f.Kinds().empty());
}

// The camera hangs 20 units above the origin and looks straight down, so world x and z spread over
// the screen and the origin falls on its centre. The boxes are 2 units wide and 5 apart, so a tap
// on one centre cannot hit the other.
class GesturePicking : public testing_support::EngineFixture {
 protected:
  GesturePicking() {
    GameObject& eye = GameObject::Create("camera");
    eye.transform().SetPosition({0, 20, 0});
    eye.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    camera = &eye.AddComponent<Camera>();
    camera->orthographicSize = 10;
    Block("house", {0, 0, 0}, 3);
    Block("car", {5, 0, 0}, 4);
  }
  ~GesturePicking() override { GestureRecognizer::interfaceHitTest = {}; }

  void Block(const char* name, Vector3 position, int layer) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    object.AddComponent<BoxCollider>().size = {2, 2, 2};
  }
  Gesture TapOn(Fingers& f, Vector3 world) {
    // Tests name world points; projecting them through the camera gives the pixel to press,
    // whatever the screen size. The press lasts 0.1 seconds, short enough for a tap.
    Vector3 pixel = camera->WorldToScreenPoint(world);
    f.Send(Type::PointerDown, 1, {pixel.x, pixel.y}, 0.0);
    f.Send(Type::PointerUp, 1, {pixel.x, pixel.y}, 0.1);
    const Heard* tap = f.Last("tap");
    f.heard.clear();
    return tap ? tap->gesture : Gesture{};
  }

  Camera* camera = nullptr;
};

TEST_F(GesturePicking, PicksTheNearestObjectOnThePickLayers) {
  Fingers houses(Physics::LayerBit(3));
  EXPECT_EQ(TapOn(houses, {0, 0, 0}).pickedObject.Get(), GameObject::Find("house"));
  EXPECT_FALSE(TapOn(houses, {5, 0, 0}).pickedObject) << "the car is not on a pick layer";
  EXPECT_FALSE(TapOn(houses, {-5, 0, 0}).pickedObject) << "open ground";

  Fingers everything(Physics::kAllLayers);
  EXPECT_EQ(TapOn(everything, {5, 0, 0}).pickedObject.Get(), GameObject::Find("car"));
  EXPECT_FALSE(TapOn(everything, {5, 0, 0}).isOverGui);
  // Set after the check that no interface is reported without a hit test. World z 5 and -5 land on
  // either side of the middle row, y 960, so one tap is over the interface and the other is not.
  GestureRecognizer::interfaceHitTest = [](Vector2 p) { return p.y > 960; };
  EXPECT_TRUE(TapOn(everything, {0, 0, 5}).isOverGui) << "the upper half of the screen is interface now";
  EXPECT_FALSE(TapOn(everything, {0, 0, -5}).isOverGui);
}

}  // namespace
}  // namespace platform
