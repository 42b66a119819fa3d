#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Color.h"

namespace platform {

// The look of a surface: named float and colour parameters of the city shader. The shader reads
// three of them; the rest are kept for whoever set them. A renderer draws materials that differ
// only in their values in one batch: the values travel with each drawn instance.
class Material {
 public:
  // Multiplies the tinted parts of a mesh (see MeshVertex); white by default.
  static constexpr std::string_view kColor = "_Color";
  // Added to the lit colour, for lamps and glowing signs; black by default.
  static constexpr std::string_view kEmissionColor = "_EmissionColor";
  // 0 shows the surface in colour, 1 in greyscale (an unbought car or plot); the name is the one
  // the game's materials were authored with.
  static constexpr std::string_view kGreyscale = "Vector1_EAB257F7";

  explicit Material(std::string name = "Material") : _name(std::move(name)) {}

  const std::string& name() const { return _name; }

  void SetFloat(std::string_view property, float value);
  // 0 for a float nobody set.
  float GetFloat(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  // White for _Color, otherwise black, when nobody set it.
  Color GetColor(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }

 private:
  std::string _name;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace platform
