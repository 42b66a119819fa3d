/*
 * Defines the ways a level can act on a variable and the lookup between their codes and names.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brickvale {

// How a research changes its variable.
enum class UpgradeType : int32_t {
  // The codes index the name table, so they must stay consecutive from 0.
  IncreasePercent = 0,
  ReducePercent = 1,
  AddInt = 2,
  Multiply = 3,
  AddDouble = 4,
};

class UpgradeTypes {
 public:
  static std::string_view Name(UpgradeType type);
  static std::optional<UpgradeType> FromName(std::string_view name);
  // The upper bound is the last enumerator and must move when one is added.
  static bool IsDefined(UpgradeType type) {
    return static_cast<int32_t>(type) >= 0 &&
           static_cast<int32_t>(type) <= static_cast<int32_t>(UpgradeType::AddDouble);
  }
};

}  // namespace brickvale
