#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Rect.h"
#include "platform/Subscription.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/input/Gesture.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace brickvale {

// The city camera's controller, on the camera rig; the camera is a child of the rig and carries the
// view angle, the rig moves only in the ground plane. One finger drags (the ground point under it
// stays under it), a flick glides on with decaying speed, a pinch or the wheel zooms between the
// view-size limits with a rubber band beyond them and a quick spring back after release. The rig stays
// in `_cameraRect`. LockTo follows an object with a zoom change until Unlock; MoveToPoint glides to a
// point. Listens to GestureEvents::Shared() while enabled and settles the view in LateUpdate, after
// the frame's touches.
class ZorvCam : public platform::Component {
 public:
  // Scene data; the defaults are the designers'.
  struct Settings {
    uint32_t groundLayer = platform::Physics::kAllLayers;  // layers that count as ground under a finger
    platform::Handle<platform::Camera> camera;             // empty: the first camera under the rig
    platform::Rect cameraRect;              // allowed rig positions: x spans world x, y spans world z
    float inertiaDecelerationRate = 0.06f;  // fraction of the glide speed left after a second
    float maxCameraSize = 45.0f;            // the farthest zoom (orthographic size)
    float minCameraSize = 25.0f;            // the closest zoom
    // Width of the rubber band beyond either limit as a fraction of it, the exponent of its
    // resistance, and the spring-back time in seconds.
    float elasticZoom = 0.1f;
    float zoomingRatio = 2.5f;  // carried by the scene data; nothing reads it
  };

  enum class Direction { X = 0, Z = 1 };

  // The glide of one ground axis.
  class Dimension {
   public:
    Dimension(ZorvCam::Direction direction, const ZorvCam& owner) : Direction(direction), _owner(owner) {}

    void StartInertia(float velocity);
    void StopInertia();
    // This frame's glide speed in world units per second, decayed by this frame's time first; 0 once
    // the glide has slowed to 1 unit per second or would leave the rectangle. Read it once a frame.
    float Velocity() { return CalculateVelocity(); }

    const ZorvCam::Direction Direction;

   private:
    float CalculateVelocity();

    const ZorvCam& _owner;
    bool _underInertia = false;
    float _velocity = 0.0f;
  };

  static constexpr size_t MaxLastDeltas = 5;
  static constexpr float kLockZoomSeconds = 1.2f;
  static constexpr float kUnlockZoomSeconds = 1.0f;
  static constexpr float kLockSmoothTime = 0.3f;
  static constexpr float kLockMaxSpeed = 100000.0f;

  // The enabled city camera, or nullptr.
  static inline ZorvCam* Instance = nullptr;
  // Whether pinches are ignored right now. PeopleManager points it at its LockCam, so a pinch right
  // after pressing the promote control does not zoom. Empty: never.
  static inline std::function<bool()> pinchLock;

  explicit ZorvCam(Settings settings);

  // Stops the glides, zooms to `cameraSize` over 1.2 s and follows `target` until Unlock has finished.
  void LockTo(platform::Transform& target, float cameraSize);
  // Zooms back to the start size over 1 s; then stops following and the player has the view again.
  void Unlock();
  // Stops the glides and glides the rig to `point` (in the ground plane) over `time` seconds.
  void MoveToPoint(platform::Vector3 point, float time);

  // Whether moving the rig by `distance` along x (z) keeps it in `_cameraRect`. For a rig that is
  // outside on that axis (after a move or a lock took it there), also any move that brings it closer.
  bool CanMoveX(float distance) const;
  bool CanMoveZ(float distance) const;
  // The ground point under a screen point, or nullopt where the ray from the camera meets no ground.
  std::optional<platform::Vector3> GetWorldPoint(platform::Vector2 screenPoint) const;
  // How much of a view-size change of `delta` to take: 1 within the limits, less and less across the
  // rubber band beyond them.
  float ElasticZoomingFacator(float delta) const;

  float ViewSize() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnTouchStart(const platform::Gesture& gesture);
  void OnTouchHeld(const platform::Gesture& gesture);
  void OnTouchUp(const platform::Gesture& gesture);
  void OnPinch(const platform::Gesture& gesture);
  void OnPinchEnd();
  void SpringBack(float deltaTime);
  void SetViewSize(float size);
  void StopGlides();
  // A view-size tween bound to this component, replacing any zoom in flight along with its completion.
  platform::Tween& ZoomTo(float size, float seconds);

  // Settings.
  uint32_t _groundLayer;
  platform::Handle<platform::Camera> _camera;
  platform::Rect _cameraRect;
  float _inertiaDecelerationRate;
  float _maxCameraSize;
  float _minCameraSize;
  float _elasticZoom;

  // State.
  float _startCameraSize = 40.0f;
  Dimension _x{Direction::X, *this};
  Dimension _z{Direction::Z, *this};
  bool _dragging = false;
  bool _zooming = false;
  float _zoomingElasticVelocity = 0.0f;
  bool _locked = false;
  platform::Handle<platform::GameObject> _lockedTo;
  int _movingFinger = -1;
  // The ground point the dragging finger holds; none until its ray first meets the ground.
  std::optional<platform::Vector3> _worldStartPoint;
  platform::Vector3 _smoothVelocity;
  std::deque<platform::Vector3> _lastDeltas;
  platform::Tween _sizeTween;
  platform::Tween _moveTween;

  // Last, so they go first and no handler outlives the state above.
  platform::Subscription _onTouchStart, _onTouchHeld, _onTouchUp, _onTouchCancel, _onPinch, _onPinchEnd;
};

}  // namespace brickvale
