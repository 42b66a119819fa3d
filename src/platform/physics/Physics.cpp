/*
 * Casts rays by testing the enabled colliders one by one, with no spatial index, so the cost grows
 * with their number. One shared loop filters by layer and trigger setting, and the two queries
 * differ only in what they do with the hits.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Intersections.h"

namespace platform {
namespace {

// Calls `onHit` for every selected collider the ray enters, in no particular order.
template <typename OnHit>
void Cast(const Ray& ray, float maxDistance, uint32_t layerMask, Physics::Triggers triggers, OnHit onHit) {
  const float length = ray.direction.Magnitude();
  // Written this way round so that a NaN length is refused along with zero.
  if (!(length > 0.0f)) return;
  // Makes distances world units: directions (0, 0, 10) and (0, 0, 1) give the same hit distance.
  const Ray unit{ray.origin, ray.direction / length};
  for (Collider* collider : Collider::Enabled()) {
    if ((layerMask & Physics::LayerBit(collider->gameObject().layer())) == 0) continue;
    if (collider->isTrigger && triggers == Physics::Triggers::Ignore) continue;
    if (auto distance = Intersections::Raycast(collider->WorldShape(), unit, maxDistance)) {
      onHit(RaycastHit{unit.GetPoint(*distance), *distance, collider});
    }
  }
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                           Triggers triggers) {
  std::optional<RaycastHit> nearest;
  Cast(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& hit) {
    // On equal distances the collider enabled first wins.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            Triggers triggers) {
  std::vector<RaycastHit> hits;
  Cast(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& hit) { hits.push_back(hit); });
  // Stable, so equal distances keep the order of enabling.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace platform
