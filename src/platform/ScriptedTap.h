#pragma once

#include <cstdint>
#include <functional>

#include "platform/Engine.h"
#include "platform/ScenarioCommands.h"
#include "platform/Vector2.h"
#include "platform/input/InputEvent.h"

namespace platform {

// One finger's tap for the scenario commands that aim at something (a button, a 3-D object): down, a
// frame, up, a frame, so the lift has been handled before the script's next line runs.
class ScriptedTap {
 public:
  using Feed = std::function<void(const InputEvent&)>;

  static void At(const Feed& feed, int64_t fingerId, Vector2 point, ScenarioContext& context) {
    InputEvent event;
    event.fingerId = fingerId;
    event.position = point;
    event.type = InputEvent::Type::PointerDown;
    event.timestamp = Engine::Current().Clock().NowSeconds();
    feed(event);
    context.StepFrames(1);
    event.type = InputEvent::Type::PointerUp;
    event.timestamp = Engine::Current().Clock().NowSeconds();
    feed(event);
    context.StepFrames(1);
  }
};

}  // namespace platform
