/*
 * Plays taps, holds, drags and pinches as pointer events, with frames run in between so that
 * presses, moves and lifts fall at different times. A command first checks its arguments, so a
 * refusal sends no event; it then sends through Fingers, which scales to the current screen and
 * stamps the engine's clock, and lets the scenario context step frames. Every finger put down is
 * lifted before the command ends, so the commands can share the same finger ids.
 */
#include "platform/headless/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace platform::headless {
namespace {

using Args = ScenarioCommands::Args;
using Type = InputEvent::Type;

// A separate id, because both pinching fingers are down at the same time.
constexpr int64_t kSecondFingerId = ScriptedInput::kFirstFingerId + 1;
// Pinching fingers start this far apart on the reference screen, or farther when closing by more.
constexpr float kPinchStartPixels = 200.0f;

// The same rule as the scenario runner's frame length, so a number of frames worked out here
// matches the frames it steps.
double FrameSeconds() {
  int rate = Time::targetFrameRate();
  return rate > 0 ? 1.0 / rate : 1.0 / 60.0;
}

// Reference pixels to the current screen's.
Vector2 ToScreen(Vector2 reference) {
  // Each axis scales on its own: on a 540 x 960 screen the point 1080, 960 becomes 540, 480.
  return {reference.x * static_cast<float>(Screen::width()) / Screen::kReferenceWidth,
          reference.y * static_cast<float>(Screen::height()) / Screen::kReferenceHeight};
}

// Both ends of the range are allowed. `value` is written only on success, and the returned text
// names the argument that was refused.
std::optional<std::string> ReadNumber(const std::string& text, const char* name, double low, double high,
                                      double& value) {
  auto parsed = ScenarioCommands::ParseNumber(text);
  if (!parsed || !std::isfinite(*parsed) || *parsed < low || *parsed > high) {
    return std::string(name) + " must be a number from " + ScenarioCommands::FormatNumber(low) + " to " +
           ScenarioCommands::FormatNumber(high) + ", not \"" + text + "\"";
  }
  value = *parsed;
  return std::nullopt;
}

// Reads a reference-screen point from two arguments.
std::optional<std::string> ReadPoint(const Args& args, size_t first, const char* xName, const char* yName,
                                     Vector2& point) {
  double x = 0.0, y = 0.0;
  if (auto error = ReadNumber(args[first], xName, 0.0, Screen::kReferenceWidth, x)) return error;
  if (auto error = ReadNumber(args[first + 1], yName, 0.0, Screen::kReferenceHeight, y)) return error;
  point = {static_cast<float>(x), static_cast<float>(y)};
  return std::nullopt;
}

class Fingers {
 public:
  explicit Fingers(ScriptedInput::Feed feed) : _feed(std::move(feed)) {}

  void Send(Type type, int64_t fingerId, Vector2 reference) const {
    InputEvent event;
    event.type = type;
    event.fingerId = fingerId;
    event.position = ToScreen(reference);
    // Taken when the event is sent, so the time stepped between down and up becomes the length of
    // the press.
    event.timestamp = Engine::Current().Clock().NowSeconds();
    _feed(event);
  }

 private:
  ScriptedInput::Feed _feed;
};

}  // namespace

