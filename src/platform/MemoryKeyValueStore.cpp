/*
 * Works on two maps: edits and look-ups touch _values, Save copies it over _saved, and discarding
 * copies _saved back.
 */
#include "platform/MemoryKeyValueStore.h"

namespace platform {

void MemoryKeyValueStore::DeleteAll() {
  _values.clear();
}

bool MemoryKeyValueStore::Save() {
  // Set before the early return, so Trouble goes on reporting until a later Save succeeds, even
  // once there is room again.
  _failing = _storageFull;
  if (_failing) return false;
  _saved = _values;
  ++_saveCount;
  return true;
}

std::optional<KeyValueStore::SaveTrouble> MemoryKeyValueStore::Trouble() const {
  if (!_failing) return std::nullopt;
  return SaveTrouble{"database or disk is full", true};
}

std::optional<std::string> MemoryKeyValueStore::Reopen() {
  DiscardUnsavedChanges();
  return std::nullopt;
}

void MemoryKeyValueStore::DiscardUnsavedChanges() {
  _values = _saved;
}

// The pointer leads into the map, so it holds only until that key is erased or the map is cleared
// or replaced.
const KeyValueStore::Value* MemoryKeyValueStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found != _values.end() ? &found->second : nullptr;
}

void MemoryKeyValueStore::Put(std::string_view key, Value value) {
  const auto found = _values.find(key);
  if (found != _values.end()) {
    found->second = std::move(value);
  } else {
    _values.emplace(std::string(key), std::move(value));
  }
}

void MemoryKeyValueStore::Erase(std::string_view key) {
  const auto found = _values.find(key);
  if (found != _values.end()) _values.erase(found);
}

}  // namespace platform
