#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/render/Light.h"

namespace brickvale {

// How a scene is lit: where the sun stands, its colour and strength, and the sky's ambient. The city
// and every scene drawn in its look share `kCity`, so a change of light reaches them all at once.
struct Sun {
  // Degrees down from the horizon, then turned about the vertical axis.
  float pitch = 0.0f;
  float yaw = 0.0f;
  platform::Color color;
  float intensity = 1.0f;
  platform::Color ambientSky;
  platform::Color ambientGround;
  float shadowStrength = platform::Light::kDefaultShadowStrength;

  static const Sun kCity;

  // Hangs this sun under `parent` as a child named `name`.
  platform::Light& AddTo(platform::GameObject& parent, const std::string& name) const;
};

}  // namespace brickvale
