/*
 * Keeps the enabled lights in the order they were enabled; the last one still alive is the main
 * light.
 */
#include "platform/render/Light.h"

#include <algorithm>
#include <vector>

#include "platform/Handle.h"
#include "platform/Transform.h"

namespace platform {
namespace {
std::vector<Handle<Light>>& Enabled() {
  static std::vector<Handle<Light>> lights;
  return lights;
}
}  // namespace

Light* Light::main() {
  auto& lights = Enabled();
  while (!lights.empty() && !lights.back()) lights.pop_back();
  return lights.empty() ? nullptr : lights.back().Get();
}

Vector3 Light::direction() const {
  return transform().Forward();
}

void Light::OnEnable() {
  Enabled().emplace_back(this);
}

void Light::OnDisable() {
  // Erasing by value works from any place in the list, so the light enabled before this one takes
  // over.
  std::erase(Enabled(), Handle<Light>(this));
}

}  // namespace platform
