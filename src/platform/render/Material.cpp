/*
 * Stores shader values by name in two separate maps, so a float and a colour may share a name.
 */
#include "platform/render/Material.h"

namespace platform {

void Material::SetFloat(std::string_view property, float value) {
  // The maps compare with std::less<>, so a string_view is looked up directly; only a first insert
  // builds a std::string.
  auto found = _floats.find(property);
  if (found != _floats.end()) {
    found->second = value;
  } else {
    _floats.emplace(std::string(property), value);
  }
}

float Material::GetFloat(std::string_view property) const {
  auto found = _floats.find(property);
  return found != _floats.end() ? found->second : 0.0f;
}

void Material::SetColor(std::string_view property, Color value) {
  auto found = _colors.find(property);
  if (found != _colors.end()) {
    found->second = value;
  } else {
    _colors.emplace(std::string(property), value);
  }
}

Color Material::GetColor(std::string_view property) const {
  auto found = _colors.find(property);
  if (found != _colors.end()) return found->second;
  return property == kColor ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
}

// An unset _Color reads as white yet counts as missing here.
bool Material::HasProperty(std::string_view property) const {
  return _floats.contains(property) || _colors.contains(property);
}

}  // namespace platform
