#pragma once

#include <functional>

#include "platform/ScenarioCommands.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"

namespace platform::ui {

// Scenario commands that drive the interface:
//   press NAME   taps the centre of the visible, interactable button (any Selectable: a Button, a
//                Toggle, a press-and-hold button) whose object is called NAME (down, a frame, up, a
//                frame), through the same input path as the player's taps; refused when there is no
//                such button, or something else lies over its centre.
class UiCommands {
 public:
  using Feed = std::function<void(const InputEvent&)>;

  // Scripted presses use this platform finger id, apart from the other scripted fingers.
  static constexpr int64_t kPressFingerId = 1'000'101;

  static void Register(ScenarioCommands& commands, Feed feed = &TouchInput::Feed);
};

}  // namespace platform::ui
