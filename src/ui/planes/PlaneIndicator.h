#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {
class Camera;
}  // namespace platform

namespace brickvale {

// An arrow at the edge of the screen that points at a plane out of sight. It follows one plane from
// Bind until the plane is gone, then hides itself; while the plane is in sight the arrow is away. It
// stands where the plane's edge point lies, held within the part of the screen the interface leaves
// free, and turns to point at the plane.
class PlaneIndicator : public platform::Component {
 public:
  // Where the arrow of a plane drawn at `screen` (pixels, origin at the bottom left) goes on a
  // screen of `size`: x held to [0, width]; y above the height held to it, and y below 0 put at the
  // height too (a plane below the bottom edge is shown at the top). Empty while the plane is on screen.
  static std::optional<platform::Vector2> EdgePoint(platform::Vector3 screen, platform::Vector2 size);

  // The arrow image, shown only while the plane is off screen.
  platform::Handle<platform::GameObject> _image;

  // Follows `plane` and shows the indicator.
  void Bind(platform::Handle<platform::GameObject> plane);
  // Whether it follows a plane (shown), or waits for one (hidden).
  bool InUse() const { return gameObject().activeSelf(); }
  const platform::Handle<platform::GameObject>& planeObject() const { return _planeObject; }

  // Kept between the arrow's centre and each edge of the screen, in the reference's pixels (the
  // canvas scales them): half the arrow and a margin, and the interface's own bars and columns
  // besides, so an arrow never covers a button or the money.
  struct Insets {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
  };
  Insets insets;

 protected:
  void LateUpdate() override;

 private:
  platform::Handle<platform::GameObject> _planeObject;
  platform::Handle<platform::Camera> _camera;
};

}  // namespace brickvale
