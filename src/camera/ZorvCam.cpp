#include "camera/ZorvCam.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/CriticalDamping.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/GestureEvents.h"
#include "platform/tween/Tweens.h"

namespace brickvale {

using platform::Gesture;
using platform::Vector2;
using platform::Vector3;

namespace {

float FrameTime() {
  return static_cast<float>(platform::Time::deltaTime());
}

// How far `value` lies beyond [low, high]; 0 within.
float Outside(float value, float low, float high) {
  if (value < low) return low - value;
  if (value > high) return value - high;
  return 0.0f;
}

}  // namespace

void ZorvCam::Dimension::StartInertia(float velocity) {
  _underInertia = true;
  _velocity = velocity;
}

void ZorvCam::Dimension::StopInertia() {
  _underInertia = false;
  _velocity = 0.0f;
}

float ZorvCam::Dimension::CalculateVelocity() {
  if (!_underInertia) return 0.0f;
  const float deltaTime = FrameTime();
  _velocity *= std::pow(_owner._inertiaDecelerationRate, deltaTime);
  if (std::abs(_velocity) <= 1.0f) {
    StopInertia();
    return 0.0f;
  }
  const float step = _velocity * deltaTime;
  if (!(Direction == ZorvCam::Direction::X ? _owner.CanMoveX(step) : _owner.CanMoveZ(step))) {
    StopInertia();
    return 0.0f;
  }
  return _velocity;
}

ZorvCam::ZorvCam(Settings settings)
    : _groundLayer(settings.groundLayer),
      _camera(settings.camera),
      _cameraRect(settings.cameraRect),
      _inertiaDecelerationRate(settings.inertiaDecelerationRate),
      _maxCameraSize(settings.maxCameraSize),
      _minCameraSize(settings.minCameraSize),
      _elasticZoom(settings.elasticZoom) {}

void ZorvCam::Awake() {
  // The band is a divisor and an exponent, and the limits bound the view: bad scene data falls back
  // to the designers' defaults rather than to a broken view.
  const Settings defaults;
  auto reject = [this](const char* field, float value, float fallback) {
    platform::Log::Line("[ZorvCam] " + std::string(field) + " " + std::to_string(value) + " on " + name() +
                        " is out of range; using " + std::to_string(fallback));
  };
  if (!(_elasticZoom > 0.0f) || !std::isfinite(_elasticZoom)) {
    reject("_elasticZoom", _elasticZoom, defaults.elasticZoom);
    _elasticZoom = defaults.elasticZoom;
  }
  if (!(_inertiaDecelerationRate > 0.0f && _inertiaDecelerationRate < 1.0f)) {
    reject("_inertiaDecelerationRate", _inertiaDecelerationRate, defaults.inertiaDecelerationRate);
    _inertiaDecelerationRate = defaults.inertiaDecelerationRate;
  }
  if (!(_minCameraSize > 0.0f && _minCameraSize <= _maxCameraSize) || !std::isfinite(_maxCameraSize)) {
    platform::Log::Line("[ZorvCam] _minCameraSize " + std::to_string(_minCameraSize) +
                        " and _maxCameraSize " + std::to_string(_maxCameraSize) + " on " + name() +
                        " are out of range; using " + std::to_string(defaults.minCameraSize) + " and " +
                        std::to_string(defaults.maxCameraSize));
    _minCameraSize = defaults.minCameraSize;
    _maxCameraSize = defaults.maxCameraSize;
  }
  if (!_camera) _camera = gameObject().GetComponentInChildren<platform::Camera>(true);
  if (!_camera) {
    platform::Log::Line("[ZorvCam] You have to setup the camera first on " + name());
    return;
  }
  SetViewSize(_startCameraSize);
}

void ZorvCam::OnEnable() {
  Instance = this;
  platform::GestureEvents& events = platform::GestureEvents::Shared();
  _onTouchStart = events.OnTouchStart.Subscribe([this](const Gesture& g) { OnTouchStart(g); });
  _onTouchHeld = events.OnTouchHeld.Subscribe([this](const Gesture& g) { OnTouchHeld(g); });
  _onTouchUp = events.OnTouchUp.Subscribe([this](const Gesture& g) { OnTouchUp(g); });
  _onTouchCancel = events.OnTouchCancel.Subscribe([this](const Gesture& g) { OnTouchUp(g); });
  _onPinch = events.OnPinch.Subscribe([this](const Gesture& g) { OnPinch(g); });
  _onPinchEnd = events.OnPinchEnd.Subscribe([this](const Gesture&) { OnPinchEnd(); });
}

void ZorvCam::OnDisable() {
  // The touches in progress end unheard: let go of them, or the view would wait for them for ever.
  _dragging = false;
  _zooming = false;
  _movingFinger = -1;
  _onTouchStart.Reset();
  _onTouchHeld.Reset();
  _onTouchUp.Reset();
  _onTouchCancel.Reset();
  _onPinch.Reset();
  _onPinchEnd.Reset();
}

void ZorvCam::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ZorvCam::LockTo(platform::Transform& target, float cameraSize) {
  StopGlides();
  // Replaces any zoom in flight, an unlock's included: its end must not undo this lock.
  ZoomTo(cameraSize, kLockZoomSeconds);
  _locked = true;
  _lockedTo = &target.gameObject();
  _smoothVelocity = {};
}

void ZorvCam::Unlock() {
  ZoomTo(_startCameraSize, kUnlockZoomSeconds).OnComplete([this] {
    _locked = false;
    StopGlides();
    _lastDeltas.clear();
    _lockedTo.Reset();
  });
}

void ZorvCam::MoveToPoint(Vector3 point, float time) {
  StopGlides();
  _moveTween.Kill();
  const Vector3 from = transform().Position();
  _moveTween = platform::Tweens::Move(transform(), {point.x, from.y, point.z}, time)
                   .SetEase(platform::Ease::InOutSine);
}

bool ZorvCam::CanMoveX(float distance) const {
  const float x = transform().Position().x;
  const float centreZ = _cameraRect.y + _cameraRect.height / 2.0f;
  if (_cameraRect.Contains({x + distance, centreZ})) return true;
  // A rig left outside (by MoveToPoint or a lock) may always come closer, or it would be stuck there.
  return Outside(x + distance, _cameraRect.XMin(), _cameraRect.XMax()) <
         Outside(x, _cameraRect.XMin(), _cameraRect.XMax());
}

bool ZorvCam::CanMoveZ(float distance) const {
  const float z = transform().Position().z;
  const float centreX = _cameraRect.x + _cameraRect.width / 2.0f;
  if (_cameraRect.Contains({centreX, z + distance})) return true;
  return Outside(z + distance, _cameraRect.YMin(), _cameraRect.YMax()) <
         Outside(z, _cameraRect.YMin(), _cameraRect.YMax());
}

std::optional<Vector3> ZorvCam::GetWorldPoint(Vector2 screenPoint) const {
  const platform::Camera* camera = _camera.Get();
  if (!camera) return std::nullopt;
  auto hit = platform::Physics::Raycast(camera->ScreenPointToRay(screenPoint), platform::Physics::kInfinity,
                                        _groundLayer, platform::Physics::Triggers::Ignore);
  if (!hit) return std::nullopt;
  return hit->point;
}

float ZorvCam::ElasticZoomingFacator(float delta) const {
  const float size = ViewSize();
  const float ez = _elasticZoom;
  if (delta > 0.0f && size + delta > _maxCameraSize) {
    const float outer = _maxCameraSize * (1.0f + ez);
    const float t = std::clamp((size - _maxCameraSize) / (outer - _maxCameraSize), 0.0f, 1.0f);
    return 1.0f - std::pow(t, ez);
  }
  if (delta < 0.0f && size + delta < _minCameraSize) {
    const float inner = _minCameraSize / (1.0f + ez);
    const float t = std::clamp((_minCameraSize - size) / (_minCameraSize - inner), 0.0f, 1.0f);
    return 1.0f - std::pow(t, ez);
  }
  return 1.0f;
}

float ZorvCam::ViewSize() const {
  const platform::Camera* camera = _camera.Get();
  return camera ? camera->orthographicSize : _startCameraSize;
}

void ZorvCam::OnTouchStart(const Gesture& gesture) {
  if (_movingFinger != -1) return;
  // A finger that starts over no ground still takes the drag: it grabs the ground once it reaches some.
  _worldStartPoint = GetWorldPoint(gesture.startPosition);
  _movingFinger = gesture.fingerIndex;
  StopGlides();
  _lastDeltas.clear();
  _dragging = true;
}

void ZorvCam::OnTouchHeld(const Gesture& gesture) {
  if (gesture.fingerIndex != _movingFinger || _movingFinger == -1) return;
  // Over no ground the drag waits where it is, rather than taking the world origin for the finger's point.
  const std::optional<Vector3> point = GetWorldPoint(gesture.position);
  if (!point) return;
  if (!_worldStartPoint) {
    _worldStartPoint = point;
    return;
  }
  const Vector3 delta = *point - *_worldStartPoint;
  float a = delta.x;
  float b = delta.z;
  // Where the rig cannot follow, the grab point slides with the finger, so turning back moves at once.
  if (!CanMoveX(-a)) {
    _worldStartPoint->x += a;
    a = 0.0f;
  }
  if (!CanMoveZ(-b)) {
    _worldStartPoint->z += b;
    b = 0.0f;
  }
  platform::Transform& rig = transform();
  rig.SetPosition(rig.Position() + Vector3{-a, 0.0f, -b});
  if (_lastDeltas.size() > MaxLastDeltas - 1) _lastDeltas.pop_front();
  _lastDeltas.push_back({a, delta.y, b});
}

void ZorvCam::OnTouchUp(const Gesture& gesture) {
  if (_zooming) {
    _zooming = false;
    _zoomingElasticVelocity = 0.0f;
  }
  if (gesture.fingerIndex != _movingFinger || _movingFinger == -1) return;
  _movingFinger = -1;
  const float deltaTime = FrameTime();
  // A frame of no time (the game paused) has no speed to carry on with.
  if (!_lastDeltas.empty() && deltaTime > 0.0f) {
    Vector3 sum;
    for (const Vector3& step : _lastDeltas) sum += step;
    const Vector3 velocity = -sum / static_cast<float>(_lastDeltas.size()) / deltaTime;
    _x.StartInertia(velocity.x);
    _z.StartInertia(velocity.z);
  }
  _lastDeltas.clear();
  _dragging = false;
}

void ZorvCam::OnPinch(const Gesture& gesture) {
  if (pinchLock && pinchLock()) {
    _zooming = false;
    return;
  }
  if (_locked) return;
  _dragging = false;
  _zooming = true;
  StopGlides();
  _movingFinger = -1;

  const float k = 2.0f * gesture.deltaPinch / static_cast<float>(platform::Screen::width());
  const float span = _maxCameraSize - _minCameraSize;
  const float factor = ElasticZoomingFacator(-k * span);
  // However large one step is (a frame hitch), the size stays within the band's outer bounds.
  SetViewSize(std::clamp(ViewSize() - factor * k * span, _minCameraSize / (1.0f + _elasticZoom),
                         _maxCameraSize * (1.0f + _elasticZoom)));
}

void ZorvCam::OnPinchEnd() {
  // The wheel has no touch up to end its pinch with; for two fingers this comes with the first one up.
  _zooming = false;
  _zoomingElasticVelocity = 0.0f;
}

void ZorvCam::LateUpdate() {
  if (_dragging || _zooming) return;
  const float deltaTime = FrameTime();
  platform::Transform& rig = transform();
  if (_locked) {
    const platform::GameObject* target = _lockedTo.Get();
    if (!target || !target->activeInHierarchy()) return;
    const Vector3 position = rig.Position();
    const Vector3 goal{target->transform().Position().x, position.y, target->transform().Position().z};
    rig.SetPosition(platform::CriticalDamping::SmoothDamp(position, goal, _smoothVelocity, kLockSmoothTime,
                                                          kLockMaxSpeed, deltaTime));
    return;
  }
  SpringBack(deltaTime);
  rig.SetPosition(rig.Position() + Vector3{_x.Velocity() * deltaTime, 0.0f, _z.Velocity() * deltaTime});
}

void ZorvCam::SpringBack(float deltaTime) {
  const float size = ViewSize();
  const bool above = size > _maxCameraSize;
  if (!above && size >= _minCameraSize) return;
  const float limit = above ? _maxCameraSize : _minCameraSize;
  if (std::abs(_zoomingElasticVelocity) < 0.001f)
    _zoomingElasticVelocity = std::abs(size - limit) / _elasticZoom;
  const float step = _zoomingElasticVelocity * deltaTime;
  // Lands on the limit rather than passing it (or stopping a rounding error short of it), and the next
  // overshoot gets a speed of its own.
  constexpr float kClose = 1e-4f;
  if (std::abs(size - limit) <= step + kClose) {
    SetViewSize(limit);
    _zoomingElasticVelocity = 0.0f;
  } else {
    SetViewSize(above ? size - step : size + step);
  }
}

void ZorvCam::SetViewSize(float size) {
  if (platform::Camera* camera = _camera.Get()) camera->orthographicSize = size;
}

void ZorvCam::StopGlides() {
  _x.StopInertia();
  _z.StopInertia();
}

platform::Tween& ZorvCam::ZoomTo(float size, float seconds) {
  _sizeTween.Kill();
  // Bound to this component rather than the camera, so an unlock's completion runs even without one.
  _sizeTween = platform::Tweens::Float(
                   ViewSize(), size, seconds, [this](float value) { SetViewSize(value); }, *this)
                   .SetEase(platform::Ease::InOutQuad);
  return _sizeTween;
}

}  // namespace brickvale
