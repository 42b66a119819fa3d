#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/SaveField.h"

namespace brickvale {

// A saved mission: its key, whether it is done, and the counter value it started from.
struct MissionData {
  int32_t Key = 0;
  bool Completed = false;
  double StartValue = 0.0;

  static constexpr const char* kClassName = "MissionData";
  // A struct: written in place, where the records of classes are written after what refers to them.
  static constexpr bool kValueType = true;
  static constexpr auto kFields =
      std::make_tuple(SaveField<MissionData, int32_t>{"Key", &MissionData::Key},
                      SaveField<MissionData, bool>{"Completed", &MissionData::Completed},
                      SaveField<MissionData, double>{"StartValue", &MissionData::StartValue});

  bool operator==(const MissionData&) const = default;
};

}  // namespace brickvale
