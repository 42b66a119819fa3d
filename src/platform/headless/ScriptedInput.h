#pragma once

#include <cstdint>
#include <functional>

#include "platform/ScenarioCommands.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"

namespace platform::headless {

// A player's fingers for scenario scripts: commands that play pointer events frame by frame, so a
// script's taps go through the same recognizer and listeners as a player's.
//   tap X Y                    press and lift one frame later
//   hold X Y SECONDS           press, keep still for SECONDS, lift
//   drag X1 Y1 X2 Y2 SECONDS   press, slide one step a frame over SECONDS, lift
//   pinch PIXELS               two fingers about the centre spread by PIXELS (negative: close)
// Positions and distances are pixels of the 1080 x 1920 reference screen, origin at the bottom left,
// scaled to the current Screen size. Each command ends one frame after its last lift, so the lift has
// been handled before the next line runs.
class ScriptedInput {
 public:
  using Feed = std::function<void(const InputEvent&)>;

  // Scripted fingers' platform ids start here, apart from a mouse's.
  static constexpr int64_t kFirstFingerId = 1'000'001;
  static constexpr double kMaxSeconds = 600.0;
  static constexpr float kMaxPinchPixels = 1600.0f;
  static constexpr int kPinchFrames = 10;

  // The commands hand their events to `feed`: TouchInput::Feed in the game.
  static void RegisterInputCommands(ScenarioCommands& commands, Feed feed = &TouchInput::Feed);
};

}  // namespace platform::headless
