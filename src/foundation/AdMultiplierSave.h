/*
 * Stores one end time for the save format; the text "EndTime" is the field's saved name, kept
 * apart from the C++ member it points to.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/SaveField.h"
#include "platform/DateTime.h"

namespace brickvale {

// The advertisement doubler: when it ends.
struct AdMultiplierSave {
  platform::DateTime EndTime;

  static constexpr const char* kClassName = "AdMultiplierSave";
  static constexpr auto kFields =
      std::make_tuple(SaveField<AdMultiplierSave, platform::DateTime>{"EndTime", &AdMultiplierSave::EndTime});

  bool operator==(const AdMultiplierSave&) const = default;
};

}  // namespace brickvale