void ScriptedInput::RegisterInputCommands(ScenarioCommands& commands, Feed feed) {
  // Each command's lambda keeps its own copy, so the feed lives on after this call returns.
  const Fingers fingers(std::move(feed));

  commands.Register("tap", "tap X Y", 2, 2, [fingers](const Args& args, ScenarioContext& context) {
    Vector2 point;
    if (auto error = ReadPoint(args, 0, "X", "Y", point)) return error;
    fingers.Send(Type::PointerDown, kFirstFingerId, point);
    context.StepFrames(1);
    fingers.Send(Type::PointerUp, kFirstFingerId, point);
    context.StepFrames(1);
    return std::optional<std::string>();
  });

  commands.Register("hold", "hold X Y SECONDS", 3, 3, [fingers](const Args& args, ScenarioContext& context) {
    Vector2 point;
    double seconds = 0.0;
    if (auto error = ReadPoint(args, 0, "X", "Y", point)) return error;
    if (auto error = ReadNumber(args[2], "SECONDS", 0.0, kMaxSeconds, seconds)) return error;
    fingers.Send(Type::PointerDown, kFirstFingerId, point);
    // At least a frame, so the press is seen before the lift.
    context.AdvanceSeconds(std::max(seconds, FrameSeconds()));
    fingers.Send(Type::PointerUp, kFirstFingerId, point);
    context.StepFrames(1);
    return std::optional<std::string>();
  });

  commands.Register(
      "drag", "drag X1 Y1 X2 Y2 SECONDS", 5, 5, [fingers](const Args& args, ScenarioContext& context) {
        Vector2 from, to;
        double seconds = 0.0;
        if (auto error = ReadPoint(args, 0, "X1", "Y1", from)) return error;
        if (auto error = ReadPoint(args, 2, "X2", "Y2", to)) return error;
        if (auto error = ReadNumber(args[4], "SECONDS", 0.0, kMaxSeconds, seconds)) return error;
        // One move a frame, with at least one move for a drag of 0 seconds. The 1e-9 absorbs
        // rounding: 0.1 s at 60 frames a second is meant as 6 steps, and a quotient a hair above 6
        // would otherwise round up to 7.
        const int steps = std::max(1, static_cast<int>(std::ceil(seconds / FrameSeconds() - 1e-9)));
        fingers.Send(Type::PointerDown, kFirstFingerId, from);
        context.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
          const float along = static_cast<float>(i) / static_cast<float>(steps);
          fingers.Send(Type::PointerMove, kFirstFingerId, from + (to - from) * along);
          context.StepFrames(1);
        }
        fingers.Send(Type::PointerUp, kFirstFingerId, to);
        context.StepFrames(1);
        return std::optional<std::string>();
      });

  commands.Register("pinch", "pinch PIXELS", 1, 1, [fingers](const Args& args, ScenarioContext& context) {
    double pixels = 0.0;
    if (auto error = ReadNumber(args[0], "PIXELS", -kMaxPinchPixels, kMaxPinchPixels, pixels)) return error;
    // One finger above the centre and one below, so the largest pinch still fits the screen's height.
    const Vector2 centre{Screen::kReferenceWidth / 2.0f, Screen::kReferenceHeight / 2.0f};
    // Closing needs room: -300 starts at 500 and ends at 200, while +300 starts at 200 and ends at
    // 500. The widest distance is 1800, which puts the fingers 900 above and below the centre at
    // 960.
    const float start = kPinchStartPixels + std::max(0.0f, static_cast<float>(-pixels));
    const float end = start + static_cast<float>(pixels);
    auto place = [&](float distance) {
      fingers.Send(Type::PointerMove, kFirstFingerId, centre + Vector2{0, distance / 2});
      fingers.Send(Type::PointerMove, kSecondFingerId, centre - Vector2{0, distance / 2});
    };
    fingers.Send(Type::PointerDown, kFirstFingerId, centre + Vector2{0, start / 2});
    fingers.Send(Type::PointerDown, kSecondFingerId, centre - Vector2{0, start / 2});
    context.StepFrames(1);
    for (int i = 1; i <= kPinchFrames; ++i) {
      // For a pinch of 300 each step widens the distance by 30, half of it from each finger.
      place(start + (end - start) * static_cast<float>(i) / kPinchFrames);
      context.StepFrames(1);
    }
    fingers.Send(Type::PointerUp, kFirstFingerId, centre + Vector2{0, end / 2});
    fingers.Send(Type::PointerUp, kSecondFingerId, centre - Vector2{0, end / 2});
    context.StepFrames(1);
    return std::optional<std::string>();
  });
}

}  // namespace platform::headless
