#pragma once

namespace platform {

// A colour as red, green, blue, alpha floats in [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
