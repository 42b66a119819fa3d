#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

// Draws a mesh at its object's placement with a material. Renderers whose objects are active and
// that are enabled are listed for the backends; nothing is drawn without a mesh.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  bool castShadows = true;
  // Whether the object stays put: its shadow then goes into the map kept from frame to frame,
  // redrawn only when a still caster appears, changes or goes. Anything not marked still is
  // taken to move and has its shadow drawn each frame.
  bool isStatic = false;

  // The material shared with other renderers (nullptr: plain white).
  const std::shared_ptr<Material>& sharedMaterial() const { return _sharedMaterial; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material, copied from the shared one the first time it is asked for, so
  // changing it (a greyscale car) leaves the others alone.
  Material& material();

  // Every active, enabled renderer, in no particular order. Main thread only; valid until the
  // next renderer is enabled or disabled.
  static const std::vector<MeshRenderer*>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> _sharedMaterial;
  bool _ownsMaterial = false;
  size_t _enabledIndex = static_cast<size_t>(-1);
};

}  // namespace platform
