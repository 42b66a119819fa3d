#pragma once

#include <cstdint>

namespace platform {

// A colour as red, green, blue, alpha floats in [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;

  // One channel as a byte, rounded; below 0 (and NaN) is 0, above 1 is 255.
  static constexpr uint8_t ToByte(float value) {
    if (!(value > 0.0f)) return 0;
    return static_cast<uint8_t>((value < 1.0f ? value : 1.0f) * 255.0f + 0.5f);
  }
};

}  // namespace platform
