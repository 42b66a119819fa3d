/*
 * Shared button tints, both white; the disabled one differs only in its fourth component, 0.7.
 */
#pragma once

#include "platform/Color.h"

namespace brickvale {

class MyValues {
 public:
  static constexpr platform::Color ButtonNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr platform::Color ButtonDisabledColor{1.0f, 1.0f, 1.0f, 0.7f};
};

}  // namespace brickvale
