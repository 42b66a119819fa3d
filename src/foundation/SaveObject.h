#pragma once

#include <string>

#include "platform/NrbfValue.h"

namespace brickvale {

// One stored record of the save: a saved property's name (the only key a record is matched by),
// its value, and its reset tag.
struct SaveObject {
  std::string Name;
  platform::NrbfValue Data;
  std::string Tag;

  // The class name the stream carries for it.
  static constexpr const char* kClassName = "SaveManager+SaveObject";

  bool operator==(const SaveObject&) const = default;
};

}  // namespace brickvale
