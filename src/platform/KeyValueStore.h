#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The persistent preferences store: integers, floats and texts by key, as a phone engine offers
// them. Writes are buffered: reads see them at once, but only Save makes them last, all together
// or not at all. Each key holds one value of one type: reading it as another type gives the
// default, and writing it with another type replaces it. Main thread only.
class KeyValueStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  virtual ~KeyValueStore() = default;

  void SetInt(std::string_view key, int32_t value);
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  virtual void DeleteAll() = 0;

  // Makes every change since the last Save last, in one step: after a crash the store holds
  // either everything before this call or everything after it. False (and a log line) when the
  // changes could not be written; they stay pending, and the next Save tries again.
  virtual bool Save() = 0;

  // Makes every change since the last save last as Save does, without waiting for the disk: a store
  // with a disk commits it in the background, saves in the order they were made, a later one
  // taking in an earlier one not yet started. One that fails is retried with the newest state. A
  // store without a disk of its own saves at once.
  virtual void SaveInBackground() { Save(); }
  // Waits until every save made so far is on disk, at most `timeout`; false when one is not.
  virtual bool WaitForSaves(std::chrono::milliseconds timeout) {
    static_cast<void>(timeout);
    return true;
  }
  // How many saves were made, and how many of them are on disk: saves are numbered 1, 2, ... in the
  // order they were made, and `onDisk` is the number of the latest one that is (all before it are).
  struct SaveProgress {
    uint64_t made = 0;
    uint64_t onDisk = 0;
  };
  virtual SaveProgress Progress() const = 0;

  // Why the changes saved have not reached the disk, while the latest try failed and the next has
  // not yet succeeded: the store keeps them and tries again. `storageFull` when the disk has no room.
  struct SaveTrouble {
    std::string reason;
    bool storageFull = false;
  };
  virtual std::optional<SaveTrouble> Trouble() const { return std::nullopt; }

  // Starts again from what the last Save made last, as the next start of the game would find the
  // store: every change since then is gone. The store stays the same object, so references to it
  // stay valid. Nothing on success; otherwise why it could not be opened again.
  virtual std::optional<std::string> Reopen() = 0;

 protected:
  virtual const Value* Find(std::string_view key) const = 0;
  virtual void Put(std::string_view key, Value value) = 0;
  virtual void Erase(std::string_view key) = 0;
};

}  // namespace platform
