/*
 * Holds one parcel slot as plain data, with a field table that SaveCodec walks to write and read
 * it.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/ParcelStatus.h"
#include "foundation/ParcelType.h"
#include "foundation/SaveField.h"
#include "platform/DateTime.h"

namespace brickvale {

// A parcel slot: its kind, when unlocking began, its status and the speed-ups bought.
struct ParcelSave {
  // The type is qualified because the member of the same name hides it inside the struct.
  brickvale::ParcelType ParcelType = brickvale::ParcelType::Empty;
  platform::DateTime StartUnlockingTime;
  brickvale::ParcelStatus ParcelStatus = brickvale::ParcelStatus::Locked;
  int32_t Reduces = 0;

  static constexpr const char* kClassName = "ParcelSave";
  // Fields are written in this order, and reading fails if any name is absent, so records saved
  // before a field was added no longer load.
  static constexpr auto kFields = std::make_tuple(
      SaveField<ParcelSave, brickvale::ParcelType>{"ParcelType", &ParcelSave::ParcelType},
      SaveField<ParcelSave, platform::DateTime>{"StartUnlockingTime", &ParcelSave::StartUnlockingTime},
      SaveField<ParcelSave, brickvale::ParcelStatus>{"ParcelStatus", &ParcelSave::ParcelStatus},
      SaveField<ParcelSave, int32_t>{"Reduces", &ParcelSave::Reduces});

  bool operator==(const ParcelSave&) const = default;
};

}  // namespace brickvale
