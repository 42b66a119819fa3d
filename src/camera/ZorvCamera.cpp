/*
 * Moves a camera rig over the ground plane with one finger and changes the camera's orthographic
 * size with a pinch. OnEnable connects the gesture events to the handlers, and OnDisable drops
 * them. A touch start records the finger and the ground point under it, and each held event then
 * shifts the rig to bring that point back under the finger. `_movingFinger` and `_zooming`
 * arbitrate between the two gestures: a pinch takes the drag away. Work is done only inside the
 * handlers, so the view rests wherever the last event left it.
 */
#include "camera/ZorvCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/input/GestureEvents.h"

namespace brickvale {

using platform::Gesture;
using platform::Vector2;
using platform::Vector3;

namespace {

// How far `value` lies beyond [low, high]; 0 within.
float DistanceOutside(float value, float low, float high) {
  if (value < low) return low - value;
  if (value > high) return value - high;
  return 0.0f;
}

}  // namespace

ZorvCamera::ZorvCamera(Settings settings)
    : _groundLayer(settings.groundLayer),
      _camera(settings.camera),
      _cameraRect(settings.cameraRect),
      _elasticZone(settings.elasticZone),
      _elasticDecelerationRate(settings.elasticDecelerationRate),
      _minCameraSize(settings.minCameraSize),
      _maxCameraSize(settings.maxCameraSize) {}

void ZorvCamera::Awake() {
  const Settings defaults;
  // Written as a negated comparison so that NaN fails it too. The zone is a divisor in
  // ElasticFactor, so it must be finite and above zero.
  if (!(_elasticZone > 0.0f) || !std::isfinite(_elasticZone)) {
    platform::Log::Line("[ZorvCamera] _elasticZone " + std::to_string(_elasticZone) + " on " + name() +
                        " is out of range; using " + std::to_string(defaults.elasticZone));
    _elasticZone = defaults.elasticZone;
  }
  // OnPinch hands both limits to std::clamp, which needs the lower one not to exceed the upper.
  // Both are replaced together, since one default beside one scene value could still cross.
  if (!(_minCameraSize > 0.0f && _minCameraSize <= _maxCameraSize) || !std::isfinite(_maxCameraSize)) {
    platform::Log::Line("[ZorvCamera] view-size limits " + std::to_string(_minCameraSize) + " to " +
                        std::to_string(_maxCameraSize) + " on " + name() +
                        " are out of range; using 25 to 45");
    _minCameraSize = defaults.minCameraSize;
    _maxCameraSize = defaults.maxCameraSize;
  }
  if (!_camera) _camera = gameObject().GetComponentInChildren<platform::Camera>(true);
  if (!_camera) platform::Log::Line("[ZorvCamera] You have to setup the camera first on " + name());
}

void ZorvCamera::OnEnable() {
  platform::GestureEvents& events = platform::GestureEvents::Shared();
  _onTouchStart = events.OnTouchStart.Subscribe([this](const Gesture& g) { OnTouchStart(g); });
  _onTouchHeld = events.OnTouchHeld.Subscribe([this](const Gesture& g) { OnTouchHeld(g); });
  _onTouchUp = events.OnTouchUp.Subscribe([this](const Gesture& g) { OnTouchUp(g); });
  // A cancelled touch counts as a lifted one; otherwise the drag would keep waiting for a finger
  // that is gone.
  _onTouchCancel = events.OnTouchCancel.Subscribe([this](const Gesture& g) { OnTouchUp(g); });
  _onPinch = events.OnPinch.Subscribe([this](const Gesture& g) { OnPinch(g); });
  _onPinchEnd = events.OnPinchEnd.Subscribe([this](const Gesture&) { _zooming = false; });
}

void ZorvCamera::OnDisable() {
  _onTouchStart.Reset();
  _onTouchHeld.Reset();
  _onTouchUp.Reset();
  _onTouchCancel.Reset();
  _onPinch.Reset();
  _onPinchEnd.Reset();
}

std::optional<Vector3> ZorvCamera::GetWorldPoint(Vector2 screenPoint) const {
  const platform::Camera* camera = _camera.Get();
  if (!camera) return std::nullopt;
  auto hit = platform::Physics::Raycast(camera->ScreenPointToRay(screenPoint), platform::Physics::kInfinity,
                                        _groundLayer, platform::Physics::Triggers::Ignore);
  if (!hit) return std::nullopt;
  return hit->point;
}

void ZorvCamera::OnTouchStart(const Gesture& gesture) {
  // The first finger keeps the drag until it lifts or a pinch clears it.
  if (_movingFinger != -1 || gesture.touchCount != 1) return;
  // Stays empty when the touch begins over no ground; OnTouchHeld then grabs the first ground
  // point the finger reaches.
  _worldStartPoint = GetWorldPoint(gesture.startPosition);
  _movingFinger = gesture.fingerIndex;
}

void ZorvCamera::OnTouchHeld(const Gesture& gesture) {
  if (_movingFinger == -1 || gesture.fingerIndex != _movingFinger || gesture.touchCount != 1 || _zooming) {
    return;
  }
  const std::optional<Vector3> point = GetWorldPoint(gesture.position);
  if (!point) return;
  if (!_worldStartPoint) {
    _worldStartPoint = point;
    return;
  }
  platform::Transform& rig = transform();
  const Vector3 position = rig.Position();
  // The rig moves by the opposite of the finger's travel over the ground. With the grab at x 10
  // and the finger now over x 13, `a` is 3 and the rig moves by -3, which puts x 10 under the
  // finger again. The grab point can therefore stay fixed between events.
  float a = point->x - _worldStartPoint->x;
  float b = point->z - _worldStartPoint->z;
  if (!_cameraRect.Contains({position.x, position.z})) {
    // Taken from the position before the step and shared by both axes, though each axis decides
    // for itself whether its step leads outwards.
    const float factor = ElasticFactor(position);
    // Only steps outwards are held back; the part not taken slides the grab point, as at ZorvCam's edges.
    if (DistanceOutside(position.x - a, _cameraRect.XMin(), _cameraRect.XMax()) >
        DistanceOutside(position.x, _cameraRect.XMin(), _cameraRect.XMax())) {
      // Sliding the grab point by the refused share keeps it under the finger, so the refused part
      // is not asked for again at the next event.
      _worldStartPoint->x += a * (1.0f - factor);
      a *= factor;
    }
    if (DistanceOutside(position.z - b, _cameraRect.YMin(), _cameraRect.YMax()) >
        DistanceOutside(position.z, _cameraRect.YMin(), _cameraRect.YMax())) {
      _worldStartPoint->z += b * (1.0f - factor);
      b *= factor;
    }
  }
  rig.SetPosition(position + Vector3{-a, 0.0f, -b});
}

void ZorvCamera::OnTouchUp(const Gesture& gesture) {
  if (gesture.fingerIndex == _movingFinger) _movingFinger = -1;
}

void ZorvCamera::OnPinch(const Gesture& gesture) {
  _zooming = true;
  // The finger left on the screen grabs afresh when it next touches down, instead of jumping.
  _movingFinger = -1;
  platform::Camera* camera = _camera.Get();
  if (!camera) return;
  // A pinch delta of half the screen width changes the size by half the range: 10 units with
  // limits of 25 and 45. A positive delta shrinks the size, which zooms in.
  const float change =
      gesture.deltaPinch / static_cast<float>(platform::Screen::width()) * (_maxCameraSize - _minCameraSize);
  camera->orthographicSize = std::clamp(camera->orthographicSize - change, _minCameraSize, _maxCameraSize);
}

// Finds the smallest distance left to the zone's outer edge on the four sides, so in a corner the
// side stretched farthest decides. With a zone of 5, an exponent of 0.1 and the rig 2.5 units
// outside, the ratio is 0.5 and the factor about 0.07, so resistance rises steeply just past the
// rectangle. Beyond the zone the margin is held at 0 and no outward step is taken.
float ZorvCamera::ElasticFactor(Vector3 rig) const {
  const float left = rig.x - (_cameraRect.XMin() - _elasticZone);
  const float right = _cameraRect.XMax() + _elasticZone - rig.x;
  const float bottom = rig.z - (_cameraRect.YMin() - _elasticZone);
  const float top = _cameraRect.YMax() + _elasticZone - rig.z;
  const float margin = std::max(0.0f, std::min({left, right, bottom, top}));
  const float ratio = std::min(1.0f, margin / _elasticZone);
  return 1.0f - std::pow(1.0f - ratio, _elasticDecelerationRate);
}

}  // namespace brickvale
