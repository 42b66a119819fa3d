#pragma once

#include <functional>

#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

class Camera;
class Transform;

namespace ui {
class CanvasGroup;
class Graphic;
}  // namespace ui

// Makes tweens on the running engine. Every tween is bound to a target object: a transform's tweens
// to its game object, the others to the component they change or to the object passed in. Once the
// target is destroyed its tweens end without another step and without their completion. Start values
// are read when a tween starts (after its delay). Interface objects move through their Transform like
// any other object: Move in screen pixels, LocalMove in canvas units from the parent's pivot.
class Tweens {
 public:
  static Tween Move(Transform& transform, Vector3 to, float duration);
  static Tween MoveX(Transform& transform, float to, float duration);
  static Tween MoveY(Transform& transform, float to, float duration);
  static Tween MoveZ(Transform& transform, float to, float duration);
  static Tween LocalMove(Transform& transform, Vector3 to, float duration);
  static Tween LocalMoveX(Transform& transform, float to, float duration);
  static Tween LocalMoveY(Transform& transform, float to, float duration);
  static Tween LocalMoveZ(Transform& transform, float to, float duration);
  static Tween Scale(Transform& transform, Vector3 to, float duration);
  static Tween Scale(Transform& transform, float to, float duration);
  // To a rotation given as Euler angles in degrees, the short way round.
  static Tween Rotate(Transform& transform, Vector3 toEuler, float duration);
  static Tween LocalRotate(Transform& transform, Vector3 toEuler, float duration);

  // A push by `punch` that springs back and forth about the start and settles on it: `vibrato`
  // swings a second, `elasticity` in [0, 1] how far each swing goes past the start (0: not at all).
  // Linear unless an ease is set; ends exactly on the start values.
  static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  // `punch` in Euler degrees, on the local rotation.
  static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  // Random jolts within `strength` on each axis, `vibrato` a second, fading out unless `fadeOut` is
  // false; `randomness` in degrees (0..180) is how far each jolt may turn from the opposite of the
  // last one. Ends exactly on the start values.
  static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90.0f);
  static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90.0f);

  // The orthographic size: the zoom.
  static Tween CameraSize(Camera& camera, float to, float duration);

  // Any value: `setter` gets from..to; the tween ends with `target`.
  static Tween Float(float from, float to, float duration, std::function<void(float)> setter,
                     const Object& target);
  static Tween Color(std::function<platform::Color()> getter, std::function<void(platform::Color)> setter,
                     platform::Color to, float duration, const Object& target);

  // The interface: a graphic's alpha or whole colour, a canvas group's alpha.
  static Tween Fade(ui::Graphic& graphic, float alpha, float duration);
  static Tween Color(ui::Graphic& graphic, platform::Color to, float duration);
  static Tween Fade(ui::CanvasGroup& group, float alpha, float duration);

  // Ends every tween whose target is `target` (a transform's tweens belong to its game object);
  // with `complete` each jumps to its end and calls its completion. Returns how many ended.
  static int KillAll(const Object& target, bool complete = false);
  // Whether a tween of `target` (a transform's: of its game object) is running.
  static bool IsTweening(const Object& target);
  // Tweens running on the engine, for diagnostics and benchmarks.
  static size_t ActiveCount();
};

}  // namespace platform
