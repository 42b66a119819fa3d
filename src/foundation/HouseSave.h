#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/SaveField.h"

namespace brickvale {

// A saved house: its ID, whether it is built, its citizens and its plot.
struct HouseSave {
  int32_t Key = 0;
  bool Built = false;
  double People = 0.0;
  int32_t BuildingId = 0;

  static constexpr const char* kClassName = "HouseSave";
  static constexpr auto kFields =
      std::make_tuple(SaveField<HouseSave, int32_t>{"Key", &HouseSave::Key},
                      SaveField<HouseSave, bool>{"Built", &HouseSave::Built},
                      SaveField<HouseSave, double>{"People", &HouseSave::People},
                      SaveField<HouseSave, int32_t>{"BuildingId", &HouseSave::BuildingId});

  bool operator==(const HouseSave&) const = default;
};

}  // namespace brickvale
