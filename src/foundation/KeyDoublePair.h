#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/SaveField.h"

namespace brickvale {

// A saved (key, value) pair with a fractional value.
struct KeyDoublePair {
  int32_t Key = 0;
  double Value = 0.0;

  static constexpr const char* kClassName = "KeyDoublePair";
  static constexpr auto kFields =
      std::make_tuple(SaveField<KeyDoublePair, int32_t>{"Key", &KeyDoublePair::Key},
                      SaveField<KeyDoublePair, double>{"Value", &KeyDoublePair::Value});

  bool operator==(const KeyDoublePair&) const = default;
};

}  // namespace brickvale
