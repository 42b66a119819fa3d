#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/SaveField.h"

namespace brickvale {

// A saved (key, value) pair of whole numbers: research levels, owned multipliers.
struct KeyIntPair {
  int32_t Key = 0;
  int32_t Value = 0;

  static constexpr const char* kClassName = "KeyIntPair";
  static constexpr auto kFields =
      std::make_tuple(SaveField<KeyIntPair, int32_t>{"Key", &KeyIntPair::Key},
                      SaveField<KeyIntPair, int32_t>{"Value", &KeyIntPair::Value});

  bool operator==(const KeyIntPair&) const = default;
};

}  // namespace brickvale
