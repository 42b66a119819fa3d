#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/SaveField.h"
#include "platform/DateTime.h"

namespace brickvale {

// A running income multiplier: its factor and when it ends.
struct MultiplierSave {
  int32_t Multiplier = 0;
  platform::DateTime EndTime;

  static constexpr const char* kClassName = "MultiplierSave";
  static constexpr auto kFields =
      std::make_tuple(SaveField<MultiplierSave, int32_t>{"Multiplier", &MultiplierSave::Multiplier},
                      SaveField<MultiplierSave, platform::DateTime>{"EndTime", &MultiplierSave::EndTime});

  bool operator==(const MultiplierSave&) const = default;
};

}  // namespace brickvale
