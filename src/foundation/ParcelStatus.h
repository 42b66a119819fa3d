#pragma once

#include <array>
#include <cstdint>

namespace brickvale {

// Where a parcel slot is in its unlocking.
// Stored as .NET stores an enumeration: a record of its type holding its number.
enum class ParcelStatus : int32_t { Locked = 0, Unlocking = 1, Unlocked = 2 };

// False for numbers no ParcelStatus has, as an edited save may hold.
constexpr bool IsDefined(ParcelStatus value) {
  return value >= ParcelStatus::Locked && value <= ParcelStatus::Unlocked;
}

// The enumeration's type name, which .NET writes for each stored value.
constexpr const char* EnumClassName(ParcelStatus) {
  return "ParcelStatus";
}

// The names, indexed by number, as save inspection shows them.
constexpr std::array<const char*, 3> EnumNames(ParcelStatus) {
  return {"Locked", "Unlocking", "Unlocked"};
}

}  // namespace brickvale
