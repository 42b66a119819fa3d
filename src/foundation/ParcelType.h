#pragma once

#include <array>
#include <cstdint>

namespace brickvale {

// The kind of parcel in a slot.
// Stored as .NET stores an enumeration: a record of its type holding its number.
enum class ParcelType : int32_t { Empty = 0, Common = 1, Rare = 2, Epic = 3 };

// False for numbers no ParcelType has, as an edited save may hold.
constexpr bool IsDefined(ParcelType value) {
  return value >= ParcelType::Empty && value <= ParcelType::Epic;
}

// The enumeration's type name, which .NET writes for each stored value.
constexpr const char* EnumClassName(ParcelType) {
  return "ParcelType";
}

// The names, indexed by number, as save inspection shows them.
constexpr std::array<const char*, 4> EnumNames(ParcelType) {
  return {"Empty", "Common", "Rare", "Epic"};
}

}  // namespace brickvale
