#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ScenarioCommands.h"
#include "platform/Vector2.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"

namespace platform {
class GameObject;
}

namespace platform::headless {

// The scenario command that taps a 3-D object by its name:
//   tap-object PATH   a finger down and, a frame later, up where the object is drawn
// PATH names objects from a root of a loaded scene down, split by "/" ("City/Houses/Plot 3"); it may
// also start at a child of a root ("Houses/Plot 3"). Names may hold spaces. The finger lands on the
// centre of the object's first collider (its own or a descendant's), else on its origin. Refused, with
// the reason, when no such object is active, no camera is drawn, the point is off the screen or behind
// the camera, the interface covers it, or another collider stands in front of it.
class ObjectTaps {
 public:
  using Feed = std::function<void(const InputEvent&)>;

  // Scripted object taps use this platform finger id, apart from the other scripted fingers.
  static constexpr int64_t kObjectFingerId = 1'000'201;

  static void Register(ScenarioCommands& commands, Feed feed = &TouchInput::Feed);

  // The active object at `path`, or nullptr.
  static GameObject* Find(const std::string& path);
  // The screen point (pixels) a finger would tap `object` at, or the reason it cannot be tapped.
  static std::optional<std::string> Aim(GameObject& object, const std::string& path, Vector2& point);
};

}  // namespace platform::headless
