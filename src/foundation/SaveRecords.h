#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/SaveManager.h"
#include "platform/NrbfNode.h"

namespace brickvale {

// Reads the saved records out of a stored save, as the game loads them: the Base64 text, the object
// stream, then the list of SaveObject records. Apart from SaveManager so that the save tools, and the
// fuzzers that try them, read a save exactly as the game does without the engine behind a component.
class SaveRecords {
 public:
  // A stored text: Base64, then FromBytes.
  static SaveManager::DecodeResult Decode(std::string_view text);
  static SaveManager::DecodeResult FromBytes(std::span<const uint8_t> bytes);
  // The same records as views, copying nothing. `bytes` must outlive the result.
  static SaveManager::StoredSave InPlace(std::span<const uint8_t> bytes);

  // "a string", "a HouseSave record", "a list of KeyBoolPair": what a stored value is, for log lines.
  static std::string Describe(const platform::NrbfNode& value);
  static bool IsRecordOf(const platform::NrbfNode& value, std::string_view className);
};

}  // namespace brickvale
