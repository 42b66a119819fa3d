#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

// Ray casts against the active and enabled colliders. A layer mask selects colliders by their
// object's layer: bit n stands for layer n (GameObject::layer()). Main thread only.
class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Whether ray casts stop at trigger volumes.
  enum class Triggers { Hit, Ignore };

  // The mask with only `layer`; 0 for a layer outside 0..31, which no mask selects.
  static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

  // The nearest collider the ray enters within `maxDistance`. Rays starting inside a collider do
  // not hit it. A zero direction hits nothing; any other is used as its unit direction.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           uint32_t layerMask = kAllLayers,
                                           Triggers triggers = Triggers::Hit);
  // Every collider the ray enters within `maxDistance`, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            uint32_t layerMask = kAllLayers,
                                            Triggers triggers = Triggers::Hit);
};

}  // namespace platform
