#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Commits the key-value store's changes on a thread of its own, through a connection of its own, so
// the durable flush (synchronous=FULL) never stalls a frame. The main thread submits batches of
// changes; each commits in one transaction, in the order submitted. A batch not yet started takes
// in the newer ones (the newest value of a key wins), so a slow disk commits fewer, larger batches
// and never falls behind. A commit that fails is logged and tried again, after a pause that grows,
// with whatever was submitted since merged in: the newest state; a new submission ends the pause.
// Owned by SqliteKeyValueStore,
// whose destructor ends it.
class SqliteCommitter {
 public:
  using Value = KeyValueStore::Value;

  // Changes since the last batch: a key's new value, or nullopt when it was deleted.
  struct Batch {
    bool clearAll = false;  // every row goes first
    std::map<std::string, std::optional<Value>, std::less<>> changes;
  };

  // The pauses between two tries of a failing commit: doubling from the first to the last.
  static constexpr std::chrono::milliseconds kFirstRetry{250};
  static constexpr std::chrono::milliseconds kLongestRetry{8000};

  // The thread opens `file` (which SqliteKeyValueStore has opened and checked) when it starts.
  explicit SqliteCommitter(std::filesystem::path file);
  // Waits for what was submitted, at most `kFinishTimeout`, then stops the thread; what is still
  // not on disk then is lost, as a crash would lose it, with a log line.
  ~SqliteCommitter();
  SqliteCommitter(const SqliteCommitter&) = delete;
  SqliteCommitter& operator=(const SqliteCommitter&) = delete;

  static constexpr std::chrono::milliseconds kFinishTimeout{5000};

  // Whether the failure `code` of `database` (which may be null) came of a disk with no room left:
  // SQLite says so itself, or reports an I/O error whose system call found no space.
  static bool StorageFull(sqlite3* database, int code);

  // Hands a batch to the thread; returns its number (1, 2, ...). Main thread.
  uint64_t Submit(Batch batch);
  // The number of the latest batch on disk (0 before the first), and of the latest submitted.
  uint64_t Durable() const;
  uint64_t Submitted() const;
  // Waits until every batch submitted is on disk, at most `timeout`; false when one is not.
  bool WaitForAll(std::chrono::milliseconds timeout);
  // Waits until the thread has tried to commit every batch submitted, at most `timeout`; true when
  // they are on disk, false when that try failed (or none ended in time).
  bool WaitForAttempt(std::chrono::milliseconds timeout);
  // True while the latest commit attempt failed; `error` says why, `storageFull` whether the disk
  // had no room for it.
  bool Failing(std::string* error = nullptr, bool* storageFull = nullptr) const;

 private:
  void Run(const std::stop_token& stop);
  bool Open();
  void Close();
  bool Commit(const Batch& batch, std::string& error, bool& storageFull);
  bool Execute(const char* sql);
  static void Merge(Batch& into, Batch&& newer);

  const std::filesystem::path _file;
  mutable std::mutex _mutex;
  std::condition_variable_any _wake;  // the thread: a batch is waiting, or stop
  std::condition_variable _changed;   // the waiters: a batch is on disk, or failed
  std::optional<Batch> _pending;      // submitted, not started
  uint64_t _pendingNumber = 0;        // the newest batch merged into _pending
  uint64_t _submitted = 0;
  uint64_t _durable = 0;
  uint64_t _attempted = 0;  // the newest batch a commit was tried with, whatever came of it
  bool _failing = false;
  bool _storageFull = false;
  std::string _error;

  // The thread's own.
  sqlite3* _database = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;

  // Last: it starts once everything above is in place, and is joined before any of it goes.
  std::jthread _thread;
};

}  // namespace platform
