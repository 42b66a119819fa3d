#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/SaveField.h"

namespace brickvale {

// A saved business or vehicle: its ID, whether it is built, and the plot it stands on.
struct BuildingObjectSave {
  int32_t Key = 0;
  bool Value = false;
  int32_t BuildingId = 0;

  static constexpr const char* kClassName = "BuildingObjectSave";
  static constexpr auto kFields =
      std::make_tuple(SaveField<BuildingObjectSave, int32_t>{"Key", &BuildingObjectSave::Key},
                      SaveField<BuildingObjectSave, bool>{"Value", &BuildingObjectSave::Value},
                      SaveField<BuildingObjectSave, int32_t>{"BuildingId", &BuildingObjectSave::BuildingId});

  bool operator==(const BuildingObjectSave&) const = default;
};

}  // namespace brickvale
