/*
 * Defines the city's shared light settings and turns a `Sun` into a real light in the scene.
 * `AddTo` creates a child object, turns it by pitch and yaw with no roll, and copies the remaining
 * settings onto a new light component.
 */
#include "world/models/Sun.h"

#include "platform/Quaternion.h"
#include "world/models/Palette.h"

namespace brickvale {

// Designated initialisers must keep the order in which the struct declares its fields, so
// reordering those means reordering these.
const Sun Sun::kCity{.pitch = 40.0f,
                     .yaw = -35.0f,
                     .color = Palette::Rgb(255, 244, 224),
                     .intensity = 0.72f,
                     .ambientSky = Palette::Rgb(150, 164, 190),
                     .ambientGround = Palette::Rgb(128, 114, 100),
                     .shadowStrength = 0.7f};

platform::Light& Sun::AddTo(platform::GameObject& parent, const std::string& name) const {
  platform::GameObject& object = parent.CreateChild(name);
  object.transform().SetLocalRotation(platform::Quaternion::Euler(pitch, yaw, 0));
  auto& light = object.AddComponent<platform::Light>();
  light.color = color;
  light.intensity = intensity;
  light.ambientSky = ambientSky;
  light.ambientGround = ambientGround;
  light.shadowStrength = shadowStrength;
  // Returned so that the caller can adjust this one light, leaving the `Sun` as it was.
  return light;
}

}  // namespace brickvale
