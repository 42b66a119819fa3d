/*
 * Writes submitted key-value changes to SQLite from a worker thread and retries what fails. Submit
 * leaves changes in the single _pending slot, Run takes them out, and Commit writes them in one
 * transaction with the lock released. Results come back as counters and error fields, and _changed
 * wakes those waiting on them. _mutex guards the slot, counters and error fields, while the
 * connection and its statements belong to the worker until it is joined. Batch numbers only grow,
 * so a durable number covers the earlier ones too.
 */
#include "platform/SqliteCommitter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

// How long a statement keeps trying while another connection holds a conflicting lock.
constexpr int kCommitterBusyTimeoutMs = 1000;

// The type column, as SqliteKeyValueStore reads it: 0 an integer, 1 a float, 2 a text.
int StoredTypeOf(const KeyValueStore::Value& value) {
  if (std::holds_alternative<int32_t>(value)) return 0;
  if (std::holds_alternative<float>(value)) return 1;
  return 2;
}

constexpr const char* kCommitterUpsert =
    "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kCommitterDelete = "DELETE FROM entries WHERE key = ?1";

std::string QuotedFile(const std::filesystem::path& file) {
  return "\"" + file.string() + "\"";
}

}  // namespace

SqliteCommitter::SqliteCommitter(std::filesystem::path file)
    : _file(std::move(file)), _thread([this](std::stop_token stop) { Run(stop); }) {}

SqliteCommitter::~SqliteCommitter() {
  if (!WaitForAll(kFinishTimeout)) {
    Log::Line("[KeyValueStore] closing " + QuotedFile(_file) +
              " with changes the disk has not taken: they are lost");
  }
  // A commit under way runs to its end before the join returns, so Close cannot take the
  // connection from under it.
  _thread.request_stop();
  _thread.join();
  Close();
}

uint64_t SqliteCommitter::Submit(Batch batch) {
  std::lock_guard lock(_mutex);
  if (_pending) {
    Merge(*_pending, std::move(batch));
  } else {
    _pending = std::move(batch);
  }
  // The merged batch carries the newest number: if 2 and 3 arrive while 1 is being written, they
  // go out together as 3, and _durable steps from 1 to 3.
  _pendingNumber = ++_submitted;
  _wake.notify_one();
  return _submitted;
}

uint64_t SqliteCommitter::Durable() const {
  std::lock_guard lock(_mutex);
  return _durable;
}

uint64_t SqliteCommitter::Submitted() const {
  std::lock_guard lock(_mutex);
  return _submitted;
}

bool SqliteCommitter::Failing(std::string* error, bool* storageFull) const {
  std::lock_guard lock(_mutex);
  if (error) *error = _error;
  if (storageFull) *storageFull = _storageFull;
  return _failing;
}

bool SqliteCommitter::WaitForAttempt(std::chrono::milliseconds timeout) {
  std::unique_lock lock(_mutex);
  // Fixed on entry, so later submissions do not prolong the wait. If this number has been tried
  // already, the call returns at once with that outcome.
  const uint64_t target = _submitted;
  _changed.wait_for(lock, timeout, [&] { return _attempted >= target; });
  return _durable >= target;
}

bool SqliteCommitter::WaitForAll(std::chrono::milliseconds timeout) {
  std::unique_lock lock(_mutex);
  const uint64_t target = _submitted;
  return _changed.wait_for(lock, timeout, [&] { return _durable >= target; });
}

void SqliteCommitter::Merge(Batch& into, Batch&& newer) {
  // A clear makes everything older pointless. Otherwise `into` keeps its own clearAll: a clear
  // with a=1, merged with a=2, becomes a clear with a=2.
  if (newer.clearAll) {
    into = std::move(newer);
    return;
  }
  for (auto& [key, value] : newer.changes) into.changes.insert_or_assign(key, std::move(value));
}

