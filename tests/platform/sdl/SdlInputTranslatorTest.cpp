/*
 * Feeds hand-built SDL events to the static SdlInputTranslator::Translate and checks the list of
 * InputEvents that comes back. Small builders fill in an SDL_Event, each test passes it with a
 * window geometry and a timestamp, and ExpectEvent compares the result field by field. The
 * positions expected are in drawable pixels with y counted upwards, while SDL counts y downwards
 * from the top. An empty list is a valid answer and means that the event gives no input.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/SdlInputTranslator.h"

namespace platform::sdl {
namespace {

using Type = InputEvent::Type;

// A 360 x 640 point window on a 720 x 1280 pixel drawable: two pixels a point, as on a high-DPI screen.
constexpr SdlInputTranslator::Geometry kGeometry{360, 640, 720, 1280, {100, 40}};

// The event is zeroed first, so fields left out here read as zero. A `which` of 0 stands for an
// ordinary mouse; passing SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  event.button.which = which;
  return event;
}

// `state` is a mask of held buttons built with SDL_BUTTON(), not a button number as in
// MouseButton.
SDL_Event MouseMotion(Uint32 state, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.state = state;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.which = which;
  return event;
}

// Sets no position: the tests expect the wheel to take its place from the geometry's last member.
SDL_Event Wheel(int y, Uint32 direction, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = y;
  event.wheel.direction = direction;
  event.wheel.which = which;
  return event;
}

// SDL gives touch positions as fractions of the window, from 0 to 1, so x and y are not points as
// in the mouse builders.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// The timestamp is fixed at 2.5, so a caller must have passed 2.5 to Translate. Leaving out
// `wheel` checks that a pointer event carries no wheel steps.
void ExpectEvent(const InputEvent& event, Type type, int64_t finger, Vector2 position, float wheel = 0.0f) {
  EXPECT_EQ(event.type, type);
  EXPECT_EQ(event.fingerId, finger);
  EXPECT_FLOAT_EQ(event.position.x, position.x);
  EXPECT_FLOAT_EQ(event.position.y, position.y);
  EXPECT_EQ(event.wheelSteps, wheel);
  EXPECT_EQ(event.timestamp, 2.5);
}

TEST(SdlInputTranslator, MouseButtonsAreFingersInScreenPixelsFromTheBottomLeft) {
  auto down = SdlInputTranslator::Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 40),
                                            kGeometry, 2.5);
  ASSERT_EQ(down.size(), 1u);
  // At two pixels a point, x is 10 * 2 = 20; y is 40 * 2 = 80 down from the top, which is 1280 -
  // 80 = 1200 up from the bottom.
  ExpectEvent(down[0], Type::PointerDown, SdlInputTranslator::MouseFinger(SDL_BUTTON_LEFT), {20, 1200});
  auto up =
      SdlInputTranslator::Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 360, 0), kGeometry, 2.5);
  ASSERT_EQ(up.size(), 1u);
  ExpectEvent(up[0], Type::PointerUp, SdlInputTranslator::MouseFinger(SDL_BUTTON_RIGHT), {720, 1280});
  // Negative ids keep the mouse buttons apart from touches with ids such as the 7 used below,
  // which pass through unchanged.
  EXPECT_LT(SdlInputTranslator::MouseFinger(SDL_BUTTON_LEFT), 0);
  EXPECT_NE(SdlInputTranslator::MouseFinger(SDL_BUTTON_LEFT),
            SdlInputTranslator::MouseFinger(SDL_BUTTON_RIGHT));
}

TEST(SdlInputTranslator, AMouseMoveIsOneMovePerHeldButtonAndNoneWithoutOne) {
  EXPECT_TRUE(SdlInputTranslator::Translate(MouseMotion(0, 5, 5), kGeometry, 2.5).empty());
  auto moves = SdlInputTranslator::Translate(
      MouseMotion(SDL_BUTTON(SDL_BUTTON_LEFT) | SDL_BUTTON(SDL_BUTTON_MIDDLE), 180, 320), kGeometry, 2.5);
  ASSERT_EQ(moves.size(), 2u);
  // The order is part of the check: left comes before middle, both at the same place.
  ExpectEvent(moves[0], Type::PointerMove, SdlInputTranslator::MouseFinger(SDL_BUTTON_LEFT), {360, 640});
  ExpectEvent(moves[1], Type::PointerMove, SdlInputTranslator::MouseFinger(SDL_BUTTON_MIDDLE), {360, 640});
}

TEST(SdlInputTranslator, TheWheelPinchesAtTheMouseWithFlippedWheelsTurnedRound) {
  auto turn = SdlInputTranslator::Translate(Wheel(2, SDL_MOUSEWHEEL_NORMAL), kGeometry, 2.5);
  ASSERT_EQ(turn.size(), 1u);
  // The geometry's pointer at (100, 40) becomes (200, 1280 - 80).
  ExpectEvent(turn[0], Type::Wheel, 0, {200, 1200}, 2.0f);
  auto flipped = SdlInputTranslator::Translate(Wheel(1, SDL_MOUSEWHEEL_FLIPPED), kGeometry, 2.5);
  ASSERT_EQ(flipped.size(), 1u);
  EXPECT_EQ(flipped[0].wheelSteps, -1.0f);
  EXPECT_TRUE(SdlInputTranslator::Translate(Wheel(0, SDL_MOUSEWHEEL_NORMAL), kGeometry, 2.5).empty())
      << "a sideways scroll is no pinch";
}

TEST(SdlInputTranslator, TouchesComeOnceAsFingersNotAgainAsTheMouseSdlMakesOfThem) {
  const struct {
    Uint32 sdl;
    Type type;
  } kinds[] = {{SDL_FINGERDOWN, Type::PointerDown},
               {SDL_FINGERMOTION, Type::PointerMove},
               {SDL_FINGERUP, Type::PointerUp}};
  for (const auto& kind : kinds) {
    auto touch = SdlInputTranslator::Translate(Finger(kind.sdl, 7, 0.25f, 0.75f), kGeometry, 2.5);
    ASSERT_EQ(touch.size(), 1u);
    // A quarter of 720 is 180; three quarters down leaves a quarter of 1280, or 320, above the
    // bottom.
    ExpectEvent(touch[0], kind.type, 7, {180, 320});
  }
  // Without this filter one touch would press twice, once as a finger and once as the left button.
  EXPECT_TRUE(SdlInputTranslator::Translate(
                  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), kGeometry, 2.5)
                  .empty());
  EXPECT_TRUE(SdlInputTranslator::Translate(MouseMotion(SDL_BUTTON(SDL_BUTTON_LEFT), 1, 1, SDL_TOUCH_MOUSEID),
                                            kGeometry, 2.5)
                  .empty());
  EXPECT_TRUE(
      SdlInputTranslator::Translate(Wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), kGeometry, 2.5)
          .empty());
}

TEST(SdlInputTranslator, OtherEventsAndAnUnsizedWindowAreSafe) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_TRUE(SdlInputTranslator::Translate(key, kGeometry, 2.5).empty());
  // Before the window reports a size, points pass through unscaled rather than divided by zero.
  const SdlInputTranslator::Geometry unsized{};
  // y is not turned over either: with a height of zero that would give -34.
  EXPECT_EQ(SdlInputTranslator::ToScreen(12, 34, unsized), (Vector2{12, 34}));
}

}  // namespace
}  // namespace platform::sdl
