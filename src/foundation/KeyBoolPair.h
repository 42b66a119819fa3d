#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/SaveField.h"

namespace brickvale {

// A saved (key, flag) pair: the older stored form of the business and vehicle lists.
struct KeyBoolPair {
  int32_t Key = 0;
  bool Value = false;

  static constexpr const char* kClassName = "KeyBoolPair";
  static constexpr auto kFields = std::make_tuple(SaveField<KeyBoolPair, int32_t>{"Key", &KeyBoolPair::Key},
                                                  SaveField<KeyBoolPair, bool>{"Value", &KeyBoolPair::Value});

  bool operator==(const KeyBoolPair&) const = default;
};

}  // namespace brickvale
