#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/KeyValueStore.h"
#include "platform/SqliteCommitter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The key-value store on disk: one SQLite database in write-ahead-log mode. The whole store is read
// into memory when it opens; changes are kept in memory and each save commits them in one
// transaction, so a crash or a power cut leaves the state of one save or the next, never a mix.
// Commits run on a thread of the store's own (SqliteCommitter) through a connection of its own:
// SaveInBackground returns at once, Save waits for the disk. The file is
// outside input: a player can edit it, so rows that do not hold a value of their declared type are
// skipped with a log line.
class SqliteKeyValueStore final : public KeyValueStore {
 public:
  // The file's name inside the data directory.
  static constexpr std::string_view kFileName = "preferences.sqlite";

  struct OpenResult {
    std::unique_ptr<SqliteKeyValueStore> store;
    std::string error;         // empty on success; otherwise names the file and the reason
    bool storageFull = false;  // it failed because the disk has no room left
  };

  // Opens the database at `file`, creating it and its directory when missing. A file that is not a
  // usable database is moved aside to "<file>.damaged" (numbered when that name is taken) and a
  // fresh store started, with a log line; it is never deleted.
  static OpenResult Open(const std::filesystem::path& file);

  // Closes the database once the saves made are on disk (waiting a bounded time). Changes not yet
  // saved are dropped, as a crash would drop them.
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  void DeleteAll() override;
  // Waits for the disk, at most kSaveTimeout. Once a Reopen has failed the store is closed: a Save
  // with changes to write is false, with a log line.
  bool Save() override;
  void SaveInBackground() override;
  bool WaitForSaves(std::chrono::milliseconds timeout) override;
  SaveProgress Progress() const override;
  std::optional<SaveTrouble> Trouble() const override;

  static constexpr std::chrono::milliseconds kSaveTimeout{10000};
  // Closes the database, dropping the changes not yet saved, and opens the file again as Open does.
  // When that fails the store stays closed: it reads as empty and no change reaches the disk.
  std::optional<std::string> Reopen() override;

  const std::filesystem::path& File() const { return _file; }

 protected:
  const Value* Find(std::string_view key) const override;
  void Put(std::string_view key, Value value) override;
  void Erase(std::string_view key) override;

 private:
  SqliteKeyValueStore(std::filesystem::path file, sqlite3* database);
  void Close();
  void Load();
  // Hands the changes since the last save to the committer; false when the store is closed.
  bool Submit();

  std::filesystem::path _file;
  sqlite3* _database = nullptr;                       // the main thread's: it reads the store when it opens
  std::map<std::string, Value, std::less<>> _values;  // the saved state plus every pending change
  std::set<std::string, std::less<>> _changed;        // keys written or deleted since the last Save
  bool _clearAll = false;                             // DeleteAll since the last Save
  std::unique_ptr<SqliteCommitter> _committer;        // null while the store is closed
};

}  // namespace platform
