/*
 * Each late update turns the bound plane's world position into screen pixels, asks EdgePoint where
 * the arrow belongs, holds that point inside the insets and turns the image towards the plane.
 * Bind switches the holder on and a dead plane handle switches it off. That active state is what
 * InUse reads, so an arrow frees itself for the next plane without telling anyone.
 */
#include "ui/planes/PlaneIndicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Quaternion.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace brickvale {

std::optional<platform::Vector2> PlaneIndicator::EdgePoint(platform::Vector3 screen, platform::Vector2 size) {
  const bool onScreen = screen.x >= 0.0f && screen.x <= size.x && screen.y >= 0.0f && screen.y <= size.y;
  if (onScreen) return std::nullopt;
  platform::Vector2 point{std::clamp(screen.x, 0.0f, size.x), screen.y};
  // Both ways out of the height lead to the top: on a 1080 by 1920 screen, (1300, -50) gives
  // (1080, 1920).
  if (point.y > size.y || point.y < 0.0f) point.y = size.y;
  return point;
}

void PlaneIndicator::Bind(platform::Handle<platform::GameObject> plane) {
  _planeObject = plane;
  gameObject().SetActive(true);
  // The picture stays away until the next LateUpdate has found out whether the plane is out of
  // sight.
  if (platform::GameObject* image = _image.Get()) image->SetActive(false);
}

void PlaneIndicator::LateUpdate() {
  const platform::GameObject* plane = _planeObject.Get();
  if (!plane) {
    _planeObject.Reset();
    gameObject().SetActive(false);
    return;
  }
  // The city's camera changes with the city: look for it again whenever the last one is gone.
  if (!_camera) _camera = platform::Camera::main();
  const platform::Camera* camera = _camera.Get();
  platform::GameObject* image = _image.Get();
  if (!camera || !image) return;
  const platform::Vector2 size{static_cast<float>(platform::Screen::width()),
                               static_cast<float>(platform::Screen::height())};
  const platform::Vector3 screen = camera->WorldToScreenPoint(plane->transform().Position());
  const std::optional<platform::Vector2> edge = EdgePoint(screen, size);
  image->SetActive(edge.has_value());
  if (!edge) return;
  const platform::ui::Canvas* canvas = gameObject().Root().GetComponent<platform::ui::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const float left = insets.left * scale, bottom = insets.bottom * scale;
  // std::max keeps the upper bound from falling below the lower one when the insets leave no room,
  // which std::clamp does not allow.
  const platform::Vector2 at{std::clamp(edge->x, left, std::max(left, size.x - insets.right * scale)),
                             std::clamp(edge->y, bottom, std::max(bottom, size.y - insets.top * scale))};
  if (auto* rect = gameObject().GetComponent<platform::ui::RectTransform>()) rect->SetPosition(at);
  // The arrow turns from pointing up to point from where it stands towards the plane.
  const float dx = screen.x - at.x, dy = screen.y - at.y;
  // A plane straight above gives 0 and one straight to the right gives -90, a clockwise quarter
  // turn.
  const float degrees = std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>;
  image->transform().SetLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace brickvale
