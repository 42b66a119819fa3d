/*
 * Builds tweens out of two closures given to TweenManager: one reads the start value once the
 * delay is over, the other sets the target for an eased progress. Plain values go through
 * ValueTween, rotations through Slerp, and punches and shakes through OffsetTween, which displaces
 * the transform from its start and brings it back. The closures hold plain pointers to what they
 * change and rely on the manager looking up the target's id before it runs them.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

TweenManager& Manager() {
  // Looked up on each call instead of being cached, so tweens go to whichever engine is current.
  return Engine::Current().Tweening();
}

float Lerp(float from, float to, float t) {
  // Not clamped: from 0 to 10 at a progress of 1.1 gives 11.
  return from + (to - from) * t;
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
  return from + (to - from) * t;
}

// Clamped: an overshooting curve must not push a colour out of range.
Color LerpColor(Color from, Color to, float t) {
  // From 0.2 to 1.0 at a progress of 1.1 the sum is 1.08, which is held at 1.
  auto channel = [t](float a, float b) { return std::clamp(Lerp(a, b, t), 0.0f, 1.0f); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// Blends two rotations at an even angular speed by weighting them with sines of the angle between
// them. The result is normalised, which also corrects the length after the plain linear blend.
Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
  // The short way round.
  if (dot < 0.0f) {
    // A quaternion and its negative are the same rotation, so flipping the sign changes the path
    // and not the destination.
    to = {-to.x, -to.y, -to.z, -to.w};
    dot = -dot;
  }
  float a = 1.0f - t;
  float b = t;
  // Close to 1 the angle and its sine approach zero and the division would lose its precision; the
  // linear weights set above are near enough there. For a dot of 0 and t of 0.5, both weights are
  // sin(45 degrees) / 1 = 0.707.
  if (dot < 0.9995f) {
    const float angle = std::acos(std::min(dot, 1.0f));
    const float sine = std::sin(angle);
    a = std::sin((1.0f - t) * angle) / sine;
    b = std::sin(t * angle) / sine;
  }
  Quaternion q{a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z, a * from.w + b * to.w};
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Without a length there is no direction to normalise, so the end rotation is returned.
  return length > 0.0f ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : to;
}

// A tween from a value read at the start to `to`, applied through `set`; incremental loops go on
// by the same change each loop.
template <typename Value, typename Get, typename Set>
Tween ValueTween(ObjectId target, float duration, Value to, Get get, Set set) {
  // Shared because the two closures are stored apart: the first writes the start value and the
  // second reads it on each step.
  auto from = std::make_shared<Value>();
  // Going from 2 to 5, an incremental tween in cycle 2 at an eased 0.5 gives 2 + 3 * 2.5 = 9.5.
  // For the other loop types the manager passes cycle 0, so they stay on the one change.
  return Tween(Manager().Add(
      target, duration, [from, get] { *from = get(); },
      [from, to, set](float eased, int cycle) {
        set(*from + (to - *from) * (static_cast<float>(cycle) + eased));
      }));
}

// The accessors are plain function pointers, so world position, local position and scale share
// this one body. The tween is registered under the game object's id, not the transform's.
Tween TransformTween(Transform& transform, Vector3 to, float duration, Vector3 (*get)(const Transform&),
                     void (*set)(Transform&, Vector3)) {
  Transform* t = &transform;
  return ValueTween(
      transform.gameObject().Id(), duration, to, [t, get] { return get(*t); },
      [t, set](Vector3 v) { set(*t, v); });
}

Vector3 GetPosition(const Transform& t) {
  return t.Position();
}
void SetPosition(Transform& t, Vector3 v) {
  t.SetPosition(v);
}
Vector3 GetLocalPosition(const Transform& t) {
  return t.LocalPosition();
}
void SetLocalPosition(Transform& t, Vector3 v) {
  t.SetLocalPosition(v);
}
Vector3 GetLocalScale(const Transform& t) {
  return t.LocalScale();
}
void SetLocalScale(Transform& t, Vector3 v) {
  t.SetLocalScale(v);
}

// One axis of a position; the other two stay wherever something else puts them.
Tween AxisTween(Transform& transform, int axis, float to, float duration, bool local) {
  Transform* t = &transform;
  auto read = [t, local] { return local ? t->LocalPosition() : t->Position(); };
  // Returns a reference into the vector it is given, so the same lambda serves to read the axis
  // and to overwrite it.
  auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
  return ValueTween(
      transform.gameObject().Id(), duration, to,
      [read, component] {
        Vector3 v = read();
        return component(v);
      },
      [t, read, component, local](float value) {
        // Read again on each step, so a MoveX and a MoveY can run together on one transform, each
        // keeping what the other last set.
        Vector3 v = read();
        component(v) = value;
        if (local) {
          t->SetLocalPosition(v);
        } else {
          t->SetPosition(v);
        }
      });
}

Tween RotationTween(Transform& transform, Vector3 toEuler, float duration, bool local) {
  Transform* t = &transform;
  auto from = std::make_shared<Quaternion>();
  // The target is converted to a quaternion once, which loses whole turns: a target three quarters
  // of a turn away is reached by a quarter turn the other way.
  const Quaternion to = Quaternion::Euler(toEuler.x, toEuler.y, toEuler.z);
  // The loop number is ignored, so incremental loops replay the same turn instead of adding to it.
  return Tween(Manager().Add(
      transform.gameObject().Id(), duration,
      [t, from, local] { *from = local ? t->LocalRotation() : t->Rotation(); },
      [t, from, to, local](float eased, int) {
        // Back and elastic curves overshoot: slerp extrapolates no further than the end.
        const Quaternion q = Slerp(*from, to, eased);
        if (local) {
          t->SetLocalRotation(q);
        } else {
          t->SetRotation(q);
        }
      }));
}

// Selects which local value an offset tween displaces. Position and scale add the offset, while
// rotation takes it as Euler angles.
enum class Channel { Position, Rotation, Scale };

// An offset from the start values of one channel, set each step; the start is read when the tween
// starts and restored exactly at its end.
template <typename Offset>
Tween OffsetTween(Transform& transform, float duration, Channel channel, Offset offsetAt) {
  Transform* t = &transform;
  // All three values are captured whatever the channel, but only the chosen one is written back.
  struct Start {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  auto start = std::make_shared<Start>();
  Tween tween(Manager().Add(
      transform.gameObject().Id(), duration,
      [t, start] {
        *start = {t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
      },
      [t, start, channel, offsetAt](float eased, int) {
        // The manager finishes a forward loop with exactly 1, where a zero offset avoids any
        // rounding left in the curve. A yoyo that ends backwards finishes with 0, where Punch and
        // Shake both give zero as well.
        const Vector3 offset = eased >= 1.0f ? Vector3{} : offsetAt(eased);
        switch (channel) {
          case Channel::Position:
            t->SetLocalPosition(start->position + offset);
            break;
          case Channel::Rotation:
            // Rotations combine by multiplication, so the offset is composed with the start
            // instead of being added.
            t->SetLocalRotation(start->rotation * Quaternion::Euler(offset.x, offset.y, offset.z));
            break;
          case Channel::Scale:
            t->SetLocalScale(start->scale + offset);
            break;
        }
      }));
  // The offset functions already shape the motion over time, and the default OutQuad would crowd
  // the swings towards the beginning. A caller's own SetEase before the first step still replaces
  // this.
  tween.SetEase(Ease::Linear);
  return tween;
}

int Swings(int vibrato, float duration) {
  // Here `vibrato` acts as swings per second: 10 over 0.35 s gives 3.5, cut to 3. The minimum of 2
  // leaves Shake at least one jolt between its fixed first and last points, and covers zero or
  // negative input.
  return std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f)));
}

Tween Punch(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity,
            Channel channel) {
  const float swings = static_cast<float>(Swings(vibrato, duration));
  // At 0 the transform never passes behind its start; at 1 it swings equally far both ways, apart
  // from the fading.
  const float back = std::clamp(elasticity, 0.0f, 1.0f);
  return OffsetTween(transform, duration, channel, [punch, swings, back](float p) {
    // Half a sine wave per swing, shrinking to nothing; the swings past the start scaled by elasticity.
    float wave = std::sin(std::numbers::pi_v<float> * swings * p);
    if (wave < 0.0f) wave *= back;
    // With 4 swings and an elasticity of 0.5, p = 0.125 gives 1 * 0.875 of the punch, and p =
    // 0.375 gives -1 * 0.5 * 0.625 = -0.3125 of it.
    return punch * (wave * (1.0f - p));
  });
}

// Draws a list of random points when the tween is made, then moves through them in straight lines
// as it runs. Looping therefore repeats the same jolts.
Tween Shake(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
            Channel channel, bool fadeOut = true) {
  const int jolts = Swings(vibrato, duration);
  // Turns the angle into a blend weight: 90 gives 0.5, an even mix of the reversed last jolt and a
  // fresh random direction.
  const float turn = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
  TweenManager& manager = Manager();
  // The jolts are drawn up front: jolt 0 and the last are the start itself.
  std::vector<Vector3> points(static_cast<size_t>(jolts) + 1);
  // This first direction is not a jolt itself; it only gives jolt 1 something to turn away from.
  // Braced initialisers are evaluated left to right, so the order of the draws is fixed.
  Vector3 direction{manager.NextSigned(), manager.NextSigned(), manager.NextSigned()};
  for (int i = 1; i < jolts; ++i) {
    // Drawn even when `turn` is 0, so the number of random values used depends only on the number
    // of jolts.
    const Vector3 random{manager.NextSigned(), manager.NextSigned(), manager.NextSigned()};
    // Mostly the opposite way of the last jolt, turned by up to `randomness`.
    direction = -direction * (1.0f - turn) + random * turn;
    // Holds each axis to [-1, 1], so a jolt does not exceed `strength`.
    direction = {std::clamp(direction.x, -1.0f, 1.0f), std::clamp(direction.y, -1.0f, 1.0f),
                 std::clamp(direction.z, -1.0f, 1.0f)};
    // With 4 jolts the factors are 0.75, 0.5 and 0.25.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(jolts) : 1.0f;
    points[static_cast<size_t>(i)] =
        Vector3{direction.x * strength.x, direction.y * strength.y, direction.z * strength.z} * fade;
  }
  return OffsetTween(transform, duration, channel, [points = std::move(points), jolts](float p) {
    // Easing curves that overshoot can pass values outside 0..1, which would index outside the
    // points.
    const float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(jolts);
    // With 4 jolts, p = 0.6 gives at = 2.4: segment 2, four tenths of the way from point 2 to
    // point 3. The cap keeps i + 1 within the list when `at` reaches the number of jolts.
    const int i = std::min(static_cast<int>(at), jolts - 1);
    return Lerp(points[static_cast<size_t>(i)], points[static_cast<size_t>(i) + 1],
                at - static_cast<float>(i));
  });
}

}  // namespace

Tween Tweens::Move(Transform& transform, Vector3 to, float duration) {
  return TransformTween(transform, to, duration, GetPosition, SetPosition);
}

Tween Tweens::MoveX(Transform& transform, float to, float duration) {
  // The last argument picks the space: false moves in world space, true in the parent's, as the
  // LocalMove variants do.
  return AxisTween(transform, 0, to, duration, false);
}

Tween Tweens::MoveY(Transform& transform, float to, float duration) {
  return AxisTween(transform, 1, to, duration, false);
}

Tween Tweens::MoveZ(Transform& transform, float to, float duration) {
  return AxisTween(transform, 2, to, duration, false);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
  return TransformTween(transform, to, duration, GetLocalPosition, SetLocalPosition);
}

Tween Tweens::LocalMoveX(Transform& transform, float to, float duration) {
  return AxisTween(transform, 0, to, duration, true);
}

Tween Tweens::LocalMoveY(Transform& transform, float to, float duration) {
  return AxisTween(transform, 1, to, duration, true);
}

Tween Tweens::LocalMoveZ(Transform& transform, float to, float duration) {
  return AxisTween(transform, 2, to, duration, true);
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
  return TransformTween(transform, to, duration, GetLocalScale, SetLocalScale);
}

Tween Tweens::Scale(Transform& transform, float to, float duration) {
  // The same factor goes to all three axes, so a scale that starts uneven ends even.
  return Scale(transform, Vector3{to, to, to}, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 toEuler, float duration) {
  return RotationTween(transform, toEuler, duration, false);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 toEuler, float duration) {
  return RotationTween(transform, toEuler, duration, true);
}

Tween Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Punch(transform, punch, duration, vibrato, elasticity, Channel::Position);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Punch(transform, punch, duration, vibrato, elasticity, Channel::Scale);
}

Tween Tweens::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Punch(transform, punch, duration, vibrato, elasticity, Channel::Rotation);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                            float randomness) {
  // Leaves `fadeOut` at its default, so the jolts shrink towards the end.
  return Shake(transform, duration, strength, vibrato, randomness, Channel::Position);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  // Without fading the jolts keep their full range, and the last segment alone brings the rotation
  // back to its start.
  return Shake(transform, duration, strength, vibrato, randomness, Channel::Rotation, fadeOut);
}

Tween Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                         float randomness) {
  return Shake(transform, duration, strength, vibrato, randomness, Channel::Scale);
}

Tween Tweens::CameraSize(Camera& camera, float to, float duration) {
  Camera* c = &camera;
  // Registered under the camera's own id, so it is ended through the camera and not through its
  // game object.
  return ValueTween(
      camera.Id(), duration, to, [c] { return c->orthographicSize; },
      [c](float size) { c->orthographicSize = size; });
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> setter,
                    const Object& target) {
  // There is nothing to read at the start, so no begin closure is given, and the manager skips an
  // empty one. An incremental run from 0 to 10 passes 15 to the setter halfway through cycle 1.
  return Tween(Manager().Add(target.Id(), duration, nullptr,
                             [from, to, setter = std::move(setter)](float eased, int cycle) {
                               setter(from + (to - from) * (static_cast<float>(cycle) + eased));
                             }));
}

Tween Tweens::Color(std::function<platform::Color()> getter, std::function<void(platform::Color)> setter,
                    platform::Color to, float duration, const Object& target) {
  // The getter runs when the tween starts, not here, so a colour changed during the delay is still
  // picked up.
  auto from = std::make_shared<platform::Color>();
  return Tween(Manager().Add(
      target.Id(), duration, [from, getter = std::move(getter)] { *from = getter(); },
      // A colour does not grow past its end: incremental loops repeat it.
      [from, to, setter = std::move(setter)](float eased, int) { setter(LerpColor(*from, to, eased)); }));
}

Tween Tweens::Fade(ui::Graphic& graphic, float alpha, float duration) {
  ui::Graphic* g = &graphic;
  return ValueTween(
      graphic.Id(), duration, alpha, [g] { return g->color().a; },
      [g](float a) {
        // The colour is fetched on each step and only its alpha replaced, so red, green and blue
        // set by other code meanwhile are kept. The clamp absorbs overshooting curves and
        // incremental loops.
        platform::Color c = g->color();
        c.a = std::clamp(a, 0.0f, 1.0f);
        g->SetColor(c);
      });
}

Tween Tweens::Color(ui::Graphic& graphic, platform::Color to, float duration) {
  ui::Graphic* g = &graphic;
  // Forwards to the getter and setter overload, with the graphic as the target that bounds the
  // tween's life.
  return Color([g] { return g->color(); }, [g](platform::Color c) { g->SetColor(c); }, to, duration, graphic);
}

Tween Tweens::Fade(ui::CanvasGroup& group, float alpha, float duration) {
  ui::CanvasGroup* g = &group;
  return ValueTween(
      group.Id(), duration, alpha, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); });
}

int Tweens::KillAll(const Object& target, bool complete) {
  // Matches the id a tween was registered under: the game object for transform tweens, the camera,
  // graphic or group for theirs, and the object passed in for Float and the general Color.
  return Manager().KillAll(target.Id(), complete);
}

bool Tweens::IsTweening(const Object& target) {
  return Manager().IsTweening(target.Id());
}

size_t Tweens::ActiveCount() {
  // Counts tweens on all targets, including those still waiting out a delay; ended ones that the
  // manager has not yet removed are left out.
  return Manager().ActiveCount();
}

}  // namespace platform
