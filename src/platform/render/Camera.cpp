/*
 * Tracks the enabled cameras and converts between world, view, screen and clip space. The screen
 * conversions and the projection share one view box, orthographicSize high and orthographicSize *
 * aspect() wide on each side of the centre, so a change to one must be made in the others or
 * touches miss what is drawn.
 */
#include "platform/render/Camera.h"

#include <vector>

#include "platform/Handle.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace platform {
namespace {

// Enabled cameras, most recent last; main() is the last one still alive.
std::vector<Handle<Camera>>& Enabled() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  // Only dead handles at the end are dropped; one further down waits until it becomes the last.
  auto& cameras = Enabled();
  while (!cameras.empty() && !cameras.back()) cameras.pop_back();
  return cameras.empty() ? nullptr : cameras.back().Get();
}

void Camera::OnEnable() {
  Enabled().emplace_back(this);
}

void Camera::OnDisable() {
  // Removes this camera wherever it stands in the list, so the one enabled before it takes over
  // again.
  std::erase(Enabled(), Handle<Camera>(this));
}

float Camera::aspect() const {
  if (_aspect > 0.0f) return _aspect;
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Ray Camera::ScreenPointToRay(Vector2 screenPixels) const {
  const Transform& t = transform();
  Quaternion rotation = t.Rotation();
  Vector3 right = rotation * Vector3{1, 0, 0};
  Vector3 up = rotation * Vector3{0, 1, 0};
  Vector3 forward = rotation * Vector3{0, 0, 1};
  // Pixels become -1 to 1 across the view: on a 1000 pixel wide screen, x = 750 gives u = 0.5.
  float u = screenPixels.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
  float v = screenPixels.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
  Vector3 origin = t.Position() + right * (u * orthographicSize * aspect()) + up * (v * orthographicSize) +
                   forward * nearClip;
  return Ray{origin, forward};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& t = transform();
  Quaternion inverse = t.Rotation().Inverse();
  Vector3 local = inverse * (world - t.Position());
  float u = local.x / (orthographicSize * aspect());
  float v = local.y / orthographicSize;
  return {(u + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
          (v + 1.0f) * 0.5f * static_cast<float>(Screen::height()), local.z};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The rightmost factor acts first: move the camera to the origin, then undo its turn. The
  // object's scale is left out.
  return Matrix4x4::Rotate(t.Rotation().Inverse()) * Matrix4x4::Translate(-t.Position());
}

Matrix4x4 Camera::projectionMatrix() const {
  float halfWidth = orthographicSize * aspect();
  return Matrix4x4::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip,
                                 farClip);
}

}  // namespace platform
