#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/KeyValueStore.h"

namespace platform {

// A key-value store that lives in memory only, for tests and headless runs. It keeps what the last
// Save made last apart from the pending changes, so a test can drop the pending ones as a crash
// would and see what a restart would find.
class MemoryKeyValueStore final : public KeyValueStore {
 public:
  void DeleteAll() override;
  bool Save() override;
  // Nothing to open: the saved state simply replaces the pending changes.
  std::optional<std::string> Reopen() override;

  // Forgets every change since the last Save, as if the process had died.
  void DiscardUnsavedChanges();
  // A disk with no room: while full, each Save fails and keeps the changes pending, as a store on a
  // full disk does; the first Save after it has room again makes them last.
  void SetStorageFull(bool full) { _storageFull = full; }
  std::optional<SaveTrouble> Trouble() const override;
  int SaveCount() const { return _saveCount; }
  SaveProgress Progress() const override {
    return {static_cast<uint64_t>(_saveCount), static_cast<uint64_t>(_saveCount)};
  }

 protected:
  const Value* Find(std::string_view key) const override;
  void Put(std::string_view key, Value value) override;
  void Erase(std::string_view key) override;

 private:
  std::map<std::string, Value, std::less<>> _values;
  std::map<std::string, Value, std::less<>> _saved;
  int _saveCount = 0;
  bool _storageFull = false;
  bool _failing = false;  // the latest Save failed
};

}  // namespace platform
