#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ray.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/render/Matrix4x4.h"

namespace platform {

// An orthographic camera: it looks along its transform's forward axis and shows a view whose half
// height is `orthographicSize` world units (the zoom) and whose width follows the screen's aspect.
// Screen points are pixels with the origin at the bottom left, as touches arrive.
class Camera : public Component {
 public:
  // The camera the city is drawn with: the most recently enabled one, or nullptr.
  static Camera* main();

  float orthographicSize = 5.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Color backgroundColor{0.53f, 0.80f, 0.92f, 1.0f};

  // Width over height of the view: the screen's unless set.
  float aspect() const;
  void SetAspect(float aspect) { _aspect = aspect; }

  // The ray from the view plane through a screen point, straight along the view.
  Ray ScreenPointToRay(Vector2 screenPixels) const;
  // Where a world point shows on screen, in pixels; z is its distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // World space to the camera's view space: x right, y up, z along the view (not mirrored).
  Matrix4x4 worldToCameraMatrix() const;
  // View space to clip space: the view box of orthographicSize, aspect() and the clip planes.
  Matrix4x4 projectionMatrix() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _aspect = 0.0f;  // 0: the screen's
};

}  // namespace platform
