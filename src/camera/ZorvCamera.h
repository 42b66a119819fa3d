#pragma once

#include <cstdint>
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

namespace brickvale {

// A simpler camera controller for scenes that use it instead of ZorvCam: the same one-finger drag,
// followed only while exactly one finger touches; outside `_cameraRect` a step outwards meets more
// and more resistance across an elastic zone around it. Pinches zoom within the limits. No glide,
// spring back or lock.
class ZorvCamera : public platform::Component {
 public:
  // Scene data; the defaults are the designers'.
  struct Settings {
    uint32_t groundLayer = platform::Physics::kAllLayers;
    platform::Handle<platform::Camera> camera;  // empty: the first camera under the rig
    platform::Rect cameraRect;                  // x spans world x, y spans world z
    float elasticZone = 5.0f;                   // world units the drag may stretch past the rectangle
    float elasticDecelerationRate = 0.1f;       // exponent of the resistance across the zone
    float minCameraSize = 25.0f;
    float maxCameraSize = 45.0f;
  };

  explicit ZorvCamera(Settings settings);

  // The ground point under a screen point, or nullopt where the ray meets no ground.
  std::optional<platform::Vector3> GetWorldPoint(platform::Vector2 screenPoint) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTouchStart(const platform::Gesture& gesture);
  void OnTouchHeld(const platform::Gesture& gesture);
  void OnTouchUp(const platform::Gesture& gesture);
  void OnPinch(const platform::Gesture& gesture);
  // The share of an outward step the rig takes at `rig`: 1 at the rectangle, 0 at the zone's edge.
  float ElasticFactor(platform::Vector3 rig) const;

  uint32_t _groundLayer;
  platform::Handle<platform::Camera> _camera;
  platform::Rect _cameraRect;
  float _elasticZone;
  float _elasticDecelerationRate;
  float _minCameraSize;
  float _maxCameraSize;

  int _movingFinger = -1;
  std::optional<platform::Vector3> _worldStartPoint;
  bool _zooming = false;

  platform::Subscription _onTouchStart, _onTouchHeld, _onTouchUp, _onTouchCancel, _onPinch, _onPinchEnd;
};

}  // namespace brickvale
