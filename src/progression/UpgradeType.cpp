/*
 * Translates upgrade types to and from the names used in the design data. An unknown code becomes
 * "?", an unknown name an empty result.
 */
#include "progression/UpgradeType.h"

#include <array>

namespace brickvale {
namespace {

// The position is the enumeration's code, so both must keep the same order.
constexpr std::array<std::string_view, 5> kNames{"IncreasePercent", "ReducePercent", "AddInt", "Multiply",
                                                 "AddDouble"};

}  // namespace

std::string_view UpgradeTypes::Name(UpgradeType type) {
  return IsDefined(type) ? kNames[static_cast<size_t>(type)] : std::string_view("?");
}

std::optional<UpgradeType> UpgradeTypes::FromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<UpgradeType>(i);
  }
  return std::nullopt;
}

}  // namespace brickvale