void SqliteCommitter::Run(const std::stop_token& stop) {
  std::chrono::milliseconds retry = kFirstRetry;
  std::unique_lock lock(_mutex);
  while (true) {
    // A stop ends this wait as well, but a batch still in the slot is tried before the thread
    // leaves.
    _wake.wait(lock, stop, [&] { return _pending.has_value(); });
    if (!_pending) return;  // stopped with nothing to do
    // Taken out so the commit can run unlocked; Submit then never has to wait for a disk write.
    Batch batch = std::move(*_pending);
    const uint64_t number = _pendingNumber;
    _pending.reset();
    lock.unlock();
    std::string error;
    bool storageFull = false;
    const bool ok = Commit(batch, error, storageFull);
    lock.lock();
    if (ok) {
      _attempted = number;
      _durable = number;
      _failing = false;
      _storageFull = false;
      _error.clear();
      retry = kFirstRetry;
      _changed.notify_all();
      continue;
    }
    // Put back under whatever came meanwhile, so the next try writes the newest state.
    if (_pending) {
      Merge(batch, std::move(*_pending));
    } else {
      _pendingNumber = number;
    }
    _pending = std::move(batch);
    _failing = true;
    _storageFull = storageFull;
    _error = error;
    lock.unlock();
    // Said before a waiter hears of it, so what it reads next already holds the line.
    Log::Line("[KeyValueStore] could not save " + QuotedFile(_file) + ": " + error + "; trying again in " +
              std::to_string(retry.count()) + " ms");
    lock.lock();
    _attempted = std::max(_attempted, number);
    _changed.notify_all();
    // A newer submission ends the pause; a stop ends the thread, and what still fails is lost then,
    // as the destructor says.
    _wake.wait_for(lock, stop, retry, [&] { return _pendingNumber > number; });
    if (stop.stop_requested()) return;
    // Failures pause 250, 500, 1000, 2000, 4000, then 8000 ms. A pause cut short by a new
    // submission still doubles the next one; only a success starts again at 250.
    retry = std::min(retry * 2, kLongestRetry);
  }
}

bool SqliteCommitter::Open() {
  // The connection stays open between commits; a failed one closes it, and the next try opens it
  // anew here.
  if (_database != nullptr) return true;
  // Without the CREATE flag a file that has gone is an error, not a new database lacking the
  // entries table. SQLite can hand back a connection even when opening fails, hence the Close.
  if (sqlite3_open_v2(_file.c_str(), &_database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    Close();
    return false;
  }
  sqlite3_busy_timeout(_database, kCommitterBusyTimeoutMs);
  if (!Execute("PRAGMA synchronous=FULL") ||
      sqlite3_prepare_v2(_database, kCommitterUpsert, -1, &_upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(_database, kCommitterDelete, -1, &_delete, nullptr) != SQLITE_OK) {
    Close();
    return false;
  }
  return true;
}

void SqliteCommitter::Close() {
  // Statements go first, as sqlite3_close refuses while one is open. These calls accept null, so a
  // half-finished Open can end here too.
  sqlite3_finalize(_upsert);
  sqlite3_finalize(_delete);
  sqlite3_close(_database);
  _upsert = nullptr;
  _delete = nullptr;
  _database = nullptr;
}

bool SqliteCommitter::Execute(const char* sql) {
  return sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteCommitter::StorageFull(sqlite3* database, int code) {
  // The low byte of an extended code is its primary code: 778 (0x30A) gives 10, SQLITE_IOERR.
  if ((code & 0xFF) == SQLITE_FULL) return true;
  if ((code & 0xFF) != SQLITE_IOERR || database == nullptr) return false;
  const int system = sqlite3_system_errno(database);
  return system == ENOSPC || system == EDQUOT;
}

bool SqliteCommitter::Commit(const Batch& batch, std::string& error, bool& storageFull) {
  if (!Open()) {
    error = "it cannot be opened for writing";
    return false;
  }
  // IMMEDIATE takes the write lock now, so a rival writer is met here and not halfway through the
  // batch.
  bool ok = Execute("BEGIN IMMEDIATE");
  if (ok && batch.clearAll) ok = Execute("DELETE FROM entries");
  for (auto change = batch.changes.begin(); ok && change != batch.changes.end(); ++change) {
    const std::string& key = change->first;
    sqlite3_stmt* statement = change->second ? _upsert : _delete;
    // SQLITE_STATIC makes no copy, so the batch's strings must stay put until the step is done and
    // the bindings are cleared.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (change->second) {
      const Value& value = *change->second;
      sqlite3_bind_int(statement, 2, StoredTypeOf(value));
      if (const auto* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
      } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, *real);
      } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    ok = sqlite3_step(statement) == SQLITE_DONE;
    // Both statements serve many keys, and one must be reset before it can be bound again.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  if (ok) ok = Execute("COMMIT");
  if (!ok) {
    // Read before ROLLBACK and Close, since the first can replace the error and the second frees
    // the connection.
    error = sqlite3_errmsg(_database);
    storageFull = StorageFull(_database, sqlite3_extended_errcode(_database));
    // Autocommit is 0 only while a transaction is open: a failed BEGIN starts none, and some
    // errors make SQLite roll back by itself.
    if (sqlite3_get_autocommit(_database) == 0) Execute("ROLLBACK");
    // A connection left in a bad state must not spoil the next try.
    Close();
  }
  return ok;
}

}  // namespace platform
