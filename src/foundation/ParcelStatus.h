#pragma once

#include <array>
#include <cstdint>

namespace brickvale {

// Where a parcel slot is in its unlocking. Stored as its number.
enum class ParcelStatus : int32_t { Locked = 0, Unlocking = 1, Unlocked = 2 };

// False for numbers no ParcelStatus has, as an edited save may hold.
constexpr bool IsDefined(ParcelStatus value) {
  return value >= ParcelStatus::Locked && value <= ParcelStatus::Unlocked;
}

// The names, indexed by number, as save inspection shows them.
constexpr std::array<const char*, 3> EnumNames(ParcelStatus) {
  return {"Locked", "Unlocking", "Unlocked"};
}

}  // namespace brickvale
