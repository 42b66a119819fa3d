#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/SaveManager.h"
#include "foundation/ZorvTime.h"

namespace brickvale::reliability {

// What a data directory holds once the game has gone, read as the next start of the game reads it.
struct StoredSave {
  std::string openError;    // the store could not be opened
  bool movedAside = false;  // the store found its file damaged and moved it aside
  bool hasSave = false;
  std::string text;                    // the blob under SaveManager::SAVE_KEY
  SaveManager::DecodeResult decoded;   // it, checked against its checksum
  SaveManager::DecodeResult backup;    // the backup, likewise ("none stored" when there is none)
  std::optional<std::string> damaged;  // a blob the game kept aside as damaged
  std::optional<ZorvTime::SaveTimes> times;

  static StoredSave Read(const std::filesystem::path& dataDir);
  // Every double among the records that is not a finite number, by record name; empty when none.
  std::string NonFiniteValues() const;
};

}  // namespace brickvale::reliability
