#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace platform {

// The sun: a directional light shining along its object's forward axis, with the sky's ambient
// light. Faces turned to the sky get `ambientSky`, faces turned to the ground `ambientGround`, and
// those between a blend, which keeps shaded walls from going flat grey.
class Light : public Component {
 public:
  // The light the city is lit with: the most recently enabled one, or nullptr.
  static Light* main();

  Color color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  Color ambientSky{0.55f, 0.60f, 0.70f, 1.0f};
  Color ambientGround{0.40f, 0.36f, 0.32f, 1.0f};
  // How much light a shadow takes away: 0 none, 1 all of the direct light.
  static constexpr float kDefaultShadowStrength = 0.65f;
  float shadowStrength = kDefaultShadowStrength;

  // Unit direction the light travels in.
  Vector3 direction() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
