#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

// A volume that ray casts and trigger checks see, on its object's layer, for as long as it is active
// and enabled. A trigger (isTrigger) reports what overlaps it to the TriggerListener components of
// both objects (see PhysicsWorld); ray casts hit triggers too unless they are told to ignore them.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;

  // The volume in world space, placed by the object's transform as it stands now.
  virtual ColliderShape WorldShape() const = 0;

  // Every active and enabled collider, in the order they were enabled. Valid until a collider is
  // enabled or disabled.
  static const std::vector<Collider*>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The object's scale in world space, each parent's local scale multiplied in axis by axis (as a
  // phone engine's "lossy" scale: exact unless a rotated parent is scaled unevenly).
  Vector3 WorldScale() const;

 private:
  void Unlist();

  bool _listed = false;
};

}  // namespace platform
