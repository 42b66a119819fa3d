/*
 * Plain value arithmetic on two floats, usable in constant expressions except for Magnitude, which
 * needs std::sqrt.
 */
#pragma once

#include <cmath>

namespace platform {

// A two-component float vector: screen positions in pixels, interface sizes, rectangle deltas.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Nothing checks the divisor: zero gives infinities or NaN.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares exactly, without a tolerance.
  constexpr bool operator==(const Vector2&) const = default;

  // Saves the square root when only comparing lengths, against a squared limit: {3, 4} gives 25,
  // while Magnitude gives 5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

}  // namespace platform
